#pragma once
// Language selection: a pop-up over the main menu with a scrolling list of
// the six languages (dragged, or moved by two held arrows) and a close
// button. A pick saves the language, reloads the texts and reschedules the
// reminder in it; the back key leaves without saving.
#include <memory>
#include <vector>

#include "game/frontend/MenuScreen.h"

class LanguageScreen : public MenuScreen {
  public:
    // The language buttons' ids, in the order of the languages' indexes.
    static constexpr int LANGUAGE_ITEM_ENGLISH = 0;
    static constexpr int LANGUAGE_ITEM_RUSSIAN = 1;
    static constexpr int LANGUAGE_ITEM_CHINESE = 2;
    static constexpr int LANGUAGE_ITEM_FRENCH = 3;
    static constexpr int LANGUAGE_ITEM_SPANISH = 4;
    static constexpr int LANGUAGE_ITEM_ITALIAN = 5;
    static constexpr int TOTAL_ITEM_ICON = 6;
    static constexpr int LANG_SEL_ARROW_UP_ITEM = 101;
    static constexpr int LANG_SEL_ARROW_DOWN_ITEM = 102;
    static constexpr int LANG_SEL_CROSS_BUTTON_ITEM = 103;
    // Pixels the list moves per frame while an arrow is held.
    static constexpr int ARROW_STEP = 12;

    using MenuScreen::MenuScreen;

    void build() override;  // the pop-up's pictures and place
    void paint() override;  // the pop-up only; GameMenu draws the main menu first
    void cycle(int ms) override;
    void back() override;
    void press(int x, int y) override;
    void release(int x, int y) override;
    void drag(int x, int y) override;
    void fire(MenuActor* item, int id) override;
    void liveButtons(std::vector<MenuButton>& out) const override;

    void initMenuLanguageItem();
    void initArrowItem();
    void resetLanguageScreen();

    int scrollingAmount() const { return scrollingAmount_; }
    int maxScrollValue() const { return maxScrollValue_; }
    int langIndex() const { return langIndex_; }

    // A build is never changed once handlers may hold it: the list and the
    // arrows are rebuilt into a new one, sharing the buttons that stay.
    struct Build {
        std::vector<std::shared_ptr<MenuItem>> totalMenuItemList;
        std::vector<int> menuItemOriginalPositionY;
        std::vector<std::shared_ptr<MenuItem>> vectorArrowItem;  // up, down, close
    };
    const Build& current() const { return *b_.pin(); }
    // Shows or hides each language button by the list window, as drawing does.
    void layoutList();
    // The list's height: the last button's y plus half a gap; the list scrolls
    // by what of it lies below its box.
    int getListHeight() const { return listHeight; }

  private:
    void choose(int index);

    Rebuildable<Build> b_{std::make_shared<Build>()};
    Picture lowerBg_ = nullptr;
    Picture upperBg_ = nullptr;
    int languageUpperBgX = 0;
    int languageUpperBgY = 0;
    int listHeight = 0;
    int maxScrollValue_ = 0;
    int scrollingAmount_ = 0;
    bool isPressedUpArrow = false;
    bool isPressedDownArrow = false;
    int dragAnchorY_ = 0;
    int langIndex_ = 0;
};
