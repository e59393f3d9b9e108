/*
 * Works out from the saved counters which picture was just won, shows it on black and leads on
 * through the match's states. A tap on the new picture goes to the bonus picture if a bonus cup
 * was dunked, otherwise straight to the level-over state. showPopup replays the counters into a
 * map of unlocked pictures to find one won before its predecessor.
 */
#include "game/match/RewardScreens.h"

#include "CustomBox/DialogBoxWithIcon.h"
#include "CustomBox/MyDialogBox.h"
#include "constants/Constants.h"
#include "database/GameRMS.h"
#include "game/match/Gameworld.h"
#include "game/match/MatchHost.h"
#include "game/table/Player.h"
#include "interfaces/CanvasShared.h"
#include "interfaces/GameContext.h"
#include "locale/Locale.h"
#include "locale/UIMessageCodes.h"
#include "tools/Graphics.h"

namespace {

constexpr int PICTURES_PER_MODEL = 5;
constexpr int ZONE_THREE_PICTURES_PER_MODEL = 3;
constexpr uint32_t OPAQUE_BLACK = 0xFF000000u;

}  // namespace

// Turns a zone's count of won pictures into a gallery index, or -1 when there is none. Each model
// owns five indices: zone one fills the first, zone two the second and zone three the last three.
// At level 15 with k 5 the index is 5 * (4 / 3) + 2 + 4 % 3 = 8.
int RewardScreens::latestPictureIndex(int level, int k) {
    if (k <= 0) return -1;
    switch (level) {
        case 5:
            return PICTURES_PER_MODEL * (k - 1);
        case 10:
            return PICTURES_PER_MODEL * (k - 1) + 1;
        case 15:
            return PICTURES_PER_MODEL * ((k - 1) / ZONE_THREE_PICTURES_PER_MODEL) + 2 +
                   (k - 1) % ZONE_THREE_PICTURES_PER_MODEL;
        default:
            return -1;
    }
}

void RewardScreens::getLatestUnlockedImg() {
    const GameRMS& rms = ctx_.rms;
    const int level = world_.gameLevel;
    const int k = level == 5    ? rms.ZONE1_COUNTER
                  : level == 10 ? rms.ZONE2_COUNTER
                  : level == 15 ? rms.ZONE3_COUNTER
                                : 0;
    const int index = latestPictureIndex(level, k);
    if (index >= 0) addImage = world_.host().hallOfFameImage(index);
}

void RewardScreens::getLatestUnlockedBonusImg() {
    // The counter starts at 1 for the first bonus picture, while the gallery starts at 0.
    const int k = ctx_.rms.BONUS_CUP_COUNTER;
    if (k > 0) bonusUnlockImg = world_.host().bonusImage(k - 1);
}

void RewardScreens::drawOnBlack(const platform::Bitmap* picture) {
    ctx_.graphics.transparencyRect(OPAQUE_BLACK, 0, 0, c_.MIDLET_WIDTH, c_.MIDLET_HEIGHT);
    drawOnScreenCentre(picture);
}

void RewardScreens::drawNewPicture() {
    drawOnBlack(addImage);
}

void RewardScreens::drawBonusPicture() {
    drawOnBlack(bonusUnlockImg);
    if (ctx_.rms.BONUS_CUP_COUNTER == c_.BONUS_SCREEN_TOTAL_VELMORA_SMALL_IMAGES &&
        isShowCongratsPopup) {
        // Cleared before the alert, since drawing repeats every frame and would raise it again.
        isShowCongratsPopup = false;
        ctx_.dialogBox.Alert(text(UIMessageCodes::CONGRATULATION_BONUS_ALERT_MSG));
    }
}

void RewardScreens::releasedOnNewPicture() {
    // Fetched before the state changes, so the bonus screen has its picture from its first frame.
    getLatestUnlockedBonusImg();
    const Player* user = world_.user();
    world_.setState(user && user->isBonusCupDunked ? MatchFields::STATE_SHOW_BONUS_UNLOCK_IMG
                                                   : MatchFields::STATE_LEVEL_OVER);
}

void RewardScreens::releasedOnBonusPicture() {
    // Without this reset the next new picture would lead to the bonus screen again.
    if (Player* user = world_.user()) user->isBonusCupDunked = false;
    world_.setState(MatchFields::STATE_LEVEL_OVER);
}

void RewardScreens::showPopup() {
    const GameRMS& rms = ctx_.rms;
    const int level = world_.gameLevel;
    bool warn = false;
    chkPreviousUnlockImg.clear();
    for (int m = 0; m < rms.ZONE1_COUNTER; ++m) chkPreviousUnlockImg[PICTURES_PER_MODEL * m] = 1;
    // Builds on the zone one marks, so the loops must keep this order. With one zone one picture
    // and two of zone two, index 5 is missing: index 6 stays unmarked and level 10 warns.
    for (int m = 0; m < rms.ZONE2_COUNTER; ++m) {
        if (chkPreviousUnlockImg.count(PICTURES_PER_MODEL * m)) {
            chkPreviousUnlockImg[PICTURES_PER_MODEL * m + 1] = 1;
        } else if (level == 10) {
            warn = true;
        }
    }
    for (int j = 0; j < rms.ZONE3_COUNTER; ++j) {
        const int m = j / ZONE_THREE_PICTURES_PER_MODEL;
        const int index = PICTURES_PER_MODEL * m + 2 + j % ZONE_THREE_PICTURES_PER_MODEL;
        // For a model's first zone three picture, index - 1 is its zone two picture; for the
        // others it is the zone three picture before. One gap therefore leaves the rest of that
        // model unmarked.
        if (chkPreviousUnlockImg.count(index - 1)) {
            // Only a later model's first picture can warn. With four zone three pictures, j 3
            // gives index 7, which needs index 6.
            chkPreviousUnlockImg[index] = 1;
        } else if (j >= ZONE_THREE_PICTURES_PER_MODEL && j % ZONE_THREE_PICTURES_PER_MODEL == 0 &&
                   level == 15) {
            warn = true;
        }
    }
    if (!warn) return;
    ctx_.iconBox.setDialogImage(world_.host().popupModelImg(), DialogBoxWithIcon::ALIGN_IMAGE_LEFT);
    ctx_.iconBox.Alert(text(UIMessageCodes::HOF_UNLOCK_PREVIOUS_IMAGE_ALERT_MSG));
}
