#pragma once
// HTTP requests that never block the frame loop: send() returns at once and
// the answer is delivered on the game thread between frames. Only http and
// https addresses are fetched; anything else is answered with an error.
#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace platform {

struct HttpRequest {
    std::string method = "GET";  // "GET" or "POST"
    std::string url;
    std::vector<std::pair<std::string, std::string>> headers;
    std::string body;
    static constexpr int NO_TIME_LIMIT = 0;
    int timeoutMs = 15000;  // NO_TIME_LIMIT waits as long as the connection lives
};

struct HttpResponse {
    int status = 0;  // the HTTP status; 0 when no answer came
    std::string body;
    std::string error;  // why no answer came, empty otherwise
};

using HttpDone = std::function<void(const HttpResponse& response)>;

class Http {
  public:
    virtual ~Http() = default;
    virtual void send(HttpRequest request, HttpDone done) = 0;
};

}  // namespace platform
