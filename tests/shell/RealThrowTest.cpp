// The real game in a real window, played with real clicks from the opening
// to a thrown ball: the clock and the ball must run at real speed there, and
// the window must close cleanly. The game reports its canvas states, boxes,
// match states, clock seconds and the ball's flight on stderr when
// FROTH_TRACE_STATES is set. Skipped without Xvfb, xdotool or baked pictures.
#include <gtest/gtest.h>

#include <algorithm>
#include <regex>
#include <vector>

#include "shell/RealWindow.h"
#include "shell/ShellFixture.h"

using namespace shelltest;

namespace {

struct Stamped {
    std::vector<int> values;  // the clock's seconds, or the ball's x
    std::vector<long> at;     // when, in the game's milliseconds
};

Stamped readTrace(const std::string& log, const std::regex& line) {
    Stamped out;
    for (std::sregex_iterator it(log.begin(), log.end(), line), end; it != end; ++it) {
        out.values.push_back(std::stoi((*it)[1]));
        out.at.push_back(std::stol((*it)[2]));
    }
    return out;
}

class Window {
  public:
    Window(const fs::path& dir, const std::string& display) : dir_(dir), display_(display) {}

    // Starts the game; its exit status lands in a file once it ends.
    void start(const fs::path& build) {
        const std::string env = "env -u SDL_VIDEODRIVER DISPLAY=" + display_ +
                                " SDL_AUDIODRIVER=dummy FROTH_TRACE_STATES=1 XDG_DATA_HOME=" +
                                (dir_ / "data").string() + " ";
        const std::string game = env + (build / "froth").string() + " --screen 1280x720 2>" +
                                 log().string() + " & echo $! >" + (dir_ / "froth.pid").string() +
                                 "; wait $!; echo $? >" + status().string();
        launcher_ = std::make_unique<Background>("sh -c '" + game + "'", dir_ / "launcher.pid");
    }
    void click(int x, int y) {
        run("mousemove --window " + window() + " " + std::to_string(x) + " " + std::to_string(y) +
            " click 1");
        std::this_thread::sleep_for(150ms);
    }
    void key(const std::string& name) { run("windowfocus --sync " + window() + " key " + name); }
    bool waitFor(const std::string& line, std::chrono::seconds limit) {
        return shelltest::waitFor(log(), line, limit);
    }
    // Clicks at (x, y) every half second until the log shows `line`.
    bool clickUntil(int x, int y, const std::string& line, int tries = 40) {
        for (int i = 0; i < tries; ++i) {
            if (slurp(log()).find(line + "\n") != std::string::npos) return true;
            click(x, y);
            std::this_thread::sleep_for(350ms);
        }
        return slurp(log()).find(line + "\n") != std::string::npos;
    }
    // Asks the game to end as a desktop does (SIGTERM becomes a quit event)
    // and answers its exit status, or -1 if it did not end.
    int close() {
        std::system(("kill -TERM " + trimmed(slurp(dir_ / "froth.pid")) + " 2>/dev/null").c_str());
        for (int i = 0; i < 100 && !fs::exists(status()); ++i) std::this_thread::sleep_for(100ms);
        const std::string s = trimmed(slurp(status()));
        return s.empty() ? -1 : std::stoi(s);
    }
    std::string trace() const { return slurp(log()); }

  private:
    fs::path log() const { return dir_ / "froth.log"; }
    fs::path status() const { return dir_ / "froth.status"; }
    std::string window() const {
        return "$(DISPLAY=" + display_ + " xdotool search --name Froth | head -1)";
    }
    void run(const std::string& args) {
        std::system(("DISPLAY=" + display_ + " xdotool " + args + " >/dev/null 2>&1").c_str());
    }

    fs::path dir_;
    std::string display_;
    std::unique_ptr<Background> launcher_;
};

}  // namespace

TEST(RealWindow, RealClicksGoFromTheOpeningToAThrownBallAtRealSpeed) {
#if defined(__SANITIZE_ADDRESS__)
    GTEST_SKIP() << "the plain build runs the window; the sanitizers run the same game headless";
#endif
    if (!have("Xvfb") || !have("xdotool")) GTEST_SKIP() << "Xvfb or xdotool is missing";
    const fs::path build = FROTH_BUILD_DIR;
    if (!fs::exists(build / "pictures" / "1280x720")) GTEST_SKIP() << "no baked pictures";
    TempDir tmp;
    std::string display;
    auto server = startXvfb(tmp.path(), 240, display);
    ASSERT_TRUE(server) << "no X server";
    Window w(tmp.path(), display);
    w.start(build);

    // The opening: the login question (Escape says no), then a click on the can.
    ASSERT_TRUE(w.waitFor("froth: box open", 60s)) << w.trace();
    w.key("Escape");
    ASSERT_TRUE(w.waitFor("froth: box closed", 20s)) << w.trace();
    ASSERT_TRUE(w.clickUntil(640, 600, "froth: canvas state 10")) << w.trace();
    ASSERT_TRUE(w.waitFor("froth: canvas state 3", 30s)) << w.trace();
    std::this_thread::sleep_for(1s);  // the menu's buttons slide in

    // Play, the first zone, the intro's Play tab, the three tutorial pages.
    for (int i = 0; i < 10 && !w.waitFor("froth: canvas state 4", 0s); ++i) {
        w.click(917, 397);  // Play
        std::this_thread::sleep_for(600ms);
        w.click(295, 440);  // the first zone's card
        std::this_thread::sleep_for(600ms);
    }
    ASSERT_TRUE(w.waitFor("froth: canvas state 4", 5s)) << w.trace();
    ASSERT_TRUE(w.clickUntil(1153, 623, "froth: match state 23")) << w.trace();
    ASSERT_TRUE(w.clickUntil(640, 360, "froth: match state 14")) << w.trace();
    // After the loading screen the golden cup's alert closes on a click.
    ASSERT_TRUE(w.waitFor("froth: match state 4", 20s)) << w.trace();
    ASSERT_TRUE(w.clickUntil(640, 447, "froth: box closed")) << w.trace();
    std::this_thread::sleep_for(2500ms);  // a few seconds of the clock

    // Two taps: direction, then power; the ball flies.
    ASSERT_TRUE(w.clickUntil(640, 360, "froth: match state 16")) << w.trace();
    ASSERT_TRUE(w.clickUntil(640, 360, "froth: match state 2")) << w.trace();
    std::this_thread::sleep_for(3s);
    EXPECT_EQ(w.close(), 0) << w.trace();

    const std::string log = w.trace();
    const Stamped clock = readTrace(log, std::regex("froth: clock (\\d+) at (\\d+)"));
    ASSERT_GE(clock.values.size(), 4u) << log;
    // One second of the clock takes one second of real time. (The clock
    // stands while a box is open, and counts its first second at once, so
    // the typical gap between seconds is what tells.)
    std::vector<long> gaps;
    for (size_t i = 1; i < clock.at.size(); ++i) {
        EXPECT_EQ(clock.values[i - 1] - clock.values[i], 1) << log;
        gaps.push_back(clock.at[i] - clock.at[i - 1]);
    }
    std::nth_element(gaps.begin(), gaps.begin() + gaps.size() / 2, gaps.end());
    EXPECT_NEAR(gaps[gaps.size() / 2], 1000, 60) << log;

    // The ball's first flight: a frame at a time, over the flight time the
    // throw gives at real speed. (How many frames a second the machine
    // manages is the benchmark's business, not this test's.)
    Stamped ball = readTrace(log, std::regex("froth: ball (-?\\d+) -?\\d+ at (\\d+)"));
    // Only the first flight: up to the first gap of more than a few frames.
    for (size_t i = 1; i < ball.at.size(); ++i) {
        if (ball.at[i] - ball.at[i - 1] > 100) {
            ball.values.resize(i);
            ball.at.resize(i);
            break;
        }
    }
    ASSERT_GE(ball.values.size(), 8u) << log;
    const long flight = ball.at.back() - ball.at.front();
    EXPECT_GT(flight, 100) << log;
    EXPECT_LT(flight, 5000) << log;
    const auto [low, high] = std::minmax_element(ball.values.begin(), ball.values.end());
    EXPECT_GT(*high - *low, 50) << log;  // it travels across the table
}
