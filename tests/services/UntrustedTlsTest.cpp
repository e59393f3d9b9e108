/*
 * Sends one POST through the curl client to an https server with a self-signed certificate, and
 * checks that the client reports an error with status 0 while the server's handler never runs.
 */
#include <gtest/gtest.h>
#include <httplib.h>

#include <atomic>
#include <cstdlib>

#include "services/ServiceFixture.h"

using namespace services_test;

namespace {

// An https server on loopback whose certificate nobody vouches for: a client
// that verifies must hang up before any request is made.
TEST(UntrustedTls, NoRequestReachesAServerWithAnUntrustedCertificate) {
    TempFolders dirs;
    const auto cert = dirs.storage() / "cert.pem";
    const auto key = dirs.storage() / "key.pem";
    const std::string make =
        "openssl req -x509 -newkey rsa:2048 -nodes -days 1 -subj /CN=127.0.0.1"
        " -keyout '" +
        key.string() + "' -out '" + cert.string() + "' >/dev/null 2>&1";
    if (std::system(make.c_str()) != 0) GTEST_SKIP() << "openssl cannot make a certificate here";

    httplib::SSLServer server(cert.c_str(), key.c_str());
    ASSERT_TRUE(server.is_valid());
    // Written on the server's thread and read on the test's.
    std::atomic<int> requests = 0;
    server.Post(".*", [&](const httplib::Request&, httplib::Response& res) {
        ++requests;
        res.set_content("{}", "application/json");
    });
    // Bound before the thread starts, so the port is known for the address below.
    const int port = server.bind_to_any_port("127.0.0.1");
    std::thread thread([&] { server.listen_after_bind(); });
    while (!server.is_running()) std::this_thread::sleep_for(1ms);

    platform::CurlHttp http(nullptr);
    std::optional<platform::HttpResponse> got;
    http.send({"POST",
               "https://127.0.0.1:" + std::to_string(port) + "/api/registerUser",
               {{"Content-Type", "application/json"}},
               R"({"user_access_token":"t"})",
               3000},
              [&](const platform::HttpResponse& r) { got = r; });
    pumpUntil(http, [&] { return got.has_value(); });
    // The server must be stopped and its thread joined before the first ASSERT: leaving the test
    // with a joinable std::thread would end the whole program.
    server.stop();
    thread.join();

    ASSERT_TRUE(got);
    EXPECT_EQ(got->status, 0);
    EXPECT_FALSE(got->error.empty());
    EXPECT_EQ(requests.load(), 0);
}

}  // namespace
