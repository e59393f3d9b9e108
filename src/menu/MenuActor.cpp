/*
 * Backs a widget with a sprite over an image set and copies the sprite's frame size into width and
 * height. The set comes from initialize or the first addState; updateSprite or setState then
 * starts a look and takes its size.
 */
#include "menu/MenuActor.h"

MenuActor::MenuActor(const WidgetContext& context, int type)
    : MenuBaseActor(type), context_(context) {}

void MenuActor::initialize(std::shared_ptr<ImageSet> set) {
    imageSet_ = std::move(set);
    sprite = std::make_unique<Sprite1>(context_.platform, imageSet_, 0, 0);
    state = 0;
}

void MenuActor::addState(const platform::Bitmap* sheet, std::vector<int> durations,
                         std::vector<int> widths, std::vector<int> heights,
                         std::vector<int> sequence) {
    if (!imageSet_) initialize(std::make_shared<ImageSet>(1));
    imageSet_->addState(sheet, std::move(durations), std::move(widths), std::move(heights),
                        std::move(sequence));
}

// Runs on state changes and not in cycle, so the size holds until the next one.
void MenuActor::takeFrameSize() {
    width = sprite ? sprite->getCurrentFrameWidth() : DEFAULT_SIZE;
    height = sprite ? sprite->getCurrentFrameHeight() : DEFAULT_SIZE;
}

void MenuActor::updateSprite() {
    if (sprite) sprite->setState(state, true);
    takeFrameSize();
}

// Leaves the member state alone: a later updateSprite restarts the value held there, not s.
void MenuActor::setState(int s, bool /*force*/) {
    if (sprite) sprite->setState(s, true);
    takeFrameSize();
}

void MenuActor::renderer() {
    if (sprite) sprite->draw(context_.graphics, x, y);
}

void MenuActor::cycle(int ms) {
    if (sprite) sprite->cycle(ms);
}

void MenuActor::destroy() {
    // The sprite was built over the set, so it goes first.
    sprite.reset();
    imageSet_.reset();
    MenuBaseActor::destroy();
}
