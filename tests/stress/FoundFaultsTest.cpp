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

}  // namespace
}  // namespace stress
