/*
 * Writes a box as one line of labelled decimal integers.
 */
#include "framework/Bounds.h"

std::string Bounds::toString() const {
    return "x = " + std::to_string(x) + " y = " + std::to_string(y) +
           " width = " + std::to_string(width) + " height = " + std::to_string(height);
}
