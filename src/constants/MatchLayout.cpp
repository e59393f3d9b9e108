#include "constants/MatchLayout.h"

void MatchLayout::fill(Profile p, const Geometry& g) {
    (void)p;
    (void)g;
}
