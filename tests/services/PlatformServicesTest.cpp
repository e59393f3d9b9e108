/*
 * Exercises the platform's services without a real device: the device identifier, local reminders,
 * sign-on, interstitial pictures and web links. Files live in temporary folders, and recorders
 * stand in for the outside world: an armer that notes what it is told to arm, a listener that
 * writes down events, and a headless platform that keeps the addresses it was asked to open. Order
 * is often what is checked, so the events are compared as whole lists.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "fbook/WebLinks.h"
#include "platform/headless/HeadlessPlatform.h"
#include "platform/services/DeviceIdentity.h"
#include "platform/services/Interstitials.h"
#include "platform/services/Reminders.h"
#include "platform/services/SignOn.h"
#include "services/ServiceFixture.h"

using nlohmann::json;
using namespace services_test;

namespace {

platform::HeadlessOptions headlessIn(const TempFolders& dirs) {
    platform::HeadlessOptions options;
    options.appFolder = dirs.app();
    options.storageFolder = dirs.storage();
    return options;
}

TEST(DeviceIdentity, MadeOnceAndKeptPerInstallation) {
    TempFolders dirs;
    platform::Files files(dirs.app(), dirs.storage());
    const std::string first = platform::deviceIdentifier(files);
    EXPECT_EQ(first.size(), 32u);
    // Lower-case hex digits are the whole alphabet; no dashes or braces.
    EXPECT_EQ(first.find_first_not_of("0123456789abcdef"), std::string::npos);
    EXPECT_EQ(platform::deviceIdentifier(files), first);

    // A damaged one is made anew; another installation gets another one.
    ASSERT_TRUE(files.writeAtomic(platform::DEVICE_ID_FILE, {'x', 'y'}));
    const std::string fresh = platform::deviceIdentifier(files, [] { return uint64_t{0xAB}; });
    // Two 64-bit draws give 16 digits each. 0xAB is written from its lowest nibble up: b, then a,
    // then fourteen zeros.
    EXPECT_EQ(fresh, "ba00000000000000ba00000000000000");  // low nibble first
    EXPECT_NE(fresh, first);
    // Called without the fixed generator, so the same value can only come from the stored file.
    EXPECT_EQ(platform::deviceIdentifier(files), fresh);
}

// Notes the delay and body of each call and arms nothing; the title is dropped.
class RecordingArmer : public platform::ReminderArmer {
  public:
    void arm(int delay, const std::string& title, const std::string& body) override {
        armed.push_back({delay, body});
    }
    std::vector<std::pair<int, std::string>> armed;
};

TEST(Reminders, AlertJsonKeepsItsOrderAndTheTextExactly) {
    for (const std::string text : {"Come back!", "Say \"cheers\"\r", "back\\slash\ttab"}) {
        SCOPED_TRACE(text);
        const std::string alert = platform::LocalReminders::alertJson(text);
        // The ordered parser is needed for the key check below: the plain json type sorts its keys
        // and would hide a wrong order.
        const auto parsed = nlohmann::ordered_json::parse(alert);
        EXPECT_EQ(parsed["alertBody"], text);
        std::vector<std::string> keys;
        for (const auto& [k, v] : parsed.items()) keys.push_back(k);
        EXPECT_EQ(keys, (std::vector<std::string>{"alertBody", "alertAction", "soundName", "badge",
                                                  "custom"}));
        EXPECT_EQ(parsed["alertAction"], "Collect!");
        EXPECT_EQ(parsed["soundName"], "sound.caf");
        EXPECT_EQ(parsed["badge"], 2);
        EXPECT_EQ(parsed["custom"], json({{"a", "json"}}));
    }
}

TEST(Reminders, ANewOneReplacesTheKeptOneAndPushesRepeatTheLastText) {
    TempFolders dirs;
    platform::Files files(dirs.app(), dirs.storage());
    RecordingArmer armer;
    int64_t now = 1000;
    // The clock reads the local variable by reference, so the test moves time by assigning to it.
    // The armer is declared earlier and so outlives the reminders that point to it.
    platform::LocalReminders reminders(files, &armer, [&] { return now; });

    reminders.pushReceived();  // nothing to repeat yet
    EXPECT_EQ(reminders.pending(), std::nullopt);

    reminders.scheduleReminder("first\r", 86400);
    now = 2000;
    reminders.scheduleReminder("zweite\r", 86400);  // a language change
    auto kept = reminders.pending();
    ASSERT_TRUE(kept);
    // The due time counts from the second call: 2000 + 86400 = 88400. The first reminder is no
    // longer pending.
    EXPECT_EQ(kept->dueEpochSeconds, 2000 + 86400);
    EXPECT_EQ(kept->alertJson, platform::LocalReminders::alertJson("zweite\r"));

    reminders.pushReceived();
    reminders.pushReceived();
    // Two scheduled reminders and two pushes make four. The push at the start had no text to
    // repeat and is not counted.
    EXPECT_EQ(reminders.scheduledCount(), 4);
    ASSERT_EQ(armer.armed.size(), 4u);
    EXPECT_EQ(armer.armed[0].second, "first\r");
    // The pushes arm the second text again with its full delay, not the first one.
    for (size_t i = 1; i < 4; ++i)
        EXPECT_EQ(armer.armed[i], std::make_pair(86400, std::string("zweite\r")));
}

// Each argument is its own list element, so quotes, semicolons and $HOME reach the notification as
// plain characters, with no shell to interpret them. The closing carriage return is dropped.
TEST(Reminders, SystemdTimerIsArmedByArgumentList) {
    const auto cmds = platform::SystemdReminderArmer::commands(86400, "Froth & Fame",
                                                               "Don't; rm -rf $HOME \"now\"\r");
    ASSERT_EQ(cmds.size(), 2u);
    // The old timer is stopped first because the new one uses the same unit name, which
    // systemd-run refuses while it is taken.
    EXPECT_EQ(cmds[0],
              (std::vector<std::string>{"systemctl", "--user", "stop", "froth-reminder.timer"}));
    // The delay of 86400 becomes --on-active=86400s. The "--" ends the options of notify-send, so
    // a title or text that begins with a dash is not read as one.
    const std::vector<std::string> run = {"systemd-run",
                                          "--user",
                                          "--no-block",
                                          "--collect",
                                          "--quiet",
                                          "--unit=froth-reminder",
                                          "--on-active=86400s",
                                          "--timer-property=AccuracySec=1s",
                                          "notify-send",
                                          "--",
                                          "Froth & Fame",
                                          "Don't; rm -rf $HOME \"now\""};
    EXPECT_EQ(cmds[1], run);
}

TEST(SignOn, DesktopHasNoAppUnlessATokenIsGiven) {
    struct Case {
        std::optional<std::string> token;
        bool installed;
        platform::SignOnResult result;
    };
    for (const Case& c : {Case{std::nullopt, false, platform::SignOnResult::Failed},
                          Case{"tok", true, platform::SignOnResult::Authorized}}) {
        platform::DesktopSignOn signOn(c.token);
        std::optional<bool> installed;
        signOn.checkAppInstalled([&](bool yes) { installed = yes; });
        // Checked right after the call, with nothing pumped in between: the answer has to come
        // before checkAppInstalled returns. The same holds for authorize.
        EXPECT_EQ(installed, c.installed);
        platform::SignOnAnswer got;
        signOn.authorize("app", true, [&](const platform::SignOnAnswer& a) { got = a; });
        EXPECT_EQ(got.result, c.result);
        EXPECT_EQ(got.accessToken, c.token.value_or(""));
    }
}

// A headless platform whose application folder may hold interstitial pictures.
class InterstitialsTest : public ::testing::Test, public platform::InterstitialListener {
  protected:
    InterstitialsTest() : device(headlessIn(dirs)) {}

    void adShowed() override { events.push_back("shown"); }
    void adClicked() override {
        events.push_back("clicked");
        // Hiding from inside the click callback makes adHidden run before adClicked has returned,
        // so the pictures must cope with being hidden in the middle of a tap.
        if (ads) ads->hide();  // as the game answers a click
    }
    void adHidden() override { events.push_back("hidden"); }

    // Can be called again in one test: the new object replaces the old one, while the event list
    // carries on.
    void makeAds(const std::string& folder) {
        ads = std::make_unique<platform::Interstitials>(device, folder,
                                                        [this] { events.push_back("activate"); });
        ads->setListener(this);
        ads->init(false);
    }
    void addPicture(const std::string& rel) {
        std::filesystem::create_directories((dirs.app() / rel).parent_path());
        // A picture of 4 by 3 pixels in one opaque colour, so a test can tell it from the veil by
        // a single pixel. A failed assertion leaves this helper but not the test that called it.
        ASSERT_TRUE(platform::Bitmap(4, 3, 0xFF336699).savePng((dirs.app() / rel).c_str()));
    }

    // Must stay ahead of the device, whose options are read from these folders during
    // construction.
    TempFolders dirs;
    platform::HeadlessPlatform device;
    std::unique_ptr<platform::Interstitials> ads;
    std::vector<std::string> events;
};

using Events = std::vector<std::string>;

TEST_F(InterstitialsTest, NoneByDefaultAndNoneBeforeAFetch) {
    addPicture("ads/a.png");
    makeAds("");
    ads->fetch();
    ads->show();
    EXPECT_FALSE(ads->showing());

    makeAds("ads");
    // The folder does hold a picture, but show does not load it by itself; without a fetch nothing
    // appears and no event is sent.
    ads->show();  // nothing fetched yet
    EXPECT_FALSE(ads->showing());
    EXPECT_TRUE(events.empty());
}

TEST_F(InterstitialsTest, ShownUntilATapOrTheBackKey) {
    addPicture("ads/a.png");
    addPicture("ads/b.jpg.txt");  // not a picture
    makeAds("ads");
    ads->fetch();
    ads->show();
    ASSERT_TRUE(ads->showing());
    ASSERT_NE(ads->picture(), nullptr);
    EXPECT_EQ(ads->picture()->width(), 4);
    // Drawn over the paused frame: veiled, the picture as large as fits, centred.
    platform::Bitmap frame(1280, 720, 0xFFFFFFFF);
    // The 4 by 3 picture grows 240 times to 960 by 720, which leaves bars of (1280 - 960) / 2 =
    // 160 px at the sides. So x 170 is inside the picture and x 150 is on the veil, which is
    // neither the white frame nor the picture's colour.
    ads->drawOver(frame);
    EXPECT_EQ(frame.pixelAt(640, 360), 0xFF336699u);
    EXPECT_EQ(frame.pixelAt(170, 10), 0xFF336699u);
    EXPECT_NE(frame.pixelAt(150, 10), 0xFFFFFFFFu);
    EXPECT_NE(frame.pixelAt(150, 10), 0xFF336699u);
    ads->tap();
    // The listener's click handler hides the picture, which brings "hidden"; the activate callback
    // comes last, after the picture is gone.
    EXPECT_EQ(events, (Events{"shown", "clicked", "hidden", "activate"}));
    EXPECT_EQ(ads->picture(), nullptr);
    EXPECT_FALSE(ads->showing());

    events.clear();
    // The picture was released when it was hidden, so it is fetched again for the second showing.
    ads->fetch();
    ads->show();
    ads->back();
    // The back key closes the picture without a click, but the activate callback still follows.
    EXPECT_EQ(events, (Events{"shown", "hidden", "activate"}));
}

TEST(WebLinks, AnUnsetAddressOpensNothingAndSaysSo) {
    TempFolders dirs;
    platform::HeadlessPlatform device(headlessIn(dirs));
    testing::internal::CaptureStderr();
    openWebLink(device, "", "video channel");
    // Capturing ends here, so messages from the later calls are not part of the check.
    const std::string said = testing::internal::GetCapturedStderr();
    EXPECT_NE(said.find("video channel"), std::string::npos);
    openWebLink(device, socialPageUrl("https://social.example/p"), "social page");
    openWebLink(device, moreGamesUrl("https://api.example"), "more games");
    openWebLink(device, "javascript:alert(1)", "bad");
    // The list holds the two https addresses in call order, with the query and the path added by
    // the helpers. The javascript address is missing from it: it never reached the platform.
    EXPECT_EQ(device.openedUrls(),
              (Events{"https://social.example/p?ref=ts&fref=ts", "https://api.example/games"}));
    EXPECT_TRUE(socialPageUrl("").empty());
}

}  // namespace
