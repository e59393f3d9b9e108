#pragma once
// How a level ends, and what its end is worth: the win and loss tests of
// every frame, the level clock with its last-seconds shake and its time-up,
// the time bonus, the statistics and zone records saved at a win, the next
// zone opened, and the Hall of Fame picture counted. The match controller
// runs it from its frame step; the screens that follow are the result,
// reward and lose screens.
#include "game/match/MatchScreen.h"

class LevelEnd : public MatchScreen {
  public:
    // The win is declared only this long after the player's last dunk.
    static constexpr int WIN_DELAY_MS = 1500;

    explicit LevelEnd(Gameworld& world) : MatchScreen(world) {}

    // A new level: no loss registered yet.
    void reset() { isLose_ = false; }
    // A loss registered from outside (the lose screen's Menu).
    void markLost() { isLose_ = true; }

    // The end-of-level tests of one frame.
    void check();
    // The clock's tick, once a second in the play states.
    void cycleCountdown();
    // The watch's shake in the last seconds, and the loss at time-up.
    void cycleLastSeconds(int deltaMs);

  private:
    void levelWon();
    void levelLost();
    // The won level's figures: 100 points per second left.
    void timeBonus();
    void saveZoneRecords();
    // The gallery picture a fifth level wins, and the screen that follows.
    void galleryStep();

    bool isLose_ = false;
    int shakeRemainder_ = 0;
};
