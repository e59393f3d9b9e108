#include "menu/MenuBaseActor.h"

#include "framework/Tools.h"

bool MenuBaseActor::isPointInRect(int px, int py, int rx, int ry, int rw, int rh) {
    return Tools::isPointInRect(px, py, rx, ry, rw, rh);
}

bool MenuBaseActor::contains(int px, int py) const {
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
