/*
 * Answers both sign-on calls from one optional token, running the callback before returning; an
 * unset or empty variable counts as no token.
 */
#include "platform/services/SignOn.h"

#include <cstdlib>

namespace platform {

namespace {
constexpr const char* kTokenVariable = "FROTH_SOCIAL_TOKEN";
}

DesktopSignOn DesktopSignOn::fromEnvironment() {
    const char* token = std::getenv(kTokenVariable);
    if (!token || !*token) return DesktopSignOn(std::nullopt);
    return DesktopSignOn(std::string(token));
}

void DesktopSignOn::checkAppInstalled(std::function<void(bool installed)> done) {
    if (done) done(token_.has_value());
}

// The app id and the sign-in mode are ignored; only the token decides the answer.
void DesktopSignOn::authorize(const std::string&, bool,
                              std::function<void(const SignOnAnswer&)> done) {
    if (!done) return;
    if (!token_) return done({SignOnResult::Failed, "", 0});
    done({SignOnResult::Authorized, *token_, 0});
}

}  // namespace platform
