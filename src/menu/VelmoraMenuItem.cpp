/*
 * Keeps the pictures and mark layout of a gallery card and paints them over the base button, later
 * layers covering earlier ones.
 */
#include "menu/VelmoraMenuItem.h"

#include "tools/Graphics.h"

void VelmoraMenuItem::initVelmoraMenuItem(const platform::Bitmap* lock,
                                          const platform::Bitmap* mark, int markPaddingX,
                                          int markY) {
    // Bare pointers are kept, so both bitmaps must outlive the card; a null one leaves out its
    // layer.
    imgLock = lock;
    quibImg = mark;
    quibPaddingX_ = markPaddingX;
    quibY_ = markY;
}

void VelmoraMenuItem::renderer() {
    MenuItem::renderer();
    Graphics& g = context_.graphics;
    if (isLock && imgLock) g.drawImage(*imgLock, x, y);
    if (selected && imgHighlighter) g.drawImage(*imgHighlighter, x, y);
    if (!quibImg) return;
    // The marks' y is absolute, not relative to the card.
    for (int p : unlockImgPosArray) g.drawImage(*quibImg, x + quibImgX + p * quibPaddingX_, quibY_);
}
