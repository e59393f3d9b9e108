#pragma once
// What the shell's tests share: a scratch folder, an application folder with
// a stand-in picture set (every registry file, small, with the opening's
// pictures at workable sizes), and controllers that record what the canvas
// hands them.
#include <filesystem>
#include <string>
#include <vector>

#include "android_google_singleapk/android_google_singleapk.h"
#include "constants/Constants.h"
#include "game/shell/Controllers.h"
#include "game/shell/GameCanvas.h"
#include "platform/headless/HeadlessPlatform.h"

namespace shelltest {

namespace fs = std::filesystem;

class TempDir {
  public:
    TempDir();
    ~TempDir();
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;
    const fs::path& path() const { return path_; }

  private:
    fs::path path_;
};

// Sizes of the stand-in opening pictures.
constexpr int LOGO_W = 200;
constexpr int LOGO_H = 100;
constexpr int CAN_FRAME_W = 60;
constexpr int CAN_FRAME_H = 80;
constexpr int BUTTON_W = 40;  // one look of a button sheet
constexpr int BUTTON_H = 30;

// An application folder under `root` for the picture set of `c`: the text
// tables and settings of the source tree, a glyph table, the loading
// pictures and pictures/<set>/ with every registry file.
fs::path makeAppFolder(const fs::path& root, const Constants& c);

// Writes a PNG of one colour.
void writePng(const fs::path& file, int width, int height, uint32_t argb);

// What the recording controllers saw.
struct ControllerLog {
    std::vector<std::string> calls;  // "menu.pointerPressed 10 58", "match.cycle 16", ...
    int menuScreen = 0;
    int matchState = 13;
    int selectedIndex = -1;
    bool has(const std::string& call) const;
    int count(const std::string& prefix) const;
};

std::unique_ptr<ControllerFactory> recordingControllers(ControllerLog& log);

// The eight screen sizes of the layout, one of each set.
struct ScreenCase {
    int width;
    int height;
    Profile profile;
};
const std::vector<ScreenCase>& everyScreen();

// The game on the headless platform with recording controllers, in a
// scratch folder of its own.
class GameRun {
  public:
    static constexpr int FRAME_MS = 16;

    // Prepares the folders; the application starts at once unless `startNow`
    // is false (then call start() after changing the folders).
    GameRun(int width, int height, bool startNow = true);
    void start();
    fs::path storage() const { return tmp.path() / "data" / "storage"; }
    // Runs frames until loading has ended; false when it did not.
    bool load(int maxFrames = 3000);
    // From the logo to the menu state: answers the login question with the
    // back key, taps the can and runs the froth. Returns the froth's frames.
    int playOpening();
    void frames(int count);
    GameCanvas& canvas() { return *app->gameCanvas(); }
    const Constants& constants() const { return app->constants(); }
    // Screen y of a layout y.
    int screenY(int layoutY) const {
        return layoutY - static_cast<int>(app->constants().STATUS_BAR_ADJ_Y);
    }

    TempDir tmp;
    ControllerLog log;
    fs::path appFolder;
    fs::path embeddedFont = platform::SYSTEM_EMBEDDED_FACE;
    platform::ScreenSize screen;
    std::unique_ptr<platform::HeadlessPlatform> platform;
    std::unique_ptr<android_google_singleapk> app;
};

}  // namespace shelltest
