#include "constants/TableTuning.h"

void TableTuning::fill(Profile p, const Geometry& g) {
    (void)p;
    (void)g;
}
