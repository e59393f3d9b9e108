#pragma once
// What every widget needs from the canvas: where it draws, the font of its
// label, the run clock of its animation and the label size every button
// starts with (MENU_ITEM_STRING_FONT_SIZE of the screen-size set in force).
namespace platform {
class Platform;
}
class Graphics;
class SystemFont;

struct WidgetContext {
    Graphics& graphics;
    SystemFont& font;
    platform::Platform& platform;
    int labelFontSize = 25;
};
