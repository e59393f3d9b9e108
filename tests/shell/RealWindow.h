#pragma once
// The real game in a real window, under an X server of the test's own and
// driven from outside with xdotool. The game tells what it shows on stderr
// when FROTH_TRACE_STATES is set; these helpers start the server, follow
// that log and stop what they started, by its pid.
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <thread>

namespace shelltest {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

inline bool have(const char* tool) {
    return std::system((std::string("command -v ") + tool + " >/dev/null 2>&1").c_str()) == 0;
}

inline std::string slurp(const fs::path& p) {
    std::ifstream in(p);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

inline std::string trimmed(std::string s) {
    while (!s.empty() && (s.back() == '\n' || s.back() == ' ')) s.pop_back();
    s.erase(0, s.find_first_not_of(' '));
    return s;
}

// A process started in the background and stopped by its pid.
class Background {
  public:
    Background(const std::string& command, const fs::path& pidFile) {
        if (std::system((command + " & echo $! >" + pidFile.string()).c_str()) == 0)
            pid_ = trimmed(slurp(pidFile));
    }
    ~Background() {
        if (!pid_.empty()) std::system(("kill " + pid_ + " 2>/dev/null").c_str());
    }
    const std::string& pid() const { return pid_; }

  private:
    std::string pid_;
};

// An X server on a free display number; the display counts as ours only if
// the lock names the server we started.
inline std::unique_ptr<Background> startXvfb(const fs::path& dir, int first, std::string& display) {
    for (int n = first; n < first + 10; ++n) {
        const std::string socket = "/tmp/.X11-unix/X" + std::to_string(n);
        const std::string lock = "/tmp/.X" + std::to_string(n) + "-lock";
        if (fs::exists(socket) || fs::exists(lock)) continue;
        auto server = std::make_unique<Background>(
            "Xvfb :" + std::to_string(n) + " -screen 0 1920x1080x24 -nolisten tcp >/dev/null 2>&1",
            dir / ("xvfb" + std::to_string(n)));
        for (int i = 0; i < 100 && !fs::exists(socket); ++i) std::this_thread::sleep_for(50ms);
        if (fs::exists(socket) && trimmed(slurp(lock)) == server->pid()) {
            display = ":" + std::to_string(n);
            return server;
        }
    }
    return nullptr;
}

inline bool waitFor(const fs::path& log, const std::string& line, std::chrono::seconds limit) {
    const auto end = std::chrono::steady_clock::now() + limit;
    while (std::chrono::steady_clock::now() < end) {
        if (slurp(log).find(line + "\n") != std::string::npos) return true;
        std::this_thread::sleep_for(100ms);
    }
    return false;
}

}  // namespace shelltest
