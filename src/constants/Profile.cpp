/*
 * Maps a screen size to one of eight profiles, builds that profile's geometry, and works out the
 * scales and offsets by which reference values are carried over to it. The steps run in that
 * order: the chosen profile picks the columns in Geometry::make, and the finished geometry feeds
 * the Derive constructor. The size table and the rows are all indexed by the enum's value, so
 * adding or moving a profile means changing every one of them together.
 */
#include "constants/Profile.h"

#include <algorithm>

namespace {

constexpr double kReferenceWidth = 1280;
constexpr double kReferenceHeight = 720;

// The screen size each profile is named for, which is also the canvas bitmap
// it is laid out for.
struct NamedSize {
    double width;
    double height;
};
constexpr std::array<NamedSize, kProfileCount> kNamedSizes = {{
    {1280, 752},
    {1280, 720},
    {1280, 800},
    {960, 540},
    {1024, 552},
    {800, 480},
    {1920, 1080},
    {1024, 600},
}};

bool isSize(int w, int h, int a, int b) {
    return (w == a && h == b) || (w == b && h == a);
}

bool inRange(int v, int lo, int hi) {
    return v >= lo && v <= hi;
}

}  // namespace

NamedScreen namedScreen(Profile p) {
    const NamedSize& s = kNamedSizes[static_cast<std::size_t>(p)];
    return {static_cast<int>(s.width), static_cast<int>(s.height)};
}

Profile chooseProfile(int width, int height) {
    if (isSize(width, height, 1280, 720)) return Profile::P1280x720;
    if (isSize(width, height, 1280, 752)) return Profile::P1280x752;
    if (isSize(width, height, 960, 540)) return Profile::P960x540;
    const bool tabletLandscape = inRange(width, 976, 1024) && inRange(height, 552, 600);
    const bool tabletPortrait = inRange(width, 552, 600) && inRange(height, 976, 1024);
    // The whole band shares one profile except the exact 1024x600: a 1000x580 screen gets
    // P1024x552, whose MIDLET_HEIGHT then becomes the real 580.
    if (tabletLandscape || tabletPortrait) {
        return isSize(width, height, 1024, 600) ? Profile::P1024x600 : Profile::P1024x552;
    }
    if (isSize(width, height, 800, 480)) return Profile::P800x480;
    if (isSize(width, height, 1920, 1080)) return Profile::P1920x1080;
    return Profile::P1280x800;
}

Geometry Geometry::make(Profile p, int realHeight) {
    Geometry g;
    g.CANVAS_WIDTH = row(p, {1280, 1280, 1280, 960, 1024, 800, 1920, 1024});
    g.CANVAS_HEIGHT = row(p, {800, 720, 800, 540, 600, 480, 1080, 600});
    g.CANVAS_HALF_WIDTH = g.CANVAS_WIDTH / 2;
    g.CANVAS_HALF_HEIGHT = g.CANVAS_HEIGHT / 2;
    g.TRANSFORM_Y = row(p, {80, 0, 80, 0, 0, 0, 0, 0});
    g.STATUS_BAR_ADJ_Y = row(p, {48, 0, 48, 0, 48, 0, 0, 0});
    g.ADJUSTMENT_Y = row(p, {0, -80, 0, 0, 0, 0, 0, 0});
    g.MIDLET_WIDTH = static_cast<int>(g.CANVAS_WIDTH);
    const bool followsHeight = p == Profile::P1280x800 || p == Profile::P1024x552;
    // realHeight counts on two profiles only; the others take their named height. A 1280x768
    // screen falls back to P1280x800, giving MIDLET_HEIGHT 768 and, below, PER_RATIO_Y 768 / 800 =
    // 0.96.
    g.MIDLET_HEIGHT = followsHeight
                          ? realHeight
                          : static_cast<int>(kNamedSizes[static_cast<std::size_t>(p)].height);
    g.PER_RATIO_Y = p == Profile::P1280x800 ? realHeight / 800.0 : 1.0;
    g.DELTAMS_GAMEPLAY = p == Profile::P1920x1080 ? 110 : 25;
    g.DEVICE_H = p == Profile::P1920x1080 ? 1080 : 720;
    g.RES_Y = row(p, {800.0 / 752, 1, 800.0 / 752, 1, 600.0 / 552, 1, 1, 1});
    switch (p) {
        case Profile::P1280x752:
        case Profile::P1280x720:
        case Profile::P1280x800:
            g.GAME_RESOURCE_PATH = "1280x720/";
            break;
        case Profile::P960x540:
            g.GAME_RESOURCE_PATH = "960x540/";
            break;
        case Profile::P1024x552:
        case Profile::P1024x600:
            g.GAME_RESOURCE_PATH = "1024x600/";
            break;
        case Profile::P800x480:
            g.GAME_RESOURCE_PATH = "800x480/";
            break;
        case Profile::P1920x1080:
            g.GAME_RESOURCE_PATH = "1920x1080/";
            break;
    }
    g.GAME_TIMER_WATCH_PATH = "assets/" + g.GAME_RESOURCE_PATH;
    return g;
}

// ky_ stays 1 where TRANSFORM_Y is set, because those designs add 80 rows on top instead of
// stretching: y(300) is 380 there. On P1024x552 it is 552 / 720 and bottomTop_ is the 48 of the
// status bar, so y(300) is 48 + 230 = 278. Needs a geometry made for the same profile.
Derive::Derive(Profile p, const Geometry& g)
    : kx_(g.CANVAS_WIDTH / kReferenceWidth),
      ky_(g.TRANSFORM_Y > 0 ? 1.0
                            : kNamedSizes[static_cast<std::size_t>(p)].height / kReferenceHeight),
      shift_(g.STATUS_BAR_ADJ_Y),
      bottomTop_(g.TRANSFORM_Y > 0 ? g.TRANSFORM_Y : g.STATUS_BAR_ADJ_Y),
      middle_(g.MIDLET_HEIGHT / 2.0),
      designMiddle_(g.CANVAS_HALF_HEIGHT) {}
