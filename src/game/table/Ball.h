#pragma once
// The ball of one side of the table. A throw is a height and a signed range,
// turned into a launch angle in whole degrees and a speed; the flight is a
// closed-form parabola over a clock counted in ticks of a per-screen-size
// length, so it does not depend on the frame rate. The drawn size shrinks by
// a pixel per moving frame toward the opponent and grows toward the player.
// The owning side steps, re-arms and bounces it.
#include <array>
#include <numbers>

#include "interfaces/GameObject.h"

namespace platform {
class Bitmap;
}
struct Constants;
struct GameContext;
class Cup;

// The per-screen-size numbers a ball needs, copied when it is made.
struct BallTuning {
    int msPerTick = 12;       // SPPED_OF_BALL
    int playerDiameter = 31;  // PLAYER_BALL_DIAMETER: the size next to the player
    int aiDiameter = 27;      // AI_BALL_DIAMETER: the size next to the opponent

    static BallTuning of(const Constants& c);
};

class Ball : public GameObject {
  public:
    static constexpr int DIRECTION_TOWORD_AI = -1;
    static constexpr int DIRECTION_TOWORD_PLAYER = 1;
    static constexpr double FP_PI2 = 2 * std::numbers::pi;
    static constexpr double FP_DEGREES_PER_RAD = 360 / FP_PI2;
    static constexpr double FP_GRAVITY = 1.0;
    static constexpr double FP_HALF = 0.5;

    // A side's ball: the screen size's tuning, the strip picture, and the
    // canvas it is drawn on.
    explicit Ball(GameContext& ctx);
    // A ball that only flies, for working a throw out: it draws nothing.
    explicit Ball(BallTuning tuning) : tuning_(tuning) {}

    void init() override { totalTicksFP = 0; }
    // Fetches the strip picture again (the pictures were loaded anew on
    // resuming from the pause menu).
    void reInit() override;
    void renderer() override;
    void cycle(int ms) override;
    void free() override { ballImage = nullptr; }
    void destroy() override { ballImage = nullptr; }

    void setBallDiameter(int d) {
        ballDiameter = d;
        ballDiameterFP = d;
    }
    void startingXY(int x, int y);
    void setXBall(int x);
    void setYBall(int y);
    int getXBall() const { return xBall; }
    int getYBall() const { return yBall; }
    void ballThrow(bool flag) { throwBall = flag; }
    void calculateVelocityAndAngle(int height, int range);
    void moveBall(double ticks);
    bool isBallInGlass(const Cup& cup) const;
    // The strip window the next draw uses.
    struct Window {
        int x, y, w, h;
    };
    Window sourceWindow() const;

    // An angle in Q12 fixed-point radians (MathFP) as the nearest whole degree.
    static int getAngleFromRadians(int radiansFP);

    static double cosOf(int degrees) { return lookupCosFP()[degrees % 360]; }
    static double sinOf(int degrees) { return lookupSinFP()[degrees % 360]; }

    bool throwBall = false;
    double xStartFP = 0, yStartFP = 0;
    double xBallFP = 0, yBallFP = 0;
    int xBall = 0, yBall = 0;
    double totalTicksFP = 0;
    double totalTimeTravelFP = 0;
    double speedFP = 15;
    int angle = 10;
    int ballDiameter = 31;
    double ballDiameterFP = 31;
    int direction = 0;
    // The strip window of the last draw.
    Window sourceRect{0, 0, 0, 0};

  private:
    static const std::array<double, 360>& lookupCosFP();
    static const std::array<double, 360>& lookupSinFP();

    GameContext* ctx_ = nullptr;  // none for a ball that only flies
    BallTuning tuning_;
    const platform::Bitmap* ballImage = nullptr;
};
