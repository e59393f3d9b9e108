#pragma once
// The loading screen's overlays: the background, five progress dots with a
// highlight that moves on every 200 ms, and the caption. They are carried in
// the application folder (not in the expansion assets), one set per design
// canvas, and are shown above the canvas bitmap rather than drawn into it.
#include <array>
#include <cstdint>
#include <optional>
#include <string>

#include "platform/Bitmap.h"

struct Constants;
namespace platform {
class Platform;
}

class LoadingOverlays {
  public:
    static constexpr int DOTS = 5;
    // The highlight rests on a dot a little longer than this.
    static constexpr int HIGHLIGHT_STEP_MS = 200;
    static constexpr const char* BACKGROUND_FILE = "loading_bg.png";
    static constexpr const char* DOT_FILE = "loading_dot.png";
    static constexpr const char* HIGHLIGHT_FILE = "loading_dot_lit.png";
    static constexpr const char* CAPTION = "\u00A9 Froth & Fame";

    // Takes the set's pictures from the application folder; a missing one
    // is reported on stderr and simply not shown.
    void initLoadingBg(platform::Platform& platform, const Constants& c);

    void drawLoadingBg(platform::Platform& platform, const Constants& c);
    void drawLoadingSprite(platform::Platform& platform, const Constants& c);
    void removeBackground() { showBackground_ = false; }
    void removeCopyrightText() { showCaption_ = false; }
    // Hides every overlay for good and lets their pictures go.
    void removeAll();
    bool anyShown() const { return showBackground_ || showDots_ || showCaption_; }

    // The highlight step: on to the next dot once more than 200 ms have passed.
    void animateSprite(int64_t now, const Constants& c);

    // Draws the shown overlays over `frame`.
    void drawOver(platform::Bitmap& frame) const;

    const platform::Bitmap* loadingBg() const { return background_ ? &*background_ : nullptr; }
    int highlightCtr = 0;
    int64_t lastTime = 0;
    int highlightX() const { return highlightX_; }

  private:
    void addCopyrightText(platform::Platform& platform, const Constants& c);

    std::optional<platform::Bitmap> background_;
    std::optional<platform::Bitmap> dot_;
    std::optional<platform::Bitmap> highlight_;
    std::optional<platform::Bitmap> caption_;
    bool showBackground_ = false;
    bool showDots_ = false;
    bool showCaption_ = false;
    std::array<int, DOTS> dotX_{};
    int dotY_ = 0;
    int highlightX_ = 0;
    int captionX_ = 0;
    int captionY_ = 0;
};
