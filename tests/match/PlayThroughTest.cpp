/*
 * Plays the first zone to a win on every screen profile, using taps and frames alone. TapPlayer
 * runs a loop over the match state: it closes boxes, taps through the intro and tutorial, and
 * makes a throw whenever the direction marker is moving. Each throw looks up a stopping point in a
 * table built from the same constants and bar sizes as the match, then steers frame lengths until
 * each marker stands on it. The test finally loads the stored results through a second GameRMS and
 * compares them with the match.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "database/GameRMS.h"
#include "game/match/AimingBars.h"
#include "game/match/TutorialScreen.h"
#include "game/match/ZoneIntroScreen.h"
#include "match/ThrowSolver.h"

namespace {

// Plays by taps only, as a player would: waits for the markers to stand
// where a throw sinks the opponent's first standing cup, and taps.
struct TapPlayer {
    // Held by reference, so the run must outlive the player.
    MatchRun& run;
    Throws throws;
    int throwsMade = 0;

    // The table flies a ball for every marker position, so it is built once here and reused for
    // each throw.
    explicit TapPlayer(MatchRun& r, Profile p) : run(r), throws(r.t.constants, barSizesFor(p)) {}

    const Constants& c() const { return run.t.constants; }
    void tapTable() {
        run.tap(static_cast<int>(c().CANVAS_WIDTH / 2), static_cast<int>(c().CANVAS_HEIGHT / 2));
    }
    // Frames whose length brings the marker exactly onto `target`.
    template <class Pos, class Backward>
    void steer(Pos position, Backward movingBack, int target, double speed) {
        // No frame is longer than this cap. Within it, the length is the distance left divided by
        // the speed, rounded up: 7 units at a speed of 0.5 take 14 ms. When the target lies behind
        // the marker, full frames run until it turns round.
        const int cap = c().DELTAMS_GAMEPLAY;
        for (int guard = 0; guard < 5000 && position() != target; ++guard) {
            const int ahead = movingBack() ? position() - target : target - position();
            const int ms =
                ahead > 0 ? std::min(cap, static_cast<int>(std::ceil(ahead / speed))) : cap;
            run.frame(std::max(1, ms));
        }
    }
    void aimAndThrow() {
        Gameworld& w = run.world;
        const auto& cups = w.ai()->getCups();
        const Cup* target = nullptr;
        for (const Cup& cup : cups) {
            if (!cup.outSide) {
                target = &cup;
                break;
            }
        }
        ASSERT_NE(target, nullptr);
        const auto aim = throws.aimAt(*target);
        ASSERT_TRUE(aim.has_value());
        // While rightDirection is true, steer takes directionX to be falling. upVelocity plays the
        // same part for velocityY below.
        steer([&] { return w.directionX; }, [&] { return w.rightDirection; }, aim->directionX,
              c().SPEED_DIRECTION_BAR);
        ASSERT_EQ(w.state, MatchFields::STATE_CURSOR_MOVE);
        tapTable();
        ASSERT_EQ(w.state, MatchFields::STATE_VELOCITY_BAR);
        steer([&] { return w.velocityY; }, [&] { return w.upVelocity; }, aim->velocityY,
              c().SPEED_VELOCITY_BAR);
        tapTable();
        ASSERT_EQ(w.state, MatchFields::STATE_USER_PLAYING);
        ++throwsMade;
    }
    // From the zone intro to the first screen after the level.
    void playLevel() {
        Gameworld& w = run.world;
        // The state is read afresh on each pass, and the guard turns a match that never ends into
        // a failure instead of a hang.
        for (int guard = 0; guard < 20000; ++guard) {
            const int s = w.state;
            if (s == MatchFields::STATE_LEVEL_OVER || s == MatchFields::STATE_LOSE ||
                s == MatchFields::STATE_ADD || s == MatchFields::STATE_SHOW_BONUS_UNLOCK_IMG) {
                return;
            }
            // Boxes come before the state checks, because one may be open in any of those states.
            if (run.boxOpen()) {
                run.tap(1, 1);  // an alert closes on a tap anywhere
                run.frame();
            } else if (s == MatchFields::STATE_MANAGER && w.intro().showManagerPlayTab) {
                run.tapButton(w.intro().playTab());
            } else if (s == MatchFields::STATE_GAME_TUTORIAL) {
                tapTable();
            } else if (s == MatchFields::STATE_CURSOR_MOVE) {
                aimAndThrow();
                // A failed ASSERT returns only from aimAndThrow, so the loop has to stop by
                // itself.
                if (::testing::Test::HasFatalFailure()) return;
            } else {
                run.frame();
            }
        }
        FAIL() << "the level did not end";
    }
};

const char* profileName(Profile p) {
    // Indexed by the enum's value, so the order must follow Profile.
    static const char* names[] = {"1280x752", "1280x720", "1280x800",  "960x540",
                                  "1024x552", "800x480",  "1920x1080", "1024x600"};
    return names[static_cast<int>(p)];
}

TEST(PlayThrough, TheFirstLevelIsWonByTapsOnEveryScreen) {
    for (int pi = 0; pi < kProfileCount; ++pi) {
        const Profile p = static_cast<Profile>(pi);
        SCOPED_TRACE(profileName(p));
        MatchRun run(p, 7 + pi);
        TapPlayer player(run, p);
        run.startZone(1);
        EXPECT_EQ(run.world.state, MatchFields::STATE_MANAGER);
        player.playLevel();
        // The bonus picture may come up first; a tap must lead from it to the level-over state.
        if (run.world.state == MatchFields::STATE_SHOW_BONUS_UNLOCK_IMG) {
            run.tap(5, 5);
        }
        EXPECT_EQ(run.world.state, MatchFields::STATE_LEVEL_OVER);
        EXPECT_GT(run.world.timeLeft, 0);
        EXPECT_GE(player.throwsMade, 1);
        // The win is saved: play time and the zone's best run.
        GameRMS saved(run.t.platform.files());
        saved.loadGameStats();
        saved.loadZone();
        EXPECT_EQ(saved.GAME_PLAY_TIME, run.world.levelTime);
        EXPECT_EQ(saved.ZONE_ONE_SCORE, run.world.playerScores.toatalScore);
        EXPECT_GE(saved.LONGEST_STREAK, 1);  // counted at the win, with no miss
        // The tutorial ran first (it is on for a new player).
        EXPECT_TRUE(run.world.tutorial().pageTextsReleased(1));
    }
}

}  // namespace
