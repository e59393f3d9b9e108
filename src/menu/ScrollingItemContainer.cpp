/*
 * Runs a row of cards that slides sideways slot by slot. itemXPosArray holds the slot positions,
 * and a card's index names the slot it belongs in, while its place in itemArray stays fixed. A
 * shift changes the indices, then scrollByVel brings each card's x to its new slot, during a drag
 * or from cycle after the release. Add the cards and set the bounds before init, which computes
 * the slots.
 */
#include "menu/ScrollingItemContainer.h"

#include <algorithm>

ScrollingItemContainer::ScrollingItemContainer(double maxScrollSpeed, double dragThreshold)
    : maxScrollSpeed(maxScrollSpeed), dragThreshold_(dragThreshold) {}

void ScrollingItemContainer::addItem(std::shared_ptr<VelmoraMenuItem> card) {
    itemArray.push_back(std::move(card));
    // Keeps both arrays the same length; the 0 stands in until the slots are computed.
    itemXPosArray.push_back(0);
}

void ScrollingItemContainer::resetContainer() {
    itemArray.clear();
    itemXPosArray.clear();
    hofTouchPressX = -1;
    hofTouchDraggX = -1;
    isLock = 0;
    hofDraggedAmt = 0;
    selectedIndex = 0;
}

void ScrollingItemContainer::setBound(int x, int y, int width, int height) {
    boundX = x;
    boundY = y;
    boundWidth = width;
    boundHeight = height;
}

// The first card's width stands for every card: width 100 and gap 20 put slots 120 apart.
int ScrollingItemContainer::pitch() const {
    return itemArray.empty() ? gapBetweenItem : itemArray.front()->getWidth() + gapBetweenItem;
}

int ScrollingItemContainer::wrap(int k) const {
    const int n = count();
    if (n == 0) return 0;
    // The remainder takes the sign of k, so negatives are lifted: with 5 cards, -1 gives 4 and 7
    // gives 2.
    const int r = k % n;
    return r < 0 ? r + n : r;
}

void ScrollingItemContainer::init() {
    if (!itemArray.empty()) reInit();
}

// Acts only on a strip narrower than its bounds: 360 in 640 starts at 140.
std::optional<int> ScrollingItemContainer::centreNarrowStrip() {
    if (containerWidth >= boundWidth) return std::nullopt;
    const int start = (boundWidth - containerWidth) / 2;
    boundX = start;
    // The extra pixel keeps the strip counted as narrower than its bounds, so pointerDragg goes on
    // refusing to scroll it.
    boundWidth = containerWidth + 1;
    return start;
}

// Three cards at pitch 120 make a strip of 360; in bounds of 300 with no position set it starts at
// -30, with slots at -30, 90 and 210. Indices are reset to array order, which undoes earlier
// shifts.
void ScrollingItemContainer::reInit() {
    const int n = count();
    numOfItemToBeShown = n;
    if (n > 0) {
        containerWidth = n * pitch();
        int start = boundX;
        if (const auto centred = centreNarrowStrip()) {
            start = *centred;
        } else if (xPos == UNSET_POSITION) {
            // Zero or negative: the strip overhangs both ends alike.
            start = (boundWidth - containerWidth) / 2;
        }
        for (int i = 0; i < n; ++i) {
            itemXPosArray[i] = start + i * pitch();
            itemArray[i]->setIndex(i);
            itemArray[i]->setX(itemXPosArray[i]);
        }
    }
    boundY = yPos;
}

// The slot table must be complete first, because after shifts a card's slot differs from its place
// in the array.
void ScrollingItemContainer::placeOnSlots() {
    for (int i = 0; i < count(); ++i) itemXPosArray[i] = xPos + i * pitch();
    for (const auto& card : itemArray) card->setX(itemXPosArray[wrap(card->getIndex())]);
}

void ScrollingItemContainer::setPosition(int x, int y) {
    // Either coordinate unchanged leaves everything as it is.
    if (x == xPos || y == yPos) return;
    if (const auto centred = centreNarrowStrip()) x = *centred;
    xPos = x;
    yPos = y;
    placeOnSlots();
    for (const auto& card : itemArray) card->setY(y);
    boundY = y;
}

void ScrollingItemContainer::setPositionX(int x) {
    if (x == xPos) return;
    if (const auto centred = centreNarrowStrip()) x = *centred;
    xPos = x;
    placeOnSlots();
}

void ScrollingItemContainer::setPositionY(int y) {
    if (y == yPos) return;
    yPos = y;
    for (const auto& card : itemArray) card->setY(y);
    boundY = y;
}

bool ScrollingItemContainer::strictlyInBand(int x, int y) const {
    // The edges are outside: boundX 0 and width 300 accept x from 1 to 299.
    return boundX < x && x < boundX + boundWidth && boundY < y && y < boundY + boundHeight;
}

// With 5 cards and 3 in view the range is 2: a count of 1 may step, a count of 2 may not. When all
// cards fit, no step is allowed.
bool ScrollingItemContainer::canStepRight() const {
    const int range = count() - numberOfItemsInView;
    return -range < numberOfItemsToScroll && numberOfItemsToScroll < range;
}

void ScrollingItemContainer::rightShift() {
    const int n = count();
    if (n == 0) return;
    for (const auto& card : itemArray) {
        const int slot = card->getIndex() + 1;
        if (slot >= n) {
            card->setIndex(0);
            // The card leaving the right end is put one pitch left of slot 0, so it slides in with
            // the others. With slots 0, 120 and 240 it starts at -120.
            card->setX(itemXPosArray[0] - (card->getWidth() + gapBetweenItem));
        } else {
            card->setIndex(slot);
        }
    }
}

void ScrollingItemContainer::leftShift() {
    const int n = count();
    if (n == 0) return;
    for (const auto& card : itemArray) {
        const int slot = card->getIndex() - 1;
        if (slot < 0) {
            card->setIndex(n - 1);
            // The mirror case: the card enters from one pitch beyond the last slot.
            card->setX(itemXPosArray[n - 1] + card->getWidth() + gapBetweenItem);
        } else {
            card->setIndex(slot);
        }
    }
}

void ScrollingItemContainer::snapAll() {
    for (const auto& card : itemArray) card->setX(itemXPosArray[wrap(card->getIndex())]);
}

void ScrollingItemContainer::deselectAll() {
    for (const auto& card : itemArray) card->selected = false;
}

// Moves each card by v towards its slot without overshooting: from 95 with target 100, a v of 16
// would reach 111, so the card stops at 100. isLock ends as 1 while some card was still under way,
// and pointerDragg takes no further step until it is 0.
void ScrollingItemContainer::scrollByVel(double v) {
    if (hofScrollVelocityX == 0) return;
    isLock = 0;
    const bool rightward = hofScrollVelocityX > 0;
    for (const auto& card : itemArray) {
        const int target = itemXPosArray[wrap(card->getIndex())];
        if (card->getX() == target) continue;
        const double next = card->getX() + v;
        // The test's direction follows the velocity, not v.
        const bool passes = rightward ? next > target : next < target;
        if (passes) {
            card->setX(target);
        } else {
            card->setX(static_cast<int>(next));
            isLock = 1;
        }
    }
}

bool ScrollingItemContainer::pointerPress(int x, int y) {
    // Recorded even for a press outside the band, which therefore also stops a running slide.
    isPress = true;
    isRelease = false;  // a running slide stops where it is
    hofDraggedAmt = 0;
    hofScrollVelocityX = 0;
    hofTouchPressX = x;
    if (!strictlyInBand(x, y)) return false;
    const auto snapshot = itemArray;
    for (const auto& card : snapshot) card->touchPressed(x, y);
    return true;
}

bool ScrollingItemContainer::pointerDragg(int x, int y) {
    // Needs an earlier press, and a strip at least as wide as its bounds.
    if (!isPress || containerWidth < boundWidth) return false;
    if (!strictlyInBand(x, y)) {
        deselectAll();
        return false;
    }
    hofTouchDraggX = x;
    // The distance since the previous drag event, not since the press, because hofTouchPressX is
    // moved along below.
    const int d = x - hofTouchPressX;
    if (d > dragThreshold_) {
        // A move of 30 gives 0.03, capped at maxScrollSpeed. Here it mainly sets the direction;
        // the cards follow the finger by d itself.
        hofScrollVelocityX = std::min(d / 1000.0, maxScrollSpeed);
        // One step at a time: while cards are still short of their slots, further movement only
        // carries them on.
        if (isLock == 0) {
            hofDraggedAmt = 1;
            if (isCircularScroll) {
                selectedIndex = wrap(selectedIndex + 1);
                rightShift();
            } else {
                ++selectedIndex;
                if (canStepRight()) {
                    ++numberOfItemsToScroll;
                    selectedIndex = wrap(selectedIndex);
                    rightShift();
                }
            }
        }
    } else if (d < -dragThreshold_) {
        hofScrollVelocityX = std::max(d / 1000.0, -maxScrollSpeed);
        if (isLock == 0) {
            hofDraggedAmt = 1;
            if (isCircularScroll) {
                selectedIndex = wrap(selectedIndex - 1);
                leftShift();
            } else {
                --selectedIndex;
                if (canStepLeft()) {
                    --numberOfItemsToScroll;
                    selectedIndex = wrap(selectedIndex);
                    leftShift();
                }
            }
        }
    }
    hofTouchPressX = x;
    // Cleared here too, since scrollByVel returns before doing so when the velocity is 0.
    isLock = 0;
    scrollByVel(d);
    // Comes after the move, so the cards test the pointer against their new places.
    for (const auto& card : itemArray) card->touchDragged(x, y);
    // Once the touch has stepped the strip it can no longer be a tap.
    if (hofDraggedAmt != 0) deselectAll();
    return true;
}

bool ScrollingItemContainer::pointerRelease(int x, int y) {
    if (!isPress) return false;
    isPress = false;
    isRelease = true;
    hofTouchPressX = 0;
    hofTouchDraggX = 0;
    // However slow the drag was, the rest of the slide runs at full speed in the same direction;
    // without a drag step the velocity stays 0 and nothing slides.
    if (hofScrollVelocityX > 0) hofScrollVelocityX = maxScrollSpeed;
    if (hofScrollVelocityX < 0) hofScrollVelocityX = -maxScrollSpeed;
    // A card's listener may refill this carousel or drop it altogether.
    const auto snapshot = itemArray;
    const auto alive = alive_;
    // The first card to answer true ends the walk; cards passed over before it are deselected.
    for (size_t i = 0; i < snapshot.size(); ++i) {
        if (snapshot[i]->touchReleased(x, y)) {
            // Recorded only when the card is still where it was.
            if (*alive && i < itemArray.size() && itemArray[i] == snapshot[i]) {
                selectedIndex = static_cast<int>(i);
            }
            return true;
        }
        snapshot[i]->selected = false;
    }
    return false;
}

void ScrollingItemContainer::cycle(int ms) {
    // Velocity times ms gives the pixels for this tick: 0.5 over 16 ms is 8.
    if (isRelease) scrollByVel(hofScrollVelocityX * ms);
}

void ScrollingItemContainer::paint() {
    for (const auto& card : itemArray) card->renderer();
}

void ScrollingItemContainer::dragLeft() {
    // Ends an unfinished slide first, so that every card starts the new step from a slot.
    snapAll();
    hofScrollVelocityX = -maxScrollSpeed;
    --selectedIndex;
    if (canStepLeft()) {
        --numberOfItemsToScroll;
        selectedIndex = wrap(selectedIndex);
        leftShift();
    }
}

void ScrollingItemContainer::dragRight() {
    snapAll();
    hofScrollVelocityX = maxScrollSpeed;
    ++selectedIndex;
    if (canStepRight()) {
        ++numberOfItemsToScroll;
        selectedIndex = wrap(selectedIndex);
        rightShift();
    }
}

// Jumps k slots at once, without a slide; a negative k goes left, and slots wrap round at both
// ends.
void ScrollingItemContainer::scrollBy(int k) {
    for (const auto& card : itemArray) {
        const int slot = wrap(card->getIndex() + k);
        card->setIndex(slot);
        card->setX(itemXPosArray[slot]);
    }
}

void ScrollingItemContainer::setSelectedIndex(int k) {
    selectedIndex = wrap(k);
}

void ScrollingItemContainer::fire() {
    // selectedIndex can lie outside the row, for instance when the row is empty; then nothing
    // fires.
    if (selectedIndex < 0 || selectedIndex >= count()) return;
    // The shared copy keeps the card alive if its listener empties the row.
    const auto card = itemArray[selectedIndex];
    if (card->listener != nullptr) card->listener->onFire(card.get(), card->getType());
}

// Answers the card's current slot, which shifts change, and -1 when no card is selected.
int ScrollingItemContainer::getIdForSelectedIndex() const {
    if (selectedIndex < 0 || selectedIndex >= count()) return -1;
    return itemArray[selectedIndex]->getIndex();
}

void ScrollingItemContainer::setLockMode(bool lock) {
    for (const auto& card : itemArray) card->setIsLock(lock);
}

// Call it once the cards are in, since it uses their number: 5 cards with 3 in view set the count
// to 2, its right-hand limit.
void ScrollingItemContainer::setNumberOfItemsInView(int k) {
    numberOfItemsInView = k;
    numberOfItemsToScroll = count() - k;
}
