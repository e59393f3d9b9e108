/*
 * Builds a text page with two outside links and handles its touches. enter() makes a fresh Build,
 * and painting, pressing and releasing then pin that Build, so enter() has to run before any of
 * them. The back button comes from the shared menu state, not from the Build. Both its id and the
 * back() method return to the main menu.
 */
#include "game/frontend/AboutScreen.h"

#include "constants/Constants.h"
#include "game/frontend/GameMenu.h"
#include "game/frontend/HelpScreen.h"
#include "game/frontend/MainMenuScreen.h"
#include "interfaces/GameContext.h"
#include "locale/UIMessageCodes.h"
#include "menu/MenuItem.h"
#include "resource/ResManager.h"

std::string AboutScreen::aboutText() {
    // The title keeps its trailing carriage return, as every text does.
    return message(ctx(), UIMessageCodes::GAME_NAME) + " v" +
           std::string(ctx().constants.BUILD_VERSION_NUMBER) +
           message(ctx(), UIMessageCodes::ABOUT_MESSAGE);
}

void AboutScreen::enter() {
    auto& c = ctx().constants;
    auto b = std::make_shared<Build>();
    // The ids belong to MainMenuScreen and are reused here, so fire() has to switch on those same
    // constants.
    b->like = makeButton(ctx(), s_.menu, image(ctx(), ResManager::MAIN_MENU_FACEBOOK), 2,
                         normalPressed(), MainMenuScreen::ITEM_MAIN_MENU_FACEBOOK,
                         I(c.ABOUT_FB_ICON_X), I(c.ABOUT_FB_ICON_Y));
    b->rate = makeButton(ctx(), s_.menu, image(ctx(), ResManager::MAIN_MENU_RATE_US), 2,
                         normalPressed(), MainMenuScreen::ITEM_MAIN_MENU_RATEUS,
                         I(c.ABOUT_RATEUS_ICON_X), I(c.ABOUT_RATEUS_ICON_Y));
    const Bounds& r = c.aboutBounds;
    b->text = TextBox{aboutText(),
                      r.x,
                      r.y,
                      r.width,
                      r.height,
                      c.COLOR_WHITE,
                      I(c.ABOUT_DRAW_WRAPPED_STRING_FONT_SIZE),
                      TextAlign::Center};
    // Installed last, once both buttons and the text box are filled in, because paint() uses all
    // three without a check.
    b_.replace(b);
}

void AboutScreen::paint() {
    auto b = b_.pin();
    auto back = s_.backButton.pin();
    auto& c = ctx().constants;
    paintTextScreenFrame(s_, I(c.HEADING_ABOUT_X));
    paintButton(ctx(), back.get());
    drawTextBox(ctx(), b->text);
    const std::pair<MenuItem*, int> captions[] = {
        {b->like.get(), UIMessageCodes::ABOUT_LIKEUS_TEXT},
        {b->rate.get(), UIMessageCodes::ABOUT_REVIEW_US_TEXT}};
    for (auto [button, text] : captions) {
        paintButton(ctx(), button);
        // The caption is centred under its button: at x 100, y 200 and 60 by 60 in size, with a
        // padding of 10, it is drawn around x 130 at y 270.
        drawLine(ctx(), message(ctx(), text), button->getX() + button->getWidth() / 2,
                 button->getY() + button->getHeight() + I(c.ABOUT_LIKEUS_TEXT_PADDING),
                 c.COLOR_WHITE, I(c.ABOUT_DRAW_WRAPPED_STRING_FONT_SIZE), TextAlign::Center);
    }
}

void AboutScreen::back() {
    s_.menu.setScreenState(GameMenu::STATE_MAIN_MENU);
}

void AboutScreen::press(int x, int y) {
    auto b = b_.pin();
    s_.backButton.pin()->touchPressed(x, y);
    b->like->touchPressed(x, y);
    b->rate->touchPressed(x, y);
}

void AboutScreen::release(int x, int y) {
    auto b = b_.pin();
    auto back = s_.backButton.pin();
    // An item that does not take the release goes back to look 0, so a finger that slid off leaves
    // no button looking pressed.
    for (MenuItem* item : {back.get(), b->like.get(), b->rate.get()})
        if (!item->touchReleased(x, y)) setLook(item, 0);
}

void AboutScreen::fire(MenuActor*, int id) {
    auto* services = ctx().services;
    switch (id) {
        case GameMenu::ITEM_BACK:
            s_.menu.setScreenState(GameMenu::STATE_MAIN_MENU);
            break;
        case MainMenuScreen::ITEM_MAIN_MENU_FACEBOOK:
            // Without services the two links do nothing, while the back button still works.
            if (services) services->openFacebookLikePage();
            break;
        case MainMenuScreen::ITEM_MAIN_MENU_RATEUS:
            if (services) services->rateUS();
            break;
        default:
            break;
    }
}

void AboutScreen::liveButtons(std::vector<MenuButton>& out) const {
    addLive(out, s_.backButton.pin().get());
    auto b = b_.pin();
    // Unlike the touch handlers, this copes with no Build yet and then reports the back button
    // alone.
    if (!b) return;
    addLive(out, b->like.get());
    addLive(out, b->rate.get());
}
