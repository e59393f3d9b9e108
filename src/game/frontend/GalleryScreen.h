#pragma once
// A picture gallery: a strip of ten cards, three in view inside the frame,
// with two arrows, the back buttons and (in the Hall of Fame) the button to
// the bonus gallery; and its viewer: one picture at full size, a pull tab
// that raises a strip of thumbnails of every open picture, and swipes to the
// next or previous open picture. The Hall of Fame and the bonus gallery are
// two instances of these classes over different data (GalleryKind).
#include <array>
#include <functional>
#include <memory>
#include <vector>

#include "game/frontend/MenuScreen.h"

class GameRMS;
class ScrollingItemContainer;
class VelmoraMenuItem;
class GalleryViewer;

// What tells the two galleries apart.
struct GalleryKind {
    int screen = 0;        // the gallery's screen number
    int viewerScreen = 0;  // its viewer's
    int pictures = 0;      // 50 or 30
    int perCard = 0;       // 5 or 3
    // Item ids (types).
    int cardType = 0;
    int thumbType = 0;
    int tabType = 0;
    int viewerBackType = 0;
    int ownBackId = 0;  // which of the two stacked back buttons this gallery obeys
    // First brand ids of the large pictures, thumbnails and cards.
    int largeFirst = 0;
    int smallFirst = 0;
    int cardFirst = 0;
    double emblemX = 0;
    int titleText = 0;
    double titleX = 0;
    double titleY = 0;
    bool hasBonusButton = false;
    // The bonus viewer's thumbnail band is one row tall; the Hall of Fame's
    // reaches a canvas height down.
    bool bandOneRowTall = false;
    // Open pictures from the saved counters (read in memory, not reloaded).
    std::function<std::vector<bool>(GameRMS&)> open;
};
GalleryKind hallOfFameKind(GameContext& ctx);
GalleryKind bonusGalleryKind(GameContext& ctx);

class GalleryScreen : public MenuScreen {
  public:
    static constexpr int ITEM_LEFT_ARROW = 0;
    static constexpr int ITEM_RIGHT_ARROW = 1;
    static constexpr int ITEM_VELMORA_BACK_BTN = 102;
    static constexpr int ITEM_VELMORA_BONUS_IMG_BTN = 103;
    static constexpr int ITEM_BONUS_BACK_BTN = 104;
    // Cards, the viewers' thumbnails and pull tabs, and the viewers' backs.
    static constexpr int ITEM_HOF_MAIN_IMG = 90;
    static constexpr int ITEM_BONUS_SCREEN_MAIN_IMG = 91;
    static constexpr int ITEM_HOF_SMALL_IMG = 92;
    static constexpr int ITEM_HOF_SMALL_IMG_ARROW = 93;
    static constexpr int ITEM_BONUS_SMALL_IMG = 94;
    static constexpr int ITEM_BONUS_SMALL_IMG_ARROW = 95;
    static constexpr int ITEM_HOF_LARGE_IMG_BACK = 96;
    static constexpr int ITEM_BONUS_LARGE_IMG_BACK = 97;
    static constexpr int CARDS = 10;
    static constexpr int CARDS_IN_VIEW = 3;
    static constexpr int CARD_GAP = 20;

    GalleryScreen(MenuShared& shared, GalleryKind kind, GalleryViewer& viewer);
    ~GalleryScreen() override;

    void build() override;
    void enter() override;
    void paint() override;
    void cycle(int ms) override;
    void back() override;
    void press(int x, int y) override;
    void release(int x, int y) override;
    void drag(int x, int y) override;
    void fire(MenuActor* item, int id) override;
    void liveButtons(std::vector<MenuButton>& out) const override;

    const GalleryKind& kind() const { return kind_; }
    const std::vector<bool>& openPictures() const { return open_; }
    const std::vector<Picture>& largePictures() const { return large_; }
    void releaseBonusButton();

    // The buttons of a menu build (the stacked back buttons, the arrows and
    // the bonus button).
    struct Buttons {
        std::vector<std::unique_ptr<MenuItem>> backs;   // 102 then 104, one place
        std::vector<std::unique_ptr<MenuItem>> arrows;  // left, right
        std::unique_ptr<MenuItem> bonus;                // Hall of Fame only
    };
    // The cards and their strip, rebuilt at every entry.
    struct Build {
        std::vector<std::shared_ptr<VelmoraMenuItem>> cards;
        std::unique_ptr<ScrollingItemContainer> strip;
    };
    const Build& current() const { return *b_.pin(); }
    const Buttons& buttons() const { return *buttons_.pin(); }

  private:
    void initGallery();
    // Where this gallery's back goes: the main menu after an interstitial, or
    // from the bonus gallery the Hall of Fame.
    void leave();
    bool inTouchArea(int x, int y) const;
    void releaseBacks(Buttons& k, int x, int y);
    void releaseArrows(Buttons& k, Build& b, int x, int y);

    GalleryKind kind_;
    GalleryViewer& viewer_;
    Rebuildable<Buttons> buttons_;
    Rebuildable<Build> b_;
    std::vector<bool> open_;
    std::vector<Picture> large_;
    Picture clippedBg_ = nullptr;
};

class GalleryViewer : public MenuScreen {
  public:
    static constexpr int THUMB_GAP = 20;

    GalleryViewer(MenuShared& shared, GalleryKind kind);
    ~GalleryViewer() override;

    // A new thumbnail strip, pull tab and back button; the tab rests down.
    void build() override;
    void paint() override;
    void cycle(int ms) override;
    void back() override;
    void press(int x, int y) override;
    void release(int x, int y) override;
    void drag(int x, int y) override;
    void fire(MenuActor* item, int id) override;
    void liveButtons(std::vector<MenuButton>& out) const override;

    // Card `card` fired in the gallery: fills the strip with the open
    // pictures from the card's first on and enters the viewer; a locked card
    // does nothing. The gallery's large pictures are drawn.
    void open(int card, const std::vector<bool>& open, const std::vector<Picture>& large);

    int displayIndex() const { return displayIndex_; }
    const std::vector<int>& order() const { return order_; }
    bool tabMovingUp() const { return movingUp_; }
    bool tabMovingDown() const { return movingDown_; }

    struct Build {
        std::vector<std::shared_ptr<VelmoraMenuItem>> thumbs;  // by picture number
        std::unique_ptr<ScrollingItemContainer> strip;
        std::unique_ptr<MenuItem> tab;
        std::unique_ptr<MenuItem> back;
    };
    const Build& current() const { return *b_.pin(); }

  private:
    void leave();

    GalleryKind kind_;
    Rebuildable<Build> b_;
    std::vector<int> order_;
    std::vector<Picture> large_;
    int displayIndex_ = 0;
    int touchPressX = 0;
    int arrowY = 0;
    bool movingUp_ = false;
    bool movingDown_ = false;
};
