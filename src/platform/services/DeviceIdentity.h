#pragma once
// The device identifier: random, made once per installation and kept in
// private storage, so the social service and the analytics report see the
// same device on every start and a new installation looks like a new device.
#include <cstdint>
#include <functional>
#include <string>

namespace platform {

class Files;

// The storage file that keeps it.
inline constexpr const char* DEVICE_ID_FILE = "deviceId";

// The kept identifier, or a new one (32 lowercase hex digits) written to
// storage when none is kept or the kept one is damaged. `random` gives 64
// random bits per call; by default the system's entropy source.
std::string deviceIdentifier(const Files& files, std::function<uint64_t()> random = {});

}  // namespace platform
