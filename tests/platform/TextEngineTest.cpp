#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "platform/TextEngine.h"
#include "platform/Utf8.h"

using platform::TextStyle;

namespace {

TEST(Utf8, DecodesByCodePointAndReplacesMalformedBytes) {
    struct Case {
        const char* text;
        std::u32string points;
    };
    const Case cases[] = {
        {"Hi", U"Hi"},
        {"Привет", U"Привет"},
        {"你好", U"你好"},
        {"\xF0\x9F\x8D\xBA", U"\U0001F37A"},
        {"\xE4\xBDz", U"\uFFFDz"},
        {"a\xD0", U"a\uFFFD"},                    // cut in the middle of a character
        {"\xC0\xAF", U"\uFFFD\uFFFD"},            // overlong
        {"\xED\xA0\x80", U"\uFFFD\uFFFD\uFFFD"},  // a surrogate
        {"\xFFz", U"\uFFFDz"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(platform::decodeUtf8(c.text), c.points) << c.text;
        EXPECT_EQ(platform::codePointCount(c.text), c.points.size()) << c.text;
    }
    EXPECT_EQ(platform::sanitizeUtf8("ok\xD0"), "ok\xEF\xBF\xBD");
    EXPECT_EQ(platform::firstLine("Score\r"), "Score");
    EXPECT_EQ(platform::firstLine("one\ntwo"), "one");
}

class TextEngineTest : public ::testing::Test {
  protected:
    std::unique_ptr<platform::TextEngine> engine = platform::makeTextEngine();
    TextStyle style(const char* font, int size = 24) {
        TextStyle s;
        s.font = font;
        s.sizePx = size;
        return s;
    }
};

TEST_F(TextEngineTest, MeasuresWholeCharactersInEveryScript) {
    const TextStyle s = style("embedded");
    const int a = engine->measure("A", s);
    ASSERT_GT(a, 0);
    EXPECT_NEAR(engine->measure("AA", s), 2 * a, 2);  // kerning may take a pixel
    // Chinese and Cyrillic come from the same face; a cut character shows as
    // one replacement glyph, not as bytes.
    EXPECT_GT(engine->measure("你好", s), engine->measure("你", s));
    EXPECT_GT(engine->measure("Привет", s), 0);
    EXPECT_EQ(engine->measure("A\xE4\xBD", s), engine->measure("A\xEF\xBF\xBD", s));
    // A text table's closing carriage return adds nothing; a line ends at a break.
    EXPECT_EQ(engine->measure("Score\r", s), engine->measure("Score", s));
    EXPECT_EQ(engine->measure("Score\nmore", s), engine->measure("Score", s));
    EXPECT_EQ(engine->measure("", s), 0);
}

TEST_F(TextEngineTest, MapsFontNamesToFaces) {
    const std::string sample = "Froth and Fame 123";
    const int embedded = engine->measure(sample, style("embedded"));
    EXPECT_EQ(engine->measure(sample, style("No Such Font")), embedded);
    EXPECT_NE(engine->measure(sample, style("Arial")), embedded);
    EXPECT_NE(engine->measure(sample, style("Calibri")), engine->measure(sample, style("Arial")));
    EXPECT_GT(engine->measure("酒杯", style("Rosemary")), 0);
    // A face without Chinese hands the whole line to the embedded face, which
    // has it, rather than drawing empty boxes.
    EXPECT_EQ(engine->measure("你好 1", style("Arial")),
              engine->measure("你好 1", style("embedded")));
    // Cyrillic is in Carlito itself: no fallback there.
    EXPECT_NE(engine->measure("Жизнь", style("Calibri")),
              engine->measure("Жизнь", style("embedded")));
    EXPECT_GT(engine->measure(sample, style("Arial", 40)), engine->measure(sample, style("Arial")));
    EXPECT_GE(engine->lineHeight(style("Arial")), engine->ascent(style("Arial")));
}

TEST_F(TextEngineTest, RendersInkInTheColourAndReusesCachedLines) {
    TextStyle s = style("Arial", 30);
    s.rgb = 0xFF0000;
    const auto line = engine->renderLine("HH", s);
    ASSERT_NE(line.bitmap, nullptr);
    EXPECT_EQ(line.advance, engine->measure("HH", s));
    EXPECT_GT(line.ascent, 0);
    EXPECT_LE(line.ascent, line.bitmap->height());
    uint32_t inked = 0;
    for (int y = 0; y < line.bitmap->height(); ++y) {
        for (int x = 0; x < line.bitmap->width(); ++x) {
            const uint32_t p = line.bitmap->pixelAt(x, y);
            if ((p >> 24) == 0xFF) inked = p;
        }
    }
    EXPECT_EQ(inked, 0xFFFF0000u);
    EXPECT_EQ(engine->renderLine("HH", s).bitmap, line.bitmap);

    const auto empty = engine->renderLine("\r", s);
    ASSERT_NE(empty.bitmap, nullptr);
    EXPECT_TRUE(empty.bitmap->empty());
    EXPECT_EQ(empty.advance, 0);
    // Many different lines stay within the cache's bound and keep working.
    for (int i = 0; i < 2000; ++i) engine->renderLine(std::to_string(i), s);
    EXPECT_EQ(engine->renderLine("HH", s).advance, line.advance);
}

}  // namespace

// The dialog boxes draw every text of the six tables in the embedded face, so
// that face alone must hold every character the tables use.
TEST_F(TextEngineTest, TheEmbeddedFaceHasEveryCharacterOfTheTextTables) {
    namespace fs = std::filesystem;
    const fs::path tables = fs::path(FROTH_SOURCE_DIR) / "data" / "lang";
    int files = 0;
    for (const auto& entry : fs::directory_iterator(tables)) {
        std::ifstream in(entry.path(), std::ios::binary);
        std::string line;
        int number = 0;
        while (std::getline(in, line)) {
            ++number;
            const auto eq = line.find('=');
            const std::string value = eq == std::string::npos ? line : line.substr(eq + 1);
            std::string text;
            for (char ch : value)
                if (ch != '\r') text += ch;
            EXPECT_TRUE(engine->hasGlyphs(text, style("embedded")))
                << entry.path().filename() << " line " << number << ": " << text;
        }
        ++files;
    }
    EXPECT_EQ(files, 6);
    // The check itself can tell: the face has no glyph for these.
    EXPECT_FALSE(engine->hasGlyphs("\U0001F37A", style("embedded")));
}
