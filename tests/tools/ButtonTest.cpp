/*
 * Puts buttons, a group, a card and bare actors through touches, drawing and motion steps, then
 * checks answers, recorded events and canvas pixels. The button tests take their context, strip
 * picture and listener from the shared fixture, while the rectangle and motion tests build actors
 * without a context. Because the listener notes a button's state during the firing, a test can
 * tell what holds inside the event from what holds after it.
 */
#include <gtest/gtest.h>

#include "WidgetFixture.h"
#include "menu/ButtonGroup.h"

class ButtonTest : public WidgetFixture, public ::testing::Test {};

TEST_F(ButtonTest, AStripBuildsOneLookPerFrameAndTakesTheFrameSize) {
    // The strip is 200 px wide: two looks give frames of 100 px, and the three looks further down
    // give 200 / 3 = 66, remainder dropped. The font size follows the height, 50 / 2 = 25.
    const auto item = button(7, 10, 20);
    EXPECT_EQ(item->getWidth(), 100);
    EXPECT_EQ(item->getHeight(), 50);
    EXPECT_EQ(item->getCurrentState(), 0);
    EXPECT_EQ(item->getFontSize(), 25);
    // A three-look strip, and a button without any animation.
    const auto toggle = makeButton(context, 8, &strip, 0, 0, nullptr, 3);
    toggle->setState(2, false);
    EXPECT_EQ(toggle->getWidth(), 66);
    MenuItem bare(context, 9);
    bare.setState(1, true);
    EXPECT_EQ(bare.getWidth(), MenuBaseActor::DEFAULT_SIZE);
}

TEST_F(ButtonTest, HitRectanglesIncludeAllFourEdges) {
    const auto item = button(1, 100, 100);
    struct Case {
        int x, y;
        bool hit;
    };
    // The box is 100 x 50 from (100, 100), so x 200 and y 150 still hit although the last drawn
    // pixel is (199, 149). Earlier hits leave the button selected, yet a miss must answer false.
    for (const Case c : {Case{100, 100, true}, Case{200, 150, true}, Case{201, 150, false},
                         Case{200, 151, false}, Case{99, 120, false}}) {
        EXPECT_EQ(item->touchPressed(c.x, c.y), c.hit) << c.x << "," << c.y;
    }
}

TEST_F(ButtonTest, SelectionFollowsThePressDragAndReleaseRules) {
    struct Step {
        char event;  // p press, d drag, r release
        int x, y;
        bool answer;
        bool selected;
        int look;
        // Running total since the start of the case, not the count for this step.
        size_t fired;
    };
    struct Case {
        const char* name;
        std::vector<Step> steps;
    };
    // Each number serves as x and as y, so 150 must lie inside the default button on both axes and
    // 400 outside it.
    const int in = 150, out = 400;
    // The answer tells whether the point hit, while firing depends on the selection. Dragging out
    // drops the selection, but releasing outside keeps it and the pressed look, and a press
    // elsewhere does not clear them; so the last release fires without a new press on the button.
    const Case cases[] = {
        {"release without a press answers true and fires nothing",
         {{'r', in, in, true, false, 0, 0}}},
        {"press, drag out and back in, release: fires once",
         {{'p', in, in, true, true, 1, 0},
          {'d', out, in, false, false, 0, 0},
          {'d', in, in, true, true, 1, 0},
          {'r', in, in, true, false, 0, 1}}},
        {"press inside, release outside: stays pressed; a later release fires",
         {{'p', in, in, true, true, 1, 0},
          {'r', out, in, false, true, 1, 0},
          {'p', out, out, false, true, 1, 0},
          {'r', in, in, true, false, 0, 1}}},
    };
    for (const Case& c : cases) {
        const auto item = button(3);
        listener.fired.clear();
        for (const Step& s : c.steps) {
            const bool answer = s.event == 'p'   ? item->touchPressed(s.x, s.y)
                                : s.event == 'd' ? item->touchDragged(s.x, s.y)
                                                 : item->touchReleased(s.x, s.y);
            EXPECT_EQ(answer, s.answer) << c.name << " " << s.event;
            EXPECT_EQ(item->selected, s.selected) << c.name << " " << s.event;
            EXPECT_EQ(item->getCurrentState(), s.look) << c.name << " " << s.event;
            EXPECT_EQ(listener.fired.size(), s.fired) << c.name << " " << s.event;
        }
    }
}

TEST_F(ButtonTest, TheListenerSeesTheButtonStillSelectedInItsNormalLook) {
    const auto item = button(42);
    item->touchPressed(150, 120);
    item->touchReleased(150, 120);
    // Release goes in a fixed order: the look returns to 0, the listener runs, and the selection
    // is dropped last. A listener that reads `selected` depends on that order.
    ASSERT_EQ(listener.fired.size(), 1u);
    EXPECT_EQ(listener.fired[0].item, item.get());
    EXPECT_EQ(listener.fired[0].type, 42);
    EXPECT_TRUE(listener.fired[0].selectedDuringFire);
    EXPECT_EQ(listener.fired[0].lookDuringFire, 0);
}

TEST_F(ButtonTest, AHiddenButtonNeitherDrawsNorReactsAndKeepsItsSelection) {
    const auto item = button(1, 0, 0);
    // Pressed while still visible, so that there is a selection to keep.
    item->touchPressed(10, 10);
    item->setVisible(false);
    EXPECT_FALSE(item->touchPressed(10, 10));
    EXPECT_FALSE(item->touchDragged(500, 500));
    EXPECT_FALSE(item->touchReleased(10, 10));
    EXPECT_TRUE(item->selected);
    EXPECT_TRUE(listener.fired.empty());
    item->renderer();
    EXPECT_EQ(inkOf(graphics.canvas(), 0, 0, 200, 100).top, -1);
}

TEST_F(ButtonTest, TheLabelIsCentredOnTheButton) {
    const auto item = button(1, 100, 100);
    item->setStrName("OK");
    item->setColor(0xFF0000);
    item->renderer();
    // "OK" is 20 px wide, centred on x 150; the baseline lies at
    // y + height / 2 + (line height of half the size) / 2 = 100 + 25 + 15.
    const Ink ink = inkOf(graphics.canvas(), 0, 0, 1280, 720);
    // The text block's left edge is 150 - 20 / 2 = 140 and its top row 140 - 24 = 116; one pixel
    // further left the strip's grey still shows.
    EXPECT_EQ(graphics.canvas().pixelAt(140, 140 - FakeTextEngine::kAscent), 0xFFFF0000u);
    EXPECT_EQ(graphics.canvas().pixelAt(139, 140 - FakeTextEngine::kAscent), 0xFF808080u);
    EXPECT_EQ(ink.left, 100);
}

TEST_F(ButtonTest, AListenerMayRebuildTheGroupItFiredFrom) {
    ButtonGroup group;
    group.add(button(1, 0, 0));
    group.add(button(2, 0, 0));  // under the same point: must not see the release
    std::weak_ptr<MenuItem> first = group.items()[0];
    // Runs inside the release, while the group is still handling that touch: clearing the list
    // here must not pass the release on to button 2 or to the new button 3.
    listener.then = [&] {
        group.clear();
        group.add(button(3, 500, 500));
    };
    EXPECT_TRUE(group.touchPressed(10, 10));
    EXPECT_TRUE(group.touchReleased(10, 10));
    ASSERT_EQ(listener.fired.size(), 1u);
    EXPECT_EQ(listener.fired[0].type, 1);
    EXPECT_TRUE(first.expired()) << "the old button is gone once its event has ended";
    EXPECT_EQ(group.items().size(), 1u);
    EXPECT_EQ(group.items()[0]->getType(), 3);
}

TEST_F(ButtonTest, ACardDrawsLockHighlighterAndEveryMark) {
    const platform::Bitmap lock(10, 10, 0xFFFF0000), light(100, 50, 0xFF00FF00),
        mark(4, 4, 0xFF0000FF);
    auto card = makeButton<VelmoraMenuItem>(context, 5, &strip, 100, 100);
    // Marks start 8 px into the card and stand 20 px apart on row 300: position 0 at 100 + 8 =
    // 108, position 2 at 108 + 2 * 20 = 148. Position 1 would cover 128 to 131.
    card->initVelmoraMenuItem(&lock, &mark, 20, 300);
    card->setQuibImgX(8);
    for (int p : {0, 2, 2}) card->setUnlockImgPos(p);
    EXPECT_EQ(card->getUnlockImgPos(), (std::vector<int>{0, 2, 2}));
    card->setIsLock(true);
    EXPECT_TRUE(card->getIsLock());
    card->renderer();
    EXPECT_EQ(graphics.canvas().pixelAt(105, 105), 0xFFFF0000u);
    EXPECT_EQ(inkOf(graphics.canvas(), 0, 300, 1280, 304).left, 108);
    EXPECT_EQ(inkOf(graphics.canvas(), 0, 300, 1280, 304).right, 148 + 3);
    EXPECT_EQ(graphics.canvas().pixelAt(130, 301), 0u) << "position 1 carries no mark";
    card->setIsLock(false);
    card->setHighlighterImg(&light);
    card->touchPressed(150, 120);
    // The canvas is not cleared between the two draws, so green here means the highlighter was
    // painted over the spot where the lock had been.
    card->renderer();
    EXPECT_EQ(graphics.canvas().pixelAt(105, 105), 0xFF00FF00u);
}

TEST(MenuBaseActor, RectangleTestsCountEveryEdgeAsInside) {
    struct Case {
        const char* name;
        int bx, by, bw, bh;  // against a = (100, 100, 50, 40)
        bool intersecting;
        bool within;
    };
    // Box a reaches from x 100 to 150 and y 100 to 140, both ends included. A box at x 150
    // therefore touches, and one ending at 131 + 10 = 141 intersects without being within.
    const Case cases[] = {
        {"inside", 110, 110, 10, 10, true, true},
        {"the same box", 100, 100, 50, 40, true, true},
        {"touching the right edge", 150, 100, 10, 10, true, false},
        {"one past the right edge", 151, 100, 10, 10, false, false},
        {"touching the top edge from above", 100, 80, 10, 20, true, false},
        {"one above", 100, 79, 10, 20, false, false},
        {"ending on the left edge", 90, 110, 10, 10, true, false},
        {"one left", 89, 110, 10, 10, false, false},
        {"one below", 100, 141, 10, 10, false, false},
        {"reaching one past the bottom", 100, 131, 10, 10, true, false},
        {"covering it", 90, 90, 100, 100, true, false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(MenuBaseActor::isIntersectingRect(100, 100, 50, 40, c.bx, c.by, c.bw, c.bh),
                  c.intersecting)
            << c.name;
        EXPECT_EQ(MenuBaseActor::isRectWithinRect(100, 100, 50, 40, c.bx, c.by, c.bw, c.bh),
                  c.within)
            << c.name;
        MenuBaseActor a(1), b(2);
        a.width = 50;
        a.height = 40;
        a.setX(100);
        a.setY(100);
        b.setX(c.bx);
        b.setY(c.by);
        b.width = c.bw;
        b.height = c.bh;
        EXPECT_EQ(a.isCollidingWith(b), c.intersecting) << c.name;
        EXPECT_EQ(b.isCollidingWith(a), c.intersecting) << c.name << ", seen from b";
    }
}

TEST(MenuBaseActor, AMotionStepAddsAccelerationsThenSpeedsTimesTheStep) {
    MenuBaseActor actor(1);
    actor.setX(10);
    actor.setY(20);
    actor.setSpeedX(2);
    actor.setSpeedY(-3);
    actor.setAccX(1);
    actor.setAccY(1);
    actor.setGravity(2);
    // Accelerations are added once per step, whatever its length, and gravity joins the vertical
    // one: x speed 2 + 1 = 3, y speed -3 + 1 + 2 = 0, so x becomes 10 + 3 * 10 = 40.
    actor.cycle(10);  // speeds 3 and 0
    EXPECT_EQ(actor.getX(), 40);
    EXPECT_EQ(actor.getY(), 20);
    actor.move(5);  // speeds 4 and 3
    EXPECT_EQ(actor.getX(), 60);
    EXPECT_EQ(actor.getY(), 35);
    EXPECT_EQ(actor.getSpeedX(), 4);
    EXPECT_EQ(actor.getSpeedY(), 3);
    // setX puts the accumulator there too; a plain write of x does not.
    actor.setX(0);
    actor.setAccX(0);
    actor.move(1);
    EXPECT_EQ(actor.getX(), 4);
    // move() works from the accumulator, which still holds 4, so the next step gives 4 + 4 = 8 and
    // the written 100 is lost.
    actor.x = 100;
    actor.move(1);
    EXPECT_EQ(actor.getX(), 8);
    // Steps wrap in 32 bits, as everywhere a box's edge is worked out.
    actor.setX(0);
    // 2^30 * 4 is 2^32, which wraps to 0, so the actor stays where it is.
    actor.setSpeedX(1 << 30);
    actor.move(4);
    EXPECT_EQ(actor.getX(), 0);
}

TEST_F(ButtonTest, APictureGivesTheSizeAndAnAnimatedButtonDoesNotMove) {
    MenuBaseActor plain(3);
    const platform::Bitmap picture(30, 12);
    plain.initialize1(&picture);
    EXPECT_EQ(plain.getWidth(), 30);
    EXPECT_EQ(plain.getHeight(), 12);
    EXPECT_EQ(plain.getImage(), &picture);
    plain.setImage(nullptr);
    EXPECT_EQ(plain.getWidth(), MenuBaseActor::DEFAULT_SIZE);
    EXPECT_EQ(plain.getHeight(), MenuBaseActor::DEFAULT_SIZE);
    plain.setVisible(true);
    plain.setCollidable(true);
    plain.deactivate();
    EXPECT_FALSE(plain.isVisible());
    EXPECT_FALSE(plain.isCollidable());

    // A button's cycle steps its look; only move() takes the motion step.
    const auto item = button(1, 100, 100);
    item->setSpeedX(1);
    item->cycle(90);
    EXPECT_EQ(item->getX(), 100);
    item->move(90);
    EXPECT_EQ(item->getX(), 190);
    item->setImage(&picture);
    item->destroy();
    EXPECT_EQ(item->sprite, nullptr);
    EXPECT_EQ(item->getImage(), nullptr);
    EXPECT_EQ(item->getTotalCycles(), 0);
}
