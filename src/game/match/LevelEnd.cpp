/*
 * Decides each frame whether the level is won or lost, runs the clock, and books the results. A
 * win goes from check() to levelWon(), which works out the score, saves the records and ends in
 * galleryStep(), where the next screen is chosen. A loss comes from check() when the opponent's
 * count is used up, or from cycleLastSeconds() at time-up, and both end in levelLost(). The
 * world's state keeps an ending from being booked again on the next frame, with isLose_ as a
 * second guard against a repeated loss.
 */
#include "game/match/LevelEnd.h"

#include <algorithm>

#include "CustomBox/DialogBoxWithIcon.h"
#include "CustomBox/MyDialogBox.h"
#include "constants/Constants.h"
#include "database/GameRMS.h"
#include "game/match/Gameworld.h"
#include "game/match/MatchHost.h"
#include "game/match/RewardScreens.h"
#include "game/table/AI1.h"
#include "game/table/Player.h"
#include "interfaces/GameContext.h"
#include "locale/UIMessageCodes.h"

namespace {

constexpr int CLOCK_TICK_MS = 1000;
constexpr int SHAKE_PERIOD_MS = 100;
constexpr int SHAKE_SECONDS = 8;
constexpr int POINTS_PER_SECOND_LEFT = 100;
// The first-unlock alert comes with this many zone-1 pictures.
constexpr int FIRST_UNLOCK_ALERTS = 3;

}  // namespace

void LevelEnd::check() {
    Gameworld& w = world_;
    const int s = w.state;
    // The user's count reaching zero means a win and the AI's count reaching zero a loss. The win
    // is tested first and returns, so if both are at zero the level is won.
    const bool won =
        w.user()->numberOfCups <= 0 || w.aitoxicityIncreases >= c_.TOXICITY_METER_WIDTH;
    if (won) {
        // The list has to contain every state galleryStep() can set (STATE_ADD,
        // STATE_SHOW_BONUS_UNLOCK_IMG, STATE_LEVEL_OVER); otherwise levelWon() would run again and
        // add the score twice.
        const bool onScreen = s == MatchFields::STATE_LEVEL_OVER || s == MatchFields::STATE_LOSE ||
                              s == MatchFields::STATE_LOADING || s == MatchFields::STATE_RATE_US ||
                              s == MatchFields::STATE_ADD ||
                              s == MatchFields::STATE_SHOW_BONUS_UNLOCK_IMG ||
                              s == MatchFields::STATE_GAME_TUTORIAL;
        if (!onScreen && now() - w.timeStateChanged > WIN_DELAY_MS) levelWon();
        return;
    }
    if (w.ai()->numberOfCups <= 0 && !isLose_ && s != MatchFields::STATE_LOSE &&
        s != MatchFields::STATE_SHOW_BONUS_UNLOCK_IMG) {
        levelLost();
    }
}

void LevelEnd::levelLost() {
    world_.recordLongestStreak();
    ctx_.rms.GAME_PLAY_TIME += world_.levelTime;
    ctx_.rms.saveGameStats();
    world_.setState(MatchFields::STATE_LOSE);
}

void LevelEnd::timeBonus() {
    Gameworld& w = world_;
    PlayerScores& scores = w.playerScores;
    // With 60 seconds in total, one bonus of 10 and 25 left, the level took 45 seconds, and the 25
    // left are worth 2500 points.
    w.levelTime = w.totalGameTime + w.iapBonusTime - w.timeLeft;
    w.timeBonusScore = w.timeLeft * POINTS_PER_SECOND_LEFT;
    // Taken before the bonus is added, so displayScore holds the score without it and
    // strTotalScore the score with it.
    w.displayScore = scores.toatalScore;
    w.strDisplayScore = std::to_string(w.displayScore);
    scores.toatalScore += w.timeBonusScore;
    w.strTotalScore = std::to_string(scores.toatalScore);
}

void LevelEnd::levelWon() {
    GameRMS& rms = ctx_.rms;
    world_.noOfCupsPerLevel = world_.user()->noOfCupsDrunk;
    world_.recordLongestStreak();
    // This must come before the lines below: it sets the levelTime added to the play time and
    // completes the score that saveZoneRecords() adds to the zone's sum.
    timeBonus();
    rms.GAME_PLAY_TIME += world_.levelTime;
    rms.saveGameStats();
    saveZoneRecords();
    galleryStep();
}

void LevelEnd::saveZoneRecords() {
    GameRMS& rms = ctx_.rms;
    const int zone = world_.zone();
    // A reference, so the addition changes the world's own running sum for the zone; the record
    // below is compared with that sum, not with one level's score.
    int& sum = world_.zoneSum(zone);
    sum += world_.playerScores.toatalScore;
    int& best = zone == 1   ? rms.ZONE_ONE_SCORE
                : zone == 2 ? rms.ZONE_TWO_SCORE
                            : rms.ZONE_THREE_SCORE;
    if (sum > best) {
        best = sum;
        rms.saveZone();
    }
    // Winning a zone's last level opens the next zone.
    const int level = world_.gameLevel;
    // Testing ZONE_UNLOCK as well keeps a repeated win of level 5 or 10 from opening another zone.
    // The host gets the value before the increment, so 1 when zone 2 opens.
    if ((level == 5 && rms.ZONE_UNLOCK == 1) || (level == 10 && rms.ZONE_UNLOCK == 2)) {
        world_.host().setDefaultPosition(rms.ZONE_UNLOCK);
        ++rms.ZONE_UNLOCK;
        rms.saveZone();
    }
}

void LevelEnd::galleryStep() {
    GameRMS& rms = ctx_.rms;
    RewardScreens& rewards = world_.rewards();
    const int level = world_.gameLevel;
    auto unlock = [&](int& counter) {
        ++counter;
        rewards.getLatestUnlockedImg();
        rms.saveZoneCounter();
        world_.setState(MatchFields::STATE_ADD);
    };
    // Once a zone's pictures are all counted, its last level falls through to the final branch
    // like any other level.
    if (level == 5 && rms.ZONE1_COUNTER < c_.MAX_ZONE_ONE_IMAGES) {
        // Tested before unlock() raises the counter, so the alert comes at counts 0, 1 and 2, with
        // the first three pictures.
        if (rms.ZONE1_COUNTER < FIRST_UNLOCK_ALERTS) {
            ctx_.iconBox.setDialogImage(world_.host().popupModelImg(),
                                        DialogBoxWithIcon::ALIGN_IMAGE_LEFT);
            ctx_.iconBox.Alert(text(UIMessageCodes::UNLOCKED_MODEL_MSG));
        }
        unlock(rms.ZONE1_COUNTER);
    } else if (level == 10 && rms.ZONE2_COUNTER < c_.MAX_ZONE_TWO_IMAGES) {
        unlock(rms.ZONE2_COUNTER);
        rewards.showPopup();
    } else if (level == 15 && rms.ZONE3_COUNTER < c_.MAX_ZONE_THREE_IMAGES) {
        unlock(rms.ZONE3_COUNTER);
        // The counter has already been raised here, so equality means that the last picture was
        // just won.
        if (rms.ZONE3_COUNTER == c_.MAX_ZONE_THREE_IMAGES) {
            ctx_.dialogBox.Alert(text(UIMessageCodes::CONGRATULATION_HOF_ALERT_MSG));
        } else {
            rewards.showPopup();
        }
    } else {
        rewards.getLatestUnlockedBonusImg();
        world_.setState(world_.user()->isBonusCupDunked ? MatchFields::STATE_SHOW_BONUS_UNLOCK_IMG
                                                        : MatchFields::STATE_LEVEL_OVER);
    }
}

void LevelEnd::cycleCountdown() {
    Gameworld& w = world_;
    if (!w.isPlayState() || w.timeLeft < 0) return;
    // The reference is set to now, not moved on by a second: a pause or a
    // screen without the clock costs the player at most one second.
    if (now() - w.host().lasttimeSaved() <= CLOCK_TICK_MS) return;
    // The clock stops at 0 and does not go negative; cycleLastSeconds() waits for exactly that 0.
    w.timeLeft = std::max(0, w.timeLeft - 1);
    w.levelTime = w.totalGameTime + w.iapBonusTime - w.timeLeft;
    w.timeDisplay = (w.timeLeft < 10 ? "0" : "") + std::to_string(w.timeLeft);
    w.host().setLasttimeSaved(now());
}

void LevelEnd::cycleLastSeconds(int deltaMs) {
    Gameworld& w = world_;
    if (w.timeLeft > 0 && w.timeLeft <= SHAKE_SECONDS) {
        // Leftover milliseconds carry over: with frames of 40 ms the remainder goes 40, 80, then
        // 120 completes a period and leaves 20. The watch is offset in frames that complete no
        // period and back in place in those that do.
        const int periods = (deltaMs + shakeRemainder_) / SHAKE_PERIOD_MS;
        shakeRemainder_ += deltaMs - periods * SHAKE_PERIOD_MS;
        w.timerX = periods == 0 ? static_cast<int>(c_.GAME_TIMER_VIBRATE) : 0;
    } else {
        w.timerX = 0;
    }
    if (w.timeLeft == 0 && !isLose_ && w.state != MatchFields::STATE_LOSE &&
        w.state != MatchFields::STATE_SHOW_BONUS_UNLOCK_IMG) {
        // Emptying the meter also withdraws a win by meter, which check() would otherwise still
        // see.
        w.aitoxicityIncreases = 0;
        w.usertoxicityIncreases = 0;
        isLose_ = true;
        levelLost();
    }
}
