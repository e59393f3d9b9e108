#pragma once
// An integer rectangle used for layout boxes and touch boxes. Building one
// from reals cuts each value toward zero, as stored layout values do.
//
// A box's far edges (x + width, y + height) are worked out in wrapping
// 32-bit arithmetic.
#include <string>

#include "framework/Tools.h"
#include "framework/Wrap32.h"

struct Bounds {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;

    constexpr Bounds() = default;
    constexpr Bounds(int x_, int y_, int w_, int h_) : x(x_), y(y_), width(w_), height(h_) {}
    constexpr Bounds(double x_, double y_, double w_, double h_)
        : x(static_cast<int>(x_)),
          y(static_cast<int>(y_)),
          width(static_cast<int>(w_)),
          height(static_cast<int>(h_)) {}

    // Edges included, as a button's touch box: the point (px, py), or with
    // both w and h given (other than -1) the whole box (px, py, w, h).
    bool contains(int px, int py, int w = -1, int h = -1) const {
        if (w != -1 && h != -1) {
            return x <= px && y <= py && wrap32::add(x, width) >= wrap32::add(px, w) &&
                   wrap32::add(y, height) >= wrap32::add(py, h);
        }
        return Tools::isPointInRect(px, py, x, y, width, height);
    }

    // Unlike Tools::isIntersectingRect, boxes that only touch do not
    // intersect, and a box without area meets nothing. The tests of a far
    // edge against its own box's start accept a box whose far edge wrapped
    // past the 32-bit limit.
    static constexpr bool intersects(int x1, int y1, int w1, int h1, int x2, int y2, int w2,
                                     int h2) {
        if (w1 <= 0 || h1 <= 0 || w2 <= 0 || h2 <= 0) return false;
        const int r1 = wrap32::add(x1, w1);
        const int b1 = wrap32::add(y1, h1);
        const int r2 = wrap32::add(x2, w2);
        const int b2 = wrap32::add(y2, h2);
        return (r2 < x2 || r2 > x1) && (b2 < y2 || b2 > y1) && (r1 < x1 || r1 > x2) &&
               (b1 < y1 || b1 > y2);
    }

    // The overlap with the box (ox, oy, ow, oh). Boxes apart give a width or
    // height of zero or below, left as it is.
    constexpr Bounds intersection(int ox, int oy, int ow, int oh) const {
        const int left = x > ox ? x : ox;
        const int top = y > oy ? y : oy;
        const int right = wrap32::add(x, width);
        const int otherRight = wrap32::add(ox, ow);
        const int bottom = wrap32::add(y, height);
        const int otherBottom = wrap32::add(oy, oh);
        const int overlapWidth = wrap32::sub(right < otherRight ? right : otherRight, left);
        const int overlapHeight = wrap32::sub(bottom < otherBottom ? bottom : otherBottom, top);
        return Bounds(left, top, overlapWidth, overlapHeight);
    }

    // "x = 1 y = 2 width = 3 height = 4"
    std::string toString() const;

    constexpr bool operator==(const Bounds&) const = default;
};
