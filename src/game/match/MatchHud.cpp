/*
 * Keeps the watch's own countdown and paints the play screen's figures from the match's current
 * values. initTimerCircle starts a level by requesting fresh green and yellow pictures, because
 * gameTimerCycle then fades their pixels in place and cannot undo a step. gameTimerCycle lowers
 * clkTime towards the match's timeLeft, and drawTimerCircle picks the picture layers from clkTime
 * alone unless a time bonus is on. The other draw methods only read the match, its players and the
 * constants, so they can run in any frame. Pictures that have not been fetched or decoded are null
 * and are left out of the drawing.
 */
#include "game/match/MatchHud.h"

#include <algorithm>
#include <cmath>

#include "constants/Constants.h"
#include "game/match/Gameworld.h"
#include "game/table/AI1.h"
#include "game/table/Player.h"
#include "interfaces/CanvasShared.h"
#include "interfaces/GameContext.h"
#include "locale/Locale.h"
#include "locale/UIMessageCodes.h"
#include "platform/Platform.h"
#include "resource/ResManager.h"
#include "tools/Graphics.h"
#include "tools/SystemFont.h"

namespace {

// Below this many seconds the watch shows its plain picture alone.
constexpr int LAST_PHASE_SECONDS = 10;
// Both turn banners compare their limit with the match's one numberBlinking counter and vanish
// once it reaches the limit. The streak text uses the player's own counter instead.
constexpr int BANNER_YOUR_TURN_BLINKS = 3;
constexpr int BANNER_OPPONENT_BLINKS = 5;
constexpr int STREAK_TEXT_BLINKS = 4;

}  // namespace

// Changes the picture in place, so repeated calls build on each other. With m 0.5 and offset 10,
// an alpha of 200 becomes 110, and a stored colour channel of 100 becomes 100 * 110 / 200 = 55.
// The area is clipped to the picture on all four sides, so it may reach past the edges or be
// empty.
void fadeAlpha(platform::Bitmap& picture, platform::Rect area, double m, double offset) {
    const int x1 = std::min(picture.width(), area.x + area.w);
    const int y1 = std::min(picture.height(), area.y + area.h);
    uint32_t* px = picture.pixels();
    for (int y = std::max(0, area.y); y < y1; ++y) {
        for (int x = std::max(0, area.x); x < x1; ++x) {
            uint32_t& p = px[static_cast<std::size_t>(y) * picture.width() + x];
            const int a = static_cast<int>(p >> 24);
            // This skip also keeps the division by a in channel() away from zero.
            if (a == 0) continue;
            const int na = static_cast<int>(std::clamp(a * m + offset, 0.0, 255.0));
            // Premultiplied: the colour channels scale with the alpha.
            auto channel = [&](int shift) {
                const int c = static_cast<int>((p >> shift) & 0xFF);
                return static_cast<uint32_t>(std::min(255, c * na / a)) << shift;
            };
            p = (static_cast<uint32_t>(na) << 24) | channel(16) | channel(8) | channel(0);
        }
    }
    // The alphas have just changed, so what the bitmap recorded about being opaque has to be
    // worked out again.
    picture.recomputeOpaque();
}

MatchHud::MatchHud(Gameworld& world) : MatchScreen(world) {}

// The user's meter takes its frame from an id that begins with AI_, while the opponent's frames
// and fill come from ids that begin with USER_. The fields are named for whose value they show.
// The three opponent frames stand in zone order, which drawAiToxicityBar relies on.
void MatchHud::fetchMeterPictures() {
    userFrame_ = image(ResManager::AI_TOXICITY_CHARACTER);
    userFill_ = image(ResManager::IMAGE_RED_FILL);
    aiFrames_[0] = image(ResManager::USER_TEXICITY_CHARACTER_FIRST);
    aiFrames_[1] = image(ResManager::USER_TEXICITY_CHARACTER_SECOND);
    aiFrames_[2] = image(ResManager::USER_TEXICITY_CHARACTER_THIRD);
    aiFill_ = image(ResManager::USER_TEXICITY_FILL);
    imgTimer_ = image(ResManager::TIMER_IMAGE);
}

// Empties the slot at once, so the old level's faded picture is not drawn while the new one
// decodes. The callback holds a reference to the slot, which is a member of this HUD, and must
// therefore not touch it once the HUD is gone.
void MatchHud::requestWatch(std::optional<platform::Bitmap>& slot, const char* file) {
    slot.reset();
    const auto path = ctx_.platform.files().appFolder() / (c_.GAME_TIMER_WATCH_PATH + file);
    const int generation = watchGeneration_;
    std::weak_ptr<bool> alive = alive_;
    ctx_.platform.decodeImage(
        path.string(), [this, &slot, generation, alive](std::optional<platform::Bitmap> picture,
                                                        const std::string&) {
            // The token is tested first because watchGeneration_ and slot belong to this object
            // and may be read only while it lives. A failed decode leaves the slot empty.
            if (alive.expired() || generation != watchGeneration_ || !picture) return;
            slot = std::move(picture);
        });
}

void MatchHud::initTimerCircle() {
    // Raised before the two requests so that they carry the new number and answers still under way
    // for the last level are dropped.
    ++watchGeneration_;
    requestWatch(yellow_, "watch_yellow.png");
    requestWatch(green_, "watch_green.png");
    timerGoldenImg_ = image(ResManager::TIMER_IMAGE_GOLDEN);
    imgTimer_ = image(ResManager::TIMER_IMAGE);
    greenAlpha = yellowAlpha = 1;
    lastGreenTime = lastYellowTime = 0;
    clkTime = world_.totalGameTime;
    world_.isTimebonusApplied = false;
}

// Each phase fades its picture once per new value of clkTime. The clock follows timeLeft downwards
// only, so a rise in timeLeft does not bring a faded colour back.
void MatchHud::gameTimerCycle() {
    if (clkTime > world_.timeLeft) clkTime = world_.timeLeft;
    const double total = world_.totalGameTime;
    const double half = total / 2;
    // The fade area is the plain watch's size. Without that picture the area is empty and no pixel
    // changes.
    const platform::Rect area{0, 0, imgTimer_ ? imgTimer_->width() : 0,
                              imgTimer_ ? imgTimer_->height() : 0};
    if (clkTime > half && clkTime <= total) {
        // A second fade for the same second would wear the picture down too fast, as the cycle may
        // run many times before the clock moves.
        if (clkTime == lastGreenTime) return;
        lastGreenTime = clkTime;
        // v falls from nearly 1 towards 0 over the first half. With a total of 70 and clkTime 63,
        // v is 1 - 7 / 35 = 0.8, the offset is 80, and a greenAlpha of 1 becomes 0.8 + 0.08 =
        // 0.88.
        const double v = 1 - (total - clkTime) / half;
        const double offset = 100 * v;
        greenAlpha = greenAlpha * v + offset / 1000;
        if (green_) fadeAlpha(*green_, area, greenAlpha, offset);
    } else if (clkTime > LAST_PHASE_SECONDS && clkTime <= half) {
        if (clkTime == lastYellowTime) return;
        lastYellowTime = clkTime;
        // The divisor is above zero here, since this branch needs half to be at least clkTime and
        // clkTime to be over ten. With half 35 and clkTime 16, v is 0.24 and the offset 240. While
        // the offset is 255 or more, visible pixels stay fully opaque, so yellow starts to fade
        // only late in its phase.
        const double v = 1 - (half - clkTime) / (half - LAST_PHASE_SECONDS);
        const double offset = 1000 * v;
        yellowAlpha = yellowAlpha * v + offset / 10000;
        if (yellow_) fadeAlpha(*yellow_, area, yellowAlpha, offset);
    }
}

void MatchHud::drawTimerCircle() {
    const int x = static_cast<int>(c_.TIMER_X) + world_.timerX;
    const int y = static_cast<int>(c_.TIMER_Y);
    const double half = world_.totalGameTime / 2.0;
    if (world_.isTimebonusApplied) {
        drawImage(timerGoldenImg_, x, y);
    } else if (clkTime > half) {
        // Yellow lies under green, so it shows through as green fades. In the next phase the plain
        // watch lies under yellow for the same reason.
        drawImage(yellowPicture(), x, y);
        drawImage(greenPicture(), x, y);
    } else if (clkTime > LAST_PHASE_SECONDS) {
        drawImage(imgTimer_, x, y);
        drawImage(yellowPicture(), x, y);
    } else {
        drawImage(imgTimer_, x, y);
    }
}

void MatchHud::drawClockText() {
    ctx_.graphics.drawNativeString(
        ctx_.graphics.canvas(), world_.timeDisplay,
        c_.TIMER_X + world_.timerX + c_.TIMER_TEXT_X_PADDING, c_.TIMER_Y + c_.TIMER_TXT_PADDING_Y,
        static_cast<int>(c_.IN_GAME_FONT_STRING_WIDTH),
        static_cast<int>(c_.IN_GAME_FONT_STRING_HEIGHT), static_cast<int>(c_.IN_GAME_FONT_SIZE),
        0x000000, "Calibri", "Center");
}

// Draws the frame, then only the bottom f rows of the fill, moved down so that its foot stays put.
// With a fill 100 high and f at 30, source rows 70 to 99 land 70 pixels below the fill's top. A
// value of zero or less shows the bare frame.
void MatchHud::drawMeter(const platform::Bitmap* frame, const platform::Bitmap* fill, int frameX,
                         int fillDx, int fillDy, int value) {
    const int frameY = static_cast<int>(c_.TOXICITY_BAR_Y);
    drawImage(frame, frameX, frameY);
    if (fill == nullptr || value <= 0) return;
    const double f = value * c_.TOXICITY_INC_PERCENT;
    const double h = fill->height();
    ctx_.graphics.drawImage(
        *fill, frameX + fillDx, static_cast<int>(frameY + fillDy + h - f),
        platform::Rect{0, static_cast<int>(h - f), fill->width(), static_cast<int>(f)});
}

void MatchHud::drawUserToxicityBar() {
    const int frameW = userFrame_ ? userFrame_->width() : 0;
    drawMeter(userFrame_, userFill_, static_cast<int>(c_.CANVAS_WIDTH - frameW - c_.TOXICITY_BAR_X),
              static_cast<int>(c_.USER_TOXICITY_FILL_X), static_cast<int>(c_.USER_TOXICITY_FILL_Y),
              world_.usertoxicityIncreases);
}

void MatchHud::drawAiToxicityBar() {
    // The zone counts from 1 and the frames from 0. The clamp keeps an odd zone number inside the
    // array.
    drawMeter(aiFrames_[std::clamp(world_.zone() - 1, 0, 2)], aiFill_,
              static_cast<int>(c_.TOXICITY_BAR_X), static_cast<int>(c_.AI_TOXICITY_FILL_X),
              static_cast<int>(c_.AI_TOXICITY_FILL_Y), world_.aitoxicityIncreases);
}

void MatchHud::drawScoreLine() {
    drawString(world_.strScoreMessage, static_cast<int>(c_.CANVAS_WIDTH / 2),
               static_cast<int>(c_.AI_CHARATER_MARGIN_Y_LEVEL_1 - c_.TITLE_SCORE_PADDING),
               c_.COLOR_GOLDEN_HELP, static_cast<int>(c_.COMBO_MSG_FONT_SIZE),
               SystemFont::ALIGN_CENTER);
}

// The floating points show for the whole animation. The streak line above them needs a streak of
// at least two and blinks on the player's isBlink until its limit.
void MatchHud::drawStreakAndFloatingScore() {
    const Player* user = world_.user();
    if (user == nullptr || !user->isFloatingScoreAnimation) return;
    const int size = static_cast<int>(c_.COMBO_MSG_FONT_SIZE);
    const PlayerScores& s = world_.playerScores;
    if (s.consectiveScore > 1 && user->isBlink && user->numberOfBlinking < STREAK_TEXT_BLINKS) {
        const std::string combo = text(UIMessageCodes::X_STRING, true) + " " +
                                  s.strConsectiveScore + " " +
                                  text(UIMessageCodes::COMBO_MSG, true);
        drawString(combo, static_cast<int>(c_.CANVAS_HALF_WIDTH),
                   static_cast<int>(c_.CANVAS_HEIGHT - c_.COMBO_MSG_PADDING_Y),
                   c_.COLOR_GOLDEN_HELP, size, SystemFont::ALIGN_CENTER);
    }
    drawString(user->floatingScore, user->floatingScoreX,
               static_cast<int>(user->floatingScoreY - c_.FLOATING_SCORE_PADDING_Y),
               c_.COLOR_GOLDEN_HELP, size, SystemFont::ALIGN_LEFT);
}

void MatchHud::drawYourTurn() {
    if (!world_.isBlink || world_.numberBlinking >= BANNER_YOUR_TURN_BLINKS) return;
    drawString(text(UIMessageCodes::TURN_YOUR, true), static_cast<int>(c_.CANVAS_WIDTH / 2),
               static_cast<int>(c_.CANVAS_HEIGHT / 2 - c_.TURN_TEXT_Y), c_.COLOR_YOUR_TURN,
               static_cast<int>(c_.YOUR_TURN_FONT_SIZE), SystemFont::ALIGN_CENTER);
}

void MatchHud::drawOpponentTurn() {
    const int level = world_.gameLevel;
    // These are the first levels of the three zones, the only ones where the opponent is announced
    // by name. The banner also stays away while he is in his drinking state.
    if (level != 1 && level != 6 && level != 11) return;
    const AI1* ai = world_.ai();
    if (ai == nullptr || ai->state == Actor::STATE_DRINK_BEER) return;
    if (!world_.isBlink || world_.numberBlinking >= BANNER_OPPONENT_BLINKS) return;
    const int id = level == 1   ? UIMessageCodes::TURN_BERT
                   : level == 6 ? UIMessageCodes::TURN_PERRY
                                : UIMessageCodes::TURN_EARL;
    drawString(text(id, true), static_cast<int>(c_.CANVAS_WIDTH / 2),
               static_cast<int>(c_.CANVAS_HEIGHT / 2 - c_.TURN_TEXT_Y), c_.COLOR_OPPONENT_TURN,
               static_cast<int>(c_.YOUR_TURN_FONT_SIZE), SystemFont::ALIGN_CENTER);
}
