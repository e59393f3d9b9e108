#include "platform/Bitmap.h"

#include <SDL.h>
#include <SDL_image.h>
#include <pixman.h>
#include <sys/mman.h>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstring>
#include <new>
#include <optional>
#include <span>

namespace platform {
namespace {

constexpr int kBytesPerPixel = 4;
constexpr uint32_t kAlphaShift = 24;
constexpr uint32_t kOpaqueAlpha = 0xFFu;

// A large picture gets a mapping of its own, aligned to a huge page, and the
// kernel is asked to back it with huge pages where it can. Loading keeps
// hundreds of megabytes of pictures: on small pages that is well over a
// hundred thousand page faults, a good part of the loading screen's time.
// Only the whole huge pages inside the mapping become huge, so no memory is
// added; where the kernel gives none the mapping simply stays on small pages.
constexpr size_t kHugePage = size_t{2} << 20;
constexpr size_t kSmallPage = 4096;

struct Unmap {
    size_t bytes;
    void operator()(uint32_t* p) const { munmap(p, bytes); }
};

std::shared_ptr<uint32_t[]> newPixels(size_t count) {
    const size_t bytes = count * sizeof(uint32_t);
    if (bytes < kHugePage) return std::make_shared_for_overwrite<uint32_t[]>(count);
    const size_t mapped = (bytes + kSmallPage - 1) / kSmallPage * kSmallPage;
    // Over-map by one huge page, then trim both ends to the aligned part.
    void* raw = mmap(nullptr, mapped + kHugePage, PROT_READ | PROT_WRITE,
                     MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (raw == MAP_FAILED) throw std::bad_alloc();
    const auto start = reinterpret_cast<uintptr_t>(raw);
    const uintptr_t aligned = (start + kHugePage - 1) & ~(kHugePage - 1);
    if (aligned > start) munmap(raw, aligned - start);
    const size_t tail = start + mapped + kHugePage - (aligned + mapped);
    if (tail > 0) munmap(reinterpret_cast<void*>(aligned + mapped), tail);
    auto* pixels = reinterpret_cast<uint32_t*>(aligned);
    madvise(pixels, mapped, MADV_HUGEPAGE);
    return std::shared_ptr<uint32_t[]>(pixels, Unmap{mapped});
}

uint8_t channel(uint32_t argb, int shift) {
    return static_cast<uint8_t>((argb >> shift) & 0xFFu);
}

// Straight ARGB to premultiplied, rounding to nearest.
uint32_t premultiply(uint32_t argb) {
    const uint32_t a = argb >> kAlphaShift;
    if (a == kOpaqueAlpha) return argb;
    if (a == 0) return 0;
    auto mul = [a](uint32_t c) { return (c * a + 127) / 255; };
    return (a << kAlphaShift) | (mul(channel(argb, 16)) << 16) | (mul(channel(argb, 8)) << 8) |
           mul(channel(argb, 0));
}

uint32_t unpremultiply(uint32_t p) {
    const uint32_t a = p >> kAlphaShift;
    if (a == kOpaqueAlpha) return p;
    if (a == 0) return 0;
    auto div = [a](uint32_t c) { return std::min<uint32_t>(255, (c * 255 + a / 2) / a); };
    return (a << kAlphaShift) | (div(channel(p, 16)) << 16) | (div(channel(p, 8)) << 8) |
           div(channel(p, 0));
}

// A pixman view of a bitmap's pixels; the bitmap keeps ownership.
struct PixmanView {
    pixman_image_t* image = nullptr;
    explicit PixmanView(const Bitmap& b) {
        image =
            pixman_image_create_bits(PIXMAN_a8r8g8b8, b.width(), b.height(),
                                     const_cast<uint32_t*>(b.pixels()), b.width() * kBytesPerPixel);
    }
    ~PixmanView() {
        if (image) pixman_image_unref(image);
    }
    PixmanView(const PixmanView&) = delete;
    PixmanView& operator=(const PixmanView&) = delete;
};

// A solid colour (premultiplied) as a pixman source or mask.
struct SolidView {
    pixman_image_t* image = nullptr;
    SolidView(uint32_t rgb, double alpha) {
        auto c16 = [alpha](uint32_t c) {
            return static_cast<uint16_t>(std::lround(c * 257.0 * alpha));
        };
        pixman_color_t color{c16(channel(rgb, 16)), c16(channel(rgb, 8)), c16(channel(rgb, 0)),
                             c16(kOpaqueAlpha)};
        image = pixman_image_create_solid_fill(&color);
    }
    ~SolidView() { pixman_image_unref(image); }
    SolidView(const SolidView&) = delete;
    SolidView& operator=(const SolidView&) = delete;
};

double clampUnit(double v) {
    return std::clamp(v, 0.0, 1.0);
}

Rect intersect(Rect a, Rect b) {
    const int x0 = std::max(a.x, b.x);
    const int y0 = std::max(a.y, b.y);
    const int x1 = std::min(a.x + a.w, b.x + b.w);
    const int y1 = std::min(a.y + a.h, b.y + b.h);
    if (x1 <= x0 || y1 <= y0) return {};
    return {x0, y0, x1 - x0, y1 - y0};
}

bool isEmpty(Rect r) {
    return r.w <= 0 || r.h <= 0;
}

// A copy of `srcRect` of a source to (dx, dy), cut to both bitmaps.
struct ClippedCopy {
    Rect src;
    int dx = 0;
    int dy = 0;
};

std::optional<ClippedCopy> clipCopy(const Bitmap& src, Rect srcRect, const Bitmap& dst, int dx,
                                    int dy) {
    const Rect inSrc = intersect(srcRect, {0, 0, src.width(), src.height()});
    if (isEmpty(inSrc)) return std::nullopt;
    // Where the visible part of the source lands, then cut to the target.
    const Rect landed{dx + (inSrc.x - srcRect.x), dy + (inSrc.y - srcRect.y), inSrc.w, inSrc.h};
    const Rect inDst = intersect(landed, {0, 0, dst.width(), dst.height()});
    if (isEmpty(inDst)) return std::nullopt;
    return ClippedCopy{
        {inSrc.x + (inDst.x - landed.x), inSrc.y + (inDst.y - landed.y), inDst.w, inDst.h},
        inDst.x,
        inDst.y};
}

}  // namespace

Bitmap::Bitmap(int width, int height, uint32_t argb)
    : width_(std::max(0, width)),
      height_(std::max(0, height)),
      opaque_((argb >> kAlphaShift) == kOpaqueAlpha) {
    if (count() == 0) return;
    pixels_ = newPixels(count());
    std::fill_n(pixels_.get(), count(), premultiply(argb));
}

Bitmap Bitmap::forOverwrite(int width, int height) {
    Bitmap b;
    b.width_ = std::max(0, width);
    b.height_ = std::max(0, height);
    if (b.count() > 0) b.pixels_ = newPixels(b.count());
    return b;
}

Bitmap::Bitmap(const Bitmap& other) = default;

Bitmap& Bitmap::operator=(const Bitmap& other) {
    if (this == &other) return *this;
    const bool ownSameSize =
        pixels_ && pixels_ != other.pixels_ && pixels_.use_count() == 1 && count() == other.count();
    if (ownSameSize) {
        std::atomic_thread_fence(std::memory_order_acquire);
        std::copy_n(other.pixels_.get(), other.count(), pixels_.get());
    } else {
        pixels_ = other.pixels_;
    }
    width_ = other.width_;
    height_ = other.height_;
    opaque_ = other.opaque_;
    return *this;
}

Bitmap::Bitmap(Bitmap&& other) noexcept
    : width_(other.width_),
      height_(other.height_),
      opaque_(other.opaque_),
      pixels_(std::move(other.pixels_)) {
    other.width_ = other.height_ = 0;
    other.opaque_ = false;
}
Bitmap& Bitmap::operator=(Bitmap&& other) noexcept {
    if (this != &other) {
        width_ = other.width_;
        height_ = other.height_;
        opaque_ = other.opaque_;
        pixels_ = std::move(other.pixels_);
        other.width_ = other.height_ = 0;
        other.opaque_ = false;
    }
    return *this;
}
Bitmap::~Bitmap() = default;

void Bitmap::ownPixels() {
    if (!pixels_) return;
    if (pixels_.use_count() == 1) {
        // The last other owner may have let go on another thread: what it
        // read there comes before what is written here.
        std::atomic_thread_fence(std::memory_order_acquire);
        return;
    }
    auto own = newPixels(count());
    std::copy_n(pixels_.get(), count(), own.get());
    pixels_ = std::move(own);
}

uint32_t Bitmap::pixelAt(int x, int y) const {
    if (x < 0 || y < 0 || x >= width_ || y >= height_) return 0;
    return unpremultiply(pixels_[static_cast<size_t>(y) * width_ + x]);
}

void Bitmap::recomputeOpaque() {
    const uint32_t* first = pixels_.get();
    opaque_ = !empty() && std::all_of(first, first + count(), [](uint32_t p) {
        return (p >> kAlphaShift) == kOpaqueAlpha;
    });
}

void Bitmap::fill(Rect r, uint32_t argb) {
    const Rect c = intersect(r, {0, 0, width_, height_});
    if (isEmpty(c)) return;
    const uint32_t value = premultiply(argb);
    uint32_t* own = pixels();
    if (!pixman_fill(own, width_, 32, c.x, c.y, c.w, c.h, value)) {
        for (int y = c.y; y < c.y + c.h; ++y) {
            uint32_t* row = own + static_cast<ptrdiff_t>(y) * width_ + c.x;
            std::fill(row, row + c.w, value);
        }
    }
    const bool opaqueFill = (argb >> kAlphaShift) == kOpaqueAlpha;
    if (!opaqueFill) {
        opaque_ = false;
    } else if (c.w == width_ && c.h == height_) {
        opaque_ = true;
    }
}

void Bitmap::blendFill(Rect r, uint32_t rgb, double alpha) {
    alpha = clampUnit(alpha);
    const Rect c = intersect(r, {0, 0, width_, height_});
    if (isEmpty(c) || alpha <= 0.0) return;
    if (alpha >= 1.0) {
        fill(c, (kOpaqueAlpha << kAlphaShift) | (rgb & 0xFFFFFFu));
        return;
    }
    SolidView colour(rgb, alpha);
    ownPixels();
    PixmanView dst(*this);
    pixman_image_composite32(PIXMAN_OP_OVER, colour.image, nullptr, dst.image, 0, 0, 0, 0, c.x, c.y,
                             c.w, c.h);
    // Over an opaque pixel the result stays opaque; over a clear one it does not.
}

void Bitmap::draw(const Bitmap& src, int dx, int dy, double alpha) {
    draw(src, Rect{0, 0, src.width(), src.height()}, dx, dy, alpha);
}

void Bitmap::draw(const Bitmap& src, Rect srcRect, int dx, int dy, double alpha) {
    alpha = clampUnit(alpha);
    if (alpha <= 0.0 || src.empty() || empty()) return;
    const auto clip = clipCopy(src, srcRect, *this, dx, dy);
    if (!clip) return;
    if (src.opaque() && alpha >= 1.0) {
        // An opaque picture replaces what is under it: a plain copy is enough.
        copyFrom(src, clip->src, clip->dx, clip->dy);
        return;
    }
    ownPixels();
    PixmanView s(src);
    PixmanView d(*this);
    std::optional<SolidView> mask;
    if (alpha < 1.0) mask.emplace(0, alpha);
    pixman_image_composite32(PIXMAN_OP_OVER, s.image, mask ? mask->image : nullptr, d.image,
                             clip->src.x, clip->src.y, 0, 0, clip->dx, clip->dy, clip->src.w,
                             clip->src.h);
}

void Bitmap::drawScaled(const Bitmap& src, Rect dst, double alpha) {
    alpha = clampUnit(alpha);
    if (alpha <= 0.0 || src.empty() || empty() || isEmpty(dst)) return;
    if (dst.w == src.width() && dst.h == src.height()) {
        draw(src, dst.x, dst.y, alpha);
        return;
    }
    const Rect c = intersect(dst, {0, 0, width_, height_});
    if (isEmpty(c)) return;
    ownPixels();
    PixmanView s(src);
    PixmanView d(*this);
    // pixman maps target pixels back into the source: scale by source / target.
    pixman_transform_t t;
    pixman_transform_init_scale(&t, pixman_double_to_fixed(double(src.width()) / dst.w),
                                pixman_double_to_fixed(double(src.height()) / dst.h));
    pixman_image_set_transform(s.image, &t);
    pixman_image_set_filter(s.image, PIXMAN_FILTER_BILINEAR, nullptr, 0);
    // Padding keeps the picture's edge pixels at full strength instead of
    // fading them into the transparent outside.
    pixman_image_set_repeat(s.image, PIXMAN_REPEAT_PAD);
    std::optional<SolidView> mask;
    if (alpha < 1.0) mask.emplace(0, alpha);
    const bool copy = src.opaque() && alpha >= 1.0;
    pixman_image_composite32(copy ? PIXMAN_OP_SRC : PIXMAN_OP_OVER, s.image,
                             mask ? mask->image : nullptr, d.image, c.x - dst.x, c.y - dst.y, 0, 0,
                             c.x, c.y, c.w, c.h);
}

void Bitmap::colorTransform(const double mul[4], const double add[4]) {
    const bool alphaOnly = mul[1] == 1.0 && mul[2] == 1.0 && mul[3] == 1.0 && add[0] == 0.0 &&
                           add[1] == 0.0 && add[2] == 0.0 && add[3] == 0.0 && mul[0] <= 1.0;
    if (alphaOnly) {
        // Fading (alpha scaled down, colours kept) scales every premultiplied
        // channel alike: no need to leave premultiplied form.
        const double m = std::max(0.0, mul[0]);
        if (m == 1.0) return;
        for (uint32_t& p : std::span(pixels(), count())) {
            auto scale = [m](uint32_t c) {
                return static_cast<uint32_t>(std::lround(c * m)) & 0xFFu;
            };
            p = (scale(p >> 24) << 24) | (scale(channel(p, 16)) << 16) |
                (scale(channel(p, 8)) << 8) | scale(channel(p, 0));
        }
        recomputeOpaque();
        return;
    }
    for (uint32_t& p : std::span(pixels(), count())) {
        const uint32_t s = unpremultiply(p);
        auto tr = [&](int i, int shift) {
            const double v = channel(s, shift) * mul[i] + add[i];
            return static_cast<uint32_t>(std::clamp(std::lround(v), 0L, 255L));
        };
        p = premultiply((tr(0, 24) << 24) | (tr(1, 16) << 16) | (tr(2, 8) << 8) | tr(3, 0));
    }
    recomputeOpaque();
}

void Bitmap::copyFrom(const Bitmap& src, Rect srcRect, int dx, int dy) {
    if (src.empty() || empty()) return;
    const auto clip = clipCopy(src, srcRect, *this, dx, dy);
    if (!clip) return;
    // Row by row; memmove keeps a copy within one bitmap correct.
    const size_t rowBytes = static_cast<size_t>(clip->src.w) * kBytesPerPixel;
    uint32_t* own = pixels();
    const bool upward = &src == this && clip->dy > clip->src.y;
    for (int i = 0; i < clip->src.h; ++i) {
        const int row = upward ? clip->src.h - 1 - i : i;
        const uint32_t* from =
            src.pixels() + static_cast<size_t>(clip->src.y + row) * src.width() + clip->src.x;
        uint32_t* to = own + static_cast<size_t>(clip->dy + row) * width_ + clip->dx;
        std::memmove(to, from, rowBytes);
    }
    if (!src.opaque()) {
        opaque_ = false;
    } else if (clip->src.w == width_ && clip->src.h == height_) {
        opaque_ = true;
    }
}

bool Bitmap::savePng(const char* path) const {
    if (empty() || path == nullptr) return false;
    std::vector<uint32_t> straight(count());
    std::transform(pixels_.get(), pixels_.get() + count(), straight.begin(), unpremultiply);
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(
        straight.data(), width_, height_, 32, width_ * kBytesPerPixel, SDL_PIXELFORMAT_ARGB8888);
    if (!surface) return false;
    const bool ok = IMG_SavePNG(surface, path) == 0;
    SDL_FreeSurface(surface);
    return ok;
}

}  // namespace platform
