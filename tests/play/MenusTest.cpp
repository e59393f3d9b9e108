// The menus in the whole game, driven by touches and the back key only:
// every menu screen is reached and left again, a picture won in one run
// shows in its gallery after a restart, and a chosen language survives a
// restart. Needs the baked pictures of the build.
#include <gtest/gtest.h>

#include <filesystem>
#include <nlohmann/json.hpp>
#include <string>

#include "constants/Constants.h"
#include "database/GameRMS.h"
#include "drive/Driver.h"
#include "game/match/Gameworld.h"
#include "game/shell/Controllers.h"
#include "game/shell/GameCanvas.h"
#include "interfaces/GameContext.h"
#include "locale/Locale.h"
#include "platform/Bitmap.h"
#include "play/PlaySession.h"
#include "resource/ResManager.h"

namespace fs = std::filesystem;
using nlohmann::json;

namespace {

constexpr int MAIN_MENU = 0;
constexpr int HELP = 1;
constexpr int STATISTICS = 2;
constexpr int ABOUT = 4;
constexpr int ZONE_SELECTION = 14;
constexpr int HALL_OF_FAME = 16;
constexpr int HALL_OF_FAME_VIEWER = 17;
constexpr int BONUS_GALLERY = 18;
constexpr int WELCOME = 21;
constexpr int LANGUAGE = 22;
constexpr int PAUSE = 7;
constexpr int ITEM_PAUSE_MENU_REPLAY = 5;

using play::haveBakedPictures;
using play::IN_GAME;
using play::IN_MENU;

struct Game : play::Session {
    using Session::Session;
    int screen() { return screenState(); }
    // Taps the middle of the live button with `id`; without a list of live
    // buttons, a point just inside the corner that the layout gives it.
    bool tap(int id, double x, double y) {
        if (Session::tap(id)) return true;
        if (!status()["buttons"].empty()) return false;
        constexpr int INSET = 8;
        tapScreen(static_cast<int>(x) + INSET,
                  static_cast<int>(y) + INSET - static_cast<int>(c().STATUS_BAR_ADJ_Y));
        return true;
    }
};

fs::path freshData() {
    return play::freshDataFolder("play-menus");
}

class MenusOnScreens : public ::testing::TestWithParam<platform::ScreenSize> {};

// A screen with a status-bar shift and the smallest one beside the reference.
INSTANTIATE_TEST_SUITE_P(Screens, MenusOnScreens,
                         ::testing::Values(platform::ScreenSize{1280, 720},
                                           platform::ScreenSize{1280, 800},
                                           platform::ScreenSize{800, 480}),
                         [](const auto& info) {
                             return std::to_string(info.param.width) + "x" +
                                    std::to_string(info.param.height);
                         });

TEST_P(MenusOnScreens, EveryScreenIsReachedByTouchAndLeftByBack) {
    if (!haveBakedPictures()) GTEST_SKIP() << "no baked pictures in the build";
    Game g(freshData(), GetParam());
    ASSERT_TRUE(g.toMainMenu()) << g.driver().startFailure() << g.status().dump();
    const Constants& c = g.c();

    ASSERT_TRUE(g.tap(0, c.MAIN_MENU_PLAY_X, c.MAIN_MENU_PLAY_Y));
    EXPECT_EQ(g.screen(), ZONE_SELECTION);
    g.back();
    EXPECT_EQ(g.screen(), MAIN_MENU);

    // Every visit finds the settings drawer closed again.
    struct Item {
        int id;
        double x, y;
        int screen;
    };
    const Item drawer[] = {{1, c.MAIN_MENU_HELP_X, c.MAIN_MENU_HELP_Y, HELP},
                           {2, c.MAIN_MENU_ABOUT_X, c.MAIN_MENU_ABOUT_Y, ABOUT},
                           {4, c.MAIN_MENU_ACHIVMENT_X, c.MAIN_MENU_ACHIVMENT_Y, STATISTICS}};
    for (const Item& item : drawer) {
        ASSERT_TRUE(g.tap(10, c.MAIN_MENU_SETTING_X, c.MAIN_MENU_SETTING_Y));
        g.frames(12);
        ASSERT_TRUE(g.tap(item.id, item.x, item.y));
        EXPECT_EQ(g.screen(), item.screen);
        ASSERT_TRUE(g.tap(100, c.BACK_X, c.BACK_Y));
        EXPECT_EQ(g.screen(), MAIN_MENU) << "back button on " << item.screen;
    }

    // The Hall of Fame, first through its welcome.
    ASSERT_TRUE(g.tap(101, c.MAIN_MENU_VELMORA_BTN_X, c.MAIN_MENU_VELMORA_BTN_Y));
    EXPECT_EQ(g.screen(), WELCOME);
    g.back();
    EXPECT_EQ(g.screen(), MAIN_MENU);
    ASSERT_TRUE(g.tap(101, c.MAIN_MENU_VELMORA_BTN_X, c.MAIN_MENU_VELMORA_BTN_Y));
    g.tapScreen(static_cast<int>(c.CANVAS_HALF_WIDTH), static_cast<int>(c.CANVAS_HALF_HEIGHT));
    EXPECT_EQ(g.screen(), HALL_OF_FAME);
    ASSERT_TRUE(g.tap(103, c.HALL_OF_FAME_BONUS_BUTTON_X, c.HALL_OF_FAME_BONUS_BUTTON_Y));
    EXPECT_EQ(g.screen(), BONUS_GALLERY);
    ASSERT_TRUE(g.tap(104, c.HALL_OF_FAME_BACK_BUTTON_X, c.HALL_OF_FAME_BACK_BUTTON_Y));
    EXPECT_EQ(g.screen(), HALL_OF_FAME);
    g.back();
    EXPECT_EQ(g.screen(), MAIN_MENU);

    ASSERT_TRUE(g.tap(16, c.GAME_MENU_LANGUAGE_SELECTION_X, c.GAME_MENU_LANGUAGE_SELECTION_Y));
    EXPECT_EQ(g.screen(), LANGUAGE);
    g.back();
    EXPECT_EQ(g.screen(), MAIN_MENU);
    EXPECT_FALSE(g.status()["exited"].get<bool>());
    g.back();
    EXPECT_TRUE(g.status()["exited"].get<bool>());
}

TEST(MenusInTheGame, APictureWonShowsAfterARestart) {
    if (!haveBakedPictures()) GTEST_SKIP() << "no baked pictures in the build";
    auto data = freshData();
    {
        Game g(data);
        ASSERT_TRUE(g.toMainMenu()) << g.driver().startFailure() << g.status().dump();
        // As the match does when zone 1 is won: the counter raised and saved.
        auto& rms = g.ctx().rms;
        rms.ZONE1_COUNTER = 1;
        rms.isShowHOFWelcomeScreen = false;
        rms.saveZoneCounter();
    }
    Game g(data);
    ASSERT_TRUE(g.toMainMenu()) << g.driver().startFailure() << g.status().dump();
    const Constants& c = g.c();
    ASSERT_TRUE(g.tap(101, c.MAIN_MENU_VELMORA_BTN_X, c.MAIN_MENU_VELMORA_BTN_Y));
    ASSERT_EQ(g.screen(), HALL_OF_FAME);
    // The first card of the three in the frame's opening.
    ASSERT_TRUE(g.tap(90, c.HOF_SCROLLER_TOUCH_AREA_X + c.HOF_SCROLLER_TOUCH_AREA_W / 12,
                      c.HOF_SCROLLER_TOUCH_AREA_Y + c.HOF_SCROLLER_TOUCH_AREA_H / 3));
    EXPECT_EQ(g.screen(), HALL_OF_FAME_VIEWER);
    g.back();
    EXPECT_EQ(g.screen(), HALL_OF_FAME);
}

// Replay zeroes the streak, so a longest streak has to be saved before it.
TEST(MenusInTheGame, ReplayFromThePauseMenuKeepsTheLongestStreak) {
    if (!haveBakedPictures()) GTEST_SKIP() << "no baked pictures in the build";
    auto data = freshData();
    {
        Game g(data);
        ASSERT_TRUE(g.toMainMenu()) << g.driver().startFailure() << g.status().dump();
        const Constants& c = g.c();
        ASSERT_TRUE(g.tap(0, c.MAIN_MENU_PLAY_X, c.MAIN_MENU_PLAY_Y));
        ASSERT_TRUE(g.tap(0, c.START_ZONE_X, c.START_ZONE_Y));
        ASSERT_EQ(g.status()["canvasState"], IN_GAME);
        Gameworld& world = *realGameworld(g.driver().canvas()->gameWorld());
        world.playerScores.consectiveScore = 4;
        // Paused over the match, as the pause button leaves it.
        g.driver().canvas()->gameMenu()->setScreenState(PAUSE);
        g.ctx().canvas.canvasState = IN_MENU;
        g.frames(2);
        ASSERT_TRUE(g.tap(ITEM_PAUSE_MENU_REPLAY, 0, 0));
        EXPECT_EQ(g.status()["canvasState"], IN_GAME);
        EXPECT_EQ(world.playerScores.consectiveScore, 0);
        EXPECT_EQ(g.ctx().rms.LONGEST_STREAK, 4);
    }
    Game g(data);
    ASSERT_TRUE(g.toMainMenu()) << g.driver().startFailure() << g.status().dump();
    EXPECT_EQ(g.ctx().rms.LONGEST_STREAK, 4);
}

TEST(MenusInTheGame, AChosenLanguageSurvivesARestart) {
    if (!haveBakedPictures()) GTEST_SKIP() << "no baked pictures in the build";
    auto data = freshData();
    std::string english;
    {
        Game g(data);
        ASSERT_TRUE(g.toMainMenu()) << g.driver().startFailure() << g.status().dump();
        const Constants& c = g.c();
        english = g.ctx().locale.getText(0);
        ASSERT_TRUE(g.tap(16, c.GAME_MENU_LANGUAGE_SELECTION_X, c.GAME_MENU_LANGUAGE_SELECTION_Y));
        ASSERT_EQ(g.screen(), LANGUAGE);
        // The second button of the unscrolled list.
        const Bounds& box = c.LANGUAGE_SEL_BOUNDS_ITEM_POSITION_MAIN_MENU;
        const platform::Bitmap* pic = g.ctx().res.getImage(ResManager::LANG_SEL_LANGUAGE_BUTTON);
        ASSERT_NE(pic, nullptr);
        int gap = static_cast<int>(c.LANG_SEL_MENU_ITEM_PADDING_Y);
        int y = gap / 2 + box.y + (pic->height() + gap) + pic->height() / 2;
        g.tapScreen(box.x + box.width / 2, y - static_cast<int>(c.STATUS_BAR_ADJ_Y));
        EXPECT_EQ(g.screen(), MAIN_MENU);
        EXPECT_NE(g.ctx().locale.getText(0), english);
    }
    Game g(data);
    ASSERT_TRUE(g.toMainMenu()) << g.driver().startFailure() << g.status().dump();
    EXPECT_EQ(g.ctx().rms.loadLanguageIndex(), Locale::RUSSIAN_LANGUAGE);
    EXPECT_NE(g.ctx().locale.getText(0), english);
}

}  // namespace
