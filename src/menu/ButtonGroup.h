#pragma once
// The live buttons of a screen or box, drawn and touched together. A
// button's action may rebuild the group (or destroy its owner): touches go to
// a snapshot of the buttons, the firing button stays alive until its event
// ends, and the walk stops as soon as the group has changed under it.
#include <memory>
#include <vector>

#include "menu/MenuItem.h"

class ButtonGroup {
  public:
    ButtonGroup() = default;
    ButtonGroup(const ButtonGroup&) = delete;
    ButtonGroup& operator=(const ButtonGroup&) = delete;
    ~ButtonGroup() { *alive_ = false; }

    MenuItem& add(std::shared_ptr<MenuItem> item);
    void clear();
    const std::vector<std::shared_ptr<MenuItem>>& items() const { return items_; }
    bool empty() const { return items_.empty(); }

    void renderer();
    void cycle(int ms);
    // Each answers true when some button answered true.
    bool touchPressed(int px, int py);
    bool touchDragged(int px, int py);
    bool touchReleased(int px, int py);

  private:
    template <class Touch>
    bool touchAll(Touch touch);

    std::vector<std::shared_ptr<MenuItem>> items_;
    unsigned generation_ = 0;
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};
