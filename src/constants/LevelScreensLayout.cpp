#include "constants/LevelScreensLayout.h"

void LevelScreensLayout::fill(Profile p, const Geometry& g) {
    (void)p;
    (void)g;
}
