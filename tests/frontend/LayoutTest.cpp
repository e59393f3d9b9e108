// The menus' layout on every screen profile, with the baked pictures (a
// picture's size decides its touch box): every live button lies on the
// screen, no two live buttons of a screen overlap so that one tap would fire
// both (the galleries' two stacked back buttons aside), every language can
// be scrolled to and picked, and the gallery shows three cards inside its
// frame. Skipped when the build has not baked the pictures.
#include <gtest/gtest.h>

#include <string>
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
#include "menu/MenuItem.h"
#include "menu/ScrollingItemContainer.h"

using menutest::MenuRig;

namespace {

struct Box {
    std::string name;
    int x, y, w, h;
};

Box boxOf(const std::string& name, const MenuItem* item) {
    return {name, item->getX(), item->getY(), item->getWidth(), item->getHeight()};
}

// Touch boxes include their edges, so boxes that share an edge overlap.
bool overlap(const Box& a, const Box& b) {
    return a.x <= b.x + b.w && b.x <= a.x + a.w && a.y <= b.y + b.h && b.y <= a.y + a.h;
}

class Layout : public ::testing::TestWithParam<Profile> {
  protected:
    void SetUp() override {
        rig = std::make_unique<MenuRig>(GetParam(), true);
        if (!rig->picturesLoaded()) GTEST_SKIP() << "no baked pictures for this profile";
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
                    << screen << ": " << boxes[i].name << " overlaps " << boxes[j].name;
    }

    std::unique_ptr<MenuRig> rig;
};

TEST_P(Layout, MainMenuWithBothDrawersOpen) {
    auto& menu = *rig->menu->shared().mainMenu;
    rig->menu->onFire(nullptr, MainMenuScreen::ITEM_MAIN_MENU_SETTING_TAB);
    rig->menu->onFire(nullptr, MainMenuScreen::ITEM_MAIN_MENU_SHARE_TAB);
    rig->frames(20);
    const auto& b = menu.current();
    ASSERT_TRUE(b.settings.items[0]->isVisible()) << "settings drawer did not open";
    ASSERT_TRUE(b.share.items[0]->isVisible()) << "share drawer did not open";
    std::vector<Box> boxes = {
        boxOf("play", b.play.get()),
        boxOf("settings tab", b.settings.tab.get()),
        boxOf("share tab", b.share.tab.get()),
        boxOf("more games", b.moreGame.get()),
        boxOf("language", b.language.get()),
        boxOf("logo", b.logo.get()),
        boxOf("hall of fame", menu.hallOfFameButton()),
    };
    const char* settings[] = {"help", "about", "statistics", "effects", "music"};
    for (int i = 0; i < 5; ++i) boxes.push_back(boxOf(settings[i], b.settings.items[i].get()));
    const char* share[] = {"social", "rate", "video"};
    for (int i = 0; i < 3; ++i) boxes.push_back(boxOf(share[i], b.share.items[i].get()));
    checkScreen("main menu", boxes);
}

TEST_P(Layout, ScreensWithTheSharedBackButton) {
    auto& s = rig->menu->shared();
    Box back = boxOf("back", s.backButton.get());

    rig->menu->setScreenState(GameMenu::STATE_ZONE_SELECTION);
    std::vector<Box> zone = {back};
    for (int i = 0; i < 3; ++i)
        zone.push_back(
            boxOf("zone " + std::to_string(i + 1), s.zones->current().zoneMenuVector[i].get()));
    checkScreen("zone selection", zone);

    rig->menu->setScreenState(GameMenu::STATE_HELP);
    const auto& help = s.help->current();
    checkScreen("help", {back, boxOf("right arrow", help.helpArrowVector[0].get()),
                         boxOf("left arrow", help.helpArrowVector[1].get())});

    rig->menu->setScreenState(GameMenu::STATE_ABOUT);
    const auto& about = s.about->current();
    checkScreen("about", {back, boxOf("like", about.like.get()), boxOf("rate", about.rate.get())});
}

TEST_P(Layout, PauseMenu) {
    const char* names[] = {"resume", "quit", "replay", "effects", "music"};
    std::vector<Box> boxes;
    const auto& items = rig->menu->shared().pause->current().items;
    for (int i = 0; i < 5; ++i) boxes.push_back(boxOf(names[i], items[i].get()));
    checkScreen("pause", boxes);
}

TEST_P(Layout, GalleriesShowThreeCardsInsideTheFrame) {
    auto& s = rig->menu->shared();
    auto& c = rig->constants;
    for (GalleryScreen* g : {s.hallOfFame, s.bonus}) {
        rig->menu->setScreenState(g->kind().screen);
        const auto& k = g->buttons();
        std::vector<Box> boxes = {boxOf("back", k.backs[0].get()),
                                  boxOf("left arrow", k.arrows[0].get()),
                                  boxOf("right arrow", k.arrows[1].get())};
        if (k.bonus) boxes.push_back(boxOf("bonus", k.bonus.get()));
        std::string name = "gallery " + std::to_string(g->kind().screen);
        checkScreen(name, boxes);

        Box frame{"opening", I(c.HOF_SCROLLER_TOUCH_AREA_X), I(c.HOF_SCROLLER_TOUCH_AREA_Y),
                  I(c.HOF_SCROLLER_TOUCH_AREA_W), I(c.HOF_SCROLLER_TOUCH_AREA_H)};
        const auto& cards = g->current().cards;
        for (int m = 0; m < GalleryScreen::CARDS; ++m) {
            Box card = boxOf("card " + std::to_string(m), cards[m].get());
            bool in = card.x >= frame.x && card.x + card.w <= frame.x + frame.w &&
                      card.y >= frame.y && card.y + card.h <= frame.y + frame.h;
            EXPECT_EQ(in, m < GalleryScreen::CARDS_IN_VIEW)
                << name << ": card " << m << " at " << card.x << "," << card.y << " " << card.w
                << "x" << card.h << ", opening " << frame.x << "," << frame.y << " " << frame.w
                << "x" << frame.h;
        }
    }
}

TEST_P(Layout, EveryLanguageCanBeScrolledToAndPicked) {
    auto& s = rig->menu->shared();
    for (int lang = 0; lang < LanguageScreen::TOTAL_ITEM_ICON; ++lang) {
        rig->menu->onFire(nullptr, MainMenuScreen::ITEM_MAIN_MENU_LANGUAGE_SCLECTION);
        ASSERT_EQ(rig->screen(), GameMenu::STATE_LANGUAGE_SELECTION);
        rig->frame();
        auto& screen = *s.language;
        const auto& b = screen.current();
        std::vector<Box> fixed;
        const char* names[] = {"up", "down", "close"};
        for (int i = 0; i < 3; ++i) fixed.push_back(boxOf(names[i], b.vectorArrowItem[i].get()));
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
        std::vector<Box> boxes = fixed;
        for (int i = 0; i < LanguageScreen::TOTAL_ITEM_ICON; ++i)
            if (b.totalMenuItemList[i]->isVisible())
                boxes.push_back(
                    boxOf("language " + std::to_string(i), b.totalMenuItemList[i].get()));
        checkScreen("language", boxes);
        rig->tap(button->getX() + button->getWidth() / 2, button->getY() + button->getHeight() / 2);
        EXPECT_EQ(rig->screen(), GameMenu::STATE_MAIN_MENU);
        EXPECT_EQ(rig->rms.loadLanguageIndex(), lang);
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
