#pragma once
// A picture in memory: premultiplied ARGB32 pixels, row by row, no padding.
// Every drawing operation of the game ends in one of these calls; they clip
// to both bitmaps and never fail, so a wrong rectangle draws less, not garbage.
//
// A bitmap is a value, but its pixels are shared between copies until one
// of them is drawn into: the pictures are handed around by copy (the font
// strips, for one) and are never changed, so a copy costs no memory. Drawing
// into a shared bitmap, or taking its writable pixels(), first gives it
// pixels of its own. Assigning to a bitmap that owns pixels of the same size
// copies into them instead, so a frame copied each frame reuses its memory.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

namespace platform {

struct Rect {
    int x = 0;
    int y = 0;
    int w = 0;
    int h = 0;
};

class Bitmap {
  public:
    Bitmap() = default;
    // A new bitmap, every pixel set to `argb` (straight, not premultiplied).
    Bitmap(int width, int height, uint32_t argb = 0);
    // A new bitmap whose pixels are left unset, for a decoder that writes
    // every one of them (and then calls recomputeOpaque or setOpaque).
    static Bitmap forOverwrite(int width, int height);
    Bitmap(const Bitmap& other);
    Bitmap& operator=(const Bitmap& other);
    Bitmap(Bitmap&&) noexcept;
    Bitmap& operator=(Bitmap&&) noexcept;
    ~Bitmap();

    int width() const { return width_; }
    int height() const { return height_; }
    bool empty() const { return width_ <= 0 || height_ <= 0; }
    // Premultiplied ARGB32, width() * height() values; null when empty. The
    // writable pixels are this bitmap's own: no copy sees what is written.
    uint32_t* pixels() {
        ownPixels();
        return pixels_.get();
    }
    const uint32_t* pixels() const { return pixels_.get(); }
    // True when this bitmap and `other` read the same pixels in memory.
    bool sharesPixelsWith(const Bitmap& other) const { return pixels_ && pixels_ == other.pixels_; }
    // Straight (non-premultiplied) ARGB of one pixel; 0 outside.
    uint32_t pixelAt(int x, int y) const;

    // True when every pixel is fully opaque; such pictures are copied, not blended.
    bool opaque() const { return opaque_; }
    void recomputeOpaque();
    // For a decoder that knows its pixels are all opaque, or not.
    void setOpaque(bool opaque) { opaque_ = opaque; }

    // Replaces the pixels of `r` with `argb` (straight alpha).
    void fill(Rect r, uint32_t argb);
    // Blends `rgb` at `alpha` (0..1) over the pixels of `r`.
    void blendFill(Rect r, uint32_t rgb, double alpha);
    // Draws `src` (or its rectangle `srcRect`) with its top-left at (dx, dy),
    // blended by its alpha and multiplied by `alpha` (0..1).
    void draw(const Bitmap& src, int dx, int dy, double alpha = 1.0);
    void draw(const Bitmap& src, Rect srcRect, int dx, int dy, double alpha = 1.0);
    // Draws the whole of `src` scaled into `dst`, smoothed, blended by its alpha.
    void drawScaled(const Bitmap& src, Rect dst, double alpha = 1.0);
    // Per channel: new = old * mul + add (straight alpha, channels A R G B),
    // clamped to 0..255; used for tints and fades.
    void colorTransform(const double mul[4], const double add[4]);
    // Copies `src` over this bitmap's pixels at (dx, dy) without blending.
    void copyFrom(const Bitmap& src, Rect srcRect, int dx, int dy);

    // Writes a PNG file; false on failure. Used by the developer tools and tests.
    bool savePng(const char* path) const;

  private:
    size_t count() const { return static_cast<size_t>(width_) * static_cast<size_t>(height_); }
    // Makes the pixels this bitmap's alone before they are written.
    void ownPixels();

    int width_ = 0;
    int height_ = 0;
    bool opaque_ = false;
    std::shared_ptr<uint32_t[]> pixels_;
};

}  // namespace platform
