/*
 * Scrolls a column of language buttons between a lower and an upper popup picture and applies the
 * language picked. The offset scrollingAmount_ runs from 0, the top of the list, down to
 * -maxScrollValue_; drags and held arrows change it, and layoutList() turns it into button
 * positions. List and arrows share one Build but are made separately, each step carrying the
 * other's part over. build() has to come before initArrowItem(), which measures from the upper
 * popup.
 */
#include "game/frontend/LanguageScreen.h"

#include "constants/Constants.h"
#include "database/GameRMS.h"
#include "framework/Tools.h"
#include "game/frontend/GameMenu.h"
#include "interfaces/CanvasShared.h"
#include "interfaces/GameContext.h"
#include "locale/Locale.h"
#include "locale/UIMessageCodes.h"
#include "menu/MenuItem.h"
#include "resource/ResManager.h"
#include "tools/Graphics.h"

void LanguageScreen::build() {
    auto& c = ctx().constants;
    lowerBg_ = image(ctx(), ResManager::LANG_SEL_LANGUAGE_LOWERPOPUP);
    upperBg_ = image(ctx(), ResManager::LANG_SEL_LANGUAGE_UPPERPOPUP);
    languageUpperBgX = I(c.CANVAS_HALF_WIDTH) - pictureWidth(upperBg_) / 2;
    languageUpperBgY = I(c.CANVAS_HALF_HEIGHT) - pictureHeight(upperBg_) / 2;
}

// Makes the button column and resets the scroll range. During the loop listHeight is the y of the
// next button; afterwards it becomes the measure for scrolling.
void LanguageScreen::initMenuLanguageItem() {
    auto& c = ctx().constants;
    const Bounds& box = c.LANGUAGE_SEL_BOUNDS_ITEM_POSITION_MAIN_MENU;
    int g = I(c.LANG_SEL_MENU_ITEM_PADDING_Y);
    Picture pic = image(ctx(), ResManager::LANG_SEL_LANGUAGE_BUTTON);
    int h = pictureHeight(pic);
    int w = frameWidth(pic, 2);
    auto b = std::make_shared<Build>();
    b->vectorArrowItem = b_.pin()->vectorArrowItem;
    listHeight = g / 2 + box.y;
    for (int i = 0; i < TOTAL_ITEM_ICON; ++i) {
        // Button ids and name codes both count up with i, and fire() turns the id back into the
        // language index, so all three must keep one order.
        auto item = makeButton(ctx(), s_.menu, pic, 2, normalPressed(), LANGUAGE_ITEM_ENGLISH + i,
                               box.x + (box.width - w) / 2, listHeight);
        item->setStrName(message(ctx(), UIMessageCodes::LAN_NAME_ENGLISH + i));
        b->menuItemOriginalPositionY.push_back(listHeight);
        b->totalMenuItemList.push_back(std::move(item));
        listHeight += h + g;
    }
    // The last button's y plus half a gap, cut to whole pixels: one less than
    // whole-number arithmetic would give when the gap is odd.
    listHeight = static_cast<int>(listHeight - (h + g / 2.0));
    // A measure of 210 against a box height of 150 allows 60 px of scrolling; a list that fits
    // gets 0 and stays put.
    maxScrollValue_ = listHeight > box.height ? listHeight - box.height : 0;
    scrollingAmount_ = 0;
    b_.replace(b);
    // Must follow the replace, since layoutList() places the buttons of whichever build is
    // current.
    layoutList();
}

// Places the arrows and the cross against the popup's right edge. A popup at x 40, 400 wide, with
// a 30 px arrow and an offset of 12 gives 398.
void LanguageScreen::initArrowItem() {
    auto& c = ctx().constants;
    int frameW = pictureWidth(upperBg_);
    int frameH = pictureHeight(upperBg_);
    auto one = [&](int pic, int id, auto place) {
        Picture p = image(ctx(), pic);
        auto [x, y] = place(pictureWidth(p), pictureHeight(p));
        // One frame, shown both normal and pressed.
        return makeButton(ctx(), s_.menu, p, 1, {Look{{0}}, Look{{0}}}, id, x, y);
    };
    auto b = std::make_shared<Build>(
        Build{b_.pin()->totalMenuItemList, b_.pin()->menuItemOriginalPositionY, {}});
    // Position in this vector carries meaning: 0 is the up arrow, 1 the down arrow and 2 the
    // cross, as paint(), press() and liveButtons() expect.
    b->vectorArrowItem.push_back(
        one(ResManager::LANG_SEL_LANGUAGE_UPARROW, LANG_SEL_ARROW_UP_ITEM, [&](int w, int) {
            return std::pair{languageUpperBgX + frameW - w - I(c.LANG_SEL_SCREEN_ARROW_UP_X),
                             languageUpperBgY + I(c.LANG_SEL_SCREEN_ARROW_UP_Y)};
        }));
    b->vectorArrowItem.push_back(
        one(ResManager::LANG_SEL_LANGUAGE_DOWNARROW, LANG_SEL_ARROW_DOWN_ITEM, [&](int w, int h) {
            return std::pair{languageUpperBgX + frameW - w - I(c.LANG_SEL_SCREEN_ARROW_DOWN_X),
                             languageUpperBgY + frameH - h - I(c.LANG_SEL_SCREEN_ARROW_DOWN_Y)};
        }));
    b->vectorArrowItem.push_back(
        one(ResManager::LANG_SEL_LANGUAGE_CROSS_BTN, LANG_SEL_CROSS_BUTTON_ITEM, [&](int w, int) {
            return std::pair{languageUpperBgX + frameW - w - I(c.LANG_SEL_SCREEN_CROSS_BTN_X),
                             languageUpperBgY + I(c.LANG_SEL_SCREEN_CROSS_BTN_Y)};
        }));
    b_.replace(b);
}

// Drops the language buttons but keeps the arrows. The held flags are cleared as well, or cycle()
// would go on scrolling once a new list is made.
void LanguageScreen::resetLanguageScreen() {
    auto b = std::make_shared<Build>();
    b->vectorArrowItem = b_.pin()->vectorArrowItem;
    b_.replace(b);
    listHeight = maxScrollValue_ = scrollingAmount_ = 0;
    isPressedUpArrow = isPressedDownArrow = false;
}

void LanguageScreen::layoutList() {
    auto& c = ctx().constants;
    int top = I(c.LANGUAGE_SEL_BOUNDS_ITEM_START_POSITION);
    int bottom = I(c.LANGUAGE_SEL_BOUNDS_ITEM_END_POSITION);
    auto pinned = b_.pin();
    auto& b = *pinned;
    for (size_t i = 0; i < b.totalMenuItemList.size(); ++i) {
        MenuItem* item = b.totalMenuItemList[i].get();
        // Counted from the stored original y, so repeated scrolling adds up no error. An original
        // y of 205 at offset -60 gives 145. Both vectors must have the same length.
        int y = b.menuItemOriginalPositionY[i] + scrollingAmount_;
        item->setY(y);
        // A button partly outside the window is hidden whole.
        item->setVisible(y >= top && y + item->getHeight() <= bottom);
    }
}

void LanguageScreen::paint() {
    auto b = b_.pin();
    auto& c = ctx().constants;
    drawCentredBackground(ctx(), lowerBg_);
    // Needed on each paint, because cycle() changes the offset without moving the buttons. The
    // upper popup is drawn after the list and so covers it where they overlap.
    layoutList();
    for (auto& item : b->totalMenuItemList) paintButton(ctx(), item.get());
    drawBackground(ctx(), upperBg_, languageUpperBgX, languageUpperBgY);
    drawLine(ctx(), message(ctx(), UIMessageCodes::LANGUAGE), I(c.CANVAS_WIDTH) / 2,
             languageUpperBgY + I(c.LANG_SEL_TITLE_TEXT_PADDING_Y), c.COLOR_YELLOW,
             I(c.LANG_SEL_TITLE_FONT_SIZE), TextAlign::Center);
    // The vector stays empty until initArrowItem() has run. With a range of 60, offset 0 shows
    // just the up arrow, -60 just the down arrow, and values between show both; a range of 0 shows
    // neither.
    if (b->vectorArrowItem.size() == 3) {
        if (scrollingAmount_ > -maxScrollValue_) paintButton(ctx(), b->vectorArrowItem[0].get());
        if (scrollingAmount_ < 0) paintButton(ctx(), b->vectorArrowItem[1].get());
        paintButton(ctx(), b->vectorArrowItem[2].get());
    }
}

// Moves one step per call while an arrow is held, whatever time has passed. The up arrow lowers
// the offset, which slides the buttons upwards and brings later languages into view.
void LanguageScreen::cycle(int) {
    if (isPressedUpArrow && scrollingAmount_ > -maxScrollValue_) scrollingAmount_ -= ARROW_STEP;
    if (isPressedDownArrow && scrollingAmount_ < 0) scrollingAmount_ += ARROW_STEP;
}

// Leaves without choose(), so nothing is saved or applied.
void LanguageScreen::back() {
    s_.menu.setScreenState(GameMenu::STATE_MAIN_MENU);
    auto& keys = ctx().canvas;
    keys.resetKey(ctx().constants.keyRIGHTSOFT | ctx().constants.keyP);
}

void LanguageScreen::press(int x, int y) {
    auto b = b_.pin();
    dragAnchorY_ = y;
    for (auto& item : b->totalMenuItemList) item->touchPressed(x, y);
    for (size_t i = 0; i < b->vectorArrowItem.size(); ++i) {
        MenuItem* item = b->vectorArrowItem[i].get();
        item->touchPressed(x, y);
        if (!inside(item, x, y)) continue;
        // One arrow at a time counts as held. The cross, index 2, sets neither flag.
        if (i == 0) {
            isPressedUpArrow = true;
            isPressedDownArrow = false;
        } else if (i == 1) {
            isPressedDownArrow = true;
            isPressedUpArrow = false;
        }
    }
}

void LanguageScreen::drag(int, int y) {
    int d = y - dragAnchorY_;
    if (d < 0) {
        // The anchor follows the finger until a limit stops the list. With range 60, offset -50
        // and anchor 200, moving to 195 gives -55; moving on to 180 stops at -60 and leaves the
        // anchor at 195, so the list moves back only once the finger is below 195 again.
        if (scrollingAmount_ + d > -maxScrollValue_) {
            scrollingAmount_ += d;
            dragAnchorY_ = y;
        } else {
            scrollingAmount_ = -maxScrollValue_;
        }
    } else if (d > 0) {
        if (scrollingAmount_ + d < 0) {
            scrollingAmount_ += d;
            dragAnchorY_ = y;
        } else {
            scrollingAmount_ = 0;
        }
    }
    // Buttons move with the list at once, so a drag that ends over the
    // button it began on picks it.
    layoutList();
}

void LanguageScreen::release(int x, int y) {
    // Pinned because a release may fire choose(), which changes screens while the loops are still
    // running.
    auto b = b_.pin();
    for (auto& item : b->totalMenuItemList)
        if (!item->touchReleased(x, y)) setLook(item.get(), 0);
    // Ends arrow scrolling wherever the finger lifts.
    isPressedUpArrow = isPressedDownArrow = false;
    for (auto& item : b->vectorArrowItem)
        if (!item->touchReleased(x, y)) setLook(item.get(), 0);
}

// The up and down arrows have no case here, since they work through press() and cycle(). The cross
// applies the stored language again and closes the popup.
void LanguageScreen::fire(MenuActor*, int id) {
    if (id >= LANGUAGE_ITEM_ENGLISH && id <= LANGUAGE_ITEM_ITALIAN)
        choose(id - LANGUAGE_ITEM_ENGLISH);
    else if (id == LANG_SEL_CROSS_BUTTON_ITEM)
        choose(ctx().rms.loadLanguageIndex());
}

// The index is saved before the locale is set up again, and the main menu is entered last, so its
// entry actions run with the new language in place. services may be null and is tested first.
void LanguageScreen::choose(int index) {
    langIndex_ = index;
    auto& rms = ctx().rms;
    rms.saveLanguageIndex(langIndex_);
    ctx().locale.init();
    ctx().canvas.langIndex = langIndex_;
    if (ctx().services) ctx().services->initPushNotification();
    s_.menu.setScreenState(GameMenu::STATE_MAIN_MENU);
}

// Uses the same arrow conditions as paint(); keep the two in step.
void LanguageScreen::liveButtons(std::vector<MenuButton>& out) const {
    for (auto& item : b_.pin()->totalMenuItemList) addLive(out, item.get());
    if (b_.pin()->vectorArrowItem.size() != 3) return;
    if (scrollingAmount_ > -maxScrollValue_) addLive(out, b_.pin()->vectorArrowItem[0].get());
    if (scrollingAmount_ < 0) addLive(out, b_.pin()->vectorArrowItem[1].get());
    addLive(out, b_.pin()->vectorArrowItem[2].get());
}
