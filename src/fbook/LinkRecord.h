#pragma once
// The social link record: what this installation's link to the player's
// social account is known by. Big-endian, no header: three texts (unsigned
// 16-bit byte count, then UTF-8) and one signed 32-bit integer.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

struct LinkRecord {
    std::string device_id;
    std::string facebook_id;
    std::string time_stamp;
    int32_t SHOW_LOGIN_TO_FB_POPUP = 0;

    // None when a text is too long for its count.
    std::optional<std::vector<uint8_t>> encode() const;
    // None unless the bytes hold the four fields whole, with nothing after them.
    static std::optional<LinkRecord> decode(const std::vector<uint8_t>& bytes);

    bool operator==(const LinkRecord&) const = default;
};
