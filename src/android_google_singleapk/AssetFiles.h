#pragma once
// The file work of the start-up: the recursive overwriting copy into the
// private asset folder, and its removal. Neither is led outside its folder:
// links in the source are not followed out of it, and a link met in the
// destination is replaced, never written through.
#include <filesystem>

namespace assetfiles {

// Copies the tree `source` into `destination`, in listing order, replacing
// files already there and leaving the others. Throws StartupError naming the
// folder when the source is missing or a file cannot be copied.
void copyInto(const std::filesystem::path& source, const std::filesystem::path& destination);

// Removes `folder` and everything in it; a link is removed, not followed.
void deleteDirectory(const std::filesystem::path& folder);

}  // namespace assetfiles
