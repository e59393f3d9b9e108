#pragma once
// One running animation over an ImageSet: which state it plays, where it
// stands in that state's play order, when it last stepped and how often it
// has played the order through.
//
// It steps on the run clock, at most one frame per cycle() whatever time has
// passed, and drops the time beyond the frame's duration: after a stall of any
// length the sprite moves on by one frame. Callers take getTotalCycles() > 0
// to mean the state has played through once.
#include <memory>

#include "tools/ImageSet.h"

namespace platform {
class Platform;
}
class Graphics;

class Sprite1 {
  public:
    // Forces `state`, then stands at sequence position `position`. The set
    // may still be empty (a button adds its states afterwards and forces one).
    Sprite1(platform::Platform& clock, std::shared_ptr<ImageSet> set, int state = 0,
            int position = 0);

    // A different state, or `force`: starts it from position 0 and clears the
    // pass count. The time of the last step is kept, so the next cycle steps
    // at once when that step lies further back than the new frame's duration.
    void setState(int state, bool force);
    // Shows that frame number; the sequence position stays.
    void setFrame(int frame) { currentFrame_ = frame; }
    // Position 0, pass count and both times cleared: the next cycle steps.
    void reset();
    // Steps by the clock; the elapsed time handed in is not used.
    void cycle(int elapsedMs);
    // Draws the frame shown at (x, y) through the canvas (y is layout y) and
    // remembers where.
    void draw(Graphics& graphics, int x, int y);

    int getCurrentState() const { return currentState_; }
    int getCurrentFrame() const { return currentFrame_; }
    int getCurrentFrameIndex() const { return currentFrameIndex_; }
    int getCurrentFrameWidth() const;
    int getCurrentFrameHeight() const;
    int getTotalCycles() const { return totalCycles_; }
    void setTotalCycles(int cycles) { totalCycles_ = cycles; }
    int getTotalState() const { return imageSet_ ? imageSet_->getTotalState() : 0; }
    // Run-clock time at which the state was last set (0 after reset).
    int getWhenStateBegan() const { return currentStateBegan_; }
    int getTimeInCurrentState() const;
    // Where the sprite was last drawn; owners may also set it themselves.
    void setSpriteX(int x) { x_ = x; }
    void setSpriteY(int y) { y_ = y; }
    int getSpriteX() const { return x_; }
    int getSpriteY() const { return y_; }

    void reInitFrames(int state, const platform::Bitmap* sheet);
    void free();
    void destroy();
    void reIntialize() {}

  private:
    int now() const;

    platform::Platform& clock_;
    std::shared_ptr<ImageSet> imageSet_;
    int currentState_ = 0;
    int currentFrameIndex_ = 0;
    int currentFrame_ = 0;
    int currentStateBegan_ = 0;
    int lastFrameChange_ = 0;
    int totalCycles_ = 0;
    int x_ = 0;
    int y_ = 0;
};
