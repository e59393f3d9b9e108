/*
 * Small helpers shared by the menu screens: they make buttons from picture strips, draw pictures
 * and text, read and set looks, and reach the sound settings through the GameContext. makeButton
 * is the centre, turning a strip and a list of looks into a MenuItem whose state numbers are the
 * looks' indexes, which setLook and lookOf then use. The picture and item helpers accept null, so
 * a missing picture draws nothing and measures 0.
 */
#include "game/frontend/MenuKit.h"

#include "constants/Constants.h"
#include "interfaces/GameContext.h"
#include "locale/Locale.h"
#include "menu/MenuItem.h"
#include "resource/ResManager.h"
#include "tools/DVSoundManager.h"
#include "tools/Graphics.h"
#include "tools/SystemFont.h"

// For strips of two frames: look 0 is the released picture, look 1 the pressed one.
std::vector<Look> normalPressed() {
    return {Look{{0}}, Look{{1}}};
}

// Look 0 alternates frames 0 and 1, look 1 holds frame 1 and look 2 holds frame 2, so the strip
// needs three frames.
std::vector<Look> blinkingThreeFrames() {
    return {Look{{0, 1}}, Look{{1}}, Look{{2}}};
}

WidgetContext widgetContext(GameContext& ctx) {
    return WidgetContext{ctx.graphics, ctx.systemFont, ctx.platform,
                         I(ctx.constants.MENU_ITEM_STRING_FONT_SIZE)};
}

// Looks become states in the order given. A frame count of 0 or less is taken as 1, and the
// listener is passed on by address, not copied.
std::unique_ptr<MenuItem> makeButton(GameContext& ctx, ActionEvent& listener, Picture strip,
                                     int frames, const std::vector<Look>& looks, int id, int x,
                                     int y) {
    auto item = std::make_unique<MenuItem>(widgetContext(ctx), id);
    item->initialize(std::make_shared<ImageSet>(static_cast<int>(looks.size())));
    int count = frames > 0 ? frames : 1;
    int w = frameWidth(strip, count);
    int h = pictureHeight(strip);
    // The lists have one entry per strip frame, not per frame of the look. The look {1} of a
    // two-frame strip needs an entry at index 1, which a list of length one would lack. Frame
    // numbers must therefore stay below count.
    for (const Look& look : looks) {
        // Frame times are looked up by frame number.
        item->addState(strip, std::vector<int>(count, look.frameMs), std::vector<int>(count, w),
                       std::vector<int>(count, h), look.frames);
    }
    item->updateSprite();
    item->setX(x);
    item->setY(y);
    item->setListener(&listener);
    return item;
}

// Whole-number division: a strip 100 wide with 3 frames gives 33, and the last pixel belongs to no
// frame. The check also keeps a count of 0 from dividing.
int frameWidth(Picture strip, int frames) {
    return strip && frames > 0 ? strip->width() / frames : 0;
}
int pictureWidth(Picture p) {
    return p ? p->width() : 0;
}
int pictureHeight(Picture p) {
    return p ? p->height() : 0;
}

Picture image(GameContext& ctx, int generalId) {
    return ctx.res.getImage(generalId);
}
Picture brandImage(GameContext& ctx, int brandId) {
    return ctx.res.getVelmoraImage(brandId);
}
std::string message(GameContext& ctx, int id) {
    return ctx.locale.getText(id);
}

void drawLine(GameContext& ctx, const std::string& text, int x, int y, uint32_t colour, int size,
              TextAlign align) {
    ctx.systemFont.drawString(text, x, y, ctx.graphics.canvas(), colour, size,
                              static_cast<int>(align));
}

// A picture larger than the canvas hangs over evenly: with a half width of 240 and a picture 500
// wide, x is 240 - 250 = -10.
void drawCentredBackground(GameContext& ctx, Picture p) {
    if (!p) return;
    auto& c = ctx.constants;
    ctx.graphics.drawBgImage(*p, I(c.CANVAS_HALF_WIDTH) - p->width() / 2,
                             I(c.CANVAS_HALF_HEIGHT) - p->height() / 2);
}

void drawPicture(GameContext& ctx, Picture p, int x, int y) {
    if (p) ctx.graphics.drawImage(*p, x, y);
}

void drawTextBox(GameContext& ctx, const TextBox& box) {
    ctx.systemFont.drawWrappedString(box.text, box.x, box.y, box.width, box.height,
                                     ctx.graphics.canvas(), box.colour, box.size,
                                     static_cast<int>(box.align));
}

void setLook(MenuItem* item, int look) {
    if (item) item->setState(look, true);
}
// A null item reads as look 0, the same as a real button in its first look.
int lookOf(const MenuItem* item) {
    return item ? item->getCurrentState() : 0;
}
void paintButton(GameContext&, MenuItem* item) {
    if (item) item->renderer();
}
// Tests the rectangle alone; a hidden item can still contain the point.
bool inside(const MenuItem* item, int x, int y) {
    return item && MenuBaseActor::isPointInRect(x, y, item->getX(), item->getY(), item->getWidth(),
                                                item->getHeight());
}

// Adds the item's type and its present bounds, and leaves out null and hidden items.
void addLive(std::vector<MenuButton>& out, const MenuItem* item) {
    if (item && item->isVisible())
        out.push_back({item->getType(),
                       Bounds(item->getX(), item->getY(), item->getWidth(), item->getHeight())});
}

bool effectsMuted(GameContext& ctx) {
    return ctx.effects.isMuteSound();
}
bool musicMuted(GameContext& ctx) {
    return ctx.music.isMuteBGSound();
}
void setEffectsMuted(GameContext& ctx, bool muted) {
    ctx.effects.setMuteSound(muted);
}
// Playback is a separate step: the main menu calls playTitleMusic or stopMusic after setting this.
void setMusicMuted(GameContext& ctx, bool muted) {
    ctx.music.setMuteBGSound(muted);
}
void playBeep(GameContext& ctx) {
    ctx.effects.playSound(DVSoundManager::BEEP, DVSoundManager::LOOP_ONCE);
}
void playTitleMusic(GameContext& ctx) {
    ctx.music.playBgSound(DVSoundManager::TITLE, DVSoundManager::LOOP_REPEAT);
}
void playGameMusic(GameContext& ctx) {
    ctx.music.playBgSound(DVSoundManager::GAME_BG, DVSoundManager::LOOP_REPEAT);
}
void stopMusic(GameContext& ctx) {
    ctx.music.stopSound();
}

// Takes the position as given, where drawCentredBackground works it out from the picture's size.
void drawBackground(GameContext& ctx, Picture p, int x, int y) {
    if (p) ctx.graphics.drawBgImage(*p, x, y);
}
