/*
 * Opens, sizes, closes and draws a modal box. Alert(), Ask() and None() store the text, clear the
 * answers, set the kind, have checkWidth() work out the size and only then mark the box open
 * through setPopUpGenereted(). renderer() works from that stored state and places the buttons
 * afresh whenever it draws them. reInit() supplies the background and the button sheets, so it has
 * to come first.
 */
#include "CustomBox/MyDialogBox.h"

#include "constants/Constants.h"
#include "interfaces/GameContext.h"
#include "locale/UIMessageCodes.h"
#include "resource/ResManager.h"
#include "tools/DVSoundManager.h"
#include "tools/Graphics.h"

namespace {
// The login-confirmation question waits this long before it is drawn.
constexpr int LOGIN_CONFIRMATION_DELAY_MS = -3000;
constexpr int FIRST_LINE_GAP = 30;
constexpr int LOW_BOX_HEIGHT = 200;
constexpr int LOW_BOX_GROWTH = 30;
}  // namespace

MyDialogBox::MyDialogBox(GameContext& ctx, int font)
    : DialogBox(ctx, font, ctx.constants.DIALOGBOX_DEFAULT_TEXT_SIZE, 40) {
    dialogItems[0].id = 0;
    dialogItems[1].id = 1;
}

void MyDialogBox::reInit() {
    const ResManager& res = ctx_.res;
    background = res.getImage(ResManager::lOW_LEVEL_POP_UP_SCREEN);
    yesButton = res.getImage(ResManager::RIGHT_BUTTON);
    noButton = res.getImage(ResManager::CANCEL_BUTTON);
    dialogItems[0].setSheet(yesButton, yesButton);
    dialogItems[1].setSheet(noButton, yesButton);
}

void MyDialogBox::Alert(std::optional<std::string> message) {
    // Closes the earlier box while its text and answer are still in place: the rate-us test in
    // setPopUpGenereted() reads both, and the lines below overwrite them.
    setPopUpGenereted(false);
    timeDelayToRender = 0;
    text = std::move(message);
    YES = NO = false;
    setKind(true, false, false);
    checkWidth();
    setPopUpGenereted(true);
}

void MyDialogBox::Ask(std::optional<std::string> message) {
    text = std::move(message);
    // textIs() is given only the message code, so the new text has to be stored first.
    timeDelayToRender =
        textIs(UIMessageCodes::CLICK_IF_LOGIN_WAS_SUCCESS) ? LOGIN_CONFIRMATION_DELAY_MS : 0;
    YES = NO = false;
    setKind(false, true, false);
    checkWidth();
    setPopUpGenereted(true);
}

void MyDialogBox::None(std::optional<std::string> message) {
    text = std::move(message);
    YES = NO = false;
    setKind(false, false, true);
    checkWidth();
    setPopUpGenereted(true);
}

void MyDialogBox::checkWidth() {
    for (BoxButton& button : dialogItems) button.look = 0;
    textVector.clear();
    const Constants& c = ctx_.constants;
    // Set before the early return, so a box without text does not keep the previous box's size.
    width = c.MY_DIALOGBOX_INITIAL_WIDTH;
    height = c.MY_DIALOGBOX_INITIAL_HEIGHT;
    // An absent text keeps the starting size and draws no line.
    if (!text) return;
    size({c.MY_DIALOGBOX_INITIAL_WIDTH, c.MY_DIALOGBOX_INITIAL_HEIGHT,
          c.MY_DIALOG_BOX_TEXT_WRAPPING_WIDTH, c.MYDIALOGBOX_WRAPPING_TEXT_INC_X},
         *text);
}

void MyDialogBox::padLowBox() {
    textPaddingY = FIRST_LINE_GAP;
    // A height of 200 becomes 230, while 201 stays as it is.
    if (height <= LOW_BOX_HEIGHT) height += LOW_BOX_GROWTH;
}

// The same offset by which renderer() shifts the buttons from the box's bottom edge; the two have
// to change together.
int MyDialogBox::buttonOverhang() const {
    return static_cast<int>(ctx_.constants.MYDIALOGBOX_PADDING_Y);
}

void MyDialogBox::setPopUpGenereted(bool shown) {
    if (shown) ctx_.music.stopSound();
    timeForNonePopup = 0;
    popUpGenerated = shown;
    // Closing the rate-us question answered no moves the match on, whoever closes it.
    if (!shown && NO && match_ && textIs(UIMessageCodes::RATE_US_MSG)) match_->switchToNextLevel();
    // Cleared last, because the rate-us test above reads NO. Opening passes here too, so a box
    // starts unanswered.
    YES = NO = false;
}

// Gives both buttons whatever the kind of box, though renderer() places the second only for a
// question.
std::vector<BoxButton*> MyDialogBox::buttonsInUse() {
    return {&dialogItems[0], &dialogItems[1]};
}

void MyDialogBox::renderer() {
    if (!popUpGenerated || !text || timeDelayToRender <= 0) return;
    const Constants& c = ctx_.constants;
    Graphics& g = ctx_.graphics;
    g.transparency(c.COLOR_BLACK, 0.5);
    const double left = c.CANVAS_WIDTH / 2 - width / 2.0;
    const double top = c.CANVAS_HEIGHT / 2 - height / 2.0 + c.STATUS_BAR_ADJ_Y / 2;
    if (background)
        g.drawScaledImage(*background, static_cast<int>(left), static_cast<int>(top), width,
                          height);
    const int gap = isNone ? c.MYDIALOGBOX_NONE_TEXT_PADDING_Y : c.MYDIALOGBOX_TEXT_PADDING_Y;
    drawLines(static_cast<int>(left + width / 2.0), top + textPaddingY + gap,
              {static_cast<int>(left), static_cast<int>(top), width, height});
    if (isNone) return;
    BoxButton& yes = dialogItems[0];
    BoxButton& no = dialogItems[1];
    const double buttonY = top + height - yes.frameHeight + c.MYDIALOGBOX_PADDING_Y;
    if (isAsk) {
        const double centre = left + width / 2.0;
        // Each button is centred one padding away from the box's middle: with a centre of 400,
        // frames 100 wide and a padding of 60, the two calls get x 290 and 410.
        yes.place(static_cast<int>(centre - yes.frameWidth / 2.0 - c.MYDIALOGBOX_PADDING_X),
                  static_cast<int>(buttonY));
        no.place(static_cast<int>(centre - no.frameWidth / 2.0 + c.MYDIALOGBOX_PADDING_X),
                 static_cast<int>(buttonY));
        yes.draw(g);
        no.draw(g);
    } else {
        yes.place(static_cast<int>(c.CANVAS_WIDTH / 2 - yes.frameWidth / 2.0),
                  static_cast<int>(buttonY));
        yes.draw(g);
    }
}
