/*
 * Loads the text table of the saved language and answers message lookups from it. A load runs in a
 * fixed order: the saved index picks a file name and tag, the file is read, and its bytes become
 * the bundle that getMessage searches. When the read fails, English is tried once. checkTables
 * works apart from this, going through the files of all languages without touching the loaded one.
 */
#include "locale/Locale.h"

#include <algorithm>
#include <iostream>

#include "database/GameRMS.h"
#include "locale/UIMessageCodes.h"
#include "platform/Files.h"
#include "platform/Utf8.h"

namespace {

struct LanguageTable {
    std::string_view file;
    std::string_view tag;
};

// By language index.
constexpr std::array<LanguageTable, Locale::LANGUAGE_COUNT> tables = {{
    {"UIResources_en_US.txt", "en_US"},
    {"UIResources_Russian.txt", "Russian"},
    {"UIResources_Chinese.txt", "Chinese"},
    {"UIResources_French.txt", "French"},
    {"UIResources_Spanish.txt", "Spanish"},
    {"UIResources_Italian.txt", "Italian"},
}};

}  // namespace

// Works on code points so that a multi-byte UTF-8 character is removed whole; an empty text stays
// empty.
std::string dropLastCharacter(const std::string& text) {
    std::u32string codePoints = platform::decodeUtf8(text);
    if (!codePoints.empty()) codePoints.pop_back();
    return platform::encodeUtf8(codePoints);
}

std::string_view Locale::tableFile(int index) {
    if (index < 0 || index >= LANGUAGE_COUNT) return {};
    return tables[index].file;
}

// Loading happens during construction, so `rms` must already be able to give the language index.
Locale::Locale(const platform::Files& files, GameRMS& rms) : files_(files), rms_(rms) {
    init();
}

// After an ignored index the earlier file and tag stay: English from the member defaults in a new
// Locale, the current language in a later init().
void Locale::setLanguageProperties(int index) {
    if (index < 0 || index >= LANGUAGE_COUNT) return;
    BASE_NAME_UI_RESOURCES = std::string(tables[index].file);
    language = std::string(tables[index].tag);
}

// The bundle is tagged with the current `language`, whatever file is named, so
// setLanguageProperties has to run first.
std::optional<IndexedResourceBundle> Locale::getResourceBundle(const std::string& fileName) const {
    const auto bytes = files_.readApp(std::string(TABLE_FOLDER) + fileName);
    if (!bytes) return std::nullopt;
    // This view borrows from `bytes`; the bundle copies its texts out before `bytes` goes away.
    const std::string_view text(reinterpret_cast<const char*>(bytes->data()), bytes->size());
    return IndexedResourceBundle::getBundleFromPropertyFile(language, text);
}

std::optional<std::string> Locale::checkTables() const {
    for (const LanguageTable& table : tables) {
        const std::string rel = std::string(TABLE_FOLDER) + std::string(table.file);
        auto fault = [&](const std::string& why) {
            return "cannot read the text table " + (files_.appFolder() / rel).string() + ": " + why;
        };
        std::string why;
        const auto bytes = files_.readApp(rel, &why);
        if (!bytes) return fault(why);
        if (bytes->empty()) return fault("it is empty");
        // Every line ends in a line feed, the last one included; a last line
        // without one still counts.
        auto lines = std::count(bytes->begin(), bytes->end(), uint8_t{'\n'});
        // With 167 line feeds and text after the last one, the count becomes 168 and the table
        // passes.
        if (bytes->back() != '\n') ++lines;
        if (lines != UIMessageCodes::counter) {
            return fault("it has " + std::to_string(lines) + " lines, not " +
                         std::to_string(UIMessageCodes::counter));
        }
    }
    return std::nullopt;
}

void Locale::init() {
    setLanguageProperties(rms_.loadLanguageIndex());
    messageResourceBundle = getResourceBundle(BASE_NAME_UI_RESOURCES);
    if (messageResourceBundle) return;
    const bool english = BASE_NAME_UI_RESOURCES == tables[ENGLISH_LANGUAGE].file;
    std::cerr << "Cannot read the text table " << TABLE_FOLDER << BASE_NAME_UI_RESOURCES
              << (english ? "\n" : "; showing English instead\n");
    // English has just failed, so reading the same file again would gain nothing; lookups then
    // return none.
    if (english) return;
    setLanguageProperties(ENGLISH_LANGUAGE);
    messageResourceBundle = getResourceBundle(BASE_NAME_UI_RESOURCES);
    if (!messageResourceBundle) {
        std::cerr << "Cannot read the text table " << TABLE_FOLDER << BASE_NAME_UI_RESOURCES
                  << " either\n";
    }
}

std::optional<std::string> Locale::getMessage(int id) const {
    if (!messageResourceBundle) return std::nullopt;
    return messageResourceBundle->getstring(id);
}

// Whatever character comes last is dropped, without checking that it is a carriage return.
std::string Locale::getTrimmed(int id) const {
    return dropLastCharacter(getText(id));
}
