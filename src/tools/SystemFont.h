#pragma once
// The embedded font: nearly every text the user reads (labels, dialog rows,
// scores, titles, the multi-line help and tip texts). One face serves all six
// languages, so choosing a font per language always gives the same one.
//
// Single lines take layout y (the baseline moves up by the status-bar offset,
// with the pictures drawn through the canvas); wrapped boxes draw at canvas y.
// Drawing cannot fail: an empty text or a box without room draws nothing.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "platform/Bitmap.h"
#include "tools/LineBreaker.h"
#include "tools/SystemFontManager.h"

class Graphics;

class SystemFont {
  public:
    static constexpr int ALIGN_LEFT = 0;
    static constexpr int ALIGN_CENTER = 1;
    static constexpr int ALIGN_RIGHT = 2;
    static constexpr int ALIGN_CENTER_MIDDLE = 3;
    // Added below every wrapped line, and the fixed term of the middle rules.
    static constexpr int LINE_GAP = 2;
    // Takes the manager's font for English; `fonts` must outlive this object.
    SystemFont(Graphics& graphics, const SystemFontManager& fonts);

    // Chooses the font for one of the six languages (Locale's numbers); all
    // six are drawn in the one embedded face. Other numbers change nothing.
    void loadFontTtfForLanguage(int language);
    const std::string& getFontName() const { return fontName_; }

    // One line with its baseline at y - STATUS_BAR_ADJ_Y; x is its left end,
    // middle or right end by `alignment`. A line feed or carriage return ends
    // the text; "|" is an ordinary character here.
    void drawString(std::string_view text, int x, int y, platform::Bitmap& target, uint32_t colour,
                    int size, int alignment);
    // The text broken into lines in the box (x, y, width, height), at canvas y:
    // "|" breaks a line, the first baseline lies one pitch (line height +
    // LINE_GAP) below y, and nothing is clipped to the box.
    void drawWrappedString(std::string_view text, int x, int y, int width, int height,
                           platform::Bitmap& target, uint32_t colour, int size, int alignment);
    int getStringWidth(std::string_view text, int size);
    // The height of one line at that size; the dialog boxes' row pitch.
    int getStringHeight(int size);

  private:
    // Draws one rendered line with its left end and baseline at (left, baseline).
    // `whole` and `box` are what the drawing layer's text watcher is told.
    void drawLine(const std::string& line, double left, double baseline, platform::Bitmap& target,
                  uint32_t colour, int size, std::string_view whole,
                  const std::optional<platform::Rect>& box);

    Graphics& graphics_;
    const SystemFontManager& fonts_;
    std::string fontName_;
    LineBreakCache breaks_;
};

// A fixed box that holds a text, a colour, a size and an alignment and draws
// itself wrapped each frame; screens make one when they open and destroy it
// when they close, after which it draws nothing.
class NativeTextArea {
  public:
    NativeTextArea(SystemFont& font, std::string text, int x, int y, int width, int height,
                   uint32_t colour, int size, int alignment);

    void renderer(platform::Bitmap& target);
    void destroy() { text_.reset(); }
    // The box does not scroll: nothing to put back.
    void reset() {}
    void setPostion(int x, int y) {
        x_ = x;
        y_ = y;
    }
    void setText(std::string text) { text_ = std::move(text); }
    int getWidth() const { return width_; }
    int getHeight() const { return height_; }

    // The box neither moves, scrolls nor reads keys, and holds no picture:
    // the rest of a screen's life cycle passes it by.
    void init() {}
    void reInit() {}
    void cycle(int elapsedMs) { (void)elapsedMs; }
    void processKeys() {}
    void free() {}
    void enable() {}
    void disable() {}
    void pause() {}
    void resume() {}

  private:
    SystemFont& font_;
    std::optional<std::string> text_;
    int x_;
    int y_;
    int width_;
    int height_;
    uint32_t fontColor_;
    int fontSize_;
    int align_;
};
