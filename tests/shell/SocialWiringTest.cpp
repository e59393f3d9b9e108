// The social client as the canvas runs it: both sign-in roads from the
// opening's login question to a linked installation, against a web service
// on the loopback address, and replies that arrive in the middle of a match.
// The whole game runs on the headless platform; its requests are carried
// over real HTTP to the loopback service. Needs the baked pictures.
#include <gtest/gtest.h>
#include <httplib.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <vector>

#include "drive/Driver.h"
#include "fbook/Facebook.h"
#include "game/match/Gameworld.h"
#include "game/match/ZoneIntroScreen.h"
#include "game/shell/ConnectedServices.h"
#include "game/shell/GameCanvas.h"
#include "locale/UIMessageCodes.h"
#include "platform/ScratchFolder.h"
#include "platform/headless/HeadlessPlatform.h"
#include "play/PlaySession.h"
#include "services/LoopbackService.h"

namespace fs = std::filesystem;
using nlohmann::json;

namespace {

using play::haveBakedPictures;
using play::IN_GAME;
using play::IN_MENU;

constexpr int ZONE_SELECTION = 14;
// Long enough for the login confirmation, which shows only after 3 s.
constexpr int CONFIRMATION_FRAMES = 200;

struct Request {
    std::string path;
    json body;
};

// The maker's web service on the loopback address: each path answers as
// the test scripts it, and every request is written down.
class WebService {
  public:
    std::string base() const { return loopback_.base(); }
    void reply(const std::string& path, const json& body) {
        loopback_.reply(path, services_test::Scripted(200, body.dump()));
    }
    std::vector<Request> seenAt(const std::string& path) const {
        std::vector<Request> out;
        for (const services_test::Seen& s : loopback_.seenAt(path))
            out.push_back({s.path, json::parse(s.body, nullptr, false)});
        return out;
    }

    // The headless network answers each request on the next frame; this
    // carries it to the service and brings the answer back.
    platform::HttpResponse carry(const platform::HttpRequest& request) const {
        if (request.url.rfind(base(), 0) != 0) return {};
        httplib::Client client(base());
        httplib::Headers headers;
        std::string type;
        for (const auto& [name, value] : request.headers) {
            if (name == "Content-Type") {
                type = value;
            } else {
                headers.emplace(name, value);
            }
        }
        const std::string path = request.url.substr(base().size());
        auto res = request.method == "POST" ? client.Post(path, headers, request.body, type)
                                            : client.Get(path, headers);
        if (!res) return {};
        return {res->status, res->body, ""};
    }

  private:
    services_test::LoopbackService loopback_;
};

// FROTH_SOCIAL_TOKEN for one test: the desktop's stand-in for the social app.
class SocialToken {
  public:
    explicit SocialToken(const char* token) { ::setenv("FROTH_SOCIAL_TOKEN", token, 1); }
    ~SocialToken() { ::unsetenv("FROTH_SOCIAL_TOKEN"); }
};

// The real game, its settings pointing at the service.
struct Game {
    Game(const fs::path& data, const WebService& service) {
        std::ofstream(data / "settings.json") << json{
            {"apiUrl", service.base()},
            {"registerationUrl",
             "https://register.test"}}.dump();
        Driver::Options o;
        o.dataFolder = data;
        o.appFolder = FROTH_BUILD_DIR;
        driver = std::make_unique<Driver>(std::move(o));
        driver->platform().network().setResponder(
            [&service](const platform::HttpRequest& r) { return service.carry(r); });
    }
    json status() { return driver->status(); }
    void frames(int n) { driver->frames(n); }
    GameCanvas& canvas() { return *driver->canvas(); }
    std::string text(int id) { return canvas().context().locale.getText(id); }
    bool boxShows(int id) { return canvas().dialogBox().isPopUpGenerated() && boxIs(id); }
    bool boxIs(int id) { return canvas().dialogBox().textIs(id); }
    bool boxOpen() { return !status()["box"].is_null(); }
    std::optional<std::string> box() {
        const json b = status()["box"];
        if (b.is_null()) return std::nullopt;
        return b.get<std::string>();
    }
    // Taps the open box's first button (yes) or last (no, or an alert's only one).
    void answer(bool yes) {
        const json buttons = status()["buttons"];
        ASSERT_FALSE(buttons.empty());
        const json& b = yes ? buttons.front() : buttons.back();
        driver->execute("tap " + std::to_string(b["x"].get<int>() + b["width"].get<int>() / 2) +
                        " " + std::to_string(b["y"].get<int>() + b["height"].get<int>() / 2));
        frames(2);
    }
    bool tap(int id) {
        const json now = status();
        for (const auto& b : now["buttons"]) {
            if (b["id"].get<int>() != id) continue;
            driver->execute("tap " + std::to_string(b["x"].get<int>() + b["width"].get<int>() / 2) +
                            " " + std::to_string(b["y"].get<int>() + b["height"].get<int>() / 2));
            frames(2);
            return true;
        }
        return false;
    }
    // Runs frames until `done` holds; false when it never did.
    bool until(const std::function<bool()>& done, int maxFrames = 300) {
        for (int i = 0; i < maxFrames && !done(); ++i) frames(1);
        return done();
    }
    bool gameMusicPlays() {
        const platform::Sound& s = driver->platform().sound();
        return s.musicPlaying() && s.currentMusic().find("game_bg_sound") != std::string::npos;
    }
    // Through the opening, the login question declined, into zone one's first throw.
    bool intoMatch() {
        const platform::ScreenSize size = driver->platform().fullScreenSize();
        for (int i = 0; i < 3000 && status()["canvasState"] != IN_MENU; ++i) {
            if (boxOpen()) {
                driver->execute("back");
            } else {
                driver->execute("tap " + std::to_string(size.width / 2) + " " +
                                std::to_string(size.height / 2));
            }
            frames(5);
        }
        frames(300);
        if (!tap(0) || status()["screenState"] != ZONE_SELECTION) return false;  // Play
        if (!tap(0) || status()["canvasState"] != IN_GAME) return false;         // zone 1
        // Past the intro, the tutorial, the loading screen and the golden
        // cup's alert, to aiming.
        Gameworld& w = *realGameworld(canvas().gameWorld());
        const Constants& c = driver->app().constants();
        auto aiming = [&] { return w.state == MatchFields::STATE_CURSOR_MOVE && !boxOpen(); };
        for (int i = 0; i < 3000 && !aiming(); ++i) {
            if (boxOpen()) {
                answer(false);  // the golden cup's alert
            } else if (w.state == MatchFields::STATE_MANAGER && w.intro().showManagerPlayTab) {
                const MenuItem* tab = w.intro().playTab();
                tapLayout(tab->getX() + tab->getWidth() / 2, tab->getY() + tab->getHeight() / 2);
            } else if (w.state == MatchFields::STATE_GAME_TUTORIAL) {
                tapLayout(static_cast<int>(c.CANVAS_HALF_WIDTH),
                          static_cast<int>(c.CANVAS_HALF_HEIGHT));
            }
            frames(1);
        }
        return aiming();
    }
    // A tap at layout coordinates (the driver takes screen pixels).
    void tapLayout(int x, int y) {
        const int shift = static_cast<int>(driver->app().constants().STATUS_BAR_ADJ_Y);
        driver->execute("tap " + std::to_string(x) + " " + std::to_string(y - shift));
    }

    std::unique_ptr<Driver> driver;
};

json linkedUser(const std::string& id, const std::string& message) {
    return {{"error_code", -1}, {"facebook_id", id}, {"result", {{"message", message}}}};
}

json success(const std::string& message) {
    return {{"error_code", -1}, {"result", {{"message", message}}}};
}

// The opening's login question, answered yes.
void acceptOpeningLogin(Game& g) {
    ASSERT_TRUE(g.until([&] { return g.boxShows(UIMessageCodes::FB_LOGIN_TO_FB); }));
    g.frames(5);
    g.answer(true);
}

}  // namespace

TEST(SocialSignIn, TheBrowserRoadLinksPostsAndIsRememberedOnTheNextStart) {
    if (!haveBakedPictures()) GTEST_SKIP() << "no baked pictures in the build";
    WebService service;
    service.reply("/api/userinfo", linkedUser("fb-42", "Linked as Sam"));
    service.reply("/api/statuses", success("Status posted"));
    // Removed once the games on it have ended: a game still empties its
    // asset folder in the background until then.
    const ScratchFolder folder("froth-social");
    const fs::path& data = folder.path();
    std::string deviceId;
    {
        Game g(data, service);
        acceptOpeningLogin(g);

        // No social app on a desktop: the registration page opens in the
        // browser and the confirmation question waits for the player.
        ASSERT_TRUE(g.boxShows(UIMessageCodes::CLICK_IF_LOGIN_WAS_SUCCESS));
        const Facebook& client = static_cast<FacebookSocialClient&>(g.canvas().facebook()).client();
        deviceId = client.device_id();
        EXPECT_EQ(g.driver->platform().openedUrls(),
                  std::vector<std::string>{
                      "https://register.test/registerwebview.php?device_id=" + deviceId +
                      "&game_id=20&platform=android&time_stamp=" + client.time_stamp()});
        EXPECT_TRUE(service.seenAt("/api/userinfo").empty());
        g.frames(CONFIRMATION_FRAMES);
        g.answer(true);

        // Yes asks for the user and waits; the reply links, posts the
        // playing status and shows the service's messages, the last one last.
        ASSERT_TRUE(
            g.until([&] { return g.box() == std::optional<std::string>("Status posted"); }));
        const auto asked = service.seenAt("/api/userinfo");
        ASSERT_EQ(asked.size(), 1u);
        EXPECT_EQ(asked[0].body["device_id"], deviceId);
        EXPECT_EQ(asked[0].body["platform"], "android");
        const auto posted = service.seenAt("/api/statuses");
        ASSERT_EQ(posted.size(), 1u);
        EXPECT_EQ(posted[0].body["facebook_id"], "fb-42");
        EXPECT_EQ(posted[0].body["message"], g.text(UIMessageCodes::FB_IS_PLAYING_RBT));
        EXPECT_EQ(g.canvas().socialLinkState(), 0);
        EXPECT_TRUE(service.seenAt("/api/registerUser").empty());
    }

    // The next start reads the link: no login question in its opening, and
    // the same device id.
    Game again(data, service);
    EXPECT_EQ(again.canvas().socialLinkState(), 0);
    again.frames(60);
    EXPECT_FALSE(again.boxOpen());
    const Facebook& client = static_cast<FacebookSocialClient&>(again.canvas().facebook()).client();
    EXPECT_EQ(client.device_id(), deviceId);
    EXPECT_EQ(client.facebook_id(), std::optional<std::string>("fb-42"));
}

TEST(SocialSignIn, TheAppRoadRegistersTheTokenThenLinks) {
    if (!haveBakedPictures()) GTEST_SKIP() << "no baked pictures in the build";
    SocialToken token("token-from-the-app");
    WebService service;
    service.reply("/api/registerUser",
                  {{"error_code", -1}, {"result", {{"message_code", 3003}, {"message", "ok"}}}});
    service.reply("/api/userinfo", linkedUser("fb-7", "Linked"));
    service.reply("/api/statuses", success("Status posted"));
    // Removed once the games on it have ended: a game still empties its
    // asset folder in the background until then.
    const ScratchFolder folder("froth-social");
    const fs::path& data = folder.path();
    Game g(data, service);
    acceptOpeningLogin(g);

    // Signed in at once: the waiting box, and the token goes to the service.
    EXPECT_TRUE(g.boxShows(UIMessageCodes::FB_SYNC_MESSAGE));
    EXPECT_TRUE(g.driver->platform().openedUrls().empty());
    ASSERT_TRUE(g.until([&] { return g.box() == std::optional<std::string>("Status posted"); }));
    const auto registered = service.seenAt("/api/registerUser");
    ASSERT_EQ(registered.size(), 1u);
    EXPECT_EQ(registered[0].body["user_access_token"], "token-from-the-app");
    EXPECT_EQ(service.seenAt("/api/userinfo").size(), 1u);
    EXPECT_EQ(service.seenAt("/api/statuses").size(), 1u);
    EXPECT_EQ(g.canvas().socialLinkState(), 0);

    // The alert closes on a tap, and the opening goes on.
    g.answer(false);
    EXPECT_FALSE(g.boxOpen());
}

TEST(SocialRepliesInAMatch, AreAnsweredThereAndTheMatchAndItsMusicGoOn) {
    if (!haveBakedPictures()) GTEST_SKIP() << "no baked pictures in the build";
    WebService service;
    service.reply("/api/userinfo", {{"error_code", 103}});
    // Removed once the games on it have ended: a game still empties its
    // asset folder in the background until then.
    const ScratchFolder folder("froth-social");
    const fs::path& data = folder.path();
    Game g(data, service);
    ASSERT_TRUE(g.intoMatch());
    ASSERT_TRUE(g.gameMusicPlays());

    // A reply that wants a login: the question opens in the match and stops
    // the music; no closes it and the match's music comes back.
    g.canvas().facebook().getUserInfo();
    ASSERT_TRUE(g.until([&] { return g.boxShows(UIMessageCodes::FB_LOGIN_TO_FB); }));
    EXPECT_FALSE(g.gameMusicPlays());
    g.frames(5);
    g.answer(false);
    EXPECT_FALSE(g.boxOpen());
    EXPECT_EQ(g.status()["canvasState"], IN_GAME);
    EXPECT_TRUE(g.gameMusicPlays());

    // Yes goes down the browser road there too: the confirmation, then the
    // waiting box; the reply replaces it with an alert that the match closes.
    g.canvas().facebook().getUserInfo();
    ASSERT_TRUE(g.until([&] { return g.boxShows(UIMessageCodes::FB_LOGIN_TO_FB); }));
    service.reply("/api/userinfo", linkedUser("fb-9", "Linked in the middle of a match"));
    service.reply("/api/statuses", success("Posted"));
    g.frames(5);
    g.answer(true);
    ASSERT_TRUE(g.boxShows(UIMessageCodes::CLICK_IF_LOGIN_WAS_SUCCESS));
    g.frames(CONFIRMATION_FRAMES);
    g.answer(true);
    ASSERT_TRUE(g.until([&] { return g.box() == std::optional<std::string>("Posted"); }));
    EXPECT_FALSE(g.gameMusicPlays());
    g.frames(5);
    g.answer(false);
    EXPECT_FALSE(g.boxOpen());
    EXPECT_TRUE(g.gameMusicPlays());
    EXPECT_EQ(g.canvas().socialLinkState(), 0);

    // A success with nothing to show reaches no listener: the waiting box
    // stays until its own time-out ends it, and the match's music comes back.
    service.reply("/api/userinfo", {{"error_code", -1}});
    const size_t asked = service.seenAt("/api/userinfo").size();
    g.canvas().facebook().getUserInfo();
    g.canvas().dialogBox().None(g.text(UIMessageCodes::FB_SYNC_MESSAGE));
    ASSERT_TRUE(g.until([&] { return service.seenAt("/api/userinfo").size() > asked; }));
    g.frames(20);
    EXPECT_TRUE(g.boxShows(UIMessageCodes::FB_SYNC_MESSAGE));
    EXPECT_TRUE(g.until([&] { return !g.boxOpen(); }, 1000));
    EXPECT_TRUE(g.gameMusicPlays());
    EXPECT_EQ(g.status()["canvasState"], IN_GAME);
}
