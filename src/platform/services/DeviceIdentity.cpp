/*
 * Returns the stored identifier when it has exactly the expected form; otherwise it generates one,
 * tries to store it and returns it whether or not the write succeeded.
 */
#include "platform/services/DeviceIdentity.h"

#include <algorithm>
#include <random>

#include "platform/Files.h"

namespace platform {

namespace {

constexpr size_t kHexDigits = 32;

bool wellFormed(const std::string& id) {
    return id.size() == kHexDigits && std::all_of(id.begin(), id.end(), [](char c) {
               return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f');
           });
}

std::string makeIdentifier(const std::function<uint64_t()>& random) {
    static constexpr char kHex[] = "0123456789abcdef";
    std::string id;
    while (id.size() < kHexDigits) {
        uint64_t bits = random();
        // Takes the lowest four bits first: 0x1F gives "f1" and then fourteen zeros. One call
        // yields sixteen digits, so an identifier takes two.
        for (int i = 0; i < 16 && id.size() < kHexDigits; ++i, bits >>= 4) id += kHex[bits & 0xF];
    }
    return id;
}

}  // namespace

std::string deviceIdentifier(const Files& files, std::function<uint64_t()> random) {
    if (auto kept = files.read(DEVICE_ID_FILE)) {
        std::string id(kept->begin(), kept->end());
        if (wellFormed(id)) return id;
    }
    if (!random) {
        random = [] {
            std::random_device entropy;
            // random_device yields 32 bits a call, so two are joined; the first is widened
            // beforehand because shifting a 32-bit value by 32 is undefined.
            return (uint64_t{entropy()} << 32) | entropy();
        };
    }
    const std::string id = makeIdentifier(random);
    // A failed write only means the next start makes another one.
    files.writeAtomic(DEVICE_ID_FILE, std::vector<uint8_t>(id.begin(), id.end()));
    return id;
}

}  // namespace platform
