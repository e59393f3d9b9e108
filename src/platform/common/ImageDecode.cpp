#include "platform/common/ImageDecode.h"

#include <SDL.h>
#include <SDL_image.h>

#if defined(__GLIBC__)
#include <malloc.h>
#endif

#include <mutex>

namespace platform {

namespace {

// Blocks from this size up get pages of their own, given back when freed.
constexpr int kOwnPagesFrom = 256 * 1024;

// Every decode allocates the decoder's surface, then the bitmap, then frees
// the surface. Left alone, glibc raises its threshold for own pages to the
// largest block freed so far, after which these surfaces come from the
// heaps of the decoding threads and leave holes between the kept pictures:
// at full HD some 85 MB that the process holds and never uses again. A
// fixed threshold turns that off, so a freed surface is gone at once.
void keepLargeBlocksApart() {
#if defined(__GLIBC__)
    mallopt(M_MMAP_THRESHOLD, kOwnPagesFrom);
#endif
}

}  // namespace

void initImageCodecs() {
    static std::once_flag once;
    std::call_once(once, [] {
        keepLargeBlocksApart();
        IMG_Init(IMG_INIT_PNG | IMG_INIT_JPG);
    });
}

namespace {

constexpr int kBytesPerPixel = 4;

// Pixels straight from the decoder's own layout into the bitmap, one pass:
// RGBA from PNG is premultiplied on the way, RGB from JPEG only reordered.
// Palettes and colour keys take the general path through an ARGB surface.
bool convertDirect(SDL_Surface* s, Bitmap& out) {
    const Uint32 format = s->format->format;
    if (SDL_ISPIXELFORMAT_INDEXED(format) || SDL_HasColorKey(s)) return false;
    if (SDL_ISPIXELFORMAT_ALPHA(format)) {
        return SDL_PremultiplyAlpha(s->w, s->h, format, s->pixels, s->pitch,
                                    SDL_PIXELFORMAT_ARGB8888, out.pixels(),
                                    out.width() * kBytesPerPixel) == 0;
    }
    return SDL_ConvertPixels(s->w, s->h, format, s->pixels, s->pitch, SDL_PIXELFORMAT_ARGB8888,
                             out.pixels(), out.width() * kBytesPerPixel) == 0;
}

bool convertGeneral(SDL_Surface* s, Bitmap& out) {
    SDL_Surface* argb = SDL_ConvertSurfaceFormat(s, SDL_PIXELFORMAT_ARGB8888, 0);
    if (!argb) return false;
    const int rc =
        SDL_PremultiplyAlpha(argb->w, argb->h, SDL_PIXELFORMAT_ARGB8888, argb->pixels, argb->pitch,
                             SDL_PIXELFORMAT_ARGB8888, out.pixels(), out.width() * kBytesPerPixel);
    SDL_FreeSurface(argb);
    return rc == 0;
}

}  // namespace

std::optional<Bitmap> decodeImageFile(const std::string& path, std::string& error) {
    SDL_Surface* loaded = IMG_Load(path.c_str());
    if (!loaded) {
        error = path + ": " + IMG_GetError();
        return std::nullopt;
    }
    Bitmap out(loaded->w, loaded->h);
    const bool ok = convertDirect(loaded, out) || convertGeneral(loaded, out);
    SDL_FreeSurface(loaded);
    if (!ok) {
        error = path + ": " + SDL_GetError();
        return std::nullopt;
    }
    out.recomputeOpaque();
    return out;
}

void endDecodeThread() {
    SDL_TLSCleanup();
}

}  // namespace platform
