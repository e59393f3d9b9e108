#pragma once
// An integer rectangle used for layout boxes and touch boxes. Building one
// from reals cuts each value toward zero, as stored layout values do.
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

    // Edges included, as a button's touch box.
    constexpr bool contains(int px, int py) const {
        return px >= x && px <= x + width && py >= y && py <= y + height;
    }
    constexpr bool operator==(const Bounds&) const = default;
};
