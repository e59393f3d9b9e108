/*
 * Reads the settings from JSON into a Settings object. load() runs readJson() and apply() on the
 * defaults and then on the overrides, so the later file wins key by key. The kKeys table drives
 * apply(): a field without a row there is not filled from either file.
 */
#include "android_google_singleapk/Settings.h"

#include <nlohmann/json.hpp>

#include "platform/Files.h"
#include "platform/StartupError.h"

namespace {

using nlohmann::json;
namespace fs = std::filesystem;

json readJson(const fs::path& file) {
    std::string why;
    const auto bytes = platform::readRegularFile(file, &why);
    if (!bytes) throw StartupError("cannot read settings file " + file.string() + ": " + why);
    try {
        json j = json::parse(bytes->begin(), bytes->end());
        // An array or a bare number parses too, but has no keys. This StartupError is no
        // json::exception, so the catch below lets it through unchanged.
        if (!j.is_object())
            throw StartupError("settings file " + file.string() + " is not an object");
        return j;
    } catch (const json::exception& e) {
        throw StartupError("settings file " + file.string() + " is unreadable: " + e.what());
    }
}

// One row per key: its name and where it goes.
struct Key {
    const char* name;
    std::string Settings::*field;
};
constexpr Key kKeys[] = {
    {"packageName", &Settings::packageName},
    {"publicKey", &Settings::publicKey},
    {"externalStorageRoot", &Settings::externalStorageRoot},
    {"bakedPicturesFolder", &Settings::bakedPicturesFolder},
    {"apiUrl", &Settings::apiUrl},
    {"registerationUrl", &Settings::registerationUrl},
    {"socialAppId", &Settings::socialAppId},
    {"facebookIdPlaceholder", &Settings::facebookIdPlaceholder},
    {"youtubeUrl", &Settings::youtubeUrl},
    {"facebookPageUrl", &Settings::facebookPageUrl},
    {"interstitialFolder", &Settings::interstitialFolder},
};

void apply(Settings& s, const json& j, const fs::path& file) {
    for (const Key& k : kKeys) {
        auto it = j.find(k.name);
        // An absent key leaves the field as it was, which keeps a default the overrides do not
        // mention; an empty string does overwrite it.
        if (it == j.end()) continue;
        if (!it->is_string())
            throw StartupError("settings file " + file.string() + ": \"" + k.name +
                               "\" must be a string");
        s.*k.field = it->get<std::string>();
    }
}

}  // namespace

Settings Settings::load(const fs::path& appFolder, const fs::path& dataFolder) {
    Settings s;
    const fs::path defaults = appFolder / "data" / "settings.json";
    apply(s, readJson(defaults), defaults);
    const fs::path overrides = dataFolder / "settings.json";
    // A folder or a pipe by that name counts too, and is named as unreadable.
    std::error_code ec;
    // With an error code, exists() gives false when the check itself fails, and the defaults then
    // stand alone.
    if (fs::exists(overrides, ec)) apply(s, readJson(overrides), overrides);
    return s;
}
