#include "platform/InstanceLock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <system_error>
#include <utility>

namespace platform {

InstanceLock::InstanceLock(InstanceLock&& other) noexcept
    : fd_(std::exchange(other.fd_, -1)),
      state_(std::exchange(other.state_, State::None)),
      file_(std::move(other.file_)),
      error_(std::move(other.error_)) {}

InstanceLock& InstanceLock::operator=(InstanceLock&& other) noexcept {
    if (this != &other) {
        release();
        fd_ = std::exchange(other.fd_, -1);
        state_ = std::exchange(other.state_, State::None);
        file_ = std::move(other.file_);
        error_ = std::move(other.error_);
    }
    return *this;
}

InstanceLock::~InstanceLock() {
    release();
}

void InstanceLock::release() {
    // Closing the only descriptor of the open file drops its lock.
    if (fd_ >= 0) ::close(fd_);
    fd_ = -1;
    state_ = State::None;
}

InstanceLock InstanceLock::take(const std::filesystem::path& dataFolder) {
    InstanceLock lock;
    lock.file_ = dataFolder / FILE_NAME;
    auto failed = [&lock](int err) {
        lock.state_ = State::Failed;
        lock.error_ = std::generic_category().message(err);
        return std::move(lock);
    };
    std::error_code ec;
    std::filesystem::create_directories(dataFolder, ec);
    if (ec) return failed(ec.value());
    // The file is only ever opened, never written: its contents do not matter.
    // Not through a link, and without blocking on a pipe put in its place.
    const int fd =
        ::open(lock.file_.c_str(), O_RDWR | O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC, 0644);
    if (fd < 0) return failed(errno);
    lock.fd_ = fd;
    // flock, not fcntl: a lock of the open file itself, so a second take in
    // the same process is refused too, and closing another descriptor of the
    // same file elsewhere never drops it.
    int rc;
    do {
        rc = ::flock(fd, LOCK_EX | LOCK_NB);
    } while (rc != 0 && errno == EINTR);
    if (rc != 0) {
        const int err = errno;
        ::close(lock.fd_);
        lock.fd_ = -1;
        if (err == EWOULDBLOCK) {
            lock.state_ = State::Taken;
            return lock;
        }
        return failed(err);
    }
    lock.state_ = State::Held;
    return lock;
}

}  // namespace platform
