#pragma once
// The root of the widget family: position, size, type id, visibility and the
// rectangle tests. All tests count the four edges as inside, so a widget of
// width w covers w + 1 columns. A widget never moves or reads input by
// itself: its screen places it with setX and setY and hands it the pointer
// events.
//
// The base also carries a plain motion step (speeds in pixels per
// millisecond, accelerations and gravity added at each step) and a still
// picture whose size it takes; the animated widgets above it replace its
// cycle with their frame step, so no widget of the game moves by itself.
#include "interfaces/GameObject.h"
#include "platform/Bitmap.h"

class MenuBaseActor : public GameObject {
  public:
    // The size a widget takes when it has no animation or picture.
    static constexpr int DEFAULT_SIZE = 50;

    explicit MenuBaseActor(int type) : type(type) {}

    static bool isPointInRect(int px, int py, int rx, int ry, int rw, int rh);
    // False only when b lies wholly above, below, left or right of a; boxes
    // that only touch intersect.
    static bool isIntersectingRect(int ax, int ay, int aw, int ah, int bx, int by, int bw, int bh);
    // True when all four corners of the inner box lie in the outer one.
    static bool isRectWithinRect(int ox, int oy, int ow, int oh, int ix, int iy, int iw, int ih);

    // The coordinate and its motion accumulator together.
    void setX(int v) { x = xFP = v; }
    void setY(int v) { y = yFP = v; }
    int getX() const { return x; }
    int getY() const { return y; }
    virtual int getWidth() const { return width; }
    virtual int getHeight() const { return height; }
    int getType() const { return type; }
    void setType(int t) { type = t; }

    // Stores the picture (not owned) and takes its size; 50 x 50 without one.
    void setImage(const platform::Bitmap* picture);
    void initialize1(const platform::Bitmap* picture) { setImage(picture); }
    const platform::Bitmap* getImage() const { return image; }

    void setVisible(bool v) { visible = v; }
    bool isVisible() const { return visible; }
    void setCollidable(bool c) { collidable = c; }
    bool isCollidable() const { return collidable; }
    // Hidden and not collidable.
    void deactivate() { visible = collidable = false; }

    void setSpeedX(int v) { speedX = v; }
    int getSpeedX() const { return speedX; }
    void setSpeedY(int v) { speedY = v; }
    int getSpeedY() const { return speedY; }
    void setAccX(int a) { xAccFP = a; }
    int getAccX() const { return xAccFP; }
    void setAccY(int a) { yAccFP = a; }
    int getAccY() const { return yAccFP; }
    void setGravity(int g) { gravity = g; }
    int getGravity() const { return gravity; }
    void setStartX(int v) { startX = v; }
    int getStartX() const { return startX; }
    void setStartY(int v) { startY = v; }
    int getStartY() const { return startY; }

    // One motion step over `ms`: the accelerations (and gravity, downwards)
    // join the speeds, then the speeds times `ms` the position.
    void move(int ms);
    void cycle(int ms) override { move(ms); }

    // True when the point lies in the widget's rectangle.
    virtual bool touchPressed(int px, int py);
    virtual bool touchDragged(int px, int py);
    virtual bool touchReleased(int px, int py);

    // The widget's rectangle against another one, by isIntersectingRect.
    bool isCollidingWith1(int ox, int oy, int ow, int oh) const;
    bool isCollidingWith(const MenuBaseActor& other) const;

    // Lets go of the picture.
    void destroy() override { image = nullptr; }
    // Nothing to rebind, step, read or answer: a widget is driven by its screen.
    void reIntialize() {}
    void moveActor() {}
    void processKey() {}
    void onCollision() {}
    void reset() {}

    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
    int type = 0;

  protected:
    bool contains(int px, int py) const;

    int xFP = 0;  // motion accumulators
    int yFP = 0;
    int startX = 0;
    int startY = 0;
    int speedX = 0;  // pixels per millisecond
    int speedY = 0;
    int xAccFP = 0;
    int yAccFP = 0;
    int gravity = 0;
    int state = 0;  // the state updateSprite restarts
    bool collidable = false;
    bool visible = true;
    const platform::Bitmap* image = nullptr;
};
