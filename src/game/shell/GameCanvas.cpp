/*
 * Drives the game frame by frame and routes keys, touches and time by canvasState, which goes from
 * loading through logo and froth to the menus and the match. run handles keys, then advances, then
 * draws; touches come in between and set flags or go to a controller. An open dialog box takes
 * touches and time ahead of the screen behind it, the plain box before the one with an icon. Its
 * YES and NO flags are acted on in the next cycle. The controllers share state, texts, sound and
 * boxes with the canvas through ctx_.
 */
#include "game/shell/GameCanvas.h"

#include <cstdio>

#include "constants/Constants.h"
#include "fbook/WebLinks.h"
#include "framework/Tools.h"
#include "game/table/MatchFields.h"
#include "locale/UIMessageCodes.h"
#include "platform/Platform.h"
#include "platform/StartupError.h"

namespace {

// The can's opening takes 12 * 90 = 1080 ms.
constexpr int CAN_FRAMES = 12;
constexpr int CAN_FRAME_MS = 90;
constexpr int HAND_FRAMES = 3;
constexpr int HAND_FRAME_MS = 400;
// The opening's froth starts this far below the can's top.
constexpr int FROTH_START_BELOW_CAN = 90;
constexpr double BOX_VEIL_ALPHA = 0.5;
CanvasGeometry geometryOf(const Constants& c) {
    return {static_cast<int>(c.CANVAS_WIDTH), static_cast<int>(c.CANVAS_HEIGHT), c.MIDLET_HEIGHT,
            static_cast<int>(c.STATUS_BAR_ADJ_Y)};
}

// Pads but never cuts: 7 becomes 07, 12 stays 12 and 123 stays 123.
std::string twoDigits(int n) {
    std::string s = std::to_string(n);
    return s.size() < 2 ? "0" + s : s;
}

// The match states in which neither the pause menu opens nor anything waits.
bool matchMayPause(int state) {
    switch (state) {
        case MatchFields::STATE_WIN:
        case MatchFields::STATE_LOSE:
        case MatchFields::STATE_LOADING:
        case MatchFields::STATE_LEVEL_OVER:
        case MatchFields::STATE_RATE_US:
        case MatchFields::STATE_ADD:
        case MatchFields::STATE_SHOW_BONUS_UNLOCK_IMG:
        case MatchFields::STATE_GAME_TUTORIAL:
        case MatchFields::STATE_MANAGER:
            return false;
        // A state not listed above can be paused, so a new one that must not give way to the pause
        // menu has to be added to the list.
        default:
            return true;
    }
}

}  // namespace

// ctx_ is given the two boxes and each box is given ctx_, so nothing may reach a box through the
// context until both are built. The body keeps an order too: the tables are checked before
// anything takes a text from them, and the reminder, which needs one, comes near the end.
GameCanvas::GameCanvas(platform::Platform& platform, const Constants& constants, CanvasHost& host,
                       std::unique_ptr<ControllerFactory> controllers, OutsideServices services,
                       const std::string& filePath)
    : platform_(platform),
      constants_(constants),
      host_(host),
      factory_(std::move(controllers)),
      services_(std::move(services)),
      res_(std::make_unique<ResManager>(platform, filePath)),
      graphics_(platform.text(), geometryOf(constants)),
      systemFont_(graphics_, systemFontManager_),
      uiFont_(graphics_, constants.UIFONT_BLANK_CHAR_WIDTH),
      rms_(platform.files()),
      langIndex_(rms_.loadLanguageIndex()),
      locale_(platform.files(), rms_),
      sound_(platform),
      ctx_{platform,
           constants,
           graphics_,
           *res_,
           locale_,
           rms_,
           sound_.getInstance(),
           sound_.getBGInstance(),
           uiFont_,
           systemFont_,
           myDialogBox,
           dialogBoxWithIcon,
           shared_,
           this},
      myDialogBox(ctx_, UIFont::FONT_4),
      dialogBoxWithIcon(ctx_, UIFont::FONT_4),
      socialBoxes_(myDialogBox, locale_) {
    systemFontManager_.initialise();
    systemFont_.loadFontTtfForLanguage(langIndex_);
    // From here each frame goes to cycleLoading, until that moves the state on.
    shared_.canvasState = constants.CANVAS_STATE_LOADING;
    shared_.langIndex = langIndex_;
    services_.social->setFacebookLisenter(this);
    services_.social->setBoxes(&socialBoxes_);
    // A damaged install stops here, before any screen waits for a text.
    if (const auto fault = locale_.checkTables()) throw StartupError(*fault);
    const std::string glyphs = constants.GAME_TIMER_WATCH_PATH + "font.txt";
    if (!uiFont_.initFonts(platform.files(), glyphs))
        throw StartupError("cannot read the glyph table " +
                           (platform.files().appFolder() / glyphs).string());
    gameWorld_ = factory_->makeMatch(ctx_);
    rms_.loadAll();
    myDialogBox.setLevelAdvance(this);
    loadAllGameSound();
    speed = constants.BEER_FORTH_UPWARD_SPEED;
    speed1 = constants.SPEED_OF_LOGO;
    initPushNotification();
    services_.analytics->initInfo();
    services_.analytics->updateAnalyticsValue();
    services_.ads->initAds();
}

GameCanvas::~GameCanvas() = default;

void GameCanvas::loadAllGameSound() {
    DVSoundManager& m = music();
    m.getPlayer(DVSoundManager::TITLE);
    m.getPlayer(DVSoundManager::GAME_BG);
    DVSoundManager& e = effects();
    for (int id :
         {DVSoundManager::OPEN_CAN, DVSoundManager::AI_MISS, DVSoundManager::AI_OO,
          DVSoundManager::AI_YIPEE, DVSoundManager::BEEP, DVSoundManager::BOO, DVSoundManager::BERP,
          DVSoundManager::CHEERS, DVSoundManager::FINAL_CLAPS, DVSoundManager::MISS})
        e.getPlayer(id);
}

// ---- Frame ----------------------------------------------------------------

void GameCanvas::run() {
    if (shared_.isStop) return;
    int64_t elapsed = platform_.currentTimeMillis() - lastCycleTime;
    // While stopped, run leaves lastCycleTime alone, so the first frame after a return would see
    // the whole absence. With a cap of 50, three seconds away count as 50 ms, and the game goes on
    // instead of jumping.
    if (elapsed > constants_.DELTAMS_GAMEPLAY) elapsed = constants_.DELTAMS_GAMEPLAY;
    msSinceLastCycle_ = static_cast<int>(elapsed);
    // Keys come before the cycle, so a box answered by the back key is dealt with in the same
    // frame.
    processKey();
    cycle(msSinceLastCycle_);
    renderer();
    // The next step is measured from the end of this frame's work.
    lastCycleTime = platform_.currentTimeMillis();
}

void GameCanvas::processKey() {
    // Keys are neither acted on nor cleared while a finger is down. The direction keys that a drag
    // presses therefore wait for a frame after the release.
    if (shared_.isPressed) return;
    const Constants& c = constants_;
    const int state = shared_.canvasState;
    const bool keysActOnScreens = state == c.CANVAS_STATE_FORTH_ANIMATION ||
                                  state == c.CANVAS_STATE_IN_MENU ||
                                  state == c.CANVAS_STATE_IN_GAME;
    // A back key is pressed between frames, but the screens act on it only
    // here. A box with buttons that opened after it in the same frame (a tap
    // on Quit, a reply of the social service) takes it, as it would have
    // had the key come second: the screen behind an open box never acts on
    // it, which could leave the box without anyone to answer it.
    if (keysActOnScreens && shared_.keyWasPressed(c.keyRIGHTSOFT) && answerWithBackKey())
        shared_.resetKey(c.keyRIGHTSOFT);
    if (state == c.CANVAS_STATE_FORTH_ANIMATION) {
        if (shared_.keyWasPressed(c.keyRIGHTSOFT)) quitApplication(0);
    } else if (state == c.CANVAS_STATE_IN_MENU && gameMenu_) {
        gameMenu_->processKeys();
        // Cleared after use, so that one press counts for one frame only.
        shared_.resetKeys();
    } else if (state == c.CANVAS_STATE_IN_GAME) {
        gameWorld_->processKeys();
        shared_.resetKeys();
    }
}

void GameCanvas::cycle(int deltaMs) {
    const Constants& c = constants_;
    const int state = shared_.canvasState;
    // Loading returns ahead of the box tests, so an open box cannot hold it up.
    if (state == c.CANVAS_STATE_LOADING) {
        cycleLoading(deltaMs);
        return;
    }
    // While a box is open only the box advances; the plain box goes first.
    if (myDialogBox.isPopUpGenerated()) {
        // The box advances before its answer is looked at, so an answer that comes up in this step
        // is handled in the same frame.
        myDialogBox.advance(deltaMs);
        cycleMyDialogBox();
        return;
    }
    if (dialogBoxWithIcon.isPopUpGenerated()) {
        dialogBoxWithIcon.advance(deltaMs);
        cycleDialogBoxWithIcon();
        return;
    }
    if (state == c.CANVAS_STATE_COMPANY_LOGO) {
        cycleLogo(deltaMs);
    } else if (state == c.CANVAS_STATE_FORTH_ANIMATION) {
        // The froth and the menus get a fixed step and so move by frames; the logo and the match
        // follow the measured time.
        forthAnimation(FROTH_STEP);
    } else if (state == c.CANVAS_STATE_IN_MENU && gameMenu_) {
        gameMenu_->cycle(MENU_STEP_MS);
    } else if (state == c.CANVAS_STATE_IN_GAME) {
        gameWorld_->cycle(deltaMs);
    }
}

void GameCanvas::renderer() {
    const Constants& c = constants_;
    graphics_.clear();
    const int state = shared_.canvasState;
    try {
        if (state == c.CANVAS_STATE_LOADING) {
            showLoading();
        } else if (state == c.CANVAS_STATE_COMPANY_LOGO) {
            paintLogo();
        } else if (state == c.CANVAS_STATE_FORTH_ANIMATION) {
            paintFroth();
        } else if (state == c.CANVAS_STATE_IN_MENU && gameMenu_) {
            gameMenu_->renderer();
        } else if (state == c.CANVAS_STATE_IN_GAME) {
            gameWorld_->renderer();
        }
    } catch (const std::exception&) {
        // A screen that fails to draw leaves the rest of its frame empty.
    }
    // Drawn after the screen and outside the try, so that an open box appears on top even when the
    // screen behind it failed to draw.
    myDialogBox.renderer();
    dialogBoxWithIcon.renderer();
}

// ---- Loading and opening --------------------------------------------------

void GameCanvas::cycleLoading(int deltaMs) {
    // Thrown from the cycle step, this leaves run and ends the start-up. Thrown while drawing, it
    // would be swallowed by the catch in renderer.
    if (const auto& failure = res_->loadFailure()) throw StartupError(*failure);
    if (!res_->allLoaded()) {
        host_.stepHighlight();
        return;
    }
    // What follows runs once, because the state moves on at the end. The font strips go in before
    // initilize, which sets up the boxes again and builds the menus.
    host_.deleteDirectory();
    host_.removeLoadingOverlays();
    for (int n = 0; n < ResManager::FONT_STRIP_COUNT; ++n) {
        if (const platform::Bitmap* strip = res_->getFontStrip(n)) uiFont_.addFontImage(*strip);
    }
    shared_.canvasState = constants_.CANVAS_STATE_COMPANY_LOGO;
    initilize();
}

void GameCanvas::showLoading() {
    if (const platform::Bitmap* bg = host_.loadingBg()) {
        graphics_.drawBgImage(*bg, static_cast<int>((constants_.CANVAS_WIDTH - bg->width()) / 2),
                              0);
    }
    // showLoading runs on each loading frame, but the overlays must be put up only once; isok is
    // spent on the first pass.
    if (isok) {
        isok = false;
        host_.drawLoadingSprite();
    }
}

// Lays out the opening from the sizes of its pictures and then builds the menus. A missing picture
// counts as 0 wide and 0 high, so each position still gets a value.
void GameCanvas::initilize() {
    const Constants& c = constants_;
    myDialogBox.reInit();
    dialogBoxWithIcon.reInit();
    logo = res_->getImage(ResManager::IMAGE_DORVANE_SPLASH);
    shared_.beer = res_->getImage(ResManager::IMAGE_BEER_ANIMATION);
    initCaneAnimation();
    const double logoW = logo ? logo->width() : 0;
    const double logoH = logo ? logo->height() : 0;
    logoX = static_cast<int>((c.CANVAS_WIDTH - logoW) / 2);
    logoY = static_cast<int>(c.CANVAS_HEIGHT / 2 - logoH / 2 + c.TRANSFORM_Y / 2);
    shared_.beerX = 0;
    shared_.beerY = c.BEER_Y;
    // The sheet is a grid, so one cell is the sheet divided by its columns and rows. A sheet 600
    // wide with 4 columns gives a can 150 wide, which on a canvas of 320 stands at x = 85.
    const double caneW = cane ? cane->width() / c.CANE_COLUMNS : 0;
    const double caneH = cane ? cane->height() / c.CANE_ROWS : 0;
    caneX = static_cast<int>((c.CANVAS_WIDTH - caneW) / 2);
    // Places the can by its foot: its lower edge rests on SPLASH_CANE_Y however tall the cell is.
    caneY = static_cast<int>(c.SPLASH_CANE_Y - caneH);
    initHandAnimation();
    shared_.canvasState = c.CANVAS_STATE_COMPANY_LOGO;
    shared_.forthX = 0;
    // With a canvas 480 high and a can of 200, the froth starts at 480 - 200 + 90 = 370.
    shared_.forthY = static_cast<int>(c.CANVAS_HEIGHT - caneH + FROTH_START_BELOW_CAN);
    // Until this line gameMenu_ is null, which is why the other methods test it before use. The
    // menus come last, when the shared froth picture and positions they can reach through ctx_ are
    // set.
    gameMenu_ = factory_->makeMenu(ctx_, *gameWorld_);
    gameMenu_->init();
}

void GameCanvas::initCaneAnimation() {
    const Constants& c = constants_;
    cane = res_->getImage(ResManager::IMAGE_CANE_ANIMATION);
    const int w = cane ? static_cast<int>(cane->width() / c.CANE_COLUMNS) : 0;
    const int h = cane ? static_cast<int>(cane->height() / c.CANE_ROWS) : 0;
    // Both states are cut from one sheet. State 0 plays cells 0 to 11; the other repeats cell 11
    // twelve times, so it can share the same lists of times, widths and heights.
    auto set = std::make_shared<ImageSet>(2);
    const std::vector<int> times(CAN_FRAMES, CAN_FRAME_MS);
    const std::vector<int> widths(CAN_FRAMES, w);
    const std::vector<int> heights(CAN_FRAMES, h);
    std::vector<int> opening(CAN_FRAMES);
    for (int i = 0; i < CAN_FRAMES; ++i) opening[i] = i;
    set->addState(cane, times, widths, heights, opening);
    // The open can, held on its last frame.
    set->addState(cane, times, widths, heights, std::vector<int>(CAN_FRAMES, CAN_FRAMES - 1));
    caneSprite = std::make_unique<Sprite1>(platform_, set);
    caneSprite->setState(0, true);
}

void GameCanvas::initHandAnimation() {
    const Constants& c = constants_;
    const platform::Bitmap* hand = res_->getImage(ResManager::HAND);
    // The three frames lie side by side in one row, so a strip 150 wide gives frames of 50 and the
    // full height is used.
    const int w = hand ? hand->width() / HAND_FRAMES : 0;
    const int h = hand ? hand->height() : 0;
    WidgetContext widgets{graphics_, systemFont_, platform_, c.MENU_ITEM_STRING_FONT_SIZE};
    handItem = std::make_shared<MenuItem>(widgets, 0);
    handItem->setStrName("");
    handItem->initialize(std::make_shared<ImageSet>(2));
    const std::vector<int> times(HAND_FRAMES, HAND_FRAME_MS);
    const std::vector<int> widths(HAND_FRAMES, w);
    const std::vector<int> heights(HAND_FRAMES, h);
    handItem->addState(hand, times, widths, heights, {0, 1, 2});
    handItem->addState(hand, times, widths, heights, {1});
    handItem->updateSprite();
    handItem->setState(0, true);
    handItem->setX(static_cast<int>(c.HAND_X));
    handItem->setY(static_cast<int>(c.HAND_Y));
}

void GameCanvas::cycleLogo(int deltaMs) {
    const Constants& c = constants_;
    // An open box stops this method from being called, so the wait counts only time without a box.
    timeForFacebookPopup += deltaMs;
    // 1 is the value for an account that is not linked yet; cycleMyDialogBox tests the same value.
    // The flag makes sure the question is asked only once from here, even if it was answered with
    // no.
    if (!isFBpopupgenerated && socialLinkState() == 1 &&
        timeForFacebookPopup > c.TIME_DELAY_FOR_FACEBOOK_POPUP) {
        isFBpopupgenerated = true;
        myDialogBox.Ask(locale_.getMessage(UIMessageCodes::FB_LOGIN_TO_FB));
    }
    if (handItem) handItem->cycle(deltaMs);
    // The can stands still until a release sets isCaneOpen.
    if (!isCaneOpen || !caneSprite) return;
    caneSprite->cycle(deltaMs);
    // Above 0, the opening has been played through once. The sprite then changes to the held open
    // can, which stays in view behind the rising froth.
    if (caneSprite->getTotalCycles() <= 0) return;
    caneSprite->setState(1, true);
    shared_.canvasState = c.CANVAS_STATE_FORTH_ANIMATION;
    if (!isPlayedSound) {
        if (shared_.soundOn)
            music().playBgSound(DVSoundManager::TITLE, DVSoundManager::LOOP_REPEAT);
        isPlayedSound = true;
    }
}

// Raises the froth by step * speed a frame until it reaches MIN_BEER_Y, and lets it push the logo
// up on the way. The logo has a speed of its own, speed1, and starts only on contact.
void GameCanvas::forthAnimation(int step) {
    const Constants& c = constants_;
    if (shared_.beerY > c.MIN_BEER_Y) {
        shared_.beerY = static_cast<int>(shared_.beerY - step * speed);
        shared_.forthY = static_cast<int>(shared_.forthY - step * speed);
    }
    const int logoH = logo ? logo->height() : 0;
    // With the logo at 100, 80 high, and a padding of 20, contact comes at beerY 160 or less. The
    // flag stays set, because the rising logo also lifts this limit and the test alone could turn
    // false again.
    if (shared_.beerY <= logoY + logoH - c.LOGO_FROTH_COLLISION_PADDING) isCmpnyLogo = true;
    if (isCmpnyLogo) logoY = static_cast<int>(logoY - step * speed1);
    // Checked again after the move, so the frame that brings the froth to the top also opens the
    // menu. Any overshoot is dropped, as beerY is set to 0.
    if (shared_.beerY <= c.MIN_BEER_Y) {
        shared_.canvasState = c.CANVAS_STATE_IN_MENU;
        if (gameMenu_) gameMenu_->setSelectedIndex(menuscreens::ITEM_MAIN_MENU_PLAY);
        shared_.beerY = 0;
    }
}

void GameCanvas::paintLogo() {
    if (logo) graphics_.drawImage(*logo, logoX, logoY);
    if (caneSprite) caneSprite->draw(graphics_, caneX, caneY);
    if (!isCaneOpen && handItem) handItem->renderer();
    if (shared_.beer) graphics_.drawImage(*shared_.beer, shared_.beerX, shared_.beerY);
}

// The order differs from paintLogo: here the logo covers the can, there the can covers the logo.
// The froth comes last in both and hides what it has risen over.
void GameCanvas::paintFroth() {
    const Constants& c = constants_;
    if (caneSprite) caneSprite->draw(graphics_, caneX, caneY);
    if (logo) graphics_.drawImage(*logo, logoX, logoY);
    if (shared_.beer) {
        graphics_.drawImage(*shared_.beer, shared_.beerX,
                            static_cast<int>(shared_.beerY + c.TRANSFORM_Y + c.STATUS_BAR_ADJ_Y));
    }
}

// ---- Touch and keys -------------------------------------------------------

int GameCanvas::toLayoutY(int y) const {
    // Touches come in screen coordinates, while hit areas use the layout's. With an adjustment of
    // 20, a touch at y 100 is tested at 120. x is the same in both.
    return y + static_cast<int>(constants_.STATUS_BAR_ADJ_Y);
}

void GameCanvas::pointerPressed1(int sx, int sy) {
    const int x = sx;
    const int y = toLayoutY(sy);
    // Set before a box can take the press, because drags and processKey rely on it whether or not
    // a box is open.
    shared_.isPressed = true;
    pointerPressedX = pointerDraggedToX = x;
    pointerPressedY = pointerDraggedToY = y;
    shared_.lskTapped = isPointedLSK(x, y);
    shared_.rskTapped = isPointedRSK(x, y);
    if (myDialogBox.isPopUpGenerated()) return myDialogBox.touchPressed(x, y);
    if (dialogBoxWithIcon.isPopUpGenerated()) return dialogBoxWithIcon.touchPressed(x, y);
    const Constants& c = constants_;
    const int state = shared_.canvasState;
    if (state == c.CANVAS_STATE_COMPANY_LOGO) {
        // The sound belongs to the first press alone, while the can opens on the release. play is
        // never cleared here, so further taps stay silent.
        if (!play) {
            play = true;
            if (shared_.soundOn)
                effects().playSound(DVSoundManager::OPEN_CAN, DVSoundManager::LOOP_ONCE);
        }
    } else if (state == c.CANVAS_STATE_IN_MENU && gameMenu_) {
        gameMenu_->pointerPressed(x, y);
    } else if (state == c.CANVAS_STATE_IN_GAME) {
        gameWorld_->pointerPressed(x, y);
    }
}

void GameCanvas::pointerReleased1(int sx, int sy) {
    const int x = sx;
    const int y = toLayoutY(sy);
    // Cleared before a box can take the release and return. Otherwise isPressed would stay set and
    // processKey would go on ignoring the keys.
    shared_.isPressed = false;
    shared_.lskTapped = shared_.rskTapped = false;
    if (myDialogBox.isPopUpGenerated()) return myDialogBox.touchRelesed(x, y);
    if (dialogBoxWithIcon.isPopUpGenerated()) return dialogBoxWithIcon.touchRelesed(x, y);
    const Constants& c = constants_;
    const int state = shared_.canvasState;
    if (state == c.CANVAS_STATE_COMPANY_LOGO) {
        // The design's area takes the tap. A screen taller than its layout
        // set draws the can below the design height, so there the region
        // reaches the bitmap's last row.
        const int designBottom = static_cast<int>(c.CANVAS_HEIGHT);
        // With a design height of 480, a screen of 568 and an adjustment of 20, the region ends at
        // 588, since y already has the 20 added. A screen of 480 keeps the limit of 480.
        const int visibleBottom = c.MIDLET_HEIGHT > designBottom
                                      ? c.MIDLET_HEIGHT + static_cast<int>(c.STATUS_BAR_ADJ_Y)
                                      : designBottom;
        if (CanvasShared::isPointedInRegion(x, y, 0, 0, static_cast<int>(c.CANVAS_WIDTH),
                                            visibleBottom))
            isCaneOpen = true;
    } else if (state == c.CANVAS_STATE_IN_MENU && gameMenu_) {
        gameMenu_->pointerReleased(x, y);
    } else if (state == c.CANVAS_STATE_IN_GAME) {
        gameWorld_->pointerReleased(x, y);
    }
}

void GameCanvas::pointerDragged1(int sx, int sy) {
    // A move that no press came before is dropped.
    if (!shared_.isPressed) return;
    const int x = sx;
    const int y = toLayoutY(sy);
    if (myDialogBox.isPopUpGenerated()) return myDialogBox.touchDragged(x, y);
    if (dialogBoxWithIcon.isPopUpGenerated()) return dialogBoxWithIcon.touchDragged(x, y);
    // Comes after the box tests, so a drag over an open box presses no direction keys.
    activateDirectionKeys(x, y);
    shared_.lskTapped = isPointedLSK(x, y);
    shared_.rskTapped = isPointedRSK(x, y);
    const Constants& c = constants_;
    const int state = shared_.canvasState;
    if (state == c.CANVAS_STATE_IN_MENU && gameMenu_) {
        gameMenu_->pointerDragged(x, y);
    } else if (state == c.CANVAS_STATE_IN_GAME) {
        gameWorld_->pointerDragged(x, y);
    }
}

// Each move presses, on each axis the finger moved along, the key that
// points against the motion.
void GameCanvas::activateDirectionKeys(int x, int y) {
    // The keys of the previous move are let go first, so a change of direction does not leave the
    // old key down beside the new one.
    shared_.keyReleasedForTouch(prevXDirectionResponseKey);
    shared_.keyReleasedForTouch(prevYDirectionResponseKey);
    // The last point becomes the new start, so each move is judged alone and not the whole drag
    // since the press.
    pointerPressedX = pointerDraggedToX;
    pointerPressedY = pointerDraggedToY;
    pointerDraggedToX = x;
    pointerDraggedToY = y;
    const int dx = getXDirectionForPointerDragging();
    const int dy = getYDirectionForPointerDragging();
    if (dx != 0) {
        prevXDirectionResponseKey = dx < 0 ? DVKeys::pdKeyRIGHT : DVKeys::pdKeyLEFT;
        shared_.keyPressedForTouch(prevXDirectionResponseKey);
    }
    if (dy != 0) {
        prevYDirectionResponseKey = dy < 0 ? DVKeys::pdKeyUP : DVKeys::pdKeyDOWN;
        shared_.keyPressedForTouch(prevYDirectionResponseKey);
    }
}

// Puts the answer into the flags and leaves the box open; the box's cycle method closes it. A box
// without buttons does not take the key. True means the key is used up and must not reach the
// screen behind.
bool GameCanvas::answerWithBackKey() {
    MyDialogBox& plain = myDialogBox;
    DialogBoxWithIcon& icon = dialogBoxWithIcon;
    const bool plainAsks = plain.isPopUpGenerated() && !plain.isNone;
    const bool iconAsks = icon.isPopUpGenerated() && !icon.isNone;
    if (!plainAsks && !iconAsks) return false;
    // No on a question, confirm on an alert.
    plain.NO = icon.NO = true;
    icon.setBackground(nullptr);
    // Outside the match an alert is closed by YES alone, so NO would not be enough for it.
    if ((plain.isPopUpGenerated() && plain.isAlert) || (icon.isPopUpGenerated() && icon.isAlert))
        plain.YES = icon.YES = true;
    return true;
}

// A box that is already open is answered at once. Otherwise the key waits for processKey, which
// asks the boxes once more in case one has opened since.
void GameCanvas::backKey() {
    if (answerWithBackKey()) return;
    // Else it is the frame's right soft key, unless the last box of both
    // kinds had no buttons.
    if (!(myDialogBox.isNone && dialogBoxWithIcon.isNone))
        shared_.keyPressedForTouch(DVKeys::pdKeyRIGHTSOFT);
}

// ---- Pause and resume -----------------------------------------------------

bool GameCanvas::musicAllowed() {
    return shared_.soundOn && !music().isMuteBGSound();
}

// Music is never resumed where it stopped: it starts again from the beginning.
void GameCanvas::playTitleMusic() {
    if (musicAllowed()) music().playBgSound(DVSoundManager::TITLE, DVSoundManager::LOOP_REPEAT);
}

// The match is not told about the pause: it stands still because frames go to the menus once
// canvasState has changed. The music is paused in any case, even where the pause menu may not
// open.
void GameCanvas::pauseGame() {
    const Constants& c = constants_;
    // An open box bars the change of state, because in the menu state its answer would go to the
    // menus' branch and not to the match.
    const bool boxOpen = myDialogBox.isPopUpGenerated() || dialogBoxWithIcon.isPopUpGenerated();
    if (shared_.canvasState == c.CANVAS_STATE_IN_GAME && !boxOpen &&
        matchMayPause(gameWorld_->state()) && gameMenu_) {
        gameMenu_->setScreenState(menuscreens::STATE_PAUSE);
        shared_.canvasState = c.CANVAS_STATE_IN_MENU;
    }
    music().pauseSound();
}

void GameCanvas::stop() {
    pauseGame();
    // Before the menus exist (during loading) there are no buttons to release.
    if (gameMenu_) gameMenu_->pauseResume();
}

void GameCanvas::hideNotify() {
    // run returns at once while this is set, so keys, time and drawing stand still until
    // showNotify clears it.
    shared_.isStop = true;
    stop();
}

// Starts the title in the froth, in the menus except on the pause screen, and in the match's intro
// and tutorial. Other states start nothing here; the logo gets its music when the can has opened.
void GameCanvas::start() {
    const Constants& c = constants_;
    const int state = shared_.canvasState;
    if (state == c.CANVAS_STATE_FORTH_ANIMATION) {
        playTitleMusic();
    } else if (state == c.CANVAS_STATE_IN_MENU) {
        if (!gameMenu_ || gameMenu_->screenState() != menuscreens::STATE_PAUSE) playTitleMusic();
    } else if (state == c.CANVAS_STATE_IN_GAME) {
        const int match = gameWorld_->state();
        if (match == MatchFields::STATE_MANAGER || match == MatchFields::STATE_GAME_TUTORIAL)
            playTitleMusic();
    }
    // An open box keeps the music stopped (the brand intro on the main menu excepted).
    const bool onMainMenu = gameMenu_ && gameMenu_->screenState() == menuscreens::STATE_MAIN_MENU;
    // Has to come last, as a branch above may just have started the title. An icon box with a
    // popup id, such as the quit question, does not stop the music.
    if (myDialogBox.isPopUpGenerated() ||
        (dialogBoxWithIcon.isPopUpGenerated() &&
         dialogBoxWithIcon.getPopupId() == DialogBoxWithIcon::NO_POPUP_ID && !onMainMenu))
        music().stopSound();
}

void GameCanvas::showNotify() {
    shared_.isStop = false;
    start();
}

void GameCanvas::showBonusCupPopUp() {
    if (rms_.SHOW_BONUS_POPUP_COUNTER <= 0 ||
        rms_.BONUS_CUP_COUNTER >= constants_.BONUS_SCREEN_TOTAL_VELMORA_SMALL_IMAGES)
        return;
    // The remaining showings are counted down and saved before the alert opens, so one that is
    // never answered has still been used: 3 left become 2.
    --rms_.SHOW_BONUS_POPUP_COUNTER;
    rms_.saveBonusCupCounter();
    dialogBoxWithIcon.setDialogImage(res_->getVelmoraImage(ResManager::VM_BONUS_CUP),
                                     DialogBoxWithIcon::ALIGN_IMAGE_LEFT);
    dialogBoxWithIcon.Alert(locale_.getMessage(UIMessageCodes::GAME_START_BONUS_CUP_ALERT_MSG));
}

// ---- Hand-overs and outside services ----------------------------------------

void GameCanvas::startNewGame() {
    // The match is set up before the state changes, so no frame or touch reaches it half prepared.
    gameWorld_->init();
    shared_.canvasState = constants_.CANVAS_STATE_IN_GAME;
}

void GameCanvas::switchToNextLevel() {
    gameWorld_->switchToNextLevel();
}

void GameCanvas::showAds() {
    services_.ads->showAds();
}

void GameCanvas::fetchAds() {
    services_.ads->fetchAds();
}

// Without the file the result is an empty string.
std::string GameCanvas::getRateUslink() const {
    std::string url;
    if (auto link = platform_.files().readApp("data/rateusLink.txt"))
        url.assign(link->begin(), link->end());
    // The file's own line end is no part of the address.
    while (!url.empty() && (url.back() == '\n' || url.back() == '\r' || url.back() == ' '))
        url.pop_back();
    return url;
}

void GameCanvas::rateUS() {
    // Cleared before the page is opened, and so whether or not that succeeds.
    rms_.isRateUs = false;
    openWebLink(platform_, getRateUslink(), "rating page");
}

void GameCanvas::moregame() {
    openWebLink(platform_, moreGamesUrl(host_.apiUrl()), "more-games page");
}
void GameCanvas::openYoutube() {
    openWebLink(platform_, host_.youtubeUrl(), "video channel");
}
void GameCanvas::openFacebookLikePage() {
    openWebLink(platform_, socialPageUrl(host_.facebookPageUrl()), "social page");
}

void GameCanvas::initPushNotification() {
    const int pick = Tools::getRandom(platform_, 0, static_cast<int>(pushNotifyTextArray.size()));
    // Kept as a member because onPushReceived sends the same text again.
    pushTextStr = locale_.getText(pushNotifyTextArray[pick]);
    services_.push->scheduleReminder(*pushTextStr, constants_.PUSH_NOTIFICATION_TIMING);
}

void GameCanvas::onPushReceived() {
    // The text drawn last, again: a push does not draw afresh.
    if (pushTextStr)
        services_.push->scheduleReminder(*pushTextStr, constants_.PUSH_NOTIFICATION_TIMING);
}

void GameCanvas::quitApplication(int status) {
    platform_.exit(status);
}

int GameCanvas::socialLinkState() const {
    return services_.social->SHOW_LOGIN_TO_FB_POPUP();
}

// ---- Dialog answers outside the match ---------------------------------------

bool GameCanvas::answersOutsideMatch() const {
    const Constants& c = constants_;
    const int state = shared_.canvasState;
    return state == c.CANVAS_STATE_COMPANY_LOGO || state == c.CANVAS_STATE_IN_MENU ||
           state == c.CANVAS_STATE_FORTH_ANIMATION;
}

// No to the login question (and to its confirmation) restarts the title
// music only on the main menu.
void GameCanvas::closeLoginQuestion(bool yes) {
    myDialogBox.setPopUpGenereted(false);
    // After a yes the sign-on goes on and may open the next box, so the title is not started here.
    if (yes) return;
    if (shared_.canvasState == constants_.CANVAS_STATE_IN_MENU && gameMenu_ &&
        gameMenu_->screenState() == menuscreens::STATE_MAIN_MENU)
        playTitleMusic();
}

// The match's own music: the title on its intro and tutorial, as on a
// return from the background, else the game music.
void GameCanvas::playMatchMusic() {
    const int match = gameWorld_->state();
    if (match == MatchFields::STATE_MANAGER || match == MatchFields::STATE_GAME_TUTORIAL)
        return playTitleMusic();
    if (musicAllowed()) music().playBgSound(DVSoundManager::GAME_BG, DVSoundManager::LOOP_REPEAT);
}

// A social reply can arrive during a match and open the login question, its
// confirmation or the waiting box there. The match knows none of them, so
// the canvas answers them as the menus do, with the match's music in place
// of the title music. True when the open box was one of them.
bool GameCanvas::answerSocialBoxInMatch() {
    MyDialogBox& box = myDialogBox;
    SocialClient& social = *services_.social;
    using M = UIMessageCodes;
    // Alerts are left to cycleMyDialogBox, which passes them to the match and then sees to the
    // music.
    if (box.isAlert) return false;
    const bool login = box.textIs(M::FB_LOGIN_TO_FB);
    const bool confirm = box.textIs(M::CLICK_IF_LOGIN_WAS_SUCCESS);
    if (!login && !confirm && !box.textIs(M::FB_SYNC_MESSAGE)) return false;
    // Still true without an answer: the box is one of these, and the match must not be asked about
    // it in the meantime.
    if (!box.YES && !box.NO) return true;
    // Copied before the box is closed, because the steps below can open it again with a new
    // question. If both flags are set, yes wins.
    const bool yes = box.YES;
    // Closed before the social calls, which can open another box through the listener; closing
    // afterwards would take that one away.
    box.setPopUpGenereted(false);
    if (yes && login) {
        social.chkForFacebookAppInstall();
    } else if (yes && confirm) {
        social.getUserInfo();
        box.None(locale_.getMessage(M::FB_SYNC_MESSAGE));
    }
    // A sign-on that ends at once, without a box, leaves the match playing too.
    if (!box.isPopUpGenerated()) playMatchMusic();
    return true;
}

// Answers the open box by its kind and its text, and does nothing until YES or NO is set. In a
// match the social boxes are picked out first and the rest goes to the match. Elsewhere the order
// of the branches counts: alerts come first whatever their text, then the known questions, then a
// yes to anything else.
void GameCanvas::cycleMyDialogBox() {
    if (shared_.canvasState == constants_.CANVAS_STATE_IN_GAME) {
        if (answerSocialBoxInMatch()) return;
        MyDialogBox& box = myDialogBox;
        // Worked out before the match handles the box, since that may close it. The match's music
        // starts again only if this was a social alert and it has really gone.
        const bool socialAlert = box.isAlert && socialAlert_ && box.getMessage() == socialAlert_;
        gameWorld_->cycleMyDialogBox();
        if (socialAlert && !box.isPopUpGenerated()) {
            socialAlert_.reset();
            playMatchMusic();
        }
        return;
    }
    if (!answersOutsideMatch()) return;
    MyDialogBox& box = myDialogBox;
    SocialClient& social = *services_.social;
    // Any state but 1 counts as linked.
    const bool linked = socialLinkState() != 1;
    const bool inLogo = shared_.canvasState == constants_.CANVAS_STATE_COMPANY_LOGO;
    using M = UIMessageCodes;
    if (box.isAlert && box.YES) {
        box.setPopUpGenereted(false);
        // On the logo the title is left alone, as cycleLogo starts it once the can is open.
        if (!inLogo) playTitleMusic();
    } else if (box.textIs(M::FB_LOGIN_TO_FB)) {
        if (box.YES) {
            closeLoginQuestion(true);
            social.chkForFacebookAppInstall();
        } else if (box.NO) {
            closeLoginQuestion(false);
        }
    } else if (box.textIs(M::CLICK_IF_LOGIN_WAS_SUCCESS)) {
        if (box.YES) {
            closeLoginQuestion(true);
            social.getUserInfo();
            box.None(locale_.getMessage(M::FB_SYNC_MESSAGE));
        } else if (box.NO) {
            closeLoginQuestion(false);
        }
    } else if (box.textIs(M::FB_ASK_MSG)) {
        if (box.YES && !linked) {
            // Posting needs a linked account. Without one the same box turns into the login
            // question and nothing is posted.
            box.Ask(locale_.getMessage(M::FB_LOGIN_TO_FB));
        } else if (box.YES) {
            box.setPopUpGenereted(false);
            fbPost();
            box.None(locale_.getMessage(M::FB_SYNC_MESSAGE));
        } else if (box.NO) {
            box.setPopUpGenereted(false);
            playTitleMusic();
        }
    } else if (box.textIs(M::FB_SYNC_MESSAGE)) {
        if (box.YES) {
            box.setPopUpGenereted(false);
            // The time-out restarts the title as music, never on the effect channel.
            if (!inLogo) playTitleMusic();
        } else if (box.NO) {
            box.setPopUpGenereted(false);
        }
    } else if (box.YES) {
        // A yes to any other text: with a linked account the box just closes, otherwise the
        // sign-on starts at once and the box asks whether it worked.
        if (linked) {
            box.setPopUpGenereted(false);
        } else {
            social.chkForFacebookAppInstall();
            box.Ask(locale_.getMessage(M::CLICK_IF_LOGIN_WAS_SUCCESS));
        }
    }
}

void GameCanvas::cycleDialogBoxWithIcon() {
    if (shared_.canvasState == constants_.CANVAS_STATE_IN_GAME)
        return gameWorld_->cycleDialogBoxWithIcon();
    if (!answersOutsideMatch()) return;
    DialogBoxWithIcon& box = dialogBoxWithIcon;
    using M = UIMessageCodes;
    if (box.isAlert && box.YES) {
        // Read before the box is closed, while its text is still the one that was answered. The
        // two brand texts leave the music as it is.
        const bool brandIntro = box.textIs(M::VM_INTRO_1) || box.textIs(M::VM_INTRO_2);
        box.setPopUpGenereted(false);
        if (shared_.canvasState == constants_.CANVAS_STATE_IN_MENU && !brandIntro) playTitleMusic();
    } else if (box.getPopupId() == POPUP_ID_QUIT_TO_MENU && (box.YES || box.NO)) {
        const bool quit = box.YES;
        // Closed while the id is still set, so the closing leaves the music alone.
        box.setPopUpGenereted(false);
        box.setPopupId(DialogBoxWithIcon::NO_POPUP_ID);
        if (!gameMenu_) return;
        if (quit) {
            gameMenu_->quitToMenu();
        } else {
            gameMenu_->resumeGame();
        }
    }
}

// Below a minute a fixed text is used. 125 seconds give 02:05 with the minutes ending. 3725
// seconds give 01:02 with the hours ending, and the 5 seconds left over are dropped.
std::string GameCanvas::playTimeStatus(const Locale& locale, int seconds) {
    using M = UIMessageCodes;
    constexpr int MINUTE = 60;
    constexpr int HOUR = 3600;
    if (seconds < MINUTE) return locale.getText(M::FB_IS_PLAYING_RBT);
    if (seconds < HOUR) {
        return locale.getText(M::FACEBOOK_MSG) + twoDigits(seconds / MINUTE % 60) + ":" +
               twoDigits(seconds % MINUTE) + locale.getText(M::FACEBOOK_MSG_MIN);
    }
    return locale.getText(M::FACEBOOK_MSG) + twoDigits(seconds / HOUR) + ":" +
           twoDigits(seconds / MINUTE % 60) + locale.getText(M::FACEBOOK_MSG_HRS);
}

void GameCanvas::fbPost() {
    services_.social->updateStatus(playTimeStatus(locale_, rms_.GAME_PLAY_TIME));
}

void GameCanvas::onDataRecieved(const std::string& message) {
    myDialogBox.Alert(message);
    // Read back from the box so that cycleMyDialogBox can recognise this alert later by comparing
    // messages, and restart the match's music when it closes.
    socialAlert_ = myDialogBox.getMessage();
}
void GameCanvas::onErrorRecieved(const std::string& message) {
    myDialogBox.Alert(message);
    socialAlert_ = myDialogBox.getMessage();
}
void GameCanvas::loginRequired() {
    // This can come in the middle of a match; answerSocialBoxInMatch then takes the answer.
    myDialogBox.Ask(locale_.getMessage(UIMessageCodes::FB_LOGIN_TO_FB));
}
