#pragma once
// The game brought to the screens the bench measures, by the taps a player
// would make: buttons are found by id in the driver's list of live buttons.
// Each step starts where the one before it ended, so the benchmarks run in
// the order they are declared.
#include <filesystem>
#include <memory>

#include "drive/Driver.h"

class Scenes {
  public:
    Scenes(platform::ScreenSize screen, const std::filesystem::path& appFolder);

    Driver& driver() { return *driver_; }
    // One whole frame: the platform's pump, then the canvas's clear, advance and draw.
    void frame() { driver_->platform().step(Driver::FRAME_MS); }

    bool toMainMenu();
    bool toHelp();           // from the main menu
    bool toHallOfFame();     // from help, through the welcome screen
    bool toZoneSelection();  // from the Hall of Fame
    bool toAiming();         // zone 1 from zone selection, through intro, tutorial, loading
    bool toPowerBar();       // from aiming
    bool toPause();          // from the power bar
    bool toQuitQuestion();   // from the pause menu
    bool backToAiming();     // from the question: no
    // Keeps the match going for the mixed play benchmark: taps whenever the
    // player may aim, so throws, flights and the opponent's turns follow.
    void keepPlaying();
    // Pause, replay and on to aiming again: one level restart.
    bool restartLevel();

    int matchState();
    int screenState();
    bool boxOpen();

  private:
    bool tap(int id);
    void tapMiddle();
    void settle(int frames);
    bool until(bool (Scenes::*done)(), int maxFrames);
    bool aiming();
    bool onLevelStart();

    std::filesystem::path data_;
    std::unique_ptr<Driver> driver_;
};
