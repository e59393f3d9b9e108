/*
 * Loads the loading screen's pictures, lays them out and draws them over a frame. initLoadingBg()
 * fills the bitmaps and points the overlays at them; drawLoadingBg() and drawLoadingSprite() only
 * set positions and shown flags and render the caption, which drawOver() later puts on the frame.
 * animateSprite() moves the highlight between frames from a counter and the time of the last step.
 * removeAll() drops flags, pointers and bitmaps together.
 */
#include "android_google_singleapk/LoadingOverlays.h"

#include <iostream>

#include "constants/Constants.h"
#include "platform/Platform.h"
#include "tools/SystemFontManager.h"

namespace {

std::optional<platform::Bitmap> loadPicture(platform::Platform& platform, const std::string& rel) {
    auto picture = platform.decodeImageNow((platform.files().appFolder() / rel).string());
    if (!picture) std::cerr << "froth: loading picture " << rel << " is missing\n";
    return picture;
}

}  // namespace

void LoadingOverlays::initLoadingBg(platform::Platform& platform, const Constants& c) {
    // The loading pictures follow the design canvas, as the clock pictures do.
    const std::string folder = c.GAME_TIMER_WATCH_PATH;
    background_ = loadPicture(platform, folder + BACKGROUND_FILE);
    dot_ = loadPicture(platform, folder + DOT_FILE);
    highlight_ = loadPicture(platform, folder + HIGHLIGHT_FILE);
    // The overlays hold plain pointers into the optionals, so they are set only after loading; a
    // null one is skipped when drawing.
    loadingBackground.picture = background_ ? &*background_ : nullptr;
    for (Overlay* dot : dots()) dot->picture = dot_ ? &*dot_ : nullptr;
    loadingSprite_highlighter.picture = highlight_ ? &*highlight_ : nullptr;
    lastTime = platform.currentTimeMillis();
}

void LoadingOverlays::drawLoadingBg(platform::Platform& platform, const Constants& c) {
    loadingBackground.shown = true;
    drawLoadingSprite(platform, c);
}

void LoadingOverlays::drawLoadingSprite(platform::Platform& platform, const Constants& c) {
    // A missing background counts as height 0. With a canvas height of 800, a background of 600
    // and a sprite offset of 500, y is 100 + 500 = 600.
    const int bgHeight = background_ ? background_->height() : 0;
    const int y = static_cast<int>((c.CANVAS_HEIGHT - bgHeight) / 2 + c.GAME_LOADING_SPRITE_Y);
    int i = 0;
    for (Overlay* dot : dots()) {
        dot->x = c.GAME_LOADING_SPRITE_STARTING_X + i++ * c.GAME_LOADING_SPRITE_PADDING_X;
        dot->y = y;
        dot->shown = true;
    }
    loadingSprite_highlighter.x = loadingSpriteItem1.x;
    loadingSprite_highlighter.y = y;
    loadingSprite_highlighter.shown = true;
    addCopyrightText(platform, c);
}

void LoadingOverlays::addCopyrightText(platform::Platform& platform, const Constants& c) {
    platform::TextEngine& text = platform.text();
    SystemFontManager fonts;
    fonts.initialise();
    // Placed by its size in the engine's default format, drawn in the
    // embedded font at the caption size.
    const platform::TextStyle measured;
    const int width = text.measure(CAPTION, measured);
    const int height = text.lineHeight(measured);
    platform::TextStyle style;
    style.font = fonts.mainFontName();
    style.sizePx = c.VELMORA_COPYRIGHT_TEXT_MAIN_MENU_SIZE;
    style.rgb = CAPTION_COLOUR;
    captionSize_ = style.sizePx;
    const platform::TextEngine::Line line = text.renderLine(CAPTION, style);
    // Emptied first, so that a rendering without a bitmap leaves no earlier caption behind.
    caption_.reset();
    if (line.bitmap) caption_ = *line.bitmap;
    captionX_ = static_cast<int>(c.VELMORA_COPYRIGHT_TEXT_LOADING_X - 2 * width);
    captionY_ =
        static_cast<int>(c.VELMORA_COPYRIGHT_TEXT_LOADING_Y - 2 * height - c.STATUS_BAR_ADJ_Y);
    showCaption_ = true;
}

// The first dot answers for all five and the highlight, since drawLoadingSprite() and removeAll()
// switch them together.
bool LoadingOverlays::anyShown() const {
    return loadingBackground.shown || loadingSpriteItem1.shown || showCaption_;
}

void LoadingOverlays::removeAll() {
    // The overlays let go of the pictures before the bitmaps are destroyed, so no pointer is left
    // dangling.
    for (Overlay* overlay : dots()) *overlay = {};
    loadingBackground = {};
    loadingSprite_highlighter = {};
    showCaption_ = false;
    // Nothing shows them again: a full-screen backdrop is worth giving back.
    background_.reset();
    dot_.reset();
    highlight_.reset();
    caption_.reset();
}

void LoadingOverlays::animateSprite(int64_t now, const Constants& c) {
    // The counter may stand at 5 between calls: it is raised after the position is set and wrapped
    // to 0 here before its next use.
    if (highlightCtr > DOTS - 1) highlightCtr = 0;
    loadingSprite_highlighter.x =
        c.GAME_LOADING_SPRITE_STARTING_X + highlightCtr * c.GAME_LOADING_SPRITE_PADDING_X;
    if (now - lastTime > HIGHLIGHT_STEP_MS) {
        // Taking the current time, rather than adding 200, means a late frame does not catch up: a
        // gap of 1000 ms is still a single step.
        lastTime = now;
        ++highlightCtr;
    }
}

void LoadingOverlays::drawOver(platform::Bitmap& frame, TextObserver* observer) const {
    loadingBackground.drawOver(frame);
    for (const Overlay* dot : dots()) dot->drawOver(frame);
    loadingSprite_highlighter.drawOver(frame);
    if (!showCaption_ || !caption_) return;
    // With an observer, the caption is drawn only if textDrawn() returns true.
    if (observer == nullptr ||
        observer->textDrawn({DrawnText::Face::Device, CAPTION, CAPTION, CAPTION_COLOUR,
                             captionSize_, false, &*caption_, captionX_, captionY_, std::nullopt},
                            frame)) {
        frame.draw(*caption_, captionX_, captionY_);
    }
}
