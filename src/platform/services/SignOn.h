#pragma once
// The social network's single sign-on as the social client uses it: whether
// the network's own app is there to sign in with, and an authorisation that
// hands back an access token. Answers come back through the callbacks on the
// game thread.
#include <cstdint>
#include <functional>
#include <optional>
#include <string>

namespace platform {

enum class SignOnResult { Authorized, NoActiveSession, Cancelled, Failed };

struct SignOnAnswer {
    SignOnResult result = SignOnResult::Failed;
    std::string accessToken;  // only with Authorized, and even then it may be empty
    int64_t expiresEpochSeconds = 0;
};

class SignOn {
  public:
    virtual ~SignOn() = default;
    virtual void checkAppInstalled(std::function<void(bool installed)> done) = 0;
    virtual void authorize(const std::string& appId, bool nativeSignIn,
                           std::function<void(const SignOnAnswer&)> done) = 0;
};

// A desktop has no social app, so the player signs in through the browser.
// A token given to the constructor (from FROTH_SOCIAL_TOKEN, see
// fromEnvironment) stands in for an installed app that signs in at once.
class DesktopSignOn final : public SignOn {
  public:
    explicit DesktopSignOn(std::optional<std::string> token) : token_(std::move(token)) {}
    static DesktopSignOn fromEnvironment();

    void checkAppInstalled(std::function<void(bool installed)> done) override;
    void authorize(const std::string& appId, bool nativeSignIn,
                   std::function<void(const SignOnAnswer&)> done) override;

  private:
    std::optional<std::string> token_;
};

}  // namespace platform
