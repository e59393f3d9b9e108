#pragma once
// What the stress tests share: the real game on the headless platform with
// the baked pictures of the build, a scratch data folder, the way back to the
// main menu from anywhere, and how long to run.
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>

#include "constants/Codes.h"
#include "drive/Driver.h"
#include "game/frontend/GameMenu.h"
#include "game/frontend/PauseScreen.h"
#include "game/match/Gameworld.h"
#include "game/shell/GameCanvas.h"

namespace stress {

namespace fs = std::filesystem;
using nlohmann::json;

inline bool haveBakedPictures() {
    return fs::exists(fs::path(FROTH_BUILD_DIR) / "pictures");
}

// Events per screen size: a short stretch in CI, as many as asked for with
// FROTH_STRESS_EVENTS (say 1000000 for a long run).
inline long eventsPerSize(long shortRun) {
    const char* asked = std::getenv("FROTH_STRESS_EVENTS");
    if (!asked) return shortRun;
    const long n = std::atol(asked);
    return n > 0 ? n : shortRun;
}

class Scratch {
  public:
    Scratch() {
        static int n = 0;
        path_ = fs::temp_directory_path() /
                ("froth-stress-" + std::to_string(::getpid()) + "-" + std::to_string(n++));
        fs::remove_all(path_);
        fs::create_directories(path_ / "storage");
    }
    ~Scratch() {
        std::error_code ec;
        fs::remove_all(path_, ec);
    }
    Scratch(const Scratch&) = delete;
    Scratch& operator=(const Scratch&) = delete;
    const fs::path& path() const { return path_; }
    // A record file, where the game keeps it beside the storage folder.
    fs::path record(const std::string& name) const {
        return fs::path((path_ / "storage").string() + "rbt4\\" + name);
    }

  private:
    fs::path path_;
};

inline std::unique_ptr<Driver> startGame(const fs::path& data, platform::ScreenSize screen,
                                         uint64_t seed) {
    Driver::Options o;
    o.screen = screen;
    o.dataFolder = data;
    o.appFolder = FROTH_BUILD_DIR;
    o.seed = seed;
    return std::make_unique<Driver>(std::move(o));
}

inline int canvasState(Driver& d) {
    return d.canvas() ? d.canvas()->canvasState() : -1;
}
inline int screenState(Driver& d) {
    return d.canvas() && d.canvas()->gameMenu() ? d.canvas()->gameMenu()->screenState() : -1;
}
inline Gameworld* world(Driver& d) {
    return d.canvas() ? realGameworld(d.canvas()->gameWorld()) : nullptr;
}
inline bool atMainMenu(Driver& d) {
    return canvasState(d) == Codes::CANVAS_STATE_IN_MENU &&
           screenState(d) == GameMenu::STATE_MAIN_MENU && !d.status()["buttons"].empty();
}

// Taps the middle of the live button with `id`; false when none shows.
inline bool tapButton(Driver& d, int id) {
    const json live = d.status()["buttons"];
    for (const auto& b : live) {
        if (b["id"].get<int>() != id) continue;
        d.platform().tap(b["x"].get<int>() + b["width"].get<int>() / 2,
                         b["y"].get<int>() + b["height"].get<int>() / 2);
        return true;
    }
    return false;
}

constexpr int SAFE_TOUCH_Y = 300;

// One step of the way a player gets back to the main menu from wherever the
// game is: answer boxes, tap through the opening and the match's full-screen
// pages, quit a match through its pause menu, and back out of the menus. The
// back key is never pressed on the main menu itself, which would quit.
inline void stepTowardsMainMenu(Driver& d, int round) {
    // A point every screen takes as a touch of the canvas.
    const int x = d.platform().fullScreenSize().width / 2;
    const int y = std::min(d.platform().fullScreenSize().height / 2, SAFE_TOUCH_Y);
    d.platform().activate();
    const json s = d.status();
    if (std::getenv("FROTH_STRESS_TRACE"))
        std::fprintf(stderr, "way back %d: canvas %d screen %d match %d box %d\n", round,
                     canvasState(d), screenState(d), world(d) ? world(d)->state : -1,
                     !s["box"].is_null());
    const int canvas = canvasState(d);
    if (!s["box"].is_null()) {
        d.platform().pressBack();
    } else if (canvas == Codes::CANVAS_STATE_COMPANY_LOGO) {
        d.platform().tap(x, y);
    } else if (canvas == Codes::CANVAS_STATE_IN_GAME) {
        Gameworld* m = world(d);
        const int state = m ? m->state : -1;
        if (m && m->isPlayState()) {
            // The pause button; once paused the menu state takes over.
            if (!tapButton(d, 0)) d.platform().pressBack();
        } else if (state == MatchFields::STATE_LEVEL_OVER) {
            tapButton(d, Gameworld::ITEM_STATS_MENU);
        } else if (round % 2 == 0) {
            d.platform().pressBack();
        } else {
            d.platform().tap(x, y);
        }
    } else if (canvas == Codes::CANVAS_STATE_IN_MENU) {
        const int screen = screenState(d);
        if (screen == GameMenu::STATE_PAUSE) {
            tapButton(d, PauseScreen::ITEM_PAUSE_MENU_QUIT_TO_MENU);
        } else if (screen != GameMenu::STATE_MAIN_MENU) {
            d.platform().pressBack();
        }
    }
    d.frames(6);
}

// From the main menu into the first zone's first level and on to its pause
// menu, by taps alone (a box on the way is answered with the back key).
// False when the pause menu does not come within `rounds` steps.
inline bool toPauseMenu(Driver& d, int rounds) {
    const int x = d.platform().fullScreenSize().width / 2;
    const int y = std::min(d.platform().fullScreenSize().height / 2, SAFE_TOUCH_Y);
    for (int i = 0; i < rounds && !d.platform().exitRequested(); ++i) {
        const json s = d.status();
        const int canvas = canvasState(d);
        if (!s["box"].is_null()) {
            d.platform().pressBack();
        } else if (canvas == Codes::CANVAS_STATE_IN_MENU) {
            const int screen = screenState(d);
            if (screen == GameMenu::STATE_PAUSE) return true;
            // Play on the main menu, the first zone on zone selection: both id 0.
            if (screen == GameMenu::STATE_MAIN_MENU || screen == GameMenu::STATE_ZONE_SELECTION)
                tapButton(d, 0);
        } else if (canvas == Codes::CANVAS_STATE_IN_GAME) {
            Gameworld* m = world(d);
            const int state = m ? m->state : -1;
            // The pause button while aiming, the Play tab on the zone intro: both id 0.
            if (state == MatchFields::STATE_MANAGER || (m && m->isAiming())) {
                tapButton(d, 0);
            } else if (state == MatchFields::STATE_GAME_TUTORIAL) {
                d.platform().tap(x, y);
            }
        }
        d.frames(6);
    }
    return false;
}

// Runs the way back for at most `rounds` steps; true once on the main menu.
inline bool backToMainMenu(Driver& d, int rounds) {
    for (int i = 0; i < rounds && !d.platform().exitRequested(); ++i) {
        if (atMainMenu(d)) return true;
        stepTowardsMainMenu(d, i);
    }
    return atMainMenu(d);
}

}  // namespace stress
