/*
 * Resolves names below two roots, an application folder that is only read here and a storage
 * folder that is also written, and does the file work on the result. Paths with folders go through
 * resolve(), flat record names through recordPath(); both answer nullopt for a refused name, and
 * the caller stops there. Whole-file writes meet in writeFileAtomic(), whole-file reads in
 * readRegularFile(). Failed reads come back as nullopt, failed writes as false.
 */
#include "platform/Files.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <fstream>
#include <system_error>

namespace platform {
namespace fs = std::filesystem;

namespace {

// Splits at '/' only: a backslash is an ordinary character of a file name here.
std::vector<std::string> components(const std::string& rel) {
    std::vector<std::string> parts;
    size_t start = 0;
    // With <=, a trailing slash leads to one more, empty pass. Empty parts are dropped, so "a//b/"
    // gives "a" and "b".
    while (start <= rel.size()) {
        const size_t slash = rel.find('/', start);
        const size_t end = slash == std::string::npos ? rel.size() : slash;
        if (end > start) parts.push_back(rel.substr(start, end - start));
        if (slash == std::string::npos) break;
        start = slash + 1;
    }
    return parts;
}

bool isLink(const fs::path& p) {
    std::error_code ec;
    // Looks at the entry itself, not its target. A missing path or a failed lookup counts as no
    // link, so paths yet to be created pass.
    return fs::is_symlink(fs::symlink_status(p, ec));
}

// root/rel when rel is safe and no existing step below the root is a link.
std::optional<fs::path> resolve(const fs::path& root, const std::string& rel, bool allowRoot) {
    if (rel.empty() || rel == ".") {
        if (allowRoot) return root;
        return std::nullopt;
    }
    if (!isSafeRelative(rel)) return std::nullopt;
    fs::path p = root;
    // Each prefix is tested as it grows: for "a/b/c" that is root/a, root/a/b, then root/a/b/c, so
    // a link as the last step is refused too.
    for (const std::string& part : components(rel)) {
        if (part == ".") continue;
        p /= part;
        if (isLink(p)) return std::nullopt;
    }
    return p;
}

// Owns a POSIX descriptor for the few calls that need one (fsync).
class Descriptor {
  public:
    explicit Descriptor(int fd) : fd_(fd) {}
    ~Descriptor() {
        if (fd_ >= 0) ::close(fd_);
    }
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    int get() const { return fd_; }
    bool close() {
        const int fd = fd_;
        // Cleared first so that the destructor cannot close the same number again, which another
        // open may have been given by then.
        fd_ = -1;
        return ::close(fd) == 0;
    }

  private:
    int fd_;
};

std::optional<std::vector<uint8_t>> refused(std::string* why, std::string reason) {
    if (why) *why = std::move(reason);
    return std::nullopt;
}

std::string errorText(int err) {
    return std::generic_category().message(err);
}

bool writeAll(int fd, const std::vector<uint8_t>& data) {
    // write may take fewer bytes than asked, so done marks where the next call goes on. Empty data
    // succeeds without a write.
    size_t done = 0;
    while (done < data.size()) {
        const ssize_t n = ::write(fd, data.data() + done, data.size() - done);
        if (n < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        done += static_cast<size_t>(n);
    }
    return true;
}

// The temporary file has one fixed name per target, so a failed write leaves
// at most one stray file, which the next write of that record replaces.
bool writeFileAtomic(const fs::path& target, const std::vector<uint8_t>& data) {
    std::error_code ec;
    fs::path tmp = target;
    // Added to the whole name, so "save" becomes "save.tmp" in the same folder: rename cannot
    // cross file systems.
    tmp += ".tmp";
    {
        Descriptor fd(
            ::open(tmp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_NOFOLLOW | O_CLOEXEC, 0644));
        if (fd.get() < 0) return false;
        // The data must reach the disk before the rename below makes it visible, or a crash could
        // leave the target's name on an incomplete file. A failure here leaves the old target
        // untouched.
        if (!writeAll(fd.get(), data) || ::fsync(fd.get()) != 0 || !fd.close()) {
            fs::remove(tmp, ec);
            return false;
        }
    }
    if (::rename(tmp.c_str(), target.c_str()) != 0) {
        fs::remove(tmp, ec);
        return false;
    }
    // Make the rename itself durable.
    Descriptor dir(::open(target.parent_path().c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    // A failure here is not reported, since the new content already stands under the target's
    // name.
    if (dir.get() >= 0) ::fsync(dir.get());
    return true;
}

// Copies the tree under `from` into `to`; a link in the source is skipped and a
// link in the target is replaced by a real file or folder, never written through.
bool copyTree(const fs::path& from, const fs::path& to) {
    std::error_code ec;
    if (isLink(to)) fs::remove(to, ec);
    fs::create_directories(to, ec);
    // An existing folder is merged into: entries with no counterpart in the source stay.
    if (ec || !fs::is_directory(to, ec)) return false;
    bool ok = true;
    for (const fs::directory_entry& entry : fs::directory_iterator(from, ec)) {
        const fs::path target = to / entry.path().filename();
        const fs::file_status st = entry.symlink_status(ec);
        if (fs::is_symlink(st)) continue;
        if (fs::is_directory(st)) {
            // The call stands before && ok, so the remaining entries are still copied after a
            // failure, while the result remembers it.
            ok = copyTree(entry.path(), target) && ok;
        } else if (fs::is_regular_file(st)) {
            if (isLink(target) || fs::is_directory(fs::symlink_status(target, ec))) {
                fs::remove_all(target, ec);
            }
            ok =
                fs::copy_file(entry.path(), target, fs::copy_options::overwrite_existing, ec) && ok;
        }
    }
    return ok && !ec;
}

}  // namespace

std::optional<std::vector<uint8_t>> readRegularFile(const fs::path& file, std::string* why) {
    // Opened without blocking, so that a pipe in the file's place cannot
    // hold the caller up, and judged by what was opened, not by its name.
    Descriptor fd(::open(file.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY));
    if (fd.get() < 0) {
        const int err = errno;
        return refused(why, err == ENOENT ? "it is missing" : errorText(err));
    }
    struct stat st {};
    if (::fstat(fd.get(), &st) != 0) return refused(why, errorText(errno));
    if (S_ISDIR(st.st_mode)) return refused(why, "it is a folder, not a file");
    if (!S_ISREG(st.st_mode)) return refused(why, "it is not a regular file");
    std::vector<uint8_t> data;
    // The size only guides the allocation; the loop reads to the end of the file, so one that
    // grows meanwhile is still read on.
    data.reserve(static_cast<size_t>(st.st_size));
    uint8_t chunk[1 << 16];
    while (true) {
        const ssize_t n = ::read(fd.get(), chunk, sizeof chunk);
        if (n < 0) {
            if (errno == EINTR) continue;
            return refused(why, errorText(errno));
        }
        if (n == 0) break;
        data.insert(data.end(), chunk, chunk + n);
    }
    return data;
}

namespace {

// A write error in words; the ones a player can do something about by name.
std::string writeErrorText(int err) {
    switch (err) {
        case ENOSPC:
            return "the disk is full";
        case EDQUOT:
            return "the disk quota is used up";
        case EFBIG:
            return "the file is larger than the limit on file sizes";
        default:
            return errorText(err);
    }
}

}  // namespace

// Copies through a fixed buffer, so a large file is not held whole in memory. Unlike
// writeFileAtomic() it truncates the target in place. The source is opened and checked first, so a
// bad one leaves an existing target alone; a later read or write error removes the partial copy,
// and the earlier content is gone.
bool copyRegularFile(const fs::path& from, const fs::path& to, std::string* why) {
    auto fail = [why](std::string reason) {
        if (why) *why = std::move(reason);
        return false;
    };
    Descriptor in(::open(from.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY));
    if (in.get() < 0) return fail(errorText(errno));
    struct stat st {};
    if (::fstat(in.get(), &st) != 0) return fail(errorText(errno));
    if (!S_ISREG(st.st_mode)) return fail("it is not a regular file");
    std::error_code ec;
    // Removed first because O_NOFOLLOW below would refuse to open a link.
    if (isLink(to)) fs::remove(to, ec);
    Descriptor out(::open(to.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_NOFOLLOW | O_CLOEXEC, 0644));
    if (out.get() < 0) return fail(writeErrorText(errno));
    auto failWriting = [&](int err) {
        fs::remove(to, ec);
        return fail(writeErrorText(err));
    };
    uint8_t chunk[1 << 16];
    while (true) {
        const ssize_t n = ::read(in.get(), chunk, sizeof chunk);
        if (n < 0) {
            if (errno == EINTR) continue;
            // Saved because the remove may change errno.
            const int err = errno;
            fs::remove(to, ec);
            return fail(errorText(err));
        }
        if (n == 0) break;
        size_t done = 0;
        while (done < static_cast<size_t>(n)) {
            const ssize_t w = ::write(out.get(), chunk + done, static_cast<size_t>(n) - done);
            if (w < 0) {
                if (errno == EINTR) continue;
                return failWriting(errno);
            }
            done += static_cast<size_t>(w);
        }
    }
    // A full disk can also show only when the data reaches it.
    if (!out.close()) return failWriting(errno);
    return true;
}

// By default a write past the process's file size limit raises SIGXFSZ, which ends the program.
// With the signal ignored the write fails with EFBIG, which writeErrorText() puts in words. The
// setting holds for the whole process, so call this before such writes.
void reportFileSizeLimitAsError() {
    ::signal(SIGXFSZ, SIG_IGN);
}

// Judges the text alone, without the disk. A ".." part is refused even in "a/../b", which would
// stay inside; "..a" is an ordinary name and passes.
bool isSafeRelative(const std::string& rel) {
    if (rel.empty() || rel.front() == '/') return false;
    const auto parts = components(rel);
    if (parts.empty()) return false;
    return std::none_of(parts.begin(), parts.end(), [](const std::string& p) { return p == ".."; });
}

Files::Files(fs::path appFolder, fs::path storageFolder)
    : app_(std::move(appFolder)), storage_(std::move(storageFolder)) {}

std::optional<std::vector<uint8_t>> Files::readApp(const std::string& rel, std::string* why) const {
    const auto p = resolve(app_, rel, false);
    if (!p) return refused(why, "it lies outside the application folder or behind a link");
    return readRegularFile(*p, why);
}

bool Files::existsApp(const std::string& rel) const {
    std::error_code ec;
    const auto p = resolve(app_, rel, false);
    return p && fs::exists(*p, ec);
}

bool Files::exists(const std::string& rel) const {
    std::error_code ec;
    // The root is allowed, so an empty name or "." asks about the storage folder itself; folders
    // count as well as files.
    const auto p = resolve(storage_, rel, true);
    return p && fs::exists(*p, ec);
}

std::optional<std::vector<uint8_t>> Files::read(const std::string& rel) const {
    const auto p = resolve(storage_, rel, false);
    if (!p) return std::nullopt;
    return readRegularFile(*p);
}

bool Files::writeAtomic(const std::string& rel, const std::vector<uint8_t>& data) const {
    const auto p = resolve(storage_, rel, false);
    if (!p) return false;
    std::error_code ec;
    // The error is not checked here: if the folder could not be made, opening the temporary file
    // fails and the result is false.
    fs::create_directories(p->parent_path(), ec);
    return writeFileAtomic(*p, data);
}

std::vector<std::string> Files::list(const std::string& relDir) const {
    std::vector<std::string> names;
    const auto p = resolve(storage_, relDir, true);
    if (!p) return names;
    std::error_code ec;
    // A folder that is missing or cannot be opened gives an empty list. Subfolders and leftover
    // .tmp files are listed too.
    for (const fs::directory_entry& e : fs::directory_iterator(*p, ec)) {
        names.push_back(e.path().filename().string());
    }
    // Directory order is unspecified; sorting makes the result repeatable.
    std::sort(names.begin(), names.end());
    return names;
}

// The source is taken as given, not resolved against a root. An empty relDir copies into the
// storage folder itself.
bool Files::copyTreeInto(const fs::path& from, const std::string& relDir) const {
    std::error_code ec;
    if (!fs::is_directory(from, ec)) return false;
    const auto to = resolve(storage_, relDir, true);
    if (!to) return false;
    return copyTree(from, *to);
}

void Files::removeTree(const std::string& relDir) const {
    // remove_all deletes a link itself, not what it points to; resolve() has
    // already refused a path that passes through a link.
    const auto p = resolve(storage_, relDir, false);
    if (!p) return;
    std::error_code ec;
    fs::remove_all(*p, ec);
}

fs::path Files::storagePath(const std::string& rel) const {
    // Joining an empty name would add a trailing separator to the path.
    if (rel.empty()) return storage_;
    return storage_ / rel;
}

std::optional<fs::path> Files::recordPath(const std::string& name) const {
    if (name.empty() || name.find('/') != std::string::npos || name == "." || name == "..") {
        return std::nullopt;
    }
    fs::path p = storage_;
    // += adds the text without a separator, unlike /=: storage "data/save" and name "a" give
    // "data/savea", while "data/save/" gives "data/save/a".
    p += name;
    if (isLink(p)) return std::nullopt;
    return p;
}

bool Files::recordExists(const std::string& name) const {
    std::error_code ec;
    const auto p = recordPath(name);
    // Unlike exists(), a folder of that name gives false.
    return p && fs::is_regular_file(*p, ec);
}

std::optional<std::vector<uint8_t>> Files::readRecord(const std::string& name) const {
    const auto p = recordPath(name);
    if (!p) return std::nullopt;
    return readRegularFile(*p);
}

bool Files::writeRecord(const std::string& name, const std::vector<uint8_t>& data) const {
    const auto p = recordPath(name);
    if (!p) return false;
    std::error_code ec;
    // The parent depends on how the storage path ends: for "data/savea" it is "data".
    fs::create_directories(p->parent_path(), ec);
    return writeFileAtomic(*p, data);
}

}  // namespace platform
