// The two dialog boxes: sizing from the text, first drawing, touch answers
// and what closing does.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "drive/Driver.h"
#include "locale/UIMessageCodes.h"
#include "play/PlaySession.h"
#include "resource/ResManager.h"
#include "shell/ShellFixture.h"
#include "tools/SystemFont.h"

using namespace shelltest;
using nlohmann::json;

namespace {

struct Boxes : GameRun {
    Boxes() : GameRun(1280, 720) {
        EXPECT_TRUE(load());
        playOpening();
        log.calls.clear();
    }
    MyDialogBox& plain() { return canvas().dialogBox(); }
    DialogBoxWithIcon& icon() { return canvas().iconBox(); }
    int width(const std::string& s, int size) {
        return canvas().context().systemFont.getStringWidth(s, size);
    }
    int lineHeight(int size) { return canvas().context().systemFont.getStringHeight(size); }
    // The final height for a height before the low-box rule.
    static int plainFinal(int before) { return before <= 200 ? before - 20 : before - 50; }
    // A corner pixel of the last frame shown: not transparent once a veil is drawn.
    uint32_t corner() { return platform->lastFrame().pixelAt(2, 2); }
};

}  // namespace

TEST(DialogBoxSizing, APlainBoxIsAsWideAsItsLinesPlusTheIncrease) {
    Boxes g;
    const Constants& c = g.constants();
    const int size = c.DIALOGBOX_DEFAULT_TEXT_SIZE;
    const int L = g.lineHeight(size);

    // One short line: its own width, even below the starting width.
    g.plain().Alert(std::string("Hi"));
    EXPECT_EQ(g.plain().width, g.width("Hi", size) + c.MYDIALOGBOX_WRAPPING_TEXT_INC_X);
    EXPECT_EQ(g.plain().height, Boxes::plainFinal(c.MY_DIALOGBOX_INITIAL_HEIGHT - L));
    EXPECT_EQ(g.plain().textVector, std::vector<std::string>{"Hi"});

    // A trailing bar makes a second, empty line and keeps the starting width.
    g.plain().Alert(std::string("Hi|"));
    EXPECT_EQ(g.plain().textVector, (std::vector<std::string>{"Hi", ""}));
    EXPECT_EQ(g.plain().width, c.MY_DIALOGBOX_INITIAL_WIDTH + c.MYDIALOGBOX_WRAPPING_TEXT_INC_X);
    EXPECT_EQ(g.plain().height, Boxes::plainFinal(c.MY_DIALOGBOX_INITIAL_HEIGHT + L));

    // A line wider than the wrap width is broken into rows measured in the
    // bitmap font (three pixels a letter in the stand-in font).
    std::string longText;
    for (int i = 0; i < 30; ++i) longText += "aaaaaaaaaa ";
    g.plain().Alert(longText);
    const std::size_t rows = g.plain().textVector.size();
    EXPECT_GT(rows, 1u);
    EXPECT_EQ(g.plain().height,
              Boxes::plainFinal(c.MY_DIALOGBOX_INITIAL_HEIGHT + static_cast<int>(rows - 1) * L));

    // An absent text keeps the starting size and has no line.
    g.plain().Alert(std::nullopt);
    EXPECT_EQ(g.plain().width, c.MY_DIALOGBOX_INITIAL_WIDTH);
    EXPECT_TRUE(g.plain().textVector.empty());
}

TEST(DialogBoxSizing, ThePictureBoxUsesBigButtonsFromHalfTheCanvasWidth) {
    Boxes g;
    const Constants& c = g.constants();
    DialogBoxWithIcon& box = g.icon();
    box.Ask(std::string("Go on?"));
    EXPECT_EQ(box.dialogItemYes, &box.dialogItemSmallYes);
    const int half = static_cast<int>(c.CANVAS_HALF_WIDTH);
    const platform::Bitmap wide(half, 100, 0xFF000000u);
    box.setBackground(&wide);
    EXPECT_EQ(box.width, half);
    EXPECT_EQ(box.dialogItemYes, &box.dialogItemBigYes);
    EXPECT_EQ(box.dialogItemNo, &box.dialogItemBigNo);
    box.setBackground(nullptr);  // back to the default background and its size
    EXPECT_EQ(box.dialogItemYes, &box.dialogItemSmallYes);
    EXPECT_EQ(box.width, 300);
}

TEST(DialogBoxDrawing, ABoxIsDrawnFromTheFrameAfterItOpensAndTheLoginConfirmationLater) {
    Boxes g;
    g.frames(1);
    EXPECT_EQ(g.corner(), 0u);  // the recording menus draw nothing
    g.plain().Alert(std::string("Cheers!"));
    g.frames(1);
    EXPECT_NE(g.corner(), 0u);  // the veil
    g.plain().setPopUpGenereted(false);

    g.plain().Ask(
        g.canvas().context().locale.getMessage(UIMessageCodes::CLICK_IF_LOGIN_WAS_SUCCESS));
    g.frames(150);  // 2,400 ms of the 3,000 hidden ones
    EXPECT_EQ(g.corner(), 0u);
    // Back from the background, it shows at once.
    g.platform->deactivate();
    g.platform->activate();
    g.frames(1);
    EXPECT_NE(g.corner(), 0u);
}

TEST(DialogBoxTouch, AQuestionAnswersOnlyOnAButtonAnAlertAnywhere) {
    Boxes g;
    MyDialogBox& box = g.plain();
    box.Ask(std::string("Another?"));
    g.frames(1);  // drawn, so its buttons are placed
    const Bounds yes = box.dialogItems[0].bounds();
    const Bounds no = box.dialogItems[1].bounds();
    box.touchPressed(yes.x + 1, yes.y + 1);
    EXPECT_EQ(box.dialogItems[0].look, 1);
    box.touchRelesed(2, 2);  // outside both
    EXPECT_FALSE(box.YES || box.NO);
    EXPECT_EQ(box.dialogItems[0].look, 0);
    EXPECT_TRUE(box.isPopUpGenerated());
    box.touchRelesed(no.x + no.width, no.y + no.height);  // edges count as inside
    EXPECT_TRUE(box.NO);
    EXPECT_FALSE(box.YES);

    box.Alert(std::string("Done"));
    g.frames(1);
    // An alert's one button sits in the middle, hanging below the box's bottom edge.
    const Constants& c = g.constants();
    EXPECT_EQ(box.dialogItems[0].x, static_cast<int>(c.CANVAS_WIDTH / 2) - BUTTON_W / 2);
    const double top = c.CANVAS_HEIGHT / 2 - box.height / 2.0;
    EXPECT_EQ(box.dialogItems[0].y,
              static_cast<int>(top + box.height - BUTTON_H + c.MYDIALOGBOX_PADDING_Y));
    box.touchRelesed(1, 1);
    EXPECT_TRUE(box.YES && box.NO);

    box.None(std::string("Wait"));
    box.touchPressed(1, 1);
    box.touchRelesed(1, 1);
    EXPECT_FALSE(box.YES || box.NO);
}

TEST(DialogBoxOpening, ThePictureBoxDropsAnAlertWhileOpenButAQuestionReplacesIt) {
    Boxes g;
    DialogBoxWithIcon& box = g.icon();
    box.Alert(std::string("first"));
    box.Alert(std::string("second"));
    EXPECT_EQ(box.getMessage(), "first");
    box.Ask(std::string("third"));
    EXPECT_EQ(box.getMessage(), "third");
    EXPECT_TRUE(box.isAsk);

    // Closing restores the text's look but keeps the popup id.
    box.setFontColor(0x123456);
    box.setFontSize(99);
    box.setPopupId(5);
    box.setPopUpGenereted(false);
    EXPECT_EQ(box.getFontColor(), 0xFFFFFFu);
    EXPECT_EQ(box.getFontSize(), g.constants().DIALOGBOX_WITH_ICON_DEFAULT_TEXT_SIZE);
    EXPECT_EQ(box.getPopupId(), 5);
    // An absent text shows one space.
    box.Alert(std::nullopt);
    EXPECT_EQ(box.getMessage(), " ");
}

TEST(DialogBoxOpening, ClosingTheRateUsQuestionAnsweredNoMovesTheMatchOn) {
    Boxes g;
    MyDialogBox& box = g.plain();
    const auto rateUs = g.canvas().context().locale.getMessage(UIMessageCodes::RATE_US_MSG);
    box.Ask(rateUs);
    box.YES = true;
    box.setPopUpGenereted(false);
    EXPECT_FALSE(g.log.has("match.switchToNextLevel"));
    box.Ask(rateUs);
    box.NO = true;
    // An alert opening first closes the pending question, with its effects.
    box.Alert(std::string("Thanks"));
    EXPECT_TRUE(g.log.has("match.switchToNextLevel"));
    EXPECT_FALSE(box.NO);
}

TEST(DialogBoxOpening, WithBothBoxesOpenOnlyThePlainBoxAdvances) {
    Boxes g;
    const auto waiting = g.canvas().context().locale.getMessage(UIMessageCodes::FB_SYNC_MESSAGE);
    g.icon().None(std::string("picture box"));
    g.plain().None(waiting);
    // A box without buttons answers yes by itself after more than 10 s; only
    // the plain box's clock runs while both are open.
    const int tenSeconds = 10000 / GameRun::FRAME_MS + 2;
    g.frames(tenSeconds);
    EXPECT_FALSE(g.plain().isPopUpGenerated());
    ASSERT_TRUE(g.icon().isPopUpGenerated());
    EXPECT_FALSE(g.icon().YES) << "the picture box's clock ran while the plain box was open";
    EXPECT_LT(g.icon().timeForNonePopup, 2 * GameRun::FRAME_MS);
    g.frames(tenSeconds);
    EXPECT_TRUE(g.icon().YES || !g.icon().isPopUpGenerated());
}

// Where the picture box starts its text: beside a picture on the left, and
// centred in the box once the picture is taken away again.
TEST(DialogBoxDrawing, ThePictureBoxTextStandsBesideItsPictureOrCentred) {
    Boxes g;
    const Constants& c = g.constants();
    DialogBoxWithIcon& box = g.icon();
    const platform::Bitmap picture(60, 40, 0xFF00FF00u);
    box.setDialogImage(&picture, DialogBoxWithIcon::ALIGN_IMAGE_LEFT);
    box.Ask(std::string("Go on?"));
    g.frames(1);
    const double left = c.CANVAS_WIDTH / 2 - (box.width + 60) / 2.0;
    EXPECT_DOUBLE_EQ(box.textDialogboxX, left + 60 + box.width / 2.0);
    box.setPopUpGenereted(false);

    box.setDialogImage(nullptr, DialogBoxWithIcon::ALIGN_IMAGE_NONE);
    box.Ask(std::string("Go on?"));
    g.frames(1);
    EXPECT_DOUBLE_EQ(box.textDialogboxX, c.CANVAS_WIDTH / 2.0);
    const double top = c.CANVAS_HEIGHT / 2 - box.height / 2.0 + c.STATUS_BAR_ADJ_Y / 2;
    EXPECT_DOUBLE_EQ(box.textStartY, top + box.textPaddingY + c.PADDING_TEXT_FOR_DIALOG_BOX);
}

// A service's message of any length shows only what fits its box, which
// stays on the canvas with its button, and the button still answers. Real
// pictures and fonts, every screen size.
TEST(DialogBoxSizing, AnOverlongMessageIsCutToTheBoxAndItsButtonStaysOnTheCanvas) {
    if (!play::haveBakedPictures()) GTEST_SKIP() << "no baked pictures in the build";
    std::string words;
    while (words.size() < 60000) words += "The server says no. ";
    std::string bars;
    for (int i = 0; i < 20; ++i) bars += std::string(3000, 'x') + "|";
    struct Message {
        const char* name;
        const std::string* text;
    };
    for (const ScreenCase& screen : everyScreen()) {
        play::Session s(play::freshDataFolder("long-alert"), {screen.width, screen.height});
        ASSERT_TRUE(s.toMainMenu());
        GameCanvas& canvas = *s.driver().canvas();
        for (const Message& m : {Message{"60,000 characters of words", &words},
                                 Message{"twenty unbroken lines of 3,000", &bars}}) {
            SCOPED_TRACE(std::string(m.name) + " on " + std::to_string(screen.width) + "x" +
                         std::to_string(screen.height));
            canvas.onErrorRecieved(*m.text);
            s.frames(2);
            const MyDialogBox& box = canvas.dialogBox();
            const Constants& c = s.c();
            ASSERT_TRUE(box.isPopUpGenerated());
            EXPECT_EQ(box.getMessage(), *m.text);  // the text itself is kept whole
            ASSERT_FALSE(box.textVector.empty());
            EXPECT_TRUE(box.textVector.back().ends_with("\u2026")) << box.textVector.back();
            // The box, in the canvas bitmap's pixels.
            const double left = c.CANVAS_WIDTH / 2 - box.width / 2.0;
            const double top = c.CANVAS_HEIGHT / 2 - box.height / 2.0 - c.STATUS_BAR_ADJ_Y / 2;
            EXPECT_GE(left, 0);
            EXPECT_LE(left + box.width, c.CANVAS_WIDTH);
            EXPECT_GE(top, 0);
            EXPECT_LE(top + box.height, c.MIDLET_HEIGHT);
            const int lineHeight = canvas.context().systemFont.getStringHeight(box.fontSize);
            const double textBottom = top + box.textPaddingY + c.MYDIALOGBOX_TEXT_PADDING_Y +
                                      static_cast<double>(box.textVector.size()) * lineHeight;
            EXPECT_LE(textBottom, top + box.height);
            for (const std::string& line : box.textVector)
                EXPECT_LE(canvas.context().systemFont.getStringWidth(line, box.fontSize),
                          box.width);
            // The alert's one button, in screen pixels, and a tap on it.
            const json buttons = s.status()["buttons"];
            ASSERT_EQ(buttons.size(), 1u);
            const json& b = buttons[0];
            EXPECT_GE(b["x"].get<int>(), 0);
            EXPECT_GE(b["y"].get<int>(), 0);
            EXPECT_LE(b["x"].get<int>() + b["width"].get<int>(), screen.width);
            EXPECT_LE(b["y"].get<int>() + b["height"].get<int>(), screen.height);
            ASSERT_TRUE(s.tap(b["id"].get<int>()));
            EXPECT_FALSE(box.isPopUpGenerated());
        }
    }
}
