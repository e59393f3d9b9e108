#include "constants/HelpLayout.h"

#include "constants/Constants.h"

void HelpLayout::fill(Profile p, const Constants& c) {
    const Geometry& g = c;
    (void)p;
    (void)g;
}
