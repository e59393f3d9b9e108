#pragma once
// What the canvas asks of the application object that made it: the loading
// overlays it moves and removes, the removal of the temporary asset folder,
// and the addresses of the settings that the browser links open.
#include <string>

namespace platform {
class Bitmap;
}

class CanvasHost {
  public:
    virtual ~CanvasHost() = default;
    // Puts the five dots, the highlight and a new caption above the canvas.
    virtual void drawLoadingSprite() = 0;
    // The highlight step of the loading dots.
    virtual void stepHighlight() = 0;
    // Removes every loading overlay.
    virtual void removeLoadingOverlays() = 0;
    // Deletes the temporary asset folder with everything in it.
    virtual void deleteDirectory() = 0;
    // The loading background, drawn by the canvas's loading screen; null when absent.
    virtual const platform::Bitmap* loadingBg() const = 0;
    // The web service's base address; the more-games page lies under it.
    virtual std::string apiUrl() const = 0;
    virtual std::string youtubeUrl() const = 0;
    virtual std::string facebookPageUrl() const = 0;
};
