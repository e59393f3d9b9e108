#pragma once
// A folder of its own under the system's temporary folder, removed at the
// end of its scope. The random name keeps test runs of two checkouts, or
// tests run side by side, out of each other's way.
#include <filesystem>
#include <random>
#include <string>

class ScratchFolder {
  public:
    explicit ScratchFolder(const std::string& stem) {
        std::random_device random;
        path_ = std::filesystem::temp_directory_path() /
                (stem + "-" + std::to_string(random()) + std::to_string(random()));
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
