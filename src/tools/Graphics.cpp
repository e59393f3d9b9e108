#include "tools/Graphics.h"

#include <algorithm>

#include "platform/TextEngine.h"
#include "tools/LineBreaker.h"

namespace {

constexpr uint32_t kRgbMask = 0x00FFFFFF;
constexpr uint32_t kOpaque = 0xFF000000;
constexpr uint32_t kTransparent = 0x00000000;
// COLOR_WHITE as a 32-bit colour: its alpha is 0, so it clears to transparent.
constexpr uint32_t kClearColour = 0x00FFFFFF;
// drawNativeString's only centring word; any other value aligns left.
constexpr const char* kCenterWord = "Center";

platform::Rect wholeOf(const platform::Bitmap& picture) {
    return {0, 0, picture.width(), picture.height()};
}

}  // namespace

Graphics::Graphics(platform::TextEngine& text, CanvasGeometry geometry)
    : text_(text),
      geometry_(geometry),
      canvas_(geometry.canvasWidth, geometry.midletHeight, kTransparent) {}

void Graphics::clear() {
    clearWaiting_ = true;
}

void Graphics::settleClear() const {
    if (!clearWaiting_) return;
    clearWaiting_ = false;
    canvas_.fill(wholeOf(canvas_), kTransparent);
}

bool Graphics::coversCanvas(const platform::Bitmap& picture, platform::Rect source, int x,
                            int y) const {
    if (!picture.opaque()) return false;
    // The part of `source` that lies on the picture, and where it lands.
    const int x0 = std::max(source.x, 0);
    const int y0 = std::max(source.y, 0);
    const int x1 = std::min(source.x + source.w, picture.width());
    const int y1 = std::min(source.y + source.h, picture.height());
    const int left = x + (x0 - source.x);
    const int top = y + (y0 - source.y);
    return x1 > x0 && y1 > y0 && left <= 0 && top <= 0 && left + (x1 - x0) >= canvas_.width() &&
           top + (y1 - y0) >= canvas_.height();
}

void Graphics::drawImage(const platform::Bitmap& picture, int x, int y,
                         std::optional<platform::Rect> source) {
    drawBgImage(picture, x, y - geometry_.statusBarAdjY, source);
}

void Graphics::drawBgImage(const platform::Bitmap& picture, int x, int y,
                           std::optional<platform::Rect> source) {
    if (picture.empty()) return;
    const platform::Rect part = source.value_or(wholeOf(picture));
    // An opaque picture over the whole canvas leaves nothing of a clear.
    if (clearWaiting_ && coversCanvas(picture, part, x, y)) {
        clearWaiting_ = false;
    } else {
        settleClear();
    }
    canvas_.draw(picture, part, x, y);
}

void Graphics::drawClippedBitmapImage(const platform::Bitmap& picture, int sourceX, int sourceY,
                                      int width, int height, int x, int y) {
    drawImage(picture, x, y, platform::Rect{sourceX, sourceY, width, height});
}

void Graphics::drawScaledImage(const platform::Bitmap& picture, int x, int y, int width,
                               int height) {
    if (picture.empty() || width <= 0 || height <= 0) return;
    settleClear();
    const int top = y - geometry_.statusBarAdjY;
    if (picture.width() <= geometry_.canvasWidth && picture.height() <= geometry_.canvasHeight) {
        // The scratch bitmap would hold the whole picture on transparent
        // ground, which scaled adds nothing: scaling the picture itself gives
        // the same pixels without a full-canvas pass.
        canvas_.drawScaled(picture, {x, top, width, height});
        return;
    }
    // A picture larger than the scratch bitmap is cut at its edges first; the
    // cut part keeps the scale of the whole picture. Few screens ever need
    // the scratch bitmap, so it is made the first time one does.
    if (scratch_.empty())
        scratch_ = platform::Bitmap(geometry_.canvasWidth, geometry_.canvasHeight, kTransparent);
    scratch_.fill(wholeOf(scratch_), kClearColour);
    scratch_.draw(picture, 0, 0);
    const double sx = static_cast<double>(width) / picture.width();
    const double sy = static_cast<double>(height) / picture.height();
    canvas_.drawScaled(scratch_, {x, top, static_cast<int>(scratch_.width() * sx),
                                  static_cast<int>(scratch_.height() * sy)});
}

void Graphics::transparency(uint32_t colour, double alpha) {
    settleClear();
    if (observer_ != nullptr) observer_->veilDrawn();
    canvas_.blendFill({0, 0, geometry_.canvasWidth, geometry_.canvasHeight}, colour & kRgbMask,
                      alpha);
}

void Graphics::transparencyRect(uint32_t colour, int x, int y, int width, int height) {
    settleClear();
    canvas_.fill({x, y, width, height}, kOpaque | (colour & kRgbMask));
}

void Graphics::setAlpha(uint32_t colour, double alpha, int x, int y, int width, int height) {
    settleClear();
    canvas_.blendFill({x, y - geometry_.statusBarAdjY, width, height}, colour & kRgbMask, alpha);
}

void Graphics::drawRect(platform::Bitmap& target, platform::Rect r, uint32_t colour) {
    if (r.w <= 0 || r.h <= 0) return;
    const uint32_t argb = kOpaque | (colour & kRgbMask);
    target.fill({r.x, r.y, r.w, 1}, argb);
    target.fill({r.x, r.y + r.h - 1, r.w, 1}, argb);
    target.fill({r.x, r.y, 1, r.h}, argb);
    target.fill({r.x + r.w - 1, r.y, 1, r.h}, argb);
}

void Graphics::drawNativeString(platform::Bitmap& target, const std::string& text, double x,
                                double y, int width, int height, int size, uint32_t colour,
                                const std::string& font, const std::string& alignment) {
    const platform::TextStyle style{font, size, colour & kRgbMask, false};
    const bool centred = alignment == kCenterWord;
    const int lineHeight = text_.lineHeight(style);
    const auto measure = [&](const std::string& s) { return text_.measure(s, style); };
    const auto& lines = breaks_.lines(text, width, font, size, measure);
    const int left = static_cast<int>(x);
    int top = static_cast<int>(y);
    const int bottom = top + height;
    for (const std::string& line : lines) {
        if (top + lineHeight > bottom) break;  // below the box: not drawn
        if (!line.empty()) {
            const auto rendered = text_.renderLine(line, style);
            if (rendered.bitmap != nullptr) {
                const int dx = centred ? left + (width - rendered.advance) / 2 : left;
                if (observer_ == nullptr ||
                    observer_->textDrawn({DrawnText::Face::Device, text, line, style.rgb, size,
                                          style.bold, rendered.bitmap, dx, top,
                                          platform::Rect{left, static_cast<int>(y), width, height}},
                                         target)) {
                    target.draw(*rendered.bitmap, dx, top);
                }
            }
        }
        top += lineHeight;
    }
}
