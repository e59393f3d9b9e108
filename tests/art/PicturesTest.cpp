// Checks the baked pictures against what the game reads from them: every
// registry file in every picture set, sheets that divide into their grids,
// strips wide enough for every window cut from them, and racks that stand on
// the table drawn in each venue, on all eight screen profiles.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "art/BakedPictures.h"
#include "constants/Constants.h"
#include "game/table/RackRecipes.h"
#include "platform/common/ImageDecode.h"
#include "resource/ResManager.h"

namespace {

namespace fs = std::filesystem;

const std::vector<std::string> kSets = {"1280x720", "960x540", "1024x600", "800x480", "1920x1080"};
using baked::kProfiles;
using baked::pictureSize;
using baked::Size;

fs::path picturesDir(const std::string& set) {
    return fs::path(FROTH_BUILD_DIR) / "pictures" / set;
}
fs::path assetsDir(const std::string& set) {
    return fs::path(FROTH_BUILD_DIR) / "assets" / set;
}

std::string setOf(Profile p) {
    std::string path = makeConstants(p, 0, 0).GAME_RESOURCE_PATH;
    return path.substr(0, path.size() - 1);
}

int heightOf(Profile p) {
    switch (p) {
        case Profile::P1280x752:
            return 752;
        case Profile::P1280x800:
            return 800;
        case Profile::P1024x552:
            return 552;
        default:
            return 0;
    }
}

Constants constantsOf(Profile p) {
    int h = heightOf(p);
    return makeConstants(p, p == Profile::P1024x552 ? 1024 : 1280, h ? h : 720);
}

TEST(Pictures, EverySetHoldsEveryRegistryFile) {
    REQUIRE_BAKED();
    for (const auto& set : kSets) {
        std::vector<std::string> names;
        for (int id = 0; id < ResManager::GENERAL_IMAGE_COUNT; ++id) {
            std::string name(ResManager::generalFileName(id));
            if (!name.empty()) names.push_back(name);
        }
        for (int id = 0; id < ResManager::VELMORA_IMAGE_COUNT; ++id) {
            names.push_back(ResManager::brandFileName(id));
        }
        for (int n = 0; n < ResManager::FONT_STRIP_COUNT; ++n) {
            names.push_back(ResManager::fontFileName(n));
        }
        for (const auto& name : names) {
            auto size = pictureSize(picturesDir(set) / name);
            EXPECT_TRUE(size && size->w > 0 && size->h > 0) << set << ": " << name;
        }
        for (const char* name : {"watch_green.png", "watch_yellow.png", "loading_bg.png",
                                 "loading_dot.png", "loading_dot_lit.png"}) {
            EXPECT_TRUE(pictureSize(assetsDir(set) / name)) << set << ": assets/" << name;
        }
        EXPECT_TRUE(fs::exists(assetsDir(set) / "font.txt")) << set;
    }
}

// Whether a baked file is a JPEG follows its name: the decoder is chosen by
// content, but a mislabelled file would give a PNG the JPEG's missing alpha.
TEST(Pictures, FormatFollowsTheFileName) {
    REQUIRE_BAKED();
    for (const auto& set : kSets) {
        for (auto& e : fs::recursive_directory_iterator(picturesDir(set))) {
            if (!e.is_regular_file()) continue;
            std::ifstream in(e.path(), std::ios::binary);
            unsigned char head[2] = {};
            in.read(reinterpret_cast<char*>(head), 2);
            bool jpeg = head[0] == 0xFF && head[1] == 0xD8;
            EXPECT_EQ(jpeg, e.path().extension() == ".jpg") << e.path();
        }
    }
}

struct Grid {
    std::string file;
    int cols;
    int rows;
};

// The grid of every sheet, as each profile's layout cuts it.
std::vector<Grid> gridsOf(const Constants& c) {
    std::vector<Grid> g = {
        {"splash_sprite.png", int(c.CANE_COLUMNS), int(c.CANE_ROWS)},
        {"hand_sprite.png", 3, 1},
        {"user_hand.png", 3, 1},
        {"user_drink.png", int(c.USER_DRINK_COLUMN), int(c.USER_DRINK_ROW)},
        {"ai_level1.png", int(c.AI1_COLUMNS), int(c.AI1_ROWS)},
        {"ai_level2.png", int(c.AI2_COLUMNS), int(c.AI2_ROWS)},
        {"ai_level3.png", int(c.AI3_COLUMNS), int(c.AI3_ROWS)},
        {"loading_cup_sprite.png", int(c.CUP_WIDTH), int(c.CUP_HEIGHT)},
        {"setting_items_sprite.png", 7, 1},
        {"share_items_sprite.png", 6, 1},
        {"velmora/velmorabtn.png", 3, 1},
        {"velmora/bonus_screen_button.png", 3, 1},
    };
    for (const char* lang : {"", "_chinese", "_french", "_italian", "_russian", "_spanish"}) {
        g.push_back({std::string("time_up_sprite") + lang + ".png", int(c.TIME_UP_COL),
                     int(c.TIME_UP_ROW)});
        g.push_back({std::string("game_over_sprite") + lang + ".png", int(c.GAME_OVR_COL),
                     int(c.GAME_OVR_ROW)});
    }
    for (const char* two : {"play_tab.png",
                            "help.png",
                            "about.png",
                            "achivment.png",
                            "sound.png",
                            "facebook.png",
                            "pause_menu_play.png",
                            "pause_menu_sound.png",
                            "pause_menu_list.png",
                            "stats_next.png",
                            "stats_list.png",
                            "manager_play_tab.png",
                            "back_button.png",
                            "level_1.png",
                            "level_2.png",
                            "level_3.png",
                            "bgsound.png",
                            "pause_menu_bgsound.png",
                            "right_tab.png",
                            "no_soft_key.png",
                            "lose_menu_button.png",
                            "lose_replay_button.png",
                            "replay_button.png",
                            "more_game.png",
                            "pause.png",
                            "arrow.png",
                            "helpRightArrow.png",
                            "helpLeftArrow.png",
                            "velmoraQuibLogo.png",
                            "right_tab_big.png",
                            "no_soft_key_big.png",
                            "stats_replay.png",
                            "setting_tab.png",
                            "share_tab.png",
                            "rate_us.png",
                            "you_tube.png",
                            "language_tab.png",
                            "language_button.png",
                            "velmora/back_arrow.png",
                            "velmora/timeBonus_activate.png",
                            "velmora/timeBonus_inactivate.png",
                            "velmora/autoclear_activate.png",
                            "velmora/autoclear_inactivate.png"}) {
        g.push_back({two, 2, 1});
    }
    return g;
}

TEST(Pictures, EverySheetIsAWholeMultipleOfItsGrid) {
    REQUIRE_BAKED();
    for (Profile p : kProfiles) {
        Constants c = constantsOf(p);
        for (const auto& g : gridsOf(c)) {
            auto size = pictureSize(picturesDir(setOf(p)) / g.file);
            ASSERT_TRUE(size) << setOf(p) << ": " << g.file;
            EXPECT_EQ(size->w % g.cols, 0) << setOf(p) << ": " << g.file << " " << size->w;
            EXPECT_EQ(size->h % g.rows, 0) << setOf(p) << ": " << g.file << " " << size->h;
        }
    }
}

// The flight reads the ball through a P x P window that moves P - 1 px right
// and 1 px down per pixel the ball is smaller than P, down to the smallest
// size; every window must lie inside the strip.
TEST(Pictures, BallStripHoldsEveryWindow) {
    REQUIRE_BAKED();
    for (Profile p : kProfiles) {
        Constants c = constantsOf(p);
        int big = int(c.PLAYER_BALL_DIAMETER), small = int(c.AI_BALL_DIAMETER);
        auto size = pictureSize(picturesDir(setOf(p)) / "ball.png");
        ASSERT_TRUE(size);
        int k = big - small;
        EXPECT_GE(size->w, (big - 1) * k + 2 + big) << setOf(p);
        EXPECT_GE(size->h, k + big) << setOf(p);
    }
}

// A cup is as wide as its rack's step, so neighbours touch without gaps or
// overlaps, and the meter fill is as tall as a full meter.
TEST(Pictures, CupsMatchTheirRackAndFillsTheirMeter) {
    REQUIRE_BAKED();
    for (Profile p : kProfiles) {
        Constants c = constantsOf(p);
        auto dir = picturesDir(setOf(p));
        EXPECT_EQ(pictureSize(dir / "red_cup.png")->w, int(c.CUP_RED_MOUTH_WIDTH)) << setOf(p);
        EXPECT_EQ(pictureSize(dir / "bonusglass.png")->w, int(c.CUP_RED_MOUTH_WIDTH)) << setOf(p);
        EXPECT_EQ(pictureSize(dir / "blue_cup.png")->w, int(c.CUP_BLUE_MOUTH_WIDTH)) << setOf(p);
        int full = int(c.TOXICITY_METER_WIDTH * c.TOXICITY_INC_PERCENT);
        EXPECT_GE(pictureSize(dir / "fill.png")->h, full) << setOf(p);
        EXPECT_GE(pictureSize(dir / "fill_red.png")->h, full) << setOf(p);
    }
}

// The table top of a set's venues, read from the same numbers the drawing
// uses: far edge y and half width, half width at the background's bottom.
struct Table {
    double far_y, far_half, near_half, bg_w, bg_h;
    // Half the table's width at background row y (the sides run straight on
    // below the picture).
    double halfAt(double y) const {
        return far_half + (near_half - far_half) * (y - far_y) / (bg_h - far_y);
    }
};

std::map<std::string, Table> readTables() {
    std::ifstream in(fs::path(FROTH_SOURCE_DIR) / "art" / "sets.txt");
    std::map<std::string, std::map<std::string, std::string>> vars;
    std::string line;
    while (std::getline(in, line)) {
        if (line.empty() || line[0] == '#') continue;
        std::istringstream ss(line);
        std::string set, word;
        ss >> set;
        while (ss >> word) {
            auto eq = word.find('=');
            if (eq != std::string::npos) vars[set][word.substr(0, eq)] = word.substr(eq + 1);
        }
    }
    std::map<std::string, Table> out;
    for (auto& [set, v] : vars) {
        std::string screen = v["screen"];
        auto x = screen.find('x');
        out[set] = Table{std::stod(v["table_far_y"]), std::stod(v["table_far_half"]),
                         std::stod(v["table_near_half"]), std::stod(screen.substr(0, x)),
                         std::stod(screen.substr(x + 1))};
    }
    return out;
}

// Every cup of both racks, in every pattern of every cup count, stands with
// both feet on the table top: the background is centred on the design space
// and unshifted, the cups are drawn shifted by the status bar.
TEST(Pictures, EveryCupStandsOnTheTableTop) {
    auto tables = readTables();
    for (Profile p : kProfiles) {
        Constants c = constantsOf(p);
        const Table& t = tables.at(setOf(p));
        const double left = c.CANVAS_HALF_WIDTH - t.bg_w / 2;
        const double top = c.CANVAS_HALF_HEIGHT - t.bg_h / 2;
        struct Rack {
            RackSide side;
            int step_w, step_h, start_y;
            double cup_h;
        };
        const Rack racks[] = {
            {RackSide::Player, int(c.CUP_BLUE_MOUTH_WIDTH), int(c.CUP_BLUE_MOUTH_HEIGHT),
             int(c.PLAYER_CUPS_START_Y), std::round(c.CUP_BLUE_MOUTH_WIDTH * 1.16)},
            {RackSide::Opponent, int(c.CUP_RED_MOUTH_WIDTH), int(c.CUP_RED_MOUTH_HEIGHT),
             int(c.AI_CUPS_START_Y), std::round(c.CUP_RED_MOUTH_WIDTH * 1.16)},
        };
        for (const Rack& r : racks) {
            RackGeometry g{c.CANVAS_WIDTH, r.step_w, r.step_h, r.start_y};
            for (int cups : {6, 10, 15}) {
                for (int pattern = 0; pattern < 5; ++pattern) {
                    for (const CupPlace& cup : layRack(r.side, cups, pattern, g)) {
                        // The foot of the cup, a little inside its picture.
                        double foot_y = cup.y - c.STATUS_BAR_ADJ_Y - top + r.cup_h * 0.9;
                        double mid = t.bg_w / 2;
                        for (double fx : {cup.x + r.step_w * 0.2, cup.x + r.step_w * 0.8}) {
                            double x = fx - left;
                            EXPECT_GT(foot_y, t.far_y)
                                << setOf(p) << " profile " << int(p) << " cups " << cups
                                << " pattern " << pattern;
                            EXPECT_LT(std::fabs(x - mid), t.halfAt(foot_y))
                                << setOf(p) << " profile " << int(p) << " cups " << cups
                                << " pattern " << pattern << " x " << cup.x;
                        }
                    }
                }
            }
        }
    }
}

// Each tutorial page draws the "do not show again" box itself; the game draws
// its tick at a layout position of its own, so the box must lie under the
// tick on every profile: the tick's middle and the middles of its quarters
// are on the box's pale fill (the tick's own ends may reach over its border).
TEST(Pictures, TutorialBoxLiesUnderItsTick) {
    for (Profile p : kProfiles) {
        const Constants c = constantsOf(p);
        const std::string set = setOf(p);
        const auto tick = pictureSize(picturesDir(set) / "hofWelcomeArrow.png");
        ASSERT_TRUE(tick) << set;
        for (const char* page : {"intro_1.png", "intro_2.png", "intro_3.png"}) {
            std::string error;
            const auto picture =
                platform::decodeImageFile((picturesDir(set) / page).string(), error);
            ASSERT_TRUE(picture) << set << " " << page << ": " << error;
            // Drawn top-centred below the status bar, as the tutorial draws it.
            const int left = static_cast<int>((c.CANVAS_WIDTH - picture->width()) / 2);
            const int x = static_cast<int>(c.GAME_TUTORIAL_ARROW_X) - left;
            const int y = static_cast<int>(c.GAME_TUTORIAL_ARROW_Y - c.STATUS_BAR_ADJ_Y);
            const auto pale = [&](int px, int py) {
                const uint32_t argb = picture->pixels()[py * picture->width() + px];
                return ((argb >> 16) & 0xFF) > 200 && ((argb >> 8) & 0xFF) > 200 &&
                       (argb & 0xFF) > 180;
            };
            ASSERT_LT(y + tick->h, picture->height()) << int(p) << " " << page;
            EXPECT_TRUE(pale(x + tick->w / 2, y + tick->h / 2)) << int(p) << " " << page;
            for (int cx : {x + tick->w / 4, x + tick->w * 3 / 4})
                for (int cy : {y + tick->h / 4, y + tick->h * 3 / 4})
                    EXPECT_TRUE(pale(cx, cy)) << int(p) << " " << page << " at " << cx << "," << cy;
        }
    }
}

// The zone-complete picture is centred on the screen and the score line is
// written over it at the top: on every profile the ribbon's highest point
// (in the picture's middle column) lies below the score line's letters,
// whose descent reaches a quarter of the text size below the baseline.
TEST(Pictures, ZoneCompleteRibbonStaysBelowTheScoreLine) {
    REQUIRE_BAKED();
    for (Profile p : kProfiles) {
        const Constants c = constantsOf(p);
        const std::string set = setOf(p);
        const double baseline =
            c.AI_CHARATER_MARGIN_Y_LEVEL_1 - c.TITLE_SCORE_PADDING - c.STATUS_BAR_ADJ_Y;
        const double letterBottom = baseline + c.COMBO_MSG_FONT_SIZE / 4.0;
        for (const char* language :
             {"english", "russian", "chinese", "french", "spanish", "italian"}) {
            for (const char* kind : {"stats_5_", "stats_final_"}) {
                const std::string file = std::string(kind) + language + ".png";
                std::string error;
                const auto picture =
                    platform::decodeImageFile((picturesDir(set) / file).string(), error);
                ASSERT_TRUE(picture) << set << " " << file << ": " << error;
                const int middle = picture->width() / 2;
                int top = 0;
                while (top < picture->height() &&
                       (picture->pixels()[top * picture->width() + middle] >> 24) == 0)
                    ++top;
                const int drawnTop = (c.MIDLET_HEIGHT - picture->height()) / 2 + top;
                EXPECT_GT(drawnTop, letterBottom) << int(p) << " " << file;
            }
        }
    }
}

}  // namespace
