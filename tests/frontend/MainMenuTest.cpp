// The main menu's drawers and the two sound switches, with their twins in
// the pause menu. Without pictures every button is a point at its place, so
// a tap there hits it and nothing else.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "MenuFixture.h"
#include "game/frontend/MainMenuScreen.h"
#include "game/frontend/MenuScreen.h"
#include "game/frontend/PauseScreen.h"
#include "locale/UIMessageCodes.h"
#include "menu/MenuItem.h"
#include "tools/TextObserver.h"

using menutest::MenuRig;

namespace {

// Counts by file name among the effects the recording sound has noted. Earlier taps may have
// beeped too, so a test compares two counts instead of expecting a fixed one.
int beeps(MenuRig& rig) {
    auto played = rig.platform.recordingSound().effectsPlayed();
    return static_cast<int>(std::count_if(played.begin(), played.end(), [](const std::string& f) {
        return f.find("beep") != std::string::npos;
    }));
}

struct MainMenuFixture : ::testing::Test {
    MainMenuFixture() { rig.settle(); }
    MainMenuScreen& menu() { return *rig.menu->shared().mainMenu; }
    const MainMenuScreen::Drawer& settings() { return menu().current().settings; }
    // Call this with the drawer closed, since the same tab also closes it. Twelve frames are
    // enough for the items to show. A failed ASSERT leaves only this helper, and the calling test
    // goes on.
    void openSettings() {
        rig.menu->onFire(nullptr, MainMenuScreen::ITEM_MAIN_MENU_SETTING_TAB);
        rig.frames(12);
        ASSERT_TRUE(settings().items[0]->isVisible());
    }
    MenuRig rig;
};

TEST_F(MainMenuFixture, DrawerOpensClosesAndIgnoresTapsWhileClosing) {
    auto tapTab = [&] { rig.menu->onFire(nullptr, MainMenuScreen::ITEM_MAIN_MENU_SETTING_TAB); };
    tapTab();
    rig.frame();
    // A second tap while it opens closes it at once: the items never show.
    tapTab();
    EXPECT_TRUE(settings().closing);
    tapTab();  // ignored while closing
    EXPECT_TRUE(settings().closing);
    // Twelve frames would have shown the items of an opening drawer, as openSettings relies on.
    // Staying hidden throughout proves that the second tap cancelled the opening, and afterwards
    // both flags must be down before the tab can open it again.
    for (int i = 0; i < 12; ++i) {
        rig.frame();
        EXPECT_FALSE(settings().items[0]->isVisible());
    }
    EXPECT_FALSE(settings().open || settings().closing);
    openSettings();
    // Leaving and coming back shows it closed.
    rig.menu->setScreenState(GameMenu::STATE_ACHIVMENT);
    rig.back();
    EXPECT_FALSE(settings().open);
    EXPECT_FALSE(settings().items[0]->isVisible());
}

TEST_F(MainMenuFixture, MusicSwitchAndItsPauseTwin) {
    openSettings();
    auto& c = rig.constants;
    int mx = I(c.MAIN_MENU_BGSOUND_X), my = I(c.MAIN_MENU_BGSOUND_Y);
    auto& pause = rig.menu->shared().pause->current();
    rig.tap(mx, my);
    EXPECT_TRUE(rig.sounds.getBGInstance().isMuteBGSound());
    // On the music switches state 0 means on and 1 means off, here and in the drawer.
    EXPECT_EQ(pause.music()->getCurrentState(), 1) << "pause twin shows off";
    rig.tap(mx, my);
    EXPECT_FALSE(rig.sounds.getBGInstance().isMuteBGSound());
    EXPECT_EQ(pause.music()->getCurrentState(), 0);
    // Switching the music back on must also start the title track again, not just clear the mute
    // flag.
    EXPECT_NE(rig.platform.recordingSound().currentMusic().find("title"), std::string::npos);
    // Pressed and slid off: nothing changes.
    rig.menu->pointerPressed(mx, my);
    // The switch acts on release, and only if the finger is still on it. Here it lifts 500 to the
    // right, so the press is dropped.
    rig.menu->pointerReleased(mx + 500, my);
    EXPECT_FALSE(rig.sounds.getBGInstance().isMuteBGSound());
    EXPECT_EQ(settings().items[4]->getCurrentState(), 0);
}

TEST_F(MainMenuFixture, EffectsSwitchDebouncesAndBeepsWhenTurnedOn) {
    openSettings();
    auto& c = rig.constants;
    int ex = I(c.MAIN_MENU_SOUND_X), ey = I(c.MAIN_MENU_SOUND_Y);
    auto& effects = rig.sounds.getInstance();
    rig.tap(ex, ey);
    EXPECT_TRUE(effects.isMuteSound());
    // A second press within the debounce leaves it as it is.
    rig.tap(ex, ey);
    EXPECT_TRUE(effects.isMuteSound());
    // Taken after the first two taps, so that only the tap that turns the effects on is counted.
    int before = beeps(rig);
    // Moves the platform's clock past the debounce; without it the next tap would be ignored like
    // the second one. The music switch has no such wait, as its test taps twice in a row.
    rig.platform.advance(400);
    rig.tap(ex, ey);
    EXPECT_FALSE(effects.isMuteSound());
    EXPECT_EQ(beeps(rig), before + 1);
    EXPECT_EQ(rig.menu->shared().pause->current().effects()->getCurrentState(), 0);
}

TEST_F(MainMenuFixture, PauseSwitchesSetTheDrawerTwins) {
    auto& c = rig.constants;
    rig.menu->setScreenState(GameMenu::STATE_PAUSE);
    rig.tap(I(c.PAUSE_MENU_SOUND_X), I(c.PAUSE_MENU_SOUND_Y));
    rig.tap(I(c.PAUSE_MENU_BGSOUND_X), I(c.PAUSE_MENU_BGSOUND_Y));
    EXPECT_TRUE(rig.sounds.getInstance().isMuteSound());
    EXPECT_TRUE(rig.sounds.getBGInstance().isMuteBGSound());
    // The drawer's effects item numbers its states the other way round: 0 is off here, while 0
    // means on for its pause twin and for both music switches.
    EXPECT_EQ(settings().items[3]->getCurrentState(), 0) << "drawer effects shows off";
    EXPECT_EQ(settings().items[4]->getCurrentState(), 1) << "drawer music shows off";
    // A resume with the music off starts no game music.
    rig.menu->resumeGame();
    EXPECT_EQ(rig.platform.recordingSound().currentMusic().find("game_bg"), std::string::npos);
}

TEST_F(MainMenuFixture, LogoPopupShowsTheFirstTextOnceInARun) {
    auto& box = rig.iconDialog();
    for (int tap = 0; tap < 3; ++tap) {
        rig.menu->onFire(nullptr, MainMenuScreen::ITEM_MAIN_MENU_VELMORA_LOGO);
        ASSERT_TRUE(box.isPopUpGenerated());
        std::string expected =
            rig.locale.getText(tap == 0 ? UIMessageCodes::VM_INTRO_1 : UIMessageCodes::VM_INTRO_2);
        EXPECT_EQ(box.getMessage().value_or(""), expected) << tap;
        // Clears the flag so that the assertion in the next round can only pass if that tap opens
        // the box anew. The menu's init that follows must not bring the first text back.
        box.setPopUpGenereted(false);
        rig.menu->init();
    }
}

}  // namespace

namespace {

// Every text the screen draws, as the drawing layer reports it.
struct TextLog : TextObserver {
    bool textDrawn(const DrawnText& t, const platform::Bitmap&) override {
        // Stores a copy, so the entries can be read after the frame is over.
        drawn.push_back(t);
        return true;
    }
    std::vector<DrawnText> drawn;
};

}  // namespace

// The six saved values all differ, so a row that showed another row's value would be caught. The
// play time is 1 * 3600 + 2 * 60 + 5 = 3725 seconds.
TEST(Statistics, EachRowShowsItsOwnLabelAndItsOwnSavedValue) {
    MenuRig rig;
    rig.rms.GAME_PLAY_TIME = 3725;  // 01:02:05
    rig.rms.ZONE_ONE_SCORE = 111;
    rig.rms.ZONE_TWO_SCORE = 222;
    rig.rms.ZONE_THREE_SCORE = 333;
    rig.rms.LONGEST_STREAK = 4;
    rig.rms.TOTAL_ATTEMPTS = 5;
    rig.menu->setScreenState(GameMenu::STATE_ACHIVMENT);
    TextLog log;
    rig.graphics.setTextObserver(&log);
    rig.frame();
    // The graphics were given a plain pointer to a local object, so it is taken back as soon as
    // the one frame is logged.
    rig.graphics.setTextObserver(nullptr);

    using M = UIMessageCodes;
    const std::pair<int, std::string> rows[] = {
        {M::GAME_PLAY_TIME, "01:02:05"}, {M::ZONE_ONE_SCORE, "111"}, {M::ZONE_TWO_SCORE, "222"},
        {M::ZONE_THREE_SCORE, "333"},    {M::LONGEST_STREAK, "4"},   {M::TOTAL_ATTEMPTS, "5"},
    };
    // A row is a label and a value on one line: pair them by their line.
    auto lineOf = [&](const std::string& text) -> std::optional<int> {
        // The first match wins, so a label or value is found reliably only while no other text on
        // the screen reads the same. A short value such as "4" must match in full, not as part of
        // a longer text.
        for (const DrawnText& t : log.drawn)
            if (t.text == text || t.line == text) return t.y;
        return std::nullopt;
    };
    std::optional<int> previous;
    for (const auto& [label, value] : rows) {
        SCOPED_TRACE(value);
        const auto labelY = lineOf(rig.locale.getTrimmed(label));
        const auto valueY = lineOf(value);
        // A text that was not drawn ends the test here, because the next lines read both
        // positions.
        ASSERT_TRUE(labelY && valueY);
        EXPECT_NEAR(*labelY, *valueY, 2);
        if (previous) {
            EXPECT_GT(*labelY, *previous) << "the rows run top to bottom in order";
        }
        // Empty on the first row, which has nothing above it to compare with.
        previous = labelY;
    }
}
