#include "constants/MenuLayout.h"

void MenuLayout::fill(Profile p, const Geometry& g) {
    (void)p;
    (void)g;
}
