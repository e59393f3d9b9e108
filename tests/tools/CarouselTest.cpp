#include <gtest/gtest.h>

#include "WidgetFixture.h"
#include "menu/ScrollingItemContainer.h"

namespace {
constexpr double kSpeed = 0.3;  // px per ms, the 1280-wide sets
constexpr double kThreshold = 5;
constexpr int kCardWidth = 100;
constexpr int kPitch = kCardWidth + ScrollingItemContainer::DEFAULT_GAP;
}  // namespace

class CarouselTest : public WidgetFixture, public ::testing::Test {
  protected:
    // `n` cards of 100 x 50, laid out in a band of the given width, at y 100.
    void fill(int n, int bandWidth = 300) {
        for (int i = 0; i < n; ++i) {
            auto card = makeButton<VelmoraMenuItem>(context, 77, &strip, 0, 0, &listener);
            card->setId(i);
            strip_.addItem(card);
        }
        strip_.setBound(0, 0, bandWidth, 720);
        strip_.init();
        strip_.setPositionY(100);
    }
    // Card list positions by slot, left to right.
    std::vector<int> bySlot() const {
        std::vector<int> ids(strip_.getSize());
        for (const auto& card : strip_.items()) ids[card->getIndex()] = card->getId();
        return ids;
    }
    bool allOnSlots() const {
        for (const auto& card : strip_.items()) {
            if (card->getX() != strip_.slotX(card->getIndex())) return false;
        }
        return true;
    }

    ScrollingItemContainer strip_{kSpeed, kThreshold};
};

TEST_F(CarouselTest, AStripWiderThanItsBandIsCentredAndOverhangsBothEnds) {
    fill(4);  // 480 px in a 300 px band
    EXPECT_EQ(strip_.slotX(0), (300 - 4 * kPitch) / 2);
    EXPECT_EQ(strip_.items()[3]->getX(), strip_.slotX(0) + 3 * kPitch);
    EXPECT_EQ(strip_.items()[2]->getY(), 100);
}

TEST_F(CarouselTest, DragStepsShiftOneSlotOnlyBeyondTheThreshold) {
    fill(4);
    strip_.pointerPress(50, 120);
    // Many small moves of 5 px never shift, however far they go.
    for (int x = 55; x <= 250; x += 5) strip_.pointerDragg(x, 120);
    EXPECT_EQ(bySlot(), (std::vector<int>{0, 1, 2, 3}));
    EXPECT_DOUBLE_EQ(strip_.velocity(), 0);
    strip_.pointerDragg(256, 120);  // 6 px
    EXPECT_EQ(bySlot(), (std::vector<int>{3, 0, 1, 2}));
    EXPECT_EQ(strip_.getSelectedIndex(), 1);
    EXPECT_DOUBLE_EQ(strip_.velocity(), 0.006);
    // The card from the last slot entered one pitch left of slot 0 and
    // follows the finger with the others.
    EXPECT_EQ(strip_.items()[3]->getX(), strip_.slotX(0) - kPitch + 6);
    EXPECT_TRUE(strip_.sliding());
    // While a card slides, a further step beyond the threshold does not shift.
    strip_.pointerDragg(270, 120);
    EXPECT_EQ(bySlot(), (std::vector<int>{3, 0, 1, 2}));
}

TEST_F(CarouselTest, AfterAReleaseCardsSlideAtTopSpeedAndSnapOnTheirSlots) {
    fill(4);
    strip_.pointerPress(150, 120);
    strip_.pointerDragg(156, 120);
    strip_.pointerRelease(156, 500);  // below the cards: no card fires
    EXPECT_DOUBLE_EQ(strip_.velocity(), kSpeed);
    const auto& card = strip_.items()[0];
    const int target = strip_.slotX(1);
    std::vector<int> gaps;
    while (!allOnSlots() && gaps.size() < 10) {
        strip_.cycle(90);
        gaps.push_back(target - card->getX());
    }
    // 114 px to go at 27 px per frame: four frames, then the snap.
    EXPECT_EQ(gaps, (std::vector<int>{87, 60, 33, 6, 0}));
    EXPECT_FALSE(strip_.sliding());
}

TEST_F(CarouselTest, APressStopsASlideAndATapLeavesTheCardsWhereTheyAre) {
    fill(4);
    strip_.pointerPress(150, 120);
    strip_.pointerDragg(156, 120);
    strip_.pointerRelease(156, 500);
    strip_.cycle(90);
    const int stoppedAt = strip_.items()[0]->getX();
    strip_.pointerPress(10, 500);
    strip_.cycle(90);
    strip_.pointerRelease(10, 500);
    strip_.cycle(90);
    EXPECT_EQ(strip_.items()[0]->getX(), stoppedAt);
    EXPECT_DOUBLE_EQ(strip_.velocity(), 0);
}

TEST_F(CarouselTest, ABoundedStripStepsOnlyInsideItsWindow) {
    fill(10);
    strip_.setCircularScroll(false);
    strip_.setNumberOfItemsInView(3);
    EXPECT_EQ(strip_.getNumberOfItemsToScroll(), 7);
    // A right step at position 7 moves nothing but cancels the tap.
    const int x0 = strip_.items()[0]->getX() + 10;
    strip_.pointerPress(x0, 120);
    strip_.pointerDragg(x0 + 6, 120);
    EXPECT_EQ(bySlot()[0], 0);
    EXPECT_FALSE(strip_.items()[0]->selected);
    strip_.pointerRelease(x0 + 6, 120);
    EXPECT_TRUE(listener.fired.empty());
    // Seven left steps reach position 0; an eighth moves nothing.
    for (int i = 0; i < 8; ++i) strip_.dragLeft();
    EXPECT_EQ(strip_.getNumberOfItemsToScroll(), 0);
    EXPECT_EQ(bySlot()[0], 7);
    strip_.dragRight();
    EXPECT_EQ(strip_.getNumberOfItemsToScroll(), 1);
    EXPECT_EQ(bySlot()[0], 6);
}

TEST_F(CarouselTest, ATapFiresTheCardUnderItAndRecordsItsListPosition) {
    fill(4);
    const auto& third = strip_.items()[2];
    const int x = third->getX() + 50;
    EXPECT_TRUE(strip_.pointerPress(x, 120));
    EXPECT_TRUE(strip_.pointerRelease(x, 120));
    ASSERT_EQ(listener.fired.size(), 1u);
    EXPECT_EQ(listener.fired[0].item, third.get());
    EXPECT_EQ(strip_.getSelectedIndex(), 2);
    // A release on no card answers false, deselects all and keeps the index.
    strip_.pointerPress(x, 120);
    EXPECT_FALSE(strip_.pointerRelease(x, 400));
    EXPECT_EQ(strip_.getSelectedIndex(), 2);
    for (const auto& card : strip_.items()) EXPECT_FALSE(card->selected);
}

TEST_F(CarouselTest, ANarrowStripIsCentredIgnoresDragsAndStillFires) {
    fill(2, 600);  // 240 px in a 600 px band
    EXPECT_EQ(strip_.slotX(0), 180);
    const int x = strip_.items()[1]->getX() + 20;
    EXPECT_TRUE(strip_.pointerPress(x, 120));
    EXPECT_FALSE(strip_.pointerDragg(x + 40, 120));
    EXPECT_TRUE(strip_.pointerRelease(x, 120));
    EXPECT_EQ(listener.fired.size(), 1u);
}

TEST_F(CarouselTest, PositionsScrollsAndIndicesWrap) {
    fill(4);
    strip_.setPosition(strip_.getPositionX(), 300);  // x unset: nothing
    EXPECT_EQ(strip_.items()[0]->getY(), 100);
    strip_.setPosition(40, 100);  // y unchanged: nothing either
    EXPECT_EQ(strip_.getPositionX(), ScrollingItemContainer::UNSET_POSITION);
    strip_.setPosition(40, 200);
    EXPECT_EQ(strip_.slotX(1), 40 + kPitch);
    EXPECT_EQ(strip_.items()[1]->getY(), 200);

    strip_.scrollBy(-1);
    EXPECT_EQ(bySlot(), (std::vector<int>{1, 2, 3, 0}));
    EXPECT_TRUE(allOnSlots());
    strip_.setSelectedIndex(-1);
    EXPECT_EQ(strip_.getSelectedIndex(), 3);
    // A layout puts every card back on the slot of its list position.
    strip_.reInit();
    EXPECT_EQ(bySlot(), (std::vector<int>{0, 1, 2, 3}));
}

TEST_F(CarouselTest, ACardMayRefillItsCarouselWhileItFires) {
    fill(4);
    listener.then = [&] {
        strip_.resetContainer();
        fill(2, 300);
    };
    const int x = strip_.items()[3]->getX() + 10;
    strip_.pointerPress(x, 120);
    EXPECT_TRUE(strip_.pointerRelease(x, 120));
    EXPECT_EQ(strip_.getSize(), 2);
    EXPECT_EQ(strip_.getSelectedIndex(), 0);
}

TEST_F(CarouselTest, PositioningXAloneMovesTheSlotsAndKeepsTheRow) {
    fill(4);
    strip_.setPosition(40, 200);
    strip_.scrollBy(1);
    strip_.setPositionX(40);  // unchanged: nothing
    EXPECT_EQ(strip_.slotX(0), 40);
    strip_.setPositionX(-60);
    EXPECT_EQ(strip_.getPositionX(), -60);
    EXPECT_EQ(strip_.getPositionY(), 200);
    EXPECT_EQ(strip_.slotX(3), -60 + 3 * kPitch);
    // Each card moves to the x of the slot it occupies; y stays.
    EXPECT_EQ(bySlot(), (std::vector<int>{3, 0, 1, 2}));
    EXPECT_TRUE(allOnSlots());
    EXPECT_EQ(strip_.items()[0]->getY(), 200);
}

TEST_F(CarouselTest, TheSelectedCardsSlotAndTheCountOfTheLastLayout) {
    fill(4);
    EXPECT_EQ(strip_.getNumOfItemToBeShown(), 4);
    strip_.setSelectedIndex(1);
    strip_.scrollBy(2);
    EXPECT_EQ(strip_.getIdForSelectedIndex(), 3);
    strip_.scrollBy(-3);
    EXPECT_EQ(strip_.getIdForSelectedIndex(), 0);
    // A refill keeps the count until its layout.
    strip_.resetContainer();
    EXPECT_EQ(strip_.getIdForSelectedIndex(), -1) << "no card to name";
    EXPECT_EQ(strip_.getNumOfItemToBeShown(), 4);
    strip_.addItem(makeButton<VelmoraMenuItem>(context, 77, &strip, 0, 0));
    strip_.reInit();
    EXPECT_EQ(strip_.getNumOfItemToBeShown(), 1);
    // A bounded strip stepped past its end names no card.
    strip_.setCircularScroll(false);
    EXPECT_FALSE(strip_.isCircularScroller());
    strip_.setNumberOfItemsInView(1);
    strip_.dragLeft();
    EXPECT_EQ(strip_.getSelectedIndex(), -1);
    EXPECT_EQ(strip_.getIdForSelectedIndex(), -1);
    strip_.fire();  // names no card: nothing fires
    EXPECT_TRUE(listener.fired.empty());
}

TEST_F(CarouselTest, TheTopSpeedTheSlideSwitchAndTheLockMode) {
    fill(4);
    EXPECT_DOUBLE_EQ(strip_.getMaxScrollSpeed(), kSpeed);
    EXPECT_EQ(strip_.getGapBetweenItem(), ScrollingItemContainer::DEFAULT_GAP);
    strip_.setMaxScrollSpeed(1);
    EXPECT_TRUE(strip_.getIsRelease());
    strip_.pointerPress(150, 120);
    EXPECT_FALSE(strip_.getIsRelease());
    strip_.pointerDragg(156, 120);
    strip_.pointerRelease(156, 500);
    EXPECT_TRUE(strip_.getIsRelease());
    EXPECT_DOUBLE_EQ(strip_.velocity(), 1);
    // 114 px to go at 1 px per ms: 90 px in one frame, then the snap.
    const int target = strip_.slotX(1);
    strip_.cycle(90);
    EXPECT_EQ(target - strip_.items()[0]->getX(), 24);
    strip_.cycle(90);
    EXPECT_TRUE(allOnSlots());

    strip_.setLockMode(true);
    for (const auto& card : strip_.items()) EXPECT_TRUE(card->getIsLock());
    strip_.setLockMode(false);
    for (const auto& card : strip_.items()) EXPECT_FALSE(card->getIsLock());
    strip_.setNumberOfItemsInView(3);
    strip_.setNumberOfItemsToScroll(0);
    EXPECT_EQ(strip_.getNumberOfItemsInView(), 3);
    EXPECT_EQ(strip_.getNumberOfItemsToScroll(), 0);
}
