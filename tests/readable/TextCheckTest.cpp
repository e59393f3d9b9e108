// The readability check itself, on small scenes drawn through the real
// drawing layer and text engine: each kind of fault it must name, and the
// texts it must let pass.
#include <gtest/gtest.h>

#include <functional>

#include "platform/TextEngine.h"
#include "readable/TextCheck.h"
#include "tools/Graphics.h"
#include "tools/SystemFont.h"

namespace {

using readable::Fault;

// The two fill colours carry an opaque alpha byte for the bitmap, while the two text colours are
// plain RGB.
constexpr uint32_t DARK = 0xFF202020;
constexpr uint32_t LIGHT = 0xFFF0F0F0;
constexpr uint32_t WHITE = 0xFFFFFF;
constexpr uint32_t BLACK = 0x000000;
constexpr int SIZE = 20;

// A 400 by 200 canvas with a real text engine. A test passes its scene to judge as a function,
// because the scene has to be drawn twice: once to record the texts and once to get the background
// without them.
class ReadableCheck : public testing::Test {
  protected:
    ReadableCheck()
        : engine_(platform::makeTextEngine()),
          g_(*engine_, {400, 200, 200, 0}),
          font_(g_, fonts_) {}

    // Draws the scene with its texts, then without them, and judges it.
    std::vector<Fault> judge(const std::function<void()>& scene,
                             std::vector<platform::Rect> buttons = {}) {
        // The recorder is tied to this canvas, so the scenes must draw into g_.canvas() for their
        // texts to be judged.
        readable::TextRecorder recorder(g_.canvas());
        g_.setTextObserver(&recorder);
        drawScene(scene);
        // The second pass repeats the scene with its texts held back. Fills still happen, so light
        // patches and buttons stay in the background that contrast is measured against.
        recorder.hiding = true;
        drawScene(scene);
        // The drawing layer outlives this local recorder, so it must let go of the pointer before
        // the function returns.
        g_.setTextObserver(nullptr);
        const platform::Bitmap background = readable::overBlack(g_.canvas());
        // The frame points at the local background bitmap, so it has to be judged here. The faults
        // go back by value.
        readable::Frame frame{400, 200, &background, std::move(recorder.texts), std::move(buttons)};
        return readable::judgeFrame(frame);
    }

    void line(const std::string& text, int x, int baseline, uint32_t colour = WHITE,
              int size = SIZE) {
        font_.drawString(text, x, baseline, g_.canvas(), colour, size, SystemFont::ALIGN_LEFT);
    }

    // Declaration order matters: the drawing layer is built from the engine, and the font from the
    // drawing layer and the font manager.
    std::unique_ptr<platform::TextEngine> engine_;
    Graphics g_;
    SystemFontManager fonts_;
    SystemFont font_;

  private:
    // Starts from a plain dark canvas, which wipes the glyphs of the pass before. A scene must
    // draw the same things on both calls.
    void drawScene(const std::function<void()>& scene) {
        g_.canvas().fill({0, 0, 400, 200}, DARK);
        scene();
    }
};

std::string kinds(const std::vector<Fault>& faults) {
    std::string out;
    for (const Fault& f : faults) out += "\"" + f.text + "\" " + f.what + "\n";
    return out;
}

// The text must match in full, but the description may be just a part of the fault's wording.
bool found(const std::vector<Fault>& faults, const std::string& text, const std::string& what) {
    return std::any_of(faults.begin(), faults.end(), [&](const Fault& f) {
        return f.text == text && f.what.find(what) != std::string::npos;
    });
}

TEST_F(ReadableCheck, PassesWellPlacedTextsAndLabels) {
    const platform::Rect button{200, 120, 160, 60};
    const auto faults = judge(
        [&] {
            line("Plain and clear", 20, 40);
            font_.drawWrappedString("Two short|lines", 20, 60, 160, 80, g_.canvas(), WHITE, SIZE,
                                    SystemFont::ALIGN_LEFT);
            g_.canvas().fill(button, LIGHT);
            // The label is drawn while the scope holding the button's rectangle is alive. "On it"
            // in the next test is drawn without one and counts as lying over a button.
            const Graphics::TextBoxScope label(g_, button);
            font_.drawString("Play", 280, 160, g_.canvas(), BLACK, SIZE, SystemFont::ALIGN_CENTER);
        },
        {button});
    EXPECT_TRUE(faults.empty()) << kinds(faults);
}

TEST_F(ReadableCheck, NamesEachMisplacedText) {
    const platform::Rect button{300, 20, 80, 40};
    const auto faults = judge(
        [&] {
            line("Past the edge", 330, 190);
            // Three lines of 20 px need 60 px and the box has 50, so "three" runs over while "one"
            // still fits.
            font_.drawWrappedString("one|two|three|four", 20, 10, 100, 50, g_.canvas(), WHITE, SIZE,
                                    SystemFont::ALIGN_LEFT);
            line("Under", 160, 60);
            // Five pixels right of "Under" and two lower, so their glyphs collide. The fault
            // belongs to the later text and quotes the earlier one.
            line("Over", 165, 62);
            line("On it", 310, 45);
        },
        {button});
    EXPECT_TRUE(found(faults, "Past the edge", "reaches outside the canvas")) << kinds(faults);
    EXPECT_TRUE(found(faults, "three", "reaches outside its box")) << kinds(faults);
    EXPECT_FALSE(found(faults, "one", "outside")) << kinds(faults);
    EXPECT_TRUE(found(faults, "Over", "overlaps the text \"Under\"")) << kinds(faults);
    EXPECT_TRUE(found(faults, "On it", "lies over a button it does not label")) << kinds(faults);
}

TEST_F(ReadableCheck, JudgesContrastAgainstTheWorstTenthUnderTheGlyphs) {
    // On the light band: #595959 is well above 4.5:1, #858585 about 3.2:1,
    // enough for large text only.
    const auto faults = judge([&] {
        g_.canvas().fill({0, 0, 400, 90}, LIGHT);
        line("Fine grey", 20, 30, 0x595959);
        // At 26 px the limit is 3:1 and this grey passes; the same grey at 20 px below is held to
        // 4.5:1 and fails.
        line("Large grey", 200, 30, 0x858585, 26);
        line("Small grey", 200, 70, 0x858585, 20);
        line("Dim on dark", 20, 120, 0x404040);
        // The end of this word lies over a light patch.
        g_.canvas().fill({120, 140, 280, 40}, LIGHT);
        // White has about 16:1 on the dark ground but about 1.1:1 on the patch, which starts at x
        // 120. An average could hide the unreadable end; the worst tenth does not.
        line("Half over a patch", 20, 170, WHITE);
    });
    EXPECT_TRUE(found(faults, "Dim on dark", "contrast")) << kinds(faults);
    EXPECT_FALSE(found(faults, "Fine grey", "contrast")) << kinds(faults);
    EXPECT_FALSE(found(faults, "Large grey", "contrast")) << kinds(faults);
    EXPECT_TRUE(found(faults, "Small grey", "contrast")) << kinds(faults);
    EXPECT_TRUE(found(faults, "Half over a patch", "contrast")) << kinds(faults);
}

TEST_F(ReadableCheck, LeavesTextsBehindAVeilAndOffTheCanvasAlone) {
    const auto faults = judge([&] {
        // This grey has about 1.2:1 on the dark ground and would be a fault if the veil on the
        // next line did not cover it.
        line("Under the box", 20, 40, 0x303030);
        g_.transparency(0x000000, 0.5);
        // Drawn after the veil, so it is spared for another reason: it lies wholly above the
        // canvas, unlike a text cut by the edge.
        line("Slid away", 20, -100);
    });
    EXPECT_TRUE(faults.empty()) << kinds(faults);
}

TEST(ReadableContrast, FollowsTheWcagFormula) {
    // Black on white is (1 + 0.05) / (0 + 0.05) = 21, the largest ratio there is. Pure red has
    // luminance 0.2126, which gives 1.05 / 0.2626, about 4.0.
    EXPECT_DOUBLE_EQ(readable::contrastRatio(0x000000, 0xFFFFFF), 21.0);
    EXPECT_NEAR(readable::contrastRatio(0x767676, 0xFFFFFF), 4.54, 0.01);
    EXPECT_NEAR(readable::contrastRatio(0xFF0000, 0xFFFFFF), 4.0, 0.01);
    EXPECT_TRUE(readable::isLargeText(24, false));
    EXPECT_FALSE(readable::isLargeText(23, false));
    EXPECT_TRUE(readable::isLargeText(19, true));
    EXPECT_FALSE(readable::isLargeText(18, true));
}

}  // namespace
