#pragma once
// Reading PNG and JPEG files into bitmaps, shared by both platforms. Safe to
// call from worker threads once initImageCodecs() has run on the main thread.
#include <optional>
#include <string>

#include "platform/Bitmap.h"

namespace platform {

// Loads the codecs up front, so that the first decodes on workers do not race.
void initImageCodecs();

// The largest picture this reads, well above the largest of any picture
// set. A PNG or JPEG that declares more is refused from its header, before
// anything is decoded or allocated, so a few bytes claiming a huge picture
// cannot fill the memory; any other kind of file is refused once read.
constexpr int LARGEST_PICTURE_SIDE = 32768;
constexpr long long LARGEST_PICTURE_PIXELS = 4096LL * 4096LL;

// True when a picture of this size may be decoded.
bool pictureSizeAllowed(long long width, long long height);

// The decoded picture (premultiplied, opaque flag set), or nullopt with the
// reason in `error`.
std::optional<Bitmap> decodeImageFile(const std::string& path, std::string& error);

// Frees what SDL keeps per thread (its error text among it). A thread that
// decodes and then ends calls this last; SDL frees it only for its own threads.
void endDecodeThread();

}  // namespace platform
