#include "fbook/Facebook.h"

#include <charconv>
#include <iostream>
#include <nlohmann/json.hpp>

#include "fbook/LinkRecord.h"
#include "framework/Tools.h"
#include "locale/UIMessageCodes.h"
#include "platform/Files.h"
#include "platform/Http.h"
#include "platform/services/SignOn.h"

using nlohmann::json;

namespace {

constexpr int HTTP_OK = 200;
constexpr int HTTP_FOUND = 302;
constexpr int HTTP_CLIENT_ERROR = 400;
// An id longer than this is not an id: the reply is taken as carrying none.
constexpr size_t kMaxIdBytes = 256;

std::string lower(std::string s) {
    for (char& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return s;
}

bool isLoopbackHost(const std::string& host) {
    if (host == "localhost" || host == "[::1]") return true;
    // 127.a.b.c, four parts of one to three digits.
    int parts = 0;
    size_t start = 0;
    while (start <= host.size()) {
        size_t end = host.find('.', start);
        if (end == std::string::npos) end = host.size();
        const std::string part = host.substr(start, end - start);
        if (part.empty() || part.size() > 3 ||
            part.find_first_not_of("0123456789") != std::string::npos)
            return false;
        if (parts == 0 && part != "127") return false;
        ++parts;
        start = end + 1;
    }
    return parts == 4;
}

// The access token may only travel encrypted, or to this machine.
bool mayCarryToken(const std::string& url) {
    const std::string u = lower(url);
    if (u.rfind("https://", 0) == 0) return true;
    if (u.rfind("http://", 0) != 0) return false;
    const std::string rest = u.substr(7);
    const size_t end = rest.find_first_of("/?#");
    const std::string authority = rest.substr(0, end);
    if (authority.find('@') != std::string::npos) return false;
    std::string host = authority;
    if (!host.empty() && host[0] == '[') {
        host = host.substr(0, host.find(']') + 1);
    } else {
        host = host.substr(0, host.find(':'));
    }
    return isLoopbackHost(host);
}

std::string percentEncoded(const std::string& value) {
    static constexpr char kHex[] = "0123456789ABCDEF";
    std::string out;
    for (unsigned char c : value) {
        if (std::isalnum(c) || c == '-' || c == '_' || c == '.' || c == '~') {
            out += static_cast<char>(c);
        } else {
            out += '%';
            out += kHex[c >> 4];
            out += kHex[c & 0xF];
        }
    }
    return out;
}

// A number, or a text that reads whole as one; none otherwise.
std::optional<double> numberOf(const json& j) {
    if (j.is_number()) return j.get<double>();
    if (!j.is_string()) return std::nullopt;
    const std::string& s = j.get_ref<const std::string&>();
    double v = 0;
    auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
    if (ec != std::errc() || end != s.data() + s.size() || s.empty()) return std::nullopt;
    return v;
}

std::optional<double> member(const json& object, const char* name) {
    auto it = object.find(name);
    if (it == object.end()) return std::nullopt;
    return numberOf(*it);
}

// A text member that is present, a text and not empty.
std::optional<std::string> textMember(const json& object, const char* name) {
    auto it = object.find(name);
    if (it == object.end() || !it->is_string() || it->get_ref<const std::string&>().empty())
        return std::nullopt;
    return it->get<std::string>();
}

const json* resultOf(const json& reply) {
    auto it = reply.find("result");
    return it != reply.end() && it->is_object() ? &*it : nullptr;
}

// Compact JSON text. A text that is not UTF-8 (a damaged record's) is sent
// with replacement characters rather than failing the request.
std::string compact(const json& body) {
    return body.dump(-1, ' ', false, json::error_handler_t::replace);
}

// The id is a real number, but every request carries it as the whole number
// it is: "20", never "20.0", which a strictly typed service refuses.
int gameIdNumber() {
    return static_cast<int>(Facebook::GAME_ID);
}

std::string gameIdText() {
    return std::to_string(gameIdNumber());
}

}  // namespace

Facebook::Facebook(Outside outside, SocialSettings settings, std::string deviceId,
                   std::string timeStamp)
    : out_(std::move(outside)),
      settings_(std::move(settings)),
      deviceId_(std::move(deviceId)),
      facebookId_(settings_.facebookIdPlaceholder),
      timeStamp_(std::move(timeStamp)),
      self_(std::make_shared<Facebook*>(this)) {
    initFacebookDatabase();
}

std::string Facebook::timeStampNow() {
    return std::to_string(static_cast<long long>(Tools::CurrentTime()));
}

std::string Facebook::recordName() {
    return std::string(DIRECTORY_WORD) + "\\" + FB_DB;
}

void Facebook::initFacebookDatabase() {
    if (!out_.files.recordExists(recordName())) return;
    auto bytes = out_.files.readRecord(recordName());
    auto record = bytes ? LinkRecord::decode(*bytes) : std::nullopt;
    if (!record) {
        // A damaged record leaves this start unlinked; linking again writes a good one.
        std::cerr << "Froth & Fame: the social link record is damaged and was ignored\n";
        return;
    }
    deviceId_ = record->device_id;
    facebookId_ = record->facebook_id;
    timeStamp_ = record->time_stamp;
    showLoginToFbPopup_ = record->SHOW_LOGIN_TO_FB_POPUP;
}

void Facebook::commit() {
    LinkRecord record{deviceId_, facebookId_.value_or(""), timeStamp_, showLoginToFbPopup_};
    auto bytes = record.encode();
    if (!bytes || !out_.files.writeRecord(recordName(), *bytes))
        std::cerr << "Froth & Fame: the social link record could not be written\n";
}

// ---- Linking -----------------------------------------------------------------

void Facebook::chkForFacebookAppInstall() {
    std::weak_ptr<Facebook*> alive = self_;
    out_.signOn.checkAppInstalled([alive](bool installed) {
        if (auto self = alive.lock()) (*self)->handleInstallCheck(installed);
    });
}

void Facebook::handleInstallCheck(bool installed) {
    if (!installed) {
        if (out_.boxes) out_.boxes->askLoginConfirmation();
        registerUser();
        return;
    }
    std::weak_ptr<Facebook*> alive = self_;
    out_.signOn.authorize(settings_.socialAppId, true,
                          [alive](const platform::SignOnAnswer& answer) {
                              if (auto self = alive.lock()) (*self)->onSignOn(answer);
                          });
}

void Facebook::onSignOn(const platform::SignOnAnswer& answer) {
    // Cancelled, no active sign-in, failed, or a token that is not there: nothing changes.
    if (answer.result != platform::SignOnResult::Authorized || answer.accessToken.empty()) return;
    if (out_.boxes) out_.boxes->showWaiting();
    callRegisterUserApi(answer.accessToken);
}

std::string Facebook::registrationPageUrl() const {
    return settings_.registerationUrl +
           "/registerwebview.php?device_id=" + percentEncoded(deviceId_) +
           "&game_id=" + gameIdText() + "&platform=" + percentEncoded(PLATFORM) +
           "&time_stamp=" + percentEncoded(timeStamp_);
}

void Facebook::registerUser() {
    if (settings_.registerationUrl.empty()) {
        std::cerr << "Froth & Fame: no registration address is set; the page was not opened\n";
        return;
    }
    if (out_.openBrowser) out_.openBrowser(registrationPageUrl());
}

// ---- Requests ------------------------------------------------------------------

void Facebook::callRegisterUserApi(const std::string& token) {
    if (!mayCarryToken(settings_.apiUrl)) {
        // Never over plain http to another machine: it ends as a request that got no answer.
        httpStatusHandler(0);
        return;
    }
    json body = {{"device_id", deviceId_},
                 {"game_id", gameIdNumber()},
                 {"user_access_token", token},
                 {"time_stamp", timeStamp_}};
    send("POST", "/api/registerUser", compact(body), &Facebook::onRegisterUserDataRecieved);
}

void Facebook::getUserInfo() {
    json body = {{"device_id", deviceId_},
                 {"time_stamp", timeStamp_},
                 {"platform", PLATFORM},
                 {"game_id", gameIdNumber()}};
    send("POST", "/api/userinfo", compact(body), &Facebook::onUserInfoDataRecieved);
}

void Facebook::updateStatus(const std::string& message) {
    json body = {{"device_id", deviceId_},
                 {"facebook_id", facebookId_ ? json(*facebookId_) : json(nullptr)},
                 {"message", message},
                 {"platform", PLATFORM},
                 {"game_id", gameIdNumber()}};
    send("POST", "/api/statuses", compact(body), &Facebook::onUpdateStatusDataRecieved);
}

void Facebook::updateScore(int score) {
    json body = {{"device_id", deviceId_},
                 {"facebook_id", facebookId_ ? json(*facebookId_) : json(nullptr)},
                 {"score", score},
                 {"platform", PLATFORM},
                 {"game_id", gameIdNumber()}};
    send("POST", "/api/scores", compact(body), &Facebook::onUpdateScoreDataRecieved);
}

void Facebook::getGamesDetails() {
    send("GET", "/api/games/1", "", &Facebook::onGameDetailsRecieved);
}

void Facebook::send(const std::string& method, const std::string& path, std::string body,
                    ReplyHandler handler) {
    platform::HttpRequest request;
    request.method = method;
    request.url = settings_.apiUrl + path;
    request.headers = {{"Content-Type", "application/json"}};
    request.body = std::move(body);
    // No time limit of its own: a slow service's answer still links the device.
    request.timeoutMs = platform::HttpRequest::NO_TIME_LIMIT;
    out_.http.send(std::move(request), configureListeners(handler));
}

platform::HttpDone Facebook::configureListeners(ReplyHandler handler) {
    std::weak_ptr<Facebook*> alive = self_;
    return [alive, handler](const platform::HttpResponse& response) {
        auto self = alive.lock();
        if (!self) return;
        Facebook& client = **self;
        client.httpStatusHandler(response.status);
        // No answer, or a refusal: the transport failed and the status alert is all.
        if (response.status == 0 || response.status >= HTTP_CLIENT_ERROR) return;
        if (response.body.size() > MAX_REPLY_BYTES) return;
        (client.*handler)(response.body);
    };
}

void Facebook::httpStatusHandler(int status) {
    if (status != HTTP_OK && status != HTTP_FOUND && listener_)
        listener_->onErrorRecieved(textOf(UIMessageCodes::FACEBOOK_INTERNAL_SERVER_ERROR_MSG));
}

std::string Facebook::textOf(int messageId) const {
    return out_.text ? out_.text(messageId) : std::string();
}

// ---- Replies -------------------------------------------------------------------

namespace {

// A reply that is not a JSON object (it does not parse, or it is null) is dropped.
std::optional<json> replyObject(const std::string& body) {
    json parsed = json::parse(body, nullptr, false);
    if (!parsed.is_object()) return std::nullopt;
    return parsed;
}

}  // namespace

void Facebook::onRegisterUserDataRecieved(const std::string& body) {
    const auto reply = replyObject(body);
    if (!reply) return;
    const std::optional<double> code = member(*reply, "error_code");
    if (code == SUCCESS) {
        const json* result = resultOf(*reply);
        if (result && member(*result, "message_code") == MESSAGE_CODE_REGISTERED) getUserInfo();
        return;
    }
    // A failure or a request to log in again reads as in every other reply.
    dispatchCommon(body);
}

void Facebook::onUserInfoDataRecieved(const std::string& body) {
    const auto reply = replyObject(body);
    if (!reply) return;
    auto id = textMember(*reply, "facebook_id");
    if (id && id->size() > kMaxIdBytes) id.reset();
    facebookId_ = id;
    if (id && showLoginToFbPopup_ == 1) {
        showLoginToFbPopup_ = 0;
        commit();
        if (out_.boxes) out_.boxes->showWaiting();
        updateStatus(textOf(UIMessageCodes::FB_IS_PLAYING_RBT));
    }
    dispatchCommon(body);
}

void Facebook::onUpdateStatusDataRecieved(const std::string& body) {
    dispatchCommon(body);
}

void Facebook::onUpdateScoreDataRecieved(const std::string& body) {
    dispatchCommon(body);
}

void Facebook::onGameDetailsRecieved(const std::string& body) {
    if (listener_) listener_->onErrorRecieved(body);
}

void Facebook::dispatchCommon(const std::string& body) {
    const auto reply = replyObject(body);
    if (!reply) return;
    const std::optional<double> code = member(*reply, "error_code");
    if (code == SUCCESS) {
        const json* result = resultOf(*reply);
        auto message = result ? textMember(*result, "message") : std::nullopt;
        // Nothing to show: the waiting box stays until its own time-out or a box
        // that replaces it.
        if (message && listener_) listener_->onDataRecieved(*message);
    } else if (code == USER_DOES_NOT_EXIST) {
        if (listener_) listener_->loginRequired();
    } else if (listener_) {
        // A failure always says something: its own text, or the server-error text.
        listener_->onErrorRecieved(
            textMember(*reply, "error_message")
                .value_or(textOf(UIMessageCodes::FACEBOOK_INTERNAL_SERVER_ERROR_MSG)));
    }
}
