#pragma once
// The ball of one side of the table. A throw is a height and a signed range,
// turned into a launch angle in whole degrees and a speed; the flight is a
// closed-form parabola over a clock counted in ticks of a per-screen-size
// length, so it does not depend on the frame rate. The drawn size shrinks by
// a pixel per moving frame toward the opponent and grows toward the player.
// The owning side steps, re-arms and bounces it.
#include <array>
#include <optional>

#include "interfaces/GameObject.h"

namespace platform {
class Bitmap;
}
class Graphics;
class Cup;

// The per-screen-size numbers a ball needs, copied when it is made.
struct BallTuning {
    int msPerTick = 12;       // SPPED_OF_BALL
    int playerDiameter = 31;  // PLAYER_BALL_DIAMETER: the size next to the player
    int aiDiameter = 27;      // AI_BALL_DIAMETER: the size next to the opponent
};

class Ball : public GameObject {
  public:
    static constexpr int DIRECTION_TOWORD_AI = -1;
    static constexpr int DIRECTION_TOWORD_PLAYER = 1;
    static constexpr double FP_GRAVITY = 1.0;
    static constexpr double FP_HALF = 0.5;

    Ball(BallTuning tuning, const platform::Bitmap* image);

    void init() override { totalTicksFP = 0; }
    void cycle(int ms) override;
    void draw(Graphics& graphics) const;
    void setImage(const platform::Bitmap* image) { ballImage_ = image; }
    void free() override { ballImage_ = nullptr; }
    void destroy() override { ballImage_ = nullptr; }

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

  private:
    static const std::array<double, 360>& lookupCosFP();
    static const std::array<double, 360>& lookupSinFP();

    BallTuning tuning_;
    const platform::Bitmap* ballImage_;
};
