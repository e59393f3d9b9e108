#pragma once
// A baked picture in memory and the two file formats it is written in.
// Pixels are cairo's: premultiplied ARGB32, one uint32 per pixel, no padding.
#include <cstdint>
#include <string>
#include <vector>

namespace bake {

struct Image {
    int width = 0;
    int height = 0;
    std::vector<uint32_t> pixels;

    Image() = default;
    Image(int w, int h) : width(w), height(h), pixels(size_t(w) * size_t(h), 0) {}
    // Copies `src` with its top-left at (x, y), replacing what is there.
    void paste(const Image& src, int x, int y);
};

// Both throw std::runtime_error naming the path on failure. A JPEG has no
// alpha: pixels are laid over `matte` (0xRRGGBB) first.
void writePng(const Image& img, const std::string& path);
void writeJpeg(const Image& img, const std::string& path, uint32_t matte, int quality = 90);

// Creates the folders on the way to `path`.
void makeParentDirs(const std::string& path);

}  // namespace bake
