#pragma once
// The platform on a desktop computer, over SDL2. The window stands for the
// device's screen: its size at start is the screen size the game lays itself
// out for (in full screen, one the game has a layout for). Each finished
// frame is shown over black, scaled with its aspect kept when the window is
// resized, made full-screen or sits on a HiDPI screen, and pointer positions
// are mapped back into the stage.
//
// run() paces frames at 60 a second by sleeping, whatever the monitor's rate,
// and delivers input, decoded pictures and other completions between frames
// on the calling thread, as many as are ready, also while it waits.
#include <filesystem>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/Platform.h"

namespace platform {

struct DesktopOptions {
    // The device's screen, exactly as asked for.
    ScreenSize screen{1280, 720};
    // The whole display: the screen is then the one of `fullscreenSizes`
    // whose shape is nearest the display's (the largest when two are as
    // near), or the display's own size when none is given, and each frame is
    // scaled to fill the display with its aspect kept.
    bool fullscreen = false;
    std::vector<ScreenSize> fullscreenSizes;
    std::string title = "Froth & Fame";
    // Where the read-only files and the private storage are; empty: the
    // executable's folder and $XDG_DATA_HOME/froth-and-fame/storage.
    std::filesystem::path appFolder;
    std::filesystem::path storageFolder;
};

// "1280x720" to a size; nullopt for anything else (a zero or absurd side too).
std::optional<ScreenSize> parseScreenSize(const std::string& text);

// The storage folder for the user: $XDG_DATA_HOME/froth-and-fame/storage, or
// ~/.local/share/froth-and-fame/storage without it.
std::filesystem::path defaultStorageFolder();

// Thrown when the platform cannot start: no display, no window.
class DesktopError : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

class DesktopPlatform final : public Platform {
  public:
    // Opens the window and the sound device (silent without one). Throws
    // DesktopError with a message for the user when there is no display.
    explicit DesktopPlatform(const DesktopOptions& options);
    ~DesktopPlatform() override;
    DesktopPlatform(const DesktopPlatform&) = delete;
    DesktopPlatform& operator=(const DesktopPlatform&) = delete;

    // Runs frames until exit() or the window is closed; returns the exit status.
    int run();
    int run(StageListener& listener);

    ScreenSize fullScreenSize() const override;
    void setStageListener(StageListener* listener) override;
    void present(const Bitmap& canvas) override;
    void exit(int status) override;
    bool exitRequested() const override;
    int exitStatus() const override;
    void keepAwake(bool on) override;
    int64_t currentTimeMillis() override;
    double random() override;
    void decodeImage(const std::string& path, DecodeDone done) override;
    std::optional<Bitmap> decodeImageNow(const std::string& path) override;
    Files& files() override;
    TextEngine& text() override;
    Sound& sound() override;
    void openUrl(const std::string& url) override;
    void showFatalError(const std::string& message) override;
    void pumpEvents() override;
    Http& http() override;

    // True when no sound device could be opened.
    bool silent() const;

  private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

}  // namespace platform
