#include "locale/IndexedResourceBundle.h"

#include <utility>

#include "framework/Tools.h"

IndexedResourceBundle IndexedResourceBundle::getBundleFromPropertyFile(std::string tag,
                                                                       std::string_view bytes) {
    IndexedResourceBundle bundle;
    bundle.locale = std::move(tag);
    // Line feeds only: the carriage return stays with its text, which is how
    // every caller receives it. The text is what lies between the line's first
    // "=" and its next one (or the line's end); the key before it is ignored.
    for (const std::string& line : Tools::splitString(bytes, '\n')) {
        const auto pieces = Tools::splitString(line, '=');
        if (pieces.size() < 2) {
            bundle.resources.emplace_back();
        } else {
            bundle.resources.emplace_back(pieces[1]);
        }
    }
    return bundle;
}

std::optional<std::string> IndexedResourceBundle::getstring(int index) const {
    if (index < 0 || index >= size()) return std::nullopt;
    return resources[index];
}
