/*
 * Shows the four help pages inside the frame that other text screens also use through
 * paintTextScreenFrame(). initHelpScreen() works out positions and fills a fresh Build with arrows
 * and text boxes, and paint() reads that Build by page number. Arrow firings and swipes both end
 * in the two movement methods, which keep the page number in range. The shared panel picture must
 * be loaded before the first build, since the layout is measured from it.
 */
#include "game/frontend/HelpScreen.h"

#include "constants/Constants.h"
#include "database/GameRMS.h"
#include "framework/Bounds.h"
#include "game/frontend/GameMenu.h"
#include "interfaces/CanvasShared.h"
#include "interfaces/GameContext.h"
#include "locale/UIMessageCodes.h"
#include "menu/MenuItem.h"
#include "resource/ResManager.h"

void paintTextScreenFrame(MenuShared& s, int titleX) {
    auto& ctx = s.ctx;
    auto& c = ctx.constants;
    drawCentredBackground(ctx, s.bgOptions);
    // Centres the panel: a 480 px canvas and a 400 px panel give 240 - 200 = 40. Later pictures
    // cover earlier ones, so the title has to come after its bubble.
    drawPicture(ctx, s.transparentBg, I(c.CANVAS_WIDTH) / 2 - pictureWidth(s.transparentBg) / 2,
                I(c.TRANSPARENT_Y));
    drawPicture(ctx, s.bubbleHeading, I(c.HEADING_X), I(c.HEADING_Y));
    drawLine(ctx, s.screenTitle, titleX, I(c.HEADING_HELP_TEXT_Y), c.COLOR_GREY, I(c.TITLE_FONT),
             TextAlign::Center);
}

void HelpScreen::build() {
    initHelpScreen();
}

// Opens on the first page with the stored tutorial setting; loadZoneCounter() runs before the flag
// is read. Building again here fetches the page texts anew, so they need not date from the last
// menu build.
void HelpScreen::enter() {
    helpScreenIndex = 0;
    auto& rms = ctx().rms;
    rms.loadZoneCounter();
    isTutorialEnabled = rms.isShowGameTutorialScreen;
    initHelpScreen();
}

void HelpScreen::initHelpScreen() {
    auto& c = ctx().constants;
    // The page pictures must have consecutive resource ids, in page order.
    for (int i = 0; i < PAGES; ++i)
        helpImagesArray[i] = image(ctx(), ResManager::HELP_SCREEN_TUTORIAL_FIRST + i);
    dot_ = image(ctx(), ResManager::HELP_PAGE_INDICATOR_NORMAL);
    currentDot_ = image(ctx(), ResManager::HELP_PAGE_INDICATOR_HIGHLIGHTER);
    checkbox_ = image(ctx(), ResManager::CHECK_BOX);
    Picture first = helpImagesArray[0];
    int panelH = pictureHeight(s_.transparentBg);
    // One corner, taken from the first picture, serves all four pages and their texts. With the
    // panel at y 60 and 300 high, a picture 240 high lands at 60 + 150 - 120 = 90.
    helpImgX = I(c.CANVAS_WIDTH) / 2 - pictureWidth(first) / 2;
    helpImgY = I(c.TRANSPARENT_Y) + panelH / 2 - pictureHeight(first) / 2;

    auto b = std::make_shared<Build>();
    Picture right = image(ctx(), ResManager::HELP_SCREEN_RIGHT_ARROW);
    Picture left = image(ctx(), ResManager::HELP_SCREEN_LEFT_ARROW);
    int pad = I(c.HELP_TUTORIAL_SCREEN_ARROW_PADDING_X);
    int arrowY = I(c.TRANSPARENT_Y) + (panelH - pictureHeight(right)) / 2;
    // The order matters: paint() and liveButtons() take index 0 as the right arrow and index 1 as
    // the left. On a 480 px canvas with a 40 px frame and padding of 10, the right arrow sits at x
    // 430 and the left at 10. Both share the y worked out from the right arrow's height.
    b->helpArrowVector.push_back(
        makeButton(ctx(), s_.menu, right, 2, normalPressed(), ITEM_HELP_SCREEN_RIGHT_ARROW,
                   I(c.CANVAS_WIDTH) - frameWidth(right, 2) - pad, arrowY));
    b->helpArrowVector.push_back(makeButton(ctx(), s_.menu, left, 2, normalPressed(),
                                            ITEM_HELP_SCREEN_LEFT_ARROW, pad, arrowY));

    // Page texts: boxes are offsets from the page picture's corner.
    auto box = [&](int text, const Bounds& r, int size) {
        return TextBox{message(ctx(), text), helpImgX + r.x, helpImgY + r.y,   r.width, r.height,
                       c.COLOR_GOLDEN_HELP,  size,           TextAlign::Center};
    };
    int wrapped = I(c.HELP_DRAW_WRAPPED_STRING_FONT_SIZE);
    b->pages[0] = {box(UIMessageCodes::HELP_PAGE_1_CONTROLS, c.HELP_SCREEN1_BOX_1_BOUND, wrapped),
                   box(UIMessageCodes::HELP_PAGE_1_TOWIN, c.HELP_SCREEN1_BOX_2_BOUND, wrapped)};
    // Written out instead of using box(), because it is left-aligned and its position and size
    // come as separate constants.
    TextBox heading{
        message(ctx(), UIMessageCodes::POWER_UP),     helpImgX + I(c.HELP_SCREEN2_POWER_UP_TEXT_X),
        helpImgY + I(c.HELP_SCREEN2_POWER_UP_TEXT_Y), I(c.HELP_SCREEN2_POWER_UP_TEXT_WIDTH),
        I(c.HELP_SCREEN2_POWER_UP_TEXT_HEIGHT),       c.COLOR_GOLDEN_HELP,
        I(c.HELP_SCREEN2_POWER_UP_TEXT_FONT_SIZE),    TextAlign::Left};
    const std::array<Bounds, 5> page2{c.HELP_SCREEN2_BOX_1_BOUND, c.HELP_SCREEN2_BOX_2_BOUND,
                                      c.HELP_SCREEN2_BOX_3_BOUND, c.HELP_SCREEN2_BOX_4_BOUND,
                                      c.HELP_SCREEN2_BOX_5_BOUND};
    b->pages[1].push_back(heading);
    // Relies on five consecutive message codes in the same order as the boxes in page2.
    for (int k = 0; k < 5; ++k)
        b->pages[1].push_back(box(UIMessageCodes::HELP_PAGE_2_POWER_UP_1 + k, page2[k], wrapped));
    b->pages[2] = {box(UIMessageCodes::HELP_PAGE_3, c.HELP_SCREEN3_BOX_1_BOUND,
                       I(c.HELP_SCREEN3_TEXT_FONT_SIZE))};
    b->pages[3] = {box(UIMessageCodes::HELP_PAGE_4, c.HELP_SCREEN4_BOX_1_BOUND,
                       I(c.HELP_SCREEN4_TEXT_FONT_SIZE))};
    // Swapped in once complete, so no pass sees a half-filled build and one already running keeps
    // the build it pinned.
    b_.replace(b);
}

void HelpScreen::paint() {
    auto b = b_.pin();
    auto back = s_.backButton.pin();
    auto& c = ctx().constants;
    paintTextScreenFrame(s_, I(c.HEADING_HELP_TEXT_X));
    drawPicture(ctx(), helpImagesArray[helpScreenIndex], helpImgX, helpImgY);
    paintButton(ctx(), back.get());
    // The first page has no left arrow and the last no right one.
    if (helpScreenIndex < PAGES - 1) paintButton(ctx(), b->helpArrowVector[0].get());
    if (helpScreenIndex > 0) paintButton(ctx(), b->helpArrowVector[1].get());
    int dotY = I(c.HELP_PAGE_INDICATOR_NORMAL_Y);
    // The dots are evenly spaced: a start of 200 and a padding of 20 put them at 200, 220, 240 and
    // 260. The highlighter takes its x from a separate table with one entry per page, so moving
    // the dots means changing both.
    for (int i = 0; i < PAGES; ++i)
        drawPicture(
            ctx(), dot_,
            I(c.HELP_PAGE_INDICATOR_NORMAL_START_X) + i * I(c.HELP_PAGE_INDICATOR_NORMAL_X_PADDING),
            dotY);
    drawPicture(ctx(), currentDot_, I(c.HELP_PAGE_INDICATOR_HIGHLIGHTER_X[helpScreenIndex]), dotY);
    int small = I(c.HELP_ENABLE_TUTORIAL_TEXT_SIZE);
    drawLine(ctx(), message(ctx(), UIMessageCodes::ENABLE_TUTORIAL_TEXT),
             I(c.HELP_ENABLE_TUTORIAL_TEXT_X), I(c.HELP_ENABLE_TUTORIAL_TEXT_Y), c.COLOR_BLACK,
             small, TextAlign::Left);
    drawLine(ctx(), message(ctx(), UIMessageCodes::VELMORA_COPYRIGHT_TEXT),
             I(c.HELP_VELMORA_COPYRIGHT_TEXT_X), I(c.HELP_ENABLE_TUTORIAL_TEXT_Y), c.COLOR_BLACK,
             small, TextAlign::Right);
    drawPicture(ctx(), checkbox_, I(c.HELP_CHECKBOX_X), I(c.HELP_CHECKBOX_Y));
    // The welcome screen's arrow picture doubles as the tick, drawn after the box so that it lies
    // on top.
    if (isTutorialEnabled)
        drawPicture(ctx(), s_.welcomeArrow, I(c.HELP_CHECKBOX_ARROW_X), I(c.HELP_CHECKBOX_ARROW_Y));
    for (const auto& box : b->pages[helpScreenIndex]) drawTextBox(ctx(), box);
    if (helpScreenIndex == 0) {
        drawLine(ctx(), message(ctx(), UIMessageCodes::SCORE), I(c.CANVAS_WIDTH) / 2,
                 helpImgY + I(c.HELP_SCORE_TEXT_Y), c.COLOR_GOLDEN_HELP,
                 I(c.HELP_DRAW_WRAPPED_STRING_FONT_SIZE), TextAlign::Center);
    } else if (helpScreenIndex == 2) {
        int size = I(c.HELP_SCREEN3_ZONE_TEXT_FONT_SIZE);
        std::string zone = message(ctx(), UIMessageCodes::HELP_ZONE_TEXT);
        // The same label is drawn five times: once each for zones 1 and 2, and three times for
        // zone 3 at one shared height.
        const std::array<std::pair<double, double>, 5> at{{
            {c.HELP_SCREEN3_ZONE1_TEXT_X, c.HELP_SCREEN3_ZONE1_TEXT_Y},
            {c.HELP_SCREEN3_ZONE2_TEXT_X, c.HELP_SCREEN3_ZONE2_TEXT_Y},
            {c.HELP_SCREEN3_ZONE3_1_TEXT_X, c.HELP_SCREEN3_ZONE3_TEXT_Y},
            {c.HELP_SCREEN3_ZONE3_2_TEXT_X, c.HELP_SCREEN3_ZONE3_TEXT_Y},
            {c.HELP_SCREEN3_ZONE3_3_TEXT_X, c.HELP_SCREEN3_ZONE3_TEXT_Y},
        }};
        for (auto [x, y] : at)
            drawLine(ctx(), zone, helpImgX + I(x), helpImgY + I(y), c.COLOR_WHITE, size,
                     TextAlign::Center);
    }
}

void HelpScreen::back() {
    s_.menu.setScreenState(GameMenu::STATE_MAIN_MENU);
}

// Both arrows get the touch, even one not painted on this page; if it fires, the limit in its
// movement method leaves the page as it is.
void HelpScreen::press(int x, int y) {
    auto b = b_.pin();
    s_.backButton.pin()->touchPressed(x, y);
    for (auto& arrow : b->helpArrowVector) arrow->touchPressed(x, y);
    helpStartX = x;
}

void HelpScreen::release(int x, int y) {
    // Both pins are held to the end, because a release can fire a handler that switches screens or
    // replaces a build while these loops still use the buttons.
    auto b = b_.pin();
    auto back = s_.backButton.pin();
    if (!back->touchReleased(x, y)) setLook(back.get(), 0);
    for (auto& arrow : b->helpArrowVector)
        if (!arrow->touchReleased(x, y)) setLook(arrow.get(), 0);
    // Positive means the finger went left, which turns to the next page. From x 300 to 190 is 110
    // and turns it; from 300 to 200 is exactly 100 and does not.
    int helpDragAmount = helpStartX - x;
    if (helpDragAmount > SWIPE_PX)
        rightArrowMovement();
    else if (helpDragAmount < -SWIPE_PX)
        leftArrowMovement();
    helpStartX = 0;
    auto& c = ctx().constants;
    // Judged by where the finger lifts. The member, the rms field and the saved record change
    // together, because enter() reads the setting back from rms.
    if (CanvasShared::isPointedInRegion(x, y, I(c.HELP_CHECKBOX_TOUCH_X),
                                        I(c.HELP_CHECKBOX_TOUCH_Y), I(c.HELP_CHECKBOX_TOUCH_W),
                                        I(c.HELP_CHECKBOX_TOUCH_H))) {
        isTutorialEnabled = !isTutorialEnabled;
        auto& rms = ctx().rms;
        rms.isShowGameTutorialScreen = isTutorialEnabled;
        rms.saveZoneCounter();
    }
}

void HelpScreen::fire(MenuActor*, int id) {
    switch (id) {
        case GameMenu::ITEM_BACK:
            s_.menu.setScreenState(GameMenu::STATE_MAIN_MENU);
            break;
        case ITEM_HELP_SCREEN_RIGHT_ARROW:
            rightArrowMovement();
            break;
        case ITEM_HELP_SCREEN_LEFT_ARROW:
            leftArrowMovement();
            break;
        default:
            break;
    }
}

void HelpScreen::rightArrowMovement() {
    // The movement methods hold the page within 0 to PAGES - 1; paint() indexes its pictures,
    // texts and highlighter positions with it unchecked.
    if (helpScreenIndex < PAGES - 1) ++helpScreenIndex;
}

void HelpScreen::leftArrowMovement() {
    if (helpScreenIndex > 0) --helpScreenIndex;
}

// Repeats the arrow conditions of paint(), so the two must change together.
void HelpScreen::liveButtons(std::vector<MenuButton>& out) const {
    addLive(out, s_.backButton.pin().get());
    if (helpScreenIndex < PAGES - 1) addLive(out, b_.pin()->helpArrowVector[0].get());
    if (helpScreenIndex > 0) addLive(out, b_.pin()->helpArrowVector[1].get());
}
