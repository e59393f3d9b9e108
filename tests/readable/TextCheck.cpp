/*
 * Collects the glyph pixels of the texts drawn on a canvas and judges from them whether a player
 * could read the frame. TextRecorder turns each drawn line into a SeenText with its ink pixels,
 * their bounding box and a group number, and veilDrawn marks the ones recorded so far as covered.
 * judgeFrame then takes the texts in drawing order and reports ink that leaves the canvas or its
 * box, lies on a foreign button, meets another text or stands out too little from the background.
 * Coordinates are canvas pixels throughout, so the background and the buttons have to use the same
 * origin.
 */
#include "readable/TextCheck.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <map>
#include <set>

namespace readable {

namespace {

constexpr uint32_t OPAQUE_BLACK = 0xFF000000;
// Alpha from which a glyph pixel counts as ink: 127 is dropped as a soft edge, 128 is kept.
constexpr uint32_t HALF_COVERED = 128;
// The share of the background pixels under a text that decides its contrast.
constexpr double WORST_SHARE = 0.1;

// Linear light for each sRGB byte, computed once on the first call because contrast is worked out
// per ink pixel. Bytes 0 to 10 take the straight part of the curve (10 / 255 = 0.0392), 11 and up
// the power.
const std::array<double, 256>& linearTable() {
    static const std::array<double, 256> table = [] {
        std::array<double, 256> t{};
        for (int i = 0; i < 256; ++i) {
            const double c = i / 255.0;
            t[i] = c <= 0.03928 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
        }
        return t;
    }();
    return table;
}

double luminance(uint32_t rgb) {
    const auto& lin = linearTable();
    return 0.2126 * lin[(rgb >> 16) & 0xFF] + 0.7152 * lin[(rgb >> 8) & 0xFF] +
           0.0722 * lin[rgb & 0xFF];
}

// The straight RGB of a premultiplied pixel.
uint32_t straightRgb(uint32_t argb) {
    const uint32_t a = argb >> 24;
    // A fully transparent pixel has no colour to recover, and the division below would be by zero.
    if (a == 0) return 0;
    auto channel = [&](int shift) {
        // Adding a / 2 rounds to nearest: alpha 128 with a stored 64 gives (16320 + 64) / 128 =
        // 128.
        return std::min<uint32_t>(255, (((argb >> shift) & 0xFF) * 255 + a / 2) / a);
    };
    return channel(16) << 16 | channel(8) << 8 | channel(0);
}

bool inside(const platform::Rect& r, int x, int y) {
    return x >= r.x && y >= r.y && x < r.x + r.w && y < r.y + r.h;
}

bool sameRect(const platform::Rect& a, const platform::Rect& b) {
    return a.x == b.x && a.y == b.y && a.w == b.w && a.h == b.h;
}

bool contains(const platform::Rect& outer, const platform::Rect& inner) {
    return inner.x >= outer.x && inner.y >= outer.y && inner.x + inner.w <= outer.x + outer.w &&
           inner.y + inner.h <= outer.y + outer.h;
}

// Strict comparisons, so rectangles that merely share an edge do not overlap.
bool overlaps(const platform::Rect& a, const platform::Rect& b) {
    return a.x < b.x + b.w && b.x < a.x + a.w && a.y < b.y + b.h && b.y < a.y + a.h;
}

std::string describe(const platform::Rect& r) {
    return std::to_string(r.x) + "," + std::to_string(r.y) + " " + std::to_string(r.w) + "x" +
           std::to_string(r.h);
}

std::string hex(uint32_t rgb) {
    char out[8];
    std::snprintf(out, sizeof out, "#%06x", rgb & 0xFFFFFF);
    return out;
}

std::string ratio(double r) {
    char out[16];
    std::snprintf(out, sizeof out, "%.2f:1", r);
    return out;
}

}  // namespace

// While hiding is set nothing is recorded and the answer is false; every other path answers true.
// Bitmaps are told apart by address, and text drawn on one that is neither the canvas nor the
// overlay frame is only counted.
bool TextRecorder::textDrawn(const DrawnText& text, const platform::Bitmap& target) {
    if (hiding) return false;
    if (&target != &canvas_ && &target != overlayFrame) {
        ++drawnElsewhere;
        return true;
    }
    SeenText seen;
    seen.face = text.face;
    seen.text = text.text;
    seen.line = text.line;
    seen.sizePx = text.sizePx;
    seen.bold = text.bold;
    seen.box = text.box;
    // Consecutive lines of one text (one wrapped box) make one group.
    const bool sameCall = !texts.empty() && texts.back().text == text.text &&
                          texts.back().box.has_value() == text.box.has_value() &&
                          (!text.box || sameRect(*texts.back().box, *text.box));
    // Only the last recorded text is compared, so the texts A, A, B, A in one box get the groups
    // 0, 0, 1, 2. judgeFrame lets texts of one group touch.
    seen.group = texts.empty() ? 0 : texts.back().group + (sameCall ? 0 : 1);
    const platform::Bitmap& pixels = *text.pixels;
    const uint32_t* p = pixels.pixels();
    int left = INT32_MAX, top = INT32_MAX, right = INT32_MIN, bottom = INT32_MIN;
    for (int y = 0; p && y < pixels.height(); ++y) {
        for (int x = 0; x < pixels.width(); ++x) {
            const uint32_t argb = p[static_cast<size_t>(y) * pixels.width() + x];
            if ((argb >> 24) < HALF_COVERED) continue;
            const int cx = text.x + x;
            const int cy = text.y + y;
            const uint32_t rgb =
                text.face == DrawnText::Face::Bitmap ? straightRgb(argb) : text.rgb & 0xFFFFFF;
            seen.ink.push_back({cx, cy, rgb});
            left = std::min(left, cx);
            top = std::min(top, cy);
            right = std::max(right, cx);
            bottom = std::max(bottom, cy);
        }
    }
    // Blank text is dropped here, which keeps the start values of the box out of the sums below
    // and guarantees ink in every recorded text.
    if (seen.ink.empty()) return true;
    seen.inkBox = {left, top, right - left + 1, bottom - top + 1};
    texts.push_back(std::move(seen));
    return true;
}

void TextRecorder::veilDrawn() {
    // Texts drawn after this call keep their flag unset and are still judged.
    for (SeenText& t : texts) t.behindVeil = true;
}

// Symmetric in its arguments; runs from 1 for equal colours to 1.05 / 0.05 = 21 for black and
// white.
double contrastRatio(uint32_t rgbA, uint32_t rgbB) {
    const double a = luminance(rgbA);
    const double b = luminance(rgbB);
    return (std::max(a, b) + 0.05) / (std::min(a, b) + 0.05);
}

bool isLargeText(int sizePx, bool bold) {
    return sizePx >= LARGE_TEXT_PX || (bold && sizePx >= LARGE_BOLD_TEXT_PX);
}

// The contrast at the border of the worst tenth, so a few bad pixels do not condemn a text: of 250
// ratios it is the one at index 25 in rising order. With no ink on the background it returns 0,
// below any real ratio.
double worstTenthContrast(const SeenText& text, const platform::Bitmap& background) {
    std::vector<double> ratios;
    ratios.reserve(text.ink.size());
    for (const InkPixel& ink : text.ink) {
        if (!inside({0, 0, background.width(), background.height()}, ink.x, ink.y)) continue;
        // The background's alpha is ignored, so its pixels should be opaque, as overBlack starts
        // them.
        ratios.push_back(contrastRatio(ink.rgb, background.pixelAt(ink.x, ink.y) & 0xFFFFFF));
    }
    if (ratios.empty()) return 0;
    const auto at = ratios.begin() + static_cast<std::ptrdiff_t>(ratios.size() * WORST_SHARE);
    std::nth_element(ratios.begin(), at, ratios.end());
    return *at;
}

std::vector<Fault> judgeFrame(const Frame& frame) {
    std::vector<Fault> faults;
    // Keeps a line from being reported twice with the same message.
    std::set<std::pair<std::string, std::string>> said;
    auto fault = [&](const SeenText& t, const std::string& what) {
        if (said.insert({t.line, what}).second) faults.push_back({t.line, what});
    };
    const platform::Rect canvas{0, 0, frame.width, frame.height};
    // Which text's glyphs cover each canvas pixel, for the overlaps.
    std::vector<int> owner(static_cast<size_t>(frame.width) * frame.height, -1);
    std::set<std::pair<int, int>> overlapping;
    for (size_t i = 0; i < frame.texts.size(); ++i) {
        const SeenText& t = frame.texts[i];
        // A text wholly off the canvas (a panel slid out of view) shows nothing.
        if (t.behindVeil || !overlaps(canvas, t.inkBox)) continue;
        if (!contains(canvas, t.inkBox))
            fault(t, "reaches outside the canvas (its glyphs cover " + describe(t.inkBox) +
                         " of a " + std::to_string(frame.width) + "x" +
                         std::to_string(frame.height) + " canvas)");
        if (t.box && !contains(*t.box, t.inkBox))
            fault(t, "reaches outside its box " + describe(*t.box) + " (its glyphs cover " +
                         describe(t.inkBox) + ")");
        for (const platform::Rect& button : frame.buttons) {
            // A button with exactly the text's box is the one it labels.
            if (t.box && sameRect(*t.box, button)) continue;
            const bool over = std::any_of(t.ink.begin(), t.ink.end(), [&](const InkPixel& p) {
                return inside(button, p.x, p.y);
            });
            if (over) fault(t, "lies over a button it does not label, at " + describe(button));
        }
        for (const InkPixel& p : t.ink) {
            // Ink beyond the edge would index outside owner.
            if (!inside(canvas, p.x, p.y)) continue;
            int& o = owner[static_cast<size_t>(p.y) * frame.width + p.x];
            // The first group to reach a pixel keeps it, so the pair always holds the earlier text
            // first. The set reduces many shared pixels to one pair.
            if (o >= 0 && frame.texts[o].group != t.group) {
                overlapping.insert({o, static_cast<int>(i)});
            } else {
                o = static_cast<int>(i);
            }
        }
        if (frame.background) {
            const double need = isLargeText(t.sizePx, t.bold) ? MIN_CONTRAST_LARGE : MIN_CONTRAST;
            const double got = worstTenthContrast(t, *frame.background);
            if (got < need) {
                fault(t, "has a contrast of " + ratio(got) +
                             " against the background under its "
                             "glyphs (needs " +
                             ratio(need) + ", " + std::to_string(t.sizePx) + " px, text " +
                             hex(t.ink.front().rgb) + ")");
            }
        }
    }
    // Reported after all other faults, and against the later text, which was drawn on top.
    for (auto [a, b] : overlapping)
        fault(frame.texts[b], "overlaps the text \"" + frame.texts[a].line + "\"");
    return faults;
}

platform::Bitmap overBlack(const platform::Bitmap& frame) {
    platform::Bitmap shown(frame.width(), frame.height(), OPAQUE_BLACK);
    shown.draw(frame, 0, 0);
    return shown;
}

}  // namespace readable
