#include "constants/Constants.h"

#include <algorithm>

Constants makeConstants(Profile p, int /*realWidth*/, int realHeight) {
    Constants c;
    c.profile = p;
    static_cast<Geometry&>(c) = Geometry::make(p, realHeight);
    c.Codes::fill(p);
    c.TableTuning::fill(p, c);
    c.OpeningLayout::fill(p, c);
    c.MatchLayout::fill(p, c);
    c.LevelScreensLayout::fill(p, c);
    c.MenuLayout::fill(p, c);
    c.HelpLayout::fill(p, c);
    c.GalleryLayout::fill(p, c);
    c.SelectionLayout::fill(p, c);
    return c;
}

// The game runs in landscape only, so a size reported in portrait is turned
// before its height is taken: a canvas as high as the long side would not fit.
Constants makeConstantsForScreen(int width, int height) {
    return makeConstants(chooseProfile(width, height), std::max(width, height),
                         std::min(width, height));
}
