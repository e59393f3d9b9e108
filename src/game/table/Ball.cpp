#include "game/table/Ball.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "constants/Constants.h"
#include "framework/MathFP.h"
#include "game/table/Cup.h"
#include "interfaces/GameContext.h"
#include "platform/Bitmap.h"
#include "resource/ResManager.h"
#include "tools/Graphics.h"

namespace {

// The lowest launch angle. A throw whose whole-degree angle comes out as 0
// would have a sine of 0, so no speed and no landing; it flies at 1 degree.
constexpr int MIN_ANGLE = 1;

template <double (*Fn)(double)>
std::array<double, 360> degreeTable() {
    std::array<double, 360> table{};
    for (int d = 0; d < 360; ++d) table[d] = Fn(d / Ball::FP_DEGREES_PER_RAD);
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

BallTuning BallTuning::of(const Constants& c) {
    return {static_cast<int>(c.SPPED_OF_BALL), static_cast<int>(c.PLAYER_BALL_DIAMETER),
            static_cast<int>(c.AI_BALL_DIAMETER)};
}

Ball::Ball(GameContext& ctx) : ctx_(&ctx), tuning_(BallTuning::of(ctx.constants)) {
    reInit();
}

void Ball::reInit() {
    if (ctx_) ballImage = ctx_->res.getImage(ResManager::IMAGE_BALL);
}

int Ball::getAngleFromRadians(int radiansFP) {
    constexpr int DEGREES_PER_RAD_FP = static_cast<int>(FP_DEGREES_PER_RAD * 4096 + 0.5);
    return MathFP::toInt(MathFP::mul(radiansFP, DEGREES_PER_RAD_FP));
}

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

void Ball::renderer() {
    if (ctx_ == nullptr || ballImage == nullptr) return;
    sourceRect = sourceWindow();
    const Window& w = sourceRect;
    ctx_->graphics.drawImage(*ballImage, xBall, yBall, platform::Rect{w.x, w.y, w.w, w.h});
}

bool Ball::isBallInGlass(const Cup& cup) const {
    const int d = ballDiameter;
    return yBall + d >= cup.yPos && yBall <= cup.yPos + cup.collissionHeight &&
           xBall + d >= cup.xPos && xBall <= cup.xPos + cup.collissionWidth;
}
