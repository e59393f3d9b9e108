#pragma once
// File storage: the read-only application folder and the private storage folder.
// Paths given to these calls are relative to one of the two roots; a path that
// would leave its root (absolute, "..", or through a link) is refused.
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace platform {

class Files {
  public:
    Files(std::filesystem::path appFolder, std::filesystem::path storageFolder);

    const std::filesystem::path& appFolder() const { return app_; }
    const std::filesystem::path& storageFolder() const { return storage_; }

    // Application folder (read only). When it cannot be read, `why` (if
    // given) says what is wrong, in words.
    std::optional<std::vector<uint8_t>> readApp(const std::string& rel,
                                                std::string* why = nullptr) const;
    bool existsApp(const std::string& rel) const;

    // Private storage. "" names the storage folder itself where a folder is meant.
    bool exists(const std::string& rel) const;
    std::optional<std::vector<uint8_t>> read(const std::string& rel) const;
    // Writes a temporary file beside the target, syncs it and renames it over
    // the target, so a crash leaves the old record or the new one. False on failure.
    bool writeAtomic(const std::string& rel, const std::vector<uint8_t>& data) const;
    // Names of the entries of a storage folder, sorted; empty when it is missing.
    std::vector<std::string> list(const std::string& relDir) const;
    // Copies a folder tree from anywhere on disk into storage, overwriting;
    // links are not followed. False when the source is missing.
    bool copyTreeInto(const std::filesystem::path& from, const std::string& relDir) const;
    // Removes a storage folder and everything in it; never follows a link out.
    void removeTree(const std::string& relDir) const;
    std::filesystem::path storagePath(const std::string& rel) const;

    // Records that sit beside the storage folder: the file whose path is the
    // storage folder's path followed directly by `name` (for a storage folder
    // ".../storage" and the name "rbt4\\Stats", the file ".../storagerbt4\\Stats").
    // `name` may not contain '/' or be empty. Writing is atomic as above.
    bool recordExists(const std::string& name) const;
    std::optional<std::vector<uint8_t>> readRecord(const std::string& name) const;
    bool writeRecord(const std::string& name, const std::vector<uint8_t>& data) const;
    std::optional<std::filesystem::path> recordPath(const std::string& name) const;

  private:
    std::filesystem::path app_;
    std::filesystem::path storage_;
};

// Reads the whole of a regular file, anywhere on disk. A missing file, a
// folder, a pipe or a device is refused at once, never waited on; `why` (if
// given) then says which, or why the reading failed.
std::optional<std::vector<uint8_t>> readRegularFile(const std::filesystem::path& file,
                                                    std::string* why = nullptr);

// Copies one regular file to `to`, replacing what is there; a link in its
// place is removed, never written through. On failure the partial copy is
// removed and `why` (if given) says what went wrong, naming a full disk, a
// used-up quota and the limit on file sizes as such.
bool copyRegularFile(const std::filesystem::path& from, const std::filesystem::path& to,
                     std::string* why = nullptr);

// Makes a write past the process's limit on file sizes fail as an error of
// that write, which the game reports, instead of ending the process by
// signal. Both platforms call it at start.
void reportFileSizeLimitAsError();

// True when `rel` stays inside its root: not absolute, no "..", not empty.
bool isSafeRelative(const std::string& rel);

}  // namespace platform
