/*
 * Runs the analytics report against a loopback web service and checks the body that arrives there.
 * Each case writes the info and link files into a temporary application folder, lets the report
 * load them and send, and pumps the HTTP client until the service has recorded a request or the
 * wait is over. The device id given to the report is expected in the posted object, next to the
 * members from the info file.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

#include "fbook/AnalyticsReport.h"
#include "services/ServiceFixture.h"

using nlohmann::json;
using namespace services_test;

namespace {

// Reads the info file from the source tree, so the test covers the data that ships and not a copy.
// A file that cannot be opened yields an empty string.
std::string shippedDataFile() {
    std::ifstream in(std::filesystem::path(FROTH_SOURCE_DIR) / AnalyticsReport::INFO_FILE);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

class AnalyticsTest : public ::testing::Test {
  protected:
    // Sends one report with these data files; the requests the service saw.
    std::vector<Seen> report(const std::string& info, const std::string& link,
                             std::chrono::milliseconds wait = 2s) {
        // Both files must be in place before initInfo runs, and initInfo comes before the call
        // that sends.
        dirs.writeApp(AnalyticsReport::INFO_FILE, info);
        dirs.writeApp(AnalyticsReport::LINK_FILE, link);
        platform::Files files(dirs.app(), dirs.storage());
        AnalyticsReport analytics(http, files, "dev-1");
        analytics.initInfo();
        analytics.updateAnalyticsValue();
        pumpUntil(
            http, [&] { return !service.seen().empty(); }, wait, 300ms);
        return service.seen();
    }

    // Members are destroyed in reverse order, so the client goes before the service it talks to.
    LoopbackService service;
    TempFolders dirs;
    platform::CurlHttp http{nullptr};
};

TEST_F(AnalyticsTest, PostsTheShippedObjectWithTheDeviceId) {
    service.reply("/collect", {200, "{}"});
    // The link file ends in a line break here, yet the service must see exactly "/collect": the
    // break may not become part of the address.
    const auto seen = report(shippedDataFile(), service.base() + "/collect\r\n");
    ASSERT_EQ(seen.size(), 1u);
    EXPECT_EQ(seen[0].method, "POST");
    EXPECT_EQ(seen[0].path, "/collect");
    EXPECT_EQ(seen[0].body.find(' '), std::string::npos);
    // Compared as parsed JSON, so the order of the members does not matter.
    EXPECT_EQ(json::parse(seen[0].body), json({{"product_id", 1},
                                               {"publisher_id", 2},
                                               {"platform_id", 3},
                                               {"bundle_id", 2},
                                               {"build_id", 3},
                                               {"device_id", "dev-1"}}));
    // No content type of its own: the client's default for a posted body.
    EXPECT_NE(seen[0].contentType, "application/json");
}

// A device_id already in the file is overwritten, while arrays, nested objects and nulls stay as
// they are. No reply is scripted: the service answers 404 but still records the request.
TEST_F(AnalyticsTest, OtherMembersGoUnchanged) {
    const auto seen =
        report(R"({"a":[1,"x"],"nested":{"b":null},"device_id":"old"})", service.base() + "/c");
    ASSERT_EQ(seen.size(), 1u);
    EXPECT_EQ(json::parse(seen[0].body),
              json::parse(R"({"a":[1,"x"],"nested":{"b":null},"device_id":"dev-1"})"));
}

TEST_F(AnalyticsTest, NothingIsSentWithoutAnObject) {
    // "[1]" and "null" are valid JSON but not objects, so parsing alone is not enough to send. The
    // service keeps its record across the loop, so a request from one round would also fail the
    // later ones.
    for (const char* info : {"", "not json", "[1]", "null"}) {
        SCOPED_TRACE(info);
        EXPECT_TRUE(report(info, service.base() + "/c", 0ms).empty());
    }
}

}  // namespace
