/*
 * Turns a link record into bytes and back, with the texts going through one pair of helpers that
 * share the count layout. Both directions walk the fields in the same order, so a change to one
 * must be matched in the other.
 */
#include "fbook/LinkRecord.h"

#include <limits>

namespace {

constexpr size_t kMaxText = std::numeric_limits<uint16_t>::max();

bool putText(std::vector<uint8_t>& out, const std::string& text) {
    // Checked before anything is appended, since a larger size would lose its high bits in the two
    // count bytes; 300 is stored as 1, 44.
    if (text.size() > kMaxText) return false;
    out.push_back(static_cast<uint8_t>(text.size() >> 8));
    out.push_back(static_cast<uint8_t>(text.size() & 0xFF));
    out.insert(out.end(), text.begin(), text.end());
    return true;
}

// Reads from `bytes` at `at`, moving `at` on; false when the bytes run out.
bool getText(const std::vector<uint8_t>& bytes, size_t& at, std::string& text) {
    // `at` never passes the end, so this unsigned subtraction cannot wrap.
    if (bytes.size() - at < 2) return false;
    const size_t count = (size_t{bytes[at]} << 8) | bytes[at + 1];
    at += 2;
    if (bytes.size() - at < count) return false;
    text.assign(bytes.begin() + static_cast<std::ptrdiff_t>(at),
                bytes.begin() + static_cast<std::ptrdiff_t>(at + count));
    at += count;
    return true;
}

}  // namespace

std::optional<std::vector<uint8_t>> LinkRecord::encode() const {
    std::vector<uint8_t> out;
    if (!putText(out, device_id) || !putText(out, facebook_id) || !putText(out, time_stamp))
        return std::nullopt;
    // As unsigned, -1 goes out as four 0xFF bytes, and decode's cast restores it.
    const auto v = static_cast<uint32_t>(SHOW_LOGIN_TO_FB_POPUP);
    for (int shift = 24; shift >= 0; shift -= 8) out.push_back(static_cast<uint8_t>(v >> shift));
    return out;
}

std::optional<LinkRecord> LinkRecord::decode(const std::vector<uint8_t>& bytes) {
    LinkRecord r;
    size_t at = 0;
    if (!getText(bytes, at, r.device_id) || !getText(bytes, at, r.facebook_id) ||
        !getText(bytes, at, r.time_stamp))
        return std::nullopt;
    if (bytes.size() - at != 4) return std::nullopt;
    uint32_t v = 0;
    for (int i = 0; i < 4; ++i) v = (v << 8) | bytes[at + i];
    r.SHOW_LOGIN_TO_FB_POPUP = static_cast<int32_t>(v);
    return r;
}
