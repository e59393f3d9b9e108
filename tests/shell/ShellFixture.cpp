/*
 * Builds a throwaway application folder with generated pictures and runs the game over it
 * headless, frame by frame. The match and menu controllers are replaced by recorders that write
 * into one ControllerLog, which tests read to see what the game asked for and write to choose the
 * states it is told. A GameRun goes through its steps in order: the folder is made, start()
 * creates the platform and the application, load() steps until loading ends, and playOpening()
 * goes on to the menus.
 */
#include "shell/ShellFixture.h"

#include <algorithm>
#include <fstream>
#include <stdexcept>

#include "android_google_singleapk/LoadingOverlays.h"
#include "platform/Bitmap.h"
#include "resource/ResManager.h"

namespace shelltest {

TempDir::TempDir() {
    std::string pattern = (fs::temp_directory_path() / "froth-shell-XXXXXX").string();
    // mkdtemp replaces the XXXXXX in place, so the real folder name is in pattern only after this
    // call.
    if (!mkdtemp(pattern.data())) throw std::runtime_error("mkdtemp failed");
    path_ = pattern;
}

TempDir::~TempDir() {
    // With an error_code remove_all reports failure instead of throwing, which a destructor must
    // not do; a folder that cannot be removed is left behind.
    std::error_code ec;
    fs::remove_all(path_, ec);
}

// The whole picture gets one colour, alpha in the top byte: 0xFFFF0000 is opaque red. Missing
// parent folders are created, and a failed write throws so that a test stops here and not later on
// a missing picture.
void writePng(const fs::path& file, int width, int height, uint32_t argb) {
    fs::create_directories(file.parent_path());
    platform::Bitmap b(width, height, argb);
    if (!b.savePng(file.c_str())) throw std::runtime_error("cannot write " + file.string());
}

namespace {

void copyFile(const fs::path& from, const fs::path& to) {
    fs::create_directories(to.parent_path());
    // Overwriting lets two ids share a file name; without it the second copy would throw.
    fs::copy_file(from, to, fs::copy_options::overwrite_existing);
}

// A glyph table of seven fonts, each holding "abc" three pixels apart.
void writeGlyphTable(const fs::path& file) {
    fs::create_directories(file.parent_path());
    std::ofstream out(file, std::ios::binary);
    // Each font takes two lines: 27 characters, a to z and the space, then 28 offsets. The last
    // offset, 81, equals the width of the font strips that makeAppFolder writes, so the two must
    // change together.
    for (int f = 0; f < 7; ++f)
        out << "abcdefghijklmnopqrstuvwxyz "
               "\n0,3,6,9,12,15,18,21,24,27,30,33,36,39,42,45,48,51,54,57,60,63,66,69,72,75,78,"
               "81\n";
}

}  // namespace

// Returns root/app, filled for the one screen that c describes: picture sizes and folders both
// come from it. It also leaves small.png in root, beside the application folder.
fs::path makeAppFolder(const fs::path& root, const Constants& c) {
    const fs::path app = root / "app";
    fs::create_directories(app / "data");
    // Tests get a copy of the real data folder, so they may change its files without touching the
    // source tree.
    fs::copy(fs::path(FROTH_SOURCE_DIR) / "data", app / "data",
             fs::copy_options::recursive | fs::copy_options::overwrite_existing);
    writeGlyphTable(app / c.GAME_TIMER_WATCH_PATH / "font.txt");
    const fs::path loading = app / c.GAME_TIMER_WATCH_PATH;
    writePng(loading / LoadingOverlays::BACKGROUND_FILE, static_cast<int>(c.CANVAS_WIDTH), 720,
             0xFF204060u);
    writePng(loading / LoadingOverlays::DOT_FILE, 20, 20, 0xFF808080u);
    writePng(loading / LoadingOverlays::HIGHLIGHT_FILE, 20, 20, 0xFFFFFF00u);

    const fs::path set = app / "pictures" / c.GAME_RESOURCE_PATH;
    // One 8 by 8 picture is written once and copied under every name whose size does not matter.
    const fs::path small = root / "small.png";
    writePng(small, 8, 8, 0xFF336699u);
    auto place = [&](const std::string& name) {
        // An id may have no file name; joined to the folder, an empty name would point at the
        // folder itself and the copy would fail.
        if (!name.empty()) copyFile(small, set / name);
    };
    for (int id = 0; id < ResManager::GENERAL_IMAGE_COUNT; ++id)
        place(std::string(ResManager::generalFileName(id)));
    for (int id = 0; id < ResManager::VELMORA_IMAGE_COUNT; ++id)
        place(ResManager::brandFileName(id));
    for (int n = 0; n < ResManager::FONT_STRIP_COUNT; ++n) {
        writePng(set / ResManager::fontFileName(n), 81, 10, 0xFFFFFFFFu);
    }
    // The opening's pictures and the box buttons at sizes the layout can use.
    auto sized = [&](int id, int w, int h, uint32_t argb) {
        writePng(set / std::string(ResManager::generalFileName(id)), w, h, argb);
    };
    // These replace the small copies placed above, so they have to come after those loops, which
    // would otherwise overwrite them.
    sized(ResManager::IMAGE_DORVANE_SPLASH, LOGO_W, LOGO_H, 0xFFAA2222u);
    // The sheet must hold whole frames: its width is the frame width times the columns, its height
    // the frame height times the rows.
    sized(ResManager::IMAGE_CANE_ANIMATION, CAN_FRAME_W * static_cast<int>(c.CANE_COLUMNS),
          CAN_FRAME_H * static_cast<int>(c.CANE_ROWS), 0xFF22AA22u);
    sized(ResManager::IMAGE_BEER_ANIMATION, static_cast<int>(c.CANVAS_WIDTH), 200, 0xFFF5A623u);
    sized(ResManager::HAND, 3 * 30, 40, 0xFFEEDDCCu);
    sized(ResManager::RIGHT_BUTTON, 2 * BUTTON_W, BUTTON_H, 0xFF00FF00u);
    sized(ResManager::CANCEL_BUTTON, 2 * BUTTON_W, BUTTON_H, 0xFFFF0000u);
    sized(ResManager::RIGHT_POPUP_BTN_BIG, 4 * BUTTON_W, 2 * BUTTON_H, 0xFF00FF00u);
    sized(ResManager::WRONG_POPUP_BTN_BIG, 4 * BUTTON_W, 2 * BUTTON_H, 0xFFFF0000u);
    sized(ResManager::lOW_LEVEL_POP_UP_SCREEN, 300, 200, 0xFF402010u);
    return app;
}

// Matches the whole entry, arguments included: "menu.cycle 90" is found, "menu.cycle" alone is
// not.
bool ControllerLog::has(const std::string& call) const {
    return std::find(calls.begin(), calls.end(), call) != calls.end();
}

// Counts entries that begin with the prefix, so "menu.pointer" covers presses, releases and drags.
// By the same rule "match.cycle" also counts "match.cycleMyDialogBox" and
// "match.cycleDialogBoxWithIcon"; add the space after the name to count plain cycles.
int ControllerLog::count(const std::string& prefix) const {
    return static_cast<int>(std::count_if(
        calls.begin(), calls.end(), [&](const std::string& c) { return c.rfind(prefix, 0) == 0; }));
}

namespace {

// Gives entries such as "menu.pointerPressed 640 100", the form a test has to spell out when it
// looks for one.
std::string xy(const char* what, int x, int y) {
    return std::string(what) + " " + std::to_string(x) + " " + std::to_string(y);
}

// Plays no match; it notes each call except drawing and state queries. The log is held by
// reference and must outlive the controller.
class RecordingMatch : public MatchController {
  public:
    explicit RecordingMatch(ControllerLog& log) : log_(log) {}
    void init() override { log_.calls.push_back("match.init"); }
    void renderer() override {}
    void cycle(int ms) override { log_.calls.push_back("match.cycle " + std::to_string(ms)); }
    void processKeys() override { log_.calls.push_back("match.processKeys"); }
    void pointerPressed(int x, int y) override {
        log_.calls.push_back(xy("match.pointerPressed", x, y));
    }
    void pointerReleased(int x, int y) override {
        log_.calls.push_back(xy("match.pointerReleased", x, y));
    }
    void pointerDragged(int x, int y) override {
        log_.calls.push_back(xy("match.pointerDragged", x, y));
    }
    void cycleMyDialogBox() override { log_.calls.push_back("match.cycleMyDialogBox"); }
    void cycleDialogBoxWithIcon() override { log_.calls.push_back("match.cycleDialogBoxWithIcon"); }
    void switchToNextLevel() override { log_.calls.push_back("match.switchToNextLevel"); }
    // The game sees whatever match state the test has put in the log.
    int state() const override { return log_.matchState; }

  private:
    ControllerLog& log_;
};

class RecordingMenu : public MenuController {
  public:
    explicit RecordingMenu(ControllerLog& log) : log_(log) {}
    void init() override { log_.calls.push_back("menu.init"); }
    void renderer() override {}
    void cycle(int ms) override { log_.calls.push_back("menu.cycle " + std::to_string(ms)); }
    void processKeys() override { log_.calls.push_back("menu.processKeys"); }
    void pointerPressed(int x, int y) override {
        log_.calls.push_back(xy("menu.pointerPressed", x, y));
    }
    void pointerReleased(int x, int y) override {
        log_.calls.push_back(xy("menu.pointerReleased", x, y));
    }
    void pointerDragged(int x, int y) override {
        log_.calls.push_back(xy("menu.pointerDragged", x, y));
    }
    // The screen is stored as well as noted, so screenState() answers with the last one set, by
    // the game or directly by a test.
    void setScreenState(int screen) override {
        log_.menuScreen = screen;
        log_.calls.push_back("menu.setScreenState " + std::to_string(screen));
    }
    int screenState() const override { return log_.menuScreen; }
    void pauseResume() override { log_.calls.push_back("menu.pauseResume"); }
    void quitToMenu() override { log_.calls.push_back("menu.quitToMenu"); }
    void resumeGame() override { log_.calls.push_back("menu.resumeGame"); }
    // Kept as a value only; no entry appears in calls.
    void setSelectedIndex(int index) override { log_.selectedIndex = index; }

  private:
    ControllerLog& log_;
};

// Hands the same log to both controllers, so calls to the match and the menu stand in one list in
// the order they came.
class RecordingFactory : public ControllerFactory {
  public:
    explicit RecordingFactory(ControllerLog& log) : log_(log) {}
    std::unique_ptr<MatchController> makeMatch(GameContext&) override {
        return std::make_unique<RecordingMatch>(log_);
    }
    std::unique_ptr<MenuController> makeMenu(GameContext&, MatchController&) override {
        return std::make_unique<RecordingMenu>(log_);
    }

  private:
    ControllerLog& log_;
};

}  // namespace

std::unique_ptr<ControllerFactory> recordingControllers(ControllerLog& log) {
    return std::make_unique<RecordingFactory>(log);
}

const std::vector<ScreenCase>& everyScreen() {
    // Built on the first call and kept for the whole run, so the returned reference stays valid.
    static const std::vector<ScreenCase> cases = {
        {1280, 752, Profile::P1280x752},   {1280, 720, Profile::P1280x720},
        {1280, 800, Profile::P1280x800},   {960, 540, Profile::P960x540},
        {1024, 552, Profile::P1024x552},   {800, 480, Profile::P800x480},
        {1920, 1080, Profile::P1920x1080}, {1024, 600, Profile::P1024x600},
    };
    return cases;
}

// With startNow false only the folders are made, and the caller can write settings or pictures
// before calling start() itself.
GameRun::GameRun(int width, int height, bool startNow) : screen{width, height} {
    appFolder = makeAppFolder(tmp.path(), makeConstantsForScreen(width, height));
    fs::create_directories(storage());
    if (startNow) start();
}

void GameRun::start() {
    platform::HeadlessOptions o;
    o.screen = screen;
    o.appFolder = appFolder;
    o.storageFolder = tmp.path() / "data" / "storage";
    o.embeddedFont = embeddedFont;
    platform = std::make_unique<platform::HeadlessPlatform>(o);
    // The application is given the platform by reference, so the platform has to be created first.
    app = std::make_unique<android_google_singleapk>(*platform, recordingControllers(log));
}

// Answers true on the first frame that leaves the loading state, and false if the application
// fails or maxFrames run out.
bool GameRun::load(int maxFrames) {
    for (int i = 0; i < maxFrames && !app->failed(); ++i) {
        platform->step(FRAME_MS);
        // The canvas may not exist yet in the first frames, so it is tested before its state is
        // asked for.
        if (app->gameCanvas() && canvas().canvasState() != constants().CANVAS_STATE_LOADING)
            return true;
    }
    return false;
}

void GameRun::frames(int count) {
    for (int i = 0; i < count; ++i) platform->step(FRAME_MS);
}

// Expects a loaded game showing the logo, and returns how many frames the froth took, for example
// 185 at 1280x720. Both waits are bounded, so a stuck game ends the call instead of hanging it;
// callers check the canvas state themselves.
int GameRun::playOpening() {
    const Constants& c = constants();
    // Gives the login question time to open; the back key then answers it, and one more frame
    // passes before the tap on the can.
    frames(20);
    platform->pressBack();  // no to the login question
    frames(1);
    platform->tap(static_cast<int>(c.CANVAS_WIDTH / 2), 100);
    for (int i = 0; i < 200 && canvas().canvasState() == c.CANVAS_STATE_COMPANY_LOGO; ++i)
        frames(1);
    int froth = 0;
    while (froth < 1000 && canvas().canvasState() == c.CANVAS_STATE_FORTH_ANIMATION) {
        frames(1);
        ++froth;
    }
    return froth;
}

}  // namespace shelltest
