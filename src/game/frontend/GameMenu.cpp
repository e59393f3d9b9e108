/*
 * Owns the screen objects and the state they share, and passes frames, keys, touches and button
 * firings to the screen in the slot that screenState_ names. The constructor fills the slots and
 * the pointers in MenuShared; init() then loads the pictures, builds screens and enters the main
 * menu. Until a screen is set, screenState_ is -1 and no screen receives anything. A fired button
 * comes back through onFire() to the current screen, which may call setScreenState() from inside
 * its own handler. The match's hand-overs go to fixed screens instead, whichever one is current.
 */
#include "game/frontend/GameMenu.h"

#include "constants/Constants.h"
#include "database/GameRMS.h"
#include "game/frontend/AboutScreen.h"
#include "game/frontend/GalleryScreen.h"
#include "game/frontend/HelpScreen.h"
#include "game/frontend/LanguageScreen.h"
#include "game/frontend/MainMenuScreen.h"
#include "game/frontend/MatchLink.h"
#include "game/frontend/MenuScreen.h"
#include "game/frontend/PauseScreen.h"
#include "game/frontend/StatsScreen.h"
#include "game/frontend/WelcomeScreen.h"
#include "game/frontend/ZoneSelectScreen.h"
#include "interfaces/CanvasShared.h"
#include "interfaces/GameContext.h"
#include "menu/MenuItem.h"
#include "resource/ResManager.h"

// shared_ is built from *match_, so match_ must stay declared before it in the class. Since
// screens_ is declared last, the screens are destroyed first, while the shared state they refer to
// still exists.
GameMenu::GameMenu(GameContext& ctx, std::unique_ptr<MatchLink> match)
    : match_(std::move(match)), shared_(std::make_unique<MenuShared>(ctx, *match_, *this)) {
    auto& s = *shared_;
    // Returns the pointer in its concrete type, so MenuShared can hold typed pointers while
    // screens_ keeps ownership through the base class.
    auto add = [&](int state, auto screen) {
        auto* raw = screen.get();
        screens_[state] = std::move(screen);
        return raw;
    };
    s.mainMenu = add(STATE_MAIN_MENU, std::make_unique<MainMenuScreen>(s));
    s.help = add(STATE_HELP, std::make_unique<HelpScreen>(s));
    add(STATE_ACHIVMENT, std::make_unique<StatsScreen>(s));
    s.about = add(STATE_ABOUT, std::make_unique<AboutScreen>(s));
    s.pause = add(STATE_PAUSE, std::make_unique<PauseScreen>(s));
    s.zones = add(STATE_ZONE_SELECTION, std::make_unique<ZoneSelectScreen>(s));
    // Each viewer is created before its gallery, because the gallery's constructor takes a
    // reference to it.
    auto* hofViewer = s.hallOfFameViewer =
        add(STATE_HALL_OF_FAME_SHOW_LARGE_IMAGE,
            std::make_unique<GalleryViewer>(s, hallOfFameKind(ctx)));
    s.hallOfFame = add(STATE_HALL_OF_FAME,
                       std::make_unique<GalleryScreen>(s, hallOfFameKind(ctx), *hofViewer));
    auto* bonusViewer = s.bonusViewer =
        add(STATE_BONUS_SCREEN_SHOW_LARGE_IMAGE,
            std::make_unique<GalleryViewer>(s, bonusGalleryKind(ctx)));
    s.bonus = add(STATE_BONUS_CUP_SCREEN,
                  std::make_unique<GalleryScreen>(s, bonusGalleryKind(ctx), *bonusViewer));
    s.welcome = add(STATE_WELCOME_HALL_OF_FAME, std::make_unique<WelcomeScreen>(s));
    s.language = add(STATE_LANGUAGE_SELECTION, std::make_unique<LanguageScreen>(s));
}

GameMenu::~GameMenu() = default;

// Null both for numbers outside the table, such as the initial -1, and for reserved numbers whose
// slot was left empty. Callers must test the result.
MenuScreen* GameMenu::current() const {
    if (screenState_ < 0 || screenState_ >= SCREEN_COUNT) return nullptr;
    return screens_[screenState_].get();
}

void GameMenu::reInit() {
    auto& s = *shared_;
    auto& ctx = s.ctx;
    s.bgOptions = image(ctx, ResManager::IMAGE_BG_MENU_OPTIONS);
    s.transparentBg = image(ctx, ResManager::TRANSPARENT_BACKGROUND);
    s.headerStrip = image(ctx, ResManager::VELMORA_HEADER_STRIP);
    s.welcomeArrow = image(ctx, ResManager::HALL_OF_FAME_WELCOME_ARROW);
    s.language->build();
}

// reInit() comes first because builds read the shared pictures: help, for one, centres its page on
// the height of transparentBg. Statistics, about, welcome and the two viewers get no build call
// here.
void GameMenu::init() {
    auto& s = *shared_;
    auto& ctx = s.ctx;
    auto& c = ctx.constants;
    reInit();
    s.bubbleHeading = image(ctx, ResManager::BUBBLE_HEADING);
    s.popupTimebonus = image(ctx, ResManager::POPUP_TIMEBONUS_IMG);
    s.popupAutoclr = image(ctx, ResManager::POPUP_AUTOCLR_IMG);
    s.popupModel = image(ctx, ResManager::POPUP_MODEL_IMG);
    // Builds in the order the screens depend on one another.
    for (int state : {STATE_MAIN_MENU, STATE_HELP, STATE_ZONE_SELECTION}) screens_[state]->build();
    // Replaced rather than changed in place, since init() can run from this very button's release,
    // and that pass still holds the old one.
    s.backButton.replace(makeButton(ctx, *this, image(ctx, ResManager::BACK_BUTTON), 2,
                                    normalPressed(), ITEM_BACK, I(c.BACK_X), I(c.BACK_Y)));
    for (int state : {STATE_PAUSE, STATE_HALL_OF_FAME, STATE_BONUS_CUP_SCREEN})
        screens_[state]->build();
    ctx.rms.loadBonusCupCounter();
    setScreenState(STATE_MAIN_MENU);
}

// The number is stored before enter() runs, so if enter() switches screens itself, the later
// switch stands. A number without an object is stored too, and input then goes nowhere.
void GameMenu::setScreenState(int state) {
    screenState_ = state;
    if (state == STATE_PAUSE) shared_->screenTitle.clear();
    if (MenuScreen* screen = current()) screen->enter();
}

void GameMenu::renderer() {
    // Language selection is a popup, so the main menu is painted beneath it first.
    if (screenState_ == STATE_LANGUAGE_SELECTION) screens_[STATE_MAIN_MENU]->paint();
    if (MenuScreen* screen = current()) screen->paint();
}

void GameMenu::cycle(int deltaMs) {
    if (MenuScreen* screen = current()) screen->cycle(deltaMs);
}

void GameMenu::processKeys() {
    auto& keys = shared_->ctx.canvas;
    // The back key is the only key that makes a screen act; the direction
    // keys a finger movement leaves behind change nothing.
    if (keys.keyWasPressed(Codes::keyRIGHTSOFT | Codes::keyESCAPE)) {
        if (MenuScreen* screen = current()) screen->back();
        keys.resetKeys();
    }
}

// The position is stored before the screen sees the touch, so a press handler can already read it.
void GameMenu::pointerPressed(int x, int y) {
    pointerPressX = x;
    pointerPressY = y;
    if (MenuScreen* screen = current()) screen->press(x, y);
}

void GameMenu::pointerReleased(int x, int y) {
    if (MenuScreen* screen = current()) screen->release(x, y);
}

void GameMenu::pointerDragged(int x, int y) {
    if (MenuScreen* screen = current()) screen->drag(x, y);
}

// Ids are reused from screen to screen, so the screen decides what one means.
void GameMenu::onFire(MenuActor* item, int itemId) {
    if (MenuScreen* screen = current()) screen->fire(item, itemId);
}

void GameMenu::startZone() {
    zones().startZone();
}
void GameMenu::setDefault() {
    zones().place(ZoneSelectScreen::RESTING_FIRST);
}
void GameMenu::setDefaultPosition(int n) {
    zones().place(n);
}
void GameMenu::quitToMenu() {
    shared_->pause->quitToMenu();
}
void GameMenu::resumeGame() {
    shared_->pause->resumeGame();
}

// Lets go of buttons on the main menu, the Hall of Fame and the match, whichever of them is
// showing.
void GameMenu::pauseResume() {
    shared_->mainMenu->releaseButtons();
    shared_->hallOfFame->releaseBonusButton();
    match_->releaseButtons();
}

ZoneSelectScreen& GameMenu::zones() {
    return *shared_->zones;
}

const platform::Bitmap* GameMenu::popupTimebonusImg() const {
    return shared_->popupTimebonus;
}
const platform::Bitmap* GameMenu::popupAutoclrImg() const {
    return shared_->popupAutoclr;
}
const platform::Bitmap* GameMenu::popupModelImg() const {
    return shared_->popupModel;
}
const platform::Bitmap* GameMenu::imgHofWelcomeArrow() const {
    return shared_->welcomeArrow;
}

// The test against the real list size also covers a call before the first build, when the list is
// empty. With 50 pictures, 49 is the last valid number and 50 gives null.
const platform::Bitmap* GameMenu::hallOfFameImage(int p) const {
    const auto& large = shared_->hallOfFame->largePictures();
    return p >= 0 && p < static_cast<int>(large.size()) ? large[p] : nullptr;
}

const platform::Bitmap* GameMenu::bonusImage(int q) const {
    // The cast holds because the constructor puts a GalleryScreen in this slot; another type there
    // would make it undefined behaviour.
    const auto& large =
        static_cast<const GalleryScreen&>(*screens_[STATE_BONUS_CUP_SCREEN]).largePictures();
    return q >= 0 && q < static_cast<int>(large.size()) ? large[q] : nullptr;
}

std::vector<MenuButton> GameMenu::liveButtons() const {
    std::vector<MenuButton> out;
    if (MenuScreen* screen = current()) screen->liveButtons(out);
    return out;
}
