#include "CustomBox/DialogBox.h"

#include <algorithm>

#include "constants/Constants.h"
#include "interfaces/GameContext.h"
#include "locale/Locale.h"
#include "tools/Graphics.h"
#include "tools/SystemFont.h"
#include "tools/UIFont.h"

void BoxButton::setSheet(const platform::Bitmap* picture, const platform::Bitmap* sizeSheet) {
    sheet = picture;
    frameWidth = sizeSheet ? sizeSheet->width() / 2 : 0;
    frameHeight = sizeSheet ? sizeSheet->height() : 0;
}

void BoxButton::draw(Graphics& g) const {
    if (!sheet) return;
    g.drawImage(*sheet, x, y, platform::Rect{look * frameWidth, 0, frameWidth, frameHeight});
}

DialogBox::DialogBox(GameContext& ctx, int font, int size, int paddingY)
    : defaultFont(font),
      fontSize(size),
      fontColor(ctx.constants.COLOR_WHITE & 0xFFFFFFu),
      textPaddingY(paddingY),
      ctx_(ctx) {}

void DialogBox::advance(int deltaMs) {
    timeDelayToRender += deltaMs;
    if (!isNone) return;
    timeForNonePopup += deltaMs;
    if (timeForNonePopup > NONE_POPUP_TIMEOUT_MS) {
        NO = false;
        YES = true;
    }
}

void DialogBox::setKind(bool alert, bool ask, bool none) {
    isAlert = alert;
    isAsk = ask;
    isNone = none;
}

bool DialogBox::textIs(int messageId) const {
    const auto wanted = ctx_.locale.getMessage(messageId);
    return text && wanted && *text == *wanted;
}

namespace {

// Every piece between bars, empty ones included: "a|" is two lines.
std::vector<std::string> splitAtBars(const std::string& text) {
    std::vector<std::string> pieces;
    std::size_t start = 0;
    for (;;) {
        const std::size_t bar = text.find('|', start);
        pieces.push_back(
            text.substr(start, bar == std::string::npos ? std::string::npos : bar - start));
        if (bar == std::string::npos) return pieces;
        start = bar + 1;
    }
}

}  // namespace

void DialogBox::size(const BoxSizing& rules, const std::string& message) {
    SystemFont& font = ctx_.systemFont;
    const int lineHeight = font.getStringHeight(fontSize);
    width = rules.initialWidth;
    height = rules.initialHeight;
    const std::vector<std::string> pieces = splitAtBars(message);
    if (pieces.size() == 1) {
        const int w = font.getStringWidth(message, fontSize);
        if (w > rules.wrapWidth) {
            textVector =
                StringUtils::initRowString(ctx_.uiFont, message, defaultFont, rules.wrapWidth);
            for (const auto& line : textVector) {
                width = std::max(width, font.getStringWidth(line, fontSize));
                height += lineHeight;
            }
        } else {
            textVector = {message};
            width = w;
        }
    } else {
        for (const auto& piece : pieces) {
            textVector.push_back(piece);
            width = std::max(width, font.getStringWidth(piece, fontSize));
            height += lineHeight;
        }
    }
    height -= lineHeight;
    padLowBox();
    width += rules.incX;
    height -= 50;
}

void DialogBox::drawLines(int centreX, double startY, platform::Rect box) {
    SystemFont& font = ctx_.systemFont;
    Graphics& g = ctx_.graphics;
    box.y -= g.statusBarAdjY();
    const Graphics::TextBoxScope rows(g, box);
    const int lineHeight = font.getStringHeight(fontSize);
    double y = startY;
    for (const auto& line : textVector) {
        font.drawString(line, centreX, static_cast<int>(y + fontSize / 2.0), ctx_.graphics.canvas(),
                        fontColor, fontSize, SystemFont::ALIGN_CENTER);
        y += lineHeight;
    }
}

void DialogBox::touchPressed(int x, int y) {
    if (!popUpGenerated || isNone) return;
    for (BoxButton* b : buttonsInUse()) b->look = b->contains(x, y) ? 1 : 0;
}

void DialogBox::touchRelesed(int x, int y) {
    if (!popUpGenerated || isNone) return;
    auto buttons = buttonsInUse();
    if (isAlert) {
        YES = true;
        NO = true;
    } else if (buttons.size() == 2) {
        YES = buttons[0]->contains(x, y);
        NO = buttons[1]->contains(x, y);
    }
    for (BoxButton* b : buttons) b->look = 0;
    afterRelease(YES || NO);
}

std::vector<const BoxButton*> DialogBox::liveButtons() const {
    std::vector<const BoxButton*> live;
    if (!popUpGenerated || isNone) return live;
    auto buttons = const_cast<DialogBox*>(this)->buttonsInUse();
    if (isAlert) buttons.resize(std::min<std::size_t>(buttons.size(), 1));
    for (const BoxButton* b : buttons) {
        if (b->sheet) live.push_back(b);
    }
    return live;
}
