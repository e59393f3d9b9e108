/*
 * Prepares and shows the screen before a level, then starts the aiming state. initLoading() picks
 * the pictures and texts from the level's place in its zone and must run first, as draw() shows
 * what it stored. cycle() adds up the elapsed time in the world's timeOfStateChanged and, past the
 * limit, changes the state and starts the game music. While it runs, it also clears values left
 * from the level before.
 */
#include "game/match/LoadingScreen.h"

#include "constants/Constants.h"
#include "game/match/AimingBars.h"
#include "game/match/Gameworld.h"
#include "game/match/MatchHost.h"
#include "interfaces/CanvasShared.h"
#include "interfaces/GameContext.h"
#include "locale/Locale.h"
#include "locale/UIMessageCodes.h"
#include "resource/ResManager.h"
#include "tools/DVSoundManager.h"
#include "tools/Graphics.h"
#include "tools/Sprite1.h"

LoadingScreen::LoadingScreen(Gameworld& world) : MatchScreen(world) {}
// Defined here because the header only declares Sprite1, and destroying the unique_ptr needs the
// complete type.
LoadingScreen::~LoadingScreen() = default;

void LoadingScreen::initLoading() {
    const int k = world_.placeInZone();
    // Levels 4 and 5 of a zone are reached only through its earlier levels,
    // so they keep the backdrop those set.
    if (k <= 3) {
        const int zone = world_.zone();
        loadingBackGround_ = image(zone == 1   ? ResManager::IMAGE_BG_LEVEL1
                                   : zone == 2 ? ResManager::IMAGE_BG_LEVEL2
                                               : ResManager::IMAGE_BG_LEVEL3);
    }
    imgLoadingTextStrip_ = image(ResManager::LOADING_TEXT_STRIP);
    strFilling = text(UIMessageCodes::LOADING_ROUND, true) + std::to_string(k) + "...";

    const platform::Bitmap* sheet = image(ResManager::IMAGE_LOADING_CUP);
    // CUP_WIDTH and CUP_HEIGHT serve as the sheet's column and row counts, not as pixel sizes: a
    // sheet 300 wide with 5 columns gives cups 60 wide. A missing sheet or a zero count gives size
    // 0.
    const int columns = static_cast<int>(c_.CUP_WIDTH);
    const int rows = static_cast<int>(c_.CUP_HEIGHT);
    const int w = sheet && columns > 0 ? sheet->width() / columns : 0;
    const int h = sheet && rows > 0 ? sheet->height() / rows : 0;
    const int frames = columns * rows;
    auto set = std::make_shared<ImageSet>(1);
    // The lists cover the whole grid, but the sequence names one frame: the third level of a zone
    // uses frame 2.
    set->addState(sheet, std::vector<int>(static_cast<std::size_t>(frames), 0),
                  std::vector<int>(static_cast<std::size_t>(frames), w),
                  std::vector<int>(static_cast<std::size_t>(frames), h), {k - 1});
    loadingSprite_ = std::make_unique<Sprite1>(ctx_.platform, set, 0);
    cupFrame = k - 1;
    loadingSprite_->setFrame(cupFrame);

    const Bounds& b = c_.LOADING_SCREEN_TEXT_BOX_BOUND;
    // The line is found by adding to the first message code, so the codes for a zone's levels must
    // stay consecutive in level order.
    textAreaLoadingScreenBox_.emplace(ctx_.systemFont, text(UIMessageCodes::LOADING_TEXT_1 + k - 1),
                                      b.x, b.y, b.width, b.height, c_.COLOR_GOLDEN_LOADING,
                                      static_cast<int>(c_.LOADING_STRIP_TEXT_FONT_SIZE),
                                      SystemFont::ALIGN_CENTER);
}

void LoadingScreen::cycle(int ms) {
    // Level 1 is left out, so its meters are not cleared here. timeStateChanged, which the win
    // delay in LevelEnd reads, is a different field from the timeOfStateChanged counted below.
    if (world_.gameLevel != 1) {
        world_.usertoxicityIncreases = 0;
        world_.aitoxicityIncreases = 0;
        world_.timeStateChanged = 0;
    }
    // Tested before this frame's time is added, so the change comes one frame after the sum passes
    // the limit.
    if (world_.timeOfStateChanged > c_.TIME_DELAY_FOR_LOADING) {
        world_.bars().homeDirection();
        world_.setState(MatchFields::STATE_CURSOR_MOVE);
        // When muted, the music is left alone: nothing is stopped and nothing started.
        if (!ctx_.music.isMuteBGSound()) {
            ctx_.music.stopSound();
            ctx_.music.playBgSound(DVSoundManager::GAME_BG, DVSoundManager::LOOP_REPEAT);
        }
        world_.host().showBonusCupPopUp();
    }
    world_.timeOfStateChanged += ms;
    // Cleared so that bonus seconds from an earlier level do not enter this level's time.
    world_.iapBonusTime = 0;
}

void LoadingScreen::draw() {
    drawCentred(loadingBackGround_);
    drawCentred(imgLoadingTextStrip_);
    if (loadingSprite_) {
        loadingSprite_->draw(ctx_.graphics, static_cast<int>(c_.LOADING_CUP_X),
                             static_cast<int>(c_.LOADING_CUP_Y));
    }
    drawString(strFilling, static_cast<int>(c_.LOADING_LEVEL_TEXT_X),
               static_cast<int>(c_.LOADING_LEVEL_TEXT_Y), c_.COLOR_GOLDEN_LOADING,
               static_cast<int>(c_.TITLE_FONT), SystemFont::ALIGN_LEFT);
    // The text area and the cup are empty until initLoading() has run, hence the two tests.
    if (textAreaLoadingScreenBox_) textAreaLoadingScreenBox_->renderer(ctx_.graphics.canvas());
}
