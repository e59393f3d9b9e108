#include "platform/common/ImageDecode.h"

#include <SDL.h>
#include <SDL_image.h>

#include <mutex>

namespace platform {

void initImageCodecs() {
    static std::once_flag once;
    std::call_once(once, [] { IMG_Init(IMG_INIT_PNG | IMG_INIT_JPG); });
}

std::optional<Bitmap> decodeImageFile(const std::string& path, std::string& error) {
    SDL_Surface* loaded = IMG_Load(path.c_str());
    if (!loaded) {
        error = path + ": " + IMG_GetError();
        return std::nullopt;
    }
    Bitmap out(loaded->w, loaded->h);
    SDL_Surface* argb = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_ARGB8888, 0);
    SDL_FreeSurface(loaded);
    if (!argb) {
        error = path + ": " + SDL_GetError();
        return std::nullopt;
    }
    const int rc =
        SDL_PremultiplyAlpha(argb->w, argb->h, SDL_PIXELFORMAT_ARGB8888, argb->pixels, argb->pitch,
                             SDL_PIXELFORMAT_ARGB8888, out.pixels(), out.width() * 4);
    SDL_FreeSurface(argb);
    if (rc != 0) {
        error = path + ": " + SDL_GetError();
        return std::nullopt;
    }
    out.recomputeOpaque();
    return out;
}

}  // namespace platform
