/*
 * Looks a picture up by a key built from the file's present state and decodes it on a miss. The
 * mutex guards the map alone, so threads can decode at the same time.
 */
#include "platform/headless/PictureCache.h"

#include "platform/common/ImageDecode.h"

namespace platform {

std::string PictureCache::keyOf(const std::string& path) const {
    std::error_code ec;
    const auto size = std::filesystem::file_size(path, ec);
    // An empty key makes decode() bypass the map and leave the error to the decoder.
    if (ec) return {};
    const auto changed = std::filesystem::last_write_time(path, ec);
    if (ec) return {};
    return path + '\n' + std::to_string(size) + '\n' +
           std::to_string(changed.time_since_epoch().count());
}

std::optional<Bitmap> PictureCache::decode(const std::string& path, std::string& error) {
    const std::string key = keyOf(path);
    if (!key.empty()) {
        std::lock_guard lock(mutex_);
        if (auto it = pictures_.find(key); it != pictures_.end()) return it->second;
    }
    std::optional<Bitmap> picture = decodeImageFile(path, error);
    if (picture && !key.empty()) {
        std::lock_guard lock(mutex_);
        // When two threads miss on one key, both decode and emplace keeps the first copy.
        pictures_.emplace(key, *picture);
    }
    return picture;
}

size_t PictureCache::size() const {
    std::lock_guard lock(mutex_);
    return pictures_.size();
}

}  // namespace platform
