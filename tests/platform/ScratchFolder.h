#pragma once
// Folders of their own under the system's temporary folder. A random name
// keeps test runs of two checkouts, or tests run side by side, out of each
// other's way.
#include <filesystem>
#include <mutex>
#include <random>
#include <string>
#include <system_error>
#include <vector>

inline std::filesystem::path randomScratchPath(const std::string& stem) {
    static std::random_device random;
    return std::filesystem::temp_directory_path() /
           (stem + "-" + std::to_string(random()) + std::to_string(random()));
}

// A new, empty folder that lives as long as the test process: a game may be
// started again on what an earlier one saved there. Every such folder is
// removed when the process ends.
inline std::filesystem::path processScratchFolder(const std::string& stem) {
    struct Made {
        std::mutex lock;
        std::vector<std::filesystem::path> folders;
        ~Made() {
            for (const auto& f : folders) {
                std::error_code ec;
                std::filesystem::remove_all(f, ec);
            }
        }
    };
    static Made made;
    auto dir = randomScratchPath(stem);
    std::filesystem::create_directories(dir);
    const std::lock_guard<std::mutex> hold(made.lock);
    made.folders.push_back(dir);
    return dir;
}

// A folder removed at the end of its scope.

class ScratchFolder {
  public:
    explicit ScratchFolder(const std::string& stem) {
        path_ = randomScratchPath(stem);
        std::filesystem::create_directories(path_);
    }
    ~ScratchFolder() {
        std::error_code ec;
        std::filesystem::remove_all(path_, ec);
    }
    ScratchFolder(const ScratchFolder&) = delete;
    ScratchFolder& operator=(const ScratchFolder&) = delete;

    const std::filesystem::path& path() const { return path_; }
    std::filesystem::path operator/(const std::string& name) const { return path_ / name; }

  private:
    std::filesystem::path path_;
};
