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
#include "tools/TextObserver.h"

struct Constants;
namespace platform {
class Platform;
}

// A picture shown above the canvas bitmap at its place while it is shown.
struct Overlay {
    const platform::Bitmap* picture = nullptr;
    int x = 0;
    int y = 0;
    bool shown = false;
    void drawOver(platform::Bitmap& frame) const {
        if (shown && picture) frame.draw(*picture, x, y);
    }
};

class LoadingOverlays {
  public:
    static constexpr int DOTS = 5;
    // The highlight rests on a dot a little longer than this.
    static constexpr int HIGHLIGHT_STEP_MS = 200;
    static constexpr const char* BACKGROUND_FILE = "loading_bg.png";
    static constexpr const char* DOT_FILE = "loading_dot.png";
    static constexpr const char* HIGHLIGHT_FILE = "loading_dot_lit.png";
    static constexpr const char* CAPTION = "\u00A9 Froth & Fame";
    static constexpr uint32_t CAPTION_COLOUR = 0xFFFFFF;

    // Takes the set's pictures from the application folder; a missing one
    // is reported on stderr and simply not shown.
    void initLoadingBg(platform::Platform& platform, const Constants& c);

    void drawLoadingBg(platform::Platform& platform, const Constants& c);
    void drawLoadingSprite(platform::Platform& platform, const Constants& c);
    LoadingOverlays() = default;
    // The overlays point at the pictures this object holds.
    LoadingOverlays(const LoadingOverlays&) = delete;
    LoadingOverlays& operator=(const LoadingOverlays&) = delete;

    void removeBackground() { loadingBackground.shown = false; }
    void removeCopyrightText() { showCaption_ = false; }
    // Hides every overlay for good and lets their pictures go.
    void removeAll();
    bool anyShown() const;

    // The highlight step: on to the next dot once more than 200 ms have passed.
    void animateSprite(int64_t now, const Constants& c);

    // Draws the shown overlays over `frame`.
    // `observer`, when given, is told of the caption as the canvas's texts are.
    void drawOver(platform::Bitmap& frame, TextObserver* observer = nullptr) const;

    const platform::Bitmap* loadingBg() const { return background_ ? &*background_ : nullptr; }
    int highlightCtr = 0;
    int64_t lastTime = 0;
    int highlightX() const { return loadingSprite_highlighter.x; }

    // The background at (0, 0), the five dots, and the highlight over one of them.
    Overlay loadingBackground;
    Overlay loadingSpriteItem1;
    Overlay loadingSpriteItem2;
    Overlay loadingSpriteItem3;
    Overlay loadingSpriteItem4;
    Overlay loadingSpriteItem5;
    Overlay loadingSprite_highlighter;

  private:
    void addCopyrightText(platform::Platform& platform, const Constants& c);
    std::array<Overlay*, DOTS> dots() {
        return {&loadingSpriteItem1, &loadingSpriteItem2, &loadingSpriteItem3, &loadingSpriteItem4,
                &loadingSpriteItem5};
    }
    std::array<const Overlay*, DOTS> dots() const {
        return {&loadingSpriteItem1, &loadingSpriteItem2, &loadingSpriteItem3, &loadingSpriteItem4,
                &loadingSpriteItem5};
    }

    std::optional<platform::Bitmap> background_;
    std::optional<platform::Bitmap> dot_;
    std::optional<platform::Bitmap> highlight_;
    std::optional<platform::Bitmap> caption_;
    bool showCaption_ = false;
    int captionSize_ = 0;
    int captionX_ = 0;
    int captionY_ = 0;
};
