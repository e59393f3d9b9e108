#pragma once
// One running game per data folder. Two copies of the game on one folder
// would overwrite each other's saved records and empty each other's asset
// folder, so a start first takes an advisory lock on a file in the data
// folder and keeps it for as long as this object lives. The system drops the
// lock when the process ends, however it ends, so a game that was killed
// never keeps the next start out.
#include <filesystem>
#include <string>

namespace platform {

class InstanceLock {
  public:
    enum class State {
        None,    // nothing taken yet
        Held,    // this process holds the folder
        Taken,   // another process holds it
        Failed,  // the lock file cannot be made or locked; see error()
    };

    // The name of the lock file in the data folder.
    static constexpr const char* FILE_NAME = "froth.lock";

    InstanceLock() = default;
    InstanceLock(const InstanceLock&) = delete;
    InstanceLock& operator=(const InstanceLock&) = delete;
    InstanceLock(InstanceLock&& other) noexcept;
    InstanceLock& operator=(InstanceLock&& other) noexcept;
    ~InstanceLock();

    // Tries once to take the folder (made first when it is missing); never
    // waits for another process.
    static InstanceLock take(const std::filesystem::path& dataFolder);

    State state() const { return state_; }
    bool held() const { return state_ == State::Held; }
    const std::filesystem::path& file() const { return file_; }
    // Why a Failed lock failed, in words.
    const std::string& error() const { return error_; }

  private:
    void release();

    int fd_ = -1;
    State state_ = State::None;
    std::filesystem::path file_;
    std::string error_;
};

}  // namespace platform
