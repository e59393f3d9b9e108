// Faults found by the random play, each cut down to the few steps that show
// it, kept as tests now that they are mended. Needs the baked pictures.
#include "stress/StressFixture.h"

namespace stress {
namespace {

// Through the login question (declined) to the logo waiting for its tap.
void toTheLogo(Driver& d) {
    for (int i = 0; i < 100 && d.status()["box"].is_null(); ++i) d.frames(1);
    d.platform().pressBack();  // no, thanks
    d.frames(5);
    ASSERT_EQ(canvasState(d), Codes::CANVAS_STATE_COMPANY_LOGO);
}

// On a screen taller than its set (2048x1536 takes the 1280x800 set with the
// real height) the can is drawn near the bottom, where a tap is not taken:
// the opening cannot be left by tapping the can.
TEST(FoundFaults, OnATallScreenATapOnTheCanOpensIt) {
    if (!haveBakedPictures()) GTEST_SKIP() << "no baked pictures in the build";
    Scratch data;
    auto d = startGame(data.path(), {2048, 1536}, 1);
    ASSERT_TRUE(d->started());
    ASSERT_NO_FATAL_FAILURE(toTheLogo(*d));
    const int canvasHeight = d->platform().lastFrame().height();
    for (int i = 0; i < 60 && canvasState(*d) == Codes::CANVAS_STATE_COMPANY_LOGO; ++i) {
        d->platform().tap(640, canvasHeight - 100);  // on the can
        d->frames(3);
    }
    EXPECT_NE(canvasState(*d), Codes::CANVAS_STATE_COMPANY_LOGO);
}

// In the pause menu of a new installation Quit asks the quit question. The
// back key and a tap on Quit between two frames, in either order: the key
// belongs to the question (it answers no) and never reaches the pause screen
// beneath it, which used to resume the match under the open question, where
// nothing answered it any more.
TEST(FoundFaults, TheBackKeyAndATapOnQuitInOneFrameAnswerTheQuitQuestion) {
    if (!haveBakedPictures()) GTEST_SKIP() << "no baked pictures in the build";
    for (bool backFirst : {true, false}) {
        SCOPED_TRACE(backFirst ? "back key first" : "tap first");
        Scratch data;
        auto d = startGame(data.path(), {1280, 720}, 1);
        ASSERT_TRUE(d->started());
        ASSERT_TRUE(backToMainMenu(*d, 600));
        ASSERT_TRUE(toPauseMenu(*d, 600)) << d->status().dump().substr(0, 300);
        if (backFirst) d->platform().pressBack();
        ASSERT_TRUE(tapButton(*d, PauseScreen::ITEM_PAUSE_MENU_QUIT_TO_MENU));
        if (!backFirst) d->platform().pressBack();
        d->frames(3);
        EXPECT_TRUE(d->status()["box"].is_null());
        EXPECT_EQ(d->canvas()->iconBox().getPopupId(), DialogBoxWithIcon::NO_POPUP_ID);
        EXPECT_EQ(canvasState(*d), Codes::CANVAS_STATE_IN_GAME);
        ASSERT_NE(world(*d), nullptr);
        EXPECT_TRUE(world(*d)->isPlayState()) << world(*d)->state;
        // The question was asked: the quit counter moved on and was kept.
        EXPECT_EQ(d->canvas()->rms().QUIT_TO_MENU_COUNTER, 1);
    }
}

}  // namespace
}  // namespace stress
