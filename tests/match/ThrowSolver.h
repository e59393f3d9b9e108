#pragma once
// Finds where to stop the two aiming markers so that the player's throw
// sinks a given cup, by flying the real ball over every marker position the
// bars allow (frames of a fixed length, judged at the first frame past three
// quarters of the flight, as the player's side judges it).
#include <optional>
#include <vector>

#include "constants/Constants.h"
#include "game/table/Ball.h"
#include "game/table/Cup.h"
#include "match/MatchFixture.h"

struct Aim {
    int directionX;
    int velocityY;
};

struct Landing {
    int x, y, diameter;
};

// Where the ball stands when the throw is judged.
inline Landing landingOf(const Constants& c, int directionX, int velocityY, int frameMs) {
    const int range =
        directionX - static_cast<int>(c.CANVAS_WIDTH / 2) - static_cast<int>(c.BALL_WIDTH_PADDING);
    const int zeroLine = static_cast<int>(c.BALL_HEIGHT_RANGE);
    const int height = velocityY <= zeroLine ? zeroLine - velocityY : 40;
    Ball ball(BallTuning::of(c));
    ball.direction = Ball::DIRECTION_TOWORD_AI;
    ball.setBallDiameter(static_cast<int>(c.PLAYER_BALL_DIAMETER));
    ball.startingXY(static_cast<int>(c.PLAYER_BALL_X), static_cast<int>(c.PLAYER_BALL_Y));
    ball.calculateVelocityAndAngle(height, 2 * range);
    ball.ballThrow(true);
    for (int guard = 0; guard < 100000; ++guard) {
        ball.cycle(frameMs);
        if (ball.totalTicksFP > 0.75 * ball.totalTimeTravelFP) break;
    }
    return {ball.getXBall(), ball.getYBall(), ball.ballDiameter};
}

// The marker positions a player can stop the bars at.
struct AimRange {
    int minX, maxX, minY, maxY;
};

inline AimRange aimRange(const Constants& c, const BarSizes& bars) {
    const int x0 = static_cast<int>(c.DIRECTION_BAR_X);
    const int y0 = static_cast<int>(c.VELOCITY_BAR_Y);
    // The direction marker turns 20 px short of the bar's right end and comes
    // back to 10 px from its left end; the power marker turns 10 px from its ends.
    return {x0 + 10, x0 + bars.directionWidth - 20, y0, y0 + bars.powerHeight - 10};
}

// Every throw the bars allow, with where it is judged.
struct Throws {
    struct Entry {
        Aim aim;
        Landing landing;
    };
    std::vector<Entry> all;

    Throws(const Constants& c, const BarSizes& bars, int frameMs = 16) {
        const AimRange r = aimRange(c, bars);
        for (int vy = r.minY; vy <= r.maxY; ++vy) {
            for (int dx = r.minX; dx <= r.maxX; ++dx) {
                all.push_back({{dx, vy}, landingOf(c, dx, vy, frameMs)});
            }
        }
    }

    std::optional<Aim> aimAt(const Cup& cup) const {
        for (const Entry& e : all) {
            const Landing& l = e.landing;
            const bool hit = l.y + l.diameter >= cup.yPos &&
                             l.y <= cup.yPos + cup.collissionHeight &&
                             l.x + l.diameter >= cup.xPos && l.x <= cup.xPos + cup.collissionWidth;
            if (hit) return e.aim;
        }
        return std::nullopt;
    }
};
