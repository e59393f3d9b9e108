#pragma once
// The canvas's drawing helpers. Every frame is drawn into one canvas bitmap,
// CANVAS_WIDTH x MIDLET_HEIGHT, and nearly everything reaches it through this
// class: pictures and parts of pictures, scaled pictures, veils, filled and
// outlined rectangles and word-wrapped device-font text.
//
// The helpers differ in one respect that every caller relies on: those that
// take "layout" y subtract the status-bar offset (touches arrive with it
// added, so both share one design space); the others draw where they are told.
//
// Layout y (shifted):   drawImage, drawClippedBitmapImage, drawScaledImage, setAlpha
// Canvas y (unshifted): drawBgImage, transparency, transparencyRect, drawRect,
//                       drawNativeString
//
// Drawing cannot fail: every operation clips to the source picture and to the
// target, so a wrong rectangle or an empty picture draws less, not garbage.
#include <cstdint>
#include <optional>
#include <string>

#include "platform/Bitmap.h"
#include "tools/LineBreaker.h"
#include "tools/TextObserver.h"

namespace platform {
class TextEngine;
}

// The sizes the canvas is built with, read once from the screen-size set in
// force when the canvas is created.
struct CanvasGeometry {
    int canvasWidth = 1280;  // CANVAS_WIDTH
    int canvasHeight = 720;  // CANVAS_HEIGHT: the design height the veils cover
    int midletHeight = 720;  // MIDLET_HEIGHT: the canvas bitmap's height
    int statusBarAdjY = 0;   // STATUS_BAR_ADJ_Y
};

class Graphics {
  public:
    // The text engine draws drawNativeString's device fonts; it must outlive
    // this object.
    Graphics(platform::TextEngine& text, CanvasGeometry geometry);

    // The canvas bitmap, for drawing into it directly and for showing it.
    platform::Bitmap& canvas() {
        settleClear();
        return canvas_;
    }
    const platform::Bitmap& canvas() const {
        settleClear();
        return canvas_;
    }
    const CanvasGeometry& geometry() const { return geometry_; }
    int statusBarAdjY() const { return geometry_.statusBarAdjY; }
    platform::TextEngine& textEngine() { return text_; }

    // Clears the canvas to fully transparent (0), as at its creation. The
    // clear waits for the next drawing: when that is an opaque picture over
    // the whole canvas (a screen's backdrop) it would be overwritten at once,
    // and is dropped.
    void clear();

    // Pictures, copied unscaled and blended by their alpha; `source` selects a
    // rectangle of the picture (only its part on the picture is drawn).
    void drawImage(const platform::Bitmap& picture, int x, int y,
                   std::optional<platform::Rect> source = std::nullopt);
    void drawBgImage(const platform::Bitmap& picture, int x, int y,
                     std::optional<platform::Rect> source = std::nullopt);
    void drawClippedBitmapImage(const platform::Bitmap& picture, int sourceX, int sourceY,
                                int width, int height, int x, int y);
    // The whole picture scaled to width x height, smoothed, through the
    // scratch bitmap (a picture larger than the canvas is cut at its edges).
    void drawScaledImage(const platform::Bitmap& picture, int x, int y, int width, int height);

    // Colours here are 24-bit RGB; the top byte of a 32-bit constant is ignored.
    // A veil over (0, 0, CANVAS_WIDTH, CANVAS_HEIGHT) at `alpha` (0..1).
    void transparency(uint32_t colour, double alpha);
    // An opaque filled rectangle, whatever the name suggests.
    void transparencyRect(uint32_t colour, int x, int y, int width, int height);
    // A translucent filled rectangle at layout y.
    void setAlpha(uint32_t colour, double alpha, int x, int y, int width, int height);
    // A 1-pixel opaque outline of `r` in `target`.
    void drawRect(platform::Bitmap& target, platform::Rect r, uint32_t colour);

    // Device-font text, word-wrapped in a width x height box whose top-left is
    // (x, y) of `target`. Alignment "Center" (exactly) centres each line in the
    // width; anything else aligns left. Lines below the box are not drawn, and
    // "|" is drawn as it stands.
    void drawNativeString(platform::Bitmap& target, const std::string& text, double x, double y,
                          int width, int height, int size = 20, uint32_t colour = 0xFFFFFF,
                          const std::string& font = "Arial", const std::string& alignment = "Left");

    // The watcher told of every text line drawn (null: none), and whether a
    // line may be drawn: true unless the watcher holds it back.
    void setTextObserver(TextObserver* observer) { observer_ = observer; }
    bool textObserved() const { return observer_ != nullptr; }
    bool reportText(const DrawnText& text, const platform::Bitmap& target) {
        return observer_ == nullptr || observer_->textDrawn(text, target);
    }
    // The box that single-line texts drawn meanwhile belong to (a button's
    // label, a dialog box's rows), in canvas coordinates, for the watcher.
    class TextBoxScope {
      public:
        TextBoxScope(Graphics& graphics, platform::Rect box)
            : graphics_(graphics), previous_(graphics.textBox_) {
            graphics_.textBox_ = box;
        }
        ~TextBoxScope() { graphics_.textBox_ = previous_; }
        TextBoxScope(const TextBoxScope&) = delete;
        TextBoxScope& operator=(const TextBoxScope&) = delete;

      private:
        Graphics& graphics_;
        std::optional<platform::Rect> previous_;
    };
    const std::optional<platform::Rect>& textBox() const { return textBox_; }

  private:
    // Carries out a clear still waiting, before anything else touches the canvas.
    void settleClear() const;
    // True when `picture` (its part `source`) drawn at (x, y) covers every
    // canvas pixel with an opaque one.
    bool coversCanvas(const platform::Bitmap& picture, platform::Rect source, int x, int y) const;

    platform::TextEngine& text_;
    CanvasGeometry geometry_;
    // Settling a waiting clear changes no drawing, so it may happen on a read.
    mutable platform::Bitmap canvas_;  // canvas
    mutable bool clearWaiting_ = false;
    platform::Bitmap scratch_;  // canvas1, drawScaledImage only; made when first needed
    LineBreakCache breaks_;
    TextObserver* observer_ = nullptr;
    std::optional<platform::Rect> textBox_;
};
