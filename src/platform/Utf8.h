#pragma once
// UTF-8 helpers: text is handled by code point, never by byte, so that a cut
// or a measure never splits a Cyrillic or Chinese character.
#include <string>
#include <string_view>

namespace platform {

// The code points of `utf8`; each malformed byte becomes U+FFFD.
std::u32string decodeUtf8(std::string_view utf8);
std::string encodeUtf8(std::u32string_view text);
// `utf8` with every malformed sequence replaced by U+FFFD.
std::string sanitizeUtf8(std::string_view utf8);
// The text up to its first line feed or carriage return.
std::string firstLine(std::string_view utf8);
// Number of code points.
size_t codePointCount(std::string_view utf8);

}  // namespace platform
