#pragma once
// What the picture tests share: the eight screen profiles, the pixel size of a
// baked PNG or JPEG read from its header, and the guard for a build folder
// that bakes nothing.
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <vector>

#include "constants/Constants.h"

namespace baked {

namespace fs = std::filesystem;

inline const std::vector<Profile> kProfiles = {
    Profile::P1280x752, Profile::P1280x720, Profile::P1280x800,  Profile::P960x540,
    Profile::P1024x552, Profile::P800x480,  Profile::P1920x1080, Profile::P1024x600};

struct Size {
    int w = 0;
    int h = 0;
};

inline uint32_t be32(const unsigned char* p) {
    return (uint32_t(p[0]) << 24) | (uint32_t(p[1]) << 16) | (uint32_t(p[2]) << 8) | p[3];
}

// The pixel size from a PNG's header or a JPEG's frame marker; nothing when
// the file is neither.
inline std::optional<Size> pictureSize(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::vector<unsigned char> b((std::istreambuf_iterator<char>(in)), {});
    if (b.size() > 24 && b[0] == 0x89 && b[1] == 'P' && b[2] == 'N' && b[3] == 'G') {
        return Size{int(be32(&b[16])), int(be32(&b[20]))};
    }
    if (b.size() > 4 && b[0] == 0xFF && b[1] == 0xD8) {
        size_t i = 2;
        while (i + 9 < b.size() && b[i] == 0xFF) {
            const unsigned char marker = b[i + 1];
            const size_t len = (size_t(b[i + 2]) << 8) | b[i + 3];
            if (marker >= 0xC0 && marker <= 0xC3) {
                return Size{(b[i + 7] << 8) | b[i + 8], (b[i + 5] << 8) | b[i + 6]};
            }
            i += 2 + len;
        }
    }
    return std::nullopt;
}

inline bool baked() {
    return fs::is_directory(fs::path(FROTH_BUILD_DIR) / "pictures");
}

}  // namespace baked

#define REQUIRE_BAKED()  \
    if (!baked::baked()) \
    GTEST_SKIP() << "no baked pictures in this build folder (FROTH_BAKE is off)"
