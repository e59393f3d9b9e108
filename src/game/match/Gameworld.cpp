/*
 * Runs a match as a state machine: the state field picks which screen or side of the table gets
 * the frame step, the drawing and the input. init() starts the level held in gameLevel, building
 * both sides afresh, and ends in the zone intro or the loading screen. During play the turn passes
 * between the player's two taps and AITurn(), while LevelEnd checks each frame whether the level
 * is over. setState() does the entry work of a state; a direct write to state skips it. Most entry
 * points need the two sides, which exist only after the first level start.
 */
#include "game/match/Gameworld.h"

#include <algorithm>

#include "CustomBox/DialogBoxWithIcon.h"
#include "constants/Constants.h"
#include "database/GameRMS.h"
#include "game/match/AimingBars.h"
#include "game/match/InGameButtons.h"
#include "game/match/LevelEnd.h"
#include "game/match/LevelTable.h"
#include "game/match/LoadingScreen.h"
#include "game/match/LoseScreen.h"
#include "game/match/MatchHost.h"
#include "game/match/MatchHud.h"
#include "game/match/ResultScreen.h"
#include "game/match/RewardScreens.h"
#include "game/match/TutorialScreen.h"
#include "game/match/ZoneIntroScreen.h"
#include "game/table/AI1.h"
#include "game/table/Cursor.h"
#include "game/table/Player.h"
#include "interfaces/CanvasShared.h"
#include "interfaces/GameContext.h"
#include "locale/Locale.h"
#include "locale/UIMessageCodes.h"
#include "platform/Platform.h"
#include "resource/ResManager.h"
#include "tools/DVSoundManager.h"
#include "tools/Graphics.h"
#include "tools/Sprite1.h"

namespace {

// Time between two flips of isBlink in turnBannerBlink(), so a full on and off takes twice as
// long: 500 ms for the player's banner.
constexpr int YOUR_TURN_BLINK_MS = 250;
constexpr int OPPONENT_TURN_BLINK_MS = 150;
constexpr int RESULT_BLINK_MS = 350;

// Zones are five levels long, as placeInZone() also assumes; these numbers must stay equal to
// ZoneSelectScreen::FIRST_LEVEL.
bool isZoneStart(int level) {
    return level == 1 || level == 6 || level == 11;
}

}  // namespace

// The screens receive a reference to a controller that is still being built: user_ and ai_ are
// null at this point, and stay so until init() reaches initGameLevel().
Gameworld::Gameworld(GameContext& ctx, MatchHost& host)
    : ctx_(ctx),
      host_(host),
      intro_(std::make_unique<ZoneIntroScreen>(*this)),
      tutorial_(std::make_unique<TutorialScreen>(*this)),
      loading_(std::make_unique<LoadingScreen>(*this)),
      bars_(std::make_unique<AimingBars>(*this)),
      powers_(std::make_unique<PowerButtons>(*this)),
      hud_(std::make_unique<MatchHud>(*this)),
      result_(std::make_unique<ResultScreen>(*this)),
      rewards_(std::make_unique<RewardScreens>(*this)),
      lose_(std::make_unique<LoseScreen>(*this)),
      pause_(std::make_unique<PauseButton>(*this)),
      levelEnd_(std::make_unique<LevelEnd>(*this)) {
    const Constants& c = ctx.constants;
    directionX = static_cast<int>(c.DIRECTION_BAR_X);
    directionY = static_cast<int>(c.DIRECTION_BAR_Y);
    velocityX = static_cast<int>(c.VELOCITY_BAR_X);
    velocityY = static_cast<int>(c.VELOCITY_BAR_Y);
    // The meter step and clock start with the figures of level 1; init() replaces the clock with
    // that of the level really started.
    toxicityIncrease = meterStep(1);
    timeLeft = totalGameTime = levelTimeLimit(1);
    timeDisplay = std::to_string(timeLeft);
    ctx.dialogBox.setLevelAdvance(this);
}

// Defined here rather than in the header because the unique_ptr members need the complete screen
// and side types to delete them, and the header only declares those types.
Gameworld::~Gameworld() = default;

int64_t Gameworld::now() const {
    return ctx_.platform.currentTimeMillis();
}

// Returns a reference, so callers can add to the sum in place. Any number other than 1 or 2
// selects zone three.
int& Gameworld::zoneSum(int zoneNumber) {
    return zoneNumber == 1 ? zone_one_score : zoneNumber == 2 ? zone_two_score : zone_three_score;
}

// The clamp keeps the lookup within the known levels: level 0 is read as level 1.
int Gameworld::levelTimeLimit(int level) const {
    return Codes::timeLimitOfLevel(std::clamp(level, 1, levels::LEVELS));
}

// The width is shared out over the zone's cups and rounded down: a width of 100 with 6 cups gives
// steps of 16, so six steps reach 96 and do not overrun the meter.
int Gameworld::meterStep(int level) const {
    const Constants& c = ctx_.constants;
    return static_cast<int>(c.TOXICITY_METER_WIDTH / Codes::cupsInZone(Codes::zoneOfLevel(level)));
}

// ---- Level start -----------------------------------------------------------

void Gameworld::init() {
    const Constants& c = ctx_.constants;
    try {
        // Pictures and screens are prepared before any state is entered, because setState() below
        // calls into the intro or loading screen at once.
        hud_->fetchMeterPictures();
        bars_->fetchPictures();
        rewards_->getLatestUnlockedImg();
        rewards_->getLatestUnlockedBonusImg();
        intro_->resetSlide();
        loading_->initLoading();
        result_->initStatsSceen();
        lose_->initLoseItem();
        pause_->build();
        intro_->initManagerTab();
        powers_->build();
        tutorial_->build();

        // Divided by 1000 in the two update calls, so both speed fields hold 0.25.
        speed = 250;
        bars_->homeDirection();
        updateDirectionFP(speed);
        updateVelocityFP(speed);

        // Has to come before armPlayerBall() and the new Cursor, which work on the sides created
        // here. It also destroys the previous cursor.
        initGameLevel(gameLevel);
        ctx_.rms.loadBonusCupCounter();
        // The meter step depends on the zone alone, so it needs setting only where a zone begins;
        // startNextLevel() sets it on each advance as well.
        if (isZoneStart(gameLevel)) {
            timeLeft = totalGameTime = levelTimeLimit(gameLevel);
            timeDisplay = std::to_string(timeLeft);
            toxicityIncrease = meterStep(gameLevel);
        }
        lose_->loseY = static_cast<int>(c.LOSE_Y);
        lose_->panPixelsToMoveFP = 0;

        // A fresh zone opens with its intro; a replay or a level inside a zone goes straight to
        // loading. So level 6 shows the intro the first time and the loading screen when replayed.
        if (isZoneStart(gameLevel) && !isReplay) {
            if (gameLevel != 1 && !host_.isFromGameMenu() && !ctx_.music.isMuteBGSound()) {
                ctx_.music.stopSound();
                ctx_.music.playBgSound(DVSoundManager::TITLE, DVSoundManager::LOOP_REPEAT);
            }
            setState(STATE_MANAGER);
        } else {
            // Starting through the loading screen ends the running streak; recordLongestStreak()
            // must have been called earlier if it is to count.
            playerScores.consectiveScore = 0;
            setState(STATE_LOADING);
        }
        armPlayerBall();
        cursor = std::make_unique<Cursor>(*this, *user_, *ai_);
        cursor->setXY(static_cast<int>(c.CURSOR_X), static_cast<int>(c.CURSOR_Y));
        levelEnd_->reset();
        lose_->bindLanguageSheets(ctx_.rms.loadLanguageIndex());
    } catch (...) {
        // A failed step leaves the level start as far as it got.
    }
    // These two steps stand outside the try block, so they run even when the level start was cut
    // short.
    playerScores.playerMissedDunkCtr = 0;
    hud_->initTimerCircle();
}

void Gameworld::initGameLevel(int level) {
    const Constants& c = ctx_.constants;
    reInitGameLevel(level);
    initAILogicArray(level);
    timeLeft = totalGameTime = levelTimeLimit(level);
    timeDisplay = std::to_string(timeLeft);

    const int cups = Codes::cupsInZone(Codes::zoneOfLevel(level));
    const int widest = Codes::maxCupInRowOfZone(Codes::zoneOfLevel(level));
    // The opponent's rack copies the player's pattern: the player's side first.
    // The cursor holds the old sides' hand, so it goes with them.
    cursor.reset();
    // The opponent was built on a reference to the player, so it goes before the assignment below
    // destroys the old player.
    ai_.reset();
    user_ = std::make_unique<Player>(ctx_, *this, *this);
    user_->totalCups = cups;
    user_->maxCupInRow = widest;
    user_->getBall().startingXY(static_cast<int>(c.PLAYER_BALL_X),
                                static_cast<int>(c.PLAYER_BALL_Y));
    user_->init();
    ai_ = std::make_unique<AI1>(ctx_, *this, *this, *user_);
    ai_->totalCups = cups;
    ai_->maxCupInRow = widest;
    ai_->init();
    // The player can learn of its opponent only once that exists. Both objects are new on each
    // level start, so the link has to be made again each time.
    user_->setOpponent(ai_.get());
}

// Rebinds only the language sheets and the background, leaving the sides and the clock alone; that
// is what lets reInit() use it in the middle of a match.
void Gameworld::reInitGameLevel(int level) {
    lose_->bindLanguageSheets(ctx_.rms.loadLanguageIndex());
    const int zone = Codes::zoneOfLevel(level);
    backgroundImage_ = ctx_.res.getImage(zone == 1   ? ResManager::IMAGE_BG_LEVEL1
                                         : zone == 2 ? ResManager::IMAGE_BG_LEVEL2
                                                     : ResManager::IMAGE_BG_LEVEL3);
}

void Gameworld::initAILogicArray(int level) {
    const auto& row = levels::scheduleRows()[static_cast<std::size_t>(
        levels::scheduleRow(std::clamp(level, 1, levels::LEVELS)))];
    const int drawn = static_cast<int>(ctx_.platform.random() * levels::SCHEDULE_DRAW);
    // The draw is held to 0 to 2 and then wrapped to the number of variants: a draw of 2 on a row
    // with two variants takes variant 0. The row must not be empty, or the remainder would divide
    // by zero.
    const auto& variant = row[static_cast<std::size_t>(std::clamp(drawn, 0, 2)) % row.size()];
    aiLogicArray.assign(variant.begin(), variant.end());
}

// The sides are rebound in place, not rebuilt, so the match goes on where it stood. Before the
// first level start there are none, hence the tests.
void Gameworld::reInit() {
    hud_->fetchMeterPictures();
    if (ai_) ai_->reInit();
    if (user_) user_->reInit();
    reInitGameLevel(gameLevel);
}

void Gameworld::armPlayerBall() {
    if (!user_) return;
    user_->state = Actor::STATE_THROW_BALL;
    userTurn();
}

// Puts the player's ball back at its starting place, unthrown; ballThrow(true) in
// AimingBars::secondTap() is what launches it. firstTap() calls this too, so it may run more than
// once before a throw.
void Gameworld::userTurn() {
    if (!user_) return;
    const Constants& c = ctx_.constants;
    Ball& ball = user_->getBall();
    ball.init();
    ball.setBallDiameter(static_cast<int>(c.PLAYER_BALL_DIAMETER));
    ball.startingXY(static_cast<int>(c.PLAYER_BALL_X), static_cast<int>(c.PLAYER_BALL_Y));
    ball.ballThrow(false);
}

// Takes the opponent's whole turn in one call, up to the launch. Both sides must exist, as neither
// pointer is tested, and state is written directly, so the key reset and sound handling of
// setState() do not happen here.
void Gameworld::AITurn() {
    const Constants& c = ctx_.constants;
    numberBlinking = 0;
    state = STATE_AI_PLAYING;
    ai_->ballHitTheTable = false;
    Ball& ball = ai_->getBall();
    ball.init();
    ai_->calculateRandomBallHitTheTable();
    ball.setBallDiameter(static_cast<int>(c.AI_BALL_DIAMETER));
    ball.startingXY(static_cast<int>(c.AI_BALL_X), static_cast<int>(c.AI_BALL_Y));
    // Each step feeds the next: a cup index is drawn from the player's side, its range looked up,
    // and the throw computed from that range. The ball is launched last, when its velocity is
    // known.
    ai_->opponentIndex = user_->getRandomCupIndex();
    ai_->maxRangeX = user_->getRange(ai_->opponentIndex);
    ai_->calculateVelocityAndAngle(AI1::AIM_HEIGHT, ai_->maxRangeX);
    ball.ballThrow(true);
}

// The fields are set before init(), which reads gameLevel and isReplay; a replay flag left on
// would suppress the intro of a new zone. On the last level the number stays put, so that level
// starts again.
void Gameworld::startNextLevel() {
    isReplay = false;
    gameLevel = std::min(gameLevel + 1, levels::LEVELS);
    aitoxicityIncreases = 0;
    usertoxicityIncreases = 0;
    toxicityIncrease = meterStep(gameLevel);
    playerScores.toatalScore = 0;
    init();
    host_.setLasttimeSaved(now());
}

void Gameworld::switchToNextLevel() {
    // The test looks at the level being left, not the one to come. Leaving level 5 enters loading
    // here and then, through init(), the intro of level 6; leaving level 1 relies on init() alone
    // to enter loading.
    if (!isZoneStart(gameLevel)) {
        playerScores.consectiveScore = 0;
        setState(STATE_LOADING);
    }
    startNextLevel();
}

void Gameworld::recordLongestStreak() {
    // An equal streak is not a new record, so it causes no save.
    if (playerScores.consectiveScore > ctx_.rms.LONGEST_STREAK) {
        ctx_.rms.LONGEST_STREAK = playerScores.consectiveScore;
        ctx_.rms.saveGameStats();
    }
}

// ---- States ------------------------------------------------------------------

void Gameworld::setState(int newState) {
    // Stored first, so that the screens called below already see the new state.
    state = newState;
    if (newState == STATE_SHOW_BONUS_UNLOCK_IMG) ctx_.music.stopSound();
    switch (newState) {
        case STATE_LOSE:
            // An expired clock takes precedence over an opponent with no cups left. When neither
            // holds, the state is entered without starting an animation here.
            if (timeLeft == 0) {
                lose_->loseAnimation();
            } else if (ai_ && ai_->numberOfCups <= 0) {
                ai_->state = Actor::STATE_CHANGE_TURN_TO_AI;
                ai_->restartSprite(AI1::STATE_SPRITE_AI_WAIT);
                lose_->gameOverAnimation();
            }
            break;
        case STATE_LOADING:
            strScoreMessage = scoreLine(ctx_, playerScores.toatalScore);
            // The loading screen's elapsed time starts again from zero on each entry.
            timeOfStateChanged = 0;
            break;
        case STATE_RATE_US:
            // An open box is left alone, so entering the state again does not ask the question
            // twice.
            if (!ctx_.dialogBox.isPopUpGenerated()) {
                ctx_.dialogBox.Ask(ctx_.locale.getText(UIMessageCodes::RATE_US_MSG));
            }
            break;
        default:
            break;
    }
    if (newState == STATE_MANAGER) intro_->enter();
    if (newState == STATE_LOADING) {
        host_.showAds();
        loading_->initLoading();
    }
    if (newState == STATE_LOSE || newState == STATE_LOADING || newState == STATE_LEVEL_OVER ||
        newState == STATE_RATE_US || newState == STATE_ADD) {
        ctx_.music.stopSound();
        ctx_.effects.stopSound();
    }
    // Comes after the stop calls above, so a sound started while entering the result screen would
    // not be cut off by them.
    if (newState == STATE_LEVEL_OVER) result_->enter();
    // Keys held from the previous state must not act on the new one.
    ctx_.canvas.resetKeys();
}

// ---- Frame -------------------------------------------------------------------

void Gameworld::turnBannerBlink(int deltaMs, int period) {
    // The time left over is carried in fluff. With a period of 250, a carry of 200 and a frame of
    // 100 ms, one period has passed and 50 ms remain. A long frame still flips the phase just
    // once: 600 ms from a zero carry counts two periods, flips once and keeps 100. numberBlinking
    // grows only when the phase goes from on to off.
    const int periods = (deltaMs + fluff) / period;
    fluff += deltaMs - periods * period;
    if (periods > 0) {
        if (isBlink) ++numberBlinking;
        isBlink = !isBlink;
    }
}

void Gameworld::cycleStateWork(int deltaMs) {
    switch (state) {
        case STATE_LOSE:
            lose_->cycle(deltaMs);
            break;
        case STATE_CURSOR_MOVE:
            // firstTap() clears this flag, and cycleDirectionBar() does nothing without it, so it
            // is raised again on each frame of aiming.
            isDirectionBar = true;
            bars_->cycleDirectionBar(deltaMs);
            turnBannerBlink(deltaMs, YOUR_TURN_BLINK_MS);
            if (cursor) cursor->cycle(deltaMs);
            break;
        case STATE_VELOCITY_BAR:
            bars_->cycleVelocityBar(deltaMs);
            break;
        case STATE_AI_CURSOR_MOVE:
            turnBannerBlink(deltaMs, OPPONENT_TURN_BLINK_MS);
            if (cursor) cursor->cycle(deltaMs);
            break;
        case STATE_MANAGER:
            intro_->cycle(deltaMs);
            break;
        case STATE_LOADING:
            loading_->cycle(deltaMs);
            break;
        case STATE_LEVEL_OVER:
            // The result screen shares the blink fields with the turn banners, so a carry left
            // from play runs on here.
            turnBannerBlink(deltaMs, RESULT_BLINK_MS);
            break;
        default:
            break;
    }
}

void Gameworld::cycle(int deltaMs) {
    if (!user_ || !ai_) return;
    cycleStateWork(deltaMs);
    // Computed after the state's own work, which may have moved the match to another state in this
    // very frame.
    const bool sidesStand =
        state == STATE_LOSE || state == STATE_LEVEL_OVER || state == STATE_RATE_US ||
        state == STATE_ADD || state == STATE_SHOW_BONUS_UNLOCK_IMG || state == STATE_PAUSED ||
        state == STATE_WIN || state == STATE_STATISTICS || state == STATE_ADDVERTISEMENT;
    if (!sidesStand) {
        user_->cycle(deltaMs);
        ai_->cycle(deltaMs);
    }
    // Runs after both sides have moved, so a cup count changed in this frame is seen at once. The
    // HUD test below reads state afresh, since this call can change it.
    levelEnd_->check();
    const bool screenWithoutHud = state == STATE_MANAGER || state == STATE_LOADING ||
                                  state == STATE_ADD || state == STATE_SHOW_BONUS_UNLOCK_IMG ||
                                  state == STATE_GAME_TUTORIAL;
    // The clock and power buttons rest on these screens, so time spent on the intro, the tutorial
    // or loading is not taken from the level.
    if (!screenWithoutHud) {
        powers_->cycle(deltaMs);
        hud_->gameTimerCycle();
        levelEnd_->cycleCountdown();
    }
    levelEnd_->cycleLastSeconds(deltaMs);
}

void Gameworld::callNextState() {
    // Cleared before the next level starts, because init() skips the title music at a new zone
    // while this is set.
    host_.setIsFromGameMenu(false);
    const bool rateLevel = gameLevel == 4 || gameLevel == 8 || gameLevel == 12;
    // In the rating state the match waits: cycleMyDialogBox() or the back key moves it on to the
    // next level.
    if (rateLevel && ctx_.rms.isRateUs) {
        setState(STATE_RATE_US);
    } else {
        switchToNextLevel();
    }
}

void Gameworld::callStageSection() {
    host_.setDefault();
    leaveForZoneSelection(true);
}

void Gameworld::leaveForZoneSelection(bool titleMusic) {
    refillPatternPools();
    host_.enterZoneSelection();
    if (titleMusic && !ctx_.music.isMuteBGSound()) {
        ctx_.music.stopSound();
        ctx_.music.playBgSound(DVSoundManager::TITLE, DVSoundManager::LOOP_REPEAT);
    }
    ctx_.canvas.canvasState = ctx_.constants.CANVAS_STATE_IN_MENU;
}

void Gameworld::markLost() {
    levelEnd_->markLost();
}

void Gameworld::releaseInGameButtons() {
    pause_->releaseLook();
    powers_->normalLook();
}

// ---- Boxes -------------------------------------------------------------------

void Gameworld::cycleMyDialogBox() {
    MyDialogBox& box = ctx_.dialogBox;
    if (box.textIs(UIMessageCodes::RATE_US_MSG)) {
        // Yes clears and saves isRateUs, so callNextState() stops asking. No leaves it set, and
        // the question returns at the next of levels 4, 8 and 12.
        if (box.YES) {
            ctx_.rms.isRateUs = false;
            ctx_.rms.saveRateUs();
            host_.rateUS();
            box.setPopUpGenereted(false);
            switchToNextLevel();
        } else if (box.NO) {
            // Closing a rate-us question answered No moves the match on.
            box.setPopUpGenereted(false);
        }
        // Returns even while the question is unanswered, so the general rule below never closes
        // it.
        return;
    }
    if (box.isAlert && (box.YES || box.NO)) box.setPopUpGenereted(false);
}

void Gameworld::cycleDialogBoxWithIcon() {
    DialogBoxWithIcon& box = ctx_.iconBox;
    if (!box.isAlert || !(box.YES || box.NO)) return;
    static constexpr int quietTips[] = {
        UIMessageCodes::TIME_OVER_AUTOCLR_MSG, UIMessageCodes::TIME_OVER_MODEL_MSG,
        UIMessageCodes::GAME_OVER_AUTOCLR_MSG, UIMessageCodes::GAME_OVER_MODEL_MSG,
        UIMessageCodes::UNLOCKED_MODEL_MSG,    UIMessageCodes::HOF_UNLOCK_PREVIOUS_IMAGE_ALERT_MSG};
    // The text is compared before the box is closed, while it still holds the tip that was
    // answered. Tips in the list close without starting the game music.
    const bool quiet = std::any_of(std::begin(quietTips), std::end(quietTips),
                                   [&](int id) { return box.textIs(id); });
    box.setPopUpGenereted(false);
    if (!quiet && ctx_.canvas.soundOn && !ctx_.music.isMuteBGSound()) {
        ctx_.music.playBgSound(DVSoundManager::GAME_BG, DVSoundManager::LOOP_REPEAT);
    }
}

// ---- Input -------------------------------------------------------------------

bool Gameworld::isBackKey() const {
    return (ctx_.canvas.keysPressed & ctx_.constants.keyRIGHTSOFT) != 0;
}

void Gameworld::processKeys() {
    if (!isBackKey()) return;
    const bool pauses = state != STATE_MANAGER && state != STATE_LOADING && state != STATE_LOSE &&
                        state != STATE_ADD && state != STATE_SHOW_BONUS_UNLOCK_IMG &&
                        state != STATE_GAME_TUTORIAL;
    // The switch below reads state after this call, so a state change made by pauseGame() decides
    // which branch runs.
    if (pauses) host_.pauseGame();
    switch (state) {
        case STATE_LEVEL_OVER:
            result_->back();
            break;
        case STATE_LOSE:
            lose_->back();
            break;
        case STATE_MANAGER:
            intro_->back();
            break;
        case STATE_RATE_US:
            switchToNextLevel();
            break;
        default:
            break;
    }
}

void Gameworld::pointerPressed(int x, int y) {
    switch (state) {
        case STATE_CURSOR_MOVE:
        case STATE_VELOCITY_BAR:
            // Power buttons take presses only while the player is aiming; once a ball is thrown or
            // the opponent is at play, just the pause button does.
            pause_->pressed(x, y);
            powers_->pressed(x, y);
            break;
        case STATE_USER_PLAYING:
        case STATE_AI_PLAYING:
        case STATE_AI_CURSOR_MOVE:
            pause_->pressed(x, y);
            break;
        case STATE_MANAGER:
            intro_->pressed(x, y);
            break;
        case STATE_LEVEL_OVER:
            result_->pressed(x, y);
            break;
        case STATE_LOSE:
            lose_->pressed(x, y);
            break;
        default:
            break;
    }
}

void Gameworld::pointerDragged(int x, int y) {
    if (state == STATE_MANAGER) intro_->dragged(x, y);
    if (state == STATE_LOSE) lose_->dragged(x, y);
}

void Gameworld::touchReleasedInPlay(int x, int y) {
    // The pause button sees the release first, in each of the play states, and state is read only
    // afterwards.
    isPauseTouch = pause_->released(x, y);
    if (state != STATE_CURSOR_MOVE && state != STATE_VELOCITY_BAR) return;
    const Constants& c = ctx_.constants;
    const bool onCanvas = x > 0 && x < c.CANVAS_WIDTH && y > 0 && y < c.CANVAS_HEIGHT;
    // The tests stop at the first failure, so the power buttons are asked only about a release on
    // the canvas that missed the pause button. The edges do not count: on a canvas 320 wide, x 319
    // can be a tap, while 0 and 320 cannot.
    const bool tap = onCanvas && !isPauseTouch && !powers_->released(x, y);
    if (tap) {
        // The second-tap test comes first; each moves the state on, so one
        // release makes at most one tap.
        if (state == STATE_VELOCITY_BAR) {
            bars_->secondTap();
        } else {
            bars_->firstTap();
        }
        return;
    }
    // Reached by each release during aiming that was not a tap, including one on the pause button
    // or off the canvas.
    powers_->inGamePowerPointerReleased(x, y);
}

void Gameworld::pointerReleased(int x, int y) {
    switch (state) {
        case STATE_CURSOR_MOVE:
        case STATE_VELOCITY_BAR:
        case STATE_USER_PLAYING:
        case STATE_AI_PLAYING:
        case STATE_AI_CURSOR_MOVE:
            touchReleasedInPlay(x, y);
            break;
        case STATE_MANAGER:
            intro_->released(x, y);
            break;
        case STATE_GAME_TUTORIAL:
            tutorial_->released(x, y);
            break;
        case STATE_LEVEL_OVER:
            result_->released(x, y);
            break;
        case STATE_LOSE:
            lose_->released(x, y);
            break;
        case STATE_ADD:
            // The reward pictures take no coordinates: a release anywhere answers them.
            rewards_->releasedOnNewPicture();
            break;
        case STATE_SHOW_BONUS_UNLOCK_IMG:
            rewards_->releasedOnBonusPicture();
            break;
        default:
            break;
    }
}

// Button ids repeat between screens, so the state gives them their meaning: 0 is pause during play
// but ITEM_STATS_MENU on the result screen.
void Gameworld::onFire(MenuActor* item, int itemId) {
    switch (state) {
        case STATE_CURSOR_MOVE:
        case STATE_VELOCITY_BAR:
            if (itemId == 0) {
                host_.pauseGame();
            } else {
                powers_->onFire(itemId);
            }
            break;
        case STATE_USER_PLAYING:
        case STATE_AI_PLAYING:
        case STATE_AI_CURSOR_MOVE:
            if (itemId == 0) host_.pauseGame();
            break;
        case STATE_MANAGER:
            intro_->onPlay();
            break;
        case STATE_LEVEL_OVER:
            result_->onFire(itemId);
            break;
        case STATE_LOSE:
            lose_->onFire(itemId);
            break;
        default:
            break;
    }
}

// ---- Drawing -----------------------------------------------------------------

void Gameworld::renderer() {
    if (!user_ || !ai_) return;
    Graphics& g = ctx_.graphics;
    const Constants& c = ctx_.constants;
    if (backgroundImage_) {
        // Centred on the canvas: with a half width of 160, a picture 400 wide starts at -40 and
        // loses 40 pixels on either side.
        g.drawBgImage(*backgroundImage_,
                      static_cast<int>(c.CANVAS_HALF_WIDTH - backgroundImage_->width() / 2),
                      static_cast<int>(c.CANVAS_HALF_HEIGHT - backgroundImage_->height() / 2));
    }
    const bool play = isPlayState();
    if (play) {
        // Drawn before the sides, which therefore paint over the clock wherever they overlap.
        hud_->drawTimerCircle();
        hud_->drawClockText();
    }
    switch (state) {
        case STATE_CURSOR_MOVE:
            ai_->renderer();
            user_->renderer();
            bars_->drawDirectionBar();
            hud_->drawYourTurn();
            break;
        case STATE_VELOCITY_BAR:
            ai_->renderer();
            user_->renderer();
            bars_->drawDirectionBar();
            bars_->drawVelociyBar();
            break;
        case STATE_USER_PLAYING:
            ai_->renderer();
            user_->renderer();
            break;
        case STATE_AI_PLAYING:
            // While a ball is in flight the throwing side is drawn last, so here the opponent lies
            // on top, and in STATE_USER_PLAYING the player does.
            user_->renderer();
            ai_->renderer();
            break;
        case STATE_AI_CURSOR_MOVE:
            ai_->renderer();
            user_->renderer();
            hud_->drawOpponentTurn();
            break;
        case STATE_LEVEL_OVER:
        // The rating question is asked over the result, so both states draw the same picture.
        case STATE_RATE_US:
            user_->renderer();
            ai_->renderer();
            result_->draw();
            break;
        case STATE_LOSE:
            user_->renderer();
            ai_->renderer();
            lose_->draw();
            break;
        case STATE_MANAGER:
            intro_->draw();
            break;
        case STATE_LOADING:
            loading_->draw();
            break;
        case STATE_GAME_TUTORIAL:
            tutorial_->draw();
            break;
        case STATE_ADD:
            rewards_->drawNewPicture();
            break;
        case STATE_SHOW_BONUS_UNLOCK_IMG:
            rewards_->drawBonusPicture();
            break;
        default:
            break;
    }
    const bool overResult = state == STATE_LEVEL_OVER || state == STATE_RATE_US;
    // Meters, score and buttons come after the switch so that they lie over the table and the
    // result; the pause button is drawn last of all.
    if (play || overResult) {
        hud_->drawUserToxicityBar();
        hud_->drawAiToxicityBar();
        hud_->drawScoreLine();
    }
    if (play) hud_->drawStreakAndFloatingScore();
    if (play || overResult) powers_->draw();
    if (play) pause_->draw();
}
