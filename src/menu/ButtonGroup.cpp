/*
 * Forwards drawing, time and touches to a list of shared buttons in the order they were added.
 * Changing the list raises generation_, which touchAll compares after each button to notice that a
 * listener rebuilt the group.
 */
#include "menu/ButtonGroup.h"

MenuItem& ButtonGroup::add(std::shared_ptr<MenuItem> item) {
    ++generation_;
    items_.push_back(std::move(item));
    return *items_.back();
}

void ButtonGroup::clear() {
    ++generation_;
    items_.clear();
}

void ButtonGroup::renderer() {
    for (const auto& item : items_) item->renderer();
}

void ButtonGroup::cycle(int ms) {
    for (const auto& item : items_) item->cycle(ms);
}

template <class Touch>
bool ButtonGroup::touchAll(Touch touch) {
    const auto snapshot = items_;
    // This copy of the flag outlives the group, so it is tested before generation_, which dies
    // with the group.
    const auto alive = alive_;
    const unsigned generation = generation_;
    bool any = false;
    for (const auto& item : snapshot) {
        // The touch stands left of ||, so an earlier true never skips a later button.
        any = touch(*item) || any;
        // A listener rebuilt the group or dropped its owner: the rest of the
        // snapshot is no longer on screen.
        if (!*alive || generation != generation_) return any;
    }
    return any;
}

bool ButtonGroup::touchPressed(int px, int py) {
    return touchAll([&](MenuItem& item) { return item.touchPressed(px, py); });
}

bool ButtonGroup::touchDragged(int px, int py) {
    return touchAll([&](MenuItem& item) { return item.touchDragged(px, py); });
}

bool ButtonGroup::touchReleased(int px, int py) {
    return touchAll([&](MenuItem& item) { return item.touchReleased(px, py); });
}
