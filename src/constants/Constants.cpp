#include "constants/Constants.h"

#include <algorithm>

// Every family is filled from its rows, in the order in which they read one
// another: the geometry first, then each family after those it builds on.
void Constants::apply(Profile p, int realHeight) {
    *this = Constants{};
    profile = p;
    static_cast<Geometry&>(*this) = Geometry::make(p, realHeight);
    Codes::fill(p);
    TableTuning::fill(p, *this);
    OpeningLayout::fill(p, *this);
    MatchLayout::fill(p, *this);
    LevelScreensLayout::fill(p, *this);
    MenuLayout::fill(p, *this);
    HelpLayout::fill(p, *this);
    GalleryLayout::fill(p, *this);
    SelectionLayout::fill(p, *this);
}

// The layouts that keep their own canvas height pass it; only 1280x800 and
// 1024x552 take the real one.
void Constants::const_1280x752() {
    apply(Profile::P1280x752, 752);
}
void Constants::const_1280x720() {
    apply(Profile::P1280x720, 720);
}
void Constants::const_1280x800(int realHeight) {
    apply(Profile::P1280x800, realHeight);
}
void Constants::const_960x540() {
    apply(Profile::P960x540, 540);
}
void Constants::const_1024x552(int realHeight) {
    apply(Profile::P1024x552, realHeight);
}
void Constants::const_800x480() {
    apply(Profile::P800x480, 480);
}
void Constants::const_1920x1080() {
    apply(Profile::P1920x1080, 1080);
}
void Constants::const_1024x600() {
    apply(Profile::P1024x600, 600);
}

Constants makeConstants(Profile p, int /*realWidth*/, int realHeight) {
    Constants c;
    switch (p) {
        case Profile::P1280x752:
            c.const_1280x752();
            break;
        case Profile::P1280x720:
            c.const_1280x720();
            break;
        case Profile::P1280x800:
            c.const_1280x800(realHeight);
            break;
        case Profile::P960x540:
            c.const_960x540();
            break;
        case Profile::P1024x552:
            c.const_1024x552(realHeight);
            break;
        case Profile::P800x480:
            c.const_800x480();
            break;
        case Profile::P1920x1080:
            c.const_1920x1080();
            break;
        case Profile::P1024x600:
            c.const_1024x600();
            break;
    }
    return c;
}

// The game runs in landscape only, so a size reported in portrait is turned
// before its height is taken: a canvas as high as the long side would not fit.
Constants makeConstantsForScreen(int width, int height) {
    return makeConstants(chooseProfile(width, height), std::max(width, height),
                         std::min(width, height));
}
