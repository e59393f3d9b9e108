/*
 * Checks measuring, line breaking and drawing for two kinds of text: SystemFont, which draws
 * through a fake text engine, and UIFont, whose glyphs are cut from bitmaps. The fake gives 10 px
 * per character, so breaks and positions can be worked out by hand. After a draw, inkOf returns
 * the bounds of the painted pixels, with a top of -1 when there are none, and the tests compare
 * these with the expected rows and columns.
 */
#include <gtest/gtest.h>

#include <tuple>

#include "FakeTextEngine.h"
#include "locale/Locale.h"
#include "tools/Graphics.h"
#include "tools/LineBreaker.h"
#include "tools/SystemFont.h"
#include "tools/UIFont.h"

namespace {

using Lines = std::vector<std::string>;

// Counts code points, not bytes: "мир" is six bytes in UTF-8 but measures 30.
int tenPerCodePoint(const std::string& s) {
    return static_cast<int>(platform::decodeUtf8(s).size()) * 10;
}

}  // namespace

TEST(LineBreaker, BreaksByCodePointInEveryScript) {
    struct Case {
        const char* name;
        const char* text;
        int width;
        Lines lines;
    };
    // At 10 px a character "one two" is exactly 70 and still fits. "one two three" would need 130,
    // so it breaks at the last space that leaves a row within 80, and that space is dropped. CR LF
    // ends one line, not two.
    const Case cases[] = {
        {"fits", "one two", 70, {"one two"}},
        {"at the last space", "one two three", 80, {"one two", "three"}},
        {"line feeds and CR LF", "a\nb\r\nc", 100, {"a", "b", "c"}},
        {"a final line end opens no line", "abc\r", 100, {"abc"}},
        {"empty paragraphs stay", "a\n\nb", 100, {"a", "", "b"}},
        {"a word wider than the box is cut", "abcdefghij", 40, {"abcd", "efgh", "ij"}},
        {"Russian by code point", "Привет мир", 60, {"Привет", "мир"}},
        {"Chinese between characters", "我们喜欢啤酒", 40, {"我们喜欢", "啤酒"}},
        {"Chinese punctuation stays with its word", "你好，世界", 30, {"你好，", "世界"}},
        {"empty text", "", 100, {}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(breakLines(c.text, c.width, tenPerCodePoint), c.lines) << c.name;
    }
}

class SystemFontTest : public ::testing::Test {
  protected:
    // Ink top of the line drawn into rows y0..y1 and its left edge.
    static int baselineOf(const Ink& ink) { return ink.top + FakeTextEngine::kAscent; }

    SystemFontTest() { fonts.initialise(); }

    FakeTextEngine text;
    SystemFontManager fonts;
};

TEST_F(SystemFontTest, EveryLanguageDrawsInTheFontTheManagerRegistered) {
    // As in the canvas: the font is made before the manager registers.
    SystemFontManager late;
    Graphics g(text, {400, 100, 100, 0});
    SystemFont font(g, late);
    EXPECT_EQ(font.getFontName(), "");
    late.initialise();
    late.initialise();  // a second registration changes nothing
    EXPECT_EQ(late.mainFontName(), SystemFontManager::FontEnglishClass);
    font.loadFontTtfForLanguage(Locale::LANGUAGE_COUNT);  // not a language
    EXPECT_EQ(font.getFontName(), "");
    for (int language = 0; language < Locale::LANGUAGE_COUNT; ++language) {
        // A new font each time, so that no language loaded earlier can account for the result. The
        // font made before registration is reused below and has to pick the name up when a
        // language is loaded.
        SystemFont fresh(g, fonts);
        fresh.loadFontTtfForLanguage(language);
        fresh.drawString("ab", 10, 50, g.canvas(), 0xFFFFFF, 20, SystemFont::ALIGN_LEFT);
        EXPECT_EQ(text.lastStyle.font, fonts.mainFontName()) << language;
        font.loadFontTtfForLanguage(language);
        EXPECT_EQ(font.getFontName(), late.mainFontName()) << language;
    }
}

TEST_F(SystemFontTest, SingleLinesAlignOnTheirBaselineAtLayoutY) {
    struct Case {
        int statusBar;
        int alignment;
        int left;
        int baseline;
    };
    // A 120 px line ("abcdefghijkl") at x = 500, y = 200.
    const Case cases[] = {
        {48, SystemFont::ALIGN_RIGHT, 380, 152},
        {0, SystemFont::ALIGN_RIGHT, 380, 200},
        {0, SystemFont::ALIGN_LEFT, 500, 200},
        {0, SystemFont::ALIGN_CENTER, 440, 200},
        {0, SystemFont::ALIGN_CENTER_MIDDLE, 440, 200 + 2 + 15},
    };
    // x is the right edge, left edge or centre of the 120 px line, so it begins at 500 - 120 =
    // 380, at 500, or at 500 - 60 = 440. The baseline is layout y less the status bar, 200 - 48 =
    // 152 in the first case; ALIGN_CENTER_MIDDLE puts it 17 px lower.
    for (const Case& c : cases) {
        Graphics g(text, {800, 400, 400 + c.statusBar, c.statusBar});
        SystemFont font(g, fonts);
        font.drawString("abcdefghijkl", 500, 200, g.canvas(), 0xFF00FF, 24, c.alignment);
        const Ink ink = inkOf(g.canvas());
        EXPECT_EQ(ink.left, c.left) << c.alignment;
        EXPECT_EQ(ink.right, c.left + 119);
        EXPECT_EQ(baselineOf(ink), c.baseline) << c.alignment << " " << c.statusBar;
    }
}

TEST_F(SystemFontTest, SingleLinesEndAtALineEnd) {
    Graphics g(text, {800, 400, 400, 0});
    SystemFont font(g, fonts);
    EXPECT_EQ(font.getStringWidth("Score\r", 20), 50);
    font.drawString("Score: 12", 0, 100, g.canvas(), 0, 20, SystemFont::ALIGN_LEFT);
    font.drawString("Score:\r12", 0, 200, g.canvas(), 0, 20, SystemFont::ALIGN_LEFT);
    // The two lines are 100 rows apart, so a split at row 150 reads each alone: nine characters
    // end at 89, and six, up to the CR, at 59.
    EXPECT_EQ(inkOf(g.canvas(), 0, 0, 800, 150).right, 89);
    EXPECT_EQ(inkOf(g.canvas(), 0, 150, 800, 400).right, 59);
    // "|" is an ordinary character on one line.
    EXPECT_EQ(font.getStringWidth("a|b", 20), 30);
}

// Baselines here are canvas rows with no status bar taken off, unlike single lines: the box begins
// at 100 and the first baseline is 100 + 32 = 132 although the bar is 48.
TEST_F(SystemFontTest, WrappedBoxesPlaceEachBaselineOnePitchLower) {
    struct Case {
        const char* name;
        const char* text;
        int alignment;
        std::vector<int> baselines;
        std::vector<int> lefts;
    };
    // Box (10, 100, 100 x 200), size 24, pitch 32; "aaaa bbbbbbb" breaks
    // into two lines.
    const Case cases[] = {
        {"left", "aaaa bbbbbbb", SystemFont::ALIGN_LEFT, {132, 164}, {10, 10}},
        {"centre", "aaaa bbbbbbb", SystemFont::ALIGN_CENTER, {132, 164}, {40, 25}},
        {"right", "aaaa bbbbbbb", SystemFont::ALIGN_RIGHT, {132, 164}, {70, 40}},
        // T = 3 x 32 = 96, s = 100 + 52 + 12 + 2 = 166.
        {"middle", "aaaa bbbbbbb", SystemFont::ALIGN_CENTER_MIDDLE, {198, 230}, {40, 25}},
        // Two "|" leave one empty line, which takes its pitch.
        {"bars", "aaaa||bb", SystemFont::ALIGN_LEFT, {132, 196}, {10, 10}},
    };
    // The lines are 40 and 70 px wide in a box from 10 to 110. Centred they begin at 10 + 30 = 40
    // and 10 + 15 = 25, right-aligned at 110 - 40 = 70 and 110 - 70 = 40. In the middle case 52 is
    // (200 - 96) / 2, and the first baseline is 166 + 32 = 198.
    for (const Case& c : cases) {
        Graphics g(text, {400, 400, 448, 48});
        SystemFont font(g, fonts);
        font.drawWrappedString(c.text, 10, 100, 100, 200, g.canvas(), 0xFFFFFF, 24, c.alignment);
        std::vector<int> baselines;
        std::vector<int> lefts;
        // Each line is looked for in its own band of rows; a band with no ink gives top -1 and so
        // a wrong baseline.
        for (int b : c.baselines) {
            const Ink ink = inkOf(g.canvas(), 0, b - FakeTextEngine::kAscent, 400, b + 6);
            baselines.push_back(baselineOf(ink));
            lefts.push_back(ink.left);
        }
        EXPECT_EQ(baselines, c.baselines) << c.name;
        EXPECT_EQ(lefts, c.lefts) << c.name;
        EXPECT_EQ(inkOf(g.canvas(), 0, 0, 400, c.baselines[0] - FakeTextEngine::kAscent).top, -1)
            << c.name << ": nothing above the first line";
    }
}

TEST_F(SystemFontTest, ATextAreaIsChangedOnlyByItsTextAndPosition) {
    Graphics g(text, {400, 400, 400, 0});
    SystemFont font(g, fonts);
    NativeTextArea area(font, "Hello", 0, 0, 200, 100, 0xFFFFFF, 20, SystemFont::ALIGN_LEFT);
    area.renderer(g.canvas());
    const Ink before = inkOf(g.canvas());
    // Asserted because two empty canvases would also compare equal below.
    ASSERT_NE(before.top, -1);
    // The rest of a screen's life cycle leaves the box as it was.
    area.init();
    area.reInit();
    area.cycle(90);
    area.processKeys();
    area.reset();
    area.pause();
    area.resume();
    area.disable();
    area.enable();
    area.free();
    g.clear();
    area.renderer(g.canvas());
    const Ink after = inkOf(g.canvas());
    EXPECT_EQ(std::tie(after.top, after.bottom, after.left, after.right),
              std::tie(before.top, before.bottom, before.left, before.right));
    area.setPostion(100, 200);
    g.clear();
    area.renderer(g.canvas());
    EXPECT_EQ(inkOf(g.canvas()).left, 100);
    EXPECT_EQ(inkOf(g.canvas()).top, 200 + 32 - FakeTextEngine::kAscent);
    // Once destroyed it draws nothing until it is given a text again.
    g.clear();
    area.setPostion(0, 0);
    // The position set just before outlives destroy: the new text below appears at it.
    area.destroy();
    area.renderer(g.canvas());
    EXPECT_EQ(inkOf(g.canvas()).top, -1);
    area.setText("Hi");
    area.renderer(g.canvas());
    EXPECT_EQ(inkOf(g.canvas()).top, 32 - FakeTextEngine::kAscent);
}

namespace {

// Font 0: every glyph 10 px wide, the space included; font 1: the same
// characters with "w" 20 px wide, "x" twice (its second glyph 30 px) and
// no space.
std::string glyphTable() {
    const std::string chars0 = "abcdefghijklmnopqrstuvwxyz |";
    std::string edges0;
    // A run of n glyphs needs n + 1 edges, hence <=. The 28 characters give 0 to 280, the width of
    // the first bitmap added by the fixture.
    for (size_t i = 0; i <= chars0.size(); ++i) edges0 += (i ? "," : "") + std::to_string(i * 10);
    // Two lines for each font, characters and then edges: w spans 0 to 20, the first x 20 to 30, y
    // 30 to 40 and the second x 40 to 70.
    return chars0 + "\n" + edges0 + "\n" + "wxyx\n" + "0, 20,30 ,40,70\n";
}

}  // namespace

class BitmapFontTest : public ::testing::Test {
  protected:
    BitmapFontTest() : graphics(text, {400, 100, 148, 48}), fonts(graphics, 7) {
        fonts.initFontsFromText(glyphTable());
        // Images go in font order: this one is 280 px wide for font 0, the next 70 px for font 1.
        fonts.addFontImage(platform::Bitmap(280, 12, 0xFFFFFFFF));
        fonts.addFontImage(platform::Bitmap(70, 16, 0xFFFFFFFF));
    }
    Lines rows(const std::string& s, int width, int font = 0) const {
        return StringUtils::initRowString(fonts, s, font, width);
    }

    FakeTextEngine text;
    Graphics graphics;
    UIFont fonts;
};

TEST_F(BitmapFontTest, MeasuresByFirstGlyphAndCountsMissingCharactersAsFive) {
    EXPECT_EQ(fonts.fontCount(), 3);  // the empty line after the final line feed
    EXPECT_EQ(fonts.stringWidth("abc", 0), 30);
    EXPECT_EQ(fonts.stringWidth(" ", 0), 0);
    EXPECT_EQ(fonts.stringWidth("  ", 0), 20);
    EXPECT_EQ(fonts.stringWidth("  ", 1), 10);  // no space in font 1
    // 10 + 5 + 10: stringWidth counts 5 for a missing character, while charWidth gives 0 for it.
    EXPECT_EQ(fonts.stringWidth("aЖb", 0), 25);
    EXPECT_EQ(fonts.charWidth(U'x', 1), 10);  // the first of its two glyphs
    EXPECT_EQ(fonts.charWidth(U'w', 1), 20);
    EXPECT_EQ(fonts.charWidth(U'Ж', 0), 0);
    EXPECT_EQ(fonts.getHeight(1), 16);
}

TEST_F(BitmapFontTest, DrawsGlyphsAtLayoutYAndAdvancesSevenForMissingOnes) {
    fonts.drawString(graphics.canvas(), "aЖb", 10, 60, 0);
    const Ink ink = inkOf(graphics.canvas());
    // y is the glyph's top, not its baseline: 60 - 48 = 12, and 12 rows end at 23.
    EXPECT_EQ(ink.top, 12);
    EXPECT_EQ(ink.bottom, 23);
    EXPECT_EQ(ink.left, 10);
    // Drawing moves on 7 px for the missing character where measuring counts 5, so the drawn text
    // is 27 px wide and stringWidth says 25.
    EXPECT_EQ(ink.right, 10 + 10 + 7 + 10 - 1);
    EXPECT_EQ(graphics.canvas().pixelAt(22, 15) >> 24, 0u);  // the blank advance
    // One character alone, the same way; it gives 0, drawn or not.
    EXPECT_EQ(fonts.drawFontCode1(graphics.canvas(), U'c', 0, 100, 60), 0);
    EXPECT_EQ(fonts.drawFontCode1(graphics.canvas(), U'Ж', 0, 200, 60), 0);
    const Ink one = inkOf(graphics.canvas(), 50, 0, 400, 100);
    EXPECT_EQ(one.top, 12);
    EXPECT_EQ(one.left, 100);
    EXPECT_EQ(one.right, 109);
}

TEST_F(BitmapFontTest, RowsFollowTheBitmapFontRule) {
    struct Case {
        const char* name;
        const char* text;
        int width;
        int font;
        Lines rows;
    };
    // The bar splits rows even though font 0 has a glyph for it. In "aaaaa  bbbbb" the first row
    // is five letters and one space, exactly 60. Four w are 80 px, and a second word would add 5
    // for the missing space and 80 more, over 100.
    const Case cases[] = {
        {"two rows of two words", "aaaa bbbb cccc dddd", 100, 0, {"aaaa bbbb", "cccc dddd"}},
        {"a long word is cut",
         "abcdefghijklmnopqrstuv",
         100,
         0,
         {"abcdefghij", "klmnopqrst", "uv"}},
        {"bar forces a row", "aaaa|bbbb cccc", 200, 0, {"aaaa", "bbbb cccc"}},
        {"one of two spaces stays", "aaaaa  bbbbb", 60, 0, {"aaaaa ", "bbbbb"}},
        {"leading bar", "|abc", 100, 0, {"", "abc"}},
        {"table text ends in a space", "abc\r", 100, 0, {"abc "}},
        {"tabs pass as spaces", "ab\tcd", 100, 0, {"ab cd"}},
        {"empty text", "", 100, 0, {}},
        {"one character", "a", 100, 0, {"a"}},
        // "w" 20 px: once the count test fails the characters are measured.
        {"wide w", "wwww wwww wwww wwww", 100, 1, {"wwww", "wwww", "wwww", "wwww"}},
    };
    for (const Case& c : cases) EXPECT_EQ(rows(c.text, c.width, c.font), c.rows) << c.name;
}

TEST_F(BitmapFontTest, RowsCutRussianAndChineseByCodePoint) {
    // Characters the font lacks count 5 px each: 20 of them fit 100 px.
    EXPECT_EQ(rows("Привет мир", 30), (Lines{"Привет", "мир"}));
    // At 5 px each, 50 px hold ten of the 18 characters, which leaves eight.
    const Lines chinese = rows("我们喜欢喝啤酒我们喜欢喝啤酒我们喜欢", 50);
    ASSERT_EQ(chinese.size(), 2u);
    EXPECT_EQ(platform::decodeUtf8(chinese[0]).size(), 10u);
    EXPECT_EQ(chinese[1], "欢喝啤酒我们喜欢");
}

TEST_F(BitmapFontTest, TextAreaRowsUseTheBoxLessItsMargins) {
    TextArea empty(fonts, "", 0, 0, 0, 104, 50);
    EXPECT_TRUE(empty.rows().empty());
    EXPECT_EQ(empty.contentHeight(), 0);
    TextArea area(fonts, "aaaa bbbb cccc", 0, 0, 0, 104, 50);
    EXPECT_EQ(area.rows(), (Lines{"aaaa bbbb", "cccc"}));
    // Two rows, each taking the 12 px glyph height and 4 more.
    EXPECT_EQ(area.contentHeight(), 2 * (12 + 4));
}
