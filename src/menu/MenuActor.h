#pragma once
// A widget with an animation: an ImageSet and a Sprite1 over it. It takes
// its size from the frame shown, so a button whose looks differ in size
// changes its hit rectangle with its look. Its cycle steps the animation on
// the run clock; it does not move.
#include <memory>
#include <vector>

#include "menu/MenuBaseActor.h"
#include "menu/WidgetContext.h"
#include "tools/ImageSet.h"
#include "tools/Sprite1.h"

class MenuActor : public MenuBaseActor {
  public:
    MenuActor(const WidgetContext& context, int type);

    // Takes the set (usually still empty) and makes the sprite over it.
    void initialize(std::shared_ptr<ImageSet> set);
    // The n-th call makes state n - 1.
    void addState(const platform::Bitmap* sheet, std::vector<int> durations,
                  std::vector<int> widths, std::vector<int> heights, std::vector<int> sequence);
    // Restarts state 0 and takes its frame's size.
    void updateSprite();
    // Restarts the state whatever `force` says, and takes its frame's size.
    void setState(int state, bool force);
    // The look shown; 0 without a sprite.
    int getCurrentState() const { return sprite ? sprite->getCurrentState() : 0; }

    void renderer() override;
    // The animation's frame step in place of the base's motion step, which
    // stays reachable as move().
    void cycle(int ms) override;
    int getTotalCycles() const { return sprite ? sprite->getTotalCycles() : 0; }
    // Lets go of the sprite and its set, then of the picture.
    void destroy() override;

    std::unique_ptr<Sprite1> sprite;

  protected:
    void takeFrameSize();

    WidgetContext context_;
    std::shared_ptr<ImageSet> imageSet_;
};
