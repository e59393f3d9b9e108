#pragma once
// The outside-services tests: requests go over real HTTP through the
// desktop's curl client to a loopback web service, and answers are drained on
// the test's thread as the frame loop would.
#include <gtest/gtest.h>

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
#include "services/LoopbackService.h"

namespace services_test {

using namespace std::chrono_literals;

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
