#include <gtest/gtest.h>

#include <climits>

#include "framework/Bounds.h"
#include "framework/DVImage.h"
#include "framework/Tools.h"
#include "platform/Bitmap.h"

TEST(Bounds, IntersectsOnlyWhereBoxesOverlapWithArea) {
    struct Case {
        int a[4];
        int b[4];
        bool intersects;
    };
    const Case cases[] = {
        {{0, 0, 10, 10}, {5, 5, 10, 10}, true},
        {{0, 0, 10, 10}, {2, 2, 3, 3}, true},     // one inside the other
        {{0, 0, 10, 10}, {10, 10, 5, 5}, false},  // corners touch
        {{0, 0, 10, 10}, {10, 0, 5, 5}, false},   // edges touch
        {{0, 0, 10, 10}, {11, 0, 5, 5}, false},
        {{0, 0, 10, 10}, {5, 5, 0, 3}, false},  // no width
        {{0, 0, 10, 10}, {5, 5, 3, -1}, false},
        // A far edge wrapped past the 32-bit limit still meets a box inside it.
        {{INT_MAX - 5, 0, 10, 10}, {INT_MAX - 2, 0, 1, 1}, true},
        {{INT_MAX - 5, 0, 10, 10}, {0, 0, 10, 10}, false},
    };
    for (const Case& c : cases) {
        const int* a = c.a;
        const int* b = c.b;
        EXPECT_EQ(Bounds::intersects(a[0], a[1], a[2], a[3], b[0], b[1], b[2], b[3]), c.intersects)
            << a[0] << "," << a[1] << " " << a[2] << "x" << a[3] << " and " << b[0] << "," << b[1]
            << " " << b[2] << "x" << b[3];
        EXPECT_EQ(Bounds::intersects(b[0], b[1], b[2], b[3], a[0], a[1], a[2], a[3]), c.intersects);
    }
    // The box test of the tools counts touching boxes; this one does not.
    EXPECT_TRUE(Tools::isIntersectingRect(0, 0, 10, 10, 10, 10, 5, 5));
}

TEST(Bounds, ContainsAPointOrABoxEdgesIncluded) {
    const Bounds box(10, 20, 30, 40);
    EXPECT_TRUE(box.contains(10, 20));
    EXPECT_TRUE(box.contains(40, 60));
    EXPECT_FALSE(box.contains(41, 60));
    EXPECT_FALSE(box.contains(10, 19));
    EXPECT_TRUE(box.contains(10, 20, 30, 40));  // itself
    EXPECT_TRUE(box.contains(15, 25, 5, 5));
    EXPECT_FALSE(box.contains(15, 25, 26, 5));
    EXPECT_FALSE(box.contains(9, 25, 5, 5));
    // Only both sizes given make a box: one -1 leaves the point test.
    EXPECT_TRUE(box.contains(15, 25, 500, -1));
    EXPECT_TRUE(box.contains(15, 25, -1, 500));
    EXPECT_TRUE(Bounds(0, 0, 0, 0).contains(0, 0));
}

TEST(Bounds, IntersectionIsNotClampedAndTextNamesEveryField) {
    const Bounds box(0, 0, 10, 10);
    EXPECT_EQ(box.intersection(5, 5, 10, 10), Bounds(5, 5, 5, 5));
    EXPECT_EQ(box.intersection(2, -3, 3, 30), Bounds(2, 0, 3, 10));
    EXPECT_EQ(box.intersection(10, 0, 5, 5), Bounds(10, 0, 0, 5));  // touching: no width
    EXPECT_EQ(box.intersection(20, 30, 5, 5), Bounds(20, 30, -10, -20));

    EXPECT_EQ(Bounds(1, -2, 3, 4).toString(), "x = 1 y = -2 width = 3 height = 4");
}

TEST(DVImage, ReportsTheSizeOfItsPictureOrZero) {
    DVImage arrow(7);  // the number is not used
    EXPECT_EQ(arrow.getWidth(), 0);
    EXPECT_EQ(arrow.getHeight(), 0);
    const platform::Bitmap picture(30, 20);
    arrow.image = &picture;
    EXPECT_EQ(arrow.getWidth(), 30);
    EXPECT_EQ(arrow.getHeight(), 20);
}
