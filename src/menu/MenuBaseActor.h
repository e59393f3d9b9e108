#pragma once
// The root of the widget family: position, size, type id, visibility and the
// rectangle tests. All tests count the four edges as inside, so a widget of
// width w covers w + 1 columns. A widget never moves or reads input by
// itself: its screen places it with setX and setY and hands it the pointer
// events.
#include "interfaces/GameObject.h"

class MenuBaseActor : public GameObject {
  public:
    // The size a widget takes when it has no animation.
    static constexpr int DEFAULT_SIZE = 50;

    explicit MenuBaseActor(int type) : type(type) {}

    static bool isPointInRect(int px, int py, int rx, int ry, int rw, int rh);

    void setX(int v) { x = v; }
    void setY(int v) { y = v; }
    int getX() const { return x; }
    int getY() const { return y; }
    virtual int getWidth() const { return width; }
    virtual int getHeight() const { return height; }
    int getType() const { return type; }

    void setVisible(bool v) { visible = v; }
    bool isVisible() const { return visible; }

    // True when the point lies in the widget's rectangle.
    virtual bool touchPressed(int px, int py);
    virtual bool touchDragged(int px, int py);
    virtual bool touchReleased(int px, int py);

    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
    int type = 0;

  protected:
    bool contains(int px, int py) const;

    int state = 0;  // the state updateSprite restarts
    bool visible = true;
};
