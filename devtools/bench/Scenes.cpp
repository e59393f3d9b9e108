/*
 * Brings one running game to a wanted screen by taps and the back key, and judges the arrival by
 * the state the game reports. A tap looks up a button by id in the driver's status, presses its
 * middle and lets some frames pass. Longer waits go through until, which runs frames up to a limit
 * and presses back on boxes that open meanwhile. The steps share one Driver, so each depends on
 * where the last one left the game.
 */
#include "bench/Scenes.h"

#include <unistd.h>

#include "constants/Codes.h"
#include "database/GameRMS.h"
#include "game/frontend/GalleryScreen.h"
#include "game/frontend/GameMenu.h"
#include "game/frontend/MainMenuScreen.h"
#include "game/frontend/PauseScreen.h"
#include "game/match/Gameworld.h"
#include "game/match/ZoneIntroScreen.h"
#include "game/shell/GameCanvas.h"
#include "interfaces/GameContext.h"

namespace fs = std::filesystem;
using nlohmann::json;
using Match = MatchFields;

namespace {

constexpr int SETTLE_FRAMES = 12;
constexpr int PAUSE_BUTTON = 0;

}  // namespace

Scenes::Scenes(platform::ScreenSize screen, const fs::path& appFolder) {
    Driver::Options o;
    o.screen = screen;
    o.appFolder = appFolder;
    driver_ = std::make_unique<Driver>(std::move(o));
}

// The answer is -1 when there is no canvas, no real Gameworld or no match on screen. A value of 0
// or more therefore also tells callers that the canvas and its Gameworld can be used.
int Scenes::matchState() {
    GameCanvas* c = driver_->canvas();
    Gameworld* w = c ? realGameworld(c->gameWorld()) : nullptr;
    return w && c->canvasState() == Codes::CANVAS_STATE_IN_GAME ? w->state : -1;
}

int Scenes::screenState() {
    GameCanvas* c = driver_->canvas();
    return c && c->gameMenu() && c->canvasState() == Codes::CANVAS_STATE_IN_MENU
               ? c->gameMenu()->screenState()
               : -1;
}

bool Scenes::boxOpen() {
    return !driver_->status()["box"].is_null();
}

bool Scenes::tap(int id) {
    // While a box is open the driver lists the box's buttons alone, so an id of the screen behind
    // it is normally not found and the tap answers false.
    const json live = driver_->status()["buttons"];
    for (const auto& b : live) {
        if (b["id"].get<int>() != id) continue;
        // The middle of the button: x 100 with width 50 is pressed at 125.
        driver_->platform().tap(b["x"].get<int>() + b["width"].get<int>() / 2,
                                b["y"].get<int>() + b["height"].get<int>() / 2);
        // The game needs frames to act on the tap; callers read the new state right after this
        // returns.
        settle(SETTLE_FRAMES);
        return true;
    }
    return false;
}

void Scenes::tapMiddle() {
    const auto size = driver_->platform().fullScreenSize();
    driver_->platform().tap(size.width / 2, size.height / 2);
}

void Scenes::settle(int frames) {
    for (int i = 0; i < frames; ++i) frame();
}

// Runs frames until `done`, confirming boxes on the way.
bool Scenes::until(bool (Scenes::*done)(), int maxFrames) {
    // The test comes before each frame and once more after the loop, so a state reached in the
    // very last frame still counts.
    for (int i = 0; i < maxFrames; ++i) {
        if ((this->*done)()) return true;
        if (boxOpen()) driver_->platform().pressBack();
        frame();
    }
    return (this->*done)();
}

bool Scenes::aiming() {
    return matchState() == Match::STATE_CURSOR_MOVE && !boxOpen();
}

bool Scenes::toMainMenu() {
    if (!driver_->started()) return false;
    auto ready = [&] {
        return screenState() == GameMenu::STATE_MAIN_MENU && !boxOpen() &&
               !driver_->status()["buttons"].empty();
    };
    // At most 3000 frames. Outside a box the middle is tapped on every tenth frame, which moves on
    // screens that wait for a touch.
    for (int i = 0; i < 3000 && !ready(); ++i) {
        if (boxOpen()) {
            driver_->platform().pressBack();
        } else if (i % 10 == 0) {
            tapMiddle();
        }
        frame();
    }
    settle(SETTLE_FRAMES);
    return screenState() == GameMenu::STATE_MAIN_MENU;
}

bool Scenes::toHelp() {
    // The result is not checked here, because the help tap that follows decides whether the step
    // worked.
    tap(MainMenuScreen::ITEM_MAIN_MENU_SETTING_TAB);
    return tap(MainMenuScreen::ITEM_MAIN_MENU_HELP) && screenState() == GameMenu::STATE_HELP;
}

bool Scenes::toHallOfFame() {
    tap(GameMenu::ITEM_BACK);
    if (!tap(MainMenuScreen::ITEM_VELMORA_BTN)) return false;
    // The welcome screen may or may not come first; when it does, a tap near the top edge, at y 5,
    // leaves it.
    if (screenState() == GameMenu::STATE_WELCOME_HALL_OF_FAME) {
        driver_->platform().tap(driver_->platform().fullScreenSize().width / 2, 5);
        settle(SETTLE_FRAMES);
    }
    return screenState() == GameMenu::STATE_HALL_OF_FAME;
}

bool Scenes::toZoneSelection() {
    driver_->platform().pressBack();
    settle(SETTLE_FRAMES);
    return tap(MainMenuScreen::ITEM_MAIN_MENU_PLAY) &&
           screenState() == GameMenu::STATE_ZONE_SELECTION;
}

// Serves until as its test but also acts: it presses the first live button once the manager's play
// tab shows, and taps through the tutorial. A press through tap runs 12 frames of its own, which
// until does not count.
bool Scenes::onLevelStart() {
    const int s = matchState();
    if (s == Match::STATE_MANAGER) {
        Gameworld* w = realGameworld(driver_->canvas()->gameWorld());
        if (w->intro().showManagerPlayTab) {
            const json live = driver_->status()["buttons"];
            if (!live.empty()) tap(live[0]["id"].get<int>());
        }
    } else if (s == Match::STATE_GAME_TUTORIAL) {
        tapMiddle();
    }
    // Reads the state afresh, since the taps above may have changed it.
    return aiming();
}

bool Scenes::toAiming() {
    if (!tap(0)) return false;  // zone 1
    return until(&Scenes::onLevelStart, 5000);
}

bool Scenes::toPowerBar() {
    // The state is read before each tap, so tapping stops once the cursor phase ends and no
    // further tap falls on the power bar. tapMiddle runs no frames itself, hence the short settle.
    for (int attempt = 0; attempt < 5 && matchState() == Match::STATE_CURSOR_MOVE; ++attempt) {
        tapMiddle();
        settle(2);
    }
    return matchState() == Match::STATE_VELOCITY_BAR;
}

bool Scenes::toPause() {
    return tap(PAUSE_BUTTON) && screenState() == GameMenu::STATE_PAUSE;
}

bool Scenes::toQuitQuestion() {
    // Quitting with nothing won asks first, on the first quit.
    driver_->canvas()->context().rms.QUIT_TO_MENU_COUNTER = PauseScreen::QUIT_ASK_AT_A;
    tap(PauseScreen::ITEM_PAUSE_MENU_QUIT_TO_MENU);
    return boxOpen();
}

bool Scenes::backToAiming() {
    driver_->platform().pressBack();
    settle(SETTLE_FRAMES);
    // Any match state is accepted when aiming is not reached in time; keepPlaying can carry on
    // from there.
    return until(&Scenes::onLevelStart, 5000) || matchState() >= 0;
}

// Makes at most one move per call and does nothing in states not named here, such as a ball in
// flight, so the caller must run frames between calls.
void Scenes::keepPlaying() {
    const int s = matchState();
    if (boxOpen()) {
        driver_->platform().pressBack();
    } else if (s == Match::STATE_CURSOR_MOVE || s == Match::STATE_VELOCITY_BAR) {
        tapMiddle();
    } else if (s == Match::STATE_LEVEL_OVER || s == Match::STATE_LOSE) {
        tap(Gameworld::ITEM_STATS_REPLAY);
    } else if (s < 0 || s == Match::STATE_ADD || s == Match::STATE_SHOW_BONUS_UNLOCK_IMG) {
        tapMiddle();
    }
}

bool Scenes::restartLevel() {
    // Waits with the plain test, not onLevelStart, so that a match is only watched here until the
    // player may aim. Pausing starts from that point.
    if (!until(&Scenes::aiming, 5000)) return false;
    if (!toPause()) return false;
    if (!tap(PauseScreen::ITEM_PAUSE_MENU_REPLAY)) return false;
    return until(&Scenes::onLevelStart, 5000);
}
