#pragma once
// A text engine with a fixed-pitch face, so that widths, line breaks and
// baselines can be checked by the pixel: every code point is 10 px wide, a
// line is 30 px high with its baseline 24 px below its top, and a rendered
// line is a solid block of the text's colour.
#include <map>
#include <optional>
#include <string>

#include "platform/TextEngine.h"
#include "platform/Utf8.h"

class FakeTextEngine : public platform::TextEngine {
  public:
    static constexpr int kAdvance = 10;
    static constexpr int kLineHeight = 30;
    static constexpr int kAscent = 24;

    Line renderLine(const std::string& utf8, const platform::TextStyle& style) override {
        lastStyle = style;
        rendered.push_back(utf8);
        const int w = measure(utf8, style);
        cache_ = platform::Bitmap(w > 0 ? w : 1, kLineHeight, 0xFF000000 | style.rgb);
        return {&cache_, kAscent, w};
    }
    int measure(const std::string& utf8, const platform::TextStyle&) override {
        return static_cast<int>(platform::decodeUtf8(utf8).size()) * kAdvance;
    }
    int lineHeight(const platform::TextStyle&) override { return kLineHeight; }
    int ascent(const platform::TextStyle&) override { return kAscent; }
    // Its one monospaced face draws every character.
    bool hasGlyphs(const std::string&, const platform::TextStyle&) override { return true; }
    std::optional<std::string> embeddedFaceFailure() override { return std::nullopt; }

    platform::TextStyle lastStyle;
    std::vector<std::string> rendered;

  private:
    platform::Bitmap cache_;
};

// The first and last rows and columns where `target` holds any ink, or -1.
struct Ink {
    int top = -1, bottom = -1, left = -1, right = -1;
};
inline Ink inkOf(const platform::Bitmap& target, int x0 = 0, int y0 = 0, int x1 = -1, int y1 = -1) {
    if (x1 < 0) x1 = target.width();
    if (y1 < 0) y1 = target.height();
    Ink ink;
    for (int y = y0; y < y1; ++y) {
        for (int x = x0; x < x1; ++x) {
            if ((target.pixelAt(x, y) >> 24) == 0) continue;
            if (ink.top < 0) ink.top = y;
            ink.bottom = y;
            if (ink.left < 0 || x < ink.left) ink.left = x;
            if (x > ink.right) ink.right = x;
        }
    }
    return ink;
}
