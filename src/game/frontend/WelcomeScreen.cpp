/*
 * Shows the welcome text with a tick box and decides on release where a tap leads: the box flips
 * and saves the flag, the back button goes to the main menu, and other places open the gallery.
 * prepare must have filled the text before the first paint, while the title comes from the shared
 * screenTitle, which this class only reads.
 */
#include "game/frontend/WelcomeScreen.h"

#include "constants/Constants.h"
#include "database/GameRMS.h"
#include "game/frontend/GameMenu.h"
#include "interfaces/CanvasShared.h"
#include "interfaces/GameContext.h"
#include "locale/UIMessageCodes.h"
#include "menu/MenuItem.h"
#include "resource/ResManager.h"

// The text is kept as fetched, so a change of language shows only after another call; the tick box
// label, by contrast, is looked up at every paint.
void WelcomeScreen::prepare() {
    auto& c = ctx().constants;
    const Bounds& r = c.HOF_WELCOME_TEXT_BOUND;
    text_ = TextBox{message(ctx(), UIMessageCodes::HOF_WELCOME_TEXT),
                    r.x,
                    r.y,
                    r.width,
                    r.height,
                    c.COLOR_LIGHTBLACK,
                    I(c.DRAW_WRAPPED_STRING_FONT_SIZE),
                    TextAlign::Center};
}

void WelcomeScreen::paint() {
    auto back = s_.backButton.pin();
    auto& c = ctx().constants;
    drawCentredBackground(ctx(), image(ctx(), ResManager::HALL_OF_FAME_WELCOME_IMAGE));
    drawLine(ctx(), s_.screenTitle, I(c.HOF_WELCOME_TITLE_X), I(c.HOF_WELCOME_TITLE_Y),
             c.COLOR_DARKBROWN, I(c.HOF_WELCOME_TEXT_FONT_SIZE), TextAlign::Center);
    drawLine(ctx(), message(ctx(), UIMessageCodes::DO_NOT_SHOW_AGAIN),
             I(c.HOF_WELCOME_DO_NOT_SHOW_X), I(c.HOF_WELCOME_DO_NOT_SHOW_Y), c.COLOR_BLACK,
             I(c.HOF_DO_SHOW_FONT_SIZE), TextAlign::Left);
    drawLine(ctx(), message(ctx(), UIMessageCodes::TAP_TO_CONTINUE), I(c.HOF_WELCOME_TAP_TO_CONT_X),
             I(c.HOF_WELCOME_DO_NOT_SHOW_Y), c.COLOR_LIGHTGREEN, I(c.TAP_TO_CONTINUE_FONT_SIZE),
             TextAlign::Right);
    drawTextBox(ctx(), text_);
    if (isShowWelcomeArrow)
        drawPicture(ctx(), s_.welcomeArrow, I(c.HOF_WELCOME_ARROW_X), I(c.HOF_WELCOME_ARROW_Y));
    paintButton(ctx(), back.get());
}

void WelcomeScreen::back() {
    toMainMenu();
    ctx().canvas.resetKeys();
}

void WelcomeScreen::press(int x, int y) {
    s_.backButton.pin()->touchPressed(x, y);
}

void WelcomeScreen::release(int x, int y) {
    auto back = s_.backButton.pin();
    auto& c = ctx().constants;
    auto& rms = ctx().rms;
    if (CanvasShared::isPointedInRegion(
            x, y, I(c.HOF_WELCOME_ARROW_BOX_X), I(c.HOF_WELCOME_ARROW_BOX_Y),
            I(c.HOF_WELCOME_ARROW_BOX_WIDTH), I(c.HOF_WELCOME_ARROW_BOX_HEIGHT))) {
        // The tick means "do not show again", so the flag is its opposite: the first tap turns the
        // tick from false to true and saves the flag as false.
        isShowWelcomeArrow = !isShowWelcomeArrow;
        rms.isShowHOFWelcomeScreen = !isShowWelcomeArrow;
        rms.saveZoneCounter();
    } else if (!inside(back.get(), x, y)) {
        s_.menu.setScreenState(GameMenu::STATE_HALL_OF_FAME);
    }
    // A release on the back button leaves for the main menu whether or not
    // the press began there.
    if (inside(back.get(), x, y)) {
        // touchReleased is not called on this screen, so the pressed mark is cleared by hand and
        // the main menu is opened directly instead of through fire.
        setLook(back.get(), 0);
        back->selected = false;
        toMainMenu();
    } else {
        setLook(back.get(), 0);
    }
}

void WelcomeScreen::toMainMenu() {
    // Services may be null, and then the screen simply changes.
    if (ctx().services) ctx().services->showAds();
    s_.menu.setScreenState(GameMenu::STATE_MAIN_MENU);
}

void WelcomeScreen::liveButtons(std::vector<MenuButton>& out) const {
    addLive(out, s_.backButton.pin().get());
}
