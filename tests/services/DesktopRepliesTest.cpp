// The desktop's frame loop hands the outside services their answers, as it
// hands the game its decoded pictures: a reply from the loopback service
// arrives through pumpEvents on the game thread.
#include <gtest/gtest.h>

#include <cstdlib>

#include "platform/desktop/DesktopPlatform.h"
#include "services/ServiceFixture.h"

using namespace services_test;

TEST(DesktopReplies, ArriveBetweenFramesOnTheGameThread) {
    // The window needs no display for this.
    ::setenv("SDL_VIDEODRIVER", "dummy", 0);
    LoopbackService service;
    service.reply("/api/userinfo", Scripted(200, R"({"error_code":-1})"));
    TempFolders folders;
    platform::DesktopOptions options;
    options.appFolder = folders.app();
    options.storageFolder = folders.storage();
    platform::DesktopPlatform desktop(options);

    std::optional<platform::HttpResponse> answer;
    std::thread::id answeredOn;
    desktop.http().send({"POST", service.base() + "/api/userinfo", {}, "{}", 5000},
                        [&](const platform::HttpResponse& r) {
                            answer = r;
                            answeredOn = std::this_thread::get_id();
                        });
    const auto until = std::chrono::steady_clock::now() + 5s;
    while (!answer && std::chrono::steady_clock::now() < until) {
        desktop.pumpEvents();
        std::this_thread::sleep_for(2ms);
    }
    ASSERT_TRUE(answer.has_value());
    EXPECT_EQ(answer->status, 200);
    EXPECT_EQ(answer->body, R"({"error_code":-1})");
    EXPECT_EQ(answeredOn, std::this_thread::get_id());
}
