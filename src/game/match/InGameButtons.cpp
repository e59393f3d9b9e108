/*
 * Builds, draws and hit-tests the pause button and the two power buttons, and applies a power's
 * effect to the world. Until build() has run, the power buttons' draw and touch methods return
 * without doing anything. A touch goes through pressed() and released() to the MenuItem, whose
 * listener for a power button is the world. onFire() then changes the clock or the cups, and tests
 * for aiming itself because released() does not.
 */
#include "game/match/InGameButtons.h"

#include "constants/Constants.h"
#include "game/match/Gameworld.h"
#include "game/table/Player.h"
#include "interfaces/CanvasShared.h"
#include "interfaces/GameContext.h"
#include "locale/Locale.h"
#include "resource/ResManager.h"
#include "tools/Graphics.h"

namespace {

// These are state indices, so they must match the order of the addState() calls in
// makePowerButton().
constexpr int LOOK_NORMAL = 0;
constexpr int LOOK_PRESSED = 1;
constexpr int HINT_FRAME_MS = 400;
// The power buttons' count: they never run out.
constexpr const char* INFINITY_SIGN = "\u221E";
constexpr int MISSES_BEFORE_AUTOCLEAR_HINT = 2;
constexpr int LOW_CLOCK_SECONDS = 10;

// A hidden button is never hit, even when the point lies within its rectangle.
bool inside(const MenuItem& b, int x, int y) {
    return b.isVisible() &&
           MenuBaseActor::isPointInRect(x, y, b.getX(), b.getY(), b.getWidth(), b.getHeight());
}

}  // namespace

void PauseButton::build() {
    // Clearing first keeps the group at one item when build() runs again; button() takes the front
    // item as the pause button.
    group_.clear();
    group_.add(cornerButton(0, ResManager::IMAGE_PAUSE, Corner::Right, c_.PAUSE_BTN_Y));
}

void PauseButton::draw() {
    group_.renderer();
}

MenuItem* PauseButton::button() const {
    return group_.empty() ? nullptr : group_.items().front().get();
}

bool PauseButton::released(int x, int y) {
    MenuItem* b = button();
    if (b == nullptr) return false;
    if (inside(*b, x, y)) {
        group_.touchReleased(x, y);
        return true;
    }
    // A release elsewhere cancels the press: the look goes back to normal and the item gets no
    // touchReleased().
    b->setState(LOOK_NORMAL, true);
    return false;
}

void PauseButton::releaseLook() {
    if (MenuItem* b = button()) b->setState(LOOK_NORMAL, true);
}

std::shared_ptr<MenuItem> PowerButtons::makePowerButton(int id, const platform::Bitmap* strip,
                                                        int x, int y) {
    auto item = std::make_shared<MenuItem>(widgets(), id);
    item->initialize(std::make_shared<ImageSet>(2));
    // The strip holds two frames side by side, so a strip 120 pixels wide gives frames of 60. A
    // null strip gives size 0.
    const int w = strip ? strip->width() / 2 : 0;
    const int h = strip ? strip->height() : 0;
    const int t = HINT_FRAME_MS;
    // The normal look blinks between its two frames while animated.
    item->addState(strip, {t, t}, {w, w}, {h, h}, {0, 1});
    // The pressed look holds the second frame, so it does not blink.
    item->addState(strip, {t, t}, {w, w}, {h, h}, {1});
    item->setState(LOOK_NORMAL, true);
    item->setX(x);
    item->setY(y);
    item->setListener(&world_);
    return item;
}

void PowerButtons::build() {
    const platform::Bitmap* bonus = brandImage(ResManager::IAP_TIMEBONUS_ACTIVATED_ICON);
    const platform::Bitmap* clear = brandImage(ResManager::IAP_AUTOCLEAR_CUP_ACTIVATED_ICON);
    timeBonus_ = makePowerButton(Gameworld::ITEM_IN_GAME_TIMEBONUS_POWER, bonus,
                                 static_cast<int>(c_.GAMEPLAY_TIMEBONUS_ICON_X),
                                 static_cast<int>(c_.GAMEPLAY_TIMEBONUS_ICON_Y));
    // Half the strip is one whole frame, so the icon's right edge lands at
    // GAMEPLAY_AUTOCLEAR_ICON_X: with 300 there and a strip of 80, x is 260 and the frame ends at
    // 300.
    const double halfWidth = clear ? clear->width() / 2.0 : 0;
    autoClear_ = makePowerButton(Gameworld::ITEM_IN_GAME_AUTOCLR_POWER, clear,
                                 static_cast<int>(c_.GAMEPLAY_AUTOCLEAR_ICON_X - halfWidth),
                                 static_cast<int>(c_.GAMEPLAY_AUTOCLEAR_ICON_Y));
}

void PowerButtons::cycle(int ms) {
    if (!timeBonus_ || !autoClear_) return;
    // A hint blinks because its item is cycled; when the condition fails, the item simply gets no
    // more time. A full meter already wins the level, so it ends the time bonus hint.
    if (world_.timeLeft <= LOW_CLOCK_SECONDS &&
        world_.aitoxicityIncreases < c_.TOXICITY_METER_WIDTH) {
        timeBonus_->cycle(ms);
    }
    if (world_.playerScores.playerMissedDunkCtr >= MISSES_BEFORE_AUTOCLEAR_HINT &&
        world_.isAiming()) {
        autoClear_->cycle(ms);
    }
}

void PowerButtons::drawCount(int x, int y) {
    ctx_.graphics.drawNativeString(
        ctx_.graphics.canvas(), INFINITY_SIGN, x, y, static_cast<int>(c_.IN_GAME_FONT_STRING_WIDTH),
        static_cast<int>(c_.IN_GAME_FONT_STRING_HEIGHT),
        static_cast<int>(c_.IN_GAME_INFINITY_FONT_SIZE), 0x000000, "Calibri", "Center");
}

void PowerButtons::draw() {
    if (!timeBonus_ || !autoClear_) return;
    timeBonus_->renderer();
    drawCount(static_cast<int>(c_.GAMEPLAY_TIMEBONUS_INFINITY_STRING_X),
              static_cast<int>(c_.GAMEPLAY_TIMEBONUS_STRING_Y - c_.PADDING_AUTOCLEAR_Y));
    autoClear_->renderer();
    drawCount(static_cast<int>(c_.GAMEPLAY_AUTOCLEAR_INFINITY_STRING_X),
              static_cast<int>(c_.GAMEPLAY_AUTOCLEAR_STRING_Y - c_.PADDING_AUTOCLEAR_Y));
}

void PowerButtons::pressed(int x, int y) {
    // Testing one pointer is enough here, since build() sets both buttons together.
    if (!timeBonus_ || !world_.isAiming()) return;
    timeBonus_->touchPressed(x, y);
    autoClear_->touchPressed(x, y);
}

bool PowerButtons::released(int x, int y) {
    if (!timeBonus_) return false;
    // A firing button may rebuild the buttons: keep both alive meanwhile.
    auto bonus = timeBonus_;
    auto clear = autoClear_;
    if (inside(*bonus, x, y)) {
        bonus->touchReleased(x, y);
        return true;
    }
    if (inside(*clear, x, y)) {
        clear->touchReleased(x, y);
        return true;
    }
    return false;
}

void PowerButtons::inGamePowerPointerReleased(int x, int y) {
    for (MenuItem* b : {timeBonus_.get(), autoClear_.get()}) {
        // The pressed state is tested as well as the position, so a button whose finger slid off
        // before the release is also restored. Nothing fires here.
        if (b != nullptr && (inside(*b, x, y) || b->getCurrentState() == LOOK_PRESSED)) {
            b->setState(LOOK_NORMAL, true);
        }
    }
}

void PowerButtons::normalLook() {
    for (MenuItem* b : {timeBonus_.get(), autoClear_.get()}) {
        if (b != nullptr) b->setState(LOOK_NORMAL, true);
    }
}

void PowerButtons::onFire(int id) {
    if (!world_.isAiming()) return;
    if (id == Gameworld::ITEM_IN_GAME_TIMEBONUS_POWER) {
        // Both values must grow together. LevelEnd computes the time played as total + bonus -
        // left: 60 + 0 - 20 is 40, and after the bonus 60 + 10 - 30 is still 40.
        world_.timeLeft += TIME_BONUS_SECONDS;
        world_.iapBonusTime += TIME_BONUS_SECONDS;
        world_.isTimebonusApplied = true;
    } else if (id == Gameworld::ITEM_IN_GAME_AUTOCLR_POWER && world_.user() != nullptr) {
        world_.user()->disappearCupOnAutoClearancePower();
    }
}
