#pragma once
// The headless network: every request is written down and answered on the
// next pump by a responder the test sets; without one, nothing is reachable
// (status 0, as offline).
#include <deque>
#include <functional>
#include <vector>

#include "platform/Http.h"

namespace platform {

using HttpResponder = std::function<HttpResponse(const HttpRequest& request)>;

class HeadlessHttp final : public Http {
  public:
    void send(HttpRequest request, HttpDone done) override;
    // Answers the requests sent before this call.
    void deliver();

    void setResponder(HttpResponder responder) { responder_ = std::move(responder); }
    const std::vector<HttpRequest>& requests() const { return requests_; }
    size_t waiting() const { return waiting_.size(); }

  private:
    struct Waiting {
        HttpRequest request;
        HttpDone done;
    };
    HttpResponder responder_;
    std::vector<HttpRequest> requests_;
    std::deque<Waiting> waiting_;
};

}  // namespace platform
