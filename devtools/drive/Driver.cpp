/*
 * Runs the real game on a headless platform and lets a caller steer it, by methods or by one-line
 * text commands. The constructor prepares a data folder, builds the platform and then the app on
 * top of it, and steps frames until loading ends. After that, execute passes input and frames to
 * the platform and answers with status, a JSON picture of the canvas, its open box, the live
 * buttons and the match. The app refers to the platform for its whole life, which fixes the order
 * of building and tearing down.
 */
#include "drive/Driver.h"

#include <chrono>
#include <sstream>
#include <thread>

#include "game/match/Gameworld.h"
#include "game/shell/GameCanvas.h"
#include "game/table/AI1.h"
#include "game/table/Ball.h"
#include "game/table/Player.h"

namespace fs = std::filesystem;
using nlohmann::json;

namespace {

fs::path makeTempFolder() {
    std::string pattern = (fs::temp_directory_path() / "froth-drive-XXXXXX").string();
    // mkdtemp writes the unique name over the six X's in place, so the pattern has to be a string
    // it can change. Each driver without a folder of its own thus gets a separate one.
    if (!mkdtemp(pattern.data())) throw std::runtime_error("cannot make a temporary data folder");
    return pattern;
}

json nullable(const std::optional<std::string>& text) {
    // A missing text becomes JSON null, while an empty one stays an empty string.
    return text ? json(*text) : json(nullptr);
}

json cupsOf(const std::vector<Cup>& cups) {
    // Starting from an array keeps a side with no cups as [] instead of null.
    json list = json::array();
    for (const Cup& c : cups) {
        list.push_back({{"xPos", c.xPos},
                        {"yPos", c.yPos},
                        {"outSide", c.outSide},
                        {"power", c.power},
                        {"cupType", c.cupType}});
    }
    return list;
}

// One side of the table: its state and where its ball is.
json sideOf(Actor& side) {
    Ball& ball = side.getBall();
    return {{"state", side.state},
            {"ball",
             {{"x", ball.getXBall()},
              {"y", ball.getYBall()},
              {"size", ball.ballDiameter},
              {"flies", ball.throwBall},
              {"bounces", side.ballHitTheTable}}}};
}

}  // namespace

std::optional<platform::ScreenSize> Driver::parseScreenSize(const std::string& text) {
    constexpr int LARGEST_SIDE = 16384;
    const auto x = text.find('x');
    // Both halves must hold something: "x720" and "1280x" end here, before std::stoi could throw
    // on an empty string.
    if (x == std::string::npos || x == 0 || x + 1 >= text.size()) return std::nullopt;
    const std::string w = text.substr(0, x);
    const std::string h = text.substr(x + 1);
    auto digits = [](const std::string& s) {
        // Five digits always fit an int, so std::stoi cannot overflow. Signs, blanks and a second
        // x fail too: "12x34x5" leaves "34x5" as the height.
        return s.size() <= 5 && s.find_first_not_of("0123456789") == std::string::npos;
    };
    if (!digits(w) || !digits(h)) return std::nullopt;
    const int width = std::stoi(w);
    const int height = std::stoi(h);
    // Still needed after the digit test, which lets 0 and 99999 through.
    if (width <= 0 || height <= 0 || width > LARGEST_SIDE || height > LARGEST_SIDE)
        return std::nullopt;
    return platform::ScreenSize{width, height};
}

Driver::Driver(Options options) {
    dataFolder_ = options.dataFolder;
    if (dataFolder_.empty()) {
        dataFolder_ = makeTempFolder();
        // Only a folder made here is deleted by the destructor; one named by the caller stays with
        // its storage.
        ownsDataFolder_ = true;
    }
    fs::create_directories(dataFolder_ / "storage");
    platform::HeadlessOptions h;
    h.screen = options.screen;
    h.seed = options.seed;
    h.appFolder = options.appFolder;
    h.storageFolder = dataFolder_ / "storage";
    platform_ = std::make_unique<platform::HeadlessPlatform>(h);
    if (!options.controllers) options.controllers = makeGameControllers();
    app_ = std::make_unique<android_google_singleapk>(*platform_, std::move(options.controllers));
    // Loading can end in four ways: the canvas leaves its loading state, the app fails, an exit is
    // requested or the frames run out. Only the first sets started_, and the others do not throw,
    // so callers must ask started() before playing.
    for (int i = 0; i < options.maxLoadingFrames && !app_->failed(); ++i) {
        platform_->step(FRAME_MS);
        GameCanvas* c = canvas();
        // The canvas can still be null in the first frames.
        if (c && c->canvasState() != app_->constants().CANVAS_STATE_LOADING) {
            started_ = true;
            break;
        }
        if (platform_->exitRequested()) break;
    }
}

Driver::~Driver() {
    // The app holds a reference to the platform, so it goes first. The folder goes last, when
    // neither is left to use it.
    app_.reset();
    platform_.reset();
    if (ownsDataFolder_) {
        // With an error code a failed removal is ignored rather than thrown out of the destructor.
        std::error_code ec;
        fs::remove_all(dataFolder_, ec);
    }
}

GameCanvas* Driver::canvas() {
    return app_ ? app_->gameCanvas() : nullptr;
}

std::string Driver::startFailure() const {
    // A fatal error is reported even if loading had ended; with several, the latest is given.
    const auto& errors = platform_->fatalErrors();
    if (!errors.empty()) return errors.back();
    return started_ ? "" : "loading did not end";
}

void Driver::frames(int count) {
    for (int i = 0; i < count; ++i) platform_->step(FRAME_MS);
}

// Reads one command word and its arguments. Refused lines also get the full status, with an
// "error" text added, so a caller can read the same fields either way.
json Driver::execute(const std::string& line) {
    std::istringstream in(line);
    std::string command;
    in >> command;
    auto number = [&in](long long& v) { return static_cast<bool>(in >> v); };
    long long a = 0;
    long long b = 0;
    // True when nothing but blanks is left. It consumes a word to find out, so it must come after
    // the wanted arguments are read.
    auto rest = [&in]() {
        std::string extra;
        return !(in >> extra);
    };
    auto bad = [&](const std::string& why) {
        json out = status();
        out["error"] = why;
        return out;
    };
    if (command == "frames") {
        if (!number(a) || a < 0 || !rest()) return bad("frames wants a count");
        frames(static_cast<int>(a));
    } else if (command == "down" || command == "move" || command == "up" || command == "tap") {
        if (!number(a) || !number(b) || !rest()) return bad(command + " wants X Y");
        const int x = static_cast<int>(a);
        const int y = static_cast<int>(b);
        if (command == "down") platform_->pointerDown(x, y);
        if (command == "move") platform_->pointerMove(x, y);
        if (command == "up") platform_->pointerUp(x, y);
        if (command == "tap") platform_->tap(x, y);
    } else if (command == "back" && rest()) {
        platform_->pressBack();
    } else if (command == "background" && rest()) {
        platform_->deactivate();
    } else if (command == "foreground" && rest()) {
        platform_->activate();
    } else if (command == "wait") {
        if (!number(a) || a < 0 || !rest()) return bad("wait wants milliseconds");
        // Real time passes here but no frame is stepped; only the platform's events are pumped
        // afterwards.
        std::this_thread::sleep_for(std::chrono::milliseconds(a));
        platform_->pumpEvents();
    } else if (command == "shot") {
        std::string file;
        // The name is read up to the first blank, so one with a space in it is refused by rest.
        if (!(in >> file) || !rest()) return bad("shot wants a file name");
        // Saves the frame drawn last and draws no new one; run "frames" first to see the effect of
        // an input.
        if (!platform_->lastFrame().savePng(file.c_str())) return bad("cannot write " + file);
    } else {
        return bad(command.empty() ? "empty command" : "unknown command: " + line);
    }
    return status();
}

json Driver::buttons() {
    json list = json::array();
    GameCanvas* c = canvas();
    if (!c) return list;
    // Taken off every y below, so that the listed places can be used as pointer positions, as
    // Scenes::tap does: with a shift of 20, a button at y 100 is listed at 80.
    const int shift = static_cast<int>(app_->constants().STATUS_BAR_ADJ_Y);
    const DialogBox* box = nullptr;
    if (c->dialogBox().isPopUpGenerated()) {
        box = &c->dialogBox();
    } else if (c->iconBox().isPopUpGenerated()) {
        box = &c->iconBox();
    }
    // An open box hides the buttons of the screen behind it, and the dialog box goes before the
    // icon box.
    if (box) {
        for (const BoxButton* b : box->liveButtons()) {
            list.push_back({{"id", b->id},
                            {"x", b->x},
                            {"y", b->y - shift},
                            {"width", b->frameWidth},
                            {"height", b->frameHeight}});
        }
        return list;
    }
    std::vector<LiveButton> live;
    // In any other canvas state, loading among them, the list stays empty.
    if (c->canvasState() == app_->constants().CANVAS_STATE_IN_MENU && c->gameMenu()) {
        live = c->gameMenu()->liveButtons();
    } else if (c->canvasState() == app_->constants().CANVAS_STATE_IN_GAME) {
        live = c->gameWorld().liveButtons();
    }
    for (const LiveButton& b : live) {
        list.push_back({{"id", b.id},
                        {"x", b.bounds.x},
                        {"y", b.bounds.y - shift},
                        {"width", b.bounds.width},
                        {"height", b.bounds.height}});
    }
    return list;
}

void Driver::addMatch(json& out) {
    GameCanvas* c = canvas();
    if (!c) return;
    Gameworld* w = realGameworld(c->gameWorld());
    // Without a real Gameworld and both its sides no match key is added at all, so readers must
    // test that a key exists rather than look for null.
    if (!w || !w->user() || !w->ai()) return;
    out["state"] = w->state;
    out["gameLevel"] = w->gameLevel;
    out["timeLeft"] = w->timeLeft;
    out["toatalScore"] = w->playerScores.toatalScore;
    out["consectiveScore"] = w->playerScores.consectiveScore;
    out["directionX"] = w->directionX;
    out["velocityY"] = w->velocityY;
    out["aitoxicityIncreases"] = w->aitoxicityIncreases;
    out["usertoxicityIncreases"] = w->usertoxicityIncreases;
    out["pattern"] = w->user()->pattern;
    out["userCups"] = cupsOf(w->user()->getCups());
    out["aiCups"] = cupsOf(w->ai()->getCups());
    out["player"] = sideOf(*w->user());
    out["opponent"] = sideOf(*w->ai());
}

json Driver::status() {
    json out;
    GameCanvas* c = canvas();
    out["canvasState"] = c ? json(c->canvasState()) : json(nullptr);
    out["screenState"] = c && c->gameMenu() ? json(c->gameMenu()->screenState()) : json(nullptr);
    json box = nullptr;
    // Keeps the same order of boxes as buttons(), so that the text and the buttons in one answer
    // belong to the same box.
    if (c && c->dialogBox().isPopUpGenerated()) {
        box = nullable(c->dialogBox().getMessage());
    } else if (c && c->iconBox().isPopUpGenerated()) {
        box = nullable(c->iconBox().getMessage());
    }
    out["box"] = box;
    out["buttons"] = buttons();
    const std::string music = platform_->sound().currentMusic();
    out["music"] = music.empty() ? json(nullptr) : json(music);
    out["opened"] = platform_->openedUrls();
    out["exited"] = platform_->exitRequested();
    // The key exists only once an exit was requested.
    if (platform_->exitRequested()) out["exitStatus"] = platform_->exitStatus();
    addMatch(out);
    return out;
}
