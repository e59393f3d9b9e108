#pragma once
// The readability check of one frame. A TextRecorder, set as the drawing
// layer's text watcher, keeps every text drawn into the canvas with the
// pixels its glyphs cover; judgeFrame then holds each text against the
// canvas, its box, the other texts, the buttons on screen and the frame
// drawn without texts, and names every fault it finds.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "platform/Bitmap.h"
#include "tools/TextObserver.h"

namespace readable {

// WCAG 2.x: the least contrast of normal text, and of large text (24 px and
// up, or bold from 19 px).
constexpr double MIN_CONTRAST = 4.5;
constexpr double MIN_CONTRAST_LARGE = 3.0;
constexpr int LARGE_TEXT_PX = 24;
constexpr int LARGE_BOLD_TEXT_PX = 19;

// A canvas pixel a glyph covers (at least half), and the text's colour there.
struct InkPixel {
    int x = 0;
    int y = 0;
    uint32_t rgb = 0;
};

struct SeenText {
    DrawnText::Face face = DrawnText::Face::Embedded;
    std::string text;
    std::string line;
    int sizePx = 0;
    bool bold = false;
    std::optional<platform::Rect> box;
    // Lines of one drawing call share their group.
    int group = 0;
    std::vector<InkPixel> ink;
    platform::Rect inkBox;
    // Drawn before a veil went over the canvas: behind a box or the pause
    // screen, and not judged.
    bool behindVeil = false;
};

class TextRecorder final : public TextObserver {
  public:
    // `canvas` is the canvas bitmap; texts drawn elsewhere are counted apart.
    explicit TextRecorder(const platform::Bitmap& canvas) : canvas_(canvas) {}

    bool textDrawn(const DrawnText& text, const platform::Bitmap& target) override;
    void veilDrawn() override;

    // While set, texts are neither drawn nor recorded: the frame without them.
    bool hiding = false;
    std::vector<SeenText> texts;
    int drawnElsewhere = 0;
    // A copy of the canvas that the platform's overlays are drawn over (the
    // loading screen's caption), watched as the canvas is.
    const platform::Bitmap* overlayFrame = nullptr;

  private:
    const platform::Bitmap& canvas_;
};

struct Fault {
    std::string text;
    std::string what;
};

struct Frame {
    int width = 0;
    int height = 0;
    // The frame drawn without its texts, over the window's black.
    const platform::Bitmap* background = nullptr;
    std::vector<SeenText> texts;
    // The buttons a player can press, in canvas coordinates.
    std::vector<platform::Rect> buttons;
};

double contrastRatio(uint32_t rgbA, uint32_t rgbB);
bool isLargeText(int sizePx, bool bold);
// The text's contrast against the worst tenth of the background under its glyphs.
double worstTenthContrast(const SeenText& text, const platform::Bitmap& background);
std::vector<Fault> judgeFrame(const Frame& frame);

// `frame` over opaque black, as the window shows it.
platform::Bitmap overBlack(const platform::Bitmap& frame);

}  // namespace readable
