#pragma once
// A watcher of drawn text, for the tools that check what a player can read.
// Every line of text the drawing layer draws (embedded font, device font,
// bitmap font) is reported just before it reaches its target, with its
// pixels, where they land and the box it belongs to. With no watcher set,
// drawing pays one pointer test per line.
#include <cstdint>
#include <optional>
#include <string>

#include "platform/Bitmap.h"

struct DrawnText {
    enum class Face { Embedded, Device, Bitmap };
    Face face = Face::Embedded;
    // The whole text of the drawing call, and the line this report draws.
    std::string text;
    std::string line;
    // The style's colour (RGB); a bitmap font's glyphs carry their own colours.
    uint32_t rgb = 0;
    int sizePx = 0;
    bool bold = false;
    // The line's pixels and the target point their top-left corner lands on.
    const platform::Bitmap* pixels = nullptr;
    int x = 0;
    int y = 0;
    // The box the text must stay in, in the target's coordinates: a wrapped
    // text's box, the button a label names, the dialog box a row belongs to.
    std::optional<platform::Rect> box;
};

class TextObserver {
  public:
    virtual ~TextObserver() = default;
    // Called before the line is drawn into `target`; false leaves it undrawn.
    virtual bool textDrawn(const DrawnText& text, const platform::Bitmap& target) = 0;
    // A veil went over the whole canvas (behind a box or the pause screen):
    // the texts drawn before it lie behind it, not meant to be read.
    virtual void veilDrawn() {}
};
