/*
 * Runs a strip of picture cards and the full-size viewer behind it. GalleryScreen::initGallery()
 * works out the open pictures, loads the large ones, builds the cards and has the viewer rebuild
 * itself. A fired card hands the flags and large pictures to GalleryViewer::open(), which switches
 * screens if the card's first picture is open. Leaving the viewer rebuilds it and returns to the
 * gallery's screen number. Both classes take ids, counts and layout choices from a GalleryKind, so
 * one picture numbering runs through flags, thumbnails and large pictures.
 */
#include "game/frontend/GalleryScreen.h"

#include <algorithm>

#include "constants/Constants.h"
#include "database/GameRMS.h"
#include "framework/Tools.h"
#include "game/frontend/GalleryRules.h"
#include "game/frontend/GameMenu.h"
#include "interfaces/CanvasShared.h"
#include "interfaces/GameContext.h"
#include "locale/UIMessageCodes.h"
#include "menu/MenuItem.h"
#include "menu/ScrollingItemContainer.h"
#include "menu/VelmoraMenuItem.h"
#include "resource/ResManager.h"
#include "tools/Graphics.h"

namespace {
constexpr int CARD_FRAME_MS = 100;
// The third of the bonus button's three looks, counted from 0. press() sets it, and release()
// recognises a held button by it.
constexpr int BONUS_PRESSED_LOOK = 2;
}  // namespace

GalleryKind hallOfFameKind(GameContext& ctx) {
    auto& c = ctx.constants;
    GalleryKind k;
    k.screen = GameMenu::STATE_HALL_OF_FAME;
    k.viewerScreen = GameMenu::STATE_HALL_OF_FAME_SHOW_LARGE_IMAGE;
    k.pictures = gallery::HOF_PICTURES;
    k.perCard = gallery::HOF_PER_MODEL;
    k.cardType = GalleryScreen::ITEM_HOF_MAIN_IMG;
    k.thumbType = GalleryScreen::ITEM_HOF_SMALL_IMG;
    k.tabType = GalleryScreen::ITEM_HOF_SMALL_IMG_ARROW;
    k.viewerBackType = GalleryScreen::ITEM_HOF_LARGE_IMG_BACK;
    k.ownBackId = GalleryScreen::ITEM_VELMORA_BACK_BTN;
    // These three are bases to which a picture or card number is added: picture 7 is largeFirst +
    // 7. The resource ids therefore have to run without gaps, in picture order.
    k.largeFirst = ResManager::VELMORAIMG_1;
    k.smallFirst = ResManager::VELMORAIMGSMALL_1;
    k.cardFirst = ResManager::VELMORAMAINIMG_1;
    k.emblemX = c.HOF_MAIN_IMG_QUIB_X;
    k.titleText = UIMessageCodes::HALL_OF_FAME_HEADING_TEXT;
    k.titleX = c.HEADING_HALL_OF_FAME_TEXT_X;
    k.titleY = c.HEADING_HALL_OF_FAME_TEXT_Y;
    k.hasBonusButton = true;
    k.bandOneRowTall = false;
    // Called from initGallery(), so counters that change while the gallery is up show at its next
    // entry.
    k.open = [](GameRMS& rms) {
        return gallery::hallOfFameOpen(rms.ZONE1_COUNTER, rms.ZONE2_COUNTER, rms.ZONE3_COUNTER);
    };
    return k;
}

GalleryKind bonusGalleryKind(GameContext& ctx) {
    auto& c = ctx.constants;
    GalleryKind k;
    k.screen = GameMenu::STATE_BONUS_CUP_SCREEN;
    k.viewerScreen = GameMenu::STATE_BONUS_SCREEN_SHOW_LARGE_IMAGE;
    k.pictures = gallery::BONUS_PICTURES;
    k.perCard = gallery::BONUS_PER_CARD;
    k.cardType = GalleryScreen::ITEM_BONUS_SCREEN_MAIN_IMG;
    k.thumbType = GalleryScreen::ITEM_BONUS_SMALL_IMG;
    k.tabType = GalleryScreen::ITEM_BONUS_SMALL_IMG_ARROW;
    k.viewerBackType = GalleryScreen::ITEM_BONUS_LARGE_IMG_BACK;
    k.ownBackId = GalleryScreen::ITEM_BONUS_BACK_BTN;
    k.largeFirst = ResManager::BONUS_LARGE_IMG_1;
    k.smallFirst = ResManager::BONUS_SMALL_IMG_1;
    k.cardFirst = ResManager::BONUS_MAIN_IMG_1;
    k.emblemX = c.BONUS_SCREEN_MAIN_IMG_QUIB_X;
    k.titleText = UIMessageCodes::BONUS_SCREEN_HEADING_TEXT;
    k.titleX = c.HEADING_BONUS_SCREEN_TEXT_X;
    k.titleY = c.HEADING_BONUS_SCREEN_TEXT_Y;
    // Besides leaving the button out, this flag picks the order of work in release(), the screen
    // that leave() goes to and whether the on-screen back button clears the keys.
    k.hasBonusButton = false;
    k.bandOneRowTall = true;
    k.open = [](GameRMS& rms) {
        auto open = gallery::bonusOpen(rms.BONUS_CUP_COUNTER);
        // Marked in memory; the array reaches its file with the next save of
        // the bonus counter.
        for (int q = 0; q < gallery::BONUS_PICTURES; ++q)
            if (open[q]) rms.BONUS_UNLOCK_ARRAY[q] = 1;
        return open;
    };
    return k;
}

// The viewer is held by reference and must outlive this screen. It indexes the flags with its own
// kind, so both objects need kinds with the same picture count and pictures per card.
GalleryScreen::GalleryScreen(MenuShared& shared, GalleryKind kind, GalleryViewer& viewer)
    : MenuScreen(shared), kind_(std::move(kind)), viewer_(viewer) {}

// Defined here, where ScrollingItemContainer is a complete type. The header only declares it, and
// a unique_ptr needs the full type to delete its object.
GalleryScreen::~GalleryScreen() = default;

void GalleryScreen::build() {
    auto& c = ctx().constants;
    auto k = std::make_shared<Buttons>();
    Picture back = brandImage(ctx(), ResManager::HALL_OF_FAME_BACK_BTN);
    // Both back buttons are made in both galleries, at the same place and with the same picture.
    // They differ in id, and fire() obeys just the one named by ownBackId.
    for (int id : {ITEM_VELMORA_BACK_BTN, ITEM_BONUS_BACK_BTN})
        k->backs.push_back(makeButton(ctx(), s_.menu, back, 2, normalPressed(), id,
                                      I(c.HALL_OF_FAME_BACK_BUTTON_X),
                                      I(c.HALL_OF_FAME_BACK_BUTTON_Y)));
    Picture left = image(ctx(), ResManager::HELP_SCREEN_LEFT_ARROW);
    Picture right = image(ctx(), ResManager::HELP_SCREEN_RIGHT_ARROW);
    int arrowX = I(c.SCROLLER_ARROW_X);
    int arrowMid = I(c.SCROLLER_ARROW_Y);
    k->arrows.push_back(makeButton(ctx(), s_.menu, left, 2, normalPressed(), ITEM_LEFT_ARROW,
                                   arrowX, arrowMid - pictureHeight(left) / 2));
    // Mirrors the left arrow's margin: with a screen 800 wide, a margin of 10 and a frame 40 wide,
    // the right arrow starts at 750. Each arrow is centred vertically on SCROLLER_ARROW_Y by its
    // own height.
    k->arrows.push_back(makeButton(ctx(), s_.menu, right, 2, normalPressed(), ITEM_RIGHT_ARROW,
                                   c.MIDLET_WIDTH - arrowX - frameWidth(right, 2),
                                   arrowMid - pictureHeight(right) / 2));
    if (kind_.hasBonusButton)
        k->bonus =
            makeButton(ctx(), s_.menu, brandImage(ctx(), ResManager::HALL_OF_FAME_BONUS_SCREEN_BTN),
                       3, blinkingThreeFrames(), ITEM_VELMORA_BONUS_IMG_BTN,
                       I(c.HALL_OF_FAME_BONUS_BUTTON_X), I(c.HALL_OF_FAME_BONUS_BUTTON_Y));
    buttons_.replace(k);
    initGallery();
}

// Cards and open flags are made anew at every entry, while the buttons from build() are kept.
void GalleryScreen::enter() {
    initGallery();
    s_.screenTitle = message(ctx(), kind_.titleText);
}

void GalleryScreen::initGallery() {
    auto& c = ctx().constants;
    clippedBg_ = image(ctx(), ResManager::HOF_CLIPPED_BG);
    large_.assign(kind_.pictures, nullptr);
    for (int p = 0; p < kind_.pictures; ++p) large_[p] = brandImage(ctx(), kind_.largeFirst + p);
    // Has to come before the card loop, which reads these flags for the emblems and the lock.
    open_ = kind_.open(ctx().rms);

    auto b = std::make_shared<Build>();
    b->strip = std::make_unique<ScrollingItemContainer>(c.CONST_SCROLLING_ITEM_CONTAINER_SPEED,
                                                        c.HOF_MAIN_IMG_DRAG_RESTRICT_AMOUNT);
    Picture highlighter = brandImage(ctx(), ResManager::VM_IMAGE_HIGHLIGHTER);
    for (int m = 0; m < CARDS; ++m) {
        auto card = std::make_shared<VelmoraMenuItem>(widgetContext(ctx()), kind_.cardType);
        card->initialize(std::make_shared<ImageSet>(2));
        Picture face = brandImage(ctx(), kind_.cardFirst + m);
        // Both looks get the same single-frame face, so a change of state does not change the
        // card's picture.
        for (int look = 0; look < 2; ++look)
            card->addState(face, {CARD_FRAME_MS}, {pictureWidth(face)}, {pictureHeight(face)}, {0});
        card->setState(0, true);
        card->setListener(&s_.menu);
        // The id is the card number, which fire() reads back to tell the viewer which card was
        // chosen.
        card->setId(m);
        card->setIndex(m);
        card->initVelmoraMenuItem(brandImage(ctx(), ResManager::VELMORA_IMG_LOCK),
                                  brandImage(ctx(), ResManager::VM_BIG_QUIB_WHITE),
                                  I(c.HOF_MAIN_IMG_QUIB_PADDING_X), I(c.HOF_MAIN_IMG_QUIB_Y));
        card->setQuibImgX(I(kind_.emblemX));
        card->setHighlighterImg(highlighter);
        // Slot s of card m is picture m * perCard + s: slot 2 of card 3 is 17 in the Hall of Fame
        // and 11 in the bonus gallery. This needs CARDS * perCard flags, which are 50 and 30.
        for (int s = 0; s < kind_.perCard; ++s)
            if (open_[m * kind_.perCard + s]) card->setUnlockImgPos(s);
        // The first picture alone decides the lock, the same test that GalleryViewer::open() makes
        // before it changes screens.
        card->setIsLock(!open_[m * kind_.perCard]);
        b->strip->addItem(card);
        b->cards.push_back(std::move(card));
    }
    auto& strip = *b->strip;
    strip.setBound(0, 0, I(c.CANVAS_WIDTH), I(c.CANVAS_HEIGHT));
    strip.setGapBetweenItem(CARD_GAP);
    strip.init();
    strip.setPosition(I(c.HALL_OF_FAME_MAIN_IMG_X), I(c.HALL_OF_FAME_MAIN_IMG_Y));
    strip.setSelectedIndex(0);
    strip.setCircularScroll(false);
    strip.setNumberOfItemsInView(CARDS_IN_VIEW);
    strip.scrollBy(I(c.HALL_OF_FAME_MAIN_SCROLL_AMT));
    b_.replace(b);
    // The viewer starts over with each gallery build or entry: lowered tab, new strip and no
    // viewing order.
    viewer_.build();
}

bool GalleryScreen::inTouchArea(int x, int y) const {
    auto& c = s_.ctx.constants;
    return CanvasShared::isPointedInRegion(
        x, y, I(c.HOF_SCROLLER_TOUCH_AREA_X), I(c.HOF_SCROLLER_TOUCH_AREA_Y),
        I(c.HOF_SCROLLER_TOUCH_AREA_W), I(c.HOF_SCROLLER_TOUCH_AREA_H));
}

void GalleryScreen::paint() {
    auto b = b_.pin();
    auto k = buttons_.pin();
    auto& c = ctx().constants;
    drawCentredBackground(ctx(), s_.bgOptions);
    b->strip->paint();
    // The frame shares the backdrop's corner and hides the cards outside
    // its opening.
    drawBackground(ctx(), clippedBg_, I(c.CANVAS_HALF_WIDTH) - pictureWidth(s_.bgOptions) / 2,
                   I(c.CANVAS_HALF_HEIGHT) - pictureHeight(s_.bgOptions) / 2);
    drawPicture(ctx(), s_.headerStrip, 0, I(c.HEADING_Y));
    drawLine(ctx(), s_.screenTitle, I(kind_.titleX), I(kind_.titleY), c.COLOR_LIGHTBLACK,
             I(c.HOF_WELCOME_TEXT_FONT_SIZE), TextAlign::Center);
    for (auto& back : k->backs) paintButton(ctx(), back.get());
    // The pointer is null in a gallery without a bonus button and is passed on as it is, so
    // paintButton has to accept null.
    paintButton(ctx(), k->bonus.get());
    // With ten cards and three in view the limit is 7. At 0 just the left arrow is drawn, at 7
    // just the right one, and in between both. liveButtons() repeats these tests and has to change
    // together with them.
    int toScroll = b->strip->getNumberOfItemsToScroll();
    if (toScroll < CARDS - CARDS_IN_VIEW) paintButton(ctx(), k->arrows[0].get());
    if (toScroll > 0) paintButton(ctx(), k->arrows[1].get());
    drawLine(ctx(), message(ctx(), UIMessageCodes::VELMORA_COPYRIGHT_TEXT),
             I(c.VELMORA_COPYRIGHT_TEXT_HOF_X), I(c.VELMORA_COPYRIGHT_TEXT_HOF_Y), c.COLOR_WHITE,
             I(c.VELMORA_COPYRIGHT_TEXT_MAIN_MENU_SIZE), TextAlign::Left);
}

void GalleryScreen::cycle(int ms) {
    auto b = b_.pin();
    b->strip->cycle(ms);
    if (buttons_.pin()->bonus) buttons_.pin()->bonus->cycle(ms);
}

void GalleryScreen::press(int x, int y) {
    auto b = b_.pin();
    auto k = buttons_.pin();
    // A press outside the touch area does not reach the strip and clears its release flag instead;
    // releaseArrows() sets the flag again when an arrow takes the release.
    if (inTouchArea(x, y))
        b->strip->pointerPress(x, y);
    else
        b->strip->setIsRelease(false);
    // The right arrow is tried only if the left one did not take the press.
    if (!k->arrows[0]->touchPressed(x, y)) k->arrows[1]->touchPressed(x, y);
    for (auto& back : k->backs) back->touchPressed(x, y);
    if (k->bonus && k->bonus->touchPressed(x, y)) setLook(k->bonus.get(), BONUS_PRESSED_LOOK);
}

void GalleryScreen::drag(int x, int y) {
    auto b = b_.pin();
    if (inTouchArea(x, y)) b->strip->pointerDragg(x, y);
}

void GalleryScreen::releaseBacks(Buttons& k, int x, int y) {
    for (auto& back : k.backs)
        if (!back->touchReleased(x, y)) setLook(back.get(), 0);
}

void GalleryScreen::releaseArrows(Buttons& k, Build& b, int x, int y) {
    for (auto& arrow : k.arrows) {
        if (arrow->touchReleased(x, y))
            b.strip->setIsRelease(true);
        else
            setLook(arrow.get(), 0);
    }
}

void GalleryScreen::release(int x, int y) {
    auto b = b_.pin();
    auto k = buttons_.pin();
    if (kind_.hasBonusButton) {
        releaseBacks(*k, x, y);
        // The look is read before touchReleased(), which may change it. A button that was held
        // returns to look 0 even when the finger has slid off it, while one that was merely
        // blinking keeps its current look.
        bool pressedLook = lookOf(k->bonus.get()) == BONUS_PRESSED_LOOK;
        if (k->bonus->touchReleased(x, y) || pressedLook) setLook(k->bonus.get(), 0);
        b->strip->pointerRelease(x, y);
        releaseArrows(*k, *b, x, y);
    } else {
        b->strip->pointerRelease(x, y);
        releaseArrows(*k, *b, x, y);
        releaseBacks(*k, x, y);
    }
}

void GalleryScreen::fire(MenuActor* item, int id) {
    auto b = b_.pin();
    // The card type is a run-time value of the kind, so it cannot be a case label. The cast holds
    // because items of this type are created as VelmoraMenuItem in initGallery().
    if (id == kind_.cardType) {
        auto* card = static_cast<VelmoraMenuItem*>(item);
        viewer_.open(card->getId(), open_, large_);
        return;
    }
    switch (id) {
        case ITEM_LEFT_ARROW:
            b->strip->dragRight();
            break;
        case ITEM_RIGHT_ARROW:
            b->strip->dragLeft();
            break;
        case ITEM_VELMORA_BONUS_IMG_BTN:
            if (kind_.hasBonusButton) s_.menu.setScreenState(GameMenu::STATE_BONUS_CUP_SCREEN);
            break;
        default:
            // The two back buttons lie on each other, so one tap can reach both. Ignoring the
            // other id keeps leave() from running twice: the Hall of Fame obeys 102 and ignores
            // 104.
            if (id != kind_.ownBackId) break;
            leave();
            // The bonus gallery's back button clears the key sets; the Hall of
            // Fame's leaves them as they are.
            if (!kind_.hasBonusButton) ctx().canvas.resetKeys();
            break;
    }
}

// Clears the keys in both galleries, unlike the on-screen back button handled in fire().
void GalleryScreen::back() {
    leave();
    ctx().canvas.resetKeys();
}

void GalleryScreen::leave() {
    if (kind_.hasBonusButton) {
        // Without services the advert is skipped, but the change of screen still happens.
        if (ctx().services) ctx().services->showAds();
        s_.menu.setScreenState(GameMenu::STATE_MAIN_MENU);
    } else {
        s_.menu.setScreenState(GameMenu::STATE_HALL_OF_FAME);
    }
}

void GalleryScreen::releaseBonusButton() {
    // May be called before the first build and on a gallery that has no bonus button; both cases
    // do nothing.
    if (auto k = buttons_.pin(); k && k->bonus) setLook(k->bonus.get(), 0);
}

GalleryViewer::GalleryViewer(MenuShared& shared, GalleryKind kind)
    : MenuScreen(shared), kind_(std::move(kind)) {
    // The tab's resting height, read once here. build() places the tab there and cycle() ends its
    // descent by it.
    arrowY = I(shared.ctx.constants.HOF_LARGE_SCREEN_ARROW_Y);
}

GalleryViewer::~GalleryViewer() = default;

void GalleryViewer::build() {
    auto& c = ctx().constants;
    auto b = std::make_shared<Build>();
    b->strip = std::make_unique<ScrollingItemContainer>(c.CONST_SCROLLING_ITEM_CONTAINER_SPEED,
                                                        c.HOF_MAIN_IMG_DRAG_RESTRICT_AMOUNT);
    int top = arrowY + I(c.HOF_ARROW_PADDING_Y);
    // Locked pictures get a thumbnail too, so thumbs[p] is picture p and open() can pick by
    // number. Both looks share one face, as on the cards.
    for (int p = 0; p < kind_.pictures; ++p) {
        auto thumb = std::make_shared<VelmoraMenuItem>(widgetContext(ctx()), kind_.thumbType);
        thumb->initialize(std::make_shared<ImageSet>(2));
        Picture face = brandImage(ctx(), kind_.smallFirst + p);
        for (int look = 0; look < 2; ++look)
            thumb->addState(face, {CARD_FRAME_MS}, {pictureWidth(face)}, {pictureHeight(face)},
                            {0});
        thumb->setState(0, true);
        thumb->setListener(&s_.menu);
        thumb->setId(p);
        thumb->setIndex(p);
        thumb->setY(top);
        b->strip->addItem(thumb);
        b->thumbs.push_back(std::move(thumb));
    }
    Picture tab = image(ctx(), ResManager::VM_LARGE_SCREEN_ARROW);
    b->tab = makeButton(ctx(), s_.menu, tab, 2, normalPressed(), kind_.tabType,
                        I(c.CANVAS_HALF_WIDTH) - frameWidth(tab, 2) / 2, arrowY);
    b->back = makeButton(ctx(), s_.menu, brandImage(ctx(), ResManager::HALL_OF_FAME_BACK_BTN), 2,
                         normalPressed(), kind_.viewerBackType, I(c.HALL_OF_FAME_BACK_BUTTON_X),
                         I(c.HALL_OF_FAME_BACK_BUTTON_Y));
    b_.replace(b);
    // With an empty order, release() treats no movement as a swipe until open() has filled the
    // list again.
    order_.clear();
    movingUp_ = movingDown_ = false;
}

void GalleryViewer::open(int card, const std::vector<bool>& open,
                         const std::vector<Picture>& large) {
    auto b = b_.pin();
    auto& c = ctx().constants;
    displayIndex_ = card * kind_.perCard;
    // For card 2 of the Hall of Fame the order starts looking at picture 10 and comes round to 9
    // last. The strip gets its thumbnails in this same order, so a strip position is also an index
    // into order_.
    order_ = gallery::viewerOrder(open, card, kind_.perCard);
    auto& strip = *b->strip;
    strip.resetContainer();
    for (int p : order_) strip.addItem(b->thumbs[p]);
    // Past this line the card's first picture is known to be open, so order_ is not empty, front()
    // is valid and equals displayIndex_.
    if (!open[card * kind_.perCard]) return;
    large_ = large;
    int top = arrowY + I(c.HOF_ARROW_PADDING_Y);
    Picture face = brandImage(ctx(), kind_.smallFirst + order_.front());
    int bandHeight = kind_.bandOneRowTall ? pictureHeight(face) : I(c.CANVAS_HEIGHT);
    strip.setBound(0, top, I(c.CANVAS_WIDTH), bandHeight);
    strip.setGapBetweenItem(THUMB_GAP);
    strip.setCircularScroll(true);
    strip.reInit();
    strip.setPositionY(top);
    strip.setSelectedIndex(0);
    strip.scrollBy(I(c.LARGE_IMG_SCROLER_SCROLL_AMT));
    // The screen changes last, when the strip, the order and the large pictures are ready to be
    // drawn.
    s_.menu.setScreenState(kind_.viewerScreen);
}

void GalleryViewer::paint() {
    auto b = b_.pin();
    auto& c = ctx().constants;
    // large_ is empty until a card has been opened, so the index is checked before use.
    Picture big = displayIndex_ < static_cast<int>(large_.size()) ? large_[displayIndex_] : nullptr;
    drawBackground(ctx(), big, c.MIDLET_WIDTH / 2 - pictureWidth(big) / 2,
                   c.MIDLET_HEIGHT / 2 - pictureHeight(big) / 2);
    paintButton(ctx(), b->tab.get());
    paintButton(ctx(), b->back.get());
    b->strip->paint();
    // The side arrows while the strip holds more than one picture.
    if (b->strip->getNumOfItemToBeShown() > 1) {
        Picture right = image(ctx(), ResManager::LARGE_IMAGE_RIGHT_ARROW);
        Picture left = image(ctx(), ResManager::LARGE_IMAGE_LEFT_ARROW);
        int mid = I(c.CANVAS_HALF_HEIGHT);
        drawPicture(ctx(), right, I(c.CANVAS_WIDTH) - pictureWidth(right),
                    mid - pictureHeight(right) / 2);
        drawPicture(ctx(), left, 0, mid - pictureHeight(left) / 2);
    }
}

void GalleryViewer::cycle(int ms) {
    auto b = b_.pin();
    auto& c = ctx().constants;
    b->strip->cycle(ms);
    MenuItem& tab = *b->tab;
    int step = I(c.HOF_LARGE_SCREEN_ARROW_MOVING_INCREASE_BY_Y);
    int maxY = I(c.HOF_LARGE_SCREEN_ARROW_MOVING_MAX_Y);
    // The tab moves one step per call, whatever ms is, and the strip is kept at its lower edge. It
    // stops once it is past the limit: with a limit of 300 and steps of 20, it goes on from 300 to
    // 280. release() counts the tab as raised strictly above the limit, so stopping exactly on it
    // would leave the tab impossible to lower.
    if (movingUp_) {
        tab.setY(tab.getY() - step);
        b->strip->setPositionY(tab.getY() + tab.getHeight());
        if (tab.getY() < maxY) {
            movingUp_ = false;
            // Look 1 marks the raised tab and look 0 the lowered one. press() and release()
            // preserve the look around their touch calls for this reason.
            setLook(&tab, 1);
        }
    } else if (movingDown_) {
        tab.setY(tab.getY() + step);
        b->strip->setPositionY(tab.getY() + tab.getHeight());
        // The descent ends the same way, at the first position below arrowY: with 460 and steps of
        // 20 from 280, that is 480.
        if (tab.getY() > arrowY) {
            movingDown_ = false;
            setLook(&tab, 0);
        }
    }
}

void GalleryViewer::press(int x, int y) {
    auto b = b_.pin();
    b->strip->pointerPress(x, y);
    // Kept for release(), which measures the swipe from this point.
    touchPressX = x;
    int tabLook = lookOf(b->tab.get());
    if (b->tab->touchPressed(x, y)) setLook(b->tab.get(), tabLook);
    if (b->back->touchPressed(x, y)) setLook(b->tab.get(), 0);
}

void GalleryViewer::drag(int x, int y) {
    auto b = b_.pin();
    b->strip->pointerDragg(x, y);
}

void GalleryViewer::release(int x, int y) {
    auto b = b_.pin();
    auto& c = ctx().constants;
    auto& strip = *b->strip;
    bool onThumb = strip.pointerRelease(x, y);
    int n = static_cast<int>(order_.size());
    if (!onThumb && n > 0) {
        // Positive when the finger moved left, which means the next picture. With a threshold of
        // 30, a press at 200 released at 150 gives 50 and turns by 1; released at 180 it gives 20
        // and does nothing.
        int d = touchPressX - x;
        int threshold = I(c.HOF_MAIN_IMG_DRAG_RESTRICT_AMOUNT);
        int turn = d > threshold ? 1 : d < -threshold ? -1 : 0;
        if (turn != 0) {
            // Adding n before the second remainder keeps the result in 0 to n - 1, since C++
            // remainders keep the sign: from position 0 of 4, a turn of -1 gives 3.
            int sel = ((strip.getSelectedIndex() + turn) % n + n) % n;
            strip.setSelectedIndex(sel);
            strip.scrollBy(-turn);
            // The strip counts positions while the display counts picture numbers, and order_
            // translates between them.
            displayIndex_ = order_[sel];
        }
    }
    MenuItem& tab = *b->tab;
    int maxY = I(c.HOF_LARGE_SCREEN_ARROW_MOVING_MAX_Y);
    // A raised tab is lowered from here and not from fire(), which acts only on a tab still below
    // the limit.
    if (!movingUp_ && tab.getY() < maxY &&
        Tools::isPointInRect(x, y, tab.getX(), tab.getY(), tab.getWidth(), tab.getHeight()))
        movingDown_ = true;
    if (!b->back->touchReleased(x, y)) setLook(b->back.get(), 0);
    // A tab on its way down gets no release. Otherwise a tap could set movingUp_ as well, and
    // cycle() serves that flag first.
    if (!movingDown_) {
        int look = lookOf(&tab);
        tab.touchReleased(x, y);
        setLook(&tab, look);
    }
}

void GalleryViewer::fire(MenuActor* item, int id) {
    auto b = b_.pin();
    if (id == kind_.tabType) {
        if (b->tab->getY() > I(ctx().constants.HOF_LARGE_SCREEN_ARROW_MOVING_MAX_Y))
            movingUp_ = true;
    } else if (id == kind_.thumbType) {
        // Thumbnail ids are picture numbers, set in build(), so no lookup through order_ is
        // needed.
        displayIndex_ = static_cast<VelmoraMenuItem*>(item)->getId();
    } else if (id == kind_.viewerBackType) {
        leave();
    }
}

void GalleryViewer::back() {
    leave();
    ctx().canvas.resetKeys();
}

void GalleryViewer::leave() {
    // Rebuilding before the change of screen drops the viewing order and puts the tab back at
    // rest.
    build();
    s_.menu.setScreenState(kind_.screen);
}

// The cards in the frame's opening, this gallery's own back button (the other
// lies on it and does nothing here), the bonus button and the drawn arrows.
// A card takes presses only strictly inside the strip's touch area, so its
// live box is the part of it that lies there; the cards waiting left and
// right of the opening have their middle outside it.
void GalleryScreen::liveButtons(std::vector<MenuButton>& out) const {
    auto& c = s_.ctx.constants;
    // One unit is taken off each side because the area's edge does not count. For an area at x 100
    // and 600 wide the limits are 101 and 699, so a card at x 80 and 200 wide is reported from 101
    // with a width of 179.
    const int left = I(c.HOF_SCROLLER_TOUCH_AREA_X) + 1;
    const int top = I(c.HOF_SCROLLER_TOUCH_AREA_Y) + 1;
    const int right = I(c.HOF_SCROLLER_TOUCH_AREA_X) + I(c.HOF_SCROLLER_TOUCH_AREA_W) - 1;
    const int bottom = I(c.HOF_SCROLLER_TOUCH_AREA_Y) + I(c.HOF_SCROLLER_TOUCH_AREA_H) - 1;
    for (auto& card : b_.pin()->cards) {
        if (!card->isVisible() ||
            !inTouchArea(card->getX() + card->getWidth() / 2, card->getY() + card->getHeight() / 2))
            continue;
        const int x0 = std::max(card->getX(), left);
        const int y0 = std::max(card->getY(), top);
        const int x1 = std::min(card->getX() + card->getWidth(), right);
        const int y1 = std::min(card->getY() + card->getHeight(), bottom);
        out.push_back({card->getType(), Bounds(x0, y0, x1 - x0, y1 - y0)});
    }
    // The stacked button that fire() ignores is left out, so one place is not reported twice.
    for (auto& back : buttons_.pin()->backs)
        if (back->getType() == kind_.ownBackId) addLive(out, back.get());
    addLive(out, buttons_.pin()->bonus.get());
    int toScroll = b_.pin()->strip->getNumberOfItemsToScroll();
    if (toScroll < CARDS - CARDS_IN_VIEW) addLive(out, buttons_.pin()->arrows[0].get());
    if (toScroll > 0) addLive(out, buttons_.pin()->arrows[1].get());
}

// The tab, the back button and the thumbnails on the screen.
void GalleryViewer::liveButtons(std::vector<MenuButton>& out) const {
    auto& c = s_.ctx.constants;
    addLive(out, b_.pin()->tab.get());
    addLive(out, b_.pin()->back.get());
    int bottom = I(c.STATUS_BAR_ADJ_Y) + c.MIDLET_HEIGHT;
    // A thumbnail counts when it lies wholly within the canvas width and above the bottom limit.
    // On a canvas 800 wide, one at x 750 and 100 wide ends at 850 and is left out.
    for (const auto& item : b_.pin()->strip->items()) {
        if (item->getX() >= 0 && item->getX() + item->getWidth() <= I(c.CANVAS_WIDTH) &&
            item->getY() + item->getHeight() <= bottom)
            addLive(out, item.get());
    }
}
