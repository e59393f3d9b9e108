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

// Each setter by the profile it fills, with the real height it is run with.
struct SetterCase {
    Profile profile;
    void (*run)(Constants&);
};
const SetterCase kSetters[] = {
    {Profile::P1280x752, [](Constants& c) { c.const_1280x752(); }},
    {Profile::P1280x720, [](Constants& c) { c.const_1280x720(); }},
    {Profile::P1280x800, [](Constants& c) { c.const_1280x800(768); }},
    {Profile::P960x540, [](Constants& c) { c.const_960x540(); }},
    {Profile::P1024x552, [](Constants& c) { c.const_1024x552(580); }},
    {Profile::P800x480, [](Constants& c) { c.const_800x480(); }},
    {Profile::P1920x1080, [](Constants& c) { c.const_1920x1080(); }},
    {Profile::P1024x600, [](Constants& c) { c.const_1024x600(); }},
};

TEST(Setters, EachFillsTheWholeTableWhateverRanBefore) {
    for (const auto& s : kSetters) {
        SCOPED_TRACE(static_cast<int>(s.profile));
        Constants fresh;
        s.run(fresh);
        EXPECT_EQ(fresh.profile, s.profile);
        // The shell's path: the profile chosen from the screen, and a real
        // height that only the two height-following layouts take.
        EXPECT_TRUE(fresh == makeConstants(s.profile, 1234, fresh.MIDLET_HEIGHT));
        // Run again over its own values (the start-up's second run), and over
        // every other profile's table: nothing of the earlier table remains.
        Constants again = fresh;
        s.run(again);
        EXPECT_TRUE(again == fresh);
        for (const auto& other : kSetters) {
            Constants c;
            other.run(c);
            s.run(c);
            EXPECT_TRUE(c == fresh) << "after " << static_cast<int>(other.profile);
        }
    }
    // The layouts of a fixed height ignore the real one.
    EXPECT_TRUE(makeConstants(Profile::P1024x600, 1024, 577) ==
                makeConstants(Profile::P1024x600, 1024, 600));
    EXPECT_FALSE(makeConstants(Profile::P1024x552, 1024, 577) ==
                 makeConstants(Profile::P1024x552, 1024, 580));
}

TEST(Setters, ValuesAreThoseOfTheSecondRun) {
    // Where a setter reads a value it assigns further down, one run would
    // leave the value in brackets; the table holds the settled one.
    Constants c;
    c.const_1280x752();
    EXPECT_EQ(c.MAIN_MENU_FACEBOOK_X, 990);  // (992)
    EXPECT_EQ(c.MAIN_MENU_FACEBOOK_Y, 90);   // (95)
    EXPECT_EQ(c.MAIN_MENU_SHARE_X, 1136);    // (1138)
    c.const_1920x1080();
    EXPECT_EQ(c.HALL_OF_FAME_MAIN_IMG_X, -105);            // (-65)
    EXPECT_EQ(c.HELP_PAGE_INDICATOR_NORMAL_START_X, 873);  // (879)
    EXPECT_EQ(c.HELP_ENABLE_TUTORIAL_TEXT_X, 160);         // (90)
    c.const_1024x600();
    EXPECT_EQ(c.HELP_PAGE_INDICATOR_NORMAL_START_X, 432);  // (431)
    c.const_800x480();
    EXPECT_EQ(c.HELP_PAGE_INDICATOR_NORMAL_START_X, 330);  // (329)
}

struct KeptValuesCase {
    Profile profile;
    double deviceH, resY, hofGap;
};

TEST(Geometry, ValuesKeptWithTheProfile) {
    const KeptValuesCase cases[] = {
        {Profile::P1280x752, 720, 800.0 / 752, 30}, {Profile::P1280x720, 720, 1, 30},
        {Profile::P1280x800, 720, 800.0 / 752, 30}, {Profile::P960x540, 720, 1, 30},
        {Profile::P1024x552, 720, 600.0 / 552, 30}, {Profile::P800x480, 720, 1, 30},
        {Profile::P1920x1080, 1080, 1, 70},         {Profile::P1024x600, 720, 1, 30},
    };
    for (const auto& e : cases) {
        SCOPED_TRACE(static_cast<int>(e.profile));
        const Constants c = makeConstants(e.profile, 1234, 768);
        EXPECT_EQ(c.DEVICE_H, e.deviceH);
        EXPECT_DOUBLE_EQ(c.RES_Y, e.resY);
        EXPECT_EQ(c.HALL_OF_FAME_MAIN_IMG_GAP, e.hofGap);
        // The same formulas on every profile, fractions kept.
        EXPECT_DOUBLE_EQ(c.LOADING_PROGRESBAR_X, c.CANVAS_WIDTH / 3 + 6);
        EXPECT_DOUBLE_EQ(c.LOADING_PROGRESBAR_WIDTH, c.CANVAS_WIDTH / 3);
        EXPECT_EQ(c.LOADING_PROGRESBAR_Y, 550);
        EXPECT_EQ(c.LOADING_PROGRESBAR_HEIGHT, 10);
    }
    EXPECT_DOUBLE_EQ(makeConstants(Profile::P1280x720, 1280, 720).LOADING_PROGRESBAR_X,
                     432.0 + 2.0 / 3);
    static_assert(Constants::PORTRATE_MODE == 0 && Constants::LAND_SCAPE_MODE == 1);
    static_assert(Constants::GAME_MODE == Constants::LAND_SCAPE_MODE);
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
