#pragma once
// Draws text in a named font into bitmaps. The embedded face and the device
// faces ("Arial", "Calibri", "Rosemary", ...) map to font files shipped with
// the system; unknown names fall back to the embedded face. Rendered text is
// cached within a bound, so drawing the same label every frame costs a copy.
#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "platform/Bitmap.h"

namespace platform {

enum class TextAlign { Left, Center, Right };

struct TextStyle {
    std::string font = "embedded";
    int sizePx = 20;
    uint32_t rgb = 0xFFFFFF;
    bool bold = false;
};

class TextEngine {
  public:
    virtual ~TextEngine() = default;
    // One line, no wrapping; the bitmap is tight around the ink box's advance,
    // `ascent` is the baseline's row within it.
    struct Line {
        const Bitmap* bitmap = nullptr;  // owned by the cache, valid until the next call
        int ascent = 0;
        int advance = 0;
    };
    virtual Line renderLine(const std::string& utf8, const TextStyle& style) = 0;
    // Width in pixels of one line.
    virtual int measure(const std::string& utf8, const TextStyle& style) = 0;
    // The font's line height (ascent + descent + gap) in pixels.
    virtual int lineHeight(const TextStyle& style) = 0;
    virtual int ascent(const TextStyle& style) = 0;
    // True when the style's own face, without any fallback, has a glyph for
    // every character of the text.
    virtual bool hasGlyphs(const std::string& utf8, const TextStyle& style) = 0;
    // Why the embedded face cannot draw (its file missing or unreadable,
    // named), or nothing when it can. Without it nearly no text shows, so
    // the start stops on this as it does on a missing picture.
    virtual std::optional<std::string> embeddedFaceFailure() = 0;
};

// The system's file of the embedded face, from the system's font package.
inline constexpr const char* SYSTEM_EMBEDDED_FACE =
    "/usr/share/fonts/truetype/wqy/wqy-microhei.ttc";

// The shared implementation over SDL_ttf, drawing the embedded face from
// `embeddedFace`.
std::unique_ptr<TextEngine> makeTextEngine(
    const std::filesystem::path& embeddedFace = SYSTEM_EMBEDDED_FACE);

}  // namespace platform
