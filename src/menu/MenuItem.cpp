/*
 * Turns pointer events into button looks and a listener call, and draws the frame with its label.
 * Press and drag set selected, and a release fires only while it is set, so dragging off a button
 * cancels it.
 */
#include "menu/MenuItem.h"

#include "tools/Graphics.h"
#include "tools/SystemFont.h"

namespace {
constexpr int kNormalLook = 0;
constexpr int kPressedLook = 1;
}  // namespace

MenuItem::MenuItem(const WidgetContext& context, int type)
    : MenuActor(context, type), fontSize(context.labelFontSize) {}

void MenuItem::renderer() {
    if (!visible || !sprite) return;
    MenuActor::renderer();
    if (strName.empty()) return;
    SystemFont& font = context_.font;
    const int h = font.getStringHeight(fontSize / 2);
    const int labelX = static_cast<int>(x + width / 2.0);
    // With y 100, height 40 and a measured h of 10, the label is drawn at 125, half its height
    // below the middle.
    const int labelY = static_cast<int>(y + height / 2.0 + h / 2.0);
    Graphics& g = context_.graphics;
    // A named object, so that the scope lasts until drawString has returned.
    const Graphics::TextBoxScope button(g, {x, y - g.statusBarAdjY(), width, height});
    font.drawString(strName, labelX, labelY, g.canvas(), fontColor, fontSize,
                    SystemFont::ALIGN_CENTER);
}

bool MenuItem::touchPressed(int px, int py) {
    if (!visible || !contains(px, py)) return false;
    selected = true;
    setState(kPressedLook, true);
    return true;
}

bool MenuItem::touchDragged(int px, int py) {
    if (!visible) return false;
    // Sliding onto the button selects it even when the press began elsewhere. The test uses the
    // size of the look shown before setState changes it.
    if (contains(px, py)) {
        selected = true;
        setState(kPressedLook, true);
        return true;
    }
    setState(kNormalLook, true);
    selected = false;
    return false;
}

bool MenuItem::touchReleased(int px, int py) {
    if (!visible || !contains(px, py)) return false;
    if (selected) {
        // The listener may drop its last reference to this button.
        const auto keepAlive = weak_from_this().lock();
        // Done before onFire, so a look the listener sets is not overwritten.
        setState(kNormalLook, true);
        if (listener != nullptr) listener->onFire(this, type);
    }
    // This write follows onFire, so the button must still exist here.
    selected = false;
    return true;
}
