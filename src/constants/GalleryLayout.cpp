#include "constants/GalleryLayout.h"

void GalleryLayout::fill(Profile p, const Geometry& g) {
    (void)p;
    (void)g;
}
