#include "constants/HelpLayout.h"

void HelpLayout::fill(Profile p, const Geometry& g) {
    (void)p;
    (void)g;
}
