#pragma once
// Memory figures of a run of the game: the decoded size of every picture the
// loading chains read, the process's peak and current resident size, and a
// run of level restarts measured in a process of its own, so that what the
// bench itself holds is not counted.
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>

#include "platform/Platform.h"

struct ChainTimes {
    double generalMs = 0;
    double brandMs = 0;
    double fontMs = 0;
    int64_t decodedBytes = 0;
    double slowestMs() const;
};

// Decodes the pictures of each loading chain alone, one after another, as the
// game's loader reads them for the picture set of `screen`.
ChainTimes decodeChains(const std::filesystem::path& appFolder, platform::ScreenSize screen);

int64_t peakResidentBytes();
int64_t currentResidentBytes();

struct RestartMemory {
    int64_t peakBytes = 0;
    int64_t afterFirstBytes = 0;  // resident after the first few restarts
    int64_t afterLastBytes = 0;   // resident after the last
    int restarts = 0;
};

// Plays `restarts` level restarts in this process and measures them.
std::optional<RestartMemory> measureRestarts(const std::filesystem::path& appFolder,
                                             platform::ScreenSize screen, int restarts);

// Runs measureRestarts in a new process of this program (started with
// `childFlag` and the size) and reads its answer.
std::optional<RestartMemory> measureRestartsApart(const std::string& childFlag,
                                                  platform::ScreenSize screen, int restarts);
// What the child prints.
std::string formatRestartMemory(const RestartMemory& m);
