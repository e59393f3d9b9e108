/*
 * Runs CurlHttp against a small web server in the same process. A request goes out with send, but
 * its callback runs only inside drain, so the tests pump drain through await and collect the
 * answers in a vector. They cover answers, failures, and requests still open when the client is
 * destroyed.
 */
#include <gtest/gtest.h>
#include <httplib.h>

#include <atomic>
#include <chrono>
#include <thread>

#include "platform/desktop/CurlHttp.h"

using namespace std::chrono_literals;

namespace {

// A web server on the loopback address for the length of one test.
class LocalServer {
  public:
    LocalServer() {
        server_.Get("/hello", [](const httplib::Request&, httplib::Response& res) {
            res.set_content("hi", "text/plain");
        });
        server_.Post("/echo", [](const httplib::Request& req, httplib::Response& res) {
            res.set_content(req.get_header_value("X-Token") + ":" + req.body, "text/plain");
        });
        server_.Get("/moved", [](const httplib::Request&, httplib::Response& res) {
            res.set_redirect("/hello");
        });
        // The system picks a free port, so tests run side by side don't collide. The port must be
        // known before the thread starts, as url() builds on it.
        port_ = server_.bind_to_any_port("127.0.0.1");
        thread_ = std::thread([this] { server_.listen_after_bind(); });
        // Bound already, so early connections wait in the backlog; still, start clean.
        while (!server_.is_running()) std::this_thread::sleep_for(1ms);
    }
    // stop() makes the listening call return, and only then can join() finish. Without the join,
    // destroying a running std::thread would end the process.
    ~LocalServer() {
        server_.stop();
        thread_.join();
    }
    std::string url(const std::string& path) const {
        return "http://127.0.0.1:" + std::to_string(port_) + path;
    }

  private:
    httplib::Server server_;
    int port_ = 0;
    std::thread thread_;
};

// Drains on this thread, as the frame loop does, until `n` answers came.
std::vector<platform::HttpResponse> await(platform::CurlHttp& http,
                                          std::vector<platform::HttpResponse>& got, size_t n) {
    // The callbacks fill `got` while drain runs. The deadline keeps a lost answer from hanging the
    // test, so `got` may still be short on return and callers check its size before indexing it.
    const auto until = std::chrono::steady_clock::now() + 10s;
    while (got.size() < n && std::chrono::steady_clock::now() < until) {
        http.drain();
        std::this_thread::sleep_for(5ms);
    }
    return got;
}

TEST(CurlHttp, AnswersOnTheDrainingThread) {
    LocalServer server;
    // Atomic because the wake callback, unlike the answers, isn't held to the draining thread
    // here.
    std::atomic<int> wakes = 0;
    platform::CurlHttp http([&] { ++wakes; });
    std::vector<platform::HttpResponse> got;
    const auto caller = std::this_thread::get_id();
    // Pushing to `got` needs no lock because the callback runs on the thread that drains, which
    // the first check proves for each answer.
    auto keep = [&](const platform::HttpResponse& r) {
        EXPECT_EQ(std::this_thread::get_id(), caller);
        got.push_back(r);
    };

    http.send({"GET", server.url("/hello"), {}, "", 5000}, keep);
    await(http, got, 1);
    ASSERT_EQ(got.size(), 1u);
    EXPECT_EQ(got[0].status, 200);
    EXPECT_EQ(got[0].body, "hi");
    EXPECT_GT(wakes.load(), 0);

    http.send({"POST", server.url("/echo"), {{"X-Token", "abc"}}, R"({"a":1})", 5000}, keep);
    http.send({"GET", server.url("/moved"), {}, "", 5000}, keep);
    await(http, got, 3);
    ASSERT_EQ(got.size(), 3u);
    // The two may finish in either order.
    const bool echoFirst = got[1].status == 200;
    const auto& echo = echoFirst ? got[1] : got[2];
    const auto& moved = echoFirst ? got[2] : got[1];
    // The handler joins the header, a colon and the body, so one string shows that both the header
    // and the body arrived unchanged.
    EXPECT_EQ(echo.body, R"(abc:{"a":1})");
    EXPECT_EQ(moved.status, 302);  // reported, not followed
}

TEST(CurlHttp, FailuresAreAnsweredNotThrown) {
    platform::CurlHttp http(nullptr);
    std::vector<platform::HttpResponse> got;
    auto keep = [&](const platform::HttpResponse& r) { got.push_back(r); };
    http.send({"GET", "file:///etc/passwd", {}, "", 1000}, keep);
    EXPECT_TRUE(got.empty());  // even a refusal arrives between frames
    // Port 1 on the loopback: nothing listens there.
    http.send({"GET", "http://127.0.0.1:1/", {}, "", 2000}, keep);
    await(http, got, 2);
    ASSERT_EQ(got.size(), 2u);
    for (const auto& r : got) {
        // Status 0 means that no HTTP answer came at all; the reason is in `error`.
        EXPECT_EQ(r.status, 0);
        EXPECT_FALSE(r.error.empty());
    }
}

TEST(CurlHttp, DropsUnansweredRequestsWhenDestroyed) {
    LocalServer server;
    bool called = false;
    {
        // The inner scope ends the client while `called` and the server still exist. drain is
        // never called, so the answer has no chance to be delivered, however fast the server is.
        platform::CurlHttp http(nullptr);
        http.send({"GET", server.url("/hello"), {}, "", 5000},
                  [&](const platform::HttpResponse&) { called = true; });
    }
    EXPECT_FALSE(called);
}

}  // namespace
