// The outside services as the application starts them: what the shipped
// settings let out (nothing), where set addresses lead, the reminder the
// canvas schedules, and an interstitial over the paused game.
#include <gtest/gtest.h>

#include <fstream>
#include <nlohmann/json.hpp>
#include <set>

#include "locale/UIMessageCodes.h"
#include "platform/services/DeviceIdentity.h"
#include "platform/services/Interstitials.h"
#include "shell/ShellFixture.h"

using namespace shelltest;
using nlohmann::json;

namespace {

void writeText(const fs::path& file, const std::string& text) {
    fs::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary) << text;
}

json readJson(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return json::parse(in, nullptr, false);
}

// Settings overrides in the data folder, then the start through the opening.
struct Started : GameRun {
    explicit Started(const json& overrides = json::object(),
                     const std::function<void(const fs::path& app)>& prepare = {})
        : GameRun(1280, 720, false) {
        writeText(tmp.path() / "data" / "settings.json", overrides.dump());
        if (prepare) prepare(appFolder);
        start();
        EXPECT_TRUE(load());
        playOpening();
    }
    const std::vector<std::string>& opened() { return platform->openedUrls(); }
};

// The four browser links of the canvas, each by its name.
const std::vector<std::pair<std::string, void (GameCanvas::*)()>> kLinks = {
    {"more games", &GameCanvas::moregame},
    {"video channel", &GameCanvas::openYoutube},
    {"social page", &GameCanvas::openFacebookLikePage},
    {"rating page", &GameCanvas::rateUS},
};

}  // namespace

TEST(OutsideServices, TheShippedSettingsLetNothingLeaveTheMachine) {
    const json shipped = readJson(fs::path(FROTH_SOURCE_DIR) / "data" / "settings.json");
    for (const char* key : {"apiUrl", "registerationUrl", "socialAppId", "youtubeUrl",
                            "facebookPageUrl", "interstitialFolder"})
        EXPECT_EQ(shipped.value(key, "missing"), "") << key;

    Started g;
    for (const auto& [name, link] : kLinks) (g.canvas().*link)();
    EXPECT_TRUE(g.opened().empty());
    // No analytics address and no social service: whatever is asked for has
    // no address to go to, and ends as a request that got no answer.
    for (const auto& request : g.platform->network().requests()) EXPECT_EQ(request.url, "");
    g.canvas().showAds();
    EXPECT_FALSE(g.app->interstitials()->showing());
    EXPECT_FALSE(g.canvas().shared().isStop);
}

TEST(OutsideServices, SetAddressesLeadToTheirPagesAndTheAnalyticsReport) {
    Started g({{"apiUrl", "https://api.test"},
               {"youtubeUrl", "https://video.test/channel"},
               {"facebookPageUrl", "https://social.test/page"}},
              [](const fs::path& app) {
                  writeText(app / "data" / "analyticsLink.txt", "https://stats.test/report");
                  writeText(app / "data" / "rateusLink.txt", "https://store.test/rate\r\n");
              });
    for (const auto& [name, link] : kLinks) (g.canvas().*link)();
    EXPECT_EQ(g.opened(),
              (std::vector<std::string>{"https://api.test/games", "https://video.test/channel",
                                        "https://social.test/page?ref=ts&fref=ts",
                                        "https://store.test/rate"}));
    EXPECT_FALSE(g.canvas().rms().isRateUs);

    // One report at start: the shipped object and this installation's id.
    const auto& sent = g.platform->network().requests();
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].method, "POST");
    EXPECT_EQ(sent[0].url, "https://stats.test/report");
    EXPECT_EQ(json::parse(sent[0].body),
              (json{{"product_id", 1},
                    {"publisher_id", 2},
                    {"platform_id", 3},
                    {"bundle_id", 2},
                    {"build_id", 3},
                    {"device_id", platform::deviceIdentifier(g.platform->files())}}));
}

TEST(OutsideServices, TheReminderIsKeptAndEachOfTheTwelveTextsCanBeDrawn) {
    Started g;
    const fs::path kept = g.storage() / "reminder.json";
    ASSERT_TRUE(fs::exists(kept));
    std::set<std::string> texts;
    for (int i = 0; i < 400; ++i) {
        g.canvas().initPushNotification();
        const json alert = json::parse(readJson(kept)["alert"].get<std::string>());
        texts.insert(alert["alertBody"].get<std::string>());
        // The text drawn is the one a push would schedule again.
        ASSERT_EQ(g.canvas().pushTextStr, alert["alertBody"].get<std::string>());
    }
    std::set<std::string> expected;
    for (int id = UIMessageCodes::PUSH_NOTIFICATION_TEXT_1;
         id <= UIMessageCodes::PUSH_NOTIFICATION_TEXT_12; ++id)
        expected.insert(g.canvas().context().locale.getText(id));
    EXPECT_EQ(expected.size(), 12u);
    EXPECT_EQ(texts, expected);
}

TEST(OutsideServices, AnInterstitialPausesTheGameUntilATapOrTheBackKey) {
    constexpr uint32_t GREEN = 0xFF00FF00u;
    Started g({{"interstitialFolder", "ads"}}, [](const fs::path& app) {
        writePng(app / "ads" / "a.png", 160, 90, GREEN);
        writePng(app / "ads" / "b.png", 160, 90, GREEN);
    });
    platform::Interstitials& ads = *g.app->interstitials();
    ASSERT_TRUE(ads.ready());
    const int centreX = static_cast<int>(g.constants().CANVAS_WIDTH / 2);
    const int centreY = static_cast<int>(g.constants().CANVAS_HEIGHT / 2);

    for (bool byTap : {true, false}) {
        g.canvas().showAds();
        ASSERT_TRUE(ads.showing());
        EXPECT_TRUE(g.canvas().shared().isStop);
        g.log.calls.clear();
        g.frames(3);
        EXPECT_EQ(g.platform->lastFrame().pixelAt(centreX, centreY), GREEN);
        // The game neither advances nor takes the touch.
        if (byTap) {
            g.platform->tap(centreX, centreY);
        } else {
            g.platform->pressBack();
        }
        EXPECT_EQ(g.log.count("menu.cycle"), 0);
        EXPECT_EQ(g.log.count("menu.pointer"), 0);
        EXPECT_EQ(g.log.count("menu.processKeys"), 0) << (byTap ? "tap" : "back");
        EXPECT_FALSE(ads.showing());
        // Hidden: the game runs again and the next one is ready.
        EXPECT_FALSE(g.canvas().shared().isStop);
        EXPECT_TRUE(ads.ready());
        g.frames(2);
        EXPECT_GT(g.log.count("menu.cycle"), 0);
    }
}
