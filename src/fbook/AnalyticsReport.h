#pragma once
// The analytics report: once per start, the application folder's data object
// with this device's identifier added, posted to the address of the second
// data file. Its reply is read and ignored; every failure is silent.
#include <string>

namespace platform {
class Files;
class Http;
struct HttpResponse;
}  // namespace platform

class AnalyticsReport {
  public:
    static constexpr const char* INFO_FILE = "data/analyticsInfo.txt";
    static constexpr const char* LINK_FILE = "data/analyticsLink.txt";

    AnalyticsReport(platform::Http& http, const platform::Files& files, std::string deviceId)
        : http_(http), files_(files), deviceId_(std::move(deviceId)) {}

    // Reads the two data files whole (empty when missing).
    void initInfo();
    // Posts the report; nothing when the data file does not hold an object.
    void updateAnalyticsValue();
    // The reply: read as JSON and let go; it means nothing to the game.
    static void valueRecieved(const platform::HttpResponse& reply);

    std::string jsonString;
    std::string analyticsLink;

  private:
    platform::Http& http_;
    const platform::Files& files_;
    std::string deviceId_;
};
