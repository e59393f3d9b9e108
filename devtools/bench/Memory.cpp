/*
 * Measures what the game's pictures and level restarts cost in time and memory. decodeChains times
 * three groups of picture files apart, and two small readers ask the operating system for the
 * process's resident size. measureRestarts plays a game through Scenes in the calling process,
 * while measureRestartsApart starts this same program again and reads one line of four numbers
 * from its output. formatRestartMemory writes that line, so the two must keep the same field
 * order.
 */
#include "bench/Memory.h"

#include <sys/resource.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <fstream>
#include <sstream>

#include "bench/Scenes.h"
#include "platform/common/ImageDecode.h"
#include "resource/ResManager.h"

namespace fs = std::filesystem;

namespace {

// Restarts counted before the first reading: the first ones still fill caches.
constexpr int WARM_UP_RESTARTS = 10;

// The text, such as 1280x720, names the picture folder and is also the size argument given to the
// child, so it must stay in the form Driver::parseScreenSize accepts.
std::string pictureSet(platform::ScreenSize screen) {
    return std::to_string(screen.width) + "x" + std::to_string(screen.height);
}

// Decodes the files and answers the time in ms; adds their decoded size.
template <class NameOf>
double decodeAll(const fs::path& folder, int count, NameOf nameOf, int64_t& bytes) {
    const auto start = std::chrono::steady_clock::now();
    for (int id = 0; id < count; ++id) {
        const std::string name{nameOf(id)};
        // Without this an id with no file name would hand the folder itself to the decoder.
        if (name.empty()) continue;
        std::string error;
        // A file that does not decode adds no bytes, but the time spent on it still counts.
        if (auto bitmap = platform::decodeImageFile((folder / name).string(), error)) {
            // Four bytes a pixel, multiplied in 64 bits from the first factor on: 1280 by 720 adds
            // 3,686,400.
            bytes += int64_t{bitmap->width()} * bitmap->height() * 4;
        }
    }
    const auto end = std::chrono::steady_clock::now();
    return std::chrono::duration<double, std::milli>(end - start).count();
}

}  // namespace

double ChainTimes::slowestMs() const {
    return std::max({generalMs, brandMs, fontMs});
}

ChainTimes decodeChains(const fs::path& appFolder, platform::ScreenSize screen) {
    const fs::path folder = appFolder / "pictures" / pictureSet(screen);
    ChainTimes t;
    // The three calls add to one decodedBytes, so it ends as the total while the times stay apart.
    t.generalMs = decodeAll(folder, ResManager::GENERAL_IMAGE_COUNT, ResManager::generalFileName,
                            t.decodedBytes);
    t.brandMs = decodeAll(folder, ResManager::VELMORA_IMAGE_COUNT, ResManager::brandFileName,
                          t.decodedBytes);
    t.fontMs =
        decodeAll(folder, ResManager::FONT_STRIP_COUNT, ResManager::fontFileName, t.decodedBytes);
    return t;
}

int64_t peakResidentBytes() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return int64_t{usage.ru_maxrss} * 1024;  // kilobytes on Linux
}

int64_t currentResidentBytes() {
    std::ifstream statm("/proc/self/statm");
    int64_t size = 0;
    int64_t resident = 0;
    // Both numbers are in pages and the second is the resident part: 25,000 pages of 4096 bytes
    // make 102,400,000 bytes.
    statm >> size >> resident;
    return resident * sysconf(_SC_PAGESIZE);
}

std::optional<RestartMemory> measureRestarts(const fs::path& appFolder, platform::ScreenSize screen,
                                             int restarts) {
    Scenes scenes(screen, appFolder);
    // The order matters, as each step taps its way on from the screen the one before it reached;
    // the first failure ends the run.
    if (!scenes.toMainMenu() || !scenes.toHelp() || !scenes.toHallOfFame() ||
        !scenes.toZoneSelection() || !scenes.toAiming())
        return std::nullopt;
    RestartMemory m;
    for (int i = 1; i <= restarts; ++i) {
        if (!scenes.restartLevel()) return std::nullopt;
        m.restarts = i;
        // With 200 restarts the first reading comes after the 10th; with only 4 it comes after the
        // 4th, so a short run has one too.
        if (i == std::min(WARM_UP_RESTARTS, restarts)) m.afterFirstBytes = currentResidentBytes();
    }
    m.afterLastBytes = currentResidentBytes();
    m.peakBytes = peakResidentBytes();
    return m;
}

std::string formatRestartMemory(const RestartMemory& m) {
    return std::to_string(m.peakBytes) + " " + std::to_string(m.afterFirstBytes) + " " +
           std::to_string(m.afterLastBytes) + " " + std::to_string(m.restarts);
}

std::optional<RestartMemory> measureRestartsApart(const std::string& childFlag,
                                                  platform::ScreenSize screen, int restarts) {
    const std::string self = fs::canonical("/proc/self/exe").string();
    const std::string command =
        "'" + self + "' " + childFlag + " " + pictureSet(screen) + " " + std::to_string(restarts);
    FILE* pipe = popen(command.c_str(), "r");
    if (!pipe) return std::nullopt;
    char line[256] = {};
    const bool read = std::fgets(line, sizeof line, pipe) != nullptr;
    // pclose waits for the child and gives its exit status, so it runs even when no line came. A
    // child that could not measure exits with 1 and is dropped below.
    const int status = pclose(pipe);
    if (!read || status != 0) return std::nullopt;
    RestartMemory m;
    std::istringstream in(line);
    if (!(in >> m.peakBytes >> m.afterFirstBytes >> m.afterLastBytes >> m.restarts))
        return std::nullopt;
    return m;
}
