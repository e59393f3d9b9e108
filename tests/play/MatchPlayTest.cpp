// A zone started from the menus and played in the whole game by taps only:
// the first level won by aiming with the markers as they sweep at the
// frame rate, and a level lost on the clock, each through its screens to
// zone selection and the saved files. Needs the baked pictures of the build.
#include <gtest/gtest.h>

#include <filesystem>
#include <nlohmann/json.hpp>
#include <optional>

#include "database/GameRMS.h"
#include "drive/Driver.h"
#include "game/match/AimingBars.h"
#include "game/match/Gameworld.h"
#include "game/match/ZoneIntroScreen.h"
#include "game/shell/Controllers.h"
#include "game/shell/GameCanvas.h"
#include "game/table/Actor.h"
#include "interfaces/GameContext.h"
#include "match/ThrowSolver.h"
#include "play/PlaySession.h"

namespace fs = std::filesystem;
using nlohmann::json;

namespace {

using play::IN_MENU;
constexpr int ZONE_SELECTION = 14;

using play::haveBakedPictures;

// The whole game, with a view of the match it plays.
struct Game : play::Session {
    explicit Game(const fs::path& data, platform::ScreenSize screen = {1280, 720})
        : Session(data, screen) {}
    Gameworld& world() { return *realGameworld(driver().canvas()->gameWorld()); }
    // Main menu, Play, zone 1: the match on its zone intro.
    bool startZoneOne() {
        if (!tap(0) || screenState() != ZONE_SELECTION || !tap(0)) return false;
        return canvasState() == play::IN_GAME;
    }
};

fs::path freshData() {
    return play::freshDataFolder("play-match");
}

// Does stopping the bars here sink the cup?
bool sinks(const Constants& c, int directionX, int velocityY, const Cup& cup) {
    const Landing l = landingOf(c, directionX, velocityY, Driver::FRAME_MS);
    return l.y + l.diameter >= cup.yPos && l.y <= cup.yPos + cup.collissionHeight &&
           l.x + l.diameter >= cup.xPos && l.x <= cup.xPos + cup.collissionWidth;
}

// The power marker's positions at the frame rate, from the top of its bar.
std::vector<int> powerStops(const Constants& c, int fillHeight) {
    std::vector<int> stops;
    const int step = static_cast<int>(Driver::FRAME_MS * c.SPEED_VELOCITY_BAR);
    const int top = static_cast<int>(c.VELOCITY_BAR_Y);
    for (int y = top; y < top + fillHeight - 10; y += step) stops.push_back(y);
    stops.push_back(top + fillHeight - 10);
    return stops;
}

// Taps whenever the sweeping markers stand where the throw sinks the
// opponent's first standing cup; runs until the level's end screens.
void playByTaps(Game& g, int& throwsMade) {
    Gameworld& w = g.world();
    const Constants& c = g.c();
    const auto stops = powerStops(c, w.bars().fillHeight());
    for (int guard = 0; guard < 30000; ++guard) {
        const int s = w.state;
        if (s == MatchFields::STATE_LEVEL_OVER || s == MatchFields::STATE_LOSE) return;
        if (g.boxOpen()) {
            g.driver().execute("tap 5 5");
        } else if (s == MatchFields::STATE_MANAGER && w.intro().showManagerPlayTab) {
            const MenuItem* tab = w.intro().playTab();
            g.tapLayout(tab->getX() + tab->getWidth() / 2, tab->getY() + tab->getHeight() / 2);
        } else if (s == MatchFields::STATE_GAME_TUTORIAL || s == MatchFields::STATE_ADD ||
                   s == MatchFields::STATE_SHOW_BONUS_UNLOCK_IMG) {
            g.tapLayout(static_cast<int>(c.CANVAS_HALF_WIDTH),
                        static_cast<int>(c.CANVAS_HALF_HEIGHT));
        } else if (s == MatchFields::STATE_CURSOR_MOVE || s == MatchFields::STATE_VELOCITY_BAR) {
            const Cup* target = nullptr;
            for (const Cup& cup : w.ai()->getCups()) {
                if (!cup.outSide) {
                    target = &cup;
                    break;
                }
            }
            bool tapNow = false;
            if (target && s == MatchFields::STATE_CURSOR_MOVE) {
                for (int vy : stops) tapNow = tapNow || sinks(c, w.directionX, vy, *target);
            } else if (target) {
                tapNow = sinks(c, w.directionX, w.velocityY, *target);
            }
            if (tapNow) {
                g.tapLayout(static_cast<int>(c.CANVAS_HALF_WIDTH),
                            static_cast<int>(c.CANVAS_HALF_HEIGHT));
                if (s == MatchFields::STATE_VELOCITY_BAR) {
                    ++throwsMade;
                    g.frames(1);
                    // The driver's answer shows the ball on its way.
                    const auto player = g.status()["player"];
                    EXPECT_TRUE(player["ball"]["flies"].get<bool>());
                    EXPECT_FALSE(player["ball"]["bounces"].get<bool>());
                    EXPECT_GT(player["ball"]["size"].get<int>(), 0);
                    EXPECT_EQ(player["state"], Actor::STATE_THROW_BALL);
                }
            }
        }
        g.frames(1);
    }
}

TEST(MatchInTheGame, TheFirstLevelIsWonByTapsAndSavedOnEveryScreen) {
    if (!haveBakedPictures()) GTEST_SKIP() << "no baked pictures in the build";
    const platform::ScreenSize screens[] = {{1280, 752}, {1280, 720}, {1280, 800},  {960, 540},
                                            {1024, 552}, {800, 480},  {1920, 1080}, {1024, 600}};
    for (const auto screen : screens) {
        SCOPED_TRACE(std::to_string(screen.width) + "x" + std::to_string(screen.height));
        Game g(freshData(), screen);
        ASSERT_TRUE(g.toMainMenu());
        ASSERT_TRUE(g.startZoneOne());
        EXPECT_EQ(g.world().state, MatchFields::STATE_MANAGER);
        int throwsMade = 0;
        playByTaps(g, throwsMade);
        ASSERT_EQ(g.world().state, MatchFields::STATE_LEVEL_OVER);
        EXPECT_GE(throwsMade, 1);
        const int score = g.world().playerScores.toatalScore;
        EXPECT_GT(score, 0);

        ASSERT_TRUE(g.tap(Gameworld::ITEM_STATS_MENU));
        EXPECT_EQ(g.status()["canvasState"], IN_MENU);
        EXPECT_EQ(g.status()["screenState"], ZONE_SELECTION);

        GameRMS saved(g.ctx().platform.files());
        saved.loadGameStats();
        saved.loadZone();
        EXPECT_EQ(saved.ZONE_ONE_SCORE, score);
        EXPECT_GT(saved.GAME_PLAY_TIME, 0);
        EXPECT_EQ(saved.TOTAL_ATTEMPTS, 1);
    }
}

TEST(MatchInTheGame, ALevelLostOnTheClockReplaysAndLeaves) {
    if (!haveBakedPictures()) GTEST_SKIP() << "no baked pictures in the build";
    Game g(freshData());
    ASSERT_TRUE(g.toMainMenu());
    ASSERT_TRUE(g.startZoneOne());
    Gameworld& w = g.world();
    // Through the intro and the tutorial, then no throw at all.
    for (int i = 0; i < 20000 && w.state != MatchFields::STATE_LOSE; ++i) {
        if (g.boxOpen()) {
            g.driver().execute("tap 5 5");
        } else if (w.state == MatchFields::STATE_MANAGER && w.intro().showManagerPlayTab) {
            const MenuItem* tab = w.intro().playTab();
            g.tapLayout(tab->getX() + 1, tab->getY() + 1);
        } else if (w.state == MatchFields::STATE_GAME_TUTORIAL) {
            g.tapLayout(static_cast<int>(g.c().CANVAS_HALF_WIDTH), 300);
        }
        g.frames(1);
    }
    ASSERT_EQ(w.state, MatchFields::STATE_LOSE);
    EXPECT_EQ(w.timeLeft, 0);
    GameRMS saved(g.ctx().platform.files());
    saved.loadGameStats();
    EXPECT_EQ(saved.GAME_PLAY_TIME, 70);

    g.frames(400);  // the slide, the animation and perhaps a tip
    if (g.boxOpen()) g.driver().execute("tap 5 5");
    g.frames(2);
    // The lose screen's two buttons, Menu and Replay, are in the answer.
    for (int i = 0; i < 400 && g.boxOpen(); ++i) {
        g.driver().execute("tap 5 5");
        g.frames(2);
    }
    ASSERT_EQ(w.state, MatchFields::STATE_LOSE);
    std::vector<int> ids;
    const auto shown = g.status();
    for (const auto& b : shown["buttons"]) ids.push_back(b["id"].get<int>());
    EXPECT_EQ(ids, (std::vector<int>{0, 1}));  // Menu, Replay
    g.driver().execute("back");
    g.frames(2);
    EXPECT_EQ(g.status()["canvasState"], IN_MENU);
    EXPECT_EQ(g.status()["screenState"], ZONE_SELECTION);
}

}  // namespace
