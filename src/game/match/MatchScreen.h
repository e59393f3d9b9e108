#pragma once
// What every match screen and HUD piece shares: the match it belongs to, the
// context, and the few drawing and text helpers they all use.
#include <cstdint>
#include <string>
#include <string_view>

#include "menu/MenuItem.h"
#include "menu/WidgetContext.h"

namespace platform {
class Bitmap;
}
struct GameContext;
struct Constants;
class Gameworld;

class MatchScreen {
  public:
    MatchScreen(const MatchScreen&) = delete;
    MatchScreen& operator=(const MatchScreen&) = delete;

  protected:
    explicit MatchScreen(Gameworld& world);
    ~MatchScreen() = default;

    const platform::Bitmap* image(int id) const;
    const platform::Bitmap* brandImage(int id) const;
    WidgetContext widgets() const;
    // A two-look button of the match over picture `pictureId`, standing in a
    // bottom corner (where the pause button stands during play) with its
    // bottom edge `bottomY` - PAUSE_Y: the right corner, or the left one.
    enum class Corner { Left, Right };
    std::shared_ptr<MenuItem> cornerButton(int id, int pictureId, Corner corner,
                                           double bottomY) const;
    // A message of the text table; `trimmed` drops its carriage return.
    std::string text(int id, bool trimmed = false) const;
    // A picture centred on the design space, unshifted (backgrounds).
    void drawCentred(const platform::Bitmap* picture) const;
    // A full-screen picture (the result panel, a won picture) centred on the
    // canvas bitmap, which on the sets with a status bar or a real screen
    // height is not the design space, unshifted.
    void drawOnScreenCentre(const platform::Bitmap* picture) const;
    // A picture through the shifted image helper; nothing when absent.
    void drawImage(const platform::Bitmap* picture, int x, int y) const;
    // One line of the embedded font (its y is shifted).
    void drawString(std::string_view line, int x, int y, uint32_t colour, int size,
                    int alignment) const;
    int64_t now() const;

    Gameworld& world_;
    GameContext& ctx_;
    const Constants& c_;
};
