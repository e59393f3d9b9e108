// Checks the people pictures against the layout that places them: the
// opponents stand exactly on the table's far edge, the meter frames hold
// their fills and clear the power button, the gallery cards match their lock
// overlay, the intro's model picture stays clear of her words, and the
// viewer's pictures and the boxes' backgrounds fit every screen.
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
#include "platform/headless/HeadlessPlatform.h"

namespace {

namespace fs = std::filesystem;

using baked::kProfiles;
using baked::pictureSize;
using baked::Size;

Constants constantsOf(Profile p) {
    const int width = p == Profile::P1024x552 ? 1024 : 1280;
    const int height = p == Profile::P1280x752   ? 752
                       : p == Profile::P1280x800 ? 800
                       : p == Profile::P1024x552 ? 552
                                                 : 720;
    return makeConstants(p, width, height);
}

std::string setOf(const Constants& c) {
    const std::string& path = c.GAME_RESOURCE_PATH;
    return path.substr(0, path.size() - 1);
}

// One picture of the profile's set; a missing file fails the calling test.
Size picture(const Constants& c, const std::string& name) {
    auto size = pictureSize(fs::path(FROTH_BUILD_DIR) / "pictures" / setOf(c) / name);
    EXPECT_TRUE(size) << setOf(c) << ": " << name;
    return size.value_or(Size{});
}

// The numbers of one set from the sets table the pictures are baked by.
std::map<std::string, std::string> setNumbers(const std::string& set) {
    std::ifstream in(fs::path(FROTH_SOURCE_DIR) / "art" / "sets.txt");
    std::map<std::string, std::string> out;
    std::string line;
    while (std::getline(in, line)) {
        std::istringstream words(line);
        std::string name, word;
        if (!(words >> name) || name != set) continue;
        while (words >> word) {
            auto eq = word.find('=');
            if (eq != std::string::npos) out[word.substr(0, eq)] = word.substr(eq + 1);
        }
    }
    return out;
}

std::string modelCard(int m) {
    return m <= 5 ? "p1" + std::to_string(m) : "p2" + std::to_string(m - 5);
}

// The character sheet is drawn at its zone's margin, shifted up by the status
// bar like every picture, while the background is centred unshifted; a cell
// that ends anywhere but the table's far edge leaves the figure floating or
// standing on the table.
TEST(People, OpponentsStandOnTheTablesFarEdge) {
    REQUIRE_BAKED();
    for (Profile p : kProfiles) {
        const Constants c = constantsOf(p);
        const auto numbers = setNumbers(setOf(c));
        const std::string screen = numbers.at("screen");
        const double backgroundHeight = std::stod(screen.substr(screen.find('x') + 1));
        const double farEdge =
            std::stod(numbers.at("table_far_y")) - (backgroundHeight - c.CANVAS_HEIGHT) / 2;
        const struct {
            const char* sheet;
            double margin, cols, rows;
        } zones[] = {
            {"ai_level1.png", c.AI_CHARATER_MARGIN_Y_LEVEL_1, c.AI1_COLUMNS, c.AI1_ROWS},
            {"ai_level2.png", c.AI_CHARATER_MARGIN_Y_LEVEL_2, c.AI2_COLUMNS, c.AI2_ROWS},
            {"ai_level3.png", c.AI_CHARATER_MARGIN_Y_LEVEL_3, c.AI3_COLUMNS, c.AI3_ROWS},
        };
        for (const auto& z : zones) {
            const Size sheet = picture(c, z.sheet);
            EXPECT_EQ(sheet.w % int(z.cols), 0) << setOf(c) << " " << z.sheet;
            EXPECT_EQ(sheet.h % int(z.rows), 0) << setOf(c) << " " << z.sheet;
            const double bottom = z.margin - c.STATUS_BAR_ADJ_Y + sheet.h / int(z.rows);
            EXPECT_NEAR(bottom, farEdge, 1.0) << int(p) << " " << z.sheet;
            // The ball leaves from inside the character's cell.
            const double cellLeft = int((c.CANVAS_WIDTH - sheet.w / int(z.cols)) / 2 - 7);
            EXPECT_GE(c.AI_BALL_X, cellLeft) << int(p) << " " << z.sheet;
            EXPECT_LE(c.AI_BALL_X + c.AI_BALL_DIAMETER, cellLeft + sheet.w / int(z.cols));
            EXPECT_GE(c.AI_BALL_Y, z.margin) << int(p) << " " << z.sheet;
        }
    }
}

// Each fill picture lies wholly inside its frame at the layout's offset, and
// the frames leave the two power buttons beside them clear.
TEST(People, MeterFramesHoldTheirFills) {
    REQUIRE_BAKED();
    for (Profile p : kProfiles) {
        const Constants c = constantsOf(p);
        const Size userFill = picture(c, "fill.png"), redFill = picture(c, "fill_red.png");
        for (const char* frame : {"ai_level_1.png", "ai_level_2.png", "ai_level_3.png"}) {
            const Size f = picture(c, frame);
            EXPECT_LE(c.AI_TOXICITY_FILL_X + userFill.w, f.w) << int(p) << " " << frame;
            EXPECT_LE(c.AI_TOXICITY_FILL_Y + userFill.h, f.h) << int(p) << " " << frame;
            EXPECT_LE(c.TOXICITY_BAR_X + f.w, c.GAMEPLAY_TIMEBONUS_ICON_X)
                << int(p) << " " << frame;
        }
        const Size mine = picture(c, "character_ai.png");
        EXPECT_LE(c.USER_TOXICITY_FILL_X + redFill.w, mine.w) << int(p);
        EXPECT_LE(c.USER_TOXICITY_FILL_Y + redFill.h, mine.h) << int(p);
        // The auto-clear button ends at its x; the player's frame starts after it.
        EXPECT_GE(c.CANVAS_WIDTH - mine.w - c.TOXICITY_BAR_X, c.GAMEPLAY_AUTOCLEAR_ICON_X)
            << int(p);
    }
}

// Cards of both galleries are exactly as large as the lock and highlight laid
// over them; every model's eight pictures and her three cards are there.
TEST(People, GalleryPicturesMatchTheirOverlays) {
    REQUIRE_BAKED();
    for (Profile p : {Profile::P1280x720, Profile::P960x540, Profile::P1024x600, Profile::P800x480,
                      Profile::P1920x1080}) {
        const Constants c = constantsOf(p);
        const Size lock = picture(c, "velmora/velmoraLock.png");
        const Size large = picture(c, "velmora/zoom/p11.jpg");
        const Size thumb = picture(c, "velmora/small/p11.jpg");
        for (int m = 1; m <= 10; ++m) {
            for (const char* folder : {"main", "bonusMain"}) {
                const Size card =
                    picture(c, std::string("velmora/") + folder + "/" + modelCard(m) + ".png");
                EXPECT_EQ(card.w, lock.w) << setOf(c) << " " << folder << " " << m;
                EXPECT_EQ(card.h, lock.h) << setOf(c) << " " << folder << " " << m;
            }
            for (int k = 1; k <= 5; ++k) {
                const std::string n = std::to_string(m) + std::to_string(k) + ".jpg";
                const Size z = picture(c, "velmora/zoom/p" + n),
                           s = picture(c, "velmora/small/p" + n);
                EXPECT_TRUE(z.w == large.w && z.h == large.h && s.w == thumb.w && s.h == thumb.h)
                    << n;
            }
            for (int j = 1; j <= 3; ++j) {
                const std::string n = std::to_string(m) + std::to_string(j) + ".jpg";
                const Size z = picture(c, "velmora/bonusLarge/b" + n);
                const Size s = picture(c, "velmora/bonusSmall/b" + n);
                EXPECT_TRUE(z.w == large.w && z.h == large.h && s.w == thumb.w && s.h == thumb.h)
                    << n;
            }
        }
    }
}

// The viewer centres its large picture on the screen, lays a model's five
// thumbnails side by side with 20 px gaps, and the boxes take their
// background's size: all of it must lie on the screen of every profile.
TEST(People, ViewerAndBoxPicturesFitEveryScreen) {
    REQUIRE_BAKED();
    for (Profile p : kProfiles) {
        const Constants c = constantsOf(p);
        const Size large = picture(c, "velmora/zoom/p11.jpg");
        EXPECT_LE(large.w, c.CANVAS_WIDTH) << int(p);
        EXPECT_LE(large.h, c.CANVAS_HEIGHT) << int(p);
        const Size thumb = picture(c, "velmora/small/p11.jpg");
        EXPECT_LE(5 * (thumb.w + 20), c.CANVAS_WIDTH) << int(p);
        const struct {
            const char* file;
            int textX;
        } quits[] = {{"quittomenu_screen1.png", c.QUIT_TO_MENU_TEXT_1_X},
                     {"quittomenu_screen2.png", c.QUIT_TO_MENU_TEXT_2_X},
                     {"quittomenu_screen3.png", c.QUIT_TO_MENU_TEXT_3_X}};
        for (const auto& q : quits) {
            const Size box = picture(c, q.file);
            EXPECT_LE(box.w, c.CANVAS_WIDTH) << int(p) << " " << q.file;
            EXPECT_LE(box.h, c.CANVAS_HEIGHT) << int(p) << " " << q.file;
            EXPECT_LT(q.textX, box.w) << int(p) << " " << q.file;
        }
        for (const char* file : {"vlmLogoIntroImg1.png", "vlmLogoIntroImg2.png", "modelIcon.png"}) {
            const Size box = picture(c, file);
            EXPECT_LE(box.w, c.CANVAS_WIDTH) << int(p) << " " << file;
            EXPECT_LE(box.h, c.CANVAS_HEIGHT) << int(p) << " " << file;
        }
        const Size welcome = picture(c, "hofWelcomeBg.jpg");
        EXPECT_GE(welcome.w, c.CANVAS_WIDTH) << int(p);
        EXPECT_GE(welcome.h, c.CANVAS_HEIGHT - c.STATUS_BAR_ADJ_Y) << int(p);
    }
}

// On the zone intro the model's picture sits in the board at the layout's
// padding and must end before the box of her words begins.
TEST(People, IntroModelPictureStaysClearOfHerWords) {
    REQUIRE_BAKED();
    for (Profile p : kProfiles) {
        const Constants c = constantsOf(p);
        const Size board = picture(c, "manager_playerIntro1.png");
        for (int m = 1; m <= 10; ++m) {
            const Size model = picture(c, "velmora/smallMain/" + modelCard(m) + ".png");
            EXPECT_LE(c.MANAGER_SCREEN_PLAYER_INTRO_BOX_X + c.MANAGER_SCREEN_MODEL_IMG_X_PADDING +
                          model.w,
                      c.MANAGER_SCREEN_INTROBOX_BOUND.x)
                << int(p) << " model " << m;
            EXPECT_LE(c.MANAGER_SCREEN_MODEL_IMG_Y_PADDING + model.h, board.h)
                << int(p) << " model " << m;
        }
    }
}

// The player's drink is drawn with its cell's left edge at the screen's middle
// and its top well inside the screen, so anything touching those two edges of
// a cell shows as a hard cut; only the arm may run off the bottom and right.
TEST(People, DrinkingCupStaysWholeInsideItsCell) {
    REQUIRE_BAKED();
    const struct {
        const char* set;
        int columns, rows;
    } sheets[] = {{"1280x720", 6, 1},
                  {"960x540", 6, 1},
                  {"1024x600", 3, 2},
                  {"800x480", 6, 1},
                  {"1920x1080", 6, 1}};
    platform::HeadlessPlatform headless(platform::HeadlessOptions{});
    for (const auto& sheet : sheets) {
        const auto path = fs::path(FROTH_BUILD_DIR) / "pictures" / sheet.set / "user_drink.png";
        const auto bitmap = headless.decodeImageNow(path.string());
        ASSERT_TRUE(bitmap) << path;
        const int w = bitmap->width() / sheet.columns;
        const int h = bitmap->height() / sheet.rows;
        for (int cell = 0; cell < sheet.columns * sheet.rows; ++cell) {
            const int x0 = cell % sheet.columns * w;
            const int y0 = cell / sheet.columns * h;
            int touching = 0;
            for (int y = y0; y < y0 + h; ++y) touching += (bitmap->pixelAt(x0, y) >> 24) > 0;
            for (int x = x0; x < x0 + w; ++x) touching += (bitmap->pixelAt(x, y0) >> 24) > 0;
            EXPECT_EQ(touching, 0) << sheet.set << " frame " << cell;
        }
    }
}

}  // namespace
