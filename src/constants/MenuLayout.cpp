#include "constants/MenuLayout.h"

#include "constants/Constants.h"

void MenuLayout::fill(Profile p, const Constants& c) {
    const Geometry& g = c;
    (void)p;
    (void)g;
}
