#pragma once
// The player's two-tap throw. The first tap stops a marker that sweeps along
// the direction bar; the second stops a marker that rises and falls along the
// power bar. The two positions become a signed range (how far the direction
// marker stands from the throw's centre line) and an arc height (how high the
// power marker stands above the zero line), which launch the player's ball.
#include "game/match/MatchScreen.h"

class AimingBars : public MatchScreen {
  public:
    // The direction marker turns this far from the bar's right end, and is
    // put back this far from its left end when it turns there.
    static constexpr int DIRECTION_TURN_RIGHT = 20;
    static constexpr int DIRECTION_TURN_LEFT = 20;
    static constexpr int DIRECTION_RESTART_LEFT = 10;
    // The power marker turns this far from either end of its fill.
    static constexpr int POWER_TURN = 10;
    // The arc height of a throw whose power marker stopped below the zero line.
    static constexpr int HEIGHT_BELOW_ZERO_LINE = 40;
    // The markers are drawn as a strip this many pixels thick.
    static constexpr int MARKER_THICKNESS = 5;

    explicit AimingBars(Gameworld& world) : MatchScreen(world) {}

    void fetchPictures();
    void cycleDirectionBar(int ms);
    void cycleVelocityBar(int ms);
    void drawDirectionBar();
    void drawVelociyBar();
    // The first tap: the direction stays, the power sweep starts.
    void firstTap();
    // The second tap: the throw.
    void secondTap();
    void homeDirection();

    int barWidth() const;
    int fillWidth() const;
    int fillHeight() const;

  private:
    const platform::Bitmap* directionBar_ = nullptr;
    const platform::Bitmap* directionFill_ = nullptr;
    const platform::Bitmap* velocityBar_ = nullptr;
    const platform::Bitmap* velocityFill_ = nullptr;
};
