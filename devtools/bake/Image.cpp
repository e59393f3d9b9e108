/*
 * Holds the pixel work behind a baked picture: copying one image into another and writing the
 * result as PNG or JPEG. Both writers create the folders, open the file through File, and convert
 * one row at a time into a small buffer, so no second full-size picture is needed. They differ in
 * what they do with the premultiplied alpha: PNG divides it out again, while JPEG fills the
 * uncovered share with the matte.
 */
#include "Image.h"

#include <jpeglib.h>
#include <png.h>

#include <cstdio>
#include <filesystem>
#include <stdexcept>

namespace bake {

void Image::paste(const Image& src, int x, int y) {
    for (int row = 0; row < src.height; ++row) {
        int ty = y + row;
        // Parts of src that fall outside are dropped row by row and pixel by pixel, so negative or
        // oversized positions are allowed.
        if (ty < 0 || ty >= height) continue;
        for (int col = 0; col < src.width; ++col) {
            int tx = x + col;
            if (tx < 0 || tx >= width) continue;
            pixels[size_t(ty) * width + tx] = src.pixels[size_t(row) * src.width + col];
        }
    }
}

void makeParentDirs(const std::string& path) {
    auto parent = std::filesystem::path(path).parent_path();
    // A bare file name has no parent, so there is nothing to create. Folders that already exist
    // are no error.
    if (!parent.empty()) std::filesystem::create_directories(parent);
}

namespace {

// Straight RGBA bytes of one premultiplied pixel.
void unpremultiply(uint32_t p, unsigned char* out) {
    unsigned a = p >> 24;
    unsigned r = (p >> 16) & 0xFF, g = (p >> 8) & 0xFF, b = p & 0xFF;
    // Alpha 0 would divide by zero, and at 255 the colours are already straight. In between, a / 2
    // rounds to nearest: red 64 at alpha 128 gives 16384 / 128 = 128.
    if (a != 0 && a != 255) {
        r = (r * 255 + a / 2) / a;
        g = (g * 255 + a / 2) / a;
        b = (b * 255 + a / 2) / a;
    }
    // A colour larger than its alpha would overflow a byte: 130 at alpha 128 comes to 259 and is
    // held at 255.
    out[0] = static_cast<unsigned char>(r > 255 ? 255 : r);
    out[1] = static_cast<unsigned char>(g > 255 ? 255 : g);
    out[2] = static_cast<unsigned char>(b > 255 ? 255 : b);
    out[3] = static_cast<unsigned char>(a);
}

// Closes the file on each way out of a writer, including when an exception unwinds it.
struct File {
    FILE* f;
    explicit File(const std::string& path) : f(std::fopen(path.c_str(), "wb")) {
        if (!f) throw std::runtime_error(path + ": cannot be written");
    }
    ~File() {
        if (f) std::fclose(f);
    }
};

}  // namespace

void writePng(const Image& img, const std::string& path) {
    makeParentDirs(path);
    File file(path);
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png ? png_create_info_struct(png) : nullptr;
    if (!info) throw std::runtime_error(path + ": libpng could not start");
    // Created before setjmp on purpose: a longjmp back must not skip the construction or
    // destruction of a C++ object.
    std::vector<unsigned char> row(size_t(img.width) * 4);
    // libpng reports errors by jumping back here with a non-zero value. The structs are freed
    // first, then the error goes on as an ordinary exception.
    if (setjmp(png_jmpbuf(png))) {
        png_destroy_write_struct(&png, &info);
        throw std::runtime_error(path + ": libpng failed to write");
    }
    png_init_io(png, file.f);
    png_set_compression_level(png, 6);
    png_set_IHDR(png, info, img.width, img.height, 8, PNG_COLOR_TYPE_RGBA, PNG_INTERLACE_NONE,
                 PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    png_write_info(png, info);
    for (int y = 0; y < img.height; ++y) {
        for (int x = 0; x < img.width; ++x) {
            unpremultiply(img.pixels[size_t(y) * img.width + x], &row[size_t(x) * 4]);
        }
        png_write_row(png, row.data());
    }
    png_write_end(png, nullptr);
    png_destroy_write_struct(&png, &info);
}

void writeJpeg(const Image& img, const std::string& path, uint32_t matte, int quality) {
    makeParentDirs(path);
    File file(path);
    jpeg_compress_struct cinfo;
    jpeg_error_mgr jerr;
    cinfo.err = jpeg_std_error(&jerr);
    jpeg_create_compress(&cinfo);
    jpeg_stdio_dest(&cinfo, file.f);
    cinfo.image_width = static_cast<JDIMENSION>(img.width);
    cinfo.image_height = static_cast<JDIMENSION>(img.height);
    cinfo.input_components = 3;
    cinfo.in_color_space = JCS_RGB;
    // The defaults depend on in_color_space, so it is set before this call, and they would
    // overwrite a quality set earlier.
    jpeg_set_defaults(&cinfo);
    jpeg_set_quality(&cinfo, quality, TRUE);
    jpeg_start_compress(&cinfo, TRUE);
    std::vector<unsigned char> row(size_t(img.width) * 3);
    // Red 64 at alpha 128 over matte red 200 gives 64 + 200 * 127 / 255 = 163. As a premultiplied
    // colour is at most its alpha, the sum stays within 255 and needs no clamp.
    const unsigned mr = (matte >> 16) & 0xFF, mg = (matte >> 8) & 0xFF, mb = matte & 0xFF;
    for (int y = 0; y < img.height; ++y) {
        for (int x = 0; x < img.width; ++x) {
            uint32_t p = img.pixels[size_t(y) * img.width + x];
            unsigned a = p >> 24;
            // Premultiplied over an opaque matte: c + m * (1 - a).
            row[size_t(x) * 3 + 0] =
                static_cast<unsigned char>(((p >> 16) & 0xFF) + mr * (255 - a) / 255);
            row[size_t(x) * 3 + 1] =
                static_cast<unsigned char>(((p >> 8) & 0xFF) + mg * (255 - a) / 255);
            row[size_t(x) * 3 + 2] = static_cast<unsigned char>((p & 0xFF) + mb * (255 - a) / 255);
        }
        JSAMPROW rows[1] = {row.data()};
        jpeg_write_scanlines(&cinfo, rows, 1);
    }
    jpeg_finish_compress(&cinfo);
    jpeg_destroy_compress(&cinfo);
}

}  // namespace bake
