// The whole game from a first start to the last level, by taps alone: every
// level of the three zones is won (each throw replaced by the auto-clear
// power, which is a tap on its button), zones 2 and 3 open on the way, the
// Hall of Fame wins a picture per zone, and a restart on the same saved
// files finds all of it kept. Needs the baked pictures of the build.
#include <gtest/gtest.h>

#include <map>
#include <set>

#include "database/GameRMS.h"
#include "game/match/Gameworld.h"
#include "game/table/MatchFields.h"
#include "play/PlaySession.h"

namespace {

using play::json;
using play::Session;

constexpr int MAIN_MENU = 0;
constexpr int ZONE_SELECTION = 14;
constexpr int PLAY_BUTTON = 0;
constexpr int ZONE_INTRO_PLAY_TAB = 0;
constexpr int AUTO_CLEAR_BUTTON = Gameworld::ITEM_IN_GAME_AUTOCLR_POWER;

// What a player does on the screen the game shows now, to move on towards
// the last level. `zone` is the zone being played (0 to 2).
void oneStep(Session& s, int zone, std::set<int>& levelsWon) {
    const json now = s.status();
    if (!now["box"].is_null()) {
        if (now["buttons"].empty()) {
            s.frames(5);  // a box without buttons answers by itself
        } else {
            s.decline();
        }
        return;
    }
    if (now["canvasState"] == play::IN_MENU) {
        const int screen = now["screenState"].get<int>();
        if (screen == MAIN_MENU) {
            s.tap(PLAY_BUTTON);
        } else if (screen == ZONE_SELECTION) {
            s.tap(zone);
        } else {
            s.back();
        }
        s.frames(3);
        return;
    }
    if (now["canvasState"] != play::IN_GAME || !now.contains("state")) {
        s.frames(1);
        return;
    }
    switch (now["state"].get<int>()) {
        case MatchFields::STATE_MANAGER:
            if (!s.tap(ZONE_INTRO_PLAY_TAB)) s.frames(1);
            break;
        case MatchFields::STATE_GAME_TUTORIAL:
        case MatchFields::STATE_ADD:
        case MatchFields::STATE_SHOW_BONUS_UNLOCK_IMG:
        case MatchFields::STATE_VM_SHOW_POPUPS:
            s.tapScreen(s.size().width / 2, s.size().height / 2);
            break;
        case MatchFields::STATE_CURSOR_MOVE:
            if (!s.tap(AUTO_CLEAR_BUTTON)) s.frames(1);
            break;
        case MatchFields::STATE_LEVEL_OVER:
            levelsWon.insert(now["gameLevel"].get<int>());
            if (!s.tap(Gameworld::ITEM_STATS_NEXT) && !s.tap(Gameworld::ITEM_STATS_MENU))
                s.frames(1);
            break;
        case MatchFields::STATE_LOSE:
            if (!s.tap(Gameworld::ITEM_STATS_REPLAY) && !s.tap(Gameworld::ITEM_STATS_MENU))
                s.frames(1);
            break;
        default:
            if (now["buttons"].size() == 1 && now["state"] == MatchFields::STATE_RATE_US)
                s.tap(now["buttons"][0]["id"].get<int>());
            else
                s.frames(1);
    }
}

TEST(WholeGame, AllFifteenLevelsAreWonByTapsAndKeptAfterARestart) {
    if (!play::haveBakedPictures()) GTEST_SKIP() << "no baked pictures in the build";
    const auto data = play::freshDataFolder("whole-game");
    std::set<int> levelsWon;
    {
        Session s(data);
        ASSERT_TRUE(s.toMainMenu());
        GameRMS& rms = s.ctx().rms;
        EXPECT_EQ(rms.ZONE_UNLOCK, 1);
        // The zones open as they are won: the next one once a zone's fifth
        // level is won, not a level later.
        std::map<int, int> openAtWin;
        for (int step = 0; step < 200000 && !levelsWon.count(15); ++step) {
            const int zone = std::min(rms.ZONE_UNLOCK, 3) - 1;
            oneStep(s, zone, levelsWon);
            for (int level : levelsWon) openAtWin.try_emplace(level, rms.ZONE_UNLOCK);
        }
        EXPECT_EQ(levelsWon.size(), 15u);
        for (const auto& [level, open] : openAtWin)
            EXPECT_EQ(open, level < 5    ? 1
                            : level < 10 ? 2
                                         : 3)
                << "zones open after level " << level;
        EXPECT_EQ(rms.ZONE_UNLOCK, 3);
        EXPECT_EQ(rms.ZONE1_COUNTER, 1);
        EXPECT_EQ(rms.ZONE2_COUNTER, 1);
        EXPECT_EQ(rms.ZONE3_COUNTER, 1);
        EXPECT_GT(rms.ZONE_ONE_SCORE, 0);
        EXPECT_GT(rms.ZONE_TWO_SCORE, 0);
        EXPECT_GT(rms.ZONE_THREE_SCORE, 0);
    }
    for (int level = 1; level <= 15; ++level) EXPECT_TRUE(levelsWon.count(level)) << level;

    // A new start on the same saved files.
    Session again(data);
    ASSERT_TRUE(again.toMainMenu());
    const GameRMS& kept = again.ctx().rms;
    EXPECT_EQ(kept.ZONE_UNLOCK, 3);
    EXPECT_EQ(kept.ZONE1_COUNTER, 1);
    EXPECT_EQ(kept.ZONE2_COUNTER, 1);
    EXPECT_EQ(kept.ZONE3_COUNTER, 1);
    EXPECT_GT(kept.ZONE_THREE_SCORE, 0);
    EXPECT_GT(kept.GAME_PLAY_TIME, 0);
    // Every zone is open: its tab starts a match.
    ASSERT_TRUE(again.tap(PLAY_BUTTON));
    again.frames(3);
    ASSERT_EQ(again.screenState(), ZONE_SELECTION);
    ASSERT_TRUE(again.tap(2));
    EXPECT_EQ(again.canvasState(), play::IN_GAME);
}

}  // namespace
