#pragma once
// The card carousel: a horizontal strip of gallery cards on equally spaced
// slots. A finger drags it one slot at a time, displaced cards slide to their
// slots at a capped speed, arrows step it, and a tap on a card fires that
// card's listener. Cards move round a ring of slots (the card pushed off one
// end re-enters at the other); circular mode steps without limit, bounded
// mode keeps a window of cards in view between the strip's two ends.
//
// A card's list position (the order of addItem) and its slot (kept in the
// card's index) are different things: shifts change slots, never positions.
// The owning screen builds the cards and keeps its own references.
#include <memory>
#include <optional>
#include <vector>

#include "menu/VelmoraMenuItem.h"

class ScrollingItemContainer {
  public:
    static constexpr int UNSET_POSITION = -10000;
    static constexpr int DEFAULT_GAP = 20;

    // `maxScrollSpeed` is CONST_SCROLLING_ITEM_CONTAINER_SPEED (px per ms),
    // `dragThreshold` HOF_MAIN_IMG_DRAG_RESTRICT_AMOUNT (px between two drag
    // steps), both of the screen-size set in force.
    ScrollingItemContainer(double maxScrollSpeed, double dragThreshold);
    ScrollingItemContainer(const ScrollingItemContainer&) = delete;
    ScrollingItemContainer& operator=(const ScrollingItemContainer&) = delete;
    ~ScrollingItemContainer() { *alive_ = false; }

    void addItem(std::shared_ptr<VelmoraMenuItem> card);
    void resetContainer();
    void setBound(int x, int y, int width, int height);
    void init();
    void reInit();
    // Each does nothing when its coordinate is already the one given (for
    // setPosition, when either one is).
    void setPosition(int x, int y);
    void setPositionX(int x);
    void setPositionY(int y);
    int getPositionX() const { return xPos; }
    int getPositionY() const { return yPos; }

    bool pointerPress(int x, int y);
    bool pointerDragg(int x, int y);
    bool pointerRelease(int x, int y);
    void cycle(int ms);
    void scrollByVel(double v);
    void paint();
    void dragLeft();
    void dragRight();
    void scrollBy(int k);

    void setSelectedIndex(int k);
    int getSelectedIndex() const { return selectedIndex; }
    void fire();
    // The slot of the card at list position selectedIndex; -1 when that
    // names no card (a bounded strip stepped past an end, or no cards).
    int getIdForSelectedIndex() const;
    int getSize() const { return static_cast<int>(itemArray.size()); }
    // The number of cards at the last layout; a refill keeps it until reInit.
    void setNumOfItemToBeShown(int n) { numOfItemToBeShown = n; }
    int getNumOfItemToBeShown() const { return numOfItemToBeShown; }
    void setGapBetweenItem(int gap) { gapBetweenItem = gap; }
    int getGapBetweenItem() const { return gapBetweenItem; }
    // Pixels per millisecond; the setter takes a whole number.
    void setMaxScrollSpeed(int speed) { maxScrollSpeed = speed; }
    double getMaxScrollSpeed() const { return maxScrollSpeed; }
    // Locks or unlocks every card.
    void setLockMode(bool lock);
    void setNumberOfItemsInView(int k);
    int getNumberOfItemsInView() const { return numberOfItemsInView; }
    void setNumberOfItemsToScroll(int k) { numberOfItemsToScroll = k; }
    int getNumberOfItemsToScroll() const { return numberOfItemsToScroll; }
    void setCircularScroll(bool circular) { isCircularScroll = circular; }
    bool isCircularScroller() const { return isCircularScroll; }
    void setIsRelease(bool on) { isRelease = on; }
    bool getIsRelease() const { return isRelease; }

    // Read by the galleries and by tests.
    const std::vector<std::shared_ptr<VelmoraMenuItem>>& items() const { return itemArray; }
    int slotX(int slot) const { return itemXPosArray.at(slot); }
    double velocity() const { return hofScrollVelocityX; }
    bool sliding() const { return isLock != 0; }

    int selectedIndex = 0;
    int numberOfItemsToScroll = 0;
    int numberOfItemsInView = 0;
    bool isCircularScroll = true;
    bool isPress = false;

  private:
    int count() const { return getSize(); }
    int pitch() const;
    int wrap(int k) const;
    bool strictlyInBand(int x, int y) const;
    // Centres a strip narrower than its band on the span 0 .. band width and
    // shrinks the band to it; the start x, or nullopt when the strip is wide.
    std::optional<int> centreNarrowStrip();
    bool canStepRight() const;
    bool canStepLeft() const { return numberOfItemsToScroll > 0; }
    void rightShift();
    void leftShift();
    void snapAll();
    void deselectAll();
    void placeOnSlots();

    std::vector<std::shared_ptr<VelmoraMenuItem>> itemArray;
    std::vector<int> itemXPosArray;
    int gapBetweenItem = DEFAULT_GAP;
    double hofScrollVelocityX = 0;
    int hofTouchPressX = 0;
    int hofTouchDraggX = 0;
    int isLock = 0;
    int hofDraggedAmt = 0;
    bool isRelease = true;
    int xPos = UNSET_POSITION;
    int yPos = 0;
    int boundX = 0;
    int boundY = 0;
    int boundWidth = 0;
    int boundHeight = 0;
    int numOfItemToBeShown = 0;
    int containerWidth = 0;
    double maxScrollSpeed;
    double dragThreshold_;
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};
