#pragma once
// Fitting the stage into a window: the largest rectangle of the stage's
// aspect that fits the window's drawable pixels, centred, black around it.
// Pointer positions come back through the same rectangle.
#include <vector>

#include "platform/Platform.h"

namespace platform {

struct Viewport {
    int x = 0;
    int y = 0;
    int w = 0;
    int h = 0;
    double scale = 1.0;  // drawable pixels per stage pixel
};

// `drawableW` x `drawableH`: the window's size in pixels (larger than its
// size in points on a HiDPI screen).
Viewport fitStage(ScreenSize stage, int drawableW, int drawableH);

// Of `sizes`, the one whose shape (width / height) is nearest the display's,
// the largest of them when two are as near; the display itself when there
// is none to choose from.
ScreenSize nearestShape(ScreenSize display, const std::vector<ScreenSize>& sizes);

struct StagePoint {
    int x = 0;
    int y = 0;
};

// A pointer at (`px`, `py`) in window points to stage pixels; a point on the
// black border is held to the nearest stage edge, so a press and its release
// always pair up.
StagePoint windowToStage(double px, double py, ScreenSize windowPoints, const Viewport& viewport,
                         int drawableW, int drawableH, ScreenSize stage);

}  // namespace platform
