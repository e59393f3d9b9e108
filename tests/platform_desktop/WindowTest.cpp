#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <thread>

#include "platform/ScratchFolder.h"
#include "platform/desktop/DesktopPlatform.h"

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/lsan_interface.h>
// The X libraries that SDL loads keep a few buffers past their unloading,
// where the leak checker can no longer name them; the window test leaves
// those out of the count.
using LeakCheckPause = __lsan::ScopedDisabler;
#else
struct LeakCheckPause {
    LeakCheckPause() {}  // a user-written constructor: a scope guard, not an unused value
};
#endif

namespace fs = std::filesystem;
using namespace std::chrono_literals;

namespace {

bool have(const char* tool) {
    return std::system((std::string("command -v ") + tool + " >/dev/null 2>&1").c_str()) == 0;
}

std::string slurp(const fs::path& p) {
    std::ifstream in(p);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

// An X server of our own on a free display number, stopped by its pid.
class Xvfb {
  public:
    explicit Xvfb(const std::string& screen = "1280x720") {
        for (int n = 91; n < 160 && display_.empty(); ++n) {
            const std::string socket = "/tmp/.X11-unix/X" + std::to_string(n);
            const std::string lock = "/tmp/.X" + std::to_string(n) + "-lock";
            if (fs::exists(socket) || fs::exists(lock)) continue;
            const fs::path pidFile = dir_ / "pid";
            const std::string cmd = "Xvfb :" + std::to_string(n) + " -screen 0 " + screen +
                                    "x24 -nolisten tcp >" + (dir_ / "log").string() +
                                    " 2>&1 & echo $! >" + pidFile.string();
            if (std::system(cmd.c_str()) != 0) continue;
            pid_ = slurp(pidFile);
            while (!pid_.empty() && (pid_.back() == '\n' || pid_.back() == ' ')) pid_.pop_back();
            for (int i = 0; i < 100 && !fs::exists(socket); ++i) std::this_thread::sleep_for(50ms);
            // The display is ours only if the server holding its lock is the one we started.
            std::string owner = slurp(lock);
            owner.erase(0, owner.find_first_not_of(' '));
            while (!owner.empty() && (owner.back() == '\n' || owner.back() == ' '))
                owner.pop_back();
            if (fs::exists(socket) && owner == pid_) {
                display_ = ":" + std::to_string(n);
            } else {
                stop();
            }
        }
    }
    ~Xvfb() { stop(); }
    const std::string& display() const { return display_; }

  private:
    void stop() {
        if (!pid_.empty()) std::system(("kill " + pid_ + " 2>/dev/null").c_str());
        pid_.clear();
    }
    ScratchFolder dir_{"froth-xvfb"};
    std::string pid_;
    std::string display_;
};

// Presents a frame of one colour and, once it shows, plays a person at the
// window: a click at stage (100, 50), the Escape key held long enough to
// repeat, focus taken away and given back twice, and two more clicks at the
// same stage point in a resized window. Stops when the last of it has
// arrived, or after fifteen seconds.
class Person : public platform::StageListener {
  public:
    Person(platform::DesktopPlatform& p, std::string display, const fs::path& folder)
        : p_(p),
          display_(std::move(display)),
          colourFile_(folder / "colour.txt"),
          barFile_(folder / "bar.txt"),
          middleFile_(folder / "middle.txt") {}

    void onEnterFrame() override {
        ++frames_;
        p_.present(canvas_);
        if (frames_ == 5) std::system(script().c_str());
        if (frames_ > 900) p_.exit(1);
    }
    void onPointerDown(int x, int y) override { note("down " + at(x, y)); }
    void onPointerUp(int x, int y) override { note("up " + at(x, y)); }
    void onPointerMove(int, int) override {}
    void onKeyDown(int code) override { note(code == platform::KEY_BACK ? "back" : "key"); }
    void onKeyUp(int code) override { note(code == platform::KEY_BACK ? "back up" : "key up"); }
    void onActivate() override { note("activate"); }
    void onDeactivate() override { note("deactivate"); }

    static const std::vector<std::string>& expected() {
        static const std::vector<std::string> events{
            "down 100,50", "up 100,50", "back",        "back up",   "deactivate",  "activate",
            "deactivate",  "activate",  "down 100,50", "up 100,50", "down 100,50", "up 100,50"};
        return events;
    }
    std::vector<std::string> events;

  private:
    static std::string at(int x, int y) { return std::to_string(x) + "," + std::to_string(y); }
    void note(const std::string& e) {
        events.push_back(e);
        if (events.size() >= expected().size()) p_.exit(0);
    }
    // The window sits in the middle of the 1280x720 screen, so stage (100, 50)
    // is screen (420, 230). Without a window manager, focus goes where xdotool
    // puts it: the root window, then ours again. Then the window fills the
    // screen (the stage at twice its size: stage (100, 50) is at (200, 100)),
    // and last it is made wider than the stage's aspect, with black bars at
    // the sides (the stage at x 320 to 960: stage (100, 50) is at (420, 50)).
    std::string script() const {
        return "(export DISPLAY=" + display_ + "; import -window root -crop 1x1+640+360 txt:- > " +
               colourFile_.string() +
               "; W=$(xdotool search --name 'Froth & Fame'); "
               "R=$(xdotool search --maxdepth 0 --name ''); "
               "xdotool mousemove 420 230 click 1; "
               "xdotool keydown Escape; sleep 0.7; xdotool keyup Escape; "
               "for i in 1 2; do xdotool windowfocus $R; sleep 0.3; xdotool windowfocus $W; "
               "sleep 0.3; done; "
               "xdotool windowmove $W 0 0 windowsize $W 1280 720; sleep 0.5; "
               "xdotool mousemove 200 100 click 1; "
               "xdotool windowsize $W 1280 360; sleep 0.5; "
               "import -window root -crop 1x1+100+180 txt:- > " +
               barFile_.string() + "; import -window root -crop 1x1+640+180 txt:- > " +
               middleFile_.string() + "; xdotool mousemove 420 50 click 1) >/dev/null 2>&1 &";
    }

    platform::DesktopPlatform& p_;
    std::string display_;
    fs::path colourFile_;
    fs::path barFile_;
    fs::path middleFile_;
    platform::Bitmap canvas_{640, 360, 0xFF20A040};
    int frames_ = 0;
};

TEST(DesktopWindow, ShowsAFrameAndTakesClicksKeysAndFocus) {
    if (!have("Xvfb") || !have("xdotool") || !have("import")) {
        GTEST_SKIP() << "Xvfb, xdotool or ImageMagick is missing";
    }
    Xvfb x;
    ASSERT_FALSE(x.display().empty()) << "could not start Xvfb";
    setenv("DISPLAY", x.display().c_str(), 1);
    setenv("SDL_VIDEODRIVER", "x11", 1);

    platform::DesktopOptions o;
    o.screen = {640, 360};
    const ScratchFolder scratch("froth-window");
    o.storageFolder = scratch / "storage";
    const auto started = std::chrono::steady_clock::now();
    int status = -1;
    std::vector<std::string> events;
    {
        const LeakCheckPause pause;
        platform::DesktopPlatform p(o);
        EXPECT_EQ(p.fullScreenSize().width, 640);
        Person person(p, x.display(), scratch.path());
        status = p.run(person);
        events = person.events;
    }
    const auto took = std::chrono::steady_clock::now() - started;
    const std::string green = "srgb(32,160,64)";

    EXPECT_EQ(status, 0);
    // One press for the held key: its repeats are not presses.
    EXPECT_EQ(events, Person::expected());
    EXPECT_NE(slurp(scratch / "colour.txt").find(green), std::string::npos);
    EXPECT_NE(slurp(scratch / "middle.txt").find(green), std::string::npos);
    const std::string bar = slurp(scratch / "bar.txt");
    EXPECT_NE(bar.find("#000000"), std::string::npos) << bar;
    EXPECT_LT(took, 20s);
}

// Presents one colour and, a second in, looks at two corners of the screen.
class Corners : public platform::StageListener {
  public:
    Corners(platform::DesktopPlatform& p, std::string display, fs::path folder,
            platform::ScreenSize canvas)
        : p_(p),
          display_(std::move(display)),
          folder_(std::move(folder)),
          canvas_(canvas.width, canvas.height, 0xFF20A040) {}
    void onEnterFrame() override {
        p_.present(canvas_);
        if (++frames_ == 60) {
            auto pixel = [&](const char* at, const char* file) {
                return "import -window root -crop 1x1+" + std::string(at) + " txt:- > " +
                       (folder_ / file).string() + "; ";
            };
            std::system(("(export DISPLAY=" + display_ + "; " + pixel("2+2", "top.txt") +
                         pixel("2557+1437", "bottom.txt") + ") >/dev/null 2>&1")
                            .c_str());
            p_.exit(0);
        }
    }
    void onPointerDown(int, int) override {}
    void onPointerUp(int, int) override {}
    void onPointerMove(int, int) override {}
    void onKeyDown(int) override {}
    void onKeyUp(int) override {}
    void onActivate() override {}
    void onDeactivate() override {}

  private:
    platform::DesktopPlatform& p_;
    std::string display_;
    fs::path folder_;
    platform::Bitmap canvas_;
    int frames_ = 0;
};

// On a 2560x1440 monitor full screen hands the game 1920x1080, the 16:9
// layout, and the frame of that size fills the whole monitor.
TEST(DesktopWindow, FullScreenTakesTheNearestLayoutsSizeAndFillsTheMonitor) {
    if (!have("Xvfb") || !have("import")) GTEST_SKIP() << "Xvfb or ImageMagick is missing";
    Xvfb x("2560x1440");
    ASSERT_FALSE(x.display().empty()) << "could not start Xvfb";
    setenv("DISPLAY", x.display().c_str(), 1);
    setenv("SDL_VIDEODRIVER", "x11", 1);
    platform::DesktopOptions o;
    o.fullscreen = true;
    o.fullscreenSizes = {{1280, 720}, {1280, 800}, {1920, 1080}, {800, 480}};
    const ScratchFolder scratch("froth-fullscreen");
    o.storageFolder = scratch / "storage";
    {
        const LeakCheckPause pause;
        platform::DesktopPlatform p(o);
        const platform::ScreenSize stage = p.fullScreenSize();
        EXPECT_EQ(stage.width, 1920);
        EXPECT_EQ(stage.height, 1080);
        Corners corners(p, x.display(), scratch.path(), stage);
        EXPECT_EQ(p.run(corners), 0);
    }
    const std::string green = "srgb(32,160,64)";
    EXPECT_NE(slurp(scratch / "top.txt").find(green), std::string::npos)
        << slurp(scratch / "top.txt");
    EXPECT_NE(slurp(scratch / "bottom.txt").find(green), std::string::npos)
        << slurp(scratch / "bottom.txt");
}

TEST(DesktopOptions, ParsesScreenSizes) {
    struct Case {
        const char* text;
        int w, h;  // 0: refused
    };
    const Case cases[] = {{"1280x720", 1280, 720}, {"800X480", 800, 480}, {"x720", 0, 0},
                          {"1280x", 0, 0},         {"0x720", 0, 0},       {"12a0x720", 0, 0},
                          {"-1x5", 0, 0},          {"99999x99999", 0, 0}, {"", 0, 0}};
    for (const Case& c : cases) {
        const auto s = platform::parseScreenSize(c.text);
        if (c.w == 0) {
            EXPECT_FALSE(s) << c.text;
        } else {
            ASSERT_TRUE(s) << c.text;
            EXPECT_EQ(s->width, c.w);
            EXPECT_EQ(s->height, c.h);
        }
    }
}

TEST(DesktopOptions, StorageFollowsXdgDataHome) {
    setenv("XDG_DATA_HOME", "/data/home", 1);
    EXPECT_EQ(platform::defaultStorageFolder(), fs::path("/data/home/froth-and-fame/storage"));
    unsetenv("XDG_DATA_HOME");
    setenv("HOME", "/home/u", 1);
    EXPECT_EQ(platform::defaultStorageFolder(),
              fs::path("/home/u/.local/share/froth-and-fame/storage"));
}

}  // namespace
