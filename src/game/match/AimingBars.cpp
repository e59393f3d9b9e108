/*
 * Moves, draws and reads the two markers that turn a pair of taps into a throw. The positions,
 * headings and on/off flags of the markers live in Gameworld, so this class holds only the bar
 * pictures. cycleDirectionBar() and cycleVelocityBar() both advance their marker through
 * Sweep::step(). firstTap() freezes the direction marker and starts the power marker; secondTap()
 * turns the two positions into range and height, launches the ball and puts the markers back.
 * fetchPictures() must run before the sweeps, because their limits come from the picture sizes.
 */
#include "game/match/AimingBars.h"

#include "constants/Constants.h"
#include "game/match/Gameworld.h"
#include "game/match/InGameButtons.h"
#include "game/table/Player.h"
#include "interfaces/CanvasShared.h"
#include "interfaces/GameContext.h"
#include "locale/Locale.h"
#include "resource/ResManager.h"
#include "tools/Graphics.h"
#include "tools/Sprite1.h"

void AimingBars::fetchPictures() {
    directionBar_ = image(ResManager::IMAGE_DIRECTION_BAR);
    directionFill_ = image(ResManager::IMAGE_FILL_DIRECTION_BAR);
    velocityBar_ = image(ResManager::IMAGE_VELOCITY_BAR);
    velocityFill_ = image(ResManager::IMAGE_FILL_VELOCITY_BAR);
}

int AimingBars::barWidth() const {
    return directionBar_ ? directionBar_->width() : 0;
}
// Without the picture the width is 0, which gives the sweep an empty span: neither branch of
// Sweep::step() matches and the marker stands still.
int AimingBars::fillWidth() const {
    return directionFill_ ? directionFill_->width() : 0;
}
int AimingBars::fillHeight() const {
    return velocityFill_ ? velocityFill_->height() : 0;
}

namespace {

// One sweep of a marker along its bar, the bar starting at `origin`. Going
// forward (toward larger coordinates) it moves while it lies in
// [origin, origin + span) and turns back once it reaches origin + turnAhead;
// going back it moves while it lies in (origin, origin + span] and, once at
// or below origin + turnBehind, is put at origin + restartBehind and turns.
// A marker outside these ranges stands still.
struct Sweep {
    int origin, span, turnAhead, turnBehind, restartBehind;

    // With origin 100, turnBehind 20 and restartBehind 10, a marker going back from 125 by 8
    // pixels reaches 117; that is not above 120, so it is put at 110 and heads forward.
    void step(int& position, bool& goingBack, int pixels) const {
        if (pixels == 0) return;
        if (!goingBack && position >= origin && position < origin + span) {
            position += pixels;
            if (position >= origin + turnAhead) {
                position = origin + turnAhead;
                goingBack = true;
            }
        } else if (goingBack && position > origin && position <= origin + span) {
            position -= pixels;
            if (position <= origin + turnBehind) {
                position = origin + restartBehind;
                goingBack = false;
            }
        }
    }
};

}  // namespace

void AimingBars::cycleDirectionBar(int ms) {
    if (!world_.isDirectionBar) return;
    const Sweep sweep{static_cast<int>(c_.DIRECTION_BAR_X), fillWidth(),
                      barWidth() - DIRECTION_TURN_RIGHT, DIRECTION_TURN_LEFT,
                      DIRECTION_RESTART_LEFT};
    // rightDirection serves as the goingBack flag, so true means moving toward smaller x. The cast
    // drops part pixels: 16 ms at a speed of 0.2 gives 3.2, hence 3.
    sweep.step(world_.directionX, world_.rightDirection,
               static_cast<int>(ms * c_.SPEED_DIRECTION_BAR));
}

void AimingBars::cycleVelocityBar(int ms) {
    if (!world_.isVelocityBar) return;
    // Both ends use POWER_TURN, so unlike the direction marker this one does not jump when it
    // turns at the low end.
    const Sweep sweep{static_cast<int>(c_.VELOCITY_BAR_Y), fillHeight(), fillHeight() - POWER_TURN,
                      POWER_TURN, POWER_TURN};
    sweep.step(world_.velocityY, world_.upVelocity, static_cast<int>(ms * c_.SPEED_VELOCITY_BAR));
}

void AimingBars::drawDirectionBar() {
    const int x0 = static_cast<int>(c_.DIRECTION_BAR_X);
    const int y0 = static_cast<int>(c_.DIRECTION_BAR_Y);
    drawImage(directionBar_, x0, y0);
    if (directionFill_ && directionBar_) {
        // The strip is cut from the fill at the marker's offset within the bar and drawn at the
        // marker itself, so it lines up with the bar below. With the bar at 40 and the marker at
        // 100, column 60 of the fill lands at x 100.
        ctx_.graphics.drawClippedBitmapImage(*directionFill_, world_.directionX - x0, 0,
                                             MARKER_THICKNESS, directionBar_->height(),
                                             world_.directionX, y0);
    }
}

void AimingBars::drawVelociyBar() {
    const int x0 = static_cast<int>(c_.VELOCITY_BAR_X);
    const int y0 = static_cast<int>(c_.VELOCITY_BAR_Y);
    drawImage(velocityBar_, x0, y0);
    if (velocityFill_ && velocityBar_) {
        ctx_.graphics.drawClippedBitmapImage(*velocityFill_, 0, world_.velocityY - y0,
                                             velocityBar_->width(), MARKER_THICKNESS, x0,
                                             world_.velocityY);
    }
}

void AimingBars::homeDirection() {
    world_.directionX = static_cast<int>(c_.DIRECTION_BAR_X);
    world_.directionY = static_cast<int>(c_.DIRECTION_BAR_Y);
    world_.rightDirection = false;
    world_.isDirectionBar = true;
}

void AimingBars::firstTap() {
    world_.setState(MatchFields::STATE_VELOCITY_BAR);
    // Clearing this flag makes cycleDirectionBar() return at once, which keeps directionX as
    // tapped until secondTap() reads it.
    world_.isDirectionBar = false;
    world_.isVelocityBar = true;
    world_.upVelocity = false;
    world_.velocityX = static_cast<int>(c_.VELOCITY_BAR_X);
    world_.velocityY = static_cast<int>(c_.VELOCITY_BAR_Y);
    world_.userTurn();
    world_.powers().normalLook();
}

void AimingBars::secondTap() {
    world_.isVelocityBar = false;
    Player* user = world_.user();
    user->state = Actor::STATE_THROW_BALL;
    if (user->userHandSprite) {
        user->userHandSprite->setState(Player::STATE_SPRITE_PLAYER_THROW_BALL, true);
    }
    // The range is signed: on a canvas 320 wide with a padding of 5, a marker at 200 gives 35 and
    // one at 100 gives -65.
    world_.maxRange = world_.directionX - static_cast<int>(c_.CANVAS_WIDTH / 2) -
                      static_cast<int>(c_.BALL_WIDTH_PADDING);
    const int zeroLine = static_cast<int>(c_.BALL_HEIGHT_RANGE);
    // Smaller y is higher. With the zero line at 300, a marker at 180 gives a height of 120, and
    // one at 310 gives the fixed 40.
    world_.maxHeight =
        world_.velocityY <= zeroLine ? zeroLine - world_.velocityY : HEIGHT_BELOW_ZERO_LINE;
    Ball& ball = user->getBall();
    ball.calculateVelocityAndAngle(world_.maxHeight, 2 * world_.maxRange);
    ball.ballThrow(true);
    world_.state = MatchFields::STATE_USER_PLAYING;
    // The markers go home only now, since the range and height above were read from them.
    world_.directionX = static_cast<int>(c_.DIRECTION_BAR_X);
    world_.directionY = static_cast<int>(c_.DIRECTION_BAR_Y);
    world_.velocityX = static_cast<int>(c_.VELOCITY_BAR_X);
    world_.velocityY = static_cast<int>(c_.VELOCITY_BAR_Y);
    world_.powers().normalLook();
}
