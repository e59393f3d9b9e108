/*
 * Runs the screen after a loss: a picture slides in, then a time-up or game-over animation plays
 * once and may bring a tip. initLoseItem() and the two animation methods prepare the buttons and
 * sprites, and the screen does without a sprite that was not made. cycle() moves the picture and
 * passes the fitting sprite to playOnce(), which calls giveTip() at the end of the run. cycle()
 * and draw() choose the sprite by the same tests in the same order, and must stay alike. onFire()
 * leaves for the zone selection or replays the level.
 */
#include "game/match/LoseScreen.h"

#include <array>

#include "CustomBox/DialogBoxWithIcon.h"
#include "constants/Constants.h"
#include "database/GameRMS.h"
#include "game/match/Gameworld.h"
#include "game/match/MatchHost.h"
#include "game/table/AI1.h"
#include "game/table/Player.h"
#include "interfaces/GameContext.h"
#include "locale/Locale.h"
#include "locale/UIMessageCodes.h"
#include "platform/Platform.h"
#include "resource/ResManager.h"
#include "tools/Graphics.h"
#include "tools/Sprite1.h"

namespace {

constexpr int ANIMATION_FRAMES = 11;
// One run lasts 650 ms in all; the first and sixth frames stay twice as long as the others.
constexpr std::array<int, ANIMATION_FRAMES> FRAME_MS{100, 50, 50, 50, 50, 100, 50, 50, 50, 50, 50};
constexpr int LAST_FRAME = ANIMATION_FRAMES - 1;

// The sheets by language index: English, Russian, Chinese, French, Spanish, Italian.
constexpr std::array<int, 6> TIME_UP_SHEETS{
    ResManager::IMAGE_TIMES_UP_SPRITE,         ResManager::IMAGE_TIMES_UP_SPRITE_RUSSIAN,
    ResManager::IMAGE_TIMES_UP_SPRITE_CHINESE, ResManager::IMAGE_TIMES_UP_SPRITE_FRENCH,
    ResManager::IMAGE_TIMES_UP_SPRITE_SPANISH, ResManager::IMAGE_TIMES_UP_SPRITE_ITALIAN};
constexpr std::array<int, 6> GAME_OVER_SHEETS{
    ResManager::IMAGE_GAME_OVER_SPRITE,         ResManager::IMAGE_GAME_OVER_SPRITE_RUSSIAN,
    ResManager::IMAGE_GAME_OVER_SPRITE_CHINESE, ResManager::IMAGE_GAME_OVER_SPRITE_FRENCH,
    ResManager::IMAGE_GAME_OVER_SPRITE_SPANISH, ResManager::IMAGE_GAME_OVER_SPRITE_ITALIAN};

// An index outside 0 to 5, such as -1 or 6, falls back to the English sheet instead of reading
// past the array.
int sheetFor(const std::array<int, 6>& sheets, int language) {
    return sheets[static_cast<std::size_t>(language >= 0 && language < 6 ? language : 0)];
}

}  // namespace

LoseScreen::LoseScreen(Gameworld& world) : MatchScreen(world) {}
LoseScreen::~LoseScreen() = default;

void LoseScreen::initLoseItem() {
    buttons_.clear();
    // The ids 0 and 1 are the ones onFire() tells apart: 0 leaves the match, 1 replays.
    buttons_.add(cornerButton(0, ResManager::LOSE_LIST_BUTTON, Corner::Right, c_.PAUSE_BTN_Y));
    buttons_.add(cornerButton(1, ResManager::LOSE_REPLAY_BUTTON, Corner::Left, c_.PAUSE_BTN_Y));
}

std::unique_ptr<Sprite1> LoseScreen::makeSprite(const platform::Bitmap* sheet, int columns,
                                                int rows) {
    // Also loads the sliding picture, so draw() has none to show until one of the two animations
    // has been made.
    imgLose_ = image(ResManager::IMAGE_LOSE);
    const int w = sheet && columns > 0 ? sheet->width() / columns : 0;
    const int h = sheet && rows > 0 ? sheet->height() / rows : 0;
    std::vector<int> sequence;
    for (int f = 0; f < ANIMATION_FRAMES; ++f) sequence.push_back(f);
    const std::vector<int> durations(FRAME_MS.begin(), FRAME_MS.end());
    auto set = std::make_shared<ImageSet>(2);
    // State 0 plays frames 0 to 10 and state 1 holds frame 10. playOnce() relies on this order.
    set->addState(sheet, durations, std::vector<int>(ANIMATION_FRAMES, w),
                  std::vector<int>(ANIMATION_FRAMES, h), sequence);
    set->addState(sheet, durations, std::vector<int>(ANIMATION_FRAMES, w),
                  std::vector<int>(ANIMATION_FRAMES, h), {LAST_FRAME});
    return std::make_unique<Sprite1>(ctx_.platform, set, 0);
}

void LoseScreen::loseAnimation() {
    spriteTimeUp_ = makeSprite(image(sheetFor(TIME_UP_SHEETS, ctx_.rms.loadLanguageIndex())),
                               static_cast<int>(c_.TIME_UP_COL), static_cast<int>(c_.TIME_UP_ROW));
}

void LoseScreen::gameOverAnimation() {
    spriteGameOver_ =
        makeSprite(image(sheetFor(GAME_OVER_SHEETS, ctx_.rms.loadLanguageIndex())),
                   static_cast<int>(c_.GAME_OVR_COL), static_cast<int>(c_.GAME_OVR_ROW));
}

void LoseScreen::bindLanguageSheets(int language) {
    // Both states need the new sheet: a finished animation stands in state 1 and would otherwise
    // keep the old language.
    for (int s = 0; s < 2; ++s) {
        if (spriteTimeUp_)
            spriteTimeUp_->reInitFrames(s, image(sheetFor(TIME_UP_SHEETS, language)));
        if (spriteGameOver_) {
            spriteGameOver_->reInitFrames(s, image(sheetFor(GAME_OVER_SHEETS, language)));
        }
    }
}

bool LoseScreen::rackLost() const {
    // The same count that LevelEnd::check() takes as a loss; without an opponent the answer is
    // false.
    return world_.ai() != nullptr && world_.ai()->numberOfCups <= 0;
}

void LoseScreen::cycle(int ms) {
    world_.isBlink = false;
    if (Player* user = world_.user(); user && user->userHandSprite) user->userHandSprite->reset();
    if (AI1* ai = world_.ai(); ai && ai->aiSprite) ai->aiSprite->reset();

    const int maxY = static_cast<int>(c_.LOSE_IMG_MAX_Y);
    // Fractions of a pixel are kept between frames, so slow movement is not lost to rounding: a
    // sum of 4.8 moves the picture 4 pixels and leaves 0.8.
    panPixelsToMoveFP += SLIDE_PX_PER_MS * ms;
    const int whole = static_cast<int>(panPixelsToMoveFP);
    if (whole > 0) {
        // A slow frame could carry the picture past the last line at which it
        // is drawn; it stops there at the latest.
        if (loseY < maxY) loseY = std::min(loseY + whole, static_cast<int>(c_.LOSE_IMG_MIN_Y));
        panPixelsToMoveFP -= whole;
    }
    if (loseY < maxY) return;
    // Time-up goes first, so if the clock is at 0 and the rack is lost too, the time-up animation
    // plays.
    if (world_.timeLeft == 0 && spriteTimeUp_) {
        playOnce(*spriteTimeUp_, true);
    } else if (rackLost() && spriteGameOver_) {
        playOnce(*spriteGameOver_, false);
    }
}

void LoseScreen::playOnce(Sprite1& sprite, bool byTime) {
    sprite.cycle(0);
    // State 0 with a completed cycle is true just once per run, because the change to state 1 ends
    // it. That gives one call for a tip, and the last frame stays on screen.
    if (sprite.getCurrentState() == 0 && sprite.getTotalCycles() > 0) {
        giveTip(byTime);
        sprite.setState(1, true);
    }
}

void LoseScreen::giveTip(bool byTime) {
    // After time-up: no tip, the auto-clear tip or the model tip, each one in
    // three; after a lost rack always one of the two.
    const int pick = byTime ? static_cast<int>(ctx_.platform.random() * 3)
                            : 1 + static_cast<int>(ctx_.platform.random() * 2);
    if (pick == 0) return;
    const bool autoClear = pick == 1;
    const int id = byTime ? (autoClear ? UIMessageCodes::TIME_OVER_AUTOCLR_MSG
                                       : UIMessageCodes::TIME_OVER_MODEL_MSG)
                          : (autoClear ? UIMessageCodes::GAME_OVER_AUTOCLR_MSG
                                       : UIMessageCodes::GAME_OVER_MODEL_MSG);
    // With a popup already open the tip is dropped, not postponed, since playOnce() moves to state
    // 1 either way.
    if (ctx_.iconBox.isPopUpGenerated()) return;
    ctx_.iconBox.setDialogImage(
        autoClear ? world_.host().popupAutoclrImg() : world_.host().popupModelImg(),
        DialogBoxWithIcon::ALIGN_IMAGE_LEFT);
    ctx_.iconBox.Alert(text(id));
}

void LoseScreen::draw() {
    if (imgLose_ && loseY <= c_.LOSE_IMG_MIN_Y) drawImage(imgLose_, 0, loseY);
    if (loseY >= c_.LOSE_IMG_MAX_Y) {
        // Centres by the size of the current frame; dy then shifts the result down, which only the
        // time-up animation uses.
        auto centred = [&](Sprite1& s, int dy) {
            s.draw(ctx_.graphics,
                   static_cast<int>((c_.CANVAS_WIDTH - s.getCurrentFrameWidth()) / 2),
                   static_cast<int>((c_.CANVAS_HEIGHT - s.getCurrentFrameHeight()) / 2) + dy);
        };
        if (world_.timeLeft == 0 && spriteTimeUp_) {
            centred(*spriteTimeUp_, static_cast<int>(c_.TRANSFORM_Y));
        } else if (rackLost() && spriteGameOver_) {
            centred(*spriteGameOver_, 0);
        }
    }
    // Drawn last, so the buttons lie over the picture, and outside the tests, so they show during
    // the slide as well.
    buttons_.renderer();
}

void LoseScreen::onFire(int id) {
    world_.aitoxicityIncreases = 0;
    world_.usertoxicityIncreases = 0;
    if (id == 0) {
        // Registers the loss so that cycleLastSeconds(), finding the clock still at 0, does not
        // book it a second time.
        world_.markLost();
        world_.leaveForZoneSelection(true);
    } else if (id == 1) {
        // The scores and the replay mark are set before init(), which starts the level again.
        world_.playerScores.consectiveScore = 0;
        world_.playerScores.toatalScore = 0;
        world_.isReplay = true;
        world_.init();
    }
}

void LoseScreen::back() {
    // The music stays stopped; the meters and the loss stay as they are.
    world_.leaveForZoneSelection(false);
}
