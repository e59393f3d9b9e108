#include "constants/SelectionLayout.h"

void SelectionLayout::fill(Profile p, const Geometry& g) {
    (void)p;
    (void)g;
}
