// build/bench: what a frame, the launch and the pictures cost on the real
// game, at 1280x720 and 1920x1080, each figure against its limit in the same
// run:
//   - a whole frame (clear, advance, draw) at most 10 times a plain copy of
//     one frame's pixels on the play screens, 25 times on any screen;
//   - launch to the logo at most 1.5 times the slowest picture chain decoded
//     alone, plus 250 ms;
//   - peak memory at most the decoded pictures plus 100 MB, with no growth
//     over 200 level restarts.
// Each frame is timed against a plain copy made right after it in the same
// loop. Google Benchmark's own options pass through; --restarts=N changes the
// count.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstring>
#include <functional>
#include <future>
#include <iostream>
#include <map>
#include <memory>
#include <vector>

#include "bench/Memory.h"
#include "bench/Scenes.h"
#include "game/shell/GameCanvas.h"

namespace fs = std::filesystem;

namespace {

constexpr double PLAY_FRAME_LIMIT = 10;  // times one frame's copy
constexpr double ANY_FRAME_LIMIT = 25;   // times one frame's copy
constexpr double LAUNCH_FACTOR = 1.5;    // times the slowest chain
constexpr double LAUNCH_SLACK_MS = 250;
constexpr double MEMORY_SLACK_MB = 100;  // over the decoded pictures
// Resident size may move by a few pages with the allocator's whims; growth
// per level would pass this long before 200 restarts.
constexpr double GROWTH_TOLERANCE_MB = 4;
constexpr int FRAMES_PER_SCREEN = 300;
constexpr int LAUNCHES = 3;
constexpr const char* CHILD_FLAG = "--restart-child";
constexpr double MB = 1024.0 * 1024.0;

const platform::ScreenSize SIZES[] = {{1280, 720}, {1920, 1080}};

std::string sizeName(platform::ScreenSize s) {
    return std::to_string(s.width) + "x" + std::to_string(s.height);
}

// Keeps the seconds per iteration of every run, for the limits.
class LimitReporter : public benchmark::ConsoleReporter {
  public:
    void ReportRuns(const std::vector<Run>& runs) override {
        for (const Run& r : runs) {
            if (r.iterations > 0)
                secondsPerIteration[r.run_name.function_name] =
                    r.real_accumulated_time / static_cast<double>(r.iterations);
        }
        ConsoleReporter::ReportRuns(runs);
    }
    std::map<std::string, double> secondsPerIteration;
};

// A screen whose frames are measured, and how the game gets there.
struct Screen {
    const char* name;
    bool play;
    bool (Scenes::*reach)();
};

const Screen SCREENS[] = {
    {"main-menu", false, &Scenes::toMainMenu},
    {"help", false, &Scenes::toHelp},
    {"hall-of-fame", false, &Scenes::toHallOfFame},
    {"zone-selection", false, &Scenes::toZoneSelection},
    {"aiming", true, &Scenes::toAiming},
    {"power-bar", true, &Scenes::toPowerBar},
    {"pause", false, &Scenes::toPause},
    {"pause-quit-question", false, &Scenes::toQuitQuestion},
    {"match-in-play", true, &Scenes::backToAiming},
};

// A plain copy of one frame's pixels, the yardstick of a frame's cost.
class FrameCopy {
  public:
    explicit FrameCopy(platform::ScreenSize size)
        : from_(size_t(size.width) * size.height, 0xff336699u), to_(from_.size()) {}
    void run() {
        std::memcpy(to_.data(), from_.data(), from_.size() * sizeof(uint32_t));
        benchmark::DoNotOptimize(to_.data());
        benchmark::ClobberMemory();
    }

  private:
    std::vector<uint32_t> from_;
    std::vector<uint32_t> to_;
};

// A screen's frames against copies made in the same loop, one after each
// frame, so that a machine busy with other work slows both alike.
struct FrameRatio {
    double frameSeconds = 0;
    double copySeconds = 0;
    double ratio() const { return copySeconds > 0 ? frameSeconds / copySeconds : 0; }
};

struct Figures {
    std::map<std::string, bool> reached;
    std::map<std::string, ChainTimes> chains;
    std::map<std::string, FrameRatio> frames;
};

double secondsOf(const std::function<void()>& work) {
    const auto start = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

void registerSize(platform::ScreenSize size, const fs::path& app, Figures& figures,
                  std::shared_ptr<std::unique_ptr<Scenes>> game) {
    const std::string s = sizeName(size);
    benchmark::RegisterBenchmark(("slowest_chain/" + s).c_str(),
                                 [size, app, &figures, s](benchmark::State& state) {
                                     for (auto _ : state) {
                                         ChainTimes t = decodeChains(app, size);
                                         state.SetIterationTime(t.slowestMs() / 1000.0);
                                         figures.chains[s] = t;
                                     }
                                 })
        ->UseManualTime()
        ->Iterations(LAUNCHES)
        ->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark(("launch_to_logo/" + s).c_str(),
                                 [size, app](benchmark::State& state) {
                                     for (auto _ : state) {
                                         Driver::Options o;
                                         o.screen = size;
                                         o.appFolder = app;
                                         auto d = std::make_unique<Driver>(std::move(o));
                                         if (!d->started()) state.SkipWithError("no start");
                                         // The launch ends at the logo: closing
                                         // the game again is not part of it.
                                         state.PauseTiming();
                                         d.reset();
                                         state.ResumeTiming();
                                     }
                                 })
        ->Iterations(LAUNCHES)
        ->Unit(benchmark::kMillisecond);
    for (const Screen& screen : SCREENS) {
        const std::string name = "frame/" + s + "/" + screen.name;
        benchmark::RegisterBenchmark(
            name.c_str(),
            [size, app, &figures, game, screen, name](benchmark::State& state) {
                if (!*game) *game = std::make_unique<Scenes>(size, app);
                Scenes& scenes = **game;
                const bool there = (scenes.*screen.reach)();
                figures.reached[name] = there;
                if (!there) state.SkipWithError("screen not reached");
                const bool playing = std::strcmp(screen.name, "match-in-play") == 0;
                FrameCopy copy(size);
                FrameRatio measured;
                for (auto _ : state) {
                    if (playing) scenes.keepPlaying();
                    const double frame = secondsOf([&] { scenes.frame(); });
                    measured.frameSeconds += frame;
                    measured.copySeconds += secondsOf([&] { copy.run(); });
                    state.SetIterationTime(frame);
                }
                figures.frames[name] = measured;
            })
            ->UseManualTime()
            ->Iterations(FRAMES_PER_SCREEN)
            ->Unit(benchmark::kMicrosecond);
    }
}

struct Verdicts {
    bool allHold = true;
    void line(const std::string& what, double figure, double limit, const std::string& unit) {
        const bool holds = figure <= limit;
        allHold = allHold && holds;
        std::printf("  %-44s %10.2f %-4s limit %10.2f %-4s %s\n", what.c_str(), figure,
                    unit.c_str(), limit, unit.c_str(), holds ? "holds" : "FAILS");
    }
};

}  // namespace

int main(int argc, char** argv) {
    const fs::path app = fs::canonical("/proc/self/exe").parent_path();
    if (argc == 4 && std::strcmp(argv[1], CHILD_FLAG) == 0) {
        const auto size = Driver::parseScreenSize(argv[2]);
        const auto m = size ? measureRestarts(app, *size, std::atoi(argv[3])) : std::nullopt;
        if (!m) return 1;
        std::cout << formatRestartMemory(*m) << std::endl;
        return 0;
    }
    int restarts = 200;
    std::vector<char*> args;
    for (int i = 0; i < argc; ++i) {
        if (std::strncmp(argv[i], "--restarts=", 11) == 0) {
            restarts = std::atoi(argv[i] + 11);
        } else {
            args.push_back(argv[i]);
        }
    }
    int count = static_cast<int>(args.size());
    benchmark::Initialize(&count, args.data());

    // The restart runs go first, side by side, each in a process of its own,
    // so that neither they nor the bench's other games inflate the figures.
    std::vector<std::future<std::optional<RestartMemory>>> memory;
    for (auto size : SIZES)
        memory.push_back(
            std::async(std::launch::async, measureRestartsApart, CHILD_FLAG, size, restarts));
    std::vector<std::optional<RestartMemory>> restartFigures;
    for (auto& m : memory) restartFigures.push_back(m.get());

    Figures figures;
    std::vector<std::shared_ptr<std::unique_ptr<Scenes>>> games;
    for (auto size : SIZES) {
        games.push_back(std::make_shared<std::unique_ptr<Scenes>>());
        registerSize(size, app, figures, games.back());
    }
    LimitReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();

    auto& t = reporter.secondsPerIteration;
    Verdicts v;
    for (size_t k = 0; k < std::size(SIZES); ++k) {
        const std::string s = sizeName(SIZES[k]);
        std::printf("\n%s\n", s.c_str());
        for (const Screen& screen : SCREENS) {
            const std::string name = "frame/" + s + "/" + screen.name;
            const double ratio = figures.frames[name].ratio();
            if (!figures.reached[name] || ratio <= 0) {
                std::printf("  %-44s not reached\n", name.c_str());
                v.allHold = false;
                continue;
            }
            v.line(std::string("frame ") + screen.name + " / copy", ratio,
                   screen.play ? PLAY_FRAME_LIMIT : ANY_FRAME_LIMIT, "x");
        }
        const double chain = t["slowest_chain/" + s] * 1000;
        v.line("launch to logo", t["launch_to_logo/" + s] * 1000,
               LAUNCH_FACTOR * chain + LAUNCH_SLACK_MS, "ms");
        const double decoded = figures.chains[s].decodedBytes / MB;
        if (const auto& m = restartFigures[k]) {
            v.line("peak memory (decoded " + std::to_string(int(decoded)) + " MB)",
                   m->peakBytes / MB, decoded + MEMORY_SLACK_MB, "MB");
            v.line("growth over " + std::to_string(m->restarts) + " restarts",
                   (m->afterLastBytes - m->afterFirstBytes) / MB, GROWTH_TOLERANCE_MB, "MB");
        } else {
            std::printf("  %-44s the restart run failed\n", "memory");
            v.allHold = false;
        }
    }
    std::printf("\n%s\n", v.allHold ? "every limit holds" : "some limits fail");
    return v.allHold ? 0 : 1;
}
