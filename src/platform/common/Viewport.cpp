/*
 * Maps between stage pixels and window pixels, and picks a stage size for a display. fitStage()
 * gives the rectangle that windowToStage() later inverts, so both need the same stage and drawable
 * size. Sizes of zero or less give a default result instead of a division by zero.
 */
#include "platform/common/Viewport.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>

namespace platform {

Viewport fitStage(ScreenSize stage, int drawableW, int drawableH) {
    if (stage.width <= 0 || stage.height <= 0 || drawableW <= 0 || drawableH <= 0) return {};
    // The tighter side decides: 800 x 600 in 1920 x 1080 gives min(2.4, 1.8) = 1.8, so 1440 x 1080
    // with 240 black pixels on the left.
    const double scale =
        std::min(double(drawableW) / stage.width, double(drawableH) / stage.height);
    const int w = std::min(drawableW, static_cast<int>(std::lround(stage.width * scale)));
    const int h = std::min(drawableH, static_cast<int>(std::lround(stage.height * scale)));
    return {(drawableW - w) / 2, (drawableH - h) / 2, w, h, scale};
}

ScreenSize nearestShape(ScreenSize display, const std::vector<ScreenSize>& sizes) {
    if (display.width <= 0 || display.height <= 0) return sizes.empty() ? display : sizes.front();
    // |w / h - W / H| = |w H - W h| / (h H), compared across two sizes in
    // whole numbers so that equal shapes (16:9 at any size) tie exactly.
    auto gap = [&](ScreenSize s) {
        return std::llabs(int64_t{s.width} * display.height - int64_t{display.width} * s.height);
    };
    const ScreenSize* best = nullptr;
    for (const ScreenSize& s : sizes) {
        if (s.width <= 0 || s.height <= 0) continue;
        if (best == nullptr) {
            best = &s;
            continue;
        }
        // Each gap is multiplied by the other's height, which replaces the division by its own.
        // Negative means s is nearer than the best so far.
        const int64_t nearer = gap(s) * best->height - gap(*best) * s.height;
        const bool larger = int64_t{s.width} * s.height > int64_t{best->width} * best->height;
        if (nearer < 0 || (nearer == 0 && larger)) best = &s;
    }
    return best ? *best : display;
}

StagePoint windowToStage(double px, double py, ScreenSize windowPoints, const Viewport& viewport,
                         int drawableW, int drawableH, ScreenSize stage) {
    if (viewport.w <= 0 || viewport.h <= 0 || windowPoints.width <= 0 || windowPoints.height <= 0) {
        return {};
    }
    // Points to drawable pixels, then into the viewport, then to the stage.
    const double dx = px * drawableW / windowPoints.width;
    const double dy = py * drawableH / windowPoints.height;
    const double sx = (dx - viewport.x) * stage.width / viewport.w;
    const double sy = (dy - viewport.y) * stage.height / viewport.h;
    // Floors, then clamps to the last pixel: with the 240-pixel border above, x = 100 maps to
    // about -77.8 and is held at 0.
    auto hold = [](double v, int size) {
        return std::clamp(static_cast<int>(std::floor(v)), 0, std::max(0, size - 1));
    };
    return {hold(sx, stage.width), hold(sy, stage.height)};
}

}  // namespace platform
