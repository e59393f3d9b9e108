// The real window on every screen size: from loading through the can and the
// froth to the menus, driven from outside with xdotool under a private X
// server. The game reports each new canvas state and box on stderr when
// FROTH_TRACE_STATES is set. Skipped without Xvfb and xdotool, or while the
// build has no complete picture set.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <thread>

#include "resource/ResManager.h"
#include "shell/RealWindow.h"
#include "shell/ShellFixture.h"

using namespace shelltest;
using namespace std::chrono_literals;

namespace {

bool completeSet(const fs::path& build, const Constants& c) {
    const fs::path set = build / "pictures" / c.GAME_RESOURCE_PATH;
    for (int id = 0; id < ResManager::GENERAL_IMAGE_COUNT; ++id) {
        const std::string name(ResManager::generalFileName(id));
        if (!name.empty() && !fs::exists(set / name)) return false;
    }
    for (int id = 0; id < ResManager::VELMORA_IMAGE_COUNT; ++id) {
        const std::string name = ResManager::brandFileName(id);
        if (!name.empty() && !fs::exists(set / name)) return false;
    }
    return fs::exists(build / c.GAME_TIMER_WATCH_PATH / "font.txt");
}

// One screen size in a server of its own: "" when the window reached the
// menus, else what went wrong.
std::string playOpening(const fs::path& dir, const fs::path& build, const ScreenCase& sc,
                        int firstDisplay) {
    std::string display;
    auto server = startXvfb(dir, firstDisplay, display);
    if (!server) return "no X server";
    const std::string size = std::to_string(sc.width) + "x" + std::to_string(sc.height);
    const fs::path log = dir / (size + ".log");
    const std::string env =
        "env -u SDL_VIDEODRIVER DISPLAY=" + display +
        " SDL_AUDIODRIVER=dummy FROTH_TRACE_STATES=1 XDG_DATA_HOME=" + (dir / size).string() + " ";
    Background game(env + (build / "froth").string() + " --screen " + size + " 2>" + log.string(),
                    dir / (size + ".pid"));
    if (!waitFor(log, "froth: canvas state 1", 60s)) return "no logo: " + slurp(log);
    // The login question comes after 250 ms; Escape answers it.
    if (!waitFor(log, "froth: box open", 20s)) return "no login question: " + slurp(log);
    const std::string x = "DISPLAY=" + display + " xdotool ";
    const std::string window = "$(" + x + "search --name 'Froth' | head -1)";
    std::system((x + "windowfocus --sync " + window + " key Escape").c_str());
    if (!waitFor(log, "froth: box closed", 20s)) return "the question stayed: " + slurp(log);
    // A click on the middle opens the can.
    std::system((x + "mousemove --window " + window + " " + std::to_string(sc.width / 2) + " " +
                 std::to_string(sc.height / 2) + " click 1")
                    .c_str());
    if (!waitFor(log, "froth: canvas state 10", 20s)) return "the can did not open: " + slurp(log);
    if (!waitFor(log, "froth: canvas state 3", 30s)) return "no menus: " + slurp(log);
    return "";
}

}  // namespace

TEST(RealWindow, GoesFromLoadingThroughTheCanAndTheFrothToTheMenusOnEveryScreen) {
#if defined(__SANITIZE_ADDRESS__)
    GTEST_SKIP() << "the plain build runs the window; the sanitizers run the same game headless";
#endif
    if (!have("Xvfb") || !have("xdotool")) GTEST_SKIP() << "Xvfb or xdotool is missing";
    const fs::path build = FROTH_BUILD_DIR;
    TempDir tmp;
    // Every size at once, each in a server of its own.
    std::vector<std::pair<std::string, std::string>> outcomes(everyScreen().size());
    std::vector<std::thread> runs;
    for (std::size_t i = 0; i < everyScreen().size(); ++i) {
        const ScreenCase sc = everyScreen()[i];
        if (!completeSet(build, makeConstantsForScreen(sc.width, sc.height))) continue;
        outcomes[i].first = std::to_string(sc.width) + "x" + std::to_string(sc.height);
        runs.emplace_back([&, i, sc] {
            outcomes[i].second = playOpening(tmp.path(), build, sc, 160 + 10 * static_cast<int>(i));
        });
    }
    for (auto& t : runs) t.join();
    if (runs.empty()) GTEST_SKIP() << "no complete picture set in " << build;
    for (const auto& [size, failure] : outcomes) EXPECT_EQ(failure, "") << size;
}
