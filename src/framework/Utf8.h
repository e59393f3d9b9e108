#pragma once
// Text is handled by code point, never by byte: these convert between the
// UTF-8 the tables are stored in and code points. Malformed bytes decode as
// U+FFFD, one per byte, so no input can stop a text from being drawn.
#include <string>
#include <string_view>

namespace utf8 {

std::u32string decode(std::string_view text);
std::string encode(std::u32string_view codePoints);
std::string encode(char32_t codePoint);

}  // namespace utf8
