#pragma once
// What the two modal boxes share: their state, the sizing of a box from its
// text, the drawing timer and the touch answers. A box records the user's
// answer in `YES` and `NO`; nobody is called back. Whoever polls the box
// (the canvas in the opening and menu states, the match in the game state)
// acts on the flags and closes it.
//
// All coordinates are layout coordinates: y already holds the status-bar
// offset, as touches arrive and as the drawing helpers take them.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "framework/Bounds.h"
#include "interfaces/ActionEvent.h"
#include "interfaces/GameObject.h"

struct GameContext;
class Graphics;
#include "platform/Bitmap.h"

// A box button: a sheet of two looks side by side (left normal, right
// pressed), placed where the box was last drawn. Both buttons of a pair take
// their frame size from the pair's yes sheet.
struct BoxButton {
    const platform::Bitmap* sheet = nullptr;
    int id = 0;
    int x = 0;
    int y = 0;
    int frameWidth = 0;
    int frameHeight = 0;
    int look = 0;

    // Takes the sheet and the frame size (half of `sizeSheet`'s width by its height).
    void setSheet(const platform::Bitmap* picture, const platform::Bitmap* sizeSheet);
    Bounds bounds() const { return {x, y, frameWidth, frameHeight}; }
    // Edges included, as every widget hit test.
    bool contains(int px, int py) const { return sheet && bounds().contains(px, py); }
    void place(int px, int py) {
        x = px;
        y = py;
    }
    void draw(Graphics& g) const;
};

// The four layout values that size a box from its text.
struct BoxSizing {
    int initialWidth = 0;
    int initialHeight = 0;
    int wrapWidth = 0;
    int incX = 0;
};

class DialogBox : public ActionEvent, public GameObject {
  public:
    // A box without buttons answers yes by itself after this much frame time.
    static constexpr int NONE_POPUP_TIMEOUT_MS = 10000;

    DialogBox(GameContext& ctx, int defaultFont, int fontSize, int textPaddingY);

    bool popUpGenerated = false;
    std::optional<std::string> text;  // "|" breaks the line
    bool YES = false;
    bool NO = false;
    // The kind of the last box opened; closing leaves them as they are.
    bool isAlert = false;
    bool isAsk = false;
    bool isNone = false;
    int width = 0;
    int height = 0;
    std::vector<std::string> textVector;
    int defaultFont = 0;  // bitmap font that measures the word wrap
    int fontSize = 0;
    uint32_t fontColor = 0xFFFFFF;
    int textPaddingY = 0;
    int timeDelayToRender = 0;  // drawn only while above 0
    int timeForNonePopup = 0;

    bool isPopUpGenerated() const { return popUpGenerated; }
    const std::optional<std::string>& getMessage() const { return text; }

    // True when the box's text is the current language's text of a message id.
    bool textIs(int messageId) const;

    // One frame of an open box: the drawing timer, and the time-out of a
    // box without buttons.
    void advance(int deltaMs);

    void touchPressed(int x, int y);
    void touchRelesed(int x, int y);
    void touchDragged(int x, int y) {}

    void onFire(MenuActor* item, int itemId) override {}

    // The buttons a finger can answer now (the pair in use, as last drawn).
    std::vector<const BoxButton*> liveButtons() const;

  protected:
    // Sizes the box from `text`; the openings call it (through checkWidth).
    void size(const BoxSizing& rules, const std::string& text);
    void setKind(bool alert, bool ask, bool none);
    virtual std::vector<BoxButton*> buttonsInUse() = 0;
    // The tallest the box may grow and still leave its buttons, which hang
    // `buttonOverhang` below its bottom edge, on the canvas.
    int roomHeight() const;
    virtual int buttonOverhang() const = 0;
    // The first-line gap and the growth of a low box differ between the boxes.
    virtual void padLowBox() = 0;
    // Extra work after a release that answered (the picture box resets its looks).
    virtual void afterRelease(bool answered) {}
    // The rows, centred on centreX from startY; `box` is the box drawn around
    // them (layout y), which the rows belong to.
    void drawLines(int centreX, double startY, platform::Rect box);

    GameContext& ctx_;
};
