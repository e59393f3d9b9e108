/*
 * Checks the game's translated texts at three levels: the raw bytes of each table file, the reader
 * that turns one file into texts, and the Locale that picks a table by the saved language index.
 * The file checks read the tables from the source tree, while the LocaleTest cases work on a
 * temporary copy that they may damage. The reader finds a text by its line position and not by its
 * key, so one line added or lost would shift those after it; the format checks guard against that.
 * It also keeps the carriage return, which is why so many expected texts end in \r.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <filesystem>
#include <fstream>
#include <set>

#include "database/GameRMS.h"
#include "locale/Locale.h"
#include "locale/UIMessageCodes.h"
#include "platform/Utf8.h"

namespace fs = std::filesystem;

namespace {

// Set at compile time, so the tables are found whatever folder the tests are started from.
const fs::path kSource = FROTH_SOURCE_DIR;

// Binary mode keeps each \r\n as it stands on every platform, which the line-end checks depend on.
// A file that can't be opened gives an empty string, not an error, so callers have to notice that
// themselves.
std::string readFile(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

// The reserved lines: kept in every table, shown by no screen.
bool reserved(int id) {
    // The ranges include both ends. The format test compares this answer in both directions: text
    // on a reserved line fails just as an empty line elsewhere does, so giving a reserved id a
    // text means changing this list too.
    return (id >= 19 && id <= 31) || (id >= 33 && id <= 38) || (id >= 40 && id <= 42) ||
           (id >= 46 && id <= 50) || id == 53 || (id >= 57 && id <= 63) || (id >= 83 && id <= 85) ||
           id == 90 || id == 107 || id == 150 || id == 161;
}

}  // namespace

TEST(TextTables, EveryTableHas168KeyedLinesEndingInCrLf) {
    std::array<std::string, Locale::LANGUAGE_COUNT> languageNames;
    for (int lang = 0; lang < Locale::LANGUAGE_COUNT; ++lang) {
        const std::string file(Locale::tableFile(lang));
        SCOPED_TRACE(file);
        const std::string bytes = readFile(kSource / "data/lang" / file);
        ASSERT_FALSE(bytes.empty());
        // Valid UTF-8 throughout: a bad byte would decode as U+FFFD.
        EXPECT_EQ(platform::decodeUtf8(bytes).find(U'\uFFFD'), std::u32string::npos);

        size_t start = 0;
        int line = 0;
        while (start < bytes.size()) {
            const size_t lf = bytes.find('\n', start);
            // This has to stop the test and not just record a failure: npos + 1 wraps to 0, so the
            // loop would start over at the first line and never end.
            ASSERT_NE(lf, std::string::npos) << "last line without a line feed";
            const std::string text = bytes.substr(start, lf - start);
            // back() on an empty string is undefined, so a line without even a carriage return
            // ends the test here.
            ASSERT_FALSE(text.empty());
            EXPECT_EQ(text.back(), '\r') << "line " << line;
            // The first carriage return must also be the last character, so none can hide inside a
            // text.
            EXPECT_EQ(text.find('\r'), text.size() - 1) << "line " << line;
            // An empty text leaves only the carriage return after the sign: in "19=\r" the sign is
            // at 2 and the size is 4, so eq + 2 equals the size.
            const size_t eq = text.find('=');
            ASSERT_NE(eq, std::string::npos) << "line " << line;
            // The key must be the plain decimal line number counted from 0, without padding or a
            // byte-order mark before it.
            EXPECT_EQ(text.substr(0, eq), std::to_string(line));
            // A second sign would cut the text short, since the reader stops there.
            EXPECT_EQ(text.find('=', eq + 1), std::string::npos) << "line " << line;
            // Reserved lines are empty; every shown line says something.
            EXPECT_EQ(eq + 2 == text.size(), reserved(line)) << "line " << line;
            start = lf + 1;
            ++line;
        }
        EXPECT_EQ(line, UIMessageCodes::counter);
    }
}

TEST(TextTables, TheSharedLinesAgreeAcrossLanguages) {
    // The language list shows each language in its own words, the same in
    // every table; the title and the streak's X are never translated.
    std::vector<IndexedResourceBundle> tables;
    // Filled in the order of the language indexes, so tables[0] is the English table the others
    // are measured against and tables[2] the Chinese one.
    for (int lang = 0; lang < Locale::LANGUAGE_COUNT; ++lang) {
        const std::string file(Locale::tableFile(lang));
        tables.push_back(IndexedResourceBundle::getBundleFromPropertyFile(
            file, readFile(kSource / "data/lang" / file)));
    }
    const std::set<int> shared = {UIMessageCodes::GAME_NAME, UIMessageCodes::X_STRING};
    for (const auto& table : tables) {
        // Relies on the language name ids being consecutive, from English to Italian.
        for (int id = UIMessageCodes::LAN_NAME_ENGLISH; id <= UIMessageCodes::LAN_NAME_ITALIAN;
             ++id) {
            EXPECT_EQ(table.getstring(id), tables[0].getstring(id)) << table.getLocale();
        }
        for (int id : shared) EXPECT_EQ(table.getstring(id), tables[0].getstring(id));
    }
    EXPECT_EQ(tables[0].getstring(UIMessageCodes::GAME_NAME), "Froth & Fame\r");
    EXPECT_EQ(tables[2].getstring(UIMessageCodes::LAN_NAME_CHINESE), "中文\r");
    // The texts that compose with numbers end in the space before them.
    for (const auto& table : tables) {
        // The last two characters are compared because the carriage return follows the space; an
        // editor that strips trailing spaces from a table would fail here.
        for (int id : {UIMessageCodes::LOADING_ROUND, UIMessageCodes::FACEBOOK_MSG}) {
            EXPECT_EQ(table.getstring(id)->substr(table.getstring(id)->size() - 2), " \r");
        }
        // Here the space comes first, so it is the front of the text that must survive
        // translation.
        EXPECT_EQ(table.getstring(UIMessageCodes::STATS_IN_SEC_TIME)->front(), ' ');
    }
    // A forced break is part of a box's shape: a translation keeps as many
    // "|" on each line as the English one, so its rows fill the same box.
    const auto bars = [](const std::optional<std::string>& text) {
        // A missing text counts as no bars, so this comparison alone does not reveal one. "Clear
        // this cup | to unlock | a bonus image." counts 2.
        return text ? std::count(text->begin(), text->end(), '|') : 0;
    };
    for (const auto& table : tables) {
        for (int id = 0; id < UIMessageCodes::counter; ++id) {
            EXPECT_EQ(bars(table.getstring(id)), bars(tables[0].getstring(id)))
                << table.getLocale() << " line " << id;
        }
    }
}

TEST(TextTables, TheEnglishTableHoldsTheFixedWordings) {
    const auto english = IndexedResourceBundle::getBundleFromPropertyFile(
        "en_US", readFile(kSource / "data/lang/UIResources_en_US.txt"));
    // Compared byte for byte, so spacing matters, such as the two spaces in "Bonus  Images" and
    // those around each bar. The carriage return is left out here and added in the comparison.
    const std::vector<std::pair<int, std::string>> fixed = {
        {UIMessageCodes::HELP, "Help"},
        {UIMessageCodes::ABOUT, "About"},
        {UIMessageCodes::SCORE, "SCORE"},
        {UIMessageCodes::COMBO_MSG, "COMBO"},
        {UIMessageCodes::MENU_HIGH_SCORE, "Statistics"},
        {UIMessageCodes::X_STRING, "X"},
        {UIMessageCodes::GAME_PLAY_TIME, "Total game play time:"},
        {UIMessageCodes::ZONE_ONE_SCORE, "Top score in zone 1:"},
        {UIMessageCodes::ZONE_THREE_SCORE, "Top score in zone 3:"},
        {UIMessageCodes::LONGEST_STREAK, "Longest Streak:"},
        {UIMessageCodes::TOTAL_ATTEMPTS, "Total Attempts:"},
        {UIMessageCodes::CLICK_IF_LOGIN_WAS_SUCCESS, "Click Ok if login was successful."},
        {UIMessageCodes::FB_SYNC_MESSAGE, "Synchronizing with Server..."},
        {UIMessageCodes::GAME_START_BONUS_CUP_ALERT_MSG,
         "Clear this cup | to unlock | a bonus image."},
        {UIMessageCodes::BONUS_SCREEN_HEADING_TEXT, "Bonus  Images"},
        {UIMessageCodes::CONGRATULATION_HOF_ALERT_MSG,
         "Congratulations ! You have unlocked all 50 images of Hall of Fame."},
        {UIMessageCodes::CONGRATULATION_BONUS_ALERT_MSG,
         "Congratulations ! You have unlocked all 30 Bonus images."},
        {UIMessageCodes::HOF_UNLOCK_PREVIOUS_IMAGE_ALERT_MSG,
         "To view this image in| Hall of Fame| Please complete previous zone/s."},
        {UIMessageCodes::ENABLE_TUTORIAL_TEXT, "Enable Tutorial"},
        {UIMessageCodes::ABOUT_LIKEUS_TEXT, "Like Us"},
        {UIMessageCodes::ABOUT_REVIEW_US_TEXT, "Review Us"},
    };
    for (const auto& [id, text] : fixed) EXPECT_EQ(english.getstring(id), text + "\r") << id;
}

TEST(TextTables, TheReaderMapsTextsByLinePosition) {
    struct Case {
        const char* what;
        std::string bytes;
        int id;
        // No value means the line has no text at all, which differs from an empty text: that one
        // still holds its "\r".
        std::optional<std::string> text;
    };
    // Each id is a position counted from 0. The key 12 on the first line therefore answers to 0,
    // and a bare line end still takes up a position, pushing "1=b" to 2. In "0=a=b" the carriage
    // return belongs to the part after the second sign, so the result is "a" without it.
    const std::vector<Case> cases = {
        {"keeps the carriage return", "12=Longest Streak:\r\n", 0, "Longest Streak:\r"},
        {"ignores wrong keys", "7=a\r\n3=b\r\n", 1, "b\r"},
        {"byte-order marks before the first key",
         "\xEF\xBB\xBF\xEF\xBB\xBF"
         "0=Help\r\n",
         0, "Help\r"},
        {"stops at a second =", "0=a=b\r\n", 0, "a"},
        {"an empty text is a carriage return", "0=\r\n", 0, "\r"},
        {"a bare line end has no text", "0=a\r\n\r\n1=b\r\n", 1, std::nullopt},
        {"the piece after the last line feed", "0=a\r\n", 1, std::nullopt},
        {"a line without =", "0=a\r\nnothing\r\n", 1, std::nullopt},
        {"below the table", "0=a\r\n", -1, std::nullopt},
        {"past the table", "0=a\r\n", 2, std::nullopt},
        {"the pipe stays with its spaces", "0=To view | this\r\n", 0, "To view | this\r"},
    };
    for (const Case& c : cases) {
        const auto bundle = IndexedResourceBundle::getBundleFromPropertyFile("t", c.bytes);
        EXPECT_EQ(bundle.getstring(c.id), c.text) << c.what;
    }
    EXPECT_EQ(IndexedResourceBundle::getBundleFromPropertyFile("t", "").size(), 0);
    // The empty piece after the last line feed counts as an entry: two lines give a size of 3.
    EXPECT_EQ(IndexedResourceBundle::getBundleFromPropertyFile("t", "0=a\r\n1=b\r\n").size(), 3);
}

namespace {

// The game's real tables under an application folder of their own, so that a
// test can break one of them.
class LocaleTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // The test's name is part of the path, so the tests of this fixture don't share a folder.
        root = fs::temp_directory_path() /
               ("froth_locale_" +
                std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
        // Clears what a run that ended before TearDown left behind; otherwise old saved data could
        // choose the language, and the copy below would fail on files that already exist.
        fs::remove_all(root);
        fs::create_directories(root / "app/data");
        fs::create_directories(root / "store");
        // Creates the lang folder itself but needs its parent to exist, hence the order.
        fs::copy(kSource / "data/lang", root / "app/data/lang");
    }
    void TearDown() override { fs::remove_all(root); }

    // The first folder holds the copied tables; the second starts out empty, so a test begins with
    // no saved language.
    platform::Files files() const { return platform::Files(root / "app", root / "store"); }
    fs::path root;
};

}  // namespace

TEST_F(LocaleTest, TextsComeFromTheSavedLanguage) {
    const platform::Files f = files();
    // Nothing has been saved yet, and that gives English.
    GameRMS rms(f);
    Locale locale(f, rms);
    EXPECT_EQ(locale.language, "en_US");
    EXPECT_EQ(locale.getMessage(UIMessageCodes::HELP), "Help\r");
    EXPECT_EQ(locale.getMessage(UIMessageCodes::BONUS_SCREEN_HEADING_TEXT), "Bonus  Images\r");
    EXPECT_EQ(locale.getMessage(UIMessageCodes::TUTORIAL_PAGE1_TEXT_2),
              locale.getMessage(UIMessageCodes::HELP_PAGE_2_POWER_UP_4));
    // Valid ids run from 0 to 167, so 168 is the first one past the end.
    for (int id : {-1, 168, 200}) EXPECT_EQ(locale.getMessage(id), std::nullopt) << id;
    // getText answers an empty string where getMessage has no value.
    EXPECT_EQ(locale.getText(168), "");
    // getTrimmed removes the carriage return, which would otherwise land between the word and the
    // number.
    EXPECT_EQ(locale.getTrimmed(UIMessageCodes::SCORE) + "  120", "SCORE  120");
    for (int id = 0; id < UIMessageCodes::counter; ++id) {
        // Must stop the test on a missing text, because the next line dereferences it.
        ASSERT_TRUE(locale.getMessage(id)) << id;
        EXPECT_EQ(locale.getMessage(id)->back(), '\r') << id;
    }

    rms.saveLanguageIndex(Locale::CHINESE_LANGUAGE);
    // init() reads the saved index again, so an existing Locale changes language without being
    // rebuilt.
    locale.init();
    EXPECT_EQ(locale.language, "Chinese");
    EXPECT_EQ(locale.BASE_NAME_UI_RESOURCES, "UIResources_Chinese.txt");
    EXPECT_EQ(locale.getMessage(UIMessageCodes::LAN_NAME_CHINESE), "中文\r");
    EXPECT_NE(locale.getMessage(UIMessageCodes::HELP), "Help\r");

    // An index no table answers to gives English.
    rms.saveLanguageIndex(9);
    Locale again(f, rms);
    EXPECT_EQ(again.getMessage(UIMessageCodes::HELP), "Help\r");
}

TEST_F(LocaleTest, EachLanguageReadsTheTableInThatLanguage) {
    struct Case {
        int index;
        const char* language;
        const char* help;  // the word for "Help", in that language
        const char* about;
    };
    // Pairs each index with words from its table, so two swapped files or indexes would show up
    // even though both tables are well formed.
    const Case cases[] = {
        {Locale::ENGLISH_LANGUAGE, "en_US", "Help\r", "About\r"},
        {Locale::RUSSIAN_LANGUAGE, "Russian", "Помощь\r", "Об игре\r"},
        {Locale::CHINESE_LANGUAGE, "Chinese", "帮助\r", "关于\r"},
        {Locale::FRENCH_LANGUAGE, "French", "Aide\r", "À propos\r"},
        {Locale::SPANISH_LANGUAGE, "Spanish", "Ayuda\r", "Acerca de\r"},
        {Locale::ITALIAN_LANGUAGE, "Italian", "Aiuto\r", "Info\r"},
    };
    const platform::Files f = files();
    GameRMS rms(f);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.language);
        // The index must be saved before the Locale is built, because the constructor already
        // loads the table.
        rms.saveLanguageIndex(c.index);
        Locale locale(f, rms);
        EXPECT_EQ(locale.language, c.language);
        EXPECT_EQ(locale.getMessage(UIMessageCodes::HELP), c.help);
        EXPECT_EQ(locale.getMessage(UIMessageCodes::ABOUT), c.about);
    }
}

TEST_F(LocaleTest, AnUnreadableTableFallsBackToEnglish) {
    fs::remove(root / "app/data/lang/UIResources_Russian.txt");
    const platform::Files f = files();
    GameRMS rms(f);
    rms.saveLanguageIndex(Locale::RUSSIAN_LANGUAGE);
    // Capturing has to begin before the constructor runs, since that is where the unreadable file
    // is reported.
    testing::internal::CaptureStderr();
    Locale locale(f, rms);
    EXPECT_NE(testing::internal::GetCapturedStderr().find("UIResources_Russian.txt"),
              std::string::npos);
    // The language name follows the table really in use, not the saved index, which is still
    // Russian.
    EXPECT_EQ(locale.language, "en_US");
    EXPECT_EQ(locale.getMessage(UIMessageCodes::ABOUT), "About\r");

    // With no table at all there is no text, and nothing fails.
    fs::remove_all(root / "app/data/lang");
    testing::internal::CaptureStderr();
    // The English texts loaded earlier must not linger: after this call "About" is gone as well.
    locale.init();
    // Ends the capture and discards the output; what is reported here is not checked.
    testing::internal::GetCapturedStderr();
    EXPECT_EQ(locale.getMessage(UIMessageCodes::ABOUT), std::nullopt);
    EXPECT_EQ(locale.getTrimmed(UIMessageCodes::ABOUT), "");
}

TEST(TextTables, TheLastCharacterIsDroppedByCodePoint) {
    EXPECT_EQ(dropLastCharacter("Round \r"), "Round ");
    // Each of these characters takes three bytes in UTF-8, so dropping a single byte would leave a
    // broken one behind.
    EXPECT_EQ(dropLastCharacter("中文"), "中");
    EXPECT_EQ(dropLastCharacter("ё"), "");
    // Empty input has no last character and stays empty.
    EXPECT_EQ(dropLastCharacter(""), "");
}
