#pragma once
// The seven bitmap fonts. Each is a strip picture holding its glyphs side by
// side, described by two lines of the glyph table "font.txt": line 2f holds
// font f's characters in strip order, line 2f + 1 the comma-separated x
// edges of its glyphs (one entry more than characters). Glyph k spans the
// strip's columns from edge k (included) to edge k + 1 (excluded), over the
// strip's full height; a character's glyph is its first occurrence.
//
// The table is read once when the canvas is built; the strips arrive later
// from the image registry, which appends them in font order.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/Bitmap.h"

namespace platform {
class Files;
}
class Graphics;

class UIFont {
  public:
    static constexpr int FONT_0 = 0;
    static constexpr int FONT_1 = 1;
    static constexpr int FONT_2 = 2;
    static constexpr int FONT_3 = 3;
    static constexpr int FONT_4 = 4;
    static constexpr int FONT_5 = 5;
    static constexpr int FONT_6 = 6;
    static constexpr int MAX_FONT = 6;
    // What a character a font lacks counts in stringWidth, on every screen size.
    static constexpr int MEASURED_BLANK_WIDTH = 5;

    // `blankCharWidth` is UIFONT_BLANK_CHAR_WIDTH, the drawing advance for a
    // character the font lacks.
    UIFont(Graphics& graphics, int blankCharWidth);

    // Reads the glyph table from the application folder (`path` is
    // GAME_TIMER_WATCH_PATH + "font.txt"); false when it cannot be read.
    bool initFonts(const platform::Files& files, const std::string& path);
    // The same from the table's text: split at line feeds only.
    void initFontsFromText(std::string_view table);
    // The strip of the next font, in font order (the image registry's call).
    void addFontImage(platform::Bitmap strip) { imgFonts_.push_back(std::move(strip)); }
    int fontCount() const { return static_cast<int>(chars_.size()); }

    // Glyph tops at y - STATUS_BAR_ADJ_Y, first glyph's left edge at x.
    void drawString(platform::Bitmap& target, std::string_view text, int x, int y,
                    int font = FONT_0);
    // One character as drawString draws it, at (x, y); gives 0.
    int drawFontCode1(platform::Bitmap& target, char32_t character, int font, int x, int y);
    // Copies the source rectangle (sourceX, sourceY, width, height) onto the
    // target at x and y - STATUS_BAR_ADJ_Y, blending by alpha.
    void drawClippedImage(platform::Bitmap& target, const platform::Bitmap& source, int x, int y,
                          int width, int height, int sourceX, int sourceY);
    int stringWidth(std::string_view text, int font) const;
    int stringWidth(std::u32string_view text, int font) const;
    int charWidth(char32_t character, int font) const;
    int getHeight(int font) const;

  private:
    // The glyph index of `c` in `font`, or -1.
    int glyphOf(char32_t c, int font) const;
    int glyphWidth(int glyph, int font) const;
    int glyphLeft(int glyph, int font) const;
    // Draws the character's glyph at the pen; the pen's advance.
    int drawGlyph(platform::Bitmap& target, char32_t c, int font, int x, int y);
    // drawString while the drawing layer's text watcher looks on.
    void drawObserved(platform::Bitmap& target, std::string_view text, int x, int y, int font);

    Graphics& graphics_;
    int blankCharWidth_;
    std::vector<std::u32string> chars_;      // each font's glyph line
    std::vector<std::vector<int>> x_chars_;  // each font's glyph edges
    std::vector<platform::Bitmap> imgFonts_;
};

// Breaks a text into rows that fit a width measured in a bitmap font; the
// dialog boxes measure with FONT_4 and draw the rows in the embedded font.
// "|" forces a row break and never shows, a row breaks at its last space
// (dropping that one space), tabs and carriage returns the scan passes become
// spaces, and a word wider than the width is cut.
class StringUtils {
  public:
    StringUtils() = delete;
    static std::vector<std::string> initRowString(const UIFont& fonts, std::string_view text,
                                                  int font, int width);
};

// A box of bitmap-font rows: the text broken for the box width less a 2 px
// margin on each side. It neither scrolls nor draws in the game; reset and
// cycle are kept for the screens that call them.
class TextArea {
  public:
    static constexpr int ALIGN_LEFT = 0;
    static constexpr int ALIGN_CENTER = 1;
    static constexpr int ALIGN_RIGHT = 2;
    static constexpr int MARGIN = 2;
    static constexpr int gapHeight = 4;

    TextArea(const UIFont& fonts, std::string_view text, int font, int x, int y, int width,
             int height);
    void reset() {}
    void cycle(int elapsedMs) { (void)elapsedMs; }
    const std::vector<std::string>& rows() const { return rows_; }
    int contentHeight() const { return contentHeight_; }
    int align = ALIGN_LEFT;

  private:
    std::vector<std::string> rows_;
    int contentHeight_ = 0;
};
