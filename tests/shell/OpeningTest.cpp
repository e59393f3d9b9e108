// The game from its start through loading, the can and the froth to the
// menus, on every screen size.
#include <gtest/gtest.h>

#include <map>

#include "locale/UIMessageCodes.h"
#include "shell/ShellFixture.h"

using namespace shelltest;

class OpeningOnEveryScreen : public ::testing::TestWithParam<ScreenCase> {};

TEST(Opening, OnlyAReleaseStrictlyInsideTheCanvasOpensTheCanAndOnlyTheFirstPressSounds) {
    GameRun run(1280, 800);  // a status-bar offset of 48 on an 800-high design
    ASSERT_TRUE(run.load());
    run.frames(20);
    run.platform->pressBack();  // no to the login question
    run.frames(1);
    GameCanvas& canvas = run.canvas();
    run.platform->tap(0, 300);         // on the left edge
    run.platform->tap(500, 800 - 48);  // touch y reaches CANVAS_HEIGHT
    run.frames(10);
    EXPECT_FALSE(canvas.isCaneOpen);
    EXPECT_EQ(run.platform->recordingSound().effectsPlayed().size(), 1u);  // the can, once
    run.platform->tap(1, 0);                                               // touch y 48: inside
    EXPECT_TRUE(canvas.isCaneOpen);
    EXPECT_EQ(run.platform->recordingSound().effectsPlayed().size(), 1u);
}

TEST_P(OpeningOnEveryScreen, LoadsOpensTheCanAndRaisesTheFrothIntoTheMenus) {
    const ScreenCase sc = GetParam();
    GameRun run(sc.width, sc.height);
    ASSERT_TRUE(run.load()) << (run.platform->fatalErrors().empty()
                                    ? "loading did not end"
                                    : run.platform->fatalErrors()[0]);
    const Constants& c = run.constants();
    EXPECT_EQ(c.profile, sc.profile);
    GameCanvas& canvas = run.canvas();
    EXPECT_EQ(canvas.canvasState(), c.CANVAS_STATE_COMPANY_LOGO);
    // The temporary asset folder goes once every picture is in.
    EXPECT_FALSE(fs::exists(run.tmp.path() / "data" / "storage" / "Res1"));
    EXPECT_TRUE(run.log.has("menu.init"));
    EXPECT_EQ(run.platform->lastFrame().width(), static_cast<int>(c.CANVAS_WIDTH));
    EXPECT_EQ(run.platform->lastFrame().height(), c.MIDLET_HEIGHT);

    // Never linked: the login question comes after more than 250 ms of logo time.
    run.frames(17);
    ASSERT_TRUE(canvas.dialogBox().isPopUpGenerated());
    EXPECT_EQ(canvas.dialogBox().getMessage(),
              canvas.context().locale.getMessage(UIMessageCodes::FB_LOGIN_TO_FB));

    const int froth = run.playOpening();
    EXPECT_EQ(canvas.canvasState(), c.CANVAS_STATE_IN_MENU);
    EXPECT_FALSE(canvas.dialogBox().isPopUpGenerated());
    EXPECT_EQ(run.log.selectedIndex, 0);
    EXPECT_EQ(canvas.shared().beerY, 0);
    EXPECT_NE(run.platform->sound().currentMusic().find("title"), std::string::npos);
    // The froth moves a fixed step per frame, so its length is counted in frames.
    const std::map<Profile, int> frothFrames = {
        {Profile::P1280x720, 185}, {Profile::P1920x1080, 69}, {Profile::P1280x752, 74}};
    if (auto it = frothFrames.find(sc.profile); it != frothFrames.end()) {
        EXPECT_EQ(froth, it->second);
    }
    run.frames(1);
    EXPECT_TRUE(run.log.has("menu.cycle 90"));
    EXPECT_FALSE(run.platform->exitRequested());
}

INSTANTIATE_TEST_SUITE_P(Screens, OpeningOnEveryScreen, ::testing::ValuesIn(everyScreen()),
                         [](const auto& info) {
                             return std::to_string(info.param.width) + "x" +
                                    std::to_string(info.param.height);
                         });
