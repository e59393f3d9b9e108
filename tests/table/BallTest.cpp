/*
 * Checks the ball's flight, size, picture window and hit test without a screen or a clock. A
 * flight needs a start point, then a height and range, which fix its angle, speed and duration.
 * The tests then feed in time by hand, as flight time or as frame milliseconds, and read positions
 * back as whole pixels.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "framework/MathFP.h"
#include "game/table/Ball.h"
#include "game/table/Cup.h"

namespace {

Ball launched(int x, int y, int height, int range) {
    Ball ball(BallTuning{12, 31, 27});
    ball.startingXY(x, y);
    ball.calculateVelocityAndAngle(height, range);
    // cycle leaves an unthrown ball alone, so the frame tests depend on this call; moveBall works
    // without it.
    ball.ballThrow(true);
    return ball;
}

TEST(Ball, WorkedFlight) {
    // The angle is atan(4 * 300 / 200) = 80.54 degrees, cut to 80. The other values fit a speed of
    // sqrt(2 * 300 / sin 80) and a time of 2 * speed * sin 80.
    Ball ball = launched(100, 500, 300, 200);
    EXPECT_EQ(ball.angle, 80);
    EXPECT_NEAR(ball.speedFP, 24.6831, 1e-4);
    EXPECT_NEAR(ball.totalTimeTravelFP, 48.6162, 1e-4);
    ball.moveBall(1);
    EXPECT_EQ(ball.getXBall(), 104);
    EXPECT_EQ(ball.getYBall(), 476);
    // moveBall adds to the time already flown, so without init the next position would be one unit
    // too late. The launch point and speed survive: 100 + 4.286 * 36.46 gives 256.
    ball.init();
    ball.moveBall(ball.totalTimeTravelFP * 0.75);
    EXPECT_EQ(ball.getXBall(), 256);
    EXPECT_EQ(ball.getYBall(), 278);
}

TEST(Ball, AnglesTruncateAndMirror) {
    struct Case {
        int height, range, angle;
        double speed, flight;
    };
    // For range -200 the exact angle is 99.46 degrees; expecting 100 means the cut to 80 comes
    // before the mirroring, 180 - 80.
    const Case cases[] = {
        {300, 200, 80, 24.6831, 48.6162},
        {300, -200, 100, 24.6831, 48.6162},  // mirrored: same speed and time
        {5, 12, 59, 3.4156, 5.8555},         // atan(5/3) is 59.04 degrees
        {5, 0, 90, 3.1623, 6.3246},
    };
    for (const Case& c : cases) {
        Ball ball = launched(0, 0, c.height, c.range);
        EXPECT_EQ(ball.angle, c.angle) << c.height << "," << c.range;
        EXPECT_NEAR(ball.speedFP, c.speed, 1e-4);
        EXPECT_NEAR(ball.totalTimeTravelFP, c.flight, 1e-4);
    }
}

TEST(Ball, RangeZeroRisesAndFallsInPlaceAndKeepsFallingAfterItsFlight) {
    Ball ball = launched(300, 400, 5, 0);
    ball.moveBall(ball.totalTimeTravelFP / 2);
    EXPECT_EQ(ball.getXBall(), 300);
    EXPECT_LT(ball.getYBall(), 400);
    ball.moveBall(ball.totalTimeTravelFP);  // one and a half flights
    EXPECT_GT(ball.getYBall(), 400);
}

TEST(Ball, FlatLaunchFliesAtOneDegreeAndLands) {
    // Height 0 (the power marker on the zero line) and a height tiny against
    // its range would both come out at 0 degrees and never land.
    for (auto [height, range] :
         {std::pair{0, 400}, std::pair{1, 400}, std::pair{0, -400}, std::pair{0, 0}}) {
        Ball ball = launched(600, 500, height, range);
        // Height 1 over range 400 is 0.57 degrees, which a plain cut would make 0. The minimum of
        // 1 mirrors to 179, and range 0 goes straight up.
        EXPECT_EQ(ball.angle, range < 0 ? 179 : (range == 0 ? 90 : 1)) << height << "," << range;
        EXPECT_GT(ball.totalTimeTravelFP, 0);
        EXPECT_TRUE(std::isfinite(ball.speedFP));
    }
}

TEST(Ball, NegativePositionsTruncateTowardZero) {
    Ball ball(BallTuning{12, 31, 27});
    ball.startingXY(0, 0);
    ball.calculateVelocityAndAngle(10, -1000);  // nearly flat, to the left
    ball.moveBall(0.02);
    EXPECT_LT(ball.xBallFP, 0);
    EXPECT_GT(ball.xBallFP, -1);
    EXPECT_EQ(ball.getXBall(), 0);
}

TEST(Ball, SizeStepsOncePerMovingFrameWithinItsLimits) {
    Ball toAi = launched(0, 0, 300, 200);
    toAi.direction = Ball::DIRECTION_TOWORD_AI;
    toAi.setBallDiameter(31);
    std::vector<int> sizes;
    for (int frame = 0; frame < 6; ++frame) {
        toAi.cycle(frame == 2 ? 0 : 40);  // a 0 ms frame changes nothing
        sizes.push_back(toAi.ballDiameter);
    }
    EXPECT_EQ(sizes, (std::vector<int>{30, 29, 29, 28, 27, 27}));

    Ball toPlayer = launched(0, 0, 5, 0);
    toPlayer.direction = Ball::DIRECTION_TOWORD_PLAYER;
    toPlayer.setBallDiameter(27);
    // Six steps from 27 would reach 33, but growth stops at 31. A 1 ms frame counts as much as a
    // 40 ms one.
    for (int frame = 0; frame < 6; ++frame) toPlayer.cycle(1);
    EXPECT_EQ(toPlayer.ballDiameter, 31);

    Ball held(BallTuning{12, 31, 27});
    held.direction = Ball::DIRECTION_TOWORD_AI;
    held.cycle(16);
    EXPECT_EQ(held.ballDiameter, 31);  // not thrown: nothing moves
}

TEST(Ball, StripWindowFollowsTheSize) {
    Ball ball(BallTuning{12, 31, 27});
    ball.direction = Ball::DIRECTION_TOWORD_AI;
    // 29 is two steps from both 31 and 27, so the factor 2 below holds in either direction and
    // only the added offset differs.
    ball.setBallDiameter(29);
    auto w = ball.sourceWindow();
    EXPECT_EQ(w.x, 30 * 2 + 2);
    EXPECT_EQ(w.y, 2);
    EXPECT_EQ(w.w, 31);
    ball.direction = Ball::DIRECTION_TOWORD_PLAYER;
    EXPECT_EQ(ball.sourceWindow().x, 30 * 2 + 1);
}

TEST(Ball, HitTestCountsTouchingEdgesAndCorners) {
    Cup cup;
    cup.setXY(100, 200);
    cup.collissionWidth = 55;
    cup.collissionHeight = 23;
    struct Case {
        int x, y;
        bool hit;
    };
    // The ball is a 27 px square.
    const Case cases[] = {
        {73, 173, true},   // bottom-right corner on the box's top-left corner
        {72, 200, false},  // one pixel left
        {155, 223, true},  // top-left corner on the box's bottom-right corner
        {156, 210, false}, {120, 224, false}, {120, 150, false}, {120, 205, true},
    };
    Ball ball(BallTuning{12, 31, 27});
    ball.setBallDiameter(27);
    for (const Case& c : cases) {
        ball.startingXY(c.x, c.y);
        EXPECT_EQ(ball.isBallInGlass(cup), c.hit) << c.x << "," << c.y;
    }
}

}  // namespace

// One radian is 4096, so 4096 gives 57.3, then 57, and 72 gives 1.007. The sign is kept, and a
// full turn stays 360 instead of wrapping to 0.
TEST(Ball, AngleFromFixedPointRadiansToTheNearestDegree) {
    const std::pair<int, int> cases[] = {
        {MathFP::PI, 180}, {-MathFP::PI, -180}, {6434, 90}, {25736, 360},
        {2145, 30},        {4096, 57},          {0, 0},     {72, 1}};
    for (auto [radians, degrees] : cases) {
        EXPECT_EQ(Ball::getAngleFromRadians(radians), degrees) << radians;
    }
}
