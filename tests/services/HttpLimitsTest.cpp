/*
 * Checks two limits of the HTTP client against the loopback service: destroying it does not wait
 * for a slow answer, and a redirect is handed to the caller as it came.
 */
#include <gtest/gtest.h>

#include <memory>

#include "services/ServiceFixture.h"

using namespace services_test;

namespace {

TEST(HttpLimits, AStalledRequestDoesNotHoldUpTheExit) {
    LoopbackService service;
    service.reply("/slow", {200, "{}", 1500});
    // Held by pointer so that the test can destroy the client in the middle of a request.
    auto http = std::make_unique<platform::CurlHttp>(nullptr);
    http->send({"GET", service.base() + "/slow", {}, "", 10000},
               [](const platform::HttpResponse&) { ADD_FAILURE() << "answered after exit"; });
    // The service records a request before it starts its 1500 ms delay, so once this returns the
    // request is surely stalled on the server.
    pumpUntil(
        *http, [&] { return !service.seen().empty(); }, 5s, 0ms);
    const auto start = std::chrono::steady_clock::now();
    http.reset();  // with the request still waiting on the server
    EXPECT_LT(std::chrono::steady_clock::now() - start, 500ms);
}

TEST(HttpLimits, ARedirectIsReportedNotFollowedWithItsBody) {
    LoopbackService service;
    // The target is on the same service, so a followed redirect would show up as a second recorded
    // request.
    service.reply("/api/registerUser", {302, "", 0, service.base() + "/elsewhere"});
    platform::CurlHttp http(nullptr);
    std::optional<platform::HttpResponse> got;
    http.send({"POST",
               service.base() + "/api/registerUser",
               {{"Content-Type", "application/json"}},
               R"({"user_access_token":"secret"})",
               3000},
              [&](const platform::HttpResponse& r) { got = r; });
    pumpUntil(http, [&] { return got.has_value(); });
    ASSERT_TRUE(got);
    EXPECT_EQ(got->status, 302);
    EXPECT_EQ(service.seen().size(), 1u);
}

}  // namespace
