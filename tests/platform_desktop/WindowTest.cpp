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
    Xvfb() {
        for (int n = 91; n < 160 && display_.empty(); ++n) {
            const std::string socket = "/tmp/.X11-unix/X" + std::to_string(n);
            const std::string lock = "/tmp/.X" + std::to_string(n) + "-lock";
            if (fs::exists(socket) || fs::exists(lock)) continue;
            const fs::path pidFile = dir_ / "pid";
            const std::string cmd =
                "Xvfb :" + std::to_string(n) + " -screen 0 1280x720x24 -nolisten tcp >" +
                (dir_ / "log").string() + " 2>&1 & echo $! >" + pidFile.string();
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

// Presents a frame of one colour, clicks into the window once it shows, and
// stops when the release has arrived (or after ten seconds).
class Clicker : public platform::StageListener {
  public:
    Clicker(platform::DesktopPlatform& p, std::string display, fs::path colourFile)
        : p_(p), display_(std::move(display)), colourFile_(std::move(colourFile)) {}

    void onEnterFrame() override {
        ++frames;
        p_.present(canvas_);
        if (frames == 5) {
            // The screen's pixel at the window's middle, then a click at stage (100, 50).
            const std::string env = "DISPLAY=" + display_ + " ";
            const std::string cmd = "(" + env + "import -window root -crop 1x1+640+360 txt:- > " +
                                    colourFile_.string() + " 2>/dev/null; " + env +
                                    "xdotool mousemove 420 230 click 1) >/dev/null 2>&1 &";
            std::system(cmd.c_str());
        }
        if (frames > 600) p_.exit(1);
    }
    void onPointerDown(int x, int y) override { down.push_back({x, y}); }
    void onPointerUp(int x, int y) override {
        up.push_back({x, y});
        p_.exit(0);
    }
    void onPointerMove(int, int) override {}
    void onKeyDown(int) override {}
    void onKeyUp(int) override {}
    void onActivate() override {}
    void onDeactivate() override {}

    int frames = 0;
    std::vector<std::pair<int, int>> down;
    std::vector<std::pair<int, int>> up;

  private:
    platform::DesktopPlatform& p_;
    std::string display_;
    fs::path colourFile_;
    platform::Bitmap canvas_{640, 360, 0xFF20A040};
};

TEST(DesktopWindow, PresentsAFrameAndReceivesAClick) {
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
    std::string colour;
    std::vector<std::pair<int, int>> down;
    std::vector<std::pair<int, int>> up;
    {
        const LeakCheckPause pause;
        platform::DesktopPlatform p(o);
        EXPECT_EQ(p.fullScreenSize().width, 640);
        Clicker c(p, x.display(), scratch / "colour.txt");
        status = p.run(c);
        down = c.down;
        up = c.up;
    }
    const auto took = std::chrono::steady_clock::now() - started;
    colour = slurp(scratch / "colour.txt");

    EXPECT_EQ(status, 0);
    ASSERT_EQ(down.size(), 1u);
    ASSERT_EQ(up.size(), 1u);
    EXPECT_EQ(down[0], std::make_pair(100, 50));
    EXPECT_EQ(up[0], std::make_pair(100, 50));
    EXPECT_NE(colour.find("srgb(32,160,64)"), std::string::npos) << colour;
    EXPECT_LT(took, 20s);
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
