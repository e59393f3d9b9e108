#include "constants/SelectionLayout.h"

#include "constants/Constants.h"

void SelectionLayout::fill(Profile p, const Constants& c) {
    const Geometry& g = c;
    (void)p;
    (void)g;
}
