// Seeded random play on every screen size and on odd ones: touches on and off
// the buttons, drags, back keys, trips to the background and uneven frame
// times. Nothing may crash, and afterwards a player must still get back to
// the main menu by back keys and taps alone. Needs the baked pictures.
#include <deque>
#include <random>

#include "stress/StressFixture.h"

namespace stress {
namespace {

struct Size {
    int width;
    int height;
};

// The eight screen sizes of the layout, then sizes no set was made for.
const Size SIZES[] = {{1280, 752},  {1280, 720}, {1280, 800}, {960, 540},  {1024, 552}, {800, 480},
                      {1920, 1080}, {1024, 600}, {1, 1},      {576, 1000}, {2048, 1536}};

constexpr long SHORT_RUN_EVENTS = 250;
constexpr int WAY_BACK_ROUNDS = 600;

// One random player, replayable from its seed. It keeps its latest actions
// as driver commands, so that a failure shows how to replay its end.
class Monkey {
  public:
    // `game` may be replaced by a restart between events.
    Monkey(std::unique_ptr<Driver>& game, uint64_t seed) : game_(game), rng_(seed) {}

    void act() {
        w_ = d().platform().fullScreenSize().width;
        h_ = d().platform().fullScreenSize().height;
        const int roll = pick(100);
        if (roll < 40) {
            tapSomewhere();
        } else if (roll < 55) {
            drag();
        } else if (roll < 62) {
            // Not where it quits (the main menu, the opening's froth and, as a
            // kept key, the logo before it): a restart costs a whole start-up.
            if (!quitsHere()) command("back");
        } else if (roll < 66) {
            command("background");
            unevenFrames(1 + pick(4));
            command("foreground");
        } else {
            unevenFrames(1 + pick(6));
        }
    }

    // The latest actions, oldest first.
    std::string recent() const {
        std::string out;
        for (const std::string& line : recent_) out += line + "\n";
        return out;
    }

  private:
    static constexpr size_t KEPT = 40;

    Driver& d() { return *game_; }

    void command(const std::string& line) {
        recent_.push_back(line);
        if (recent_.size() > KEPT) recent_.pop_front();
        if (line.rfind("step ", 0) == 0) {
            d().platform().step(std::stoi(line.substr(5)));
        } else {
            d().execute(line);
        }
    }

    bool quitsHere() {
        const int canvas = canvasState(d());
        return canvas == Codes::CANVAS_STATE_COMPANY_LOGO ||
               canvas == Codes::CANVAS_STATE_FORTH_ANIMATION ||
               canvas == Codes::CANVAS_STATE_LOADING ||
               (canvas == Codes::CANVAS_STATE_IN_MENU &&
                screenState(d()) == GameMenu::STATE_MAIN_MENU);
    }

    int pick(int n) { return std::uniform_int_distribution<int>(0, n - 1)(rng_); }

    // A live button's middle half the time, anywhere (also just off the screen) otherwise.
    std::pair<int, int> target() {
        const json live = d().status()["buttons"];
        if (!live.empty() && pick(2) == 0) {
            const json& b = live[pick(static_cast<int>(live.size()))];
            return {b["x"].get<int>() + b["width"].get<int>() / 2,
                    b["y"].get<int>() + b["height"].get<int>() / 2};
        }
        return {pick(w_ + 20) - 10, pick(h_ + 20) - 10};
    }

    static std::string at(int x, int y) {
        return " " + std::to_string(x) + " " + std::to_string(y);
    }

    void tapSomewhere() {
        auto [x, y] = target();
        command("tap" + at(x, y));
        unevenFrames(1);
    }

    void drag() {
        auto [x, y] = target();
        command("down" + at(x, y));
        for (int i = pick(5); i >= 0; --i) {
            x += pick(81) - 40;
            y += pick(81) - 40;
            command("move" + at(x, y));
            unevenFrames(1);
        }
        command("up" + at(x, y));
    }

    // Frame times from none at all to a long stall.
    void unevenFrames(int count) {
        static constexpr int STEPS[] = {0, 1, 8, 16, 16, 16, 17, 33, 50, 120, 400, 3000};
        for (int i = 0; i < count; ++i)
            command("step " + std::to_string(STEPS[pick(std::size(STEPS))]));
    }

    std::unique_ptr<Driver>& game_;
    std::mt19937_64 rng_;
    std::deque<std::string> recent_;
    int w_ = 0;
    int h_ = 0;
};

class RandomPlay : public ::testing::TestWithParam<Size> {};

// A 1x1 screen has no pixel inside the canvas's touch area, so there only
// the absence of a crash is asked for.
bool touchable(const Size& s) {
    return s.width > 1 && s.height > 1;
}

TEST_P(RandomPlay, NoCrashAndTheMainMenuIsStillReachable) {
    if (!haveBakedPictures()) GTEST_SKIP() << "no baked pictures in the build";
    const Size size = GetParam();
    const uint64_t seed = 7919u * size.width + size.height;
    Scratch data;
    auto d = startGame(data.path(), {size.width, size.height}, seed);
    ASSERT_TRUE(d->started()) << d->startFailure();
    int restarts = 0;
    // A quit (the back key on the main menu or in the froth) starts the game
    // again on the same saved files, as a player would.
    const Monkey* player = nullptr;
    auto restartOnQuit = [&] {
        if (!d->platform().exitRequested()) return;
        if (std::getenv("FROTH_STRESS_TRACE") && player)
            std::fprintf(stderr, "quit after:\n%s", player->recent().c_str());
        ASSERT_EQ(d->platform().exitStatus(), 0) << d->status().dump().substr(0, 300);
        d.reset();
        d = startGame(data.path(), {size.width, size.height}, seed + ++restarts);
        ASSERT_TRUE(d->started()) << d->startFailure();
    };

    // The opening has tests of its own; the random play starts on the main menu.
    if (touchable(size)) {
        ASSERT_TRUE(backToMainMenu(*d, WAY_BACK_ROUNDS)) << "no way in";
    }
    Monkey monkey(d, seed);
    player = &monkey;
    const long events = eventsPerSize(SHORT_RUN_EVENTS);
    for (long i = 0; i < events; ++i) {
        monkey.act();
        ASSERT_NO_FATAL_FAILURE(restartOnQuit()) << "event " << i;
    }
    if (std::getenv("FROTH_STRESS_TRACE"))
        std::fprintf(stderr, "%ld events, %d restarts, %d frames since the last start\n", events,
                     restarts, d->platform().framesRun());
    EXPECT_TRUE(d->platform().fatalErrors().empty()) << d->platform().fatalErrors().front();
    if (!touchable(size)) return;
    bool back = backToMainMenu(*d, WAY_BACK_ROUNDS);
    if (!back && d->platform().exitRequested()) {
        ASSERT_NO_FATAL_FAILURE(restartOnQuit());
        back = backToMainMenu(*d, WAY_BACK_ROUNDS);
    }
    EXPECT_TRUE(back) << "stuck after " << events << " events and " << restarts
                      << " restarts: " << d->status().dump().substr(0, 400);
}

std::string sizeName(const ::testing::TestParamInfo<Size>& info) {
    return std::to_string(info.param.width) + "x" + std::to_string(info.param.height);
}

INSTANTIATE_TEST_SUITE_P(EverySize, RandomPlay, ::testing::ValuesIn(SIZES), sizeName);

}  // namespace
}  // namespace stress
