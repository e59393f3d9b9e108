#include "constants/OpeningLayout.h"

void OpeningLayout::fill(Profile p, const Geometry& g) {
    (void)p;
    (void)g;
}
