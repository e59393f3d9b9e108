#pragma once
// The life cycle shared by screens and table objects.
class GameObject {
  public:
    virtual ~GameObject() = default;
    virtual void init() {}
    // Rebinds pictures after a resume.
    virtual void reInit() {}
    // Draws into the canvas bitmap.
    virtual void renderer() {}
    // Advances by `deltaMs` milliseconds.
    virtual void cycle(int deltaMs) { (void)deltaMs; }
    virtual void free() {}
    virtual void destroy() {}
    virtual void enable() {}
    virtual void disable() {}
    virtual void pause() {}
    virtual void resume() {}
};
