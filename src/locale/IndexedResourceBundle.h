#pragma once
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// One text table in memory: the texts of a table file by line position.
//
// A table line reads key=text and ends in CR LF. The file is split at line
// feeds only, so every text keeps its carriage return; the key is ignored and
// a line's position is its id. A line without "=" (an empty one, or the piece
// after the last line feed) holds no text.
class IndexedResourceBundle {
  public:
    // Parses the bytes of a table file (UTF-8); `tag` names its language.
    static IndexedResourceBundle getBundleFromPropertyFile(std::string tag, std::string_view bytes);

    // The text of line `index`, or none outside the table or for a line
    // without text.
    std::optional<std::string> getstring(int index) const;
    const std::string& getLocale() const { return locale; }
    int size() const { return static_cast<int>(resources.size()); }
    // A table holds texts only: no entry has data of another kind.
    std::optional<std::vector<unsigned char>> getBytes(int index) const { return std::nullopt; }

  private:
    std::string locale;
    std::vector<std::optional<std::string>> resources;
};
