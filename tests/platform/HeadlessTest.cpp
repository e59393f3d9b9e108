/*
 * Drives the platform that has no window, sound device or network, and checks that a run can be
 * repeated exactly. Time moves only when a test advances it, random numbers follow the seed, and
 * finished decodes and web answers are held back until the next pumpEvents() or frame(). The tests
 * therefore start some work, check that nothing has happened yet, pump once and look at the order
 * of the results. What the game would send out, such as addresses, sounds, errors and pictures, is
 * kept in lists that can be read back.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "platform/ScratchFolder.h"
#include "platform/common/Url.h"
#include "platform/headless/HeadlessPlatform.h"

namespace fs = std::filesystem;
using platform::HeadlessOptions;
using platform::HeadlessPlatform;

namespace {

// Writes down what reached the stage, one word per call.
class Recorder : public platform::StageListener {
  public:
    void onEnterFrame() override { log.push_back("frame"); }
    void onPointerDown(int x, int y) override { log.push_back(at("down", x, y)); }
    void onPointerUp(int x, int y) override { log.push_back(at("up", x, y)); }
    void onPointerMove(int x, int y) override { log.push_back(at("move", x, y)); }
    void onKeyDown(int code) override { log.push_back("key " + std::to_string(code)); }
    void onKeyUp(int code) override { log.push_back("release " + std::to_string(code)); }
    void onActivate() override { log.push_back("activate"); }
    void onDeactivate() override { log.push_back("deactivate"); }
    // Gives "down 10,20" for at("down", 10, 20), the form the expected logs are written in.
    static std::string at(const char* what, int x, int y) {
        return std::string(what) + " " + std::to_string(x) + "," + std::to_string(y);
    }
    std::vector<std::string> log;
};

HeadlessOptions options(uint64_t seed = 7) {
    HeadlessOptions o;
    o.seed = seed;
    o.screen = {960, 540};
    // The source folder serves as the app folder, so files of the project can be used as assets
    // that surely exist.
    o.appFolder = FROTH_SOURCE_DIR;
    o.storageFolder = fs::temp_directory_path() / "froth-headless-unused-storage";
    return o;
}

TEST(Headless, ClockMovesOnlyWhenAdvancedAndChanceFollowsTheSeed) {
    HeadlessPlatform a(options(7));
    HeadlessPlatform b(options(7));
    HeadlessPlatform c(options(8));
    EXPECT_EQ(a.currentTimeMillis(), 0);
    a.advance(16);
    // step moves the clock as advance does, hence 16 + 25 = 41 below.
    a.step(25);
    EXPECT_EQ(a.currentTimeMillis(), 41);
    EXPECT_EQ(a.fullScreenSize().width, 960);
    bool differs = false;
    for (int i = 0; i < 100; ++i) {
        const double x = a.random();
        EXPECT_GE(x, 0.0);
        EXPECT_LT(x, 1.0);
        // a and b share a seed and are drawn from once per round, so they must agree on each of
        // the hundred numbers.
        EXPECT_EQ(x, b.random());
        // Once a difference is found the short circuit stops drawing from c, which does no harm
        // because one difference is enough.
        differs = differs || x != c.random();
    }
    EXPECT_TRUE(differs);
}

TEST(Headless, DecodesCompleteOnTheNextPumpInOrder) {
    HeadlessPlatform p(options());
    const ScratchFolder dir("froth-headless-pics");
    ASSERT_TRUE(platform::Bitmap(3, 2, 0xFF00FF00).savePng((dir / "a.png").c_str()));
    std::vector<std::string> done;
    p.decodeImage(
        (dir / "a.png").string(), [&](std::optional<platform::Bitmap> img, const std::string&) {
            // An ASSERT inside a callback leaves only the callback, so it is the check of done
            // further down that notices a decode that went wrong.
            ASSERT_TRUE(img);
            EXPECT_EQ(img->width(), 3);
            done.push_back("a");
            // A request made by a completion waits for the next pump.
            p.decodeImage((dir / "missing.png").string(),
                          [&](std::optional<platform::Bitmap> img2, const std::string& error) {
                              EXPECT_FALSE(img2);
                              EXPECT_FALSE(error.empty());
                              done.push_back("missing");
                          });
        });
    // decodeImage only queues the work; a completion that ran inside the call would already have
    // filled done.
    EXPECT_TRUE(done.empty());
    p.pumpEvents();
    EXPECT_EQ(done, std::vector<std::string>{"a"});
    // The request for the missing file was queued during the pump and must not be served by that
    // same pump, or a chain of requests could keep it going without end.
    EXPECT_EQ(p.pendingDecodes(), 1u);
    // A frame pumps events as well, so the second decode completes here.
    p.frame();
    EXPECT_EQ(done, (std::vector<std::string>{"a", "missing"}));
    // This variant returns the picture directly and needs no pump.
    EXPECT_TRUE(p.decodeImageNow((dir / "a.png").string()));
}

TEST(Headless, PlatformsSharingAPictureCacheDecodeEachFileOnce) {
    const ScratchFolder dir("froth-headless-cache");
    const std::string file = (dir / "a.png").string();
    ASSERT_TRUE(platform::Bitmap(2, 2, 0xFF0000FF).savePng(file.c_str()));
    HeadlessOptions o = options();
    // The options hold a shared pointer, so platforms made from copies of them use one cache,
    // which outlives the first platform.
    o.pictureCache = std::make_shared<platform::PictureCache>();
    uint32_t seen = 0;
    auto keep = [&](std::optional<platform::Bitmap> img, const std::string&) {
        // A failed decode sets seen to 0, which neither picture's pixel equals, so it cannot pass
        // for a success.
        seen = img ? img->pixelAt(0, 0) : 0;
    };
    {
        HeadlessPlatform first(o);
        first.decodeImage(file, keep);
        first.decodeImage((dir / "missing.png").string(), [](auto, const std::string&) {});
        first.pumpEvents();
    }
    EXPECT_EQ(seen, 0xFF0000FFu);
    EXPECT_EQ(o.pictureCache->size(), 1u);  // a failure is not kept
    // The file written anew is decoded anew by the next platform.
    ASSERT_TRUE(platform::Bitmap(2, 3, 0xFF00FF00).savePng(file.c_str()));
    // The cache still has an entry for this path, so seeing the new pixel shows that the path
    // alone is not enough for a hit.
    HeadlessPlatform second(o);
    second.decodeImage(file, keep);
    second.pumpEvents();
    EXPECT_EQ(seen, 0xFF00FF00u);
}

TEST(Headless, DeliversInputAndKeepsActivationAlternating) {
    HeadlessPlatform p(options());
    Recorder r;
    p.setStageListener(&r);
    // One tap arrives as a press and a release at the same point, and pressBack likewise as a key
    // going down and up.
    p.tap(10, 20);
    p.pointerMove(11, 21);
    p.pressBack();
    p.activate();  // already active: nothing
    p.deactivate();
    // A repeated deactivate is swallowed like the repeated activate above, so the log holds one of
    // each and the listener can rely on the two taking turns.
    p.deactivate();
    p.activate();
    p.frame();
    const std::vector<std::string> want{
        "down 10,20",       "up 10,20",   "move 11,21", "key 16777220",
        "release 16777220", "deactivate", "activate",   "frame"};
    EXPECT_EQ(r.log, want);
    p.exit(3);
    p.exit(0);  // the first status stands
    EXPECT_TRUE(p.exitRequested());
    EXPECT_EQ(p.exitStatus(), 3);
    // The count below stays at 1, the frame run before the exit was asked for.
    p.run(5, 16);  // no frames once exit is asked for
    EXPECT_EQ(p.framesRun(), 1);
}

TEST(Headless, RecordsWhatTheGameSendsOut) {
    HeadlessPlatform p(options());
    p.openUrl("https://example.org/rate");
    // Only web addresses are opened. Others are kept in a list of their own, so a test can tell a
    // refused address from one that was never asked for.
    p.openUrl("file:///etc/passwd");
    p.openUrl("javascript:alert(1)");
    EXPECT_EQ(p.openedUrls(), std::vector<std::string>{"https://example.org/rate"});
    EXPECT_EQ(p.refusedUrls().size(), 2u);
    p.showFatalError("Res1 missing");
    EXPECT_EQ(p.fatalErrors(), std::vector<std::string>{"Res1 missing"});
    p.present(platform::Bitmap(4, 4, 0xFF112233));
    EXPECT_EQ(p.framesPresented(), 1);
    EXPECT_EQ(p.lastFrame().pixelAt(3, 3), 0xFF112233u);

    platform::Sound& s = p.sound();
    const auto title = s.load("sound/title.mp3");
    const auto beep = s.load("sound/beep.mp3");
    // Moves the clock first, so the atMs of 5 checked below is told apart from a time that was
    // never filled in.
    p.advance(5);
    const int h1 = s.playEffect(beep, 100, 0);
    const int h2 = s.playEffect(beep, 0, 0);
    s.playMusic(title, 0, 99);
    EXPECT_EQ(s.currentMusic(), "sound/title.mp3");
    EXPECT_TRUE(s.musicPlaying());
    // Pausing keeps the current track and only stops it playing, while stopMusic further down
    // clears the name as well.
    s.pauseMusic();
    EXPECT_FALSE(s.musicPlaying());
    EXPECT_EQ(s.currentMusic(), "sound/title.mp3");
    s.stopEffect(h1);
    // The same sound was started twice, so each play needs a handle of its own: stopping h1 must
    // leave h2 active.
    EXPECT_EQ(p.recordingSound().activeEffects(), std::vector<int>{h2});
    s.stopMusic();
    EXPECT_EQ(s.currentMusic(), "");
    const auto& ev = p.recordingSound().events();
    ASSERT_GE(ev.size(), 4u);
    // Indexes 0 and 1 are taken by the two loads, so index 2 is the first effect, started at
    // position 100 when the clock stood at 5.
    EXPECT_EQ(ev[2].kind, platform::RecordingSound::Kind::PlayEffect);
    EXPECT_EQ(ev[2].startMs, 100);
    EXPECT_EQ(ev[2].atMs, 5);
    // A negative id is what a failed load returns, so playing it must be harmless and give -1
    // back.
    EXPECT_EQ(s.playEffect(-1, 0, 0), -1);
}

TEST(Headless, CanRequireSoundFilesAsADeviceDoes) {
    HeadlessOptions o = options();
    o.requireSoundFiles = true;
    HeadlessPlatform p(o);
    EXPECT_LT(p.sound().load("sound/no-such.mp3"), 0);
    // Any file of the app folder will do, since what is tested is whether the file exists and not
    // whether it holds sound.
    EXPECT_GE(p.sound().load("CMakeLists.txt"), 0);
}

TEST(Headless, AnswersRequestsOnTheNextPump) {
    HeadlessPlatform p(options());
    std::vector<platform::HttpResponse> got;
    auto keep = [&](const platform::HttpResponse& r) { got.push_back(r); };
    p.http().send({"POST", "https://svc.example/register", {}, "{}", 1000}, keep);
    p.pumpEvents();
    ASSERT_EQ(got.size(), 1u);
    EXPECT_EQ(got[0].status, 0);  // offline until a responder is set
    // Set after the first answer has come, so the same platform is seen both offline and with a
    // responder.
    p.network().setResponder([](const platform::HttpRequest& r) {
        return platform::HttpResponse{200, "echo " + r.body, ""};
    });
    p.http().send({"POST", "https://svc.example/register", {}, "{\"id\":1}", 1000}, keep);
    p.http().send({"GET", "ftp://svc.example/", {}, "", 1000}, keep);
    // Still one answer: send must not call back before the next pump, even when the address is
    // refused.
    EXPECT_EQ(got.size(), 1u);
    p.frame();
    ASSERT_EQ(got.size(), 3u);
    EXPECT_EQ(got[1].body, "echo {\"id\":1}");
    EXPECT_EQ(got[2].status, 0);  // not a web address
    // The offline and the refused request are recorded too, not only the one that was answered.
    EXPECT_EQ(p.network().requests().size(), 3u);
}

TEST(WebAddress, OnlyHttpAndHttpsWithAHost) {
    struct Case {
        const char* url;
        bool ok;
    };
    const Case cases[] = {{"http://a.example", true},
                          {"HTTPS://a.example/x?y=1", true},
                          {"https://", false},
                          {"https:///path", false},
                          {"ftp://a.example", false},
                          {"file:///etc", false},
                          {"http://a b", false},
                          {"http://a\n", false},
                          {"", false},
                          {"mailto:x@y", false}};
    for (const Case& c : cases) EXPECT_EQ(platform::isWebAddress(c.url), c.ok) << c.url;
}

}  // namespace
