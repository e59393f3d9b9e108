// Profile choice and screen geometry: which layout a screen size gets, and
// the design space, canvas bitmap, shifts and folders of each layout.
#include <gtest/gtest.h>

#include <string>

#include "constants/Constants.h"

namespace {

struct ScreenCase {
    int width;
    int height;
    Profile expected;
};

TEST(ChooseProfile, ExactSizesInEitherOrientationRangeAndFallback) {
    const ScreenCase cases[] = {
        {1280, 720, Profile::P1280x720},
        {720, 1280, Profile::P1280x720},
        {1280, 752, Profile::P1280x752},
        {752, 1280, Profile::P1280x752},
        {960, 540, Profile::P960x540},
        {540, 960, Profile::P960x540},
        {800, 480, Profile::P800x480},
        {480, 800, Profile::P800x480},
        {1920, 1080, Profile::P1920x1080},
        {1080, 1920, Profile::P1920x1080},
        // The tablet range: exactly 1024 by 600 gets its own layout, any
        // other size inside the range the 1024x552 one.
        {1024, 600, Profile::P1024x600},
        {600, 1024, Profile::P1024x600},
        {1024, 552, Profile::P1024x552},
        {976, 552, Profile::P1024x552},
        {1000, 580, Profile::P1024x552},
        {576, 1024, Profile::P1024x552},
        {976, 600, Profile::P1024x552},
        {1024, 601, Profile::P1280x800},
        {975, 560, Profile::P1280x800},
        {1024, 551, Profile::P1280x800},
        // Everything else falls back to the layout that follows the height.
        {1280, 800, Profile::P1280x800},
        {1366, 768, Profile::P1280x800},
        {2560, 1440, Profile::P1280x800},
        {0, 0, Profile::P1280x800},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(chooseProfile(c.width, c.height), c.expected) << c.width << "x" << c.height;
    }
}

struct GeometryCase {
    Profile profile;
    int realHeight;
    double canvasW, canvasH, transform, statusBar, adjustment;
    int midletW, midletH, deltaMs;
    std::string resources;
};

TEST(Geometry, EveryProfile) {
    const GeometryCase cases[] = {
        {Profile::P1280x752, 752, 1280, 800, 80, 48, 0, 1280, 752, 25, "1280x720/"},
        {Profile::P1280x720, 720, 1280, 720, 0, 0, -80, 1280, 720, 25, "1280x720/"},
        {Profile::P1280x800, 768, 1280, 800, 80, 48, 0, 1280, 768, 25, "1280x720/"},
        {Profile::P960x540, 540, 960, 540, 0, 0, 0, 960, 540, 25, "960x540/"},
        {Profile::P1024x552, 580, 1024, 600, 0, 48, 0, 1024, 580, 25, "1024x600/"},
        {Profile::P800x480, 480, 800, 480, 0, 0, 0, 800, 480, 25, "800x480/"},
        {Profile::P1920x1080, 1080, 1920, 1080, 0, 0, 0, 1920, 1080, 110, "1920x1080/"},
        {Profile::P1024x600, 600, 1024, 600, 0, 0, 0, 1024, 600, 25, "1024x600/"},
    };
    for (const auto& e : cases) {
        SCOPED_TRACE(static_cast<int>(e.profile));
        // The width is fixed per layout whatever the real width.
        const Constants c = makeConstants(e.profile, 1234, e.realHeight);
        EXPECT_EQ(c.CANVAS_WIDTH, e.canvasW);
        EXPECT_EQ(c.CANVAS_HEIGHT, e.canvasH);
        EXPECT_EQ(c.CANVAS_HALF_WIDTH, e.canvasW / 2);
        EXPECT_EQ(c.CANVAS_HALF_HEIGHT, e.canvasH / 2);
        EXPECT_EQ(c.TRANSFORM_Y, e.transform);
        EXPECT_EQ(c.STATUS_BAR_ADJ_Y, e.statusBar);
        EXPECT_EQ(c.ADJUSTMENT_Y, e.adjustment);
        EXPECT_EQ(c.MIDLET_WIDTH, e.midletW);
        EXPECT_EQ(c.MIDLET_HEIGHT, e.midletH);
        EXPECT_EQ(c.DELTAMS_GAMEPLAY, e.deltaMs);
        EXPECT_EQ(c.GAME_RESOURCE_PATH, e.resources);
        EXPECT_EQ(c.GAME_TIMER_WATCH_PATH, "assets/" + e.resources);
        EXPECT_EQ(c.BUILD_VERSION_NUMBER, "1.2.1");
        EXPECT_EQ(c.PER_RATIO_Y, e.profile == Profile::P1280x800 ? 0.96 : 1.0);
    }
}

TEST(Geometry, DefaultTableIsTheReferenceLayout) {
    const Constants made = makeConstants(Profile::P1280x720, 1280, 720);
    const Constants plain;
    EXPECT_EQ(plain.MAIN_MENU_PLAY_Y, made.MAIN_MENU_PLAY_Y);
    EXPECT_EQ(plain.aboutBounds, made.aboutBounds);
    EXPECT_EQ(plain.HELP_PAGE_INDICATOR_HIGHLIGHTER_X, made.HELP_PAGE_INDICATOR_HIGHLIGHTER_X);
    EXPECT_EQ(plain.ZONE_TAB_X, made.ZONE_TAB_X);
    EXPECT_EQ(plain.LANGUAGE_SEL_BOUNDS_ITEM_POSITION_MAIN_MENU,
              made.LANGUAGE_SEL_BOUNDS_ITEM_POSITION_MAIN_MENU);
    EXPECT_EQ(plain.COLOR_RED, made.COLOR_RED);
}

TEST(Geometry, ForScreenChoosesAndFollowsTheRealHeight) {
    const Constants c = makeConstantsForScreen(1366, 768);
    EXPECT_EQ(c.profile, Profile::P1280x800);
    EXPECT_EQ(c.MIDLET_WIDTH, 1280);
    EXPECT_EQ(c.MIDLET_HEIGHT, 768);
    EXPECT_EQ(makeConstantsForScreen(600, 1024).profile, Profile::P1024x600);
    // A portrait report still gives a landscape canvas.
    const Constants turned = makeConstantsForScreen(576, 1024);
    EXPECT_EQ(turned.profile, Profile::P1024x552);
    EXPECT_EQ(turned.MIDLET_HEIGHT, 576);
}

}  // namespace
