// The menus' layout on every screen profile, with the baked pictures (a
// picture's size decides its touch box): every live button lies on the
// screen, no two live buttons of a screen overlap so that one tap would fire
// both (the galleries' two stacked back buttons aside), every language can
// be scrolled to and picked, and the gallery shows three cards inside its
// frame. Skipped when the build has not baked the pictures.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>
#include <tuple>
#include <vector>

#include "MenuFixture.h"
#include "game/frontend/AboutScreen.h"
#include "game/frontend/GalleryScreen.h"
#include "game/frontend/HelpScreen.h"
#include "game/frontend/LanguageScreen.h"
#include "game/frontend/MainMenuScreen.h"
#include "game/frontend/MenuScreen.h"
#include "game/frontend/PauseScreen.h"
#include "game/frontend/ZoneSelectScreen.h"
#include "interfaces/CanvasShared.h"
#include "locale/Locale.h"
#include "locale/UIMessageCodes.h"
#include "menu/MenuItem.h"
#include "menu/ScrollingItemContainer.h"
#include "platform/Bitmap.h"
#include "resource/ResManager.h"

using menutest::MenuRig;

namespace {

struct Box {
    std::string name;
    int x, y, w, h;
};

Box boxOf(const std::string& name, const MenuItem* item) {
    return {name, item->getX(), item->getY(), item->getWidth(), item->getHeight()};
}

std::string describe(const Box& b) {
    return b.name + " (" + std::to_string(b.x) + "," + std::to_string(b.y) + " " +
           std::to_string(b.w) + "x" + std::to_string(b.h) + ")";
}

// Boxes that share pixels inside both. A shared edge line alone is not
// counted: the viewer's strip hangs from the pull tab's bottom edge by rule.
bool overlap(const Box& a, const Box& b) {
    return a.x < b.x + b.w && b.x < a.x + a.w && a.y < b.y + b.h && b.y < a.y + a.h;
}

class Layout : public ::testing::TestWithParam<Profile> {
  protected:
    void SetUp() override {
        rig = std::make_unique<MenuRig>(GetParam(), true);
        if (!rig->picturesLoaded())
            GTEST_SKIP() << "pictures not baked: " << rig->res.loadFailure().value_or("none");
        rig->settle();
    }

    // Every box on the visible screen (design y runs from the status-bar
    // shift down one canvas height) and no two overlapping.
    void checkScreen(const std::string& screen, const std::vector<Box>& boxes) {
        auto& c = rig->constants;
        int top = I(c.STATUS_BAR_ADJ_Y);
        int bottom = top + c.MIDLET_HEIGHT;
        for (const auto& b : boxes) {
            EXPECT_GT(b.w, 0) << screen << ": " << b.name << " has no picture";
            EXPECT_TRUE(b.x >= 0 && b.x + b.w <= I(c.CANVAS_WIDTH) && b.y >= top &&
                        b.y + b.h <= bottom)
                << screen << ": " << b.name << " at " << b.x << "," << b.y << " " << b.w << "x"
                << b.h << " leaves the screen";
        }
        for (size_t i = 0; i < boxes.size(); ++i)
            for (size_t j = i + 1; j < boxes.size(); ++j)
                EXPECT_FALSE(overlap(boxes[i], boxes[j]))
                    << screen << ": " << describe(boxes[i]) << " overlaps " << describe(boxes[j]);
    }

    std::unique_ptr<MenuRig> rig;
};

std::vector<Box> live(MenuRig& rig) {
    std::vector<Box> boxes;
    for (const auto& b : rig.menu->liveButtons())
        boxes.push_back({"button " + std::to_string(b.id), b.bounds.x, b.bounds.y, b.bounds.width,
                         b.bounds.height});
    return boxes;
}

TEST_P(Layout, MainMenuWithBothDrawersOpen) {
    auto& menu = *rig->menu->shared().mainMenu;
    rig->menu->onFire(nullptr, MainMenuScreen::ITEM_MAIN_MENU_SETTING_TAB);
    rig->menu->onFire(nullptr, MainMenuScreen::ITEM_MAIN_MENU_SHARE_TAB);
    rig->frames(20);
    const auto& b = menu.current();
    ASSERT_TRUE(b.settings.items[0]->isVisible()) << "settings drawer did not open";
    ASSERT_TRUE(b.share.items[0]->isVisible()) << "share drawer did not open";
    auto boxes = live(*rig);
    EXPECT_EQ(boxes.size(), 15u);
    checkScreen("main menu", boxes);
}

TEST_P(Layout, EveryOtherScreen) {
    // Everything won, so that both viewers have thumbnails to show.
    rig->rms.ZONE1_COUNTER = 10;
    rig->rms.ZONE2_COUNTER = 10;
    rig->rms.ZONE3_COUNTER = 30;
    rig->rms.BONUS_CUP_COUNTER = 30;
    const int screens[] = {GameMenu::STATE_HELP,
                           GameMenu::STATE_ACHIVMENT,
                           GameMenu::STATE_ABOUT,
                           GameMenu::STATE_PAUSE,
                           GameMenu::STATE_ZONE_SELECTION,
                           GameMenu::STATE_HALL_OF_FAME,
                           GameMenu::STATE_BONUS_CUP_SCREEN,
                           GameMenu::STATE_WELCOME_HALL_OF_FAME};
    for (int screen : screens) {
        rig->menu->setScreenState(screen);
        rig->frame();
        checkScreen("screen " + std::to_string(screen), live(*rig));
    }
    // Help from its second page shows both arrows.
    rig->menu->setScreenState(GameMenu::STATE_HELP);
    rig->menu->onFire(nullptr, HelpScreen::ITEM_HELP_SCREEN_RIGHT_ARROW);
    checkScreen("help page 2", live(*rig));

    auto& s = rig->menu->shared();
    for (GalleryScreen* g : {s.hallOfFame, s.bonus}) {
        rig->menu->setScreenState(g->kind().screen);
        rig->menu->onFire(g->current().cards[0].get(), g->kind().cardType);
        ASSERT_EQ(rig->screen(), g->kind().viewerScreen);
        std::string name = "viewer " + std::to_string(g->kind().viewerScreen);
        checkScreen(name + ", tab down", live(*rig));
        rig->menu->onFire(nullptr, g->kind().tabType);
        rig->frames(60);
        auto boxes = live(*rig);
        const auto& shown =
            g == s.hallOfFame ? s.hallOfFameViewer->current() : s.bonusViewer->current();
        EXPECT_GT(boxes.size(), 2u)
            << name << ": no thumbnail in view with the tab up; tab "
            << describe(boxOf("tab", shown.tab.get())) << ", first thumbnail "
            << describe(boxOf("thumbnail", shown.strip->items().front().get()));
        checkScreen(name + ", tab up", boxes);
    }
}

// The frame is drawn over the cards: through its clear opening the three
// cards in view show whole, and its curtains hide every part of the others
// that lies on the screen. A tap on the middle of a card in view reaches the
// strip. (The strip's touch area, given per screen size, need not hold the
// whole card: on 1024x600 and 1920x1080 the cards' top rows lie above it and
// on 800x480 the third card's last column right of it.)
TEST_P(Layout, GalleriesShowThreeCardsInsideTheFrame) {
    auto& s = rig->menu->shared();
    auto& c = rig->constants;
    Picture frameImg = rig->res.getImage(ResManager::HOF_CLIPPED_BG);
    Picture backdrop = rig->res.getImage(ResManager::IMAGE_BG_MENU_OPTIONS);
    const int fx = I(c.CANVAS_HALF_WIDTH) - backdrop->width() / 2;
    const int fy = I(c.CANVAS_HALF_HEIGHT) - backdrop->height() / 2;
    // Alpha of the frame over a canvas point; nullopt off the screen.
    auto frameAlpha = [&](int x, int y) -> std::optional<uint32_t> {
        if (x < 0 || x >= c.MIDLET_WIDTH || y < 0 || y >= c.MIDLET_HEIGHT) return std::nullopt;
        int px = x - fx, py = y - fy;
        if (px < 0 || py < 0 || px >= frameImg->width() || py >= frameImg->height()) return 0u;
        return frameImg->pixelAt(px, py) >> 24;
    };
    constexpr int SAMPLES = 6;
    for (GalleryScreen* g : {s.hallOfFame, s.bonus}) {
        rig->menu->setScreenState(g->kind().screen);
        std::string name = "gallery " + std::to_string(g->kind().screen);
        const auto& cards = g->current().cards;
        for (int m = 0; m < GalleryScreen::CARDS; ++m) {
            Box card = boxOf("card " + std::to_string(m), cards[m].get());
            const bool inView = m < GalleryScreen::CARDS_IN_VIEW;
            int shown = 0, hidden = 0, offScreen = 0;
            for (int i = 0; i < SAMPLES; ++i)
                for (int j = 0; j < SAMPLES; ++j) {
                    int x = card.x + i * (card.w - 1) / (SAMPLES - 1);
                    int y = card.y - I(c.STATUS_BAR_ADJ_Y) + j * (card.h - 1) / (SAMPLES - 1);
                    auto alpha = frameAlpha(x, y);
                    if (!alpha)
                        ++offScreen;
                    else if (*alpha == 0)
                        ++shown;
                    else if (*alpha == 255)
                        ++hidden;
                }
            if (inView) {
                EXPECT_EQ(shown, SAMPLES * SAMPLES)
                    << name << ": " << describe(card) << " is not whole in the frame's opening";
                EXPECT_TRUE(CanvasShared::isPointedInRegion(
                    card.x + card.w / 2, card.y + card.h / 2, I(c.HOF_SCROLLER_TOUCH_AREA_X),
                    I(c.HOF_SCROLLER_TOUCH_AREA_Y), I(c.HOF_SCROLLER_TOUCH_AREA_W),
                    I(c.HOF_SCROLLER_TOUCH_AREA_H)))
                    << name << ": the middle of " << describe(card) << " takes no tap";
            } else {
                EXPECT_EQ(hidden + offScreen, SAMPLES * SAMPLES)
                    << name << ": " << describe(card) << " shows beside the opening";
            }
        }
    }
}

TEST_P(Layout, TheLanguageListEndsHalfAGapBelowItsLastButton) {
    rig->menu->onFire(nullptr, MainMenuScreen::ITEM_MAIN_MENU_LANGUAGE_SCLECTION);
    ASSERT_EQ(rig->screen(), GameMenu::STATE_LANGUAGE_SELECTION);
    const auto& screen = *rig->menu->shared().language;
    const int g = I(rig->constants.LANG_SEL_MENU_ITEM_PADDING_Y);
    // Half a gap cut to whole pixels: on an odd gap (1920x1080's 35) one less
    // than the whole-number sum.
    EXPECT_EQ(screen.getListHeight(), screen.current().menuItemOriginalPositionY.back() + g / 2);
}

TEST_P(Layout, EveryLanguageCanBeScrolledToAndPicked) {
    auto& s = rig->menu->shared();
    for (int lang = 0; lang < LanguageScreen::TOTAL_ITEM_ICON; ++lang) {
        rig->menu->onFire(nullptr, MainMenuScreen::ITEM_MAIN_MENU_LANGUAGE_SCLECTION);
        ASSERT_EQ(rig->screen(), GameMenu::STATE_LANGUAGE_SELECTION);
        rig->frame();
        auto& screen = *s.language;
        const auto& b = screen.current();
        // Drag the list up, a finger's step at a time, until the language shows.
        auto& c = rig->constants;
        int x = I(c.CANVAS_HALF_WIDTH);
        int y = I(c.CANVAS_HALF_HEIGHT);
        for (int step = 0; step < 100 && !b.totalMenuItemList[lang]->isVisible(); ++step) {
            rig->canvas.isPressed = true;
            rig->menu->pointerPressed(x, y);
            rig->menu->pointerDragged(x, y - 10);
            rig->canvas.isPressed = false;
            rig->menu->pointerReleased(-100, -100);
            rig->frame();
        }
        MenuItem* button = b.totalMenuItemList[lang].get();
        ASSERT_TRUE(button->isVisible()) << "language " << lang << " cannot be scrolled to";
        checkScreen("language", live(*rig));
        rig->tap(button->getX() + button->getWidth() / 2, button->getY() + button->getHeight() / 2);
        EXPECT_EQ(rig->screen(), GameMenu::STATE_MAIN_MENU);
        EXPECT_EQ(rig->rms.loadLanguageIndex(), lang);
    }
}

// The value of text `id` in the text table `file` of the source tree.
std::string tableText(const std::string& file, int id) {
    std::ifstream in(std::string(FROTH_SOURCE_DIR) + "/data/lang/" + file);
    std::string line;
    for (int i = 0; i <= id && std::getline(in, line); ++i) {
    }
    line = line.substr(line.find('=') + 1);
    if (!line.empty() && line.back() == '\r') line.pop_back();
    return line;
}

// WCAG relative luminance of an opaque pixel.
double luminance(uint32_t argb) {
    auto channel = [](uint32_t v) {
        const double c = v / 255.0;
        return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * channel((argb >> 16) & 0xFF) + 0.7152 * channel((argb >> 8) & 0xFF) +
           0.0722 * channel(argb & 0xFF);
}

// The About screen's white button labels, in the widest wording of the six
// languages, lie on backdrop dark enough for white text (contrast 4.5:1)
// wherever their letters may reach. The backdrop is the screen drawn with
// the labels left empty.
TEST_P(Layout, AboutLabelsStandOnADarkBackdrop) {
    auto& c = rig->constants;
    const int size = I(c.ABOUT_DRAW_WRAPPED_STRING_FONT_SIZE);
    const int ids[] = {UIMessageCodes::ABOUT_LIKEUS_TEXT, UIMessageCodes::ABOUT_REVIEW_US_TEXT};
    int widest[2] = {0, 0};
    const auto lang = rig->folder / "app" / "data" / "lang";
    for (int l = 0; l < Locale::LANGUAGE_COUNT; ++l) {
        const std::string file(Locale::tableFile(l));
        for (int k = 0; k < 2; ++k)
            widest[k] =
                std::max(widest[k], rig->systemFont.getStringWidth(tableText(file, ids[k]), size));
        // The same table with both labels empty.
        std::ifstream in(lang / file, std::ios::binary);
        std::stringstream all;
        all << in.rdbuf();
        in.close();
        std::istringstream lines(all.str());
        std::ofstream out(lang / file, std::ios::binary);
        std::string line;
        for (int id = 0; std::getline(lines, line); ++id)
            out << (id == ids[0] || id == ids[1] ? std::to_string(id) + "=\r" : line) << "\n";
    }
    rig->locale.init();
    rig->menu->setScreenState(GameMenu::STATE_ABOUT);
    rig->frame();
    const platform::Bitmap& canvas = rig->graphics.canvas();
    const int buttonIds[] = {MainMenuScreen::ITEM_MAIN_MENU_FACEBOOK,
                             MainMenuScreen::ITEM_MAIN_MENU_RATEUS};
    for (int k = 0; k < 2; ++k) {
        const auto buttons = rig->menu->liveButtons();
        const auto it = std::find_if(buttons.begin(), buttons.end(),
                                     [&](const auto& b) { return b.id == buttonIds[k]; });
        ASSERT_NE(it, buttons.end());
        const Bounds& b = it->bounds;
        const int centre = b.x + b.width / 2;
        const int baseline =
            b.y + b.height + I(c.ABOUT_LIKEUS_TEXT_PADDING) - I(c.STATUS_BAR_ADJ_Y);
        double worst = 0;
        int worstX = 0, worstY = 0;
        for (int y = baseline - size * 3 / 4; y <= baseline + size / 4; ++y)
            for (int x = centre - widest[k] / 2; x <= centre + widest[k] / 2; ++x) {
                const double l = luminance(canvas.pixelAt(x, y));
                if (l > worst) std::tie(worst, worstX, worstY) = std::tuple(l, x, y);
            }
        EXPECT_GE(1.05 / (worst + 0.05), 4.5)
            << "label " << k << ": white on the backdrop at " << worstX << "," << worstY;
    }
}

// The help screen's bottom row: in every language the tutorial label ends
// left of the page dots and the brand notice starts right of them.
TEST_P(Layout, HelpBottomRowTextsClearThePageDots) {
    auto& c = rig->constants;
    const int size = I(c.HELP_ENABLE_TUTORIAL_TEXT_SIZE);
    Picture dot = rig->res.getImage(ResManager::HELP_PAGE_INDICATOR_NORMAL);
    Picture highlight = rig->res.getImage(ResManager::HELP_PAGE_INDICATOR_HIGHLIGHTER);
    const int firstDot = I(c.HELP_PAGE_INDICATOR_NORMAL_START_X);
    const int lastDotEnd =
        std::max(firstDot + 3 * I(c.HELP_PAGE_INDICATOR_NORMAL_X_PADDING) + dot->width(),
                 c.HELP_PAGE_INDICATOR_HIGHLIGHTER_X[3] + highlight->width());
    for (int l = 0; l < Locale::LANGUAGE_COUNT; ++l) {
        const std::string file(Locale::tableFile(l));
        const int label = rig->systemFont.getStringWidth(
            tableText(file, UIMessageCodes::ENABLE_TUTORIAL_TEXT), size);
        const int notice = rig->systemFont.getStringWidth(
            tableText(file, UIMessageCodes::VELMORA_COPYRIGHT_TEXT), size);
        EXPECT_LT(I(c.HELP_ENABLE_TUTORIAL_TEXT_X) + label, firstDot) << file << ": the label";
        EXPECT_GT(I(c.HELP_VELMORA_COPYRIGHT_TEXT_X) - notice, lastDotEnd)
            << file << ": the notice";
        EXPECT_LE(I(c.HELP_VELMORA_COPYRIGHT_TEXT_X), I(c.CANVAS_WIDTH));
    }
}

// A number `key`=... of a picture's line in an art manifest.
double manifestValue(const std::string& manifest, const std::string& picture,
                     const std::string& key) {
    std::ifstream in(std::string(FROTH_SOURCE_DIR) + "/art/" + manifest);
    for (std::string line; std::getline(in, line);) {
        if (line.rfind(picture + " ", 0) != 0) continue;
        const auto at = line.find(" " + key + "=");
        if (at != std::string::npos) return std::stod(line.substr(at + key.size() + 2));
    }
    ADD_FAILURE() << picture << " has no " << key << " in " << manifest;
    return 0;
}

// The Hall of Fame welcome: in every language the tap-to-continue hint,
// right-aligned, lies inside the small panel the backdrop draws for it.
TEST_P(Layout, WelcomeHintStaysInsideItsPanel) {
    auto& c = rig->constants;
    Picture backdrop = rig->res.getImage(ResManager::HALL_OF_FAME_WELCOME_IMAGE);
    const double w = backdrop->width();
    const double left = c.CANVAS_HALF_WIDTH - w / 2;
    const double tbx = manifestValue("people/manifest.txt", "hofWelcomeBg.jpg", "tbx");
    const double tbw = manifestValue("people/manifest.txt", "hofWelcomeBg.jpg", "tbw");
    // Inside the panel's outline, which is 0.4 % of the picture wide.
    const double inner = 0.01 * w;
    const double panelLeft = left + tbx * w + inner;
    const double panelRight = left + (tbx + tbw) * w - inner;
    const int size = I(c.TAP_TO_CONTINUE_FONT_SIZE);
    const int end = I(c.HOF_WELCOME_TAP_TO_CONT_X);
    EXPECT_LE(end, panelRight);
    for (int l = 0; l < Locale::LANGUAGE_COUNT; ++l) {
        const std::string file(Locale::tableFile(l));
        const int width =
            rig->systemFont.getStringWidth(tableText(file, UIMessageCodes::TAP_TO_CONTINUE), size);
        EXPECT_GE(end - width, panelLeft) << file << ": from " << end - width << " to " << end;
    }
}

std::string profileName(const ::testing::TestParamInfo<Profile>& info) {
    const char* names[] = {"P1280x752", "P1280x720", "P1280x800",  "P960x540",
                           "P1024x552", "P800x480",  "P1920x1080", "P1024x600"};
    return names[static_cast<int>(info.param)];
}

INSTANTIATE_TEST_SUITE_P(AllProfiles, Layout,
                         ::testing::Values(Profile::P1280x752, Profile::P1280x720,
                                           Profile::P1280x800, Profile::P960x540,
                                           Profile::P1024x552, Profile::P800x480,
                                           Profile::P1920x1080, Profile::P1024x600),
                         profileName);

}  // namespace
