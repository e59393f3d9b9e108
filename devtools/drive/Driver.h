#pragma once
// The driver: the real game on the headless platform, played by commands.
// It starts the game, runs frames until loading has ended, then takes one
// command at a time and answers each with one JSON object describing what
// the game shows. `build/drive` reads the commands from its input; the
// scenario tests call the same class.
//
// Commands (screen pixels; only `frames` and `wait` let time pass):
//   frames N          N frames, 16 ms each, each advanced and drawn
//   down X Y | move X Y | up X Y | tap X Y
//   back | background | foreground
//   wait MS           real time, for outside replies
//   shot FILE.png     the last frame shown
#include <cstdint>
#include <filesystem>
#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>

#include "android_google_singleapk/android_google_singleapk.h"
#include "game/shell/Controllers.h"
#include "platform/headless/HeadlessPlatform.h"

class GameCanvas;

class Driver {
  public:
    static constexpr int FRAME_MS = 16;

    struct Options {
        platform::ScreenSize screen{1280, 720};
        // Holds "storage" and the settings overrides; empty: a new temporary folder.
        std::filesystem::path dataFolder;
        uint64_t seed = 1;
        // The folder with data/, assets/, pictures/ and sound/ (the build folder).
        std::filesystem::path appFolder;
        // Empty: the real menus and match.
        std::unique_ptr<ControllerFactory> controllers;
        // Loading gives up after this many frames.
        int maxLoadingFrames = 5000;
    };

    explicit Driver(Options options);
    // "1280x720" to a size; nullopt for anything else.
    static std::optional<platform::ScreenSize> parseScreenSize(const std::string& text);
    ~Driver();

    // True once the canvas has left its loading state; false when the start
    // failed (see startFailure) or loading never ended.
    bool started() const { return started_; }
    std::string startFailure() const;

    // Runs one command line and answers it.
    nlohmann::json execute(const std::string& line);
    // What the game shows now.
    nlohmann::json status();

    void frames(int count);
    platform::HeadlessPlatform& platform() { return *platform_; }
    android_google_singleapk& app() { return *app_; }
    GameCanvas* canvas();
    const std::filesystem::path& dataFolder() const { return dataFolder_; }

  private:
    nlohmann::json buttons();
    void addMatch(nlohmann::json& out);

    std::filesystem::path dataFolder_;
    bool ownsDataFolder_ = false;
    std::unique_ptr<platform::HeadlessPlatform> platform_;
    std::unique_ptr<android_google_singleapk> app_;
    bool started_ = false;
};
