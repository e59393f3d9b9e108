#pragma once
// The application object: the root of the run. It fixes the stage, picks the
// screen-size set of the layout constants, shows the loading screen, obtains
// the large pictures (from the main expansion archive when it lies at its
// external path, else from the maker's own asset extension), copies them
// into the private folder "Res1", picks the set again and creates the
// canvas. From then on it hands every frame, touch, key and focus change to
// the canvas, and shows the canvas bitmap with the loading overlays on top.
//
// It also keeps what the outside services need beyond the canvas: the
// sign-on, the reminder armer and the interstitials, which it draws over the
// paused game and hands the touches and the back key to while one shows.
//
// A failure at start (another copy of the game on the same data folder, an
// unreadable settings file, a missing embedded font, a failing asset source,
// an expansion archive of the wrong size or beyond the caps, a picture or
// text table that cannot be loaded) is shown to the user, naming the file,
// and ends the run with status 1.
#include <filesystem>
#include <future>
#include <memory>
#include <optional>
#include <string>

#include "android_google_singleapk/LoadingOverlays.h"
#include "android_google_singleapk/Settings.h"
#include "constants/Constants.h"
#include "game/shell/CanvasHost.h"
#include "game/shell/Controllers.h"
#include "platform/InstanceLock.h"
#include "platform/Platform.h"
#include "platform/services/ExpansionFiles.h"
#include "platform/services/Interstitials.h"
#include "platform/services/Reminders.h"
#include "platform/services/SignOn.h"

class GameCanvas;

class android_google_singleapk : public platform::StageListener,
                                 public CanvasHost,
                                 public platform::InterstitialListener {
  public:
    static constexpr const char* TEMP_FOLDER_NAME = "Res1";
    static constexpr int MAIN_VERSION = 1001008;
    static constexpr int FAILURE_STATUS = 1;

    // `controllers` builds the menus and the match (makeGameControllers for
    // the real ones). `reminderArmer` makes the system show the daily
    // reminder (desktopReminderArmer on a desktop); without one the reminder
    // is only kept in storage, as tests and tools want.
    android_google_singleapk(platform::Platform& platform,
                             std::unique_ptr<ControllerFactory> controllers,
                             std::unique_ptr<platform::ReminderArmer> reminderArmer = nullptr);
    ~android_google_singleapk() override;

    // StageListener.
    void onEnterFrame() override;
    void onPointerDown(int x, int y) override;
    void onPointerUp(int x, int y) override;
    void onPointerMove(int x, int y) override;
    void onKeyDown(int keyCode) override;
    void onKeyUp(int keyCode) override {}
    void onActivate() override;
    void onDeactivate() override;

    // Every key-down: only the back key acts (an interstitial's, the box's
    // answer, or the right soft key of the screen behind).
    void stageKeyUpHandler(int keyCode);
    // Going to the background (also when an interstitial shows) and coming
    // back; coming back does nothing while an interstitial is up.
    void doDeactivate();
    void doActivate();

    // CanvasHost.
    void drawLoadingSprite() override;
    void stepHighlight() override;
    void removeLoadingOverlays() override;
    void deleteDirectory() override;
    const platform::Bitmap* loadingBg() const override { return loading_.loadingBg(); }
    std::string apiUrl() const override { return settings_.apiUrl; }
    std::string youtubeUrl() const override { return settings_.youtubeUrl; }
    std::string facebookPageUrl() const override { return settings_.facebookPageUrl; }

    // InterstitialListener: a shown interstitial pauses the game as the
    // background does; a click hides it; each hiding readies the next.
    void adShowed() override;
    void adClicked() override;
    void adHidden() override;

    void initConstants();
    // The start-up steps after the loading screen has been shown once.
    void onAddedToStage();
    // What the expansion-file service is asked for.
    platform::ExpansionRequest expansionRequest() const;
    void onCompleteObbFile(const std::filesystem::path& outputFolder);
    void onCompleteZipFile(const std::string& folder);
    void copyInto(const std::filesystem::path& source);
    void onCompleteCopy();

    // The main expansion file's path under the external storage root.
    std::filesystem::path obbFile() const;

    const Constants& constants() const { return *constants_; }
    const Settings& settings() const { return settings_; }
    GameCanvas* gameCanvas() { return gameCanvas_.get(); }
    LoadingOverlays& loading() { return loading_; }
    platform::Interstitials* interstitials() { return interstitials_.get(); }
    bool failed() const { return failed_; }
    const std::string& filePath() const { return filePath_; }
    std::filesystem::path tempFolder() const;

  private:
    void fail(const std::string& message);
    void present();
    void traceState();
    void traceMatch();
    bool adShowing() const { return interstitials_ && interstitials_->showing(); }

    platform::Platform& platform_;
    // The data folder is this run's alone while it lives.
    platform::InstanceLock lock_;
    std::unique_ptr<ControllerFactory> controllers_;
    Settings settings_;
    std::unique_ptr<Constants> constants_;
    LoadingOverlays loading_;
    // The services' parts that the canvas's services refer to: made before
    // the canvas and gone after it.
    platform::DesktopSignOn signOn_;
    std::unique_ptr<platform::ReminderArmer> reminderArmer_;
    std::unique_ptr<platform::Interstitials> interstitials_;
    std::unique_ptr<GameCanvas> gameCanvas_;
    // The canvas with the loading overlays or an interstitial over it; empty
    // while the canvas is shown as it is.
    platform::Bitmap frame_;
    std::string filePath_;
    // The emptying of the removed asset folder, which the opening does not
    // wait for; it ends before the application does.
    std::future<void> removal_;
    // FROTH_TRACE_STATES in the environment: each new canvas state, and each
    // opening and closing of a box, goes to stderr, so that a script can
    // follow a real window from outside.
    bool traceStates_ = false;
    int tracedState_ = -1;
    bool tracedBox_ = false;
    struct TracedMatch {
        int state = -2;
        int clock = -1;
    } tracedMatch_;
    bool addedToStage_ = false;
    bool running_ = false;  // the canvas gets frames
    bool failed_ = false;
};
