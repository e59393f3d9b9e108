#include "android_google_singleapk/AssetFiles.h"

#include "platform/Files.h"
#include "platform/StartupError.h"

namespace fs = std::filesystem;

namespace assetfiles {

namespace {

bool isLink(const fs::path& p) {
    std::error_code ec;
    return fs::is_symlink(fs::symlink_status(p, ec));
}

// Makes `dir` a real folder: a link standing in its place is removed first,
// so nothing below is written through it.
bool makeRealDir(const fs::path& dir) {
    std::error_code ec;
    if (isLink(dir)) fs::remove(dir, ec);
    if (fs::is_directory(fs::symlink_status(dir, ec))) return true;
    return fs::create_directory(dir, ec) || fs::is_directory(fs::symlink_status(dir, ec));
}

// Deep enough for any asset tree; stops a loop of links inside the source.
constexpr int kMaxDepth = 32;

void copyTree(const fs::path& root, const fs::path& source, const fs::path& destination,
              int depth) {
    if (depth > kMaxDepth) return;
    if (!makeRealDir(destination)) throw StartupError("cannot make folder " + destination.string());
    std::error_code ec;
    for (const auto& entry : fs::directory_iterator(source, ec)) {
        const fs::path from = entry.path();
        const fs::path to = destination / from.filename();
        fs::path real = from;
        if (entry.is_symlink(ec)) {
            // A link is followed only while it stays inside the source.
            real = fs::weakly_canonical(from, ec);
            auto rel = real.lexically_relative(root);
            if (ec || rel.empty() || *rel.begin() == "..") continue;
        }
        if (fs::is_directory(real, ec)) {
            copyTree(root, real, to, depth + 1);
        } else if (fs::is_regular_file(real, ec)) {
            std::string why;
            if (!platform::copyRegularFile(real, to, &why))
                throw StartupError("cannot copy the pictures into " + destination.string() + ": " +
                                   why + " (copying " + from.string() + ")");
        }
    }
    if (ec) throw StartupError("cannot list asset folder " + source.string() + ": " + ec.message());
}

}  // namespace

void copyInto(const fs::path& source, const fs::path& destination) {
    std::error_code ec;
    if (!fs::is_directory(source, ec))
        throw StartupError("asset folder " + source.string() + " is missing");
    const fs::path root = fs::weakly_canonical(source, ec);
    copyTree(root, root, destination, 0);
}

void deleteDirectory(const fs::path& folder) {
    std::error_code ec;
    // remove_all removes a link itself and never descends through one.
    fs::remove_all(folder, ec);
}

}  // namespace assetfiles
