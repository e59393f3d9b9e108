/*
 * Runs the animated screen ahead of levels 1, 6 and 11. enter resets the motion and picks pictures
 * and texts from the level and the saved zone counters. cycle then takes the box down, up and to
 * rest, and at last raises showManagerPlayTab; draw paints from these fields and changes none of
 * them. The tab itself is built separately by initManagerTab, and onPlay refuses a tap until the
 * flag is up.
 */
#include "game/match/ZoneIntroScreen.h"

#include <algorithm>

#include "constants/Constants.h"
#include "database/GameRMS.h"
#include "game/match/Gameworld.h"
#include "game/match/MatchHost.h"
#include "interfaces/GameContext.h"
#include "locale/Locale.h"
#include "locale/UIMessageCodes.h"
#include "resource/ResManager.h"
#include "tools/DVSoundManager.h"
#include "tools/Graphics.h"

namespace {

constexpr int MODELS = 10;
constexpr int ZONE_THREE_PICTURES_PER_MODEL = 3;
constexpr uint32_t INTRO_TEXT_COLOUR = 0xEEDD6A;

}  // namespace

bool ZoneIntroScreen::isZoneStart() const {
    const int level = world_.gameLevel;
    return level == 1 || level == 6 || level == 11;
}

// timeDelayforMgrplayTab needs no reset here, as cycle stamps it anew on each frame in which the
// box climbs.
void ZoneIntroScreen::resetSlide() {
    playerIntroBoxX = static_cast<int>(c_.MANAGER_SCREEN_PLAYER_INTRO_BOX_X);
    playerIntroBoxY = static_cast<int>(c_.MANAGER_SCREEN_PLAYER_INTRO_BOX_Y);
    movePlayerIntroboxUp = false;
    showManagerPlayTab = false;
    isPlayManagerPlayTabSound = true;
}

void ZoneIntroScreen::initManagerTab() {
    // Without the clear a second call would add a second tab, while playTab looks only at the
    // first.
    tab_.clear();
    tab_.add(cornerButton(0, ResManager::MANAGER_PLAY_TAB, Corner::Right, c_.MANAGER_PLAY_BTN_Y));
}

void ZoneIntroScreen::enter() {
    resetSlide();
    switch (world_.gameLevel) {
        case 1:
            imgManagerBG_ = image(ResManager::IMAGE_MANAGER_BG_ONE);
            imgPlayerIntroBox_ = image(ResManager::MANAGER_PLAYER_INTRO_BOX_ONE);
            break;
        case 6:
            imgManagerBG_ = image(ResManager::IMAGE_MANAGER_BG_TWO);
            imgPlayerIntroBox_ = image(ResManager::MANAGER_PLAYER_INTRO_BOX_TWO);
            break;
        case 11:
            imgManagerBG_ = image(ResManager::IMAGE_MANAGER_BG_THREE);
            imgPlayerIntroBox_ = image(ResManager::MANAGER_PLAYER_INTRO_BOX_THREE);
            break;
        // Any other level keeps the backdrop and box from the last visit.
        default:
            break;
    }
    if (isZoneStart()) imgManagerTextStrip_ = image(ResManager::MANAGER_TEXT_STRIP_ONE);
    managerScreenQuibYellow_ = brandImage(ResManager::VM_SMALL_QUIB_YELLOW);
    setManagerScreenModelImg();
    initManagerTextArea();
}

// Used as a zero-based index, a zone's counter points at the next picture: with 3 already won,
// index 3 is shown. The cap to the maximum less one keeps the last model on screen once the zone
// has no more to give.
void ZoneIntroScreen::setManagerScreenModelImg() {
    GameRMS& rms = ctx_.rms;
    rms.loadZoneCounter();
    switch (world_.gameLevel) {
        case 1:
            modelIndex = std::min(rms.ZONE1_COUNTER, c_.MAX_ZONE_ONE_IMAGES - 1);
            quibImgPos = 0;
            break;
        case 6:
            modelIndex = std::min(rms.ZONE2_COUNTER, c_.MAX_ZONE_TWO_IMAGES - 1);
            quibImgPos = 1;
            break;
        case 11:
            // Zone three has three pictures for each model: a counter of 7 gives model 7 / 3 = 2
            // and quib position 2 + 7 % 3 = 3. Only the model is capped; the position keeps going
            // through 2, 3 and 4.
            modelIndex = std::min(rms.ZONE3_COUNTER / ZONE_THREE_PICTURES_PER_MODEL,
                                  c_.MAX_ZONE_THREE_IMAGES / ZONE_THREE_PICTURES_PER_MODEL - 1);
            quibImgPos = 2 + rms.ZONE3_COUNTER % ZONE_THREE_PICTURES_PER_MODEL;
            break;
        default:
            quibImgPos = 0;
            // Returns before the look-up below, so modelIndex and the model picture keep their
            // earlier values.
            return;
    }
    // The picture id is made by adding the index to the first id, so the index must stay within 0
    // to 9 whatever the counter holds.
    modelIndex = std::clamp(modelIndex, 0, MODELS - 1);
    managerScreenModelImg_ = brandImage(ResManager::MODEL_SMALL_MAIN_IMG_1 + modelIndex);
}

void ZoneIntroScreen::initManagerTextArea() {
    int id = UIMessageCodes::MANAGER_WELCOME_TEXT_1;
    if (world_.gameLevel == 6) id = UIMessageCodes::MANAGER_WELCOME_TEXT_2;
    if (world_.gameLevel == 11) id = UIMessageCodes::MANAGER_WELCOME_TEXT_3;
    // Tested last so that it overrides the welcome text of the level.
    if (ctx_.rms.isAllImagesUnlocked) id = UIMessageCodes::UNLOCKED_ALL_MSG;
    const Bounds& b = c_.MANAGER_SCREEN_STRIP_BOUND;
    textAreaManagerScreenStrip_.emplace(
        ctx_.systemFont, text(id), b.x, b.y, b.width, b.height, c_.COLOR_DEEP_GOLDEN,
        static_cast<int>(c_.MANAGER_SCREEN_DRAW_WRAPPED_STRING_FONT_SIZE),
        SystemFont::ALIGN_CENTER);
}

void ZoneIntroScreen::cycle(int ms) {
    if (!isZoneStart()) return;
    // With every picture unlocked the drop is left out and the box climbs straight from its start.
    if (ctx_.rms.isAllImagesUnlocked) movePlayerIntroboxUp = true;
    const int startY = static_cast<int>(c_.MANAGER_SCREEN_PLAYER_INTRO_BOX_Y);
    const int finalY = static_cast<int>(c_.MANAGER_SCREEN_PLAYER_INTRO_BOX_FINAL_Y);
    // The box turns once it is its own height below the start: from 0, a box 200 high turns at
    // 200. Without a picture the height is 0, so it turns in the first frame.
    const int boxH = imgPlayerIntroBox_ ? imgPlayerIntroBox_->height() : 0;
    if (!movePlayerIntroboxUp && playerIntroBoxY >= startY) {
        playerIntroBoxY += static_cast<int>(ms * c_.MANAGER_SCREEN_PLAYER_INTRO_BOX_DOWN_SPEED);
    }
    // Tested after the move down, so the frame that reaches the turning point also takes the first
    // step up.
    if (playerIntroBoxY >= startY + boxH) movePlayerIntroboxUp = true;
    if (movePlayerIntroboxUp && playerIntroBoxY > finalY) {
        // The box comes to rest on its final y: a long frame would otherwise
        // carry it up to a whole step past it and cut off the photo's top.
        const int step = static_cast<int>(ms * c_.MANAGER_SCREEN_PLAYER_INTRO_BOX_UP_SPEED);
        playerIntroBoxY = std::max(finalY, playerIntroBoxY - step);
        // Stamped again with each step up, so after the last one it holds the moment the box came
        // to rest, and the tab's delay counts from there.
        timeDelayforMgrplayTab = now();
    }
    if (movePlayerIntroboxUp && playerIntroBoxY <= finalY &&
        now() - timeDelayforMgrplayTab > c_.TIME_DELAY_FOR_MANAGER_PLAY_TAB) {
        // The condition above stays true on later frames, so this flag limits the sound to one
        // playing. It is cleared even when effects are muted, and unmuting later does not bring
        // the sound back.
        if (isPlayManagerPlayTabSound && !ctx_.effects.isMuteSound()) {
            ctx_.effects.playSound(DVSoundManager::OPEN_CAN, DVSoundManager::LOOP_ONCE);
        }
        showManagerPlayTab = true;
        isPlayManagerPlayTabSound = false;
    }
}

void ZoneIntroScreen::draw() {
    drawCentred(imgManagerBG_);
    drawCentred(imgManagerTextStrip_);
    if (showManagerPlayTab) tab_.renderer();
    if (isZoneStart()) {
        const int x = playerIntroBoxX;
        const int y = playerIntroBoxY;
        drawImage(imgPlayerIntroBox_, x, y);
        const int mx = x + static_cast<int>(c_.MANAGER_SCREEN_MODEL_IMG_X_PADDING);
        const int my = y + static_cast<int>(c_.MANAGER_SCREEN_MODEL_IMG_Y_PADDING);
        drawImage(managerScreenModelImg_, mx, my);
        // Model and quib are placed relative to the box and travel with it. Position 3 lies three
        // paddings to the right of the quib's start.
        drawImage(managerScreenQuibYellow_,
                  mx + static_cast<int>(c_.MANAGER_SCREEN_QUIB_WHITE_START_X +
                                        quibImgPos * c_.MANAGER_SCREEN_QUIB_WHITE_PADDING_X),
                  my + static_cast<int>(c_.MANAGER_SCREEN_QUIB_WHITE_Y));
        if (textAreaManagerScreenStrip_)
            textAreaManagerScreenStrip_->renderer(ctx_.graphics.canvas());
        const int id = world_.gameLevel == 1   ? UIMessageCodes::MANAGER_INTRO_TEXT_1
                       : world_.gameLevel == 6 ? UIMessageCodes::MANAGER_INTRO_TEXT_2
                                               : UIMessageCodes::MANAGER_INTRO_TEXT_3;
        const Bounds& b = c_.MANAGER_SCREEN_INTROBOX_BOUND;
        // The bound's y is counted from the box's top, so the text moves with the box; its x is a
        // fixed place on the screen.
        ctx_.graphics.drawNativeString(
            ctx_.graphics.canvas(), text(id, true), b.x, b.y + y, b.width, b.height,
            static_cast<int>(c_.MANAGER_SCREEN_DRAW_WRAPPED_STRING_FONT_SIZE), INTRO_TEXT_COLOUR,
            "Rosemary", "Left");
    }
    drawString(text(UIMessageCodes::VELMORA_COPYRIGHT_TEXT, true),
               static_cast<int>(c_.VELMORA_COPYRIGHT_TEXT_HOF_X),
               static_cast<int>(c_.VELMORA_COPYRIGHT_TEXT_HOF_Y), c_.COLOR_WHITE,
               static_cast<int>(c_.VELMORA_COPYRIGHT_TEXT_MAIN_MENU_SIZE), SystemFont::ALIGN_LEFT);
}

void ZoneIntroScreen::onPlay() {
    // Touches reach the tab even while it is not drawn, so a tap during the slide has to be
    // refused here.
    if (!showManagerPlayTab) return;
    if (world_.gameLevel == 1 && ctx_.rms.isShowGameTutorialScreen) {
        world_.setState(MatchFields::STATE_GAME_TUTORIAL);
    } else {
        world_.playerScores.consectiveScore = 0;
        world_.setState(MatchFields::STATE_LOADING);
    }
}

void ZoneIntroScreen::back() {
    // Whatever music plays goes on.
    world_.leaveForZoneSelection(false);
}
