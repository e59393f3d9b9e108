#pragma once
// A loopback web service for the outside-services tests: it writes down every
// request it gets and answers each path as the test scripts it. Requests go
// over real HTTP through the desktop's curl client, and answers are drained
// on the test's thread as the frame loop would.
#include <gtest/gtest.h>
#include <httplib.h>

#include <chrono>
#include <filesystem>
#include <functional>
#include <map>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "platform/Files.h"
#include "platform/desktop/CurlHttp.h"

namespace services_test {

using namespace std::chrono_literals;

struct Seen {
    std::string method;
    std::string path;
    std::string contentType;
    std::string body;
};

struct Scripted {
    Scripted(int status = 200, std::string body = "", int delayMs = 0, std::string location = "")
        : status(status), body(std::move(body)), delayMs(delayMs), location(std::move(location)) {}
    int status;
    std::string body;
    int delayMs;
    std::string location;  // a redirect's target
};

class LoopbackService {
  public:
    LoopbackService() {
        auto handle = [this](const httplib::Request& req, httplib::Response& res) {
            Scripted reply(404);
            {
                std::lock_guard lock(mutex_);
                seen_.push_back(
                    {req.method, req.path, req.get_header_value("Content-Type"), req.body});
                if (auto it = replies_.find(req.path); it != replies_.end()) reply = it->second;
            }
            if (reply.delayMs > 0)
                std::this_thread::sleep_for(std::chrono::milliseconds(reply.delayMs));
            res.status = reply.status;
            if (!reply.location.empty()) res.set_header("Location", reply.location);
            res.set_content(reply.body, "application/json");
        };
        server_.Get(".*", handle);
        server_.Post(".*", handle);
        port_ = server_.bind_to_any_port("127.0.0.1");
        thread_ = std::thread([this] { server_.listen_after_bind(); });
        while (!server_.is_running()) std::this_thread::sleep_for(1ms);
    }
    ~LoopbackService() {
        server_.stop();
        thread_.join();
    }
    std::string base() const { return "http://127.0.0.1:" + std::to_string(port_); }
    void reply(const std::string& path, Scripted scripted) {
        std::lock_guard lock(mutex_);
        replies_[path] = std::move(scripted);
    }
    std::vector<Seen> seen() const {
        std::lock_guard lock(mutex_);
        return seen_;
    }
    std::vector<Seen> seenAt(const std::string& path) const {
        std::vector<Seen> out;
        for (const Seen& s : seen())
            if (s.path == path) out.push_back(s);
        return out;
    }

  private:
    httplib::Server server_;
    int port_ = 0;
    std::thread thread_;
    mutable std::mutex mutex_;
    std::vector<Seen> seen_;
    std::map<std::string, Scripted> replies_;
};

// Drains answers until `done` holds or the time is up; then keeps draining a
// little longer so that anything the answers set off is seen too.
inline bool pumpUntil(platform::CurlHttp& http, const std::function<bool()>& done,
                      std::chrono::milliseconds limit = 5s,
                      std::chrono::milliseconds settle = 150ms) {
    const auto until = std::chrono::steady_clock::now() + limit;
    while (!done() && std::chrono::steady_clock::now() < until) {
        http.drain();
        std::this_thread::sleep_for(2ms);
    }
    const bool ok = done();
    const auto settled = std::chrono::steady_clock::now() + settle;
    while (std::chrono::steady_clock::now() < settled) {
        http.drain();
        std::this_thread::sleep_for(2ms);
    }
    return ok;
}

// A fresh application folder and private storage for one test.
class TempFolders {
  public:
    TempFolders() {
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        std::string name = std::string(info->test_suite_name()) + "_" + info->name();
        for (char& c : name)
            if (c == '/') c = '_';
        root_ = std::filesystem::path(FROTH_BUILD_DIR) / "services-test" / name;
        std::filesystem::remove_all(root_);
        std::filesystem::create_directories(root_ / "app" / "data");
        std::filesystem::create_directories(root_ / "home" / "storage");
    }
    std::filesystem::path app() const { return root_ / "app"; }
    std::filesystem::path storage() const { return root_ / "home" / "storage"; }
    void writeApp(const std::string& rel, const std::string& text) const {
        std::filesystem::create_directories((app() / rel).parent_path());
        std::ofstream(app() / rel, std::ios::binary) << text;
    }

  private:
    std::filesystem::path root_;
};

}  // namespace services_test
