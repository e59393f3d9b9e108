#include "constants/GalleryLayout.h"

#include "constants/Constants.h"

void GalleryLayout::fill(Profile p, const Constants& c) {
    const Geometry& g = c;
    (void)p;
    (void)g;
}
