#pragma once
// The file work of the start-up: unpacking the main expansion archive, the
// recursive overwriting copy into the private asset folder, and its removal.
// None of them is led outside its folder: archive entries that are absolute,
// hold "..", or are links are skipped, links in the source are not followed
// out of it, and a link met in the destination is replaced, never written
// through.
#include <filesystem>
#include <string>
#include <vector>

namespace assetfiles {

struct UnpackResult {
    int written = 0;
    // Entries that were refused, with the reason, for a line on stderr.
    std::vector<std::string> skipped;
};

// Unpacks every file entry of the zip archive `archive` below `outDir`.
// Throws StartupError naming the archive when it cannot be read.
UnpackResult unpackZip(const std::filesystem::path& archive, const std::filesystem::path& outDir);

// Copies the tree `source` into `destination`, in listing order, replacing
// files already there and leaving the others. Throws StartupError naming the
// folder when the source is missing or a file cannot be copied.
void copyInto(const std::filesystem::path& source, const std::filesystem::path& destination);

// Removes `folder` and everything in it; a link is removed, not followed.
void deleteDirectory(const std::filesystem::path& folder);

// True when an archive entry name stays inside its folder.
bool isSafeEntryName(const std::string& name);

}  // namespace assetfiles
