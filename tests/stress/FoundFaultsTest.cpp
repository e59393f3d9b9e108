// Faults found by the random play, each cut down to the few steps that show
// it. Needs the baked pictures.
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

// A back key pressed on the logo is kept unread and quits the game seconds
// later, as soon as the froth begins after the can is tapped.
TEST(FoundFaults, ABackKeyOnTheLogoDoesNotQuitOnceTheFrothBegins) {
    if (!haveBakedPictures()) GTEST_SKIP() << "no baked pictures in the build";
    Scratch data;
    auto d = startGame(data.path(), {800, 480}, 1);
    ASSERT_TRUE(d->started());
    ASSERT_NO_FATAL_FAILURE(toTheLogo(*d));
    d->platform().pressBack();
    d->frames(120);  // a while later, the player taps the can
    for (int i = 0; i < 60 && canvasState(*d) == Codes::CANVAS_STATE_COMPANY_LOGO; ++i) {
        d->platform().tap(400, 240);
        d->frames(3);
    }
    d->frames(3);
    EXPECT_EQ(canvasState(*d), Codes::CANVAS_STATE_FORTH_ANIMATION);
    EXPECT_FALSE(d->platform().exitRequested());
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

}  // namespace
}  // namespace stress
