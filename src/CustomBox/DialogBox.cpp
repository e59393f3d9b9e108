/*
 * Turns a message into rows and a box size that stay on the canvas, then takes an open box through
 * its frames and touches until an answer stands in `YES` or `NO`. A subclass's opening sets text
 * and kind and calls `size`, which asks back through `padLowBox` and `buttonOverhang` for what
 * differs between the boxes. After that `advance` runs the timers, `drawLines` paints the rows
 * that `size` left in `textVector`, and the touch methods test the buttons where they were last
 * placed. Nothing here closes the box; that is left to whoever polls the flags.
 */
#include "CustomBox/DialogBox.h"

#include <algorithm>

#include "constants/Constants.h"
#include "interfaces/GameContext.h"
#include "locale/Locale.h"
#include "platform/Utf8.h"
#include "tools/Graphics.h"
#include "tools/SystemFont.h"
#include "tools/UIFont.h"

// A 120x60 size sheet gives 60x60 frames, and look 1 is then cut from x = 60. Without a size sheet
// the frame is 0 by 0.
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
    // At exactly the limit nothing happens yet. The timer is not reset here, so YES is set again
    // on later frames until the box is closed.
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

// False when either text is absent, so two missing texts do not count as equal.
bool DialogBox::textIs(int messageId) const {
    const auto wanted = ctx_.locale.getMessage(messageId);
    return text && wanted && *text == *wanted;
}

namespace {

// Ends a line that the box cuts short.
constexpr const char* ELLIPSIS = "\u2026";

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

// Ends `line` with an ellipsis, dropping as many of its last characters as
// it takes to stay within `maxWidth`.
std::string withEllipsis(SystemFont& font, int fontSize, const std::string& line, int maxWidth) {
    // Cutting by code point rather than by byte keeps UTF-8 sequences whole.
    const std::u32string chars = platform::decodeUtf8(line);
    const auto cut = [&](size_t n) {
        return platform::encodeUtf8(std::u32string_view(chars).substr(0, n)) + ELLIPSIS;
    };
    // The longest start of the line that fits with the ellipsis after it.
    size_t fits = 0;
    // Binary search: 0 is accepted unmeasured, so a width too small for anything still yields the
    // bare ellipsis, and starting one past the end lets the whole line win. With 10 characters of
    // which 6 fit, it tries 5 (fits), 8 (no), 6 (fits), 7 (no) and keeps 6.
    size_t tooLong = chars.size() + 1;
    while (tooLong - fits > 1) {
        const size_t mid = fits + (tooLong - fits) / 2;
        if (font.getStringWidth(cut(mid), fontSize) <= maxWidth) {
            fits = mid;
        } else {
            tooLong = mid;
        }
    }
    return cut(fits);
}

}  // namespace

int DialogBox::roomHeight() const {
    const Constants& c = ctx_.constants;
    // Boxes are centred here on the canvas bitmap.
    const double centre = c.CANVAS_HEIGHT / 2 - c.STATUS_BAR_ADJ_Y / 2;
    // A centred box grows up and down alike, so the nearer edge sets the limit. With the centre at
    // 340, MIDLET_HEIGHT 720 and an overhang of 40, that is min(340, 380) - 40 = 300 each way, 600
    // in all.
    const double half = std::min(centre, c.MIDLET_HEIGHT - centre);
    return static_cast<int>(2 * (half - buttonOverhang()));
}

void DialogBox::size(const BoxSizing& rules, const std::string& message) {
    SystemFont& font = ctx_.systemFont;
    const int lineHeight = font.getStringHeight(fontSize);
    width = rules.initialWidth;
    height = rules.initialHeight;
    // The most lines and the widest line that keep the box, with its
    // buttons, on the canvas. A box's height before the last step grows by
    // a line height per line after the first, and loses 50 above 200.
    const int maxLineWidth = static_cast<int>(ctx_.constants.CANVAS_WIDTH) - rules.incX;
    const int room = roomHeight() + 50;
    // With room 650, initialHeight 150 and lines of 40 this gives 1 + 500 / 40 = 13 lines, and the
    // box ends at 150 + 12 * 40 - 50 = 580, within the 600 allowed. A line height of 0 falls back
    // to one line instead of dividing by it.
    const size_t maxLines = lineHeight > 0 && room > rules.initialHeight
                                ? 1 + static_cast<size_t>((room - rules.initialHeight) / lineHeight)
                                : 1;
    // No glyph is narrower than a pixel, so what can show lies within this
    // many characters; a longer text (a service's reply, say) is not wrapped
    // past them.
    const size_t shownChars = maxLines * static_cast<size_t>(std::max(maxLineWidth, 1) + 1);
    std::string shown = message;
    bool cut = false;
    // A text has at least as many bytes as characters, so one this short in bytes needs no
    // decoding.
    if (shown.size() > shownChars) {
        const std::u32string chars = platform::decodeUtf8(message);
        if (chars.size() > shownChars) {
            shown = platform::encodeUtf8(std::u32string_view(chars).substr(0, shownChars));
            cut = true;
        }
    }

    const std::vector<std::string> pieces = splitAtBars(shown);
    const int singleWidth = pieces.size() == 1 ? font.getStringWidth(shown, fontSize) : 0;
    // A short single line sets the width itself, even below initialWidth; in the other branch rows
    // can only widen the box.
    if (pieces.size() == 1 && singleWidth <= rules.wrapWidth && !cut) {
        textVector = {shown};
        width = singleWidth;
    } else {
        // Text with bars keeps its own lines and is not word-wrapped. The wrap measures with the
        // bitmap font while the rows are drawn in the system font, so every row is measured again
        // below.
        textVector = pieces.size() == 1 ? StringUtils::initRowString(ctx_.uiFont, shown,
                                                                     defaultFont, rules.wrapWidth)
                                        : pieces;
        if (textVector.size() > maxLines) {
            textVector.resize(maxLines);
            cut = true;
        }
        for (size_t i = 0; i < textVector.size(); ++i) {
            std::string& line = textVector[i];
            const bool last = i + 1 == textVector.size();
            if ((cut && last) || font.getStringWidth(line, fontSize) > maxLineWidth)
                line = withEllipsis(font, fontSize, line, maxLineWidth);
            width = std::max(width, font.getStringWidth(line, fontSize));
            height += lineHeight;
        }
    }
    height -= lineHeight;
    // Has to come before the 50 is taken off, because the low-box limit is compared with the
    // height as it stands here.
    padLowBox();
    width += rules.incX;
    height -= 50;
}

void DialogBox::drawLines(int centreX, double startY, platform::Rect box) {
    SystemFont& font = ctx_.systemFont;
    Graphics& g = ctx_.graphics;
    // The scope takes the box without the status-bar offset that layout y holds.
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

// A press only changes looks; the answer is decided by where the finger lifts.
void DialogBox::touchPressed(int x, int y) {
    if (!popUpGenerated || isNone) return;
    for (BoxButton* b : buttonsInUse()) b->look = b->contains(x, y) ? 1 : 0;
}

void DialogBox::touchRelesed(int x, int y) {
    if (!popUpGenerated || isNone) return;
    auto buttons = buttonsInUse();
    if (isAlert) {
        // An alert is answered by a release anywhere, and sets both flags, so a poller of either
        // one sees it.
        YES = true;
        NO = true;
    } else if (buttons.size() == 2) {
        // A release beside both buttons leaves both flags false and the question open.
        YES = buttons[0]->contains(x, y);
        NO = buttons[1]->contains(x, y);
    }
    // Looks are cleared before `afterRelease`, which may switch to another pair of buttons.
    for (BoxButton* b : buttons) b->look = 0;
    afterRelease(YES || NO);
}

std::vector<const BoxButton*> DialogBox::liveButtons() const {
    std::vector<const BoxButton*> live;
    if (!popUpGenerated || isNone) return live;
    auto buttons = const_cast<DialogBox*>(this)->buttonsInUse();
    // An alert shows just its first button, the yes one.
    if (isAlert) buttons.resize(std::min<std::size_t>(buttons.size(), 1));
    for (const BoxButton* b : buttons) {
        if (b->sheet) live.push_back(b);
    }
    return live;
}
