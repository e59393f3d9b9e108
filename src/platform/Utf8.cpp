/*
 * Converts between UTF-8 bytes and code points, replacing bad input with U+FFFD instead of
 * failing. One decoding step serves both the full decode and the counting, so the two agree on how
 * many characters a damaged string has. Sanitizing is a decode followed by an encode, which leaves
 * well-formed text unchanged. No state is kept between calls.
 */
#include "platform/Utf8.h"

namespace platform {
namespace {

constexpr char32_t kReplacement = 0xFFFD;
constexpr char32_t kMaxCodePoint = 0x10FFFF;

// Decodes one code point at `i`, advancing `i`; malformed input yields U+FFFD
// and consumes one byte, so decoding always moves on.
char32_t next(std::string_view s, size_t& i) {
    const auto byte = [&](size_t k) { return static_cast<unsigned char>(s[k]); };
    const unsigned char b0 = byte(i);
    if (b0 < 0x80) {
        ++i;
        return b0;
    }
    int extra = 0;
    char32_t cp = 0;
    // Smallest value that needs this length; a lower result is an overlong form, such as C0 80 for
    // zero.
    char32_t min = 0;
    if ((b0 & 0xE0) == 0xC0) {
        extra = 1, cp = b0 & 0x1F, min = 0x80;
    } else if ((b0 & 0xF0) == 0xE0) {
        extra = 2, cp = b0 & 0x0F, min = 0x800;
    } else if ((b0 & 0xF8) == 0xF0) {
        extra = 3, cp = b0 & 0x07, min = 0x10000;
    } else {
        ++i;
        return kReplacement;
    }
    // A sequence cut short (by the end or by a byte that does not continue it)
    // becomes one U+FFFD for the bytes read so far.
    for (int k = 1; k <= extra; ++k) {
        if (i + k >= s.size() || (byte(i + k) & 0xC0) != 0x80) {
            // The offending byte is left for the next call: E4 B8 41 gives one U+FFFD, then 'A'.
            i += k;
            return kReplacement;
        }
        cp = (cp << 6) | (byte(i + k) & 0x3F);
    }
    if (cp < min || cp > kMaxCodePoint || (cp >= 0xD800 && cp <= 0xDFFF)) {
        // Only the lead byte is skipped, so the surrogate ED A0 80 yields three U+FFFD, one per
        // byte.
        ++i;
        return kReplacement;
    }
    i += extra + 1;
    return cp;
}

// Expects a code point already checked by the caller; U+4E2D becomes E4 B8 AD.
void append(std::string& out, char32_t cp) {
    if (cp < 0x80) {
        out += static_cast<char>(cp);
    } else if (cp < 0x800) {
        out += static_cast<char>(0xC0 | (cp >> 6));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else if (cp < 0x10000) {
        out += static_cast<char>(0xE0 | (cp >> 12));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (cp >> 18));
        out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    }
}

}  // namespace

std::u32string decodeUtf8(std::string_view utf8) {
    std::u32string out;
    // Each code point uses at least one byte, so this is an upper bound.
    out.reserve(utf8.size());
    for (size_t i = 0; i < utf8.size();) out += next(utf8, i);
    return out;
}

std::string encodeUtf8(std::u32string_view text) {
    std::string out;
    out.reserve(text.size());
    for (char32_t cp : text) {
        const bool valid = cp <= kMaxCodePoint && !(cp >= 0xD800 && cp <= 0xDFFF);
        append(out, valid ? cp : kReplacement);
    }
    return out;
}

std::string sanitizeUtf8(std::string_view utf8) {
    return encodeUtf8(decodeUtf8(utf8));
}

std::string firstLine(std::string_view utf8) {
    // Searching bytes is enough, since multi-byte sequences contain no byte below 0x80; without a
    // break, npos keeps the whole text.
    const size_t end = utf8.find_first_of("\r\n");
    return std::string(utf8.substr(0, end));
}

size_t codePointCount(std::string_view utf8) {
    size_t n = 0;
    for (size_t i = 0; i < utf8.size(); ++n) next(utf8, i);
    return n;
}

}  // namespace platform
