#pragma once
// The button: a MenuActor with an optional centred label, a selection flag
// and a listener told when it fires. Look 0 is the normal look and look 1
// the pressed one; screens add and switch to further looks themselves.
//
// Selection of a visible button:
//   press inside            selected, look 1 (restarted)
//   drag inside             selected, look 1 (restarted)
//   drag outside            not selected, look 0 (restarted)
//   release inside          if selected: look 0, fires; then not selected
//   press/release outside   unchanged
// A hidden button answers false and changes nothing.
//
// A listener often rebuilds the list the button is in. Buttons are shared
// objects (make them with makeButton): while one fires it keeps itself alive,
// so its owner may drop it during onFire.
#include <memory>
#include <string>

#include "interfaces/ActionEvent.h"
#include "menu/MenuActor.h"

class MenuItem : public MenuActor, public std::enable_shared_from_this<MenuItem> {
  public:
    MenuItem(const WidgetContext& context, int type);

    void setListener(ActionEvent* l) { listener = l; }
    void setStrName(std::string name) { strName = std::move(name); }
    const std::string& getStrName() const { return strName; }
    void setFont(int font) { fontName = font; }
    int getFont() const { return fontName; }
    void setColor(uint32_t colour) { fontColor = colour; }
    uint32_t getColor() const { return fontColor; }
    void setFontSize(int size) { fontSize = size; }
    int getFontSize() const { return fontSize; }
    void setIndex(int i) { index = i; }
    int getIndex() const { return index; }
    void setWidth(int w) { width = w; }
    void setHeight(int h) { height = h; }

    // The frame, then the label centred on the button.
    void renderer() override;
    bool touchPressed(int px, int py) override;
    bool touchDragged(int px, int py) override;
    // True when the release lies inside, fired or not (the dialog boxes take
    // it as their answer). During onFire the button is still selected and
    // already shows look 0.
    bool touchReleased(int px, int py) override;

    bool selected = false;
    ActionEvent* listener = nullptr;

  protected:
    std::string strName;
    int index = 0;
    int fontName = 0;
    uint32_t fontColor = 0;
    int fontSize;
};

// The usual button picture: `looks` equal frames side by side; look k shows
// frame k alone. A still frame needs no duration, but the sheet wants one.
constexpr int BUTTON_FRAME_MS = 400;

// Builds a button from a picture strip: one state per look, look 0 shown,
// placed at (x, y) with its listener. `Item` may be any MenuItem kind.
template <class Item = MenuItem>
std::shared_ptr<Item> makeButton(const WidgetContext& context, int type,
                                 const platform::Bitmap* strip, int x, int y,
                                 ActionEvent* listener = nullptr, int looks = 2) {
    auto item = std::make_shared<Item>(context, type);
    item->initialize(std::make_shared<ImageSet>(1));
    const int frames = looks > 0 ? looks : 1;
    const int w = strip ? strip->width() / frames : 0;
    const int h = strip ? strip->height() : 0;
    const std::vector<int> durations(frames, BUTTON_FRAME_MS);
    const std::vector<int> widths(frames, w);
    const std::vector<int> heights(frames, h);
    for (int look = 0; look < frames; ++look) {
        item->addState(strip, durations, widths, heights, {look});
    }
    item->updateSprite();
    item->setX(x);
    item->setY(y);
    item->setListener(listener);
    return item;
}
