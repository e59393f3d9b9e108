/*
 * Checks Bitmap by drawing on small pictures and reading single pixels back as straight ARGB. A
 * table of cases, each starting from a fresh white target, covers filling, blending, clipping,
 * scaling and colour transforms. The tests after it cover scaling in more detail, the opacity
 * flag, pixel sharing between copies, and large bitmaps. The last ones write picture files into
 * scratch folders and decode them again, including broken and absent files.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>

#include "platform/Bitmap.h"
#include "platform/ScratchFolder.h"
#include "platform/common/ImageDecode.h"

using platform::Bitmap;
using platform::Rect;

namespace {

// Alpha is the top byte, followed by red, green and blue.
constexpr uint32_t kWhite = 0xFFFFFFFF;
constexpr uint32_t kBlue = 0xFF0000FF;
constexpr uint32_t kRed = 0xFFFF0000;

int chan(uint32_t argb, int shift) {
    return static_cast<int>((argb >> shift) & 0xFF);
}

// Each channel within `tol` of the expected straight ARGB value.
::testing::AssertionResult near(uint32_t got, uint32_t want, int tol = 1) {
    for (int shift : {24, 16, 8, 0}) {
        if (std::abs(chan(got, shift) - chan(want, shift)) > tol) {
            std::ostringstream m;
            m << std::hex << "got 0x" << got << " want 0x" << want;
            return ::testing::AssertionFailure() << m.str();
        }
    }
    return ::testing::AssertionSuccess();
}

struct PixelCase {
    const char* name;
    // A plain function pointer, so the lambdas in the table cannot capture; each builds its
    // pictures itself.
    void (*draw)(Bitmap& target);
    int x, y;
    uint32_t want;
};

Bitmap picture(int w, int h, uint32_t argb) {
    return Bitmap(w, h, argb);
}

const PixelCase kCases[] = {
    {"opaque fill replaces",
     [](Bitmap& b) {
         b.fill({1, 1, 2, 2}, kRed);
     },
     1, 1, kRed},
    {"fill outside the rect leaves the pixel",
     [](Bitmap& b) {
         b.fill({1, 1, 2, 2}, kRed);
     },
     0, 0, kWhite},
    {"clear fill is transparent, not blended",
     [](Bitmap& b) {
         b.fill({0, 0, 8, 8}, 0);
     },
     3, 3, 0},
    {"black veil at 0.5 over white is mid grey",
     [](Bitmap& b) {
         // The colour carries no alpha of its own; the last argument is the opacity. White gives
         // 255 * 0.5, about 0x80 per channel, and the target's alpha stays full.
         b.blendFill({0, 0, 8, 8}, 0, 0.5);
     },
     4, 4, 0xFF808080},
    {"two veils are darker than one",
     [](Bitmap& b) {
         b.blendFill({0, 0, 8, 8}, 0, 0.5);
         // The second veil works on the result of the first: 255 becomes about 128, then 64, which
         // is 0x40.
         b.blendFill({0, 0, 8, 8}, 0, 0.5);
     },
     4, 4, 0xFF404040},
    {"veil at 1 is the plain colour",
     [](Bitmap& b) {
         b.blendFill({0, 0, 8, 8}, 0x123456, 1.0);
     },
     2, 2, 0xFF123456},
    {"half-transparent red over white mixes",
     [](Bitmap& b) { b.draw(picture(2, 2, 0x80FF0000), 0, 0); }, 1, 1, 0xFFFF7F7F},
    {"transparent source pixel keeps the target",
     [](Bitmap& b) { b.draw(picture(2, 2, 0x00FF0000), 0, 0); }, 1, 1, kWhite},
    {"draw with alpha 0.5 of an opaque picture",
     [](Bitmap& b) { b.draw(picture(2, 2, kBlue), 0, 0, 0.5); }, 0, 0, 0xFF7F7FFF},
    {"clipped at negative offset: far corner lands at 0,0",
     [](Bitmap& b) {
         Bitmap p(4, 4, kWhite);
         p.fill({3, 3, 1, 1}, kRed);
         b.draw(p, -3, -3);
     },
     0, 0, kRed},
    {"clipped past the right edge draws the visible part",
     [](Bitmap& b) { b.draw(picture(4, 4, kBlue), 6, 6); }, 7, 7, kBlue},
    {"source rect partly off the picture draws only the picture's part",
     [](Bitmap& b) {
         // The rect asks for columns and rows 2 to 5, but the picture ends at 3. Only a 2x2 piece
         // is drawn, at 0,0 to 1,1, so the pixel at 2,2 stays white.
         b.draw(picture(4, 4, kBlue), Rect{2, 2, 4, 4}, 0, 0);
     },
     2, 2, kWhite},
    {"source rect inside the picture is placed at the target point",
     [](Bitmap& b) {
         // The red pixel is the top left corner of the source rect, so it must land exactly on the
         // target point.
         Bitmap p(4, 4, kWhite);
         p.fill({2, 1, 1, 1}, kRed);
         b.draw(p, Rect{2, 1, 2, 2}, 5, 5);
     },
     5, 5, kRed},
    {"copyFrom replaces without blending",
     [](Bitmap& b) {
         // Drawing this clear picture would leave the white target as it was, so a result of 0
         // shows that the pixels were replaced.
         b.copyFrom(picture(2, 2, 0x00000000), {0, 0, 2, 2}, 0, 0);
     },
     1, 1, 0},
    {"scaled 2x2 to 6x6 covers its rect",
     [](Bitmap& b) {
         // The rect starts at 1 and is 6 wide, so 6 is the last column and row it covers. The next
         // case looks at 7, the first one outside.
         b.drawScaled(picture(2, 2, kBlue), {1, 1, 6, 6});
     },
     6, 6, kBlue},
    {"scaled leaves the outside alone",
     [](Bitmap& b) {
         b.drawScaled(picture(2, 2, kBlue), {1, 1, 6, 6});
     },
     7, 7, kWhite},
    {"scaled half-transparent picture blends",
     [](Bitmap& b) {
         b.drawScaled(picture(2, 2, 0x80FF0000), {0, 0, 8, 8});
     },
     3, 3, 0xFFFF7F7F},
    {"colour transform halves alpha",
     [](Bitmap& b) {
         // Both arrays are ordered alpha, red, green, blue. Alpha becomes 255 * 0.5, about 0x80,
         // and the colour channels keep their value.
         const double mul[4] = {0.5, 1, 1, 1};
         const double add[4] = {0, 0, 0, 0};
         b.colorTransform(mul, add);
     },
     0, 0, 0x80FFFFFF},
    {"colour transform raises alpha of a half-clear pixel",
     [](Bitmap& b) {
         // Alpha 0x40 doubled gives 0x80, while the red must stay at 0xFF: the transform works on
         // straight colour, not on colour already multiplied by alpha.
         b.fill({0, 0, 1, 1}, 0x40FF0000);
         const double mul[4] = {2, 1, 1, 1};
         const double add[4] = {0, 0, 0, 0};
         b.colorTransform(mul, add);
     },
     0, 0, 0x80FF0000},
    {"colour transform tints",
     [](Bitmap& b) {
         // Red is 255 * 0 + 0x10, green keeps its 255, and blue is multiplied away.
         const double mul[4] = {1, 0, 1, 0};
         const double add[4] = {0, 0x10, 0, 0};
         b.colorTransform(mul, add);
     },
     0, 0, 0xFF10FF00},
};

class PixelTable : public ::testing::TestWithParam<PixelCase> {};

TEST_P(PixelTable, GivesTheExpectedPixel) {
    const PixelCase& c = GetParam();
    Bitmap target(8, 8, kWhite);
    c.draw(target);
    EXPECT_TRUE(near(target.pixelAt(c.x, c.y), c.want)) << c.name;
}

INSTANTIATE_TEST_SUITE_P(Bitmap, PixelTable, ::testing::ValuesIn(kCases), [](const auto& info) {
    std::string n = info.param.name;
    for (char& ch : n) {
        // GoogleTest takes only letters, digits and underscores in these names, and they must be
        // unique, so two case names may not differ in punctuation alone. The cast is needed
        // because isalnum is undefined for negative char values.
        if (!std::isalnum(static_cast<unsigned char>(ch))) ch = '_';
    }
    return n;
});

TEST(Bitmap, DrawsNothingOutsideAndNeverFaults) {
    Bitmap target(8, 8, kWhite);
    const Bitmap src(4, 4, kRed);
    target.draw(src, 100, 100);
    target.draw(src, -100, 3);
    // This source rect ends at -40, so it shares no pixel with the picture.
    target.draw(src, Rect{-50, -50, 10, 10}, 0, 0);
    target.draw(Bitmap(), 0, 0);
    target.drawScaled(src, {0, 0, 0, 5});
    // The only call here that reaches the target. The fill after it ends before 0 and the veil
    // starts at 20, so the pixel at 0,0 must still be plain red.
    target.drawScaled(src, {-1000, -1000, 4000, 4000});  // covers all of it
    target.fill({-5, -5, 3, 3}, kRed);
    target.blendFill({20, 20, 5, 5}, 0, 0.5);
    Bitmap().fill({0, 0, 1, 1}, kRed);
    EXPECT_TRUE(near(target.pixelAt(0, 0), kRed));
    // Reading just outside either side gives 0 instead of touching memory beyond the row.
    EXPECT_EQ(target.pixelAt(-1, 0), 0u);
    EXPECT_EQ(target.pixelAt(8, 0), 0u);
}

TEST(Bitmap, ScalingStretchesEachAxisOnItsOwnAndSmooths) {
    // 100x50, left half red and right half blue, to 200x200: x doubled, y four times.
    Bitmap src(100, 50, kBlue);
    src.fill({0, 0, 50, 50}, kRed);
    Bitmap target(300, 300, kWhite);
    // The target covers x 10 to 209 and y 20 to 219. The source's seam at x 50 lands at 10 + 50 *
    // 2 = 110, so 105 and 115 lie 2.5 source pixels to either side of it, far enough to keep their
    // plain colours.
    target.drawScaled(src, {10, 20, 200, 200});
    EXPECT_TRUE(near(target.pixelAt(10, 20), kRed));
    EXPECT_TRUE(near(target.pixelAt(105, 219), kRed));
    EXPECT_TRUE(near(target.pixelAt(115, 219), kBlue));
    EXPECT_TRUE(near(target.pixelAt(209, 219), kBlue));
    EXPECT_TRUE(near(target.pixelAt(210, 219), kWhite));
    EXPECT_TRUE(near(target.pixelAt(209, 220), kWhite));
    // The seam between the halves is smoothed, not a hard step.
    const uint32_t seam = target.pixelAt(110, 100);
    // Red and blue must both be present at the seam; a hard step would leave one of them at 0.
    EXPECT_GT(chan(seam, 16), 0x20);
    EXPECT_GT(chan(seam, 0), 0x20);
}

TEST(Bitmap, ScaledToItsOwnSizeIsAPlainDraw) {
    Bitmap src(3, 3, 0x80FF0000);
    src.fill({1, 1, 1, 1}, kBlue);
    Bitmap a(8, 8, kWhite);
    Bitmap b(8, 8, kWhite);
    a.drawScaled(src, {2, 2, 3, 3});
    b.draw(src, 2, 2);
    for (int y = 0; y < 8; ++y) {
        // Compared exactly, with no tolerance, so the two ways of drawing must also round alike
        // for the translucent pixels.
        for (int x = 0; x < 8; ++x) EXPECT_EQ(a.pixelAt(x, y), b.pixelAt(x, y)) << x << "," << y;
    }
}

TEST(Bitmap, TracksOpacity) {
    Bitmap b(4, 4, kWhite);
    EXPECT_TRUE(b.opaque());
    // A single translucent pixel is enough to make the whole bitmap not opaque.
    b.fill({0, 0, 1, 1}, 0x80000000);
    EXPECT_FALSE(b.opaque());
    // An opaque fill over the full area brings the flag back without a call to recomputeOpaque.
    b.fill({0, 0, 4, 4}, kBlue);
    EXPECT_TRUE(b.opaque());
    b.copyFrom(Bitmap(2, 2, 0), {0, 0, 2, 2}, 1, 1);
    EXPECT_FALSE(b.opaque());
    // Working the flag out again must agree, since the copied clear pixels are still there.
    b.recomputeOpaque();
    EXPECT_FALSE(b.opaque());
    EXPECT_FALSE(Bitmap().opaque());
}

// Copies share their pixels until one of them is written: every way of
// writing must leave the other copies as they were.
TEST(Bitmap, ACopyIsChangedAloneWhicheverWayItIsWritten) {
    const Bitmap red(2, 2, kRed);
    const Bitmap halfBlue(2, 2, 0x800000FF);
    const double fade[4] = {0.5, 1, 1, 1};
    const double zero[4] = {0, 0, 0, 0};
    struct Write {
        const char* name;
        // A std::function, because some of these writers capture the pictures and arrays above.
        std::function<void(Bitmap&)> apply;
    };
    const Write writes[] = {
        {"fill",
         [](Bitmap& b) {
             b.fill({0, 0, 1, 1}, kRed);
         }},
        {"blendFill",
         [](Bitmap& b) {
             b.blendFill({0, 0, 1, 1}, kRed, 0.5);
         }},
        {"draw opaque", [&](Bitmap& b) { b.draw(red, 0, 0); }},
        {"draw blended", [&](Bitmap& b) { b.draw(halfBlue, 0, 0); }},
        {"drawScaled",
         [&](Bitmap& b) {
             b.drawScaled(halfBlue, {0, 0, 3, 3});
         }},
        {"colorTransform", [&](Bitmap& b) { b.colorTransform(fade, zero); }},
        {"copyFrom",
         [&](Bitmap& b) {
             b.copyFrom(red, {0, 0, 1, 1}, 0, 0);
         }},
        {"pixels", [](Bitmap& b) { b.pixels()[0] = 0xFFFF0000u; }},
    };
    for (const Write& w : writes) {
        const Bitmap original(4, 4, kWhite);
        Bitmap copy = original;
        // Checked before the write, since otherwise the original would stay unchanged even if
        // writing never separated the copies.
        EXPECT_TRUE(copy.sharesPixelsWith(original)) << w.name;
        w.apply(copy);
        EXPECT_FALSE(copy.sharesPixelsWith(original)) << w.name;
        // Each writer has to alter the pixel at 0,0, or this check fails; keep that in mind when
        // adding one.
        EXPECT_NE(copy.pixelAt(0, 0), kWhite) << w.name;
        for (int y = 0; y < 4; ++y) {
            for (int x = 0; x < 4; ++x) EXPECT_EQ(original.pixelAt(x, y), kWhite) << w.name;
        }
    }
}

TEST(Bitmap, AssigningToAnOwnBitmapOfTheSameSizeCopiesIntoItsPixels) {
    Bitmap frame(3, 2, kWhite);
    const uint32_t* before = frame.pixels();
    // Both shapes hold 6 pixels, so the existing storage fits. Only the width and height change,
    // and the pixel at 1,2 exists in the new shape alone.
    Bitmap next(2, 3, kBlue);  // same number of pixels, other shape
    frame = next;
    EXPECT_EQ(frame.pixels(), before);
    EXPECT_FALSE(frame.sharesPixelsWith(next));
    EXPECT_EQ(frame.width(), 2);
    EXPECT_EQ(frame.pixelAt(1, 2), kBlue);
    // The values were copied, so a later write to the source must not show in the frame.
    next.fill({0, 0, 2, 3}, kRed);
    EXPECT_EQ(frame.pixelAt(1, 2), kBlue);

    // Of another size, or while shared, the pixels are shared instead.
    Bitmap small(1, 1, kRed);
    small = next;
    EXPECT_TRUE(small.sharesPixelsWith(next));
    EXPECT_EQ(small.pixelAt(1, 2), kRed);
    // With this second holder of the frame's pixels, assigning in place would change the keeper
    // too. The frame must therefore let go of them and share the new ones, and the keeper stays
    // blue.
    const Bitmap keeper = frame;
    frame = next;
    EXPECT_TRUE(frame.sharesPixelsWith(next));
    EXPECT_EQ(keeper.pixelAt(1, 2), kBlue);
}

TEST(Bitmap, ALargeBitmapOnPagesOfItsOwnHoldsEveryPixel) {
    // Large enough for a mapping of its own, and not a whole number of pages.
    constexpr int kW = 1501;
    // 1501 * 1001 pixels of 4 bytes are 6,010,004 bytes, which is 1,172 bytes more than 1,467
    // pages of 4096.
    constexpr int kH = 1001;
    Bitmap big(kW, kH, kRed);
    EXPECT_EQ(big.pixelAt(0, 0), kRed);
    EXPECT_EQ(big.pixelAt(kW - 1, kH - 1), kRed);
    Bitmap copy = big;
    // Writing to the copy makes it take storage of its own; the last pixel is checked in both, as
    // it lies at the very end of the buffer.
    copy.fill({kW - 2, kH - 2, 2, 2}, kBlue);
    EXPECT_EQ(copy.pixelAt(kW - 1, kH - 1), kBlue);
    EXPECT_EQ(big.pixelAt(kW - 1, kH - 1), kRed);
    Bitmap blank = Bitmap::forOverwrite(kW, kH);
    std::fill_n(blank.pixels(), size_t{kW} * kH, 0xFF00FF00u);
    // The pixels were written through the raw pointer, so the opacity is worked out once they are
    // all in place.
    blank.recomputeOpaque();
    EXPECT_TRUE(blank.opaque());
    EXPECT_EQ(blank.pixelAt(kW - 1, kH - 1), 0xFF00FF00u);
}

TEST(Bitmap, SavesAPngThatDecodesBack) {
    platform::initImageCodecs();
    Bitmap b(5, 3, 0x00000000);
    b.fill({0, 0, 2, 3}, kRed);
    // The two fills together cover the whole picture, leaving nothing of the clear background it
    // started with.
    b.fill({2, 0, 3, 3}, 0x80336699);
    const ScratchFolder dir("froth-bitmap");
    const auto path = dir / "saved.png";
    ASSERT_TRUE(b.savePng(path.c_str()));
    std::string error;
    const auto back = platform::decodeImageFile(path.string(), error);
    ASSERT_TRUE(back) << error;
    EXPECT_EQ(back->width(), 5);
    EXPECT_EQ(back->height(), 3);
    EXPECT_TRUE(near(back->pixelAt(0, 0), kRed));
    // The last pixel of the last row, so a wrong row length or a lost row would show. The
    // translucent colour gets a wider tolerance than the opaque one.
    EXPECT_TRUE(near(back->pixelAt(4, 2), 0x80336699, 2));
    EXPECT_FALSE(back->opaque());
}

TEST(Bitmap, DecodesJpegAndPalettePictures) {
    // The pictures are made by an outside program, so the test is skipped where the shell cannot
    // find it.
    if (std::system("command -v convert >/dev/null 2>&1") != 0) GTEST_SKIP() << "no ImageMagick";
    platform::initImageCodecs();
    const ScratchFolder dir("froth-decode");
    struct Case {
        const char* file;
        const char* recipe;  // how ImageMagick makes the picture
        uint32_t want;
    };
    const Case cases[] = {
        {"red.jpg", "xc:#FF0000", kRed},
        {"green8.png", "xc:#00FF00 PNG8:", 0xFF00FF00},
        {"clear8.png", "xc:#00FF0000 PNG8:", 0},  // a clear palette entry
        {"grey.jpg", "xc:#808080 -colorspace Gray ", 0xFF808080},
        {"blue.bmp", "xc:#0000FF", kBlue},  // neither PNG nor JPEG
    };
    for (const Case& c : cases) {
        const std::string recipe = c.recipe;
        // The recipe is split at its first space. The first part names the source, and the rest
        // goes directly before the output path: "xc:#00FF00 PNG8:" ends as "xc:#00FF00
        // PNG8:<path>". That is why the grey recipe needs its trailing space. The # stands inside
        // a word, so the shell does not take it for a comment.
        const size_t colon = recipe.find(' ');
        const std::string prefix = colon == std::string::npos ? "" : recipe.substr(colon + 1);
        const std::string cmd = "convert -size 4x3 " + recipe.substr(0, colon) + " " + prefix +
                                (dir / c.file).string() + " 2>/dev/null";
        ASSERT_EQ(std::system(cmd.c_str()), 0) << cmd;
        std::string error;
        const auto img = platform::decodeImageFile((dir / c.file).string(), error);
        ASSERT_TRUE(img) << error;
        EXPECT_EQ(img->width(), 4);
        // JPEG does not keep colours exactly, hence the tolerance of 3.
        EXPECT_TRUE(near(img->pixelAt(2, 1), c.want, 3)) << c.file;
        EXPECT_EQ(img->opaque(), (c.want >> 24) == 0xFF) << c.file;
    }
}

TEST(Bitmap, DecodeReportsAMissingFile) {
    std::string error;
    EXPECT_FALSE(platform::decodeImageFile("/nonexistent/picture.png", error));
    // The message has to contain the path, so a failed load can be traced to its file.
    EXPECT_NE(error.find("/nonexistent/picture.png"), std::string::npos);
}

TEST(Bitmap, DecodeReportsABrokenFileByName) {
    platform::initImageCodecs();
    const ScratchFolder dir("froth-broken");
    const auto whole = dir / "whole.png";
    ASSERT_TRUE(Bitmap(64, 64, 0x80336699).savePng(whole.c_str()));
    std::ifstream in(whole, std::ios::binary);
    // The extra parentheses keep this from being read as a function declaration.
    const std::string png((std::istreambuf_iterator<char>(in)), {});
    // A PNG cut short, and a JPEG whose header is not one.
    const std::pair<const char*, std::string> broken[] = {
        {"cut.png", png.substr(0, png.size() / 2)},
        {"bad.jpg", std::string("\xFF\xD8\xFF\xE0 not a JPEG header at all")},
    };
    for (const auto& [name, bytes] : broken) {
        const auto path = dir / name;
        // The temporary stream closes at the end of this statement, so the bytes are on disk
        // before the decoder opens the file.
        std::ofstream(path, std::ios::binary) << bytes;
        std::string error;
        EXPECT_FALSE(platform::decodeImageFile(path.string(), error)) << name;
        EXPECT_NE(error.find(path.string()), std::string::npos) << error;
    }
}

}  // namespace
