#include "platform/common/ImageDecode.h"

#include <SDL.h>
#include <SDL_image.h>
#include <jpeglib.h>
#include <png.h>

#if defined(__GLIBC__)
#include <malloc.h>
#endif

#include <csetjmp>
#include <cstdio>
#include <memory>
#include <mutex>

namespace platform {

namespace {

// Blocks from this size up get pages of their own, given back when freed.
constexpr int kOwnPagesFrom = 256 * 1024;

// Left alone, glibc raises its threshold for own pages to the largest block
// freed so far, after which the decoders' working blocks come from the heaps
// of the decoding threads and leave holes between the kept pictures. A fixed
// threshold turns that off, so a freed block is gone at once.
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

bool pictureSizeAllowed(long long width, long long height) {
    return width > 0 && height > 0 && width <= LARGEST_PICTURE_SIDE &&
           height <= LARGEST_PICTURE_SIDE && width * height <= LARGEST_PICTURE_PIXELS;
}

namespace {

constexpr int kBytesPerPixel = 4;

// Written into a buffer, so that the JPEG reader can use it too.
void describeTooLarge(char* out, size_t size, long long width, long long height) {
    std::snprintf(out, size,
                  "it declares %lld x %lld pixels, more than any picture of the game "
                  "(at most %lld pixels, %d a side)",
                  width, height, LARGEST_PICTURE_PIXELS, LARGEST_PICTURE_SIDE);
}

std::string tooLarge(long long width, long long height) {
    char text[JMSG_LENGTH_MAX] = {};
    describeTooLarge(text, sizeof text, width, height);
    return text;
}

struct FileCloser {
    void operator()(FILE* f) const { std::fclose(f); }
};
using File = std::unique_ptr<FILE, FileCloser>;

enum class Kind { Png, Jpeg, Other };

Kind kindOf(FILE* file) {
    unsigned char head[8] = {};
    const size_t got = std::fread(head, 1, sizeof head, file);
    std::rewind(file);
    if (got == sizeof head && png_sig_cmp(head, 0, sizeof head) == 0) return Kind::Png;
    if (got >= 3 && head[0] == 0xFF && head[1] == 0xD8 && head[2] == 0xFF) return Kind::Jpeg;
    return Kind::Other;
}

// The bitmap's ARGB32 words are B, G, R, A bytes in memory, which is what
// both readers below write, row by row, straight into the bitmap: no
// intermediate surface, no second copy of the picture.
static_assert(SDL_BYTEORDER == SDL_LIL_ENDIAN, "ARGB32 words are read as BGRA bytes");

bool readPng(FILE* file, Bitmap& out, std::string& error) {
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_stdio(&image, file)) {
        error = image.message;
        return false;
    }
    if (!pictureSizeAllowed(image.width, image.height)) {
        error = tooLarge(image.width, image.height);
        png_image_free(&image);
        return false;
    }
    // A palette with a transparent entry counts as alpha here too.
    const bool alpha = (image.format & PNG_FORMAT_FLAG_ALPHA) != 0;
    image.format = PNG_FORMAT_BGRA;
    out = Bitmap::forOverwrite(static_cast<int>(image.width), static_cast<int>(image.height));
    const int stride = out.width() * kBytesPerPixel;
    if (!png_image_finish_read(&image, nullptr, out.pixels(), stride, nullptr)) {
        error = image.message;
        return false;
    }
    if (!alpha) {
        out.setOpaque(true);
        return true;
    }
    if (SDL_PremultiplyAlpha(out.width(), out.height(), SDL_PIXELFORMAT_ARGB8888, out.pixels(),
                             stride, SDL_PIXELFORMAT_ARGB8888, out.pixels(), stride) != 0) {
        error = SDL_GetError();
        return false;
    }
    out.recomputeOpaque();
    return true;
}

struct JpegError {
    jpeg_error_mgr manager;
    std::jmp_buf jump;
    char message[JMSG_LENGTH_MAX];
};

[[noreturn]] void jpegFailed(j_common_ptr info) {
    auto* e = reinterpret_cast<JpegError*>(info->err);
    e->manager.format_message(info, e->message);
    std::longjmp(e->jump, 1);
}

void jpegWarning(j_common_ptr) {}

enum class JpegResult { Done, Failed, NotRgb, TooLarge };

// libjpeg reports errors by a jump back here; nothing in this function has
// a destructor, and the bitmap it fills belongs to the caller.
JpegResult readJpeg(FILE* file, Bitmap& out, char (&message)[JMSG_LENGTH_MAX]) {
    jpeg_decompress_struct info{};
    JpegError e{};
    info.err = jpeg_std_error(&e.manager);
    e.manager.error_exit = jpegFailed;
    e.manager.output_message = jpegWarning;
    if (setjmp(e.jump)) {
        jpeg_destroy_decompress(&info);
        std::snprintf(message, sizeof message, "%s", e.message);
        return JpegResult::Failed;
    }
    jpeg_create_decompress(&info);
    jpeg_stdio_src(&info, file);
    jpeg_read_header(&info, TRUE);
    if (!pictureSizeAllowed(info.image_width, info.image_height)) {
        describeTooLarge(message, sizeof message, info.image_width, info.image_height);
        jpeg_destroy_decompress(&info);
        return JpegResult::TooLarge;
    }
    if (info.jpeg_color_space == JCS_CMYK || info.jpeg_color_space == JCS_YCCK) {
        jpeg_destroy_decompress(&info);
        return JpegResult::NotRgb;
    }
    info.out_color_space = JCS_EXT_BGRA;  // alpha bytes come out as 0xFF
    jpeg_start_decompress(&info);
    out = Bitmap::forOverwrite(static_cast<int>(info.output_width),
                               static_cast<int>(info.output_height));
    uint32_t* pixels = out.pixels();
    while (info.output_scanline < info.output_height) {
        JSAMPROW row =
            reinterpret_cast<JSAMPROW>(pixels + size_t{info.output_scanline} * info.output_width);
        jpeg_read_scanlines(&info, &row, 1);
    }
    jpeg_finish_decompress(&info);
    jpeg_destroy_decompress(&info);
    out.setOpaque(true);
    return JpegResult::Done;
}

// Any other file SDL_image reads goes through an ARGB surface.
std::optional<Bitmap> readOther(const std::string& path, std::string& error) {
    SDL_Surface* loaded = IMG_Load(path.c_str());
    if (!loaded) {
        error = path + ": " + IMG_GetError();
        return std::nullopt;
    }
    if (!pictureSizeAllowed(loaded->w, loaded->h)) {
        error = path + ": " + tooLarge(loaded->w, loaded->h);
        SDL_FreeSurface(loaded);
        return std::nullopt;
    }
    SDL_Surface* argb = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_ARGB8888, 0);
    SDL_FreeSurface(loaded);
    if (!argb) {
        error = path + ": " + SDL_GetError();
        return std::nullopt;
    }
    Bitmap out = Bitmap::forOverwrite(argb->w, argb->h);
    const int rc =
        SDL_PremultiplyAlpha(argb->w, argb->h, SDL_PIXELFORMAT_ARGB8888, argb->pixels, argb->pitch,
                             SDL_PIXELFORMAT_ARGB8888, out.pixels(), out.width() * kBytesPerPixel);
    SDL_FreeSurface(argb);
    if (rc != 0) {
        error = path + ": " + SDL_GetError();
        return std::nullopt;
    }
    out.recomputeOpaque();
    return out;
}

}  // namespace

std::optional<Bitmap> decodeImageFile(const std::string& path, std::string& error) {
    const File file(std::fopen(path.c_str(), "rb"));
    if (!file) {
        error = path + ": cannot open the file";
        return std::nullopt;
    }
    Bitmap out;
    switch (kindOf(file.get())) {
        case Kind::Png: {
            std::string why;
            if (readPng(file.get(), out, why)) return out;
            error = path + ": " + why;
            return std::nullopt;
        }
        case Kind::Jpeg: {
            char why[JMSG_LENGTH_MAX] = {};
            const JpegResult r = readJpeg(file.get(), out, why);
            if (r == JpegResult::Done) return out;
            if (r == JpegResult::Failed || r == JpegResult::TooLarge) {
                error = path + ": " + why;
                return std::nullopt;
            }
            break;  // CMYK: SDL_image knows how
        }
        case Kind::Other:
            break;
    }
    return readOther(path, error);
}

void endDecodeThread() {
    SDL_TLSCleanup();
}

}  // namespace platform
