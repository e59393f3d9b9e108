#pragma once
// The buttons of the play screen: the pause button at the bottom right, and
// the two power buttons at the top, the time bonus (ten more seconds) and the
// auto-clear (the opponent's first standing cup counts as sunk), both with a
// count that never runs out. They act only while the player aims; each
// blinks as a hint, the time bonus when the clock runs low, the auto-clear
// after two misses in a row. All are built anew at every level start.
#include "game/match/MatchScreen.h"
#include "menu/ButtonGroup.h"

class PauseButton : public MatchScreen {
  public:
    explicit PauseButton(Gameworld& world) : MatchScreen(world) {}

    void build();
    void draw();
    void pressed(int x, int y) { group_.touchPressed(x, y); }
    // Fires when selected; answers whether the release lay on the button.
    bool released(int x, int y);
    void releaseLook();
    MenuItem* button() const;

  private:
    ButtonGroup group_;
};

class PowerButtons : public MatchScreen {
  public:
    static constexpr int TIME_BONUS_SECONDS = 10;

    explicit PowerButtons(Gameworld& world) : MatchScreen(world) {}

    void build();
    // The hints: a button blinks while it is due.
    void cycle(int ms);
    void draw();
    void pressed(int x, int y);
    // Offers a release to the time bonus, then (if not on it) to the
    // auto-clear; true when a button took it.
    bool released(int x, int y);
    // After a release that was no aiming tap: the buttons under it, and any
    // showing its pressed look, back to their normal look.
    void inGamePowerPointerReleased(int x, int y);
    void normalLook();
    void onFire(int id);
    MenuItem* timeBonus() const { return timeBonus_.get(); }
    MenuItem* autoClear() const { return autoClear_.get(); }

  private:
    std::shared_ptr<MenuItem> makePowerButton(int id, const platform::Bitmap* strip, int x, int y);
    void drawCount(int x, int y);

    std::shared_ptr<MenuItem> timeBonus_;
    std::shared_ptr<MenuItem> autoClear_;
};
