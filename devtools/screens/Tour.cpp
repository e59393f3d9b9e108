/*
 * Walks the running game through its screens and has a camera picture them, noting each step that
 * fails. tourEverything() makes two passes, one on a fresh save and one on a save with everything
 * won; each Tour writes its save first and then starts its own Driver on it. openToMainMenu() has
 * to succeed before the visit methods, which find buttons by id in the driver's status and let
 * frames pass after a tap. observe() names the current screen and pictures a name only the first
 * time it is met, while shoot() takes a picture under the name it is given without that check.
 */
#include "screens/Tour.h"

#include <algorithm>
#include <iostream>
#include <map>

#include "constants/Codes.h"
#include "database/GameRMS.h"
#include "game/frontend/GalleryScreen.h"
#include "game/frontend/GameMenu.h"
#include "game/frontend/HelpScreen.h"
#include "game/frontend/MainMenuScreen.h"
#include "game/frontend/PauseScreen.h"
#include "game/match/Gameworld.h"
#include "game/match/ZoneIntroScreen.h"
#include "game/shell/GameCanvas.h"
#include "interfaces/GameContext.h"
#include "platform/Files.h"

namespace fs = std::filesystem;
using nlohmann::json;

namespace {

using Menu = GameMenu;
using Main = MainMenuScreen;
using Match = MatchFields;

// A screen is named by what the player sees, so the pictures sort into a
// readable list.
const std::map<int, std::string> CANVAS_NAMES{
    {Codes::CANVAS_STATE_COMPANY_LOGO, "opening-logo"},
    {Codes::CANVAS_STATE_FORTH_ANIMATION, "opening-froth"},
    {Codes::CANVAS_STATE_LOADING, "loading"},
};

// Looked up only while the canvas is in its menu state; a state without an entry is still
// pictured, under "menu-" and its number.
const std::map<int, std::string> MENU_NAMES{
    {Menu::STATE_MAIN_MENU, "main-menu"},
    {Menu::STATE_HELP, "help"},
    {Menu::STATE_ACHIVMENT, "statistics"},
    {Menu::STATE_ABOUT, "about"},
    {Menu::STATE_PAUSE, "pause"},
    {Menu::STATE_ZONE_SELECTION, "zone-selection"},
    {Menu::STATE_HALL_OF_FAME, "hall-of-fame"},
    {Menu::STATE_HALL_OF_FAME_SHOW_LARGE_IMAGE, "hall-of-fame-viewer"},
    {Menu::STATE_BONUS_CUP_SCREEN, "bonus-gallery"},
    {Menu::STATE_BONUS_SCREEN_SHOW_LARGE_IMAGE, "bonus-viewer"},
    {Menu::STATE_WELCOME_HALL_OF_FAME, "hall-of-fame-welcome"},
    {Menu::STATE_LANGUAGE_SELECTION, "language"},
};

// throwOnce() and visitMatch() put some of these names into seen_ by hand. The spellings must stay
// the same in both places, or observe() pictures those screens a second time.
const std::map<int, std::string> MATCH_NAMES{
    {Match::STATE_MANAGER, "match-intro"},
    {Match::STATE_GAME_TUTORIAL, "match-tutorial"},
    {Match::STATE_LOADING, "match-loading"},
    {Match::STATE_CURSOR_MOVE, "match-aiming-direction"},
    {Match::STATE_VELOCITY_BAR, "match-aiming-power"},
    {Match::STATE_USER_PLAYING, "match-ball-in-flight"},
    {Match::STATE_AI_CURSOR_MOVE, "match-opponent-aiming"},
    {Match::STATE_AI_PLAYING, "match-opponent-throw"},
    {Match::STATE_LEVEL_OVER, "match-result"},
    {Match::STATE_RATE_US, "match-rate-us"},
    {Match::STATE_ADD, "match-reward-picture"},
    {Match::STATE_SHOW_BONUS_UNLOCK_IMG, "match-bonus-picture"},
    {Match::STATE_LOSE, "match-lose"},
};

constexpr int PAUSE_BUTTON = 0;
constexpr int LEVELS_PER_ZONE = 5;
// At 16 ms a frame this is 192 ms of game time, given to slides and screen changes before a
// picture or the next tap.
constexpr int SETTLE_FRAMES = 12;

std::string nameOr(const std::map<int, std::string>& names, int key, const std::string& kind) {
    auto it = names.find(key);
    return it != names.end() ? it->second : kind + "-" + std::to_string(key);
}

// The first few words of a box's text, as letters and dashes.
std::string slug(const std::string& text) {
    std::string out;
    int words = 0;
    // The bytes are read as unsigned because std::isalnum is undefined for negative values, which
    // a plain char can hold in UTF-8 text.
    for (unsigned char ch : text) {
        if (std::isalnum(ch)) {
            out += static_cast<char>(std::tolower(ch));
        } else if (!out.empty() && out.back() != '-') {
            // The separator after the fourth word ends the scan: "Do you want to quit?" gives
            // "do-you-want-to". An apostrophe separates as well, so "don't" counts as two words.
            if (++words == 4) break;
            out += '-';
        }
    }
    while (!out.empty() && out.back() == '-') out.pop_back();
    return out;
}

fs::path makeDataFolder() {
    // mkdtemp creates the folder and overwrites the X's in this string, so it must be writable,
    // and afterwards it holds the real path. Each Tour thus gets a folder of its own and no saves
    // carry over from another.
    std::string pattern = (fs::temp_directory_path() / "froth-screens-XXXXXX").string();
    if (!mkdtemp(pattern.data())) throw std::runtime_error("cannot make a temporary data folder");
    return pattern;
}

}  // namespace

Tour::Tour(Options options) : options_(std::move(options)) {
    const fs::path data = makeDataFolder();
    fs::create_directories(data / "storage");
    {
        // Written as the game itself writes them, so the game reads them back as saved.
        platform::Files files(options_.appFolder, data / "storage");
        // The language and the saved state must be on disk before the Driver below starts the game
        // on the same folder. The inner block also ends these two objects before the game opens
        // the storage itself.
        GameRMS rms(files);
        rms.saveLanguageIndex(options_.language);
        if (options_.savedState) options_.savedState(rms);
    }
    Driver::Options d;
    d.screen = options_.screen;
    d.dataFolder = data;
    d.appFolder = options_.appFolder;
    // One frame only, so that the loading screen can be pictured too.
    d.maxLoadingFrames = 1;
    driver_ = std::make_unique<Driver>(std::move(d));
}

Tour::~Tour() {
    // Copied, because dataFolder() returns a reference into the driver that the next line
    // destroys. The game goes before its folder does, and the error_code form of remove_all
    // reports a failure without throwing out of the destructor.
    const fs::path data = driver_->dataFolder();
    driver_.reset();
    std::error_code ec;
    fs::remove_all(data, ec);
}

// Returns -1 when there is no canvas; screenState() and matchState() do likewise for a missing
// menu or match, so callers can compare states without null checks.
int Tour::canvasState() {
    GameCanvas* c = driver_->canvas();
    return c ? c->canvasState() : -1;
}

int Tour::screenState() {
    GameCanvas* c = driver_->canvas();
    return c && c->gameMenu() ? c->gameMenu()->screenState() : -1;
}

int Tour::matchState() {
    GameCanvas* c = driver_->canvas();
    Gameworld* w = c ? realGameworld(c->gameWorld()) : nullptr;
    return w ? w->state : -1;
}

// Open is not yet visible: this turns true as soon as the status reports a box, while boxShown()
// also wants its drawing timer above 0. Pictures wait for the second.
bool Tour::boxOpen() {
    return !status()["box"].is_null();
}

bool Tour::boxShown() {
    GameCanvas* c = driver_->canvas();
    if (!c) return false;
    // The plain box goes first, in drawing as in touches.
    if (c->dialogBox().isPopUpGenerated()) return c->dialogBox().timeDelayToRender > 0;
    return c->iconBox().isPopUpGenerated() && c->iconBox().timeDelayToRender > 0;
}

void Tour::frames(int n) {
    driver_->frames(n);
}

void Tour::tapAt(int x, int y) {
    driver_->execute("tap " + std::to_string(x) + " " + std::to_string(y));
}

void Tour::tapMiddle() {
    const auto size = options_.screen;
    tapAt(size.width / 2, size.height / 2);
}

// Sends a tap to the centre of the live button with this id: x 100 and width 60 give 130. True
// means that the tap was sent, not that the game acted on it; on false nothing was sent and no
// frame has passed. Ids repeat between screens (0 is both the pause button and zone 1), so the
// caller must know which screen is up.
bool Tour::tap(int id) {
    // Kept in a variable of its own, since looping straight over status()["buttons"] would refer
    // into a temporary that is already gone.
    const json live = status()["buttons"];
    for (const auto& b : live) {
        if (b["id"].get<int>() != id) continue;
        tapAt(b["x"].get<int>() + b["width"].get<int>() / 2,
              b["y"].get<int>() + b["height"].get<int>() / 2);
        frames(2);
        return true;
    }
    return false;
}

// Taps the first live button whose id is not in `skip` (a gallery card).
bool Tour::tapAny(const std::set<int>& skip) {
    const json live = status()["buttons"];
    for (const auto& b : live) {
        if (skip.count(b["id"].get<int>())) continue;
        return tap(b["id"].get<int>());
    }
    return false;
}

void Tour::back() {
    driver_->execute("back");
    frames(2);
}

// The number rises only when the camera succeeds, so a failed picture leaves no gap. In run "a"
// with four pictures written, "help" becomes "a-05-help"; the zero keeps the names in order up to
// 99. Having no camera counts as a failure and is noted.
void Tour::shoot(const std::string& name) {
    std::string number = std::to_string(written_ + 1);
    if (number.size() < 2) number.insert(0, "0");
    const std::string picture = options_.run + "-" + number + "-" + name;
    if (options_.camera && options_.camera->take(picture, *driver_)) {
        ++written_;
    } else {
        note("cannot take " + picture);
    }
}

// The canvas state picks the table, and the menu or match state picks the name in it. An open box
// adds the start of its text, so the same screen with another question counts as a new one:
// "main-menu-box-do-you-want-to".
std::string Tour::describe() {
    const json s = status();
    std::string name;
    const int canvas = canvasState();
    if (canvas == Codes::CANVAS_STATE_IN_MENU) {
        name = nameOr(MENU_NAMES, screenState(), "menu");
    } else if (canvas == Codes::CANVAS_STATE_IN_GAME) {
        name = nameOr(MATCH_NAMES, matchState(), "match");
    } else {
        name = nameOr(CANVAS_NAMES, canvas, "canvas");
    }
    if (!s["box"].is_null()) name += "-box-" + slug(s["box"].get<std::string>());
    return name;
}

void Tour::observe() {
    // A box that has opened but is not drawn yet is pictured once it shows.
    if (boxOpen() && !boxShown()) return;
    const std::string name = describe();
    if (options_.trace && name != lastSeen_) {
        std::cerr << options_.run << " frame " << driver_->platform().framesRun() << ": " << name
                  << "\n";
        lastSeen_ = name;
    }
    // The name is recorded before the picture is taken, so a failed picture is noted once and not
    // tried again on each frame.
    if (seen_.insert(name).second) shoot(name);
}

void Tour::answerBox() {
    // A box is drawn once its drawing timer passes 0: the frame after it
    // opens, or seconds later for the login question. A question is answered
    // no, an alert confirmed: the back key does both.
    constexpr int MAX_WAIT_FRAMES = 1000;
    for (int i = 0; i < MAX_WAIT_FRAMES && boxOpen() && !boxShown(); ++i) frames(1);
    if (!boxShown()) note("a box never showed: " + describe());
    // Has to come before the back key, which closes the box.
    observe();
    driver_->execute("back");
    frames(1);
}

// Runs frames until `done` holds, answering boxes on the way so that none can block the wait. The
// condition is tested before each frame, so one that already holds costs no time, and once more
// after the last frame. Frames spent inside answerBox() do not count towards maxFrames.
bool Tour::until(const std::function<bool()>& done, int maxFrames) {
    for (int i = 0; i < maxFrames; ++i) {
        if (done()) return true;
        if (boxOpen()) answerBox();
        frames(1);
        observe();
    }
    return done();
}

bool Tour::openToMainMenu() {
    frames(1);
    observe();
    // The driver was told to give up after one frame, so the real wait for loading happens here:
    // up to 5000 frames, or 80 seconds of game time.
    if (!until([&] { return canvasState() != Codes::CANVAS_STATE_LOADING; }, 5000)) {
        note("loading never ended: " + driver_->startFailure());
        return false;
    }
    // The login question comes a moment into the opening; picture it, then decline.
    for (int i = 0; i < 2000 && canvasState() != Codes::CANVAS_STATE_IN_MENU; ++i) {
        if (boxOpen()) {
            answerBox();
        } else if (canvasState() == Codes::CANVAS_STATE_COMPANY_LOGO && i > 30 && i % 10 == 0) {
            tapMiddle();
        }
        frames(1);
        if (canvasState() == Codes::CANVAS_STATE_FORTH_ANIMATION) frames(3);
        // The menu is left out here because its buttons are still sliding in. Picturing it now
        // would put its name in seen_, and the settled menu below would then be skipped.
        if (canvasState() != Codes::CANVAS_STATE_IN_MENU) observe();
    }
    // The menu's buttons slide in before they take touches.
    for (int i = 0; i < 1000 && status()["buttons"].empty(); ++i) frames(1);
    frames(SETTLE_FRAMES);
    observe();
    if (screenState() != Menu::STATE_MAIN_MENU) note("the opening did not end on the main menu");
    return screenState() == Menu::STATE_MAIN_MENU;
}

void Tour::visitDrawer(int tab, const std::string& name) {
    // The same tab opens the drawer and, tapped again below, closes it, leaving the main menu as
    // it was for the next visit.
    if (!tap(tab)) return note("no drawer tab " + std::to_string(tab));
    frames(SETTLE_FRAMES);
    // describe() knows states and boxes but not drawers, so observe() would see only a main menu
    // it has already pictured. The name is therefore given by hand.
    shoot("main-menu-" + name + "-drawer");
    tap(tab);
    frames(SETTLE_FRAMES);
}

void Tour::visitHelp() {
    tap(Main::ITEM_MAIN_MENU_SETTING_TAB);
    frames(SETTLE_FRAMES);
    if (!tap(Main::ITEM_MAIN_MENU_HELP)) return note("no help button in the settings drawer");
    frames(SETTLE_FRAMES);
    shoot("help-page-1");
    // The tap in the condition turns the page. The loop ends when the right arrow is no longer
    // among the live buttons, or after page 9 at the latest. All the pages share one screen state,
    // hence the numbered names.
    for (int page = 2; page < 10 && tap(HelpScreen::ITEM_HELP_SCREEN_RIGHT_ARROW); ++page) {
        frames(SETTLE_FRAMES);
        shoot("help-page-" + std::to_string(page));
    }
    if (!tap(Menu::ITEM_BACK)) back();
}

void Tour::visitMenus() {
    visitDrawer(Main::ITEM_MAIN_MENU_SETTING_TAB, "settings");
    visitDrawer(Main::ITEM_MAIN_MENU_SHARE_TAB, "share");
    visitHelp();
    const std::pair<int, const char*> drawerScreens[] = {
        {Main::ITEM_MAIN_MENU_ACHIVMENT, "statistics"}, {Main::ITEM_MAIN_MENU_ABOUT, "about"}};
    for (auto [id, what] : drawerScreens) {
        // Each of these screens is reached through the settings drawer, so the drawer is opened
        // afresh every time round.
        tap(Main::ITEM_MAIN_MENU_SETTING_TAB);
        frames(SETTLE_FRAMES);
        if (!tap(id)) {
            note(std::string("no ") + what + " button in the settings drawer");
            continue;
        }
        frames(SETTLE_FRAMES);
        observe();
        if (!tap(Menu::ITEM_BACK)) back();
    }
    if (tap(Main::ITEM_MAIN_MENU_LANGUAGE_SCLECTION)) {
        frames(SETTLE_FRAMES);
        observe();
        // Leaves without tapping a language, so the rest of the run stays in the one set by the
        // options.
        back();
    } else {
        note("no language button on the main menu");
    }
    // The brand's logo opens a box about the brand.
    if (tap(Main::ITEM_MAIN_MENU_VELMORA_LOGO)) {
        frames(SETTLE_FRAMES);
        if (boxOpen()) answerBox();
        frames(SETTLE_FRAMES);
    }
    visitGalleries(false);
    frames(SETTLE_FRAMES);
}

// Expects the main menu and goes back to it at the end. `unlocked` says whether cards are there to
// open; without it the galleries are only pictured.
void Tour::visitGalleries(bool unlocked) {
    if (!tap(Main::ITEM_VELMORA_BTN)) return note("no Hall of Fame button on the main menu");
    frames(SETTLE_FRAMES);
    if (screenState() == Menu::STATE_WELCOME_HALL_OF_FAME) {
        observe();
        // The welcome screen gives way to a touch anywhere.
        const auto& c = driver_->app().constants();
        tapAt(static_cast<int>(c.CANVAS_HALF_WIDTH), 5);
        frames(SETTLE_FRAMES);
    }
    const std::string suffix = unlocked ? "-unlocked" : "-empty";
    // Buttons of the galleries that are not cards. tapAny() takes whatever else is live for a
    // card, so a new control on these screens must be added here or it may be tapped in place of
    // one.
    const std::set<int> galleryButtons{
        GalleryScreen::ITEM_LEFT_ARROW, GalleryScreen::ITEM_RIGHT_ARROW,
        GalleryScreen::ITEM_VELMORA_BACK_BTN, GalleryScreen::ITEM_VELMORA_BONUS_IMG_BTN,
        GalleryScreen::ITEM_BONUS_BACK_BTN};
    // Pictures the gallery, then opens the first card in view and comes back, so that the next
    // step finds the gallery again.
    auto galleryAndViewer = [&](const std::string& gallery) {
        shoot(gallery + suffix);
        if (!unlocked) return;
        if (!tapAny(galleryButtons)) return note("no card in view on the " + gallery);
        frames(SETTLE_FRAMES);
        observe();
        back();
        frames(SETTLE_FRAMES);
    };
    galleryAndViewer("hall-of-fame");
    if (tap(GalleryScreen::ITEM_VELMORA_BONUS_IMG_BTN)) {
        frames(SETTLE_FRAMES);
        galleryAndViewer("bonus-gallery");
        tap(GalleryScreen::ITEM_BONUS_BACK_BTN);
        frames(SETTLE_FRAMES);
    } else {
        note("no bonus gallery button on the Hall of Fame");
    }
    back();
    frames(SETTLE_FRAMES);
}

// The zone intro's Play tab, once it has come in.
void Tour::leaveIntro() {
    // The driver lists the tab before it shows; it takes touches only once shown.
    auto tabShown = [&] {
        Gameworld* w = realGameworld(driver_->canvas()->gameWorld());
        // Also done when the match has already left the intro, since there is then no tab to wait
        // for.
        return matchState() != Match::STATE_MANAGER || (w && w->intro().showManagerPlayTab);
    };
    until(tabShown, 2000);
    if (matchState() == Match::STATE_MANAGER) {
        frames(SETTLE_FRAMES);
        observe();
        // With nothing to skip, this taps the first live button the driver lists.
        tapAny({});
    }
}

// Works from the main menu or from the zone selection, so zones can be started one after another
// wherever the last match was left. True only when the canvas has really entered the match.
bool Tour::startZone(int zone) {
    if (screenState() != Menu::STATE_ZONE_SELECTION) {
        if (!tap(Main::ITEM_MAIN_MENU_PLAY)) return false;
        frames(SETTLE_FRAMES);
    }
    shoot("zone-selection-" + std::to_string(zone));
    // Zones count from 1 and their button ids from 0: zone 2 is button 1.
    if (!tap(zone - 1)) {
        note("zone " + std::to_string(zone) + " cannot be chosen");
        return false;
    }
    frames(SETTLE_FRAMES);
    observe();
    return canvasState() == Codes::CANVAS_STATE_IN_GAME;
}

// Taps the middle until the match leaves `state`; false when it never does.
bool Tour::tapToLeave(int state) {
    for (int attempt = 0; attempt < 5; ++attempt) {
        tapMiddle();
        // One frame is enough to see whether the tap was taken. If it was not, a pause follows
        // before the next try, five tries in all.
        frames(1);
        if (matchState() != state) return true;
        if (options_.trace) std::cerr << options_.run << ": a tap was not taken\n";
        frames(SETTLE_FRAMES);
    }
    return false;
}

void Tour::throwOnce() {
    if (!until([&] { return matchState() == Match::STATE_CURSOR_MOVE; }, 3000))
        return note("aiming never began");
    frames(20);
    shoot("match-aiming-direction");
    // A throw takes two taps: the first ends the choice of direction, the second the choice of
    // power. A state that never changes ends the attempt with a note.
    if (!tapToLeave(Match::STATE_CURSOR_MOVE)) return note("the direction tap is never taken");
    frames(15);
    shoot("match-aiming-power");
    if (!tapToLeave(Match::STATE_VELOCITY_BAR)) return note("the power tap is never taken");
    frames(10);
    shoot("match-ball-in-flight");
    // These three were just pictured at chosen moments; with their names in seen_, observe()
    // passes over them in the levels that follow.
    seen_.insert("match-aiming-direction");
    seen_.insert("match-aiming-power");
    seen_.insert("match-ball-in-flight");
}

// Opens the pause menu and asks to quit, over and over, until every question has been seen.
// Questions are told apart by their text, so a repeated one is answered but not pictured again,
// and 20 attempts are the limit.
void Tour::quitQuestions() {
    GameRMS& rms = driver_->canvas()->context().rms;
    std::set<std::string> asked;
    for (int attempt = 0; attempt < 20 && asked.size() < PauseScreen::QUIT_QUESTIONS; ++attempt) {
        if (!until([&] { return matchState() == Match::STATE_CURSOR_MOVE; }, 3000)) break;
        if (!tap(PAUSE_BUTTON)) return note("no pause button while aiming");
        frames(SETTLE_FRAMES);
        observe();
        // Puts the quit counter at the value where the game asks. It is set anew on each attempt,
        // so nothing depends on what the last quit left in it.
        rms.QUIT_TO_MENU_COUNTER = PauseScreen::QUIT_ASK_AT_A;
        if (!tap(PauseScreen::ITEM_PAUSE_MENU_QUIT_TO_MENU))
            return note("no quit on the pause menu");
        frames(2);
        if (!boxOpen()) return note("quitting with nothing won asked no question");
        for (int i = 0; i < SETTLE_FRAMES && !boxShown(); ++i) frames(1);
        const std::string text = status()["box"].get<std::string>();
        if (asked.insert(text).second) shoot("pause-quit-question-" + std::to_string(asked.size()));
        back();  // no: back into the match
        frames(SETTLE_FRAMES);
    }
    if (asked.size() < PauseScreen::QUIT_QUESTIONS) note("not every quit question was seen");
}

// Wins the level with the auto-clear power, which never runs out.
void Tour::playToLevelEnd() {
    // A won picture or bonus picture counts as the end too; visitMatch() then taps through it to
    // the result.
    auto over = [&] {
        const int s = matchState();
        return s == Match::STATE_LEVEL_OVER || s == Match::STATE_LOSE || s == Match::STATE_ADD ||
               s == Match::STATE_SHOW_BONUS_UNLOCK_IMG;
    };
    for (int i = 0; i < 20000 && !over(); ++i) {
        const int s = matchState();
        if (boxOpen()) {
            answerBox();
        } else if (s == Match::STATE_MANAGER) {
            leaveIntro();
        } else if (s == Match::STATE_GAME_TUTORIAL) {
            tapMiddle();
        } else if (s == Match::STATE_CURSOR_MOVE) {
            // The power is used only while aiming. In the other states of play the loop just lets
            // frames pass until aiming returns or the level is over.
            tap(Gameworld::ITEM_IN_GAME_AUTOCLR_POWER);
        }
        frames(1);
        observe();
    }
}

void Tour::loseOnTheClock() {
    auto lost = [&] { return matchState() == Match::STATE_LOSE; };
    // Nothing is thrown here: only boxes, the intro and the tutorial are answered, and the clock
    // does the rest. The limit of 20000 passes is at least 320 seconds of game time.
    for (int i = 0; i < 20000 && !lost(); ++i) {
        if (boxOpen()) answerBox();
        if (matchState() == Match::STATE_MANAGER) leaveIntro();
        if (matchState() == Match::STATE_GAME_TUTORIAL) tapMiddle();
        frames(1);
    }
    if (!lost()) return note("the clock never ran out");
    frames(30);
    shoot("match-lose");
    back();
    frames(SETTLE_FRAMES);
    observe();
}

void Tour::visitMatch() {
    if (!startZone(1)) return;
    // The intro's Play tab, then the tutorial's pages one by one.
    leaveIntro();
    frames(2);
    for (int page = 1; page < 10 && matchState() == Match::STATE_GAME_TUTORIAL; ++page) {
        frames(SETTLE_FRAMES);
        shoot("match-tutorial-" + std::to_string(page));
        tapMiddle();
        frames(2);
    }
    // The pages have been pictured one by one, so a tutorial met again in a later level is not
    // pictured by observe().
    seen_.insert("match-tutorial");
    // The result is ignored on purpose: if the loading state is missed, throwOnce() still waits
    // for aiming by itself.
    until([&] { return matchState() == Match::STATE_LOADING; }, 300);
    frames(30);
    observe();
    throwOnce();
    quitQuestions();
    // Five levels won: results, the rate-us step after the fourth, the reward after the fifth.
    for (int level = 1; level <= LEVELS_PER_ZONE; ++level) {
        playToLevelEnd();
        // A won picture shows before the result; a touch moves on.
        for (int i = 0; i < 20 && matchState() != Match::STATE_LEVEL_OVER; ++i) {
            frames(SETTLE_FRAMES * 2);
            observe();
            if (boxOpen()) answerBox();
            tapMiddle();
            frames(2);
        }
        frames(SETTLE_FRAMES * 4);
        if (level == 1 || level == LEVELS_PER_ZONE)
            shoot("match-result-level-" + std::to_string(level));
        if (!tap(Gameworld::ITEM_STATS_NEXT)) {
            note("no Next on the result of level " + std::to_string(level));
            // Without Next there is no way on to the following level, so the rest of the match
            // visit is given up.
            return;
        }
        frames(SETTLE_FRAMES);
        observe();
    }
    loseOnTheClock();
}

void Tour::visitUnlocked() {
    tap(Main::ITEM_MAIN_MENU_SETTING_TAB);
    frames(SETTLE_FRAMES);
    if (tap(Main::ITEM_MAIN_MENU_ACHIVMENT)) {
        frames(SETTLE_FRAMES);
        shoot("statistics-played");
        if (!tap(Menu::ITEM_BACK)) back();
    }
    visitGalleries(true);
    // Zone 1 was played in the first run. A zone that does not start is skipped and the next one
    // still tried.
    for (int zone = 2; zone <= 3; ++zone) {
        if (!startZone(zone)) continue;
        leaveIntro();
        shoot("match-intro-zone-" + std::to_string(zone));
        frames(2);
        until([&] { return matchState() == Match::STATE_CURSOR_MOVE; }, 3000);
        frames(20);
        shoot("match-aiming-zone-" + std::to_string(zone));
        // With pictures won, quitting asks nothing.
        if (tap(PAUSE_BUTTON)) {
            frames(SETTLE_FRAMES);
            // Leaves the match so that the next startZone() finds a menu to start from.
            tap(PauseScreen::ITEM_PAUSE_MENU_QUIT_TO_MENU);
            frames(SETTLE_FRAMES);
            if (boxOpen()) answerBox();
        }
    }
}

namespace {

// Saved state of a player who has won everything, written through the
// game's own saves.
void everythingWon(GameRMS& rms) {
    // Each group of fields is set before the save call that follows it; a value changed after its
    // save would not reach the disk through that call.
    rms.ZONE_UNLOCK = GameRMS::ZONE_COUNT;
    rms.ZONE_ONE_SCORE = 12450;
    rms.ZONE_TWO_SCORE = 9870;
    rms.ZONE_THREE_SCORE = 15320;
    rms.saveZone();
    // 5 h 17 min 9 s, or 19029 seconds: hours, minutes and seconds all differ, so a mix-up would
    // show on the statistics screen.
    rms.GAME_PLAY_TIME = 5 * 3600 + 17 * 60 + 9;
    rms.LONGEST_STREAK = 12;
    rms.TOTAL_ATTEMPTS = 48;
    rms.saveGameStats();
    rms.ZONE1_COUNTER = GameRMS::MAX_ZONE_ONE_IMAGES;
    rms.ZONE2_COUNTER = GameRMS::MAX_ZONE_TWO_IMAGES;
    rms.ZONE3_COUNTER = GameRMS::MAX_ZONE_THREE_IMAGES;
    rms.isShowHOFWelcomeScreen = false;
    // visitUnlocked() has no step that taps through tutorial pages; with them on, its wait for
    // aiming would run to its limit.
    rms.isShowGameTutorialScreen = false;
    rms.saveZoneCounter();
    rms.BONUS_CUP_COUNTER = GameRMS::BONUS_SCREEN_TOTAL_VELMORA_SMALL_IMAGES;
    rms.BONUS_UNLOCK_ARRAY.fill(1);
    rms.SHOW_BONUS_POPUP_COUNTER = 0;
    rms.saveBonusCupCounter();
}

}  // namespace

TourResult tourEverything(Tour::Options options) {
    TourResult result;
    // Must run while the tour is still alive, as the pictures and problems are counted inside it.
    // It is called even when the opening failed, so that the reason reaches the result.
    auto finish = [&](Tour& tour) {
        result.pictures += tour.picturesWritten();
        result.problems.insert(result.problems.end(), tour.problems().begin(),
                               tour.problems().end());
    };
    {
        // Each Tour numbers its pictures from its own count, so the run letter keeps the names of
        // the two passes apart. The block ends the first game and removes its data folder before
        // the second one starts.
        options.run = "a";
        options.savedState = nullptr;
        Tour first(options);
        if (first.openToMainMenu()) {
            first.visitMenus();
            first.visitMatch();
        }
        finish(first);
    }
    {
        options.run = "b";
        options.savedState = everythingWon;
        Tour unlocked(options);
        if (unlocked.openToMainMenu()) unlocked.visitUnlocked();
        finish(unlocked);
    }
    return result;
}
