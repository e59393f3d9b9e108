#include "game/table/Ball.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "game/table/Cup.h"
#include "platform/Bitmap.h"
#include "tools/Graphics.h"

namespace {

constexpr double FP_PI2 = 2 * std::numbers::pi;
constexpr double FP_DEGREES_PER_RAD = 360 / FP_PI2;

// The lowest launch angle. A throw whose whole-degree angle comes out as 0
// would have a sine of 0, so no speed and no landing; it flies at 1 degree.
constexpr int MIN_ANGLE = 1;

template <double (*Fn)(double)>
std::array<double, 360> degreeTable() {
    std::array<double, 360> table{};
    for (int d = 0; d < 360; ++d) table[d] = Fn(d / FP_DEGREES_PER_RAD);
    return table;
}

double cosRad(double r) {
    return std::cos(r);
}
double sinRad(double r) {
    return std::sin(r);
}

}  // namespace

const std::array<double, 360>& Ball::lookupCosFP() {
    static const auto table = degreeTable<cosRad>();
    return table;
}

const std::array<double, 360>& Ball::lookupSinFP() {
    static const auto table = degreeTable<sinRad>();
    return table;
}

Ball::Ball(BallTuning tuning, const platform::Bitmap* image) : tuning_(tuning), ballImage_(image) {}

void Ball::startingXY(int x, int y) {
    xStartFP = x;
    yStartFP = y;
    setXBall(x);
    setYBall(y);
}

void Ball::setXBall(int x) {
    xBallFP = x;
    xBall = x;
}

void Ball::setYBall(int y) {
    yBallFP = y;
    yBall = y;
}

void Ball::calculateVelocityAndAngle(int height, int range) {
    // A height of 0 or less would give no flight at all (its speed is 0); it
    // flies as the lowest throw, one pixel high.
    const int h = height > 0 ? height : 1;
    // atan of +infinity is exactly pi/2 for range 0.
    const double a = std::atan(4.0 * h / std::abs(range));
    const int degrees = std::max(MIN_ANGLE, static_cast<int>(a * FP_DEGREES_PER_RAD));
    angle = range < 0 ? 180 - degrees : degrees;
    speedFP = std::sqrt(2.0 * h * FP_GRAVITY / sinOf(angle));
    totalTimeTravelFP = 2.0 * speedFP * sinOf(angle) / FP_GRAVITY;
}

void Ball::cycle(int ms) {
    if (!throwBall) return;
    const double ticks = static_cast<double>(ms) / tuning_.msPerTick;
    if (ticks > 0) moveBall(ticks);
}

void Ball::moveBall(double ticks) {
    totalTicksFP += ticks;
    const double t = totalTicksFP;
    xBallFP = xStartFP + t * (speedFP * cosOf(angle));
    yBallFP = yStartFP - (t * (speedFP * sinOf(angle)) - FP_HALF * FP_GRAVITY * t * t);
    xBall = static_cast<int>(xBallFP);
    yBall = static_cast<int>(yBallFP);
    if (direction == DIRECTION_TOWORD_AI && ballDiameter > tuning_.aiDiameter) {
        setBallDiameter(ballDiameter - 1);
    } else if (direction == DIRECTION_TOWORD_PLAYER && ballDiameter < tuning_.playerDiameter) {
        setBallDiameter(ballDiameter + 1);
    }
}

Ball::Window Ball::sourceWindow() const {
    // The strip holds the ball at every size, each step one pixel smaller,
    // (P - 1) pixels to the right and one pixel lower than the one before.
    const int p = tuning_.playerDiameter;
    const int shrink = p - ballDiameter;
    const int leftInset = direction == DIRECTION_TOWORD_AI ? 2 : 1;
    return {(p - 1) * shrink + leftInset, shrink, p, p};
}

void Ball::draw(Graphics& graphics) const {
    if (ballImage_ == nullptr) return;
    const Window w = sourceWindow();
    graphics.drawImage(*ballImage_, xBall, yBall, platform::Rect{w.x, w.y, w.w, w.h});
}

bool Ball::isBallInGlass(const Cup& cup) const {
    const int d = ballDiameter;
    return yBall + d >= cup.yPos && yBall <= cup.yPos + cup.collissionHeight &&
           xBall + d >= cup.xPos && xBall <= cup.xPos + cup.collissionWidth;
}
