#include "locale/IndexedResourceBundle.h"

#include <utility>

namespace {

// Splits at every `separator`, keeping the pieces in order; a text that ends
// in a separator gives an empty last piece, and an empty text gives none.
std::vector<std::string_view> split(std::string_view text, char separator) {
    std::vector<std::string_view> pieces;
    if (text.empty()) return pieces;
    size_t start = 0;
    for (;;) {
        const size_t at = text.find(separator, start);
        if (at == std::string_view::npos) {
            pieces.push_back(text.substr(start));
            return pieces;
        }
        pieces.push_back(text.substr(start, at - start));
        start = at + 1;
    }
}

}  // namespace

IndexedResourceBundle IndexedResourceBundle::getBundleFromPropertyFile(std::string tag,
                                                                       std::string_view bytes) {
    IndexedResourceBundle bundle;
    bundle.locale = std::move(tag);
    // Line feeds only: the carriage return stays with its text, which is how
    // every caller receives it. The text is what lies between the line's first
    // "=" and its next one (or the line's end); the key before it is ignored.
    for (std::string_view line : split(bytes, '\n')) {
        const auto pieces = split(line, '=');
        if (pieces.size() < 2) {
            bundle.resources.emplace_back();
        } else {
            bundle.resources.emplace_back(std::string(pieces[1]));
        }
    }
    return bundle;
}

std::optional<std::string> IndexedResourceBundle::getstring(int index) const {
    if (index < 0 || index >= size()) return std::nullopt;
    return resources[index];
}
