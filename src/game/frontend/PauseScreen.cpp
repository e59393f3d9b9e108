/*
 * Runs the pause menu: one build holds five buttons, painted over the dimmed match. Resume, Quit
 * and Replay act in fire, while the two sound switches flip as the finger lands and settle their
 * mute setting on release, telling their twins in the main menu if it exists. press and release
 * pin the build they start with, so a menu rebuild halfway through cannot destroy the buttons in
 * use.
 */
#include "game/frontend/PauseScreen.h"

#include "CustomBox/DialogBoxWithIcon.h"
#include "constants/Constants.h"
#include "database/GameRMS.h"
#include "framework/Tools.h"
#include "game/frontend/GameMenu.h"
#include "game/frontend/MainMenuScreen.h"
#include "game/frontend/MatchLink.h"
#include "interfaces/CanvasShared.h"
#include "interfaces/GameContext.h"
#include "locale/UIMessageCodes.h"
#include "menu/MenuItem.h"
#include "resource/ResManager.h"
#include "tools/Graphics.h"

namespace {
// Both pause switches show "on" in their left frame.
constexpr int ON_LOOK = 0;
// Must stay 1 against ON_LOOK's 0, because press swaps the two with 1 - look.
constexpr int OFF_LOOK = 1;
constexpr double PAUSE_VEIL_ALPHA = 0.7;
}  // namespace

// The push order fixes the indexes: press and release treat 0 to 2 as plain buttons, and 3 and 4
// are read as the switches. A button put in between would shift them.
void PauseScreen::build() {
    auto& c = ctx().constants;
    auto b = std::make_shared<Build>();
    auto two = [&](int pic, int id, int x, int y) {
        return makeButton(ctx(), s_.menu, image(ctx(), pic), 2, normalPressed(), id, x, y);
    };
    Picture replay = image(ctx(), ResManager::PAUSE_MENU_REPLAY);
    b->items.push_back(two(ResManager::PAUSE_MENU_PLAY, ITEM_PAUSE_MENU_RESUME,
                           I(c.PAUSE_MENU_PLAY_X), I(c.PAUSE_MENU_PLAY_Y)));
    b->items.push_back(two(ResManager::PAUSE_MENU_LIST, ITEM_PAUSE_MENU_QUIT_TO_MENU,
                           I(c.PAUSE_MENU_LIST_X), I(c.PAUSE_MENU_LIST_Y)));
    // Replay is centred by its frame, not its strip: a strip 200 wide has frames of 100, so on a
    // canvas 480 wide x is 240 - 50 = 190.
    b->items.push_back(
        two(ResManager::PAUSE_MENU_REPLAY, ITEM_PAUSE_MENU_REPLAY,
            I(c.CANVAS_WIDTH) / 2 - frameWidth(replay, 2) / 2,
            I(c.CANVAS_HEIGHT) / 2 - pictureHeight(replay) / 2 + I(c.TRANSFORM_Y) / 2));
    b->items.push_back(two(ResManager::PAUSE_MENU_SOUND, ITEM_PAUSE_MENU_SOUND,
                           I(c.PAUSE_MENU_SOUND_X), I(c.PAUSE_MENU_SOUND_Y)));
    b->items.push_back(two(ResManager::PAUSE_MENU_BGSOUND, ITEM_PAUSE_MENU_BGSOUND,
                           I(c.PAUSE_MENU_BGSOUND_X), I(c.PAUSE_MENU_BGSOUND_Y)));
    // New buttons start in look 0, so a muted sound has to be shown here or every rebuild would
    // make its switch read as on.
    setLook(b->effects(), effectsMuted(ctx()) ? OFF_LOOK : ON_LOOK);
    setLook(b->music(), musicMuted(ctx()) ? OFF_LOOK : ON_LOOK);
    b_.replace(b);
    for (int k = 0; k < QUIT_QUESTIONS; ++k)
        quittoMenuPopupImg[k] = image(ctx(), ResManager::QUIT_TO_MENU_POPUP_SCREEN_1 + k);
}

void PauseScreen::paint() {
    auto b = b_.pin();
    s_.match.render();
    ctx().graphics.transparency(ctx().constants.COLOR_BLACK, PAUSE_VEIL_ALPHA);
    for (auto& item : b->items) paintButton(ctx(), item.get());
}

void PauseScreen::back() {
    resumeGame();
}

void PauseScreen::press(int x, int y) {
    auto b = b_.pin();
    for (int i = 0; i < 3; ++i) b->items[i]->touchPressed(x, y);
    for (MenuItem* toggle : {b->music(), b->effects()}) {
        // The look is read before touchPressed so that the flip starts from what was on screen:
        // with the sound on, 0 becomes 1. The mute setting itself waits for the release.
        int look = lookOf(toggle);
        if (toggle->touchPressed(x, y)) setLook(toggle, 1 - look);
    }
}

void PauseScreen::release(int x, int y) {
    auto b = b_.pin();
    // While the canvas is stopped the release is not passed on, so no button acts; the three plain
    // ones just return to their normal frame.
    if (ctx().canvas.isStop) {
        for (int i = 0; i < 3; ++i) setLook(b->items[i].get(), 0);
        return;
    }
    for (int i = 0; i < 3; ++i) {
        if (!b->items[i]->touchReleased(x, y)) setLook(b->items[i].get(), 0);
    }
    // The switches answer on the build the release began with, even if a
    // button above rebuilt the menus.
    releaseMusic(*b, x, y);
    releaseEffects(*b, x, y);
}

// press has already flipped the look, so OFF_LOOK here means the music was on. Released on the
// switch, that gives on = false and the music is muted. Released elsewhere after a press on it,
// onBefore is true, so the music stays on and the look goes back to ON_LOOK.
void PauseScreen::releaseMusic(Build& b, int x, int y) {
    MenuItem* music = b.music();
    int look = lookOf(music);
    bool wasSelected = music->selected;
    if (music->touchReleased(x, y)) {
        // The look after the press tells what the tap asked for.
        bool on = look == ON_LOOK;
        setMusicMuted(ctx(), !on);
        setLook(music, on ? ON_LOOK : OFF_LOOK);
        if (s_.mainMenu) s_.mainMenu->showMusicOn(on);
    } else if (wasSelected) {
        bool onBefore = look != ON_LOOK;
        setMusicMuted(ctx(), !onBefore);
        setLook(music, onBefore ? ON_LOOK : OFF_LOOK);
        if (s_.mainMenu) s_.mainMenu->showMusicOn(onBefore);
        music->selected = false;
    }
}

void PauseScreen::releaseEffects(Build& b, int x, int y) {
    MenuItem* effects = b.effects();
    // Look and selected are taken before touchReleased, so the branches below do not depend on
    // what that call leaves in them.
    int look = lookOf(effects);
    bool wasSelected = effects->selected;
    if (effects->touchReleased(x, y)) {
        bool on = look == ON_LOOK;
        setEffectsMuted(ctx(), !on);
        // The beep is started only after the mute is lifted; switching off or sliding away starts
        // none.
        if (on) playBeep(ctx());
        setLook(effects, on ? ON_LOOK : OFF_LOOK);
        if (s_.mainMenu) s_.mainMenu->showEffectsOn(on);
    } else if (wasSelected) {
        bool onBefore = look != ON_LOOK;
        setEffectsMuted(ctx(), !onBefore);
        setLook(effects, onBefore ? ON_LOOK : OFF_LOOK);
        if (s_.mainMenu) s_.mainMenu->showEffectsOn(onBefore);
        effects->selected = false;
    }
}

// The switches' ids fall to the default branch, since release settles them itself.
void PauseScreen::fire(MenuActor*, int id) {
    switch (id) {
        case ITEM_PAUSE_MENU_RESUME:
            resumeGame();
            break;
        case ITEM_PAUSE_MENU_QUIT_TO_MENU:
            quitRule();
            break;
        case ITEM_PAUSE_MENU_REPLAY:
            s_.match.replayLevel();
            ctx().canvas.canvasState = ctx().constants.CANVAS_STATE_IN_GAME;
            break;
        default:
            break;
    }
}

// Asks before quitting only now and then. With nothing won and the counter at 0, the first quit
// asks and sets it to 1; the next three leave at once and raise it to 4; the fifth asks again and
// sets it back to 1. While a cup or zone counter is not zero, no question comes.
void PauseScreen::quitRule() {
    auto& rms = ctx().rms;
    bool nothingWon = rms.BONUS_CUP_COUNTER == 0 && rms.ZONE1_COUNTER == 0;
    bool askNow =
        rms.QUIT_TO_MENU_COUNTER == QUIT_ASK_AT_A || rms.QUIT_TO_MENU_COUNTER == QUIT_ASK_AT_B;
    if (!(nothingWon && askNow)) {
        ++rms.QUIT_TO_MENU_COUNTER;
        rms.saveCountersAndBooleans();
        quitToMenu();
        return;
    }
    rms.QUIT_TO_MENU_COUNTER = 1;
    rms.saveCountersAndBooleans();
    askQuitQuestion(Tools::getRandom(ctx().platform, 0, QUIT_QUESTIONS));
}

void PauseScreen::askQuitQuestion(int k) {
    auto& c = ctx().constants;
    auto& box = ctx().iconBox;
    box.setDialogImage(nullptr, DialogBoxWithIcon::ALIGN_IMAGE_NONE);
    box.setPopupId(POPUP_ID_QUIT_TO_MENU);
    struct Question {
        uint32_t colour;
        int text;
        int x, y;
    };
    const std::array<Question, QUIT_QUESTIONS> questions{{
        {static_cast<uint32_t>(c.QUIT_TO_MENU_TEXT_1_COLOR), UIMessageCodes::QUIT_TO_MENU_TEXT_1,
         c.QUIT_TO_MENU_TEXT_1_X, c.QUIT_TO_MENU_TEXT_1_Y},
        {static_cast<uint32_t>(c.COLOR_BLACK), UIMessageCodes::QUIT_TO_MENU_TEXT_2,
         c.QUIT_TO_MENU_TEXT_2_X, c.QUIT_TO_MENU_TEXT_2_Y},
        {static_cast<uint32_t>(c.COLOR_BLACK), UIMessageCodes::QUIT_TO_MENU_TEXT_3,
         c.QUIT_TO_MENU_TEXT_3_X, c.QUIT_TO_MENU_TEXT_3_Y},
    }};
    const auto& q = questions[k];
    box.setFontColor(q.colour);
    box.Ask(message(ctx(), q.text), q.x, q.y);
    box.setBackground(quittoMenuPopupImg[k]);
}

void PauseScreen::quitToMenu() {
    auto& rms = ctx().rms;
    // Held at the largest int rather than wrapping round, and saved at once.
    rms.addPlayTime(s_.match.endForQuit());
    s_.menu.init();
    s_.menu.setScreenState(GameMenu::STATE_ZONE_SELECTION);
    if (!musicMuted(ctx())) {
        stopMusic(ctx());
        playTitleMusic(ctx());
    }
}

void PauseScreen::resumeGame() {
    if (!musicMuted(ctx())) playGameMusic(ctx());
    s_.match.reInit();
    ctx().canvas.canvasState = ctx().constants.CANVAS_STATE_IN_GAME;
}

// Changes the look only: it neither writes the mute setting nor calls the main menu back, so the
// twins cannot set each other off in a loop.
void PauseScreen::showEffectsOn(bool on) {
    setLook(b_.pin()->effects(), on ? ON_LOOK : OFF_LOOK);
}

void PauseScreen::showMusicOn(bool on) {
    setLook(b_.pin()->music(), on ? ON_LOOK : OFF_LOOK);
}

void PauseScreen::liveButtons(std::vector<MenuButton>& out) const {
    for (auto& item : b_.pin()->items) addLive(out, item.get());
}
