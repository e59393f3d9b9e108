#include "platform/Platform.h"

namespace platform {
namespace {

// Drops every request: an unreachable network that never answers.
class NoNetwork final : public Http {
  public:
    void send(HttpRequest, HttpDone) override {}
};

}  // namespace

Http& Platform::http() {
    // Stateless, so one shared instance serves every platform.
    static NoNetwork none;
    return none;
}

}  // namespace platform
