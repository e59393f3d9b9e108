#include "platform/services/ExpansionFiles.h"

#include <zip.h>

#include <cerrno>
#include <charconv>
#include <cstring>
#include <fstream>
#include <iostream>
#include <memory>
#include <optional>

#include "platform/StartupError.h"

namespace fs = std::filesystem;

namespace platform {

namespace {

// One read of an entry: the memory an unpack takes whatever the entry's size.
constexpr size_t kChunkBytes = size_t{64} << 10;

bool isLink(const fs::path& p) {
    std::error_code ec;
    return fs::is_symlink(fs::symlink_status(p, ec));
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

std::string sizeText(uint64_t bytes) {
    constexpr uint64_t kMiB = uint64_t{1} << 20;
    return bytes < kMiB ? std::to_string(bytes) + " bytes" : std::to_string(bytes / kMiB) + " MiB";
}

// One unpack: it makes the files and folders of one set's entries below
// its output folder, keeps to the caps, and fails naming the archive.
class Unpacker {
  public:
    Unpacker(zip_t* za, const fs::path& archive, const fs::path& outDir, const UnpackLimits& limits)
        : za_(za), archive_(archive), outDir_(outDir), limits_(limits) {}

    // One entry whose name is safe and that is no link.
    void entry(zip_uint64_t index, const std::string& name, UnpackResult& result) {
        const fs::path rel(name);
        if (name.back() == '/') {
            if (!makeParents(rel / "x", name))
                result.skipped.push_back(name + ": cannot make the folder");
            return;
        }
        if (!makeParents(rel, name)) {
            result.skipped.push_back(name + ": cannot make its folder");
            return;
        }
        file(index, name, result);
    }

  private:
    void file(zip_uint64_t index, const std::string& name, UnpackResult& result) {
        zip_stat_t st;
        zip_stat_init(&st);
        if (zip_stat_index(za_, index, 0, &st) != 0 || !(st.valid & ZIP_STAT_SIZE))
            fail("cannot read " + name);
        // The declared size refuses most at once; the bytes really read are
        // counted as well, for the reader goes on past a size that lies.
        if (st.size > limits_.maxEntryBytes)
            fail(name + " is " + sizeText(st.size) + ", more than the " +
                 sizeText(limits_.maxEntryBytes) + " a picture may take");
        if (result.bytes + st.size > limits_.maxTotalBytes) tooMuch(name);
        std::unique_ptr<zip_file_t, ZipFileCloser> zf(zip_fopen_index(za_, index, 0));
        if (!zf) fail("cannot read " + name + ": " + zip_strerror(za_));
        const fs::path target = outDir_ / name;
        std::error_code ec;
        if (isLink(target)) fs::remove(target, ec);
        made(name);
        std::ofstream out(target, std::ios::binary | std::ios::trunc);
        if (!out) cannotWrite(target);
        uint64_t entryBytes = 0;
        for (;;) {
            const zip_int64_t n = zip_fread(zf.get(), buffer_.data(), buffer_.size());
            if (n < 0) fail("cannot read " + name + ": " + zip_file_strerror(zf.get()));
            if (n == 0) break;
            const auto got = static_cast<uint64_t>(n);
            entryBytes += got;
            if (entryBytes > limits_.maxEntryBytes)
                fail(name + " holds more than the " + sizeText(limits_.maxEntryBytes) +
                     " a picture may take");
            if (result.bytes + got > limits_.maxTotalBytes) tooMuch(name);
            result.bytes += got;
            out.write(buffer_.data(), static_cast<std::streamsize>(got));
            if (!out) cannotWrite(target);
        }
        out.close();
        if (!out) cannotWrite(target);
        ++result.written;
    }

    // Makes the folders from the output folder down to the parent of `rel`,
    // each a real folder (a link in the way is removed, so that nothing is
    // written through it); false when one cannot be made.
    bool makeParents(const fs::path& rel, const std::string& name) {
        fs::path at = outDir_;
        std::error_code ec;
        for (auto it = rel.begin(); it != rel.end() && std::next(it) != rel.end(); ++it) {
            at /= *it;
            if (isLink(at)) fs::remove(at, ec);
            if (fs::is_directory(fs::symlink_status(at, ec))) continue;
            made(name);
            if (!fs::create_directory(at, ec)) return false;
        }
        return true;
    }

    // Every file and folder made counts, so that neither many small entries
    // nor deep names make more than a set holds.
    void made(const std::string& name) {
        if (++made_ > limits_.maxEntries)
            fail(name + ": more than " + std::to_string(limits_.maxEntries) +
                 " files and folders, more than a picture set holds");
    }

    [[noreturn]] void fail(const std::string& what) const {
        throw StartupError("expansion file " + archive_.string() + ": " + what);
    }
    [[noreturn]] void tooMuch(const std::string& name) const {
        fail("the pictures come to more than the " + sizeText(limits_.maxTotalBytes) +
             " a picture set may take, at " + name);
    }
    [[noreturn]] static void cannotWrite(const fs::path& target) {
        throw StartupError("cannot write " + target.string() + ": " + std::strerror(errno));
    }

    zip_t* za_;
    const fs::path& archive_;
    const fs::path& outDir_;
    const UnpackLimits& limits_;
    int made_ = 0;
    std::vector<char> buffer_ = std::vector<char>(kChunkBytes);
};

std::optional<uint64_t> parseSize(const std::string& text) {
    uint64_t value = 0;
    const char* end = text.data() + text.size();
    const auto [at, err] = std::from_chars(text.data(), end, value);
    if (text.empty() || err != std::errc() || at != end) return std::nullopt;
    return value;
}

bool isPlainName(const std::string& name) {
    return !name.empty() && name != "." && name != ".." && name.find('/') == std::string::npos &&
           name.find('\\') == std::string::npos;
}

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

UnpackResult unpackZip(const fs::path& archive, const std::string& folder, const fs::path& outDir,
                       const UnpackLimits& limits) {
    int err = 0;
    std::unique_ptr<zip_t, ZipCloser> za(zip_open(archive.c_str(), ZIP_RDONLY, &err));
    if (!za) {
        zip_error_t ze;
        zip_error_init_with_code(&ze, err);
        std::string why = zip_error_strerror(&ze);
        zip_error_fini(&ze);
        throw StartupError("cannot read expansion file " + archive.string() + ": " + why);
    }
    std::error_code ec;
    if (!fs::create_directory(outDir, ec) && !fs::is_directory(fs::symlink_status(outDir, ec)))
        throw StartupError("cannot make folder " + outDir.string() + ": " + ec.message());
    Unpacker unpacker(za.get(), archive, outDir, limits);
    UnpackResult result;
    const zip_int64_t count = zip_get_num_entries(za.get(), 0);
    for (zip_int64_t i = 0; i < count; ++i) {
        const auto index = static_cast<zip_uint64_t>(i);
        const char* raw = zip_get_name(za.get(), index, 0);
        const std::string name = raw ? raw : "";
        // The other picture sets, and whatever else the archive holds.
        if (!name.starts_with(folder)) continue;
        if (!isSafeEntryName(name)) {
            result.skipped.push_back(name + ": leaves its folder");
        } else if (isLinkEntry(za.get(), index)) {
            result.skipped.push_back(name + ": a link");
        } else {
            unpacker.entry(index, name, result);
        }
    }
    if (result.written == 0)
        throw StartupError("expansion file " + archive.string() + " holds no file in " + folder);
    return result;
}

DesktopExpansionFiles::DesktopExpansionFiles(fs::path externalStorageRoot, std::string packageName,
                                             fs::path storageFolder, UnpackLimits limits)
    : externalStorageRoot_(std::move(externalStorageRoot)),
      packageName_(std::move(packageName)),
      storageFolder_(std::move(storageFolder)),
      limits_(limits) {}

fs::path DesktopExpansionFiles::mainFile(const std::string& version) const {
    return externalStorageRoot_ / "Android" / "obb" / packageName_ /
           ("main." + version + "." + packageName_ + ".obb");
}

void DesktopExpansionFiles::request(const ExpansionRequest& request, const Completed& completed,
                                    const Exited& exited) {
    const fs::path file = mainFile(request.mainVersion);
    const std::optional<uint64_t> expected = parseSize(request.mainSize);
    if (!expected)
        return exited("the expansion file's size \"" + request.mainSize + "\" is no size");
    if (!isPlainName(request.outputFolder))
        return exited("the expansion output folder \"" + request.outputFolder +
                      "\" is not a folder name");
    std::error_code ec;
    if (!fs::is_regular_file(file, ec))
        return exited("expansion file " + file.string() + " is missing");
    const uintmax_t size = fs::file_size(file, ec);
    if (ec) return exited("cannot read expansion file " + file.string() + ": " + ec.message());
    if (size != *expected)
        return exited("expansion file " + file.string() + " is " + std::to_string(size) +
                      " bytes, not the " + request.mainSize + " of version " + request.mainVersion +
                      ": it is damaged or of another version");

    // The output folder is the service's own: what an earlier start left
    // there goes, so that nothing adds up from start to start.
    const fs::path out = storageFolder_ / request.outputFolder;
    fs::remove_all(out, ec);
    if (request.unpackMain) {
        UnpackResult result;
        try {
            result = unpackZip(file, request.unpackOnly, out, limits_);
        } catch (const StartupError& e) {
            fs::remove_all(out, ec);
            return exited(e.what());
        }
        for (const auto& refused : result.skipped)
            std::cerr << "froth: expansion file " << file.string() << ": skipped " << refused
                      << "\n";
    }
    completed(out);
}

}  // namespace platform
