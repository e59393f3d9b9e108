#pragma once
// The application's settings: the store identity (package name, public key),
// where the external storage lies, where the baked pictures of the own asset
// extension are, and the addresses the browser links open. The defaults are
// read from the application folder's data/settings.json; a settings.json in
// the data folder overrides single keys.
#include <filesystem>
#include <string>

struct Settings {
    std::string packageName;
    std::string publicKey;
    std::string externalStorageRoot;
    // Folder of the baked picture sets, relative to the application folder.
    std::string bakedPicturesFolder;
    std::string moreGamesUrl;
    std::string youtubeUrl;
    std::string facebookPageUrl;

    // Reads the defaults, then the data folder's overrides when that file
    // exists. A missing or unreadable defaults file, an unreadable override
    // file, or a key of the wrong type throws StartupError naming the file.
    static Settings load(const std::filesystem::path& appFolder,
                         const std::filesystem::path& dataFolder);
};
