/*
 * Checks the arithmetic between a window and the stage shown in it. fitStage turns a drawable size
 * into a centred rectangle, windowToStage takes that rectangle to bring a pointer back to stage
 * coordinates, and nearestShape picks a stage size for a monitor. The cases are plain tables, and
 * no window is opened.
 */
#include <gtest/gtest.h>

#include "platform/common/Viewport.h"

using platform::fitStage;
using platform::nearestShape;
using platform::ScreenSize;
using platform::windowToStage;

namespace {

TEST(Viewport, KeepsTheStageAspectCentredInTheWindow) {
    struct Case {
        const char* name;
        ScreenSize stage;
        int dw, dh;  // drawable pixels
        int x, y, w, h;
    };
    // The smaller of the two ratios sets the scale, and the rest is split evenly. A 1280x800 stage
    // in 1920x1080 has ratios 1.5 and 1.35, so it becomes 1728x1080 with (1920 - 1728) / 2 = 96 at
    // each side.
    const Case cases[] = {
        {"same size", {1280, 720}, 1280, 720, 0, 0, 1280, 720},
        {"wider window: bars left and right", {1280, 720}, 1920, 720, 320, 0, 1280, 720},
        {"taller window: bars above and below", {1280, 720}, 1280, 1024, 0, 152, 1280, 720},
        {"HiDPI doubles everything", {1280, 720}, 2560, 1440, 0, 0, 2560, 1440},
        {"full screen of another aspect", {1280, 800}, 1920, 1080, 96, 0, 1728, 1080},
        {"smaller window scales down", {1920, 1080}, 960, 600, 0, 30, 960, 540},
    };
    for (const Case& c : cases) {
        const auto v = fitStage(c.stage, c.dw, c.dh);
        EXPECT_EQ(v.x, c.x) << c.name;
        EXPECT_EQ(v.y, c.y) << c.name;
        EXPECT_EQ(v.w, c.w) << c.name;
        EXPECT_EQ(v.h, c.h) << c.name;
    }
    EXPECT_EQ(fitStage({1280, 720}, 0, 0).w, 0);
}

TEST(Viewport, MapsPointersBackToTheStage) {
    const ScreenSize stage{1280, 720};
    struct Case {
        const char* name;
        ScreenSize window;  // points
        int dw, dh;         // pixels
        double px, py;
        int x, y;
    };
    // Pointers come in points but the viewport is in pixels: in the HiDPI case (100, 50) is pixel
    // (200, 100), which the doubled stage brings back to (100, 50). Results off the stage are held
    // to its edge: 1919 - 320 = 1599 becomes 1279.
    const Case cases[] = {
        {"unscaled", {1280, 720}, 1280, 720, 100, 50, 100, 50},
        {"bars at the sides", {1920, 720}, 1920, 720, 320 + 100, 50, 100, 50},
        {"half-size window", {640, 360}, 640, 360, 50, 25, 100, 50},
        {"HiDPI: points are half the pixels", {1280, 720}, 2560, 1440, 100, 50, 100, 50},
        {"on the left bar: held to the edge", {1920, 720}, 1920, 720, 10, 300, 0, 300},
        {"past the right bar: last column", {1920, 720}, 1920, 720, 1919, 300, 1279, 300},
        {"below the stage", {1280, 1024}, 1280, 1024, 10, 1000, 10, 719},
    };
    for (const Case& c : cases) {
        const auto v = fitStage(stage, c.dw, c.dh);
        const auto p = windowToStage(c.px, c.py, c.window, v, c.dw, c.dh, stage);
        EXPECT_EQ(p.x, c.x) << c.name;
        EXPECT_EQ(p.y, c.y) << c.name;
    }
}

// Full screen takes the listed size nearest the monitor's shape, the
// largest of equal shapes.
TEST(Viewport, FullScreenTakesTheListedSizeOfTheNearestShape) {
    const std::vector<ScreenSize> listed = {{1280, 752}, {1280, 720}, {1280, 800},  {960, 540},
                                            {1024, 552}, {800, 480},  {1920, 1080}, {1024, 600}};
    struct Case {
        ScreenSize display;
        int w, h;
    };
    // 1024x600 (1.707) and 1280x752 (1.702) differ so little that a loose test for equal shapes
    // would merge them and hand the smaller display the larger size.
    const Case cases[] = {
        {{2560, 1440}, 1920, 1080},  // 16:9: three listed sizes, the largest
        {{3840, 2160}, 1920, 1080}, {{1366, 768}, 1920, 1080}, {{1920, 1200}, 1280, 800},
        {{2560, 1600}, 1280, 800},  {{1280, 1024}, 1280, 800}, {{2560, 1080}, 1024, 552},
        {{1024, 600}, 1024, 600},   {{1280, 752}, 1280, 752},  {{800, 480}, 800, 480},
    };
    for (const Case& c : cases) {
        const ScreenSize s = nearestShape(c.display, listed);
        EXPECT_EQ(s.width, c.w) << c.display.width << "x" << c.display.height;
        EXPECT_EQ(s.height, c.h) << c.display.width << "x" << c.display.height;
    }
    // Nothing to choose from: the display itself.
    EXPECT_EQ(nearestShape({2560, 1440}, {}).width, 2560);
}

}  // namespace
