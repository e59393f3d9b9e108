#include "constants/Constants.h"

Constants makeConstants(Profile p, int /*realWidth*/, int realHeight) {
    Constants c;
    c.profile = p;
    static_cast<Geometry&>(c) = Geometry::make(p, realHeight);
    const Geometry& g = c;
    c.Codes::fill(p);
    c.TableTuning::fill(p, g);
    c.OpeningLayout::fill(p, g);
    c.MatchLayout::fill(p, g);
    c.LevelScreensLayout::fill(p, g);
    c.MenuLayout::fill(p, g);
    c.HelpLayout::fill(p, g);
    c.GalleryLayout::fill(p, g);
    c.SelectionLayout::fill(p, g);
    return c;
}

Constants makeConstantsForScreen(int width, int height) {
    return makeConstants(chooseProfile(width, height), width, height);
}
