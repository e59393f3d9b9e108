#include "fbook/AnalyticsReport.h"

#include <nlohmann/json.hpp>

#include "platform/Files.h"
#include "platform/Http.h"

namespace {

std::string readWhole(const platform::Files& files, const char* rel) {
    auto bytes = files.readApp(rel);
    return bytes ? std::string(bytes->begin(), bytes->end()) : std::string();
}

// The address file is plain text; its line ending is not part of the address.
std::string trimmed(std::string s) {
    const char* space = " \t\r\n";
    s.erase(0, s.find_first_not_of(space));
    s.erase(s.find_last_not_of(space) + 1);
    return s;
}

}  // namespace

void AnalyticsReport::initInfo() {
    jsonString = readWhole(files_, INFO_FILE);
    analyticsLink = readWhole(files_, LINK_FILE);
}

void AnalyticsReport::updateAnalyticsValue() {
    nlohmann::json report = nlohmann::json::parse(jsonString, nullptr, false);
    if (!report.is_object()) return;
    report["device_id"] = deviceId_;
    platform::HttpRequest request;
    request.method = "POST";
    request.url = trimmed(analyticsLink);
    request.body = report.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
    http_.send(std::move(request), &AnalyticsReport::valueRecieved);
}

void AnalyticsReport::valueRecieved(const platform::HttpResponse& reply) {
    // Parsed without exceptions: a reply that is not JSON is as welcome as one that is.
    [[maybe_unused]] const nlohmann::json read = nlohmann::json::parse(reply.body, nullptr, false);
}
