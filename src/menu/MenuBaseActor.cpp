/*
 * Gives widgets a hit rectangle, made of their position and size, and a simple motion step. The
 * rectangle tests go to Tools, and the touch methods here only report whether the point is inside,
 * leaving any reaction to overrides.
 */
#include "menu/MenuBaseActor.h"

#include "framework/Tools.h"
#include "framework/Wrap32.h"

bool MenuBaseActor::isPointInRect(int px, int py, int rx, int ry, int rw, int rh) {
    return Tools::isPointInRect(px, py, rx, ry, rw, rh);
}

bool MenuBaseActor::isIntersectingRect(int ax, int ay, int aw, int ah, int bx, int by, int bw,
                                       int bh) {
    return Tools::isIntersectingRect(ax, ay, aw, ah, bx, by, bw, bh);
}

bool MenuBaseActor::isRectWithinRect(int ox, int oy, int ow, int oh, int ix, int iy, int iw,
                                     int ih) {
    return Tools::isRectWithinRect(ox, oy, ow, oh, ix, iy, iw, ih);
}

void MenuBaseActor::setImage(const platform::Bitmap* picture) {
    image = picture;
    width = picture ? picture->width() : DEFAULT_SIZE;
    height = picture ? picture->height() : DEFAULT_SIZE;
}

// In wrapping 32-bit arithmetic, so that no speed or step can overflow.
void MenuBaseActor::move(int ms) {
    // Speeds change before the position, so a new acceleration counts at once: speedX 2, xAccFP 1
    // and ms 10 give speed 3 and a move of 30. The acceleration is added per call, not per
    // millisecond.
    speedX = wrap32::add(speedX, xAccFP);
    speedY = wrap32::add(speedY, wrap32::add(yAccFP, gravity));
    xFP = wrap32::add(xFP, wrap32::mul(speedX, ms));
    yFP = wrap32::add(yFP, wrap32::mul(speedY, ms));
    // The accumulators win: a value written straight to x or y is lost here, which is why setX and
    // setY write both.
    x = xFP;
    y = yFP;
}

bool MenuBaseActor::contains(int px, int py) const {
    // The virtual getters let a subclass change its hit area by overriding its size.
    return isPointInRect(px, py, x, y, getWidth(), getHeight());
}

bool MenuBaseActor::touchPressed(int px, int py) {
    return contains(px, py);
}
bool MenuBaseActor::touchDragged(int px, int py) {
    return contains(px, py);
}
bool MenuBaseActor::touchReleased(int px, int py) {
    return contains(px, py);
}

// Compares rectangles alone; visible and collidable are left to the caller.
bool MenuBaseActor::isCollidingWith1(int ox, int oy, int ow, int oh) const {
    return isIntersectingRect(x, y, getWidth(), getHeight(), ox, oy, ow, oh);
}

bool MenuBaseActor::isCollidingWith(const MenuBaseActor& other) const {
    return isCollidingWith1(other.x, other.y, other.getWidth(), other.getHeight());
}
