#pragma once
// The application's settings: the store identity (package name, public key),
// where the external storage lies, where the baked pictures of the own asset
// extension are, the social service and the addresses the browser links
// open. Every address ships empty, so nothing leaves the machine until an
// owner sets them. The defaults are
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
    // The social service: its API base address (the more-games page lies
    // under it), the registration site, the game's id at the social network
    // and what stands for the player's id there until the link is made.
    std::string apiUrl;
    std::string registerationUrl;
    std::string socialAppId;
    std::string facebookIdPlaceholder = "0";
    std::string youtubeUrl;
    std::string facebookPageUrl;
    // The folder of our own interstitial pictures, relative to the
    // application folder; empty shows none.
    std::string interstitialFolder;

    // Reads the defaults, then the data folder's overrides when that file
    // exists. A missing or unreadable defaults file, an unreadable override
    // file, or a key of the wrong type throws StartupError naming the file.
    static Settings load(const std::filesystem::path& appFolder,
                         const std::filesystem::path& dataFolder);
};
