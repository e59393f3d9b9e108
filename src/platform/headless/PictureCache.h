#pragma once
// Decoded pictures kept for reuse by several headless platforms in one
// process: a test that starts the game, destroys it and starts it again
// decodes each file once. A file is known by its path, size and time of last
// change, so a picture written anew is decoded anew. Safe to use from the
// decoding threads; the owner (a test) hands it to each platform it makes.
#include <filesystem>
#include <mutex>
#include <optional>
#include <string>
#include <unordered_map>

#include "platform/Bitmap.h"

namespace platform {

class PictureCache {
  public:
    // The picture of `path`, decoded now or taken from the cache; nullopt with
    // the reason in `error` when it cannot be decoded (failures are not kept).
    std::optional<Bitmap> decode(const std::string& path, std::string& error);
    size_t size() const;

  private:
    std::string keyOf(const std::string& path) const;

    mutable std::mutex mutex_;
    std::unordered_map<std::string, Bitmap> pictures_;
};

}  // namespace platform
