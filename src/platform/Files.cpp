#include "platform/Files.h"

#include <fcntl.h>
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
    for (const std::string& part : components(rel)) {
        if (part == ".") continue;
        p /= part;
        if (isLink(p)) return std::nullopt;
    }
    return p;
}

std::optional<std::vector<uint8_t>> readWhole(const fs::path& p) {
    std::error_code ec;
    if (!fs::is_regular_file(p, ec)) return std::nullopt;
    std::ifstream in(p, std::ios::binary);
    if (!in) return std::nullopt;
    std::vector<uint8_t> data((std::istreambuf_iterator<char>(in)),
                              std::istreambuf_iterator<char>());
    if (in.bad()) return std::nullopt;
    return data;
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
        fd_ = -1;
        return ::close(fd) == 0;
    }

  private:
    int fd_;
};

bool writeAll(int fd, const std::vector<uint8_t>& data) {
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
    tmp += ".tmp";
    {
        Descriptor fd(
            ::open(tmp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_NOFOLLOW | O_CLOEXEC, 0644));
        if (fd.get() < 0) return false;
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
    if (dir.get() >= 0) ::fsync(dir.get());
    return true;
}

// Copies the tree under `from` into `to`; a link in the source is skipped and a
// link in the target is replaced by a real file or folder, never written through.
bool copyTree(const fs::path& from, const fs::path& to) {
    std::error_code ec;
    if (isLink(to)) fs::remove(to, ec);
    fs::create_directories(to, ec);
    if (ec || !fs::is_directory(to, ec)) return false;
    bool ok = true;
    for (const fs::directory_entry& entry : fs::directory_iterator(from, ec)) {
        const fs::path target = to / entry.path().filename();
        const fs::file_status st = entry.symlink_status(ec);
        if (fs::is_symlink(st)) continue;
        if (fs::is_directory(st)) {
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

bool isSafeRelative(const std::string& rel) {
    if (rel.empty() || rel.front() == '/') return false;
    const auto parts = components(rel);
    if (parts.empty()) return false;
    return std::none_of(parts.begin(), parts.end(), [](const std::string& p) { return p == ".."; });
}

Files::Files(fs::path appFolder, fs::path storageFolder)
    : app_(std::move(appFolder)), storage_(std::move(storageFolder)) {}

std::optional<std::vector<uint8_t>> Files::readApp(const std::string& rel) const {
    const auto p = resolve(app_, rel, false);
    if (!p) return std::nullopt;
    return readWhole(*p);
}

bool Files::existsApp(const std::string& rel) const {
    std::error_code ec;
    const auto p = resolve(app_, rel, false);
    return p && fs::exists(*p, ec);
}

bool Files::exists(const std::string& rel) const {
    std::error_code ec;
    const auto p = resolve(storage_, rel, true);
    return p && fs::exists(*p, ec);
}

std::optional<std::vector<uint8_t>> Files::read(const std::string& rel) const {
    const auto p = resolve(storage_, rel, false);
    if (!p) return std::nullopt;
    return readWhole(*p);
}

bool Files::writeAtomic(const std::string& rel, const std::vector<uint8_t>& data) const {
    const auto p = resolve(storage_, rel, false);
    if (!p) return false;
    std::error_code ec;
    fs::create_directories(p->parent_path(), ec);
    return writeFileAtomic(*p, data);
}

std::vector<std::string> Files::list(const std::string& relDir) const {
    std::vector<std::string> names;
    const auto p = resolve(storage_, relDir, true);
    if (!p) return names;
    std::error_code ec;
    for (const fs::directory_entry& e : fs::directory_iterator(*p, ec)) {
        names.push_back(e.path().filename().string());
    }
    std::sort(names.begin(), names.end());
    return names;
}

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
    if (rel.empty()) return storage_;
    return storage_ / rel;
}

std::optional<fs::path> Files::recordPath(const std::string& name) const {
    if (name.empty() || name.find('/') != std::string::npos || name == "." || name == "..") {
        return std::nullopt;
    }
    fs::path p = storage_;
    p += name;
    if (isLink(p)) return std::nullopt;
    return p;
}

bool Files::recordExists(const std::string& name) const {
    std::error_code ec;
    const auto p = recordPath(name);
    return p && fs::is_regular_file(*p, ec);
}

std::optional<std::vector<uint8_t>> Files::readRecord(const std::string& name) const {
    const auto p = recordPath(name);
    if (!p) return std::nullopt;
    return readWhole(*p);
}

bool Files::writeRecord(const std::string& name, const std::vector<uint8_t>& data) const {
    const auto p = recordPath(name);
    if (!p) return false;
    std::error_code ec;
    fs::create_directories(p->parent_path(), ec);
    return writeFileAtomic(*p, data);
}

}  // namespace platform
