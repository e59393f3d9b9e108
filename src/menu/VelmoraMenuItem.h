#pragma once
// The gallery card: a button with a lock overlay, a selection highlighter and
// a row of marks, one per picture of the card already unlocked. Viewer
// thumbnails use the same class without overlays or marks.
#include <string>
#include <vector>

#include "menu/MenuItem.h"

class VelmoraMenuItem : public MenuItem {
  public:
    VelmoraMenuItem(const WidgetContext& context, int type) : MenuItem(context, type) {}

    // The lock overlay and the mark picture (the brand images), and the
    // marks' spacing and absolute y (HOF_MAIN_IMG_QUIB_PADDING_X, _Y).
    void initVelmoraMenuItem(const platform::Bitmap* lock, const platform::Bitmap* mark,
                             int markPaddingX, int markY);
    void setHighlighterImg(const platform::Bitmap* picture) { imgHighlighter = picture; }
    void setIsLock(bool lock) { isLock = lock; }
    bool getIsLock() const { return isLock; }
    void setId(int i) { id = i; }
    int getId() const { return id; }
    void setQuibImgX(int dx) { quibImgX = dx; }
    int getQuibImgX() const { return quibImgX; }
    // The card's unlock wording and its number of pictures: kept for the
    // screen that built it, never drawn.
    void setUnlockString(std::string text) { unlockString = std::move(text); }
    void setTotalUnlockImg(int count) { totalUnlockImg = count; }
    int getTotalUnlockImg() const { return totalUnlockImg; }
    // Appends a mark at position p; repeats are kept and nothing is removed.
    void setUnlockImgPos(int p) { unlockImgPosArray.push_back(p); }
    const std::vector<int>& getUnlockImgPos() const { return unlockImgPosArray; }

    // The button, the lock while locked, the highlighter while selected, then
    // the marks.
    void renderer() override;

    bool isLock = false;
    std::vector<int> unlockImgPosArray;

  private:
    const platform::Bitmap* imgLock = nullptr;
    const platform::Bitmap* imgHighlighter = nullptr;
    const platform::Bitmap* quibImg = nullptr;
    std::string unlockString;
    int id = 0;
    int totalUnlockImg = 0;
    int quibImgX = 0;
    int quibPaddingX_ = 0;
    int quibY_ = 0;
};
