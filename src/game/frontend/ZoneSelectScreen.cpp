/*
 * Offers three zone tabs, open or locked by the saved unlock count, and starts a match in the
 * chosen zone. build makes the tabs with provisional looks and enter sets the real ones, so enter
 * must run before the screen is used. press and release pass touches to the tabs and the back
 * button, whose events arrive in fire: a locked zone gives an alert, an open one goes to the match
 * link and then to startZone.
 */
#include "game/frontend/ZoneSelectScreen.h"

#include "CustomBox/MyDialogBox.h"
#include "constants/Constants.h"
#include "database/GameRMS.h"
#include "framework/Tools.h"
#include "game/frontend/GameMenu.h"
#include "game/frontend/MatchLink.h"
#include "interfaces/CanvasShared.h"
#include "interfaces/GameContext.h"
#include "locale/UIMessageCodes.h"
#include "menu/MenuItem.h"
#include "platform/Platform.h"
#include "resource/ResManager.h"

namespace {
// This table and TAB_LABEL are both indexed by zone, so their entries must keep the same order.
constexpr std::array<int, ZoneSelectScreen::ZONES> TAB_PICTURE{ResManager::LEVEL_SELECTION_TAB_1,
                                                               ResManager::LEVEL_SELECTION_TAB_2,
                                                               ResManager::LEVEL_SELECTION_TAB_3};
constexpr std::array<int, ZoneSelectScreen::ZONES> TAB_LABEL{
    UIMessageCodes::ZONE_POOL, UIMessageCodes::ZONE_BAR, UIMessageCodes::ZONE_BACKSTREET};
}  // namespace

// ZONE_UNLOCK is the number of open zones, counted from the first: at 2, zones 0 and 1 are open
// and zone 2 is locked.
bool ZoneSelectScreen::isOpen(int zone) const {
    return zone < s_.ctx.rms.ZONE_UNLOCK;
}

void ZoneSelectScreen::build() {
    auto& c = ctx().constants;
    auto b = std::make_shared<Build>();
    for (int i = 0; i < ZONES; ++i) {
        b->zoneMenuVector.push_back(makeButton(ctx(), s_.menu, image(ctx(), TAB_PICTURE[i]), 2,
                                               normalPressed(), ITEM_ZONE_ONE + i, 0,
                                               I(c.START_ZONE_Y)));
        setLook(b->zoneMenuVector.back().get(), i == 0 ? OPEN_LOOK : LOCKED_LOOK);
    }
    // replace has to come before place, which moves the tabs of the current build; the x of 0
    // given above is only provisional.
    b_.replace(b);
    place(RESTING_FIRST);
}

// Takes ZONES entries of ZONE_TAB_X in a row from first on, so first = 2 would use entries 2, 3
// and 4; the table must reach that far.
void ZoneSelectScreen::place(int first) {
    auto& c = ctx().constants;
    for (int i = 0; i < ZONES; ++i) {
        prevX[i] = I(c.ZONE_TAB_X[first + i]);
        b_.pin()->zoneMenuVector[i]->setX(prevX[i]);
    }
}

void ZoneSelectScreen::enter() {
    s_.match.clearReplay();
    place(RESTING_FIRST);
    for (int i = 0; i < ZONES; ++i)
        setLook(b_.pin()->zoneMenuVector[i].get(), isOpen(i) ? OPEN_LOOK : LOCKED_LOOK);
}

void ZoneSelectScreen::paint() {
    auto b = b_.pin();
    auto back = s_.backButton.pin();
    auto& c = ctx().constants;
    drawCentredBackground(ctx(), s_.bgOptions);
    drawPicture(ctx(), s_.bubbleHeading, I(c.HEADING_X), I(c.HEADING_Y));
    drawLine(ctx(), message(ctx(), UIMessageCodes::SELECT_ZONE), I(c.HEADING_ZONE_TEXT_X),
             I(c.HEADING_HELP_TEXT_Y), c.COLOR_GREY, I(c.TITLE_FONT), TextAlign::Center);
    for (auto& tab : b->zoneMenuVector) paintButton(ctx(), tab.get());
    int font = I(c.ZONE_TAB_FONT);
    for (int i = 0; i < ZONES; ++i) {
        MenuItem* tab = b->zoneMenuVector[i].get();
        // The label is centred on the tab and placed one font size above its bottom edge: a tab at
        // y 300, 200 high, with font 20 puts it at 480.
        drawLine(ctx(), message(ctx(), TAB_LABEL[i]), tab->getX() + tab->getWidth() / 2,
                 tab->getY() + tab->getHeight() - font, isOpen(i) ? c.COLOR_WHITE : c.COLOR_GREY,
                 font, TextAlign::Center);
    }
    paintButton(ctx(), back.get());
}

bool ZoneSelectScreen::inTabRow(int x, int y) const {
    auto& c = s_.ctx.constants;
    return Tools::isPointInRect(x, y, I(c.START_ZONE_X), I(c.START_ZONE_Y), I(c.CANVAS_WIDTH),
                                I(c.CANVAS_HEIGHT));
}

void ZoneSelectScreen::press(int x, int y) {
    auto b = b_.pin();
    auto back = s_.backButton.pin();
    if (inTabRow(x, y)) {
        for (int i = 0; i < ZONES; ++i) {
            MenuItem* tab = b->zoneMenuVector[i].get();
            if (tab->touchPressed(x, y)) {
                // A tab keeps its look: a locked one never shows a pressed frame.
                setLook(tab, isOpen(i) ? OPEN_LOOK : LOCKED_LOOK);
                break;
            }
        }
    }
    back->touchPressed(x, y);
}

void ZoneSelectScreen::release(int x, int y) {
    auto b = b_.pin();
    auto back = s_.backButton.pin();
    // The back button gets the release before the row test, which can return early. If it fires
    // and the menus are rebuilt, the pins keep these tabs alive for the loop below.
    if (!back->touchReleased(x, y)) setLook(back.get(), 0);
    if (!inTabRow(x, y)) return;
    for (int i = 0; i < ZONES; ++i) {
        MenuItem* tab = b->zoneMenuVector[i].get();
        if (tab->touchReleased(x, y)) {
            setLook(tab, isOpen(i) ? OPEN_LOOK : LOCKED_LOOK);
            break;
        }
    }
}

void ZoneSelectScreen::fire(MenuActor*, int id) {
    if (id == GameMenu::ITEM_BACK) {
        goBack();
        return;
    }
    if (id < ITEM_ZONE_ONE || id > ITEM_ZONE_THREE) return;
    // From here id serves as the zone index too, which needs ITEM_ZONE_ONE to be 0.
    if (!isOpen(id)) {
        setLook(b_.pin()->zoneMenuVector[id].get(), LOCKED_LOOK);
        ctx().dialogBox.Alert(message(ctx(), UIMessageCodes::ZONE_LOCKED_MSG));
        return;
    }
    s_.menu.isFromGameMenu = true;
    s_.match.enterZone(FIRST_LEVEL[id]);
    startZone();
}

void ZoneSelectScreen::startZone() {
    s_.match.resetRun();
    if (ctx().services) ctx().services->startNewGame();
    auto& rms = ctx().rms;
    rms.addAttempt();
    s_.menu.lasttimeSaved = ctx().platform.currentTimeMillis();
}

void ZoneSelectScreen::back() {
    goBack();
}

void ZoneSelectScreen::goBack() {
    if (ctx().services) ctx().services->showAds();
    s_.menu.init();
    s_.menu.setScreenState(GameMenu::STATE_MAIN_MENU);
}

void ZoneSelectScreen::liveButtons(std::vector<MenuButton>& out) const {
    // Locked tabs are listed too when visible, since a tap on one is answered with the alert.
    for (auto& tab : b_.pin()->zoneMenuVector) addLive(out, tab.get());
    addLive(out, s_.backButton.pin().get());
}
