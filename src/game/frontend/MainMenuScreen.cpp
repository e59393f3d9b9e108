/*
 * Builds, draws and animates the main menu's buttons and answers the touches on them. The buttons
 * live in a Build that build and enter replace as a whole, so handlers pin the current one before
 * they use raw pointers into it. On each frame cycle moves the beer and runs the two drawers;
 * press and release do nothing until the beer has passed the lower edge. A press on a sound toggle
 * flips its look, and the release then commits the new state or takes it back. fire turns a
 * button's id into a screen change, a drawer tap, a dialog or a service call.
 */
#include "game/frontend/MainMenuScreen.h"

#include "CustomBox/DialogBoxWithIcon.h"
#include "CustomBox/MyDialogBox.h"
#include "constants/Constants.h"
#include "database/GameRMS.h"
#include "game/frontend/GameMenu.h"
#include "game/frontend/LanguageScreen.h"
#include "game/frontend/PauseScreen.h"
#include "game/frontend/WelcomeScreen.h"
#include "interfaces/CanvasShared.h"
#include "interfaces/GameContext.h"
#include "locale/UIMessageCodes.h"
#include "menu/MenuItem.h"
#include "platform/Platform.h"
#include "resource/ResManager.h"

namespace {

// Looks of the drawer frames: 0 opens (frames forward), 1 stands open,
// 2 closes (frames backward); 10 ms a frame.
constexpr int DRAWER_FRAME_MS = 10;
// The frame counts must fit the strips: makeButton divides the strip's width by them, and
// drawerLooks numbers its frames from them.
constexpr int SETTING_FRAMES = 7;
constexpr int SHARE_FRAMES = 6;
// The beer must pass this far below the canvas before touches count.
constexpr int BEER_GONE_MARGIN = 30;
// Time handed to a drawer's frame on each cycle, whatever ms the cycle itself receives.
constexpr int MENU_STEP_MS = 90;

// Gives the three looks in the order cycleDrawer and tapDrawer count on. For 7 frames, look 0 runs
// 0 to 6, look 1 holds frame 6 and look 2 runs 6 back to 0.
std::vector<Look> drawerLooks(int frames) {
    Look opening{{}, DRAWER_FRAME_MS};
    Look closing{{}, DRAWER_FRAME_MS};
    for (int f = 0; f < frames; ++f) opening.frames.push_back(f);
    for (int f = frames - 1; f >= 0; --f) closing.frames.push_back(f);
    return {opening, Look{{frames - 1}, DRAWER_FRAME_MS}, closing};
}

// Effects: look 1 is on. Music: look 0 is on.
constexpr int EFFECTS_ON_LOOK = 1;
// The two toggles count in opposite ways, so compare with these constants and not with 0 or 1.
// Both have just two looks, so 1 - look is the other one.
constexpr int MUSIC_ON_LOOK = 0;

}  // namespace

// The pointers are not owned and stay good only while the Build lives, so a caller keeps its pin
// for as long as it uses them.
std::vector<MenuItem*> MainMenuScreen::Build::mainMenuVector() const {
    return {play.get(), settings.tab.get(), share.tab.get(), moreGame.get()};
}

// The Hall of Fame button sits outside the Build, so the replacement in enter leaves it and its
// look alone.
void MainMenuScreen::build() {
    auto& c = ctx().constants;
    b_.replace(makeBuild());
    hof_.replace(makeButton(ctx(), s_.menu, brandImage(ctx(), ResManager::VELMORABTN), 3,
                            blinkingThreeFrames(), ITEM_VELMORA_BTN, I(c.MAIN_MENU_VELMORA_BTN_X),
                            I(c.MAIN_MENU_VELMORA_BTN_Y)));
}

// Returns a complete Build that is not yet in b_, so the old one stays current until the caller
// replaces it. Both drawers start closed with their items hidden.
std::shared_ptr<MainMenuScreen::Build> MainMenuScreen::makeBuild() {
    auto& c = ctx().constants;
    auto& l = s_.menu;
    auto b = std::make_shared<Build>();
    // A button from a two-frame strip: look 0 is released, look 1 pressed. The sound toggles use
    // the same pair of looks as on and off.
    auto two = [&](int pic, int id, double x, double y) {
        return makeButton(ctx(), l, image(ctx(), pic), 2, normalPressed(), id, I(x), I(y));
    };
    b->play = two(ResManager::MAIN_MENU_PLAY, ITEM_MAIN_MENU_PLAY, c.MAIN_MENU_PLAY_X,
                  c.MAIN_MENU_PLAY_Y);
    b->settings.tab = two(ResManager::MAIN_MENU_SETTING, ITEM_MAIN_MENU_SETTING_TAB,
                          c.MAIN_MENU_SETTING_X, c.MAIN_MENU_SETTING_Y);
    b->share.tab = two(ResManager::MAIN_MENU_SHARE, ITEM_MAIN_MENU_SHARE_TAB, c.MAIN_MENU_SHARE_X,
                       c.MAIN_MENU_SHARE_Y);
    b->moreGame = two(ResManager::MAIN_MENU_MORE_GAME, ITEM_MAIN_MENU_MORE_GAME,
                      c.MAIN_MENU_MOREGAME_X, c.MAIN_MENU_MOREGAME_Y);
    b->language = two(ResManager::MAIN_MENU_LANGUAGE_TAB, ITEM_MAIN_MENU_LANGUAGE_SCLECTION,
                      c.GAME_MENU_LANGUAGE_SELECTION_X, c.GAME_MENU_LANGUAGE_SELECTION_Y);
    // Look 0 blinks between both frames and look 1 holds the second, which release takes as the
    // sign of a press.
    b->logo = makeButton(ctx(), l, image(ctx(), ResManager::MAIN_MENU_VELMORA_LOGO_BTN), 2,
                         {Look{{0, 1}}, Look{{1}}}, ITEM_MAIN_MENU_VELMORA_LOGO,
                         I(c.MAIN_MENU_VELMORA_LOGO_BTN_X), I(c.MAIN_MENU_VELMORA_LOGO_BTN_Y));
    b->settings.frame =
        makeButton(ctx(), l, image(ctx(), ResManager::MAIN_MENU_SETTING_ITEM_SPRITE),
                   SETTING_FRAMES, drawerLooks(SETTING_FRAMES), ITEM_MAIN_MENU_SETTING_SPRITE,
                   I(c.MAIN_MENU_SETTING_SPRITE_X), I(c.MAIN_MENU_SETTING_SPRITE_Y));
    b->share.frame =
        makeButton(ctx(), l, image(ctx(), ResManager::MAIN_MENU_SHARE_ITEM_SPRITE), SHARE_FRAMES,
                   drawerLooks(SHARE_FRAMES), ITEM_MAIN_MENU_SHARE_SPRITE,
                   I(c.MAIN_MENU_SHARE_SPRITE_X), I(c.MAIN_MENU_SHARE_SPRITE_Y));

    // The order is fixed: Build::effects() reads index 3 and Build::music() index 4, while press
    // and release treat indexes 0 to 2 as plain buttons. An item put in before the toggles would
    // shift them all.
    auto& set = b->settings.items;
    set.push_back(two(ResManager::MAIN_MENU_HELP, ITEM_MAIN_MENU_HELP, c.MAIN_MENU_HELP_X,
                      c.MAIN_MENU_HELP_Y));
    set.push_back(two(ResManager::MAIN_MENU_ABOUT, ITEM_MAIN_MENU_ABOUT, c.MAIN_MENU_ABOUT_X,
                      c.MAIN_MENU_ABOUT_Y));
    set.push_back(two(ResManager::MAIN_MENU_ACHIVMENT, ITEM_MAIN_MENU_ACHIVMENT,
                      c.MAIN_MENU_ACHIVMENT_X, c.MAIN_MENU_ACHIVMENT_Y));
    set.push_back(two(ResManager::MAIN_MENU_SOUND, ITEM_MAIN_MENU_SOUND, c.MAIN_MENU_SOUND_X,
                      c.MAIN_MENU_SOUND_Y));
    set.push_back(two(ResManager::MAIN_MENU_BGSOUND, ITEM_MAIN_MENU_BGSOUND, c.MAIN_MENU_BGSOUND_X,
                      c.MAIN_MENU_BGSOUND_Y));
    // A new Build knows nothing of the sound settings, so both looks are taken from the mute
    // flags. With effects muted the look is 1 - 1 = 0; with music muted it is 1 - 0 = 1.
    setLook(b->effects(), effectsMuted(ctx()) ? 1 - EFFECTS_ON_LOOK : EFFECTS_ON_LOOK);
    setLook(b->music(), musicMuted(ctx()) ? 1 - MUSIC_ON_LOOK : MUSIC_ON_LOOK);

    auto& sh = b->share.items;
    sh.push_back(two(ResManager::MAIN_MENU_FACEBOOK, ITEM_MAIN_MENU_FACEBOOK,
                     c.MAIN_MENU_FACEBOOK_X, c.MAIN_MENU_FACEBOOK_Y));
    sh.push_back(two(ResManager::MAIN_MENU_RATE_US, ITEM_MAIN_MENU_RATEUS, c.MAIN_MENU_RATEUS_X,
                     c.MAIN_MENU_RATEUS_Y));
    sh.push_back(two(ResManager::MAIN_MENU_YOUTUBE, ITEM_MAIN_MENU_YOUTUBE, c.MAIN_MENU_YOUTUBE_X,
                     c.MAIN_MENU_YOUTUBE_Y));
    // Items stay hidden until cycleDrawer has seen the opening animation through.
    for (auto* d : {&b->settings, &b->share})
        for (auto& item : d->items) item->setVisible(false);
    return b;
}

// A new Build closes both drawers and drops pressed looks left from the last visit. The beer and
// isFire_ are not part of it, so a return to the menu does not wait for the beer again.
void MainMenuScreen::enter() {
    b_.replace(makeBuild());
    if (s_.language) s_.language->resetLanguageScreen();
}

void MainMenuScreen::paintDrawer(const Drawer& d) {
    for (auto& item : d.items) paintButton(ctx(), item.get());
}

// Later pictures cover earlier ones: the drawer frames lie under the tabs, the drawer items over
// both, and the beer is drawn last so that it covers the whole menu as it slides away.
void MainMenuScreen::paint() {
    auto b = b_.pin();
    auto& c = ctx().constants;
    drawCentredBackground(ctx(), image(ctx(), ResManager::IMAGE_BG_MENU));
    paintButton(ctx(), b->settings.frame.get());
    paintButton(ctx(), b->share.frame.get());
    for (auto* item : b->mainMenuVector()) paintButton(ctx(), item);
    paintDrawer(b->settings);
    paintDrawer(b->share);
    paintButton(ctx(), b->language.get());
    paintButton(ctx(), b->logo.get());
    paintButton(ctx(), hof_.pin().get());
    drawLine(ctx(), message(ctx(), UIMessageCodes::VELMORA_COPYRIGHT_TEXT),
             I(c.VELMORA_COPYRIGHT_TEXT_MAIN_MENU_X), I(c.VELMORA_COPYRIGHT_TEXT_MAIN_MENU_Y),
             c.COLOR_WHITE, I(c.VELMORA_COPYRIGHT_TEXT_MAIN_MENU_SIZE), TextAlign::Right);
    // The beer is drawn through the shifted helper, given y plus the shift
    // so that the two cancel: it lies where the opening left it.
    auto& canvas = ctx().canvas;
    drawPicture(ctx(), canvas.beer, canvas.beerX,
                canvas.beerY + I(c.TRANSFORM_Y) / 2 + I(c.STATUS_BAR_ADJ_Y));
}

// Moves one drawer along. It rests closed with both flags false, and tapDrawer sets open or
// closing to start it.
void MainMenuScreen::cycleDrawer(Drawer& d) {
    if (d.open) {
        d.frame->cycle(MENU_STEP_MS);
        // The test for look 0 makes the change to the standing look, and the showing of the items,
        // happen once per opening; afterwards an open drawer just cycles look 1.
        if (lookOf(d.frame.get()) == 0 && d.frame->getTotalCycles() > 0) {
            setLook(d.frame.get(), 1);
            for (auto& item : d.items) item->setVisible(true);
        }
    } else if (d.closing) {
        d.frame->cycle(MENU_STEP_MS);
        if (d.frame->getTotalCycles() > 0) {
            // Back to the opening look, so that the next tap only has to set open. The items were
            // already hidden when the closing began.
            setLook(d.frame.get(), 0);
            d.open = d.closing = false;
        }
    }
}

void MainMenuScreen::cycle(int ms) {
    auto b = b_.pin();
    auto& c = ctx().constants;
    auto& canvas = ctx().canvas;
    // With a canvas height of 800 the limit is 830: the beer moves while its y is at most 830, and
    // the first step beyond that stops it and lets touches in. isFire_ is not cleared again.
    int gone = I(c.CANVAS_HEIGHT) + BEER_GONE_MARGIN;
    if (canvas.beerY <= gone) canvas.beerY = I(canvas.beerY + ms * c.BEER_FORTH_DOWNSPEED);
    if (canvas.beerY > gone) isFire_ = true;
    b->logo->cycle(ms);
    cycleDrawer(b->settings);
    cycleDrawer(b->share);
    hof_.pin()->cycle(ms);
}

void MainMenuScreen::back() {
    if (ctx().services) {
        ctx().services->showAds();
        ctx().services->quitApplication(0);
    }
}

// Passes the press to every button, since each one tests the point itself. The music and effects
// toggles are handled apart from the plain items because a press flips their look.
void MainMenuScreen::press(int x, int y) {
    if (!isFire_) return;
    auto b = b_.pin();
    auto hof = hof_.pin();
    for (auto* item : b->mainMenuVector()) item->touchPressed(x, y);
    b->language->touchPressed(x, y);
    for (int i = 0; i < 3; ++i) b->settings.items[i]->touchPressed(x, y);

    MenuItem* music = b->music();
    // Read before touchPressed, so the flip starts from the look shown before the press whatever
    // touchPressed does to it. The mute flag stays as it was until the release.
    int musicLook = lookOf(music);
    isSoundItemPressed_ = music->touchPressed(x, y);
    if (isSoundItemPressed_) setLook(music, 1 - musicLook);

    MenuItem* effects = b->effects();
    effectsTookPress_ = false;
    int64_t now = ctx().platform.currentTimeMillis();
    // A press that comes within the delay after the last accepted one does not reach the effects
    // button at all. effectsTookPress_ then stays false, so the release has no flip to undo.
    if (now - timeOnOffPress_ > ctx().constants.SOUND_ON_OFF_DELAY) {
        int look = lookOf(effects);
        if (effects->touchPressed(x, y)) {
            effectsTookPress_ = true;
            setLook(effects, 1 - look);
            timeOnOffPress_ = now;
            if (1 - look == EFFECTS_ON_LOOK) playBeep(ctx());
        }
    }
    for (auto& item : b->share.items) item->touchPressed(x, y);
    // Look 2 is the pressed picture of the three-frame strip; release looks for it to restore the
    // blinking look 0.
    if (hof->touchPressed(x, y)) setLook(hof.get(), 2);
    b->logo->touchPressed(x, y);
}

// Finishes the flip begun in press. The look already shows the new state here, so it is the source
// for the mute flag, the pause menu's twin and the playing music.
void MainMenuScreen::releaseMusic(Build& b, int x, int y) {
    MenuItem* music = b.music();
    int look = lookOf(music);
    // While the canvas is stopped only the mute flag is brought in line with the look; no music is
    // started or stopped.
    if (ctx().canvas.isStop) {
        setMusicMuted(ctx(), look != MUSIC_ON_LOOK);
        return;
    }
    bool inside = music->touchReleased(x, y);
    // A release can land on the button after a press that began elsewhere; without this check it
    // would commit a change nobody made.
    if (isSoundItemPressed_) {
        if (inside) {
            bool on = look == MUSIC_ON_LOOK;
            setMusicMuted(ctx(), !on);
            showMusicOn(on);
            if (s_.pause) s_.pause->showMusicOn(on);
            if (on)
                playTitleMusic(ctx());
            else
                stopMusic(ctx());
        } else {
            // Released outside: the flip is undone. Music that was on went from look 0 to 1 at the
            // press and now returns to 1 - 1 = 0.
            setLook(music, 1 - look);
            music->selected = false;
        }
    }
    isSoundItemPressed_ = false;
}

// Like releaseMusic, but the cancelled case also writes the flag and the pause menu's twin back.
void MainMenuScreen::releaseEffects(Build& b, int x, int y) {
    MenuItem* effects = b.effects();
    int look = lookOf(effects);
    // Read before touchReleased, which may clear it; the cancel branch needs to know whether the
    // button was held.
    bool wasSelected = effects->selected;
    if (effects->touchReleased(x, y)) {
        bool on = look == EFFECTS_ON_LOOK;
        setEffectsMuted(ctx(), !on);
        showEffectsOn(on);
        if (s_.pause) s_.pause->showEffectsOn(on);
    } else if (wasSelected && effectsTookPress_) {
        // The press is cancelled: everything as it was before it.
        bool onBefore = look != EFFECTS_ON_LOOK;
        // Effects that were on had look 1, the press made it 0, so onBefore is true and they end
        // unmuted at look 1.
        setEffectsMuted(ctx(), !onBefore);
        showEffectsOn(onBefore);
        if (s_.pause) s_.pause->showEffectsOn(onBefore);
        effects->selected = false;
    }
    effectsTookPress_ = false;
}

// Ends a touch for every button. A plain button let go outside its area is put back to look 0
// here.
void MainMenuScreen::release(int x, int y) {
    if (!isFire_) return;
    auto b = b_.pin();
    auto hof = hof_.pin();
    auto plain = [&](MenuItem* item) {
        if (!item->touchReleased(x, y)) setLook(item, 0);
    };
    for (auto* item : b->mainMenuVector()) plain(item);
    plain(b->language.get());
    for (int i = 0; i < 3; ++i) plain(b->settings.items[i].get());
    releaseMusic(*b, x, y);
    // releaseMusic returns nothing to tell that it stopped early, so the same condition is tested
    // again before the remaining buttons are handled.
    if (ctx().canvas.isStop) return;
    releaseEffects(*b, x, y);
    for (auto& item : b->share.items) plain(item.get());
    // The pressed look is read first, so a finger that slid off the button still brings the
    // blinking look back. The logo below works the same way with look 1.
    bool pressedLook = lookOf(hof.get()) == 2;
    if (hof->touchReleased(x, y) || pressedLook) setLook(hof.get(), 0);
    bool logoPressed = lookOf(b->logo.get()) == 1;
    if (b->logo->touchReleased(x, y) || logoPressed) setLook(b->logo.get(), 0);
}

// Only sets the state; cycleDrawer does the moving. A tap during closing is ignored, while a tap
// during opening already finds open set and turns the drawer to closing.
void MainMenuScreen::tapDrawer(Drawer& d) {
    if (d.closing) return;
    if (!d.open) {
        d.open = true;
        return;
    }
    // The items vanish at once, before the frames run backward, so they cannot be listed as live
    // buttons while the drawer closes.
    for (auto& item : d.items) item->setVisible(false);
    setLook(d.frame.get(), 2);
    d.closing = true;
    d.open = false;
}

// The two sound toggles have no case, as their work is done in releaseMusic and releaseEffects;
// their ids end in the default branch.
void MainMenuScreen::fire(MenuActor*, int id) {
    auto b = b_.pin();
    auto* services = ctx().services;
    auto& menu = s_.menu;
    switch (id) {
        case ITEM_MAIN_MENU_PLAY:
            menu.setDefault();
            menu.setScreenState(GameMenu::STATE_ZONE_SELECTION);
            break;
        case ITEM_MAIN_MENU_HELP:
            menu.setScreenState(GameMenu::STATE_HELP);
            s_.screenTitle = message(ctx(), UIMessageCodes::HELP);
            break;
        case ITEM_MAIN_MENU_ABOUT:
            menu.setScreenState(GameMenu::STATE_ABOUT);
            s_.screenTitle = message(ctx(), UIMessageCodes::ABOUT);
            break;
        case ITEM_MAIN_MENU_ACHIVMENT:
            menu.setScreenState(GameMenu::STATE_ACHIVMENT);
            s_.screenTitle = message(ctx(), UIMessageCodes::MENU_HIGH_SCORE);
            break;
        case ITEM_MAIN_MENU_SETTING_TAB:
            tapDrawer(b->settings);
            break;
        case ITEM_MAIN_MENU_SHARE_TAB:
            tapDrawer(b->share);
            break;
        case ITEM_MAIN_MENU_FACEBOOK:
            // Only puts the question; the page is not opened from here.
            ctx().dialogBox.Ask(message(ctx(), UIMessageCodes::FB_ASK_MSG));
            break;
        case ITEM_MAIN_MENU_RATEUS:
            if (services) services->rateUS();
            break;
        case ITEM_MAIN_MENU_YOUTUBE:
            if (services) services->openYoutube();
            break;
        case ITEM_MAIN_MENU_MORE_GAME:
            if (services) services->moregame();
            break;
        case ITEM_MAIN_MENU_LANGUAGE_SCLECTION:
            // The list and the arrows are made anew before the state changes, so the language
            // screen starts with fresh buttons.
            s_.language->initMenuLanguageItem();
            s_.language->initArrowItem();
            menu.setScreenState(GameMenu::STATE_LANGUAGE_SELECTION);
            break;
        case ITEM_MAIN_MENU_VELMORA_LOGO:
            logoPopup();
            break;
        case ITEM_VELMORA_BTN:
            openHallOfFame();
            break;
        default:
            break;
    }
}

void MainMenuScreen::logoPopup() {
    auto& c = ctx().constants;
    auto& box = ctx().iconBox;
    box.setDialogImage(nullptr, DialogBoxWithIcon::ALIGN_IMAGE_NONE);
    box.setFontSize(I(c.VELMORA_INTRO_POPUP_IMG_TEXT_SIZE));
    box.setFontColor(c.COLOR_DARK_YELLOW);
    // The first tap shows the first text and picture, every later one the second pair. The flag
    // belongs to the screen and not to the Build, so entering the menu again does not reset it.
    bool first = isShowFirstIntroImg_;
    isShowFirstIntroImg_ = false;
    box.Alert(message(ctx(), first ? UIMessageCodes::VM_INTRO_1 : UIMessageCodes::VM_INTRO_2));
    box.setBackground(image(ctx(), first ? ResManager::MAIN_MENU_VLM_LOGO_INTRO_IMG1
                                         : ResManager::MAIN_MENU_VLM_LOGO_INTRO_IMG2));
}

// While the RMS flag is set the way leads through the welcome screen, which is prepared before the
// state switches to it.
void MainMenuScreen::openHallOfFame() {
    if (ctx().rms.isShowHOFWelcomeScreen) {
        s_.screenTitle = message(ctx(), UIMessageCodes::HALL_OF_FAME_HEADING_TEXT);
        s_.welcome->prepare();
        s_.menu.setScreenState(GameMenu::STATE_WELCOME_HALL_OF_FAME);
    } else {
        s_.menu.setScreenState(GameMenu::STATE_HALL_OF_FAME);
    }
}

// Changes the look alone, neither the mute flag nor the sound, so the pause menu can call it
// without setting off a second change.
void MainMenuScreen::showEffectsOn(bool on) {
    setLook(b_.pin()->effects(), on ? EFFECTS_ON_LOOK : 1 - EFFECTS_ON_LOOK);
}

void MainMenuScreen::showMusicOn(bool on) {
    setLook(b_.pin()->music(), on ? MUSIC_ON_LOOK : 1 - MUSIC_ON_LOOK);
}

// The drawer items are left out. For a toggle look 0 is a state and not a released look: it would
// show effects as off and music as on.
void MainMenuScreen::releaseButtons() {
    auto b = b_.pin();
    for (auto* item : b->mainMenuVector()) setLook(item, 0);
    setLook(b->language.get(), 0);
    setLook(b->logo.get(), 0);
    setLook(hof_.pin().get(), 0);
}

// Lists what can be touched now: nothing before the beer has gone, and no items of a closed
// drawer, because addLive skips hidden ones.
void MainMenuScreen::liveButtons(std::vector<MenuButton>& out) const {
    if (!isFire_) return;
    auto b = b_.pin();
    for (auto* item : b->mainMenuVector()) addLive(out, item);
    addLive(out, b->language.get());
    for (auto* d : {&b->settings, &b->share})
        for (auto& item : d->items) addLive(out, item.get());
    addLive(out, hof_.pin().get());
    addLive(out, b->logo.get());
}
