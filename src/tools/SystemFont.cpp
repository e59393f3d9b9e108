/*
 * Draws text rendered by the text engine into a bitmap, either as one aligned line or as a wrapped
 * block. Both ways work out a left edge and a baseline and end in drawLine(), which turns the
 * baseline into a top edge and lets the observer hold the line back. A single line takes layout y
 * and subtracts the status-bar offset; a block uses y as given. NativeTextArea keeps the arguments
 * of one block so that it can be drawn repeatedly.
 */
#include "tools/SystemFont.h"

#include <algorithm>

#include "locale/Locale.h"
#include "platform/TextEngine.h"
#include "platform/Utf8.h"
#include "tools/Graphics.h"
#include "tools/LineBreaker.h"

namespace {

constexpr uint32_t kRgbMask = 0x00FFFFFF;

}  // namespace

SystemFont::SystemFont(Graphics& graphics, const SystemFontManager& fonts)
    : graphics_(graphics), fonts_(fonts) {
    loadFontTtfForLanguage(Locale::ENGLISH_LANGUAGE);
}

// A language outside the range leaves the current font name in place.
void SystemFont::loadFontTtfForLanguage(int language) {
    if (language >= Locale::ENGLISH_LANGUAGE && language <= Locale::ITALIAN_LANGUAGE)
        fontName_ = fonts_.mainFontName();
}

// `whole` and `box` do not affect the drawing; they only tell the observer which text and area the
// line belongs to.
void SystemFont::drawLine(const std::string& line, double left, double baseline,
                          platform::Bitmap& target, uint32_t colour, int size,
                          std::string_view whole, const std::optional<platform::Rect>& box) {
    if (line.empty()) return;
    const platform::TextStyle style{fontName_, size, colour & kRgbMask, false};
    const auto rendered = graphics_.textEngine().renderLine(line, style);
    if (rendered.bitmap == nullptr) return;
    const int x = static_cast<int>(left);
    // The bitmap is placed by its top: baseline 50 with an ascent of 16 gives 34.
    const int y = static_cast<int>(baseline) - rendered.ascent;
    // Asking textObserved() first spares the copy of the whole text when nobody is watching.
    if (graphics_.textObserved() &&
        !graphics_.reportText({DrawnText::Face::Embedded, std::string(whole), line, style.rgb, size,
                               style.bold, rendered.bitmap, x, y, box},
                              target)) {
        return;
    }
    target.draw(*rendered.bitmap, x, y);
}

void SystemFont::drawString(std::string_view text, int x, int y, platform::Bitmap& target,
                            uint32_t colour, int size, int alignment) {
    const std::string line = platform::firstLine(text);
    if (line.empty()) return;
    const double w = getStringWidth(line, size);
    const double h = getStringHeight(size);
    double left = x;
    double baseline = y - graphics_.statusBarAdjY();
    switch (alignment) {
        case ALIGN_CENTER:
            left = x - w / 2;
            break;
        case ALIGN_RIGHT:
            left = x - w;
            break;
        case ALIGN_CENTER_MIDDLE:
            left = x - w / 2;
            baseline += LINE_GAP + h / 2;
            break;
        default:
            break;
    }
    drawLine(line, left, baseline, target, colour, size, text, graphics_.textBox());
}

void SystemFont::drawWrappedString(std::string_view text, int x, int y, int width, int height,
                                   platform::Bitmap& target, uint32_t colour, int size,
                                   int alignment) {
    // "|" breaks a line; the laid-out text opens with an empty line, which
    // takes its pitch but is not drawn.
    std::string prepared = "\n";
    prepared.reserve(text.size() + 1);
    for (char c : text) prepared.push_back(c == '|' ? '\n' : c);
    const platform::TextStyle style{fontName_, size, colour & kRgbMask, false};
    platform::TextEngine& engine = graphics_.textEngine();
    // The lines belong to the cache, which may drop them on a later lines() call, so the loop
    // below must be done with them before another text is broken.
    const auto& lines = breaks_.lines(prepared, width, fontName_, size, [&](const std::string& s) {
        return engine.measure(s, style);
    });
    const double lineHeight = engine.lineHeight(style);
    const double pitch = lineHeight + LINE_GAP;
    double baseline = y;
    if (alignment == ALIGN_CENTER_MIDDLE) {
        // The opening empty line is counted: two drawn lines of height 20 give a block of 60 plus
        // three gaps. A block taller than the box makes the offset negative and starts higher.
        const double block =
            static_cast<double>(lines.size()) * (static_cast<int>(lineHeight) + LINE_GAP);
        baseline = y + (height - block) / 2 + size / 2.0 + LINE_GAP;
    }
    // Starts at 1 to pass over the opening empty line. The pitch is added before the empty check,
    // so blank lines keep their space. `height` does not end the loop.
    for (size_t m = 1; m < lines.size(); ++m) {
        baseline += pitch;
        const std::string& line = lines[m];
        if (line.empty()) continue;
        const double w = engine.measure(line, style);
        double left = x;
        if (alignment == ALIGN_CENTER || alignment == ALIGN_CENTER_MIDDLE) {
            left = x + (width - w) / 2;
        } else if (alignment == ALIGN_RIGHT) {
            left = x + width - w;
        }
        drawLine(line, left, baseline, target, colour, size, text,
                 platform::Rect{x, y, width, height});
    }
}

int SystemFont::getStringWidth(std::string_view text, int size) {
    const std::string line = platform::firstLine(text);
    if (line.empty()) return 0;
    // Uses the same face, size and weight as drawLine(), so alignment agrees with what is drawn.
    return graphics_.textEngine().measure(line, {fontName_, size, 0, false});
}

int SystemFont::getStringHeight(int size) {
    // Every line of the face has the same height, whatever it holds.
    return graphics_.textEngine().lineHeight({fontName_, size, 0, false});
}

// The font is held by reference and must outlive this object.
NativeTextArea::NativeTextArea(SystemFont& font, std::string text, int x, int y, int width,
                               int height, uint32_t colour, int size, int alignment)
    : font_(font),
      text_(std::move(text)),
      x_(x),
      y_(y),
      width_(width),
      height_(height),
      fontColor_(colour),
      fontSize_(size),
      align_(alignment) {}

void NativeTextArea::renderer(platform::Bitmap& target) {
    if (!text_) return;
    font_.drawWrappedString(*text_, x_, y_, width_, height_, target, fontColor_, fontSize_, align_);
}
