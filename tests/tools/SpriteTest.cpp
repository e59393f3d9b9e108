/*
 * Checks how an ImageSet places and times its frames and how a Sprite1 steps through them. Each
 * state has a table of sheet frames, with durations and sizes, and a sequence of frame numbers. A
 * sprite moves along the sequence, so its frame index is a position there and its current frame is
 * normally the number found at it. Steps depend on the clock and not on the value passed to cycle,
 * so the tests call advance before cycle when time should pass.
 */
#include <gtest/gtest.h>

#include "FakeTextEngine.h"
#include "platform/headless/HeadlessPlatform.h"
#include "tools/Graphics.h"
#include "tools/Sprite1.h"

namespace {

// Makes a set of one state whose frames are all w by h, one for each duration. The sheet stays the
// caller's and is passed as a raw pointer, so it has to outlive any drawing.
std::shared_ptr<ImageSet> setWith(const platform::Bitmap* sheet, std::vector<int> durations, int w,
                                  int h, std::vector<int> sequence) {
    auto set = std::make_shared<ImageSet>(1);
    const std::vector<int> widths(durations.size(), w), heights(durations.size(), h);
    set->addState(sheet, durations, widths, heights, std::move(sequence));
    return set;
}

}  // namespace

TEST(ImageSet, LaysFramesOutInRowsOnceThePenReachesTheEdge) {
    const platform::Bitmap sheet(1000, 300);
    const auto set = setWith(&sheet, std::vector<int>(10, 50), 250, 100, {0});
    // Four 250 px frames fill the 1000 px row, so frame 4 opens the next, 100 px lower. The
    // sequence {0} has no part in this: all ten sheet frames get a place.
    const int xs[] = {0, 250, 500, 750, 0, 250, 500, 750, 0, 250};
    const int ys[] = {0, 0, 0, 0, 100, 100, 100, 100, 200, 200};
    for (int f = 0; f < 10; ++f) {
        EXPECT_EQ(set->getFrameX(0, f), xs[f]) << f;
        EXPECT_EQ(set->getFrameY(0, f), ys[f]) << f;
    }
    // A frame that begins inside the sheet stays on its row; without a sheet
    // every frame lies on one row.
    const auto overhang = setWith(&sheet, {1, 1, 1}, 400, 100, {0});
    EXPECT_EQ(overhang->getFrameX(0, 2), 800);
    const auto noSheet = setWith(nullptr, {1, 1, 1, 1, 1}, 400, 100, {0});
    EXPECT_EQ(noSheet->getFrameX(0, 4), 1600);
    EXPECT_EQ(noSheet->getFrameY(0, 4), 0);
}

TEST(ImageSet, TotalTimeSumsTheSequenceNotTheSheet) {
    std::vector<int> durations;
    for (int i = 0; i < 12; ++i) durations.push_back(10 + i);
    const auto set = setWith(nullptr, durations, 10, 10, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10});
    EXPECT_EQ(set->getTotalFrames(0), 11);
    // The twelfth duration, 21, is not in the sequence; 10 to 20 add up to 110 + 55 = 165.
    EXPECT_EQ(set->getAnimTime(0), 11 * 10 + 55);
    const auto repeats = setWith(nullptr, std::vector<int>(11, 100), 10, 10, {10, 10, 10, 10});
    EXPECT_EQ(repeats->getAnimTime(0), 400);
    // States keep their own tables as more are added.
    repeats->addState(nullptr, {7}, {3}, {4}, {0});
    EXPECT_EQ(repeats->getTotalState(), 2);
    EXPECT_EQ(repeats->getAnimTime(0), 400);
    EXPECT_EQ(repeats->getFrameWidth(1, 0), 3);
}

class SpriteTest : public ::testing::Test {
  protected:
    // The clock starts far from 0, so a sprite whose step time is still cleared finds more time
    // gone than its frame lasts and steps at its first cycle.
    SpriteTest() : platform({}) { platform.advance(10000); }

    platform::HeadlessPlatform platform;
};

TEST_F(SpriteTest, StepsOneFrameWhenTheShownFrameHasLastedLongerThanItsTime) {
    const auto set = setWith(nullptr, {100, 40, 3}, 10, 10, {0, 1, 2});
    Sprite1 sprite(platform, set);
    sprite.cycle(16);  // a new sprite steps at its first call
    EXPECT_EQ(sprite.getCurrentFrame(), 1);
    platform.advance(40);
    sprite.cycle(16);
    EXPECT_EQ(sprite.getCurrentFrame(), 1) << "exactly its time: no step";
    platform.advance(1);
    sprite.cycle(16);
    EXPECT_EQ(sprite.getCurrentFrame(), 2);
    // A 3 s stall moves one frame; 5 ms later the 100 ms frame holds.
    platform.advance(3000);
    sprite.cycle(3000);
    EXPECT_EQ(sprite.getCurrentFrame(), 0);
    // Going from the last position back to the first counts one cycle.
    EXPECT_EQ(sprite.getTotalCycles(), 1);
    platform.advance(5);
    sprite.cycle(5);
    EXPECT_EQ(sprite.getCurrentFrame(), 0);
}

TEST_F(SpriteTest, ARepeatedFrameCountsOnePassAtTheFourthStep) {
    auto set = setWith(nullptr, {20}, 10, 10, {0, 0});
    const std::vector<int> durations(11, 100), sizes(11, 10);
    set->addState(nullptr, durations, sizes, sizes, {10, 10, 10, 10});
    Sprite1 sprite(platform, set);
    // setState keeps the step time, so without this step state 1 would start with a cleared one
    // and step at its first cycle.
    sprite.cycle(16);  // a step of state 0 in this tick
    sprite.setState(1, false);
    int steps = 0;
    // A step needs more than 100 ms, so steps come at 101, 202, 303 and 404; the fourth wraps and
    // ends the loop. The bound of 500 stops the test if a pass is not completed.
    for (int t = 0; t <= 500 && sprite.getTotalCycles() == 0; ++t) {
        platform.advance(1);
        const int before = sprite.getCurrentFrameIndex();
        sprite.cycle(1);
        // The index is compared because the frame number is 10 at all four positions.
        if (sprite.getCurrentFrameIndex() != before) ++steps;
        EXPECT_EQ(sprite.getCurrentFrame(), 10);
    }
    EXPECT_EQ(steps, 4);
    EXPECT_EQ(sprite.getTimeInCurrentState(), 404);
}

TEST_F(SpriteTest, SetStateRestartsOnlyWhenForcedOrDifferent) {
    const auto set = setWith(nullptr, {10, 10, 10}, 10, 10, {0, 1, 2});
    Sprite1 sprite(platform, set);
    sprite.cycle(0);
    ASSERT_EQ(sprite.getCurrentFrameIndex(), 1);
    sprite.setTotalCycles(3);
    sprite.setState(0, false);
    EXPECT_EQ(sprite.getCurrentFrameIndex(), 1);
    EXPECT_EQ(sprite.getTotalCycles(), 3);
    sprite.setState(0, true);
    EXPECT_EQ(sprite.getCurrentFrameIndex(), 0);
    EXPECT_EQ(sprite.getTotalCycles(), 0);
    // The last step's time is kept: the restarted state waits out frame 0.
    sprite.cycle(0);
    EXPECT_EQ(sprite.getCurrentFrameIndex(), 0);
    // setFrame shows a frame but the position goes on from where it was.
    sprite.setFrame(2);
    platform.advance(11);
    sprite.cycle(0);
    // The step goes from position 0 to 1; from the shown frame 2 it would have wrapped to 0.
    EXPECT_EQ(sprite.getCurrentFrame(), 1);
    // reset clears the step time, so the next call steps at once.
    sprite.reset();
    sprite.cycle(0);
    // The position was 1 before the reset, so 1 here shows that it went back to 0 and stepped
    // once.
    EXPECT_EQ(sprite.getCurrentFrameIndex(), 1);
}

TEST_F(SpriteTest, StillStatesAndEmptySetsNeverStep) {
    const platform::Bitmap sheet(200, 50);
    auto set = std::make_shared<ImageSet>(1);
    Sprite1 sprite(platform, set);  // over an empty set: must not fail
    sprite.cycle(16);
    // The sprite shares the set, so it sees states added after it was made.
    set->addState(&sheet, {400, 400}, {100, 100}, {50, 50}, {0});
    set->addState(&sheet, {400, 400}, {100, 100}, {50, 50}, {1});
    sprite.setState(0, true);
    platform.advance(5000);
    sprite.cycle(16);
    // 5000 ms is far over 400, but a sequence of one entry has no other position to go to.
    EXPECT_EQ(sprite.getCurrentFrame(), 0);
    sprite.setState(1, false);
    EXPECT_EQ(sprite.getCurrentFrame(), 1);
    EXPECT_EQ(sprite.getCurrentFrameWidth(), 100);
}

TEST_F(SpriteTest, DrawRemembersWhereAndTheStateRemembersWhenItBegan) {
    FakeTextEngine text;
    Graphics graphics(text, {200, 100, 148, 48});
    const platform::Bitmap sheet(20, 10, 0xFFFF0000);
    auto set = setWith(&sheet, {50, 50}, 10, 10, {0, 1});
    set->addState(&sheet, {50, 50}, {10, 10}, {10, 10}, {1});
    Sprite1 sprite(platform, set);
    EXPECT_EQ(sprite.getWhenStateBegan(), 10000);
    sprite.draw(graphics, 30, 70);
    EXPECT_EQ(sprite.getSpriteX(), 30);
    EXPECT_EQ(sprite.getSpriteY(), 70);
    // Drawn at layout y: 48 px higher on the canvas.
    EXPECT_EQ(inkOf(graphics.canvas()).top, 22);
    EXPECT_EQ(inkOf(graphics.canvas()).left, 30);
    sprite.setSpriteX(5);
    sprite.setSpriteY(-4);
    EXPECT_EQ(sprite.getSpriteX(), 5);
    EXPECT_EQ(sprite.getSpriteY(), -4);

    platform.advance(250);
    sprite.setState(0, false);  // the state it plays: it began at 10000 still
    EXPECT_EQ(sprite.getWhenStateBegan(), 10000);
    sprite.setState(1, false);
    EXPECT_EQ(sprite.getWhenStateBegan(), 10250);
    EXPECT_EQ(sprite.getTimeInCurrentState(), 0);
    sprite.reset();
    EXPECT_EQ(sprite.getWhenStateBegan(), 0);
    // The state's beginning is now 0, so its time is the whole clock, 10000 + 250.
    EXPECT_EQ(sprite.getTimeInCurrentState(), 10250);
}
