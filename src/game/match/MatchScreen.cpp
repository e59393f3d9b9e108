/*
 * Gives the match's screens their shared lookups, button placement and drawing, all through the
 * context taken from the match at construction. The picture helpers accept null and draw nothing,
 * so callers can pass on whatever image() returned. Backgrounds and full-screen pictures go
 * through drawBgImage, while smaller pieces go through drawImage, which applies the shift.
 */
#include "game/match/MatchScreen.h"

#include "constants/Constants.h"
#include "game/match/Gameworld.h"
#include "interfaces/CanvasShared.h"
#include "interfaces/GameContext.h"
#include "locale/Locale.h"
#include "platform/Platform.h"
#include "resource/ResManager.h"
#include "tools/Graphics.h"
#include "tools/SystemFont.h"

// The match, its context and the constants are held by reference, so all three must outlive the
// screen.
MatchScreen::MatchScreen(Gameworld& world)
    : world_(world), ctx_(world.context()), c_(world.context().constants) {}

const platform::Bitmap* MatchScreen::image(int id) const {
    return ctx_.res.getImage(id);
}

const platform::Bitmap* MatchScreen::brandImage(int id) const {
    return ctx_.res.getVelmoraImage(id);
}

WidgetContext MatchScreen::widgets() const {
    return {ctx_.graphics, ctx_.systemFont, ctx_.platform, c_.MENU_ITEM_STRING_FONT_SIZE};
}

// The strip holds the two looks side by side, so one frame is half its width. With bottomY 320, a
// height of 40 and PAUSE_Y 10, the button's top is at 270. A missing strip counts as size zero and
// still yields a button.
std::shared_ptr<MenuItem> MatchScreen::cornerButton(int id, int pictureId, Corner corner,
                                                    double bottomY) const {
    const platform::Bitmap* strip = image(pictureId);
    const int frameW = strip ? strip->width() / 2 : 0;
    const int h = strip ? strip->height() : 0;
    const double x = corner == Corner::Right ? c_.CANVAS_WIDTH - frameW - c_.PAUSE_X : c_.PAUSE_X;
    return makeButton(widgets(), id, strip, static_cast<int>(x),
                      static_cast<int>(bottomY - h - c_.PAUSE_Y), &world_);
}

std::string MatchScreen::text(int id, bool trimmed) const {
    return trimmed ? ctx_.locale.getTrimmed(id) : ctx_.locale.getText(id);
}

void MatchScreen::drawCentred(const platform::Bitmap* picture) const {
    if (picture == nullptr) return;
    ctx_.graphics.drawBgImage(*picture,
                              static_cast<int>(c_.CANVAS_HALF_WIDTH - picture->width() / 2),
                              static_cast<int>(c_.CANVAS_HALF_HEIGHT - picture->height() / 2));
}

// A picture larger than the canvas gets a negative origin and is cropped equally on both sides:
// 480 wide on a 400 canvas starts at -40.
void MatchScreen::drawOnScreenCentre(const platform::Bitmap* picture) const {
    if (picture == nullptr) return;
    ctx_.graphics.drawBgImage(*picture, (c_.MIDLET_WIDTH - picture->width()) / 2,
                              (c_.MIDLET_HEIGHT - picture->height()) / 2);
}

void MatchScreen::drawImage(const platform::Bitmap* picture, int x, int y) const {
    if (picture != nullptr) ctx_.graphics.drawImage(*picture, x, y);
}

void MatchScreen::drawString(std::string_view line, int x, int y, uint32_t colour, int size,
                             int alignment) const {
    ctx_.systemFont.drawString(line, x, y, ctx_.graphics.canvas(), colour, size, alignment);
}

int64_t MatchScreen::now() const {
    return ctx_.platform.currentTimeMillis();
}
