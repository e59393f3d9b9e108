/*
 * Draws on small canvases through Graphics and checks the result by the pixel, using solid
 * pictures and the fixed-pitch text engine so that edges can be worked out by hand. The checks
 * cover which calls subtract the status bar from y and which take canvas y as it is, how pictures,
 * veils and text are cut or blended, and how a clear that is put off still ends up in the frame.
 */
#include <gtest/gtest.h>

#include <functional>

#include "FakeTextEngine.h"
#include "tools/Graphics.h"

namespace {

constexpr uint32_t kRed = 0xFFFF0000;
constexpr uint32_t kBlue = 0xFF0000FF;

// Layout of 200 x 150 with the status bar's rows added to the full height; the last value is what
// layout y loses.
CanvasGeometry geometry(int statusBar) {
    return {200, 150, 150 + statusBar, statusBar};
}

platform::Bitmap solid(int w, int h, uint32_t argb) {
    return platform::Bitmap(w, h, argb);
}

}  // namespace

TEST(Graphics, LayoutYLosesTheStatusBarAndCanvasYDoesNot) {
    FakeTextEngine text;
    const auto picture = solid(4, 4, kRed);
    struct Case {
        int statusBar;
        int drawImageTop;
        int drawBgImageTop;
    };
    for (const Case c : {Case{48, 0, 48}, Case{0, 48, 48}}) {
        Graphics a(text, geometry(c.statusBar));
        a.drawImage(picture, 10, 48);
        EXPECT_EQ(inkOf(a.canvas()).top, c.drawImageTop) << c.statusBar;
        Graphics b(text, geometry(c.statusBar));
        b.drawBgImage(picture, 10, 48);
        EXPECT_EQ(inkOf(b.canvas()).top, c.drawBgImageTop) << c.statusBar;
        // Clipped pictures and translucent rectangles shift too.
        Graphics d(text, geometry(c.statusBar));
        d.drawClippedBitmapImage(picture, 0, 2, 4, 2, 0, 48);
        EXPECT_EQ(inkOf(d.canvas()).top, c.drawImageTop);
        EXPECT_EQ(inkOf(d.canvas()).bottom, c.drawImageTop + 1);
        Graphics e(text, geometry(c.statusBar));
        e.setAlpha(0xFF0000, 1.0, 0, 48, 4, 4);
        EXPECT_EQ(inkOf(e.canvas()).top, c.drawImageTop);
    }
}

TEST(Graphics, TransparentCornersLeaveTheBackground) {
    FakeTextEngine text;
    Graphics g(text, geometry(0));
    g.transparencyRect(0x0000FF, 0, 0, 200, 150);
    auto picture = solid(3, 3, kRed);
    picture.fill({0, 0, 1, 1}, 0x00000000);
    picture.recomputeOpaque();
    g.drawImage(picture, 10, 10);
    EXPECT_EQ(g.canvas().pixelAt(10, 10), kBlue);
    EXPECT_EQ(g.canvas().pixelAt(11, 11), kRed);
}

TEST(Graphics, ScaledPicturesStretchEachAxisAndTakeLayoutY) {
    FakeTextEngine text;
    const auto picture = solid(100, 50, kRed);
    struct Case {
        int w, h;
    };
    // Layout y 60 less the bar of 48 gives row 12. The largest case ends at (219, 211), inside the
    // 400 x 300 canvas, so no edge is cut here.
    for (const Case c : {Case{100, 50}, Case{200, 200}, Case{40, 10}}) {
        Graphics g(text, {400, 300, 348, 48});
        g.drawScaledImage(picture, 20, 60, c.w, c.h);
        const Ink ink = inkOf(g.canvas());
        EXPECT_EQ(ink.left, 20);
        EXPECT_EQ(ink.top, 12);
        EXPECT_EQ(ink.right, 20 + c.w - 1) << c.w;
        EXPECT_EQ(ink.bottom, 12 + c.h - 1) << c.h;
    }
    // A picture larger than the scratch bitmap is cut at its edges, keeping its scale.
    Graphics g(text, {100, 100, 100, 0});
    // Scaling 300 to 150 halves the picture; the cut leaves 100 source columns, which become 50
    // and end at 49. Uncut, the ink would reach the canvas edge at 99.
    g.drawScaledImage(solid(300, 50, kRed), 0, 0, 150, 50);
    EXPECT_EQ(inkOf(g.canvas()).right, 49);
}

TEST(Graphics, VeilsBlendAndOpaqueRectanglesIgnoreTheTopByte) {
    FakeTextEngine text;
    Graphics g(text, geometry(48));
    // The 198 rows are the layout's 150 plus the bar's 48, counted from canvas row 0:
    // transparencyRect does not shift y, or row 160 below would not be white.
    g.transparencyRect(0xFFFFFF, 0, 0, 200, 198);
    g.transparency(0xFF000000, 0.5);  // COLOR_BLACK: the top byte is ignored
    const uint32_t once = g.canvas().pixelAt(5, 5) & 0xFF;
    EXPECT_NEAR(static_cast<int>(once), 128, 2);
    // The veil covers CANVAS_HEIGHT rows, not the status bar's extra ones.
    EXPECT_EQ(g.canvas().pixelAt(5, 160), 0xFFFFFFFFu);
    // A second veil blends over the result of the first, taking the grey from about 128 to about
    // 64.
    g.transparency(0, 0.5);
    EXPECT_LT(g.canvas().pixelAt(5, 5) & 0xFF, once);

    g.transparencyRect(0, 10, 10, 5, 5);
    EXPECT_EQ(g.canvas().pixelAt(12, 12), 0xFF000000u);
}

TEST(Graphics, DrawRectOutlinesOnePixel) {
    FakeTextEngine text;
    Graphics g(text, geometry(48));
    // Five columns from 10 end at 14 and four rows end at 13: the outline lies inside the
    // rectangle, and y is not shifted.
    g.drawRect(g.canvas(), {10, 10, 5, 4}, 0xFF0000);
    EXPECT_EQ(g.canvas().pixelAt(10, 10), kRed);
    EXPECT_EQ(g.canvas().pixelAt(14, 13), kRed);
    EXPECT_EQ(g.canvas().pixelAt(12, 11) >> 24, 0u);
}

TEST(Graphics, NativeStringDefaultsAlignmentWrapAndHeight) {
    FakeTextEngine text;
    {
        Graphics g(text, geometry(48));
        g.drawNativeString(g.canvas(), "abc", 5, 7, 100, 40);
        EXPECT_EQ(text.lastStyle.font, "Arial");
        EXPECT_EQ(text.lastStyle.sizePx, 20);
        EXPECT_EQ(text.lastStyle.rgb, 0xFFFFFFu);
        const Ink ink = inkOf(g.canvas());
        EXPECT_EQ(ink.left, 5);
        EXPECT_EQ(ink.top, 7);  // canvas y: no status-bar shift
    }
    struct Case {
        const char* alignment;
        int left;
    };
    // The exact spelling "Center" is needed to centre, (100 - 30) / 2 = 35 px in; the other two
    // start at the left.
    for (const Case c : {Case{"Center", 5 + 35}, Case{"center", 5}, Case{"Right", 5}}) {
        Graphics g(text, geometry(0));
        g.drawNativeString(g.canvas(), "abc", 5, 0, 100, 40, 20, 0, "Calibri", c.alignment);
        EXPECT_EQ(inkOf(g.canvas()).left, c.left) << c.alignment;
    }
    {
        // Three lines of 30 px in a box 70 px high: the third is not drawn;
        // "|" is drawn as it stands.
        Graphics g(text, geometry(0));
        text.rendered.clear();
        // Two words with a space need 80 px or more, so the 50 px box takes one word per line. Two
        // lines fill rows 0 to 59; a third would end at 90, past 70, and is not even rendered.
        g.drawNativeString(g.canvas(), "aaaa bbbb c|c", 0, 0, 50, 70);
        EXPECT_EQ(text.rendered, (std::vector<std::string>{"aaaa", "bbbb"}));
        EXPECT_EQ(inkOf(g.canvas()).bottom, 59);
    }
}

// A clear waits for the next drawing; whatever that drawing is, the frame
// must look as if the clear had been done at once.
TEST(Graphics, AClearIsSeenWhateverDrawsNext) {
    FakeTextEngine text;
    const auto backdrop = solid(200, 150, kBlue);  // as large as the canvas
    auto holed = solid(200, 150, kBlue);
    holed.fill({5, 5, 1, 1}, 0x00000000);
    holed.recomputeOpaque();
    struct Case {
        const char* what;
        std::function<void(Graphics&)> draw;
        uint32_t corner;  // pixel (0, 0) after the draw
        uint32_t hole;    // (5, 5)
        uint32_t far;     // (199, 149)
    };
    // Red in a checked pixel would mean the last frame showed through. The delicate draws cover
    // almost everything: a backdrop shifted by 1 px leaves column 0 bare, and one with a clear
    // pixel leaves (5, 5), and both places must read 0.
    const Case cases[] = {
        {"nothing", [](Graphics&) {}, 0, 0, 0},
        {"a backdrop over it all", [&](Graphics& g) { g.drawBgImage(backdrop, 0, 0); }, kBlue,
         kBlue, kBlue},
        {"a backdrop a pixel short", [&](Graphics& g) { g.drawBgImage(backdrop, 1, 0); }, 0, kBlue,
         kBlue},
        {"a backdrop with a clear pixel", [&](Graphics& g) { g.drawBgImage(holed, 0, 0); }, kBlue,
         0, kBlue},
        {"a part of a backdrop",
         [&](Graphics& g) {
             g.drawBgImage(backdrop, 0, 0, platform::Rect{0, 0, 9, 9});
         },
         kBlue, kBlue, 0},
        {"the canvas itself",
         [](Graphics& g) {
             // This writes straight to the bitmap, so the waiting clear has to be done by the time
             // canvas() hands it out; done later, it would wipe this pixel.
             g.canvas().fill({5, 5, 1, 1}, kBlue);
         },
         0, kBlue, 0},
        {"a veil", [](Graphics& g) { g.setAlpha(0x0000FF, 1.0, 5, 5, 1, 1); }, 0, kBlue, 0},
    };
    for (const Case& c : cases) {
        Graphics g(text, geometry(0));
        g.transparencyRect(0xFF0000, 0, 0, 200, 150);  // the last frame's drawing
        g.clear();
        c.draw(g);
        EXPECT_EQ(g.canvas().pixelAt(0, 0), c.corner) << c.what;
        EXPECT_EQ(g.canvas().pixelAt(5, 5), c.hole) << c.what;
        EXPECT_EQ(g.canvas().pixelAt(199, 149), c.far) << c.what;
    }
}
