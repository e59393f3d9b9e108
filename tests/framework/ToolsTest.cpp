/*
 * Checks the Tools helpers against tables of inputs and expected results: random ranges, clocks,
 * rectangle tests, text splitting and array builders. The tests of random numbers and of the run
 * clock each build their own headless platform and pass it in; the others call the helpers
 * directly. Table checks print the failing input to identify the row.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <set>

#include "framework/Tools.h"
#include "platform/headless/HeadlessPlatform.h"

TEST(Tools, RandomWholeNumbersStayInTheirRange) {
    platform::HeadlessPlatform platform({});
    struct Case {
        int a, b;
        std::set<int> allowed;
    };
    // With a lower bound of zero or more the upper bound is left out, so 0 to 3 gives 0, 1 and 2.
    // Equal bounds give that one number, and the row from -3 to 0 allows 0 too.
    const Case cases[] = {{0, 3, {0, 1, 2}}, {1, 3, {1, 2}}, {5, 5, {5}}, {-3, 0, {-3, -2, -1, 0}}};
    for (const Case& c : cases) {
        std::set<int> seen;
        for (int i = 0; i < 400; ++i) seen.insert(Tools::getRandom(platform, c.a, c.b));
        for (int v : seen) EXPECT_TRUE(c.allowed.count(v)) << c.a << ".." << c.b << ": " << v;
        // With even odds, 400 draws miss one of three values with chance (2/3)^400, practically
        // never, so the seen set must be complete. A negative lower bound is checked for strays
        // only.
        if (c.a >= 0) {
            EXPECT_EQ(seen, c.allowed) << c.a << ".." << c.b;
        }
    }
    for (int i = 0; i < 100; ++i) {
        const double r = Tools::getRand(platform, 2.0, 4.0);
        EXPECT_GE(r, 2.0);
        EXPECT_LT(r, 4.0);
    }
}

TEST(Tools, RunClockComesFromThePlatform) {
    platform::HeadlessPlatform platform({});
    const int start = Tools::CurrentTimeMillis(platform);
    platform.advance(1234);
    EXPECT_EQ(Tools::CurrentTimeMillis(platform) - start, 1234);
    EXPECT_GT(Tools::CurrentTime(), 1.6e12);  // wall clock, milliseconds since 1970
}

TEST(Tools, RectangleTestsCountEveryEdge) {
    EXPECT_TRUE(Tools::isPointInRect(10, 20, 10, 20, 0, 0));
    EXPECT_TRUE(Tools::isPointInRect(15, 25, 10, 20, 5, 5));
    // The far edge is 10 + 5 = 15, so x = 15 is inside and 16 is out.
    EXPECT_FALSE(Tools::isPointInRect(16, 25, 10, 20, 5, 5));
    // The two share just the corner point (10, 10), and that counts.
    EXPECT_TRUE(Tools::isIntersectingRect(0, 0, 10, 10, 10, 10, 5, 5));
    EXPECT_FALSE(Tools::isIntersectingRect(0, 0, 10, 10, 11, 0, 5, 5));
}

TEST(Tools, SplitStringKeepsEmptyPiecesButNeverOneTooMany) {
    using Pieces = std::vector<std::string>;
    struct Case {
        const char* text;
        char separator;
        Pieces pieces;
    };
    // Text with other characters gives one piece more than it has separators, so "a|b|" ends in an
    // empty one. Separators alone give one piece each, and empty text gives none.
    const Case cases[] = {{"a|b|", '|', {"a", "b", ""}},
                          {"", '|', {}},
                          {"||", '|', {"", ""}},
                          {"|", '|', {""}},
                          {"|a", '|', {"", "a"}},
                          {"key=value=x", '=', {"key", "value", "x"}},
                          {"1, 2,3", ',', {"1", " 2", "3"}}};
    for (const Case& c : cases) {
        EXPECT_EQ(Tools::splitString(c.text, c.separator), c.pieces) << '"' << c.text << '"';
    }
}

TEST(Tools, RectWithinRectTestsAllFourCornersEdgesIncluded) {
    struct Case {
        int inner[4];
        bool within;
    };
    // A zero-size rectangle on the far corner is within, while 5 + 6 = 11 and 9 + 2 = 11 pass the
    // edge at 10.
    const Case cases[] = {{{0, 0, 10, 10}, true}, {{2, 3, 4, 5}, true},   {{10, 10, 0, 0}, true},
                          {{5, 5, 6, 1}, false},  {{-1, 0, 2, 2}, false}, {{0, 9, 10, 2}, false}};
    for (const Case& c : cases) {
        const int* r = c.inner;
        EXPECT_EQ(Tools::isRectWithinRect(0, 0, 10, 10, r[0], r[1], r[2], r[3]), c.within)
            << r[0] << "," << r[1] << " " << r[2] << "x" << r[3];
    }
    // A far edge past the 32-bit limit wraps instead of overflowing.
    EXPECT_FALSE(Tools::isPointInRect(0, 0, INT32_MAX, 0, 10, 10));
    EXPECT_FALSE(Tools::isRectWithinRect(0, 0, 10, 10, 0, 0, INT32_MAX, 1));
}

TEST(Tools, ParseIntArrayReadsEveryPieceAndZeroForWhatIsNoNumber) {
    using Numbers = std::vector<int>;
    // A piece that is not a whole number or does not fit an int becomes 0: 3.5 is not cut to 3,
    // nor the large value clamped.
    const std::pair<const char*, Numbers> cases[] = {{"1,2,3", {1, 2, 3}},
                                                     {"-4, 5 ,+6", {-4, 5, 6}},
                                                     {"7,,x,8,", {7, 0, 0, 8, 0}},
                                                     {"", {}},
                                                     {"99999999999,1e3,3.5", {0, 0, 0}}};
    for (const auto& [text, numbers] : cases) {
        EXPECT_EQ(Tools::parseIntArray(text, ','), numbers) << '"' << text << '"';
    }
}

TEST(Tools, ArrayBuildersAreOneLargerThanAsked) {
    using Row = std::vector<int>;
    using Table = std::vector<Row>;
    EXPECT_EQ(Tools::oneDArray(1), Row({0, 0}));
    EXPECT_EQ(Tools::oneDArray(0), Row({0}));
    EXPECT_TRUE(Tools::oneDArray(-1).empty());
    EXPECT_EQ(Tools::twoDArray(1, 1), Table({{1, 1}, {1, 1}}));
    EXPECT_EQ(Tools::twoDArray(0, 2), Table({{2, 2, 2}}));  // every entry is c, not 0

    // The new length is the old one + n + 1: here 2 + 1 + 1 = 4, and 3 - 2 + 1 = 2 for the cut
    // below.
    EXPECT_EQ(Tools::expandArray({7, 8}, 1), Row({7, 8, 0, 0}));
    EXPECT_EQ(Tools::expandArray({}, 0), Row({0}));
    EXPECT_EQ(Tools::expandArray({7, 8, 9}, -2), Row({7, 8}));  // keeps what fits

    // Growing a sprite sheet's table by one state keeps the states already
    // stored, whole, and adds fresh {1, 1} rows after them.
    const Table frames = {{5, 6, 7}, {8}};
    const Table grown = Tools::expandtwoDArray(frames, 1);
    EXPECT_EQ(grown, Table({{5, 6, 7}, {8}, {1, 1}, {1, 1}}));
    EXPECT_EQ(Tools::expandtwoDArray(grown, -3), Table({{5, 6, 7}, {8}}));

    Row target = {0, 0, 0, 9};
    Row& same = Tools::copyTo(Row{1, 2}, target);
    EXPECT_EQ(&same, &target);
    EXPECT_EQ(target, Row({1, 2, 0, 9}));  // later entries stay
    Tools::copyTo(Row{4, 5, 6, 7, 8}, target);
    EXPECT_EQ(target, Row({4, 5, 6, 7, 8}));  // a shorter target grows
}
