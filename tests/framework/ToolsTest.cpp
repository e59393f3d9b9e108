#include <gtest/gtest.h>

#include <set>

#include "framework/Tools.h"
#include "platform/headless/HeadlessPlatform.h"

TEST(Tools, RandomWholeNumbersStayInTheirRange) {
    platform::HeadlessPlatform platform({});
    struct Case {
        int a, b;
        std::set<int> allowed;
    };
    const Case cases[] = {{0, 3, {0, 1, 2}}, {1, 3, {1, 2}}, {5, 5, {5}}, {-3, 0, {-3, -2, -1, 0}}};
    for (const Case& c : cases) {
        std::set<int> seen;
        for (int i = 0; i < 400; ++i) seen.insert(Tools::getRandom(platform, c.a, c.b));
        for (int v : seen) EXPECT_TRUE(c.allowed.count(v)) << c.a << ".." << c.b << ": " << v;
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
    EXPECT_FALSE(Tools::isPointInRect(16, 25, 10, 20, 5, 5));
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
