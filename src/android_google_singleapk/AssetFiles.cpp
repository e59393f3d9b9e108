#include "android_google_singleapk/AssetFiles.h"

#include <zip.h>

#include <fstream>
#include <memory>

#include "android_google_singleapk/StartupError.h"
#include "platform/Files.h"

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

// Creates the folders from `root` down to `target`'s parent, each a real
// folder; false when one cannot be made.
bool makeParents(const fs::path& root, const fs::path& rel) {
    fs::path at = root;
    for (auto it = rel.begin(); it != rel.end(); ++it) {
        if (std::next(it) == rel.end()) break;
        at /= *it;
        if (!makeRealDir(at)) return false;
    }
    return true;
}

// Writes a file whose name may already be taken by a link: the link goes.
bool writeFile(const fs::path& target, const std::vector<char>& data) {
    std::error_code ec;
    if (isLink(target)) fs::remove(target, ec);
    std::ofstream out(target, std::ios::binary | std::ios::trunc);
    out.write(data.data(), static_cast<std::streamsize>(data.size()));
    return static_cast<bool>(out);
}

// A Unix archiver keeps the entry's file mode in the top half of its external
// attributes; these are the mode's type bits and the type of a symbolic link.
constexpr zip_uint32_t kUnixFileTypeMask = 0170000;
constexpr zip_uint32_t kUnixSymbolicLink = 0120000;

bool isLinkEntry(zip_t* za, zip_uint64_t i) {
    zip_uint8_t opsys = 0;
    zip_uint32_t attributes = 0;
    if (zip_file_get_external_attributes(za, i, 0, &opsys, &attributes) != 0) return false;
    if (opsys != ZIP_OPSYS_UNIX) return false;
    return ((attributes >> 16) & kUnixFileTypeMask) == kUnixSymbolicLink;
}

struct ZipCloser {
    void operator()(zip_t* z) const { zip_discard(z); }
};
struct ZipFileCloser {
    void operator()(zip_file_t* f) const { zip_fclose(f); }
};

}  // namespace

bool isSafeEntryName(const std::string& name) {
    if (name.empty() || name.front() == '/' || name.front() == '\\') return false;
    if (name.find('\\') != std::string::npos) return false;
    if (name.size() > 1 && name[1] == ':') return false;  // a drive letter
    for (const auto& part : fs::path(name)) {
        if (part == "..") return false;
    }
    return true;
}

UnpackResult unpackZip(const fs::path& archive, const fs::path& outDir) {
    int err = 0;
    std::unique_ptr<zip_t, ZipCloser> za(zip_open(archive.c_str(), ZIP_RDONLY, &err));
    if (!za) {
        zip_error_t ze;
        zip_error_init_with_code(&ze, err);
        std::string why = zip_error_strerror(&ze);
        zip_error_fini(&ze);
        throw StartupError("cannot read expansion file " + archive.string() + ": " + why);
    }
    fs::create_directories(outDir);
    UnpackResult result;
    const zip_int64_t count = zip_get_num_entries(za.get(), 0);
    for (zip_int64_t i = 0; i < count; ++i) {
        const auto index = static_cast<zip_uint64_t>(i);
        const char* raw = zip_get_name(za.get(), index, 0);
        const std::string name = raw ? raw : "";
        if (!isSafeEntryName(name)) {
            result.skipped.push_back(name + ": leaves its folder");
            continue;
        }
        if (isLinkEntry(za.get(), index)) {
            result.skipped.push_back(name + ": a link");
            continue;
        }
        if (name.back() == '/') {
            if (!makeParents(outDir, fs::path(name) / "x"))
                result.skipped.push_back(name + ": cannot make the folder");
            continue;
        }
        if (!makeParents(outDir, fs::path(name))) {
            result.skipped.push_back(name + ": cannot make its folder");
            continue;
        }
        zip_stat_t st;
        zip_stat_init(&st);
        if (zip_stat_index(za.get(), index, 0, &st) != 0 || !(st.valid & ZIP_STAT_SIZE))
            throw StartupError("expansion file " + archive.string() + ": cannot read " + name);
        std::vector<char> data(st.size);
        std::unique_ptr<zip_file_t, ZipFileCloser> zf(zip_fopen_index(za.get(), index, 0));
        if (!zf || zip_fread(zf.get(), data.data(), st.size) != static_cast<zip_int64_t>(st.size))
            throw StartupError("expansion file " + archive.string() + ": cannot read " + name);
        if (!writeFile(outDir / name, data))
            throw StartupError("cannot write " + (outDir / name).string());
        ++result.written;
    }
    return result;
}

namespace {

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
