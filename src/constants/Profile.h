#pragma once
// The eight screen profiles and the tools every layout family uses to fill
// itself for one of them: a value that differs per profile reads as one row
// (`row(p, {...})`, columns in the order of the enum), and a value the
// layout gives only for the 1280x720 reference is carried over by the one
// rule in `Derive`.
#include <array>
#include <cmath>
#include <cstdint>
#include <string>

#include "framework/Bounds.h"

enum class Profile {
    P1280x752,
    P1280x720,
    P1280x800,
    P960x540,
    P1024x552,
    P800x480,
    P1920x1080,
    P1024x600
};

inline constexpr int kProfileCount = 8;

// The three 1280-wide profiles share one picture set and most placements.
inline constexpr bool isWide1280(Profile p) {
    return p == Profile::P1280x752 || p == Profile::P1280x720 || p == Profile::P1280x800;
}

// Picks a profile's column from a row of eight. Taking doubles lets a row mix
// whole numbers and fractions; storing the result into an int member cuts it
// toward zero, as the layout's int values are cut.
inline double row(Profile p, const std::array<double, kProfileCount>& values) {
    return values[static_cast<std::size_t>(p)];
}
inline Bounds rowBounds(Profile p, const std::array<Bounds, kProfileCount>& values) {
    return values[static_cast<std::size_t>(p)];
}

// A box from reals of any mix, each cut toward zero.
inline Bounds makeBounds(double x, double y, double width, double height) {
    return Bounds(x, y, width, height);
}

// The screen size a profile is named for, which is also the canvas bitmap it
// is laid out for (the fallback's at 800 rows).
struct NamedScreen {
    int width;
    int height;
};
NamedScreen namedScreen(Profile p);

// The profile choice of the shell: five exact sizes in either orientation, a
// range for tablets near 1024x600, and the 1280x800 layout (which follows the
// real screen height) for every other size.
Profile chooseProfile(int width, int height);

// Screen geometry of the chosen profile: the design space, the canvas bitmap,
// the status-bar shift and the asset folders.
struct Geometry {
    double CANVAS_WIDTH = 1280;
    double CANVAS_HEIGHT = 720;
    double CANVAS_HALF_WIDTH = 640;
    double CANVAS_HALF_HEIGHT = 360;
    int MIDLET_WIDTH = 1280;
    int MIDLET_HEIGHT = 720;
    // Design rows above the canvas bitmap's top row; shifted drawing
    // subtracts it, touch input adds it.
    double STATUS_BAR_ADJ_Y = 0;
    // Rows by which the 800-high 1280-wide designs exceed the 720-high one.
    double TRANSFORM_Y = 0;
    // Where the full-height backgrounds with the image copy are drawn.
    double ADJUSTMENT_Y = -80;
    // Real screen height / 800 on the fallback profile, 1 elsewhere.
    double PER_RATIO_Y = 1;
    // Cap, in ms, on one frame's time step.
    int DELTAMS_GAMEPLAY = 25;
    std::string GAME_RESOURCE_PATH = "1280x720/";
    std::string GAME_TIMER_WATCH_PATH = "assets/1280x720/";
    std::string BUILD_VERSION_NUMBER = "1.2.1";
    // The device height the layout was drawn for, and the design height over
    // the visible height; kept with the profile, nothing lays out from them.
    double DEVICE_H = 720;
    double RES_Y = 1;
    // Orientation codes; the game always runs in landscape.
    static constexpr int PORTRATE_MODE = 0;
    static constexpr int LAND_SCAPE_MODE = 1;
    static constexpr int GAME_MODE = LAND_SCAPE_MODE;

    static Geometry make(Profile p, int realHeight);
    bool operator==(const Geometry&) const = default;
};

// The one rule for values the layout fixes only on the 1280x720 reference.
// x positions, lengths, offsets and text sizes follow the design width, as
// the pictures of each set do. A y position follows the element's anchor:
//  - on the 800-high 1280-wide designs, which are the 720-high one with 80
//    rows added on top, a y keeps its distance from the bottom (+80), a
//    top-anchored one its distance from the canvas top (+ the status bar);
//  - on the other sets the reference's 720 visible rows map onto the set's
//    visible rows, below the status bar for shifted elements;
//  - an element laid over a picture centred on the canvas bitmap keeps its
//    offset from the bitmap's middle, scaled as the picture is.
// Results are whole pixels.
class Derive {
  public:
    Derive(Profile p, const Geometry& g);

    double x(double v) const { return std::round(v * kx_); }
    double len(double v) const { return std::round(v * kx_); }
    // A vertical distance measured on the screen rather than on a picture.
    double height(double v) const { return std::round(v * ky_); }
    // A shifted element's design y.
    double y(double v) const { return std::round(bottomTop_ + v * ky_); }
    // A shifted element kept at its distance from the canvas top.
    double yTop(double v) const { return std::round(shift_ + v * ky_); }
    // An unshifted element's canvas y (wrapped texts, backgrounds).
    double yCanvas(double v) const { return std::round(bottomTop_ - shift_ + v * ky_); }
    // Over a picture centred on the design space: shifted, then unshifted.
    double centre(double v) const { return shift_ + centreCanvas(v); }
    double centreCanvas(double v) const {
        return std::round(designMiddle_ + (v - kReferenceMiddle) * kx_);
    }
    // Over a picture centred on the canvas bitmap: shifted, then unshifted.
    double mid(double v) const { return shift_ + midCanvas(v); }
    double midCanvas(double v) const { return std::round(middle_ + (v - kReferenceMiddle) * kx_); }
    // A text box drawn unshifted.
    Bounds box(const Bounds& b) const {
        return Bounds(x(b.x), yCanvas(b.y), len(b.width), len(b.height));
    }
    // A text box over a picture centred on the design space.
    Bounds centreBox(const Bounds& b) const {
        return Bounds(x(b.x), centreCanvas(b.y), len(b.width), len(b.height));
    }
    // A text box over a picture centred on the canvas bitmap.
    Bounds midBox(const Bounds& b) const {
        return Bounds(x(b.x), midCanvas(b.y), len(b.width), len(b.height));
    }
    // A box whose x and y are offsets from a picture's corner.
    Bounds offsetBox(const Bounds& b) const {
        return Bounds(len(b.x), len(b.y), len(b.width), len(b.height));
    }

  private:
    static constexpr double kReferenceMiddle = 360;
    double kx_ = 1;
    double ky_ = 1;
    double shift_ = 0;
    double bottomTop_ = 0;
    double middle_ = 360;
    double designMiddle_ = 360;
};
