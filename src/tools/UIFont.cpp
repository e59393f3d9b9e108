/*
 * Keeps the bitmap fonts as parallel lists of characters, glyph edges and strip pictures, and uses
 * them to measure text, draw it and break it into rows. Loading the table fills the first two
 * lists together, while strips are appended separately, so widths are known before a strip exists
 * and drawing until then only advances the pen. To draw, a character becomes a glyph index and
 * then a column range of the strip. Row breaking rests on the same glyph widths, and a text box
 * keeps the resulting rows and their total height.
 */
#include "tools/UIFont.h"

#include <cctype>
#include <charconv>

#include "framework/Tools.h"
#include "platform/Files.h"
#include "platform/Utf8.h"
#include "tools/Graphics.h"

namespace {

// An edge entry's value; white space around it does not count, and anything
// that is not a number reads as 0.
int parseEdge(std::string_view entry) {
    // from_chars does not skip leading white space, so it is removed here first.
    while (!entry.empty() && std::isspace(static_cast<unsigned char>(entry.front()))) {
        entry.remove_prefix(1);
    }
    int value = 0;
    // Parsing stops at the first character that is no digit, so " 17\r" gives 17; on failure value
    // keeps its 0.
    std::from_chars(entry.data(), entry.data() + entry.size(), value);
    return value;
}

}  // namespace

UIFont::UIFont(Graphics& graphics, int blankCharWidth)
    : graphics_(graphics), blankCharWidth_(blankCharWidth) {}

bool UIFont::initFonts(const platform::Files& files, const std::string& path) {
    const auto bytes = files.readApp(path);
    if (!bytes) return false;
    initFontsFromText(
        std::string_view(reinterpret_cast<const char*>(bytes->data()), bytes->size()));
    return true;
}

// Appends to the lists: a second call adds fonts after the existing ones instead of replacing
// them.
void UIFont::initFontsFromText(std::string_view table) {
    const auto lines = Tools::splitString(table, '\n');
    for (size_t i = 0; i < lines.size(); i += 2) {
        chars_.push_back(platform::decodeUtf8(lines[i]));
        std::vector<int> edges;
        // A last character line with no edge line still gets an empty edge list, which keeps both
        // lists the same length; its glyphs then measure 0.
        if (i + 1 < lines.size()) {
            for (const std::string& e : Tools::splitString(lines[i + 1], ',')) {
                edges.push_back(parseEdge(e));
            }
        }
        x_chars_.push_back(std::move(edges));
    }
}

// The range check for the font number lives here; glyphLeft and glyphWidth index without one, so
// call them only with a glyph found by this method.
int UIFont::glyphOf(char32_t c, int font) const {
    if (font < 0 || font >= fontCount()) return -1;
    const size_t at = chars_[font].find(c);
    return at == std::u32string::npos ? -1 : static_cast<int>(at);
}

int UIFont::glyphLeft(int glyph, int font) const {
    const auto& edges = x_chars_[font];
    return glyph < static_cast<int>(edges.size()) ? edges[glyph] : 0;
}

int UIFont::glyphWidth(int glyph, int font) const {
    const auto& edges = x_chars_[font];
    // The last edge only closes the glyph before it: with edges 0,10,25 glyph 1 is 15 wide and
    // glyph 2 gives 0.
    if (glyph + 1 >= static_cast<int>(edges.size())) return 0;
    return edges[glyph + 1] - edges[glyph];
}

int UIFont::charWidth(char32_t character, int font) const {
    const int glyph = glyphOf(character, font);
    return glyph < 0 ? 0 : glyphWidth(glyph, font);
}

int UIFont::stringWidth(std::u32string_view text, int font) const {
    // A text that is exactly one space measures nothing.
    if (text == U" ") return 0;
    int width = 0;
    for (char32_t c : text) {
        const int glyph = glyphOf(c, font);
        // Measuring counts a missing character as 5, while drawing advances by blankCharWidth_, so
        // the two can differ for such text.
        width += glyph < 0 ? MEASURED_BLANK_WIDTH : glyphWidth(glyph, font);
    }
    return width;
}

int UIFont::stringWidth(std::string_view text, int font) const {
    return stringWidth(platform::decodeUtf8(text), font);
}

int UIFont::getHeight(int font) const {
    return font >= 0 && font < static_cast<int>(imgFonts_.size()) ? imgFonts_[font].height() : 0;
}

int UIFont::drawGlyph(platform::Bitmap& target, char32_t c, int font, int x, int y) {
    const int glyph = glyphOf(c, font);
    if (glyph < 0) return blankCharWidth_;
    const int width = glyphWidth(glyph, font);
    if (font < static_cast<int>(imgFonts_.size())) {
        const platform::Bitmap& strip = imgFonts_[font];
        drawClippedImage(target, strip, x, y, width, strip.height(), glyphLeft(glyph, font), 0);
    }
    return width;
}

int UIFont::drawFontCode1(platform::Bitmap& target, char32_t character, int font, int x, int y) {
    if (graphics_.textObserved()) {
        drawObserved(target, platform::encodeUtf8(std::u32string(1, character)), x, y, font);
    } else {
        drawGlyph(target, character, font, x, y);
    }
    return 0;
}

void UIFont::drawClippedImage(platform::Bitmap& target, const platform::Bitmap& source, int x,
                              int y, int width, int height, int sourceX, int sourceY) {
    target.draw(source, {sourceX, sourceY, width, height}, x, y - graphics_.statusBarAdjY());
}

void UIFont::drawString(platform::Bitmap& target, std::string_view text, int x, int y, int font) {
    if (graphics_.textObserved()) return drawObserved(target, text, x, y, font);
    int pen = x;
    for (char32_t c : platform::decodeUtf8(text)) pen += drawGlyph(target, c, font, pen, y);
}

void UIFont::drawObserved(platform::Bitmap& target, std::string_view text, int x, int y, int font) {
    // The glyphs are set on a line of their own first, so that the watcher
    // sees the whole text at once, in the glyphs' own colours.
    const std::u32string chars = platform::decodeUtf8(text);
    int width = 0;
    for (char32_t c : chars) {
        const int glyph = glyphOf(c, font);
        width += glyph < 0 ? blankCharWidth_ : glyphWidth(glyph, font);
    }
    const int shift = graphics_.statusBarAdjY();
    platform::Bitmap line(width, getHeight(font));
    int pen = 0;
    // drawClippedImage subtracts the status-bar offset, so passing that offset as y puts the
    // glyphs at row 0 of the line bitmap.
    for (char32_t c : chars) pen += drawGlyph(line, c, font, pen, shift);
    const std::string utf8(text);
    if (line.empty() ||
        !graphics_.reportText({DrawnText::Face::Bitmap, utf8, utf8, 0, getHeight(font), false,
                               &line, x, y - shift, graphics_.textBox()},
                              target)) {
        return;
    }
    target.draw(line, x, y - shift);
}

namespace {

bool isRowBreak(char32_t c) {
    return c == U' ' || c == U'|';
}

}  // namespace

std::vector<std::string> StringUtils::initRowString(const UIFont& fonts, std::string_view text,
                                                    int font, int width) {
    std::vector<std::string> rows;
    std::u32string c = platform::decodeUtf8(text);
    const int n = static_cast<int>(c.size());
    if (n == 0) return rows;
    // "w" is taken as the widest character: rows that short need no measuring.
    const int widest = fonts.charWidth(U'w', font);
    // The row [s, i) leaves out character i, and its width must stay strictly below the limit.
    const auto fits = [&](int s, int i) {
        return (i - s) * widest < width ||
               fonts.stringWidth(std::u32string_view(c).substr(s, i - s), font) < width;
    };
    const auto emit = [&](int s, int end) {
        rows.push_back(platform::encodeUtf8(std::u32string_view(c).substr(s, end - s)));
    };

    int s = 0;
    bool firstRow = true;
    while (s < n) {
        // The first row of a longer text starts scanning at index 1, so a break at index 0 is left
        // to the loops below.
        const int scanStart = firstRow ? (n == 1 ? 0 : 1) : s;
        firstRow = false;
        int i = scanStart;
        int brk = -1;
        while (i < n && fits(s, i)) {
            if (c[i] == U'\t' || c[i] == U'\r') c[i] = U' ';
            if (isRowBreak(c[i])) brk = i;
            if (c[i] == U'|') break;
            ++i;
        }
        // If the rest fits, the row runs to the end of the text, overriding any earlier space.
        // With every glyph 10 wide and width 30, "ab cd" stops at i = 3, breaks at the space and
        // gives "ab", then "cd".
        if (i >= n || isRowBreak(c[i])) brk = i;
        if (brk >= 0) {
            // A "|" earlier in the row wins over a later space.
            for (int j = s; j < brk; ++j) {
                // This catches a leading "|", which the scan skipped: "|ab" gives an empty row,
                // then "ab".
                if (c[j] == U'|') {
                    brk = j;
                    break;
                }
            }
        } else {
            // Looks back for a space or tab at the start of the first row, where the scan has not
            // turned tabs into spaces.
            for (int j = scanStart; j >= s; --j) {
                if (isRowBreak(c[j]) || c[j] == U'\t') {
                    brk = j;
                    break;
                }
            }
        }
        if (brk >= 0) {
            emit(s, brk);
            s = brk + 1;  // the break character is dropped
        } else {
            // Without a break the word is cut at i: "abcdef" under the same widths gives "abc" and
            // "def". The s + 1 keeps the loop moving when not even one step fitted.
            const int stop = i > s ? i : s + 1;  // every row takes a character
            emit(s, stop);
            s = stop;
        }
    }
    return rows;
}

TextArea::TextArea(const UIFont& fonts, std::string_view text, int font, int x, int y, int width,
                   int height) {
    (void)x;
    (void)y;
    (void)height;
    if (width - 2 * MARGIN > 0) {
        rows_ = StringUtils::initRowString(fonts, text, font, width - 2 * MARGIN);
    }
    // The gap is counted after the last row too: 3 rows of height 20 give 72. The font's strip
    // must already be added, or its height counts as 0.
    contentHeight_ = static_cast<int>(rows_.size()) * (fonts.getHeight(font) + gapHeight);
}
