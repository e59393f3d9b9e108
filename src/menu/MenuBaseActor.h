#pragma once
// The root of the widget family: position, size, type id, visibility and the
// rectangle tests. All tests count the four edges as inside, so a widget of
// width w covers w + 1 columns. A widget never moves or reads input by
// itself: its screen places it and hands it the pointer events.
#include "interfaces/GameObject.h"
#include "platform/Bitmap.h"

class MenuBaseActor : public GameObject {
  public:
    // The size a widget takes when it has no picture or no animation.
    static constexpr int DEFAULT_SIZE = 50;

    explicit MenuBaseActor(int type) : type(type) {}

    static bool isPointInRect(int px, int py, int rx, int ry, int rw, int rh);
    static bool isIntersectingRect(int ax, int ay, int aw, int ah, int bx, int by, int bw, int bh);
    static bool isRectWithinRect(int ox, int oy, int ow, int oh, int ix, int iy, int iw, int ih);

    void setX(int v) {
        x = v;
        xFP = v;
    }
    void setY(int v) {
        y = v;
        yFP = v;
    }
    int getX() const { return x; }
    int getY() const { return y; }
    virtual int getWidth() const { return width; }
    virtual int getHeight() const { return height; }
    int getType() const { return type; }
    void setType(int t) { type = t; }

    // Takes the picture's size; without one the size becomes 50 x 50.
    void setImage(const platform::Bitmap* picture);
    void initialize1(const platform::Bitmap* picture) { setImage(picture); }
    const platform::Bitmap* getImage() const { return image; }

    void setVisible(bool v) { visible = v; }
    bool isVisible() const { return visible; }
    void setCollidable(bool c) { collidable = c; }
    bool isCollidable() const { return collidable; }
    void deactivate() {
        visible = false;
        collidable = false;
    }

    void setSpeedX(int v) { speedX = v; }
    int getSpeedX() const { return speedX; }
    void setSpeedY(int v) { speedY = v; }
    int getSpeedY() const { return speedY; }
    void setAccX(int v) { xAccFP = v; }
    int getAccX() const { return xAccFP; }
    void setAccY(int v) { yAccFP = v; }
    int getAccY() const { return yAccFP; }
    void setGravity(int v) { gravity = v; }
    int getGravity() const { return gravity; }
    void setStartX(int v) { startX = v; }
    int getStartX() const { return startX; }
    void setStartY(int v) { startY = v; }
    int getStartY() const { return startY; }

    void cycle(int ms) override { move(ms); }
    // One motion step: speeds grow by the accelerations, positions by speed x ms.
    void move(int ms);

    // True when the point lies in the widget's rectangle.
    virtual bool touchPressed(int px, int py);
    virtual bool touchDragged(int px, int py);
    virtual bool touchReleased(int px, int py);
    bool isCollidingWith1(int ox, int oy, int ow, int oh) const;
    bool isCollidingWith(const MenuBaseActor& other) const;

    void destroy() override { image = nullptr; }

    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
    int type = 0;

  protected:
    bool contains(int px, int py) const;

    int xFP = 0;
    int yFP = 0;
    int startX = 0;
    int startY = 0;
    int speedX = 0;
    int speedY = 0;
    int xAccFP = 0;
    int yAccFP = 0;
    int gravity = 0;
    int state = 0;  // the state updateSprite restarts
    bool collidable = false;
    bool visible = true;
    const platform::Bitmap* image = nullptr;
};
