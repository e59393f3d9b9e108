#pragma once
// What the game asks of a device. The desktop implementation (SDL2) and the
// headless one (virtual clock, seeded chance, recorded output) both provide it;
// nothing above this folder knows which one it runs on.
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "platform/Bitmap.h"
#include "platform/Files.h"
#include "platform/Http.h"
#include "platform/Sound.h"
#include "platform/TextEngine.h"

namespace platform {

struct ScreenSize {
    int width = 0;
    int height = 0;
};

// Key codes handed to the game. Only Back reaches the screens; the others are
// counted by the key bits.
enum KeyCode : int {
    KEY_BACK = 0x01000004,
    KEY_MENU = 0x01000005,
};

// The game side of the stage: the platform calls these on the one game thread.
class StageListener {
  public:
    virtual ~StageListener() = default;
    virtual void onEnterFrame() = 0;
    virtual void onPointerDown(int x, int y) = 0;
    virtual void onPointerUp(int x, int y) = 0;
    virtual void onPointerMove(int x, int y) = 0;
    virtual void onKeyDown(int keyCode) = 0;
    virtual void onKeyUp(int keyCode) = 0;
    virtual void onActivate() = 0;
    virtual void onDeactivate() = 0;
};

using DecodeDone = std::function<void(std::optional<Bitmap> image, const std::string& error)>;

class Platform {
  public:
    virtual ~Platform() = default;

    // Stage.
    virtual ScreenSize fullScreenSize() const = 0;
    virtual void setStageListener(StageListener* listener) = 0;
    // Shows the finished canvas bitmap at the screen's top-left, unscaled in
    // design terms (the desktop window scales it to fit, aspect kept).
    virtual void present(const Bitmap& canvas) = 0;
    // Ends the run with `status` after the current frame.
    virtual void exit(int status) = 0;
    virtual bool exitRequested() const = 0;
    virtual int exitStatus() const = 0;
    virtual void keepAwake(bool on) = 0;

    // Time and chance: milliseconds since start; a real in [0, 1).
    virtual int64_t currentTimeMillis() = 0;
    virtual double random() = 0;

    // Decodes a PNG or JPEG file off the game thread; `done` runs on the game
    // thread between frames.
    virtual void decodeImage(const std::string& path, DecodeDone done) = 0;
    // Decodes synchronously (start-up pictures, tools).
    virtual std::optional<Bitmap> decodeImageNow(const std::string& path) = 0;

    virtual Files& files() = 0;
    virtual TextEngine& text() = 0;
    virtual Sound& sound() = 0;

    // Opens an http or https address in the system browser; anything else is refused.
    virtual void openUrl(const std::string& url) = 0;
    // A start-up failure: tells the user (message box on a desktop) and stderr.
    virtual void showFatalError(const std::string& message) = 0;

    // Runs queued completions (decodes, replies) that are ready, on this thread.
    virtual void pumpEvents() = 0;

    // HTTP for the outside services. A platform without a network answers
    // nothing: the services fail silently, as they do when offline.
    virtual Http& http();
};

}  // namespace platform
