/*
 * Runs the modal box that can hold a picture beside its text: it opens as an alert, a question or
 * a buttonless notice, and draws itself each frame. The openings store text and kind, have
 * `checkWidth` measure the box and pick the small or big button pair, and finish in
 * `setPopUpGenereted`, which also does the closing. `renderer` works out the layout afresh and
 * places the buttons, so touches are tested against the last drawn frame. `reInit` has to supply
 * the pictures first, since a button without a sheet can be neither drawn nor hit.
 */
#include "CustomBox/DialogBoxWithIcon.h"

#include <algorithm>

#include "constants/Constants.h"
#include "interfaces/GameContext.h"
#include "locale/UIMessageCodes.h"
#include "resource/ResManager.h"
#include "tools/DVSoundManager.h"
#include "tools/Graphics.h"

namespace {
// The drawing timer counts up from here and the box is drawn only above 0, so the login question
// stays hidden for its first 3000 ms of frame time.
constexpr int LOGIN_CONFIRMATION_DELAY_MS = -3000;
constexpr int FIRST_LINE_GAP = 30;
constexpr int LOW_BUTTONLESS_GAP = 50;
constexpr int LOW_BOX_HEIGHT = 200;
constexpr int LOW_BOX_GROWTH = 50;
// The two question buttons sit this share of the box width off its centre.
constexpr double BUTTON_SPREAD = 0.3;
}  // namespace

DialogBoxWithIcon::DialogBoxWithIcon(GameContext& ctx, int font)
    : DialogBox(ctx, font, ctx.constants.DIALOGBOX_WITH_ICON_DEFAULT_TEXT_SIZE, 30),
      paddingX(ctx.constants.DIALOGBOX_ICON_PADDING_X) {
    // Both pairs share the ids 0 for yes and 1 for no, so the answer's id does not depend on the
    // box's size.
    dialogItemSmallYes.id = dialogItemBigYes.id = 0;
    dialogItemSmallNo.id = dialogItemBigNo.id = 1;
}

void DialogBoxWithIcon::reInit() {
    const ResManager& res = ctx_.res;
    defaultBackground = res.getImage(ResManager::lOW_LEVEL_POP_UP_SCREEN);
    background = defaultBackground;
    yesButton = res.getImage(ResManager::RIGHT_BUTTON);
    noButton = res.getImage(ResManager::CANCEL_BUTTON);
    yesButtonBig = res.getImage(ResManager::RIGHT_POPUP_BTN_BIG);
    noButtonBig = res.getImage(ResManager::WRONG_POPUP_BTN_BIG);
    dialogItemSmallYes.setSheet(yesButton, yesButton);
    // The no button takes its frame from the yes sheet, which keeps a pair equal in size.
    dialogItemSmallNo.setSheet(noButton, yesButton);
    dialogItemBigYes.setSheet(yesButtonBig, yesButtonBig);
    dialogItemBigNo.setSheet(noButtonBig, yesButtonBig);
}

// -1 stands for no offset and is stored as 0, which `renderer` reads as the default place; a
// passed 0 therefore means the same.
void DialogBoxWithIcon::storeOffsets(int x, int y) {
    dialogboxTextX = x == -1 ? 0 : x;
    dialogboxTextY = y == -1 ? 0 : y;
}

void DialogBoxWithIcon::Alert(std::optional<std::string> message, int x, int y) {
    // An alert does not replace a box that is already open, whereas `Ask` and `None` do.
    if (popUpGenerated) return;
    storeOffsets(x, y);
    timeDelayToRender = 0;
    text = std::move(message);
    YES = NO = false;
    // The kind must be set before `checkWidth`, because `padLowBox` pads a buttonless box
    // differently.
    setKind(true, false, false);
    checkWidth();
    setPopUpGenereted(true);
}

void DialogBoxWithIcon::Ask(std::optional<std::string> message, int x, int y) {
    text = std::move(message);
    // `textIs` compares the stored text, so the message has to be moved into `text` before this.
    timeDelayToRender =
        textIs(UIMessageCodes::CLICK_IF_LOGIN_WAS_SUCCESS) ? LOGIN_CONFIRMATION_DELAY_MS : 0;
    storeOffsets(x, y);
    YES = NO = false;
    setKind(false, true, false);
    checkWidth();
    setPopUpGenereted(true);
}

void DialogBoxWithIcon::None(std::optional<std::string> message, int x, int y) {
    storeOffsets(x, y);
    text = std::move(message);
    YES = NO = false;
    setKind(false, false, true);
    checkWidth();
    setPopUpGenereted(true);
}

void DialogBoxWithIcon::checkWidth() {
    for (BoxButton* b :
         {&dialogItemSmallYes, &dialogItemSmallNo, &dialogItemBigYes, &dialogItemBigNo})
        b->look = 0;
    usePairFor(0);
    textVector.clear();
    // A missing message becomes one space, so that there is a text to measure and a row to draw.
    if (!text) text = " ";
    const Constants& c = ctx_.constants;
    size({c.DIALOGBOX_WITH_ICON_INITIAL_WIDTH, c.DIALOGBOX_WITH_ICON_INITIAL_HEIGHT,
          c.DIALOG_BOX_WITH_ICON_TEXT_WRAPPING_WIDTH, c.DIALOGBOXWITHICON_WRAPPING_TEXT_INC_X},
         *text);
    // The pair depends on the final width, so it can be chosen only after `size` has run.
    usePairFor(width);
}

// The height here is the one before `size` takes its last 50 off. With buttons, 180 grows to 230
// and ends at 180; without, it stays 180 and ends at 130. Exactly 200 still counts as low.
void DialogBoxWithIcon::padLowBox() {
    if (height > LOW_BOX_HEIGHT) {
        textPaddingY = FIRST_LINE_GAP;
    } else if (isNone) {
        textPaddingY = LOW_BUTTONLESS_GAP;
    } else {
        textPaddingY = FIRST_LINE_GAP;
        height += LOW_BOX_GROWTH;
    }
}

// The buttons' middles sit on the bottom edge.
int DialogBoxWithIcon::buttonOverhang() const {
    // The pair is not yet known while the box is being sized, so the taller of the two is allowed
    // for.
    return std::max(dialogItemSmallYes.frameHeight, dialogItemBigYes.frameHeight) / 2;
}

void DialogBoxWithIcon::usePairFor(int boxWidth) {
    // A box exactly CANVAS_HALF_WIDTH wide already takes the big pair.
    const bool big = boxWidth >= ctx_.constants.CANVAS_HALF_WIDTH;
    dialogItemYes = big ? &dialogItemBigYes : &dialogItemSmallYes;
    dialogItemNo = big ? &dialogItemBigNo : &dialogItemSmallNo;
}

bool DialogBoxWithIcon::musicStaysOnShowOrClose() const {
    return popupId != NO_POPUP_ID || textIs(UIMessageCodes::VM_INTRO_1) ||
           textIs(UIMessageCodes::VM_INTRO_2);
}

void DialogBoxWithIcon::setPopUpGenereted(bool shown) {
    // Judged by the stored text on opening and closing alike, so `text` must be set before the box
    // opens and still be there when it closes.
    if (!musicStaysOnShowOrClose()) ctx_.music.stopSound();
    timeForNonePopup = 0;
    popUpGenerated = shown;
    if (!shown) {
        // A caller's own colour or font size lasts for one box: closing restores the defaults. As
        // `size` measures with `fontSize`, a different size must be set before opening.
        fontColor = ctx_.constants.COLOR_WHITE & 0xFFFFFFu;
        fontSize = ctx_.constants.DIALOGBOX_WITH_ICON_DEFAULT_TEXT_SIZE;
    }
    // Closing wipes the answer too, so a poller has to read the flags first.
    YES = NO = false;
}

void DialogBoxWithIcon::setDialogImage(const platform::Bitmap* picture, int align) {
    imgDialogBox = picture;
    alignment = align;
    widthImage = picture ? picture->width() : 0;
    heightImage = picture ? picture->height() : 0;
}

// The box takes the picture's size in place of the one measured from the text. An opening measures
// again, so a special background has to be set after it.
void DialogBoxWithIcon::setBackground(const platform::Bitmap* picture) {
    background = picture ? picture : defaultBackground;
    width = background ? background->width() : 0;
    height = background ? background->height() : 0;
    usePairFor(width);
}

std::vector<BoxButton*> DialogBoxWithIcon::buttonsInUse() {
    return {dialogItemYes, dialogItemNo};
}

void DialogBoxWithIcon::afterRelease(bool answered) {
    if (isAlert) {
        // The picture stays set; only its room in the box goes.
        widthImage = heightImage = 0;
        setBackground(nullptr);
    } else if (answered) {
        // A question that was missed by the release keeps its background and size, as it is still
        // waiting.
        setBackground(nullptr);
    }
}

void DialogBoxWithIcon::renderer() {
    if (!popUpGenerated || timeDelayToRender <= 0) return;
    const Constants& c = ctx_.constants;
    Graphics& g = ctx_.graphics;
    // The picture's width is added to the text's. With text 400 and picture 120 the box is 520
    // wide, and the text is centred at left + 120 + 200 = left + 320, the middle of what the
    // picture leaves free.
    const int boxW = imgDialogBox ? width + widthImage : std::max(width, widthImage);
    const int boxH = std::max(height, heightImage);
    const int spread = static_cast<int>(BUTTON_SPREAD * boxW);
    const double left = c.CANVAS_WIDTH / 2 - boxW / 2.0;
    // In layout coordinates the centre lies half the status-bar offset lower; with 720 and 40 that
    // is 380, which is 340 on the canvas, the centre that `roomHeight` reckons with.
    const double top = c.CANVAS_HEIGHT / 2 - boxH / 2.0 + c.STATUS_BAR_ADJ_Y / 2;
    textStartY = dialogboxTextY != 0 ? top + c.PADDING_TEXT_FOR_DIALOG_BOX + dialogboxTextY
                                     : top + textPaddingY + c.PADDING_TEXT_FOR_DIALOG_BOX;
    textDialogboxX = dialogboxTextX != 0 ? left + dialogboxTextX : left + widthImage + width / 2.0;

    g.transparency(c.COLOR_BLACK, 0.5);
    if (background)
        g.drawScaledImage(*background, static_cast<int>(left), static_cast<int>(top), boxW, boxH);
    if (imgDialogBox) {
        double px = left + (boxW - widthImage) / 2.0;
        if (alignment == ALIGN_IMAGE_LEFT) px = left + paddingX;
        if (alignment == ALIGN_IMAGE_RIGHT) px = left + boxW - paddingX - widthImage;
        const double py = top + (boxH - heightImage) / 2.0;
        g.drawImage(*imgDialogBox, static_cast<int>(px), static_cast<int>(py));
    }
    drawLines(static_cast<int>(textDialogboxX), textStartY,
              {static_cast<int>(left), static_cast<int>(top), boxW, boxH});
    if (isNone) return;
    BoxButton& yes = *dialogItemYes;
    BoxButton& no = *dialogItemNo;
    if (isAsk) {
        // In a box 500 wide the spread is 150, so the middles of the two buttons lie at left + 100
        // and left + 400.
        const double y = top + boxH - yes.frameHeight / 2.0 - c.DIALOGBOX_ICON_PADDING_Y;
        yes.place(static_cast<int>(left + (boxW - yes.frameWidth) / 2.0 - spread),
                  static_cast<int>(y));
        no.place(static_cast<int>(left + (boxW - no.frameWidth) / 2.0 + spread),
                 static_cast<int>(y));
        yes.draw(g);
        no.draw(g);
    } else {
        // An alert places and draws the yes button alone, centred on the canvas with its middle on
        // the bottom edge.
        yes.place(static_cast<int>(c.CANVAS_WIDTH / 2 - yes.frameWidth / 2.0),
                  static_cast<int>(top + boxH - yes.frameHeight / 2.0));
        yes.draw(g);
    }
}
