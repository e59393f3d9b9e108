/*
 * Runs an httplib server on its own thread, while the test scripts replies and reads the record
 * from another. One mutex guards both the record and the replies. A reply has to be scripted
 * before its request arrives, or the request gets the 404.
 */
#pragma once
// A web service on the loopback address: it writes down every request it
// gets and answers each path as the test scripts it (404 for the others).
#include <httplib.h>

#include <chrono>
#include <map>
#include <mutex>
#include <string>
#include <thread>
#include <utility>
#include <vector>

namespace services_test {

struct Seen {
    std::string method;
    std::string path;
    std::string contentType;
    std::string body;
};

// The constructor's defaults let a test give just the leading values, as in {200, "{}"}, and let
// the handler start from a bare 404.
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
                // The lock ends with this block, before the delay, so a slow reply blocks neither
                // seen() nor other requests. The request is recorded first, so a test can see it
                // while its answer is still pending.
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
        // The system picks a free port. It is bound before the thread starts, so base() is right
        // as soon as the constructor returns.
        port_ = server_.bind_to_any_port("127.0.0.1");
        thread_ = std::thread([this] { server_.listen_after_bind(); });
        while (!server_.is_running()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    ~LoopbackService() {
        // Stopping makes the listening call return, so the join can finish; destroying a thread
        // that is still joinable would end the program.
        server_.stop();
        thread_.join();
    }
    std::string base() const { return "http://127.0.0.1:" + std::to_string(port_); }
    // Matches the exact path; a second call for the same path replaces the first.
    void reply(const std::string& path, Scripted scripted) {
        std::lock_guard lock(mutex_);
        replies_[path] = std::move(scripted);
    }
    // Returns a copy, since the server thread may add to the record at any moment.
    std::vector<Seen> seen() const {
        std::lock_guard lock(mutex_);
        return seen_;
    }
    std::vector<Seen> seenAt(const std::string& path) const {
        std::vector<Seen> out;
        // Goes through seen() and takes no lock itself: the mutex is not recursive, and locking it
        // twice would hang.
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

}  // namespace services_test
