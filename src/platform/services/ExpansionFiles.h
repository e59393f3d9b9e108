#pragma once
// The expansion-file delivery service: asked for the main expansion file by
// its version and size, it unpacks the file into an output folder of the
// private storage and reports that folder, or reports an exit with the
// reason, at once and on the calling thread.
//
// `DesktopExpansionFiles` stands in for a device's service. It looks for the
// file where a device keeps it, named by the requested version, and takes
// it only at exactly the requested size: a device's service would fetch a
// file of another size again, and a desktop has nowhere to fetch it from,
// so that is a failure that names the file. It then streams the entries of
// one folder (the picture set the game copies) to disk, each within the
// caps below, so that a hostile archive can neither take the memory nor
// fill the storage. The public key and the packing mode are a device's
// business: on a desktop the main file is a plain zip archive.
#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

namespace platform {

// What the game asks the service for.
struct ExpansionRequest {
    std::string publicKey;
    bool jobbMode = true;  // files packed with the platform's OBB tool
    std::string mainVersion = "1001008";
    std::string mainSize = "119023683";  // in bytes
    bool unpackMain = true;
    std::string outputFolder = "dorvane";  // one folder name in the private storage
    // The one folder of the archive that the game copies ("1280x720/"); the
    // entries outside it are not unpacked.
    std::string unpackOnly;
};

// Caps on what one unpack makes, from the largest baked picture set
// (1920x1080): 378 files in 9 folders, 47.5 MB in all, the largest file a
// font strip of 0.8 MB. Each cap leaves about twice the room or more, so
// that redrawn or added pictures still fit, while a hostile archive stops
// at a size the storage and the copy take in their stride.
struct UnpackLimits {
    static constexpr uint64_t MAX_ENTRY_BYTES = uint64_t{4} << 20;  // 4 MiB: 5 x the largest
    static constexpr uint64_t MAX_SET_BYTES = uint64_t{96} << 20;   // 96 MiB: 2 x the set
    static constexpr int MAX_SET_ENTRIES = 1024;                    // 2.6 x the 388 it makes

    uint64_t maxEntryBytes = MAX_ENTRY_BYTES;
    uint64_t maxTotalBytes = MAX_SET_BYTES;
    int maxEntries = MAX_SET_ENTRIES;  // files and folders
};

struct UnpackResult {
    int written = 0;     // files
    uint64_t bytes = 0;  // their bytes
    // Entries of the folder that were refused, with the reason, for stderr.
    std::vector<std::string> skipped;
};

// Unpacks the file entries of the zip archive `archive` whose names start
// with `folder` below `outDir`, streaming each to disk. Throws StartupError
// naming the archive (and the entry) when the archive cannot be read or
// holds no file in the folder, an entry is larger than a cap allows, or a
// file cannot be written; what was written stays for the caller to remove.
UnpackResult unpackZip(const std::filesystem::path& archive, const std::string& folder,
                       const std::filesystem::path& outDir, const UnpackLimits& limits = {});

// True when an archive entry name stays inside its folder.
bool isSafeEntryName(const std::string& name);

class ExpansionFileService {
  public:
    using Completed = std::function<void(const std::filesystem::path& mainOutputFolder)>;
    using Exited = std::function<void(const std::string& reason)>;
    virtual ~ExpansionFileService() = default;
    // Reports exactly once, through `completed` or `exited`, before it returns.
    virtual void request(const ExpansionRequest& request, const Completed& completed,
                         const Exited& exited) = 0;
};

class DesktopExpansionFiles final : public ExpansionFileService {
  public:
    // The main files lie in `externalStorageRoot`/Android/obb/`packageName`/;
    // output folders are made in `storageFolder`.
    DesktopExpansionFiles(std::filesystem::path externalStorageRoot, std::string packageName,
                          std::filesystem::path storageFolder, UnpackLimits limits = {});

    // Where the main file of `version` lies.
    std::filesystem::path mainFile(const std::string& version) const;

    // Empties the output folder, then unpacks into it. On any failure the
    // output folder is removed again before `exited` is called.
    void request(const ExpansionRequest& request, const Completed& completed,
                 const Exited& exited) override;

  private:
    std::filesystem::path externalStorageRoot_;
    std::string packageName_;
    std::filesystem::path storageFolder_;
    UnpackLimits limits_;
};

}  // namespace platform
