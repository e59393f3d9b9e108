// The menus in the whole game, driven by touches and the back key only:
// every menu screen is reached and left again, a picture won in one run
// shows in its gallery after a restart, and a chosen language survives a
// restart. Needs the baked pictures of the build.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <nlohmann/json.hpp>
#include <string>

#include "database/GameRMS.h"
#include "drive/Driver.h"
#include "game/shell/GameCanvas.h"
#include "interfaces/GameContext.h"
#include "locale/Locale.h"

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
constexpr int IN_MENU = 3;

bool haveBakedPictures() {
    return fs::exists(fs::path(FROTH_BUILD_DIR) / "pictures");
}

struct Game {
    explicit Game(const fs::path& data) {
        Driver::Options o;
        o.dataFolder = data;
        o.appFolder = FROTH_BUILD_DIR;
        driver = std::make_unique<Driver>(std::move(o));
    }

    json status() { return driver->status(); }
    int screen() { return status()["screenState"].get<int>(); }
    void frames(int n) { driver->execute("frames " + std::to_string(n)); }

    // Taps the middle of the live button with `id`; false when none shows.
    bool tap(int id) {
        for (const auto& b : status()["buttons"]) {
            if (b["id"].get<int>() != id) continue;
            int x = b["x"].get<int>() + b["width"].get<int>() / 2;
            int y = b["y"].get<int>() + b["height"].get<int>() / 2;
            driver->execute("tap " + std::to_string(x) + " " + std::to_string(y));
            frames(2);
            return true;
        }
        return false;
    }
    void back() {
        driver->execute("back");
        frames(2);
    }

    // Through the opening (declining the social login) to a main menu that
    // takes touches.
    bool toMainMenu() {
        if (!driver->started()) return false;
        for (int i = 0; i < 3000 && status()["canvasState"] != IN_MENU; ++i) {
            auto s = status();
            if (!s["box"].is_null())
                back();
            else
                driver->execute("tap 640 360");
            frames(5);
        }
        frames(300);
        return status()["canvasState"] == IN_MENU && screen() == MAIN_MENU;
    }

    GameContext& ctx() { return driver->canvas()->context(); }

    std::unique_ptr<Driver> driver;
};

fs::path freshData() {
    static int n = 0;
    auto dir = fs::temp_directory_path() /
               ("froth-play-menus-" + std::to_string(::getpid()) + "-" + std::to_string(n++));
    fs::remove_all(dir);
    fs::create_directories(dir);
    return dir;
}

TEST(MenusInTheGame, EveryScreenIsReachedByTouchAndLeftByBack) {
    if (!haveBakedPictures()) GTEST_SKIP() << "no baked pictures in the build";
    Game g(freshData());
    ASSERT_TRUE(g.toMainMenu());

    ASSERT_TRUE(g.tap(0));  // Play
    EXPECT_EQ(g.screen(), ZONE_SELECTION);
    g.back();
    EXPECT_EQ(g.screen(), MAIN_MENU);

    // Every visit finds the settings drawer closed again.
    const std::pair<int, int> drawer[] = {{1, HELP}, {2, ABOUT}, {4, STATISTICS}};
    for (auto [id, screen] : drawer) {
        ASSERT_TRUE(g.tap(10));
        g.frames(12);
        ASSERT_TRUE(g.tap(id)) << "drawer item " << id;
        EXPECT_EQ(g.screen(), screen);
        ASSERT_TRUE(g.tap(100)) << "back button on " << screen;
        EXPECT_EQ(g.screen(), MAIN_MENU);
    }

    ASSERT_TRUE(g.tap(101));  // Hall of Fame, first through its welcome
    EXPECT_EQ(g.screen(), WELCOME);
    g.back();
    EXPECT_EQ(g.screen(), MAIN_MENU);
    ASSERT_TRUE(g.tap(101));
    auto& c = g.driver->app().constants();
    g.driver->execute("tap " + std::to_string(static_cast<int>(c.CANVAS_HALF_WIDTH)) + " 5");
    g.frames(2);
    EXPECT_EQ(g.screen(), HALL_OF_FAME);
    ASSERT_TRUE(g.tap(103));  // the bonus gallery
    EXPECT_EQ(g.screen(), BONUS_GALLERY);
    ASSERT_TRUE(g.tap(104));
    EXPECT_EQ(g.screen(), HALL_OF_FAME);
    g.back();
    EXPECT_EQ(g.screen(), MAIN_MENU);

    ASSERT_TRUE(g.tap(16));  // language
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
        ASSERT_TRUE(g.toMainMenu());
        // As the match does when zone 1 is won: the counter raised and saved.
        auto& rms = g.ctx().rms;
        rms.ZONE1_COUNTER = 1;
        rms.isShowHOFWelcomeScreen = false;
        rms.saveZoneCounter();
    }
    Game g(data);
    ASSERT_TRUE(g.toMainMenu());
    ASSERT_TRUE(g.tap(101));
    ASSERT_EQ(g.screen(), HALL_OF_FAME);
    ASSERT_TRUE(g.tap(90)) << "no card in view";
    EXPECT_EQ(g.screen(), HALL_OF_FAME_VIEWER);
    g.back();
    EXPECT_EQ(g.screen(), HALL_OF_FAME);
}

TEST(MenusInTheGame, AChosenLanguageSurvivesARestart) {
    if (!haveBakedPictures()) GTEST_SKIP() << "no baked pictures in the build";
    auto data = freshData();
    std::string english;
    {
        Game g(data);
        ASSERT_TRUE(g.toMainMenu());
        english = g.ctx().locale.getText(0);
        ASSERT_TRUE(g.tap(16));
        ASSERT_TRUE(g.tap(3)) << "French is not in view";  // French
        EXPECT_EQ(g.screen(), MAIN_MENU);
        EXPECT_NE(g.ctx().locale.getText(0), english);
    }
    Game g(data);
    ASSERT_TRUE(g.toMainMenu());
    EXPECT_EQ(g.ctx().rms.loadLanguageIndex(), Locale::FRENCH_LANGUAGE);
    EXPECT_NE(g.ctx().locale.getText(0), english);
}

}  // namespace
