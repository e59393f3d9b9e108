#pragma once
// The social client. It links this installation to the player's account on
// the social network through the maker's own web service, posts statuses for
// the player, and remembers the link in a small binary record beside the
// private storage. Every request returns at once; replies arrive between
// frames and reach the one listener as a message, an error or a request to
// log in again.
//
// The canvas owns the one client of a run. Replies that come after the client
// is gone are dropped.
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "fbook/FacebookListener.h"
#include "fbook/SocialBoxes.h"
#include "platform/Http.h"

namespace platform {
class Files;
class SignOn;
struct SignOnAnswer;
}  // namespace platform

// The addresses and ids of the social service: settings, empty by default so
// that nothing leaves the machine until the owner sets them.
struct SocialSettings {
    std::string apiUrl;            // the web service's base address
    std::string registerationUrl;  // the registration site's base address
    std::string socialAppId;       // the game's id at the social network
    std::string facebookIdPlaceholder = "0";
};

class Facebook {
  public:
    static constexpr double GAME_ID = 20;
    static constexpr const char* PLATFORM = "android";
    static constexpr const char* FB_DB = "facebook7.dat";
    // The record lies beside the storage folder: its path is the folder's
    // followed by this word, a backslash and FB_DB.
    static constexpr const char* DIRECTORY_WORD = "fb16";
    static constexpr int SUCCESS = -1;
    static constexpr int USER_DOES_NOT_EXIST = 103;
    static constexpr int MESSAGE_CODE_REGISTERED = 3003;
    // Replies above this size are not read.
    static constexpr size_t MAX_REPLY_BYTES = 64 * 1024;

    // What the client reaches outside itself.
    struct Outside {
        platform::Http& http;
        const platform::Files& files;
        platform::SignOn& signOn;
        std::function<void(const std::string& url)> openBrowser;
        std::function<std::string(int messageId)> text;  // the current language's texts
        SocialBoxes* boxes = nullptr;                    // may be given later: setBoxes
    };

    // `deviceId` from the device-identifier service; `timeStamp` the digits of
    // this start's wall-clock milliseconds (timeStampNow). Reads the record.
    Facebook(Outside outside, SocialSettings settings, std::string deviceId, std::string timeStamp);
    Facebook(const Facebook&) = delete;
    Facebook& operator=(const Facebook&) = delete;

    static std::string timeStampNow();
    static std::string recordName();

    void setFacebookLisenter(FacebookListener* listener) { listener_ = listener; }
    // The boxes belong to the canvas, which is made after its services.
    void setBoxes(SocialBoxes* boxes) { out_.boxes = boxes; }
    // 1 while this installation has never been linked, 0 once it is.
    int SHOW_LOGIN_TO_FB_POPUP() const { return showLoginToFbPopup_; }

    void chkForFacebookAppInstall();
    void registerUser();
    void callRegisterUserApi(const std::string& token);
    void getUserInfo();
    void updateStatus(const std::string& message);
    void updateScore(int score);
    void getGamesDetails();
    void initFacebookDatabase();

    // The registration page the browser road opens.
    std::string registrationPageUrl() const;

    // The sign-on service's answers: whether the social app is installed,
    // then the outcome of the authorisation.
    void handleInstallCheck(bool installed);
    void onSignOn(const platform::SignOnAnswer& answer);

    // A reply handler takes the body of a reply whose status let it through.
    using ReplyHandler = void (Facebook::*)(const std::string& body);
    // The completion of a request: its status goes to httpStatusHandler, and
    // a reply that arrived goes on to `handler`. Answers that come after the
    // client is gone are dropped.
    platform::HttpDone configureListeners(ReplyHandler handler);
    // 200 and 302 add nothing; any other status (0: no answer) alerts the
    // internal-server-error text.
    void httpStatusHandler(int status);

    void onRegisterUserDataRecieved(const std::string& body);
    void onUserInfoDataRecieved(const std::string& body);
    void onUpdateStatusDataRecieved(const std::string& body);
    void onUpdateScoreDataRecieved(const std::string& body);
    void onGameDetailsRecieved(const std::string& body);

    const std::string& device_id() const { return deviceId_; }
    const std::optional<std::string>& facebook_id() const { return facebookId_; }
    const std::string& time_stamp() const { return timeStamp_; }

  private:
    void send(const std::string& method, const std::string& path, std::string body,
              ReplyHandler handler);
    // The dispatch of the status, score and user-information replies.
    void dispatchCommon(const std::string& body);
    void commit();
    std::string textOf(int messageId) const;

    Outside out_;
    SocialSettings settings_;
    std::string deviceId_;
    std::optional<std::string> facebookId_;
    std::string timeStamp_;
    int showLoginToFbPopup_ = 1;
    FacebookListener* listener_ = nullptr;
    // Replies hold a weak copy, so an answer after destruction finds nobody.
    std::shared_ptr<Facebook*> self_;
};
