// Seeded random play on every screen size and on odd ones: touches on and off
// the buttons, drags, back keys (also together with a tap between two
// frames), trips to the background and uneven frame times. Nothing may
// crash; every box that opens must still answer plain inputs (taps on its
// buttons, back keys) and close within a few of them; and afterwards a
// player must still get back to the main menu by back keys and taps alone.
// Needs the baked pictures.
#include <deque>
#include <optional>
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

// The box that shows now (the plain one before the one with a picture),
// told from the next box of a chain by its class, kind and text.
struct ShownBox {
    bool plain = false;
    bool alert = false;
    bool ask = false;
    std::optional<std::string> text;
    bool operator==(const ShownBox&) const = default;
};

std::optional<ShownBox> shownBox(Driver& d) {
    GameCanvas* c = d.canvas();
    if (!c) return std::nullopt;
    const DialogBox* box = nullptr;
    if (c->dialogBox().isPopUpGenerated()) {
        box = &c->dialogBox();
    } else if (c->iconBox().isPopUpGenerated()) {
        box = &c->iconBox();
    }
    if (!box) return std::nullopt;
    return ShownBox{box == &c->dialogBox(), box->isAlert, box->isAsk, box->getMessage()};
}

std::string describe(const ShownBox& b) {
    constexpr size_t SHOWN = 80;
    std::string text = b.text.value_or("(none)");
    if (text.size() > SHOWN) {
        size_t cut = SHOWN;
        while (cut > 0 && (static_cast<unsigned char>(text[cut]) & 0xC0) == 0x80) --cut;
        text = text.substr(0, cut) + "...";
    }
    return std::string(b.plain ? "plain" : "picture") + " box, " +
           (b.alert ? "alert"
            : b.ask ? "question"
                    : "no buttons") +
           ", text \"" + text + "\"";
}

// Plain inputs that a box with buttons must answer within: one is enough
// for every box the game opens; the rest is room for a tap on a button the
// box has not drawn yet.
constexpr int INPUTS_PER_BOX = 3;
// A box without buttons closes by itself within 10 s of frame time; each
// plain input on it is a second of frames.
constexpr int WAITS_PER_BUTTONLESS_BOX = 12;
constexpr int SECOND_OF_FRAMES = 63;
// One answer may open the next box of a chain (the social sign-in's), but
// every chain ends.
constexpr int INPUTS_PER_CHAIN = 40;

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
        } else if (roll < 52) {
            drag();
        } else if (roll < 57) {
            // Not where it quits (the main menu, the opening's froth and, as a
            // kept key, the logo before it): a restart costs a whole start-up.
            if (!quitsHere()) command("back");
        } else if (roll < 62) {
            if (!quitsHere()) backAndTapInOneFrame();
        } else if (roll < 66) {
            command("background");
            unevenFrames(1 + pick(4));
            command("foreground");
        } else {
            unevenFrames(1 + pick(6));
        }
    }

    // Answers whatever box shows with plain inputs, one at a time with frames
    // between: a tap on one of its buttons or the back key; a box without
    // buttons is waited for. True when no box shows any more (or the game
    // quit); otherwise `why` names the box that did not close.
    bool boxesClose(std::string& why) {
        std::optional<ShownBox> current;
        int inputs = 0;
        for (int n = 0; n < INPUTS_PER_CHAIN; ++n) {
            if (d().platform().exitRequested()) return true;
            const std::optional<ShownBox> now = shownBox(d());
            if (!now) return true;
            if (now != current) {
                current = now;
                inputs = 0;
                ++boxesAnswered_;
            }
            const bool buttonless = !now->alert && !now->ask;
            if (++inputs > (buttonless ? WAITS_PER_BUTTONLESS_BOX : INPUTS_PER_BOX)) {
                why = describe(*now) + ", still open after " + std::to_string(inputs - 1) +
                      " plain inputs";
                return false;
            }
            if (buttonless) {
                for (int i = 0; i < SECOND_OF_FRAMES; ++i) command("step 16");
                continue;
            }
            const json live = d().status()["buttons"];
            const int choice = pick(static_cast<int>(live.size()) + 1);
            if (choice == static_cast<int>(live.size())) {
                command("back");
            } else {
                const json& b = live[choice];
                command("tap" + at(b["x"].get<int>() + b["width"].get<int>() / 2,
                                   b["y"].get<int>() + b["height"].get<int>() / 2));
            }
            for (int i = 0; i < 4; ++i) command("step 16");
        }
        why = "a chain of boxes that does not end, the last a " +
              (shownBox(d()) ? describe(*shownBox(d())) : std::string("box"));
        return false;
    }

    int pick(int n) { return std::uniform_int_distribution<int>(0, n - 1)(rng_); }
    int boxesAnswered() const { return boxesAnswered_; }
    int chords() const { return chords_; }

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

    // The back key and a tap on a live button between the same two frames,
    // in either order, as Escape and a click together in a window.
    void backAndTapInOneFrame() {
        ++chords_;
        const json live = d().status()["buttons"];
        if (live.empty()) return;
        const json& b = live[pick(static_cast<int>(live.size()))];
        const std::string tap = "tap" + at(b["x"].get<int>() + b["width"].get<int>() / 2,
                                           b["y"].get<int>() + b["height"].get<int>() / 2);
        const bool backFirst = pick(2) == 0;
        command(backFirst ? "back" : tap);
        command(backFirst ? tap : "back");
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
    int boxesAnswered_ = 0;
    int chords_ = 0;
};

class RandomPlay : public ::testing::TestWithParam<Size> {};

// A 1x1 screen has no pixel inside the canvas's touch area, so there only
// the absence of a crash is asked for.
bool touchable(const Size& s) {
    return s.width > 1 && s.height > 1;
}

// Where a storm begins. Random play from the main menu seldom gets deep into
// a match, where most boxes open, and the pause menu's quit question comes
// only at the first and every fourth quit after it. So the second kind of
// storm comes in bursts, each begun in the pause menu of a first level with
// the quit question due, as on a new installation.
enum class Start { MAIN_MENU, PAUSE_MENU };
constexpr int PAUSE_MENU_BURSTS = 10;

void storm(const Size& size, Start start) {
    const bool fromPause = start == Start::PAUSE_MENU;
    const uint64_t seed = 7919u * size.width + size.height + (fromPause ? 1 : 0);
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
    // By back keys and taps alone, also across a quit on the way.
    auto mainMenuReachable = [&] {
        bool back = backToMainMenu(*d, WAY_BACK_ROUNDS);
        if (!back && d->platform().exitRequested()) {
            restartOnQuit();
            back = backToMainMenu(*d, WAY_BACK_ROUNDS);
        }
        return back;
    };

    Monkey monkey(d, seed);
    player = &monkey;
    const int bursts = fromPause ? PAUSE_MENU_BURSTS : 1;
    const long events = eventsPerSize(SHORT_RUN_EVENTS) / bursts;
    std::string why;
    for (int burst = 0; burst < bursts; ++burst) {
        // The opening has tests of its own; the random play starts on the
        // main menu or from there in the pause menu.
        if (touchable(size)) {
            ASSERT_TRUE(mainMenuReachable()) << "no way in, burst " << burst;
            if (fromPause) {
                d->canvas()->rms().QUIT_TO_MENU_COUNTER = 0;
                ASSERT_TRUE(toPauseMenu(*d, WAY_BACK_ROUNDS)) << d->status().dump().substr(0, 300);
            }
        }
        for (long i = 0; i < events; ++i) {
            monkey.act();
            // Now and then, and always at the end, the box that the storm
            // left open must close under plain inputs. A box that nothing
            // closes stays open, so it is met sooner or later.
            if ((monkey.pick(3) == 0 || i + 1 == events) && !monkey.boxesClose(why)) {
                FAIL() << "burst " << burst << ", after event " << i << ": " << why
                       << "\nlatest inputs:\n"
                       << monkey.recent() << d->status().dump().substr(0, 400);
            }
            ASSERT_NO_FATAL_FAILURE(restartOnQuit()) << "event " << i;
        }
    }
    if (std::getenv("FROTH_STRESS_TRACE"))
        std::fprintf(
            stderr,
            "%ld events in %d bursts, %d restarts, %d frames since the last start, %d back "
            "keys with a tap in one frame, %d boxes answered by plain inputs\n",
            events * bursts, bursts, restarts, d->platform().framesRun(), monkey.chords(),
            monkey.boxesAnswered());
    EXPECT_TRUE(d->platform().fatalErrors().empty()) << d->platform().fatalErrors().front();
    if (!touchable(size)) return;
    EXPECT_TRUE(mainMenuReachable())
        << "stuck after " << events * bursts << " events and " << restarts
        << " restarts: " << d->status().dump().substr(0, 400);
}

TEST_P(RandomPlay, FromTheMainMenuNoCrashEveryBoxClosesAndTheMainMenuIsStillReachable) {
    if (!haveBakedPictures()) GTEST_SKIP() << "no baked pictures in the build";
    storm(GetParam(), Start::MAIN_MENU);
}

TEST_P(RandomPlay, FromThePauseMenuNoCrashEveryBoxClosesAndTheMainMenuIsStillReachable) {
    if (!haveBakedPictures()) GTEST_SKIP() << "no baked pictures in the build";
    if (!touchable(GetParam())) GTEST_SKIP() << "no touch reaches the pause menu";
    storm(GetParam(), Start::PAUSE_MENU);
}

std::string sizeName(const ::testing::TestParamInfo<Size>& info) {
    return std::to_string(info.param.width) + "x" + std::to_string(info.param.height);
}

INSTANTIATE_TEST_SUITE_P(EverySize, RandomPlay, ::testing::ValuesIn(SIZES), sizeName);

}  // namespace
}  // namespace stress
