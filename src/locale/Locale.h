#pragma once
#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "locale/IndexedResourceBundle.h"

namespace platform {
class Files;
}
class GameRMS;

// The texts of the current language, by message id (UIMessageCodes).
//
// The language is the index kept in the saved language record; init() reads
// that index again and loads its table from the application folder, so the
// menus call init() after saving a new choice. A table that cannot be read
// falls back to English, with a line on stderr, so that a file damaged
// while the game runs never leaves the screens without words (at start the
// canvas refuses damaged tables outright, see checkTables).
class Locale {
  public:
    static constexpr int ENGLISH_LANGUAGE = 0;
    static constexpr int RUSSIAN_LANGUAGE = 1;
    static constexpr int CHINESE_LANGUAGE = 2;
    static constexpr int FRENCH_LANGUAGE = 3;
    static constexpr int SPANISH_LANGUAGE = 4;
    static constexpr int ITALIAN_LANGUAGE = 5;
    static constexpr int LANGUAGE_COUNT = 6;

    // Where the tables lie in the application folder.
    static constexpr std::string_view TABLE_FOLDER = "data/lang/";

    // Reads the saved language's table at once (init).
    Locale(const platform::Files& files, GameRMS& rms);

    // Takes the saved language index again and loads its table.
    void init();
    // Sets the table file and tag of a language index; any other index
    // changes nothing.
    void setLanguageProperties(int index);
    // Reads a table file of the application folder; none when it cannot be read.
    std::optional<IndexedResourceBundle> getResourceBundle(const std::string& fileName) const;
    // The first of the six tables that is missing, cannot be read or does
    // not hold one line per message id, as a message naming its file; none
    // when all are sound. The start refuses an install with a damaged table.
    std::optional<std::string> checkTables() const;

    // The text of a message id in the current language, still ending in its
    // carriage return; none for an id outside the table or without text.
    std::optional<std::string> getMessage(int id) const;
    // The same text, or an empty one where there is none.
    std::string getText(int id) const { return getMessage(id).value_or(std::string()); }
    // The text without its last character (the line's carriage return), as
    // the score, streak and loading lines compose it with numbers.
    std::string getTrimmed(int id) const;

    // The table file and tag of the current language.
    std::string BASE_NAME_UI_RESOURCES = "UIResources_en_US.txt";
    std::string language = "en_US";

    // The table file of a language index, or empty for an unknown index.
    static std::string_view tableFile(int index);

  private:
    const platform::Files& files_;
    GameRMS& rms_;
    std::optional<IndexedResourceBundle> messageResourceBundle;
};

// Drops the last code point of a text (not its last byte).
std::string dropLastCharacter(const std::string& text);
