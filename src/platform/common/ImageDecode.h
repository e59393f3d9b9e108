#pragma once
// Reading PNG and JPEG files into bitmaps, shared by both platforms. Safe to
// call from worker threads once initImageCodecs() has run on the main thread.
#include <optional>
#include <string>

#include "platform/Bitmap.h"

namespace platform {

// Loads the codecs up front, so that the first decodes on workers do not race.
void initImageCodecs();

// The decoded picture (premultiplied, opaque flag set), or nullopt with the
// reason in `error`.
std::optional<Bitmap> decodeImageFile(const std::string& path, std::string& error);

// Frees what SDL keeps per thread (its error text among it). A thread that
// decodes and then ends calls this last; SDL frees it only for its own threads.
void endDecodeThread();

}  // namespace platform
