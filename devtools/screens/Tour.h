#pragma once
// A tour of the game for the screenshot tool: the real game on the headless
// platform, driven by the same commands a player would give, with a picture
// written each time it shows something not pictured before. Buttons are found
// by id in the driver's list of live buttons, never by fixed coordinates, so
// the tour follows the layout of every screen size.
#include <filesystem>
#include <functional>
#include <memory>
#include <nlohmann/json.hpp>
#include <set>
#include <string>

#include "drive/Driver.h"

class GameRMS;

// What is done with each new screen the tour reaches: the screenshot tool
// writes it to a file, the readability test checks its texts.
class Camera {
  public:
    virtual ~Camera() = default;
    // `name` says what shows ("a-05-main-menu"); the driver's last frame is it.
    // False when the picture could not be taken.
    virtual bool take(const std::string& name, Driver& driver) = 0;
};

class Tour {
  public:
    struct Options {
        platform::ScreenSize screen{1280, 720};
        int language = 0;
        std::filesystem::path appFolder;
        // Takes each picture; it must outlive the tour.
        Camera* camera = nullptr;
        // The name that starts every picture of this run ("first", "unlocked").
        std::string run;
        // Writes saved state before the game starts (null: a first start).
        std::function<void(GameRMS&)> savedState;
        // Prints every change of screen on stderr.
        bool trace = false;
    };

    explicit Tour(Options options);
    ~Tour();

    // Loading, the opening with its login question, and the main menu.
    bool openToMainMenu();
    // Every menu screen reachable from the main menu, back to it each time.
    void visitMenus();
    // A first zone played: intro, tutorial, loading, aiming, a throw, the
    // pause menu and its quit questions, won levels, rate-us, the reward and a
    // level lost on the clock.
    void visitMatch();
    // With every picture won: the galleries, their viewers and the last zone.
    void visitUnlocked();

    int picturesWritten() const { return written_; }
    // What went wrong along the way (a button that never showed, a state never reached).
    const std::vector<std::string>& problems() const { return problems_; }

  private:
    nlohmann::json status() { return driver_->status(); }
    int canvasState();
    int screenState();
    int matchState();
    bool boxOpen();
    // True once the open box is drawn: a box may open some frames before it shows.
    bool boxShown();
    void frames(int n);
    void tapAt(int x, int y);
    void tapMiddle();
    bool tap(int id);
    bool tapAny(const std::set<int>& skip);
    void back();
    // Hands the last frame to the camera as "<run>-<NN>-<name>".
    void shoot(const std::string& name);
    // Pictures what shows when nothing like it was pictured yet.
    void observe();
    std::string describe();
    // Runs frames until `done` holds, answering boxes on the way; false on time-out.
    bool until(const std::function<bool()>& done, int maxFrames);
    void answerBox();
    void note(const std::string& problem) { problems_.push_back(problem); }

    void visitDrawer(int tab, const std::string& name);
    void visitHelp();
    void visitGalleries(bool unlocked);
    void quitQuestions();
    void playToLevelEnd();
    bool startZone(int zone);
    void leaveIntro();
    void throwOnce();
    bool tapToLeave(int state);
    void loseOnTheClock();

    Options options_;
    std::unique_ptr<Driver> driver_;
    std::set<std::string> seen_;
    std::string lastSeen_;
    int written_ = 0;
    std::vector<std::string> problems_;
};

struct TourResult {
    int pictures = 0;
    std::vector<std::string> problems;
};

// The whole tour, in two runs: a first start (the menus, then the first zone
// played through), and a player with every zone open and every picture won
// (the galleries, their viewers and the other zones). `run` and
// `savedState` of the options are set for each run.
TourResult tourEverything(Tour::Options options);
