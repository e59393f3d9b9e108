#pragma once
// Small helpers every menu screen uses: a button from a picture strip, the
// texts and pictures by id, one line of embedded-font text, a background
// centred on the canvas. They keep the screens to their own layout and rules.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "framework/Bounds.h"
#include "menu/WidgetContext.h"

struct GameContext;
class ActionEvent;
class MenuItem;
namespace platform {
class Bitmap;
}

using Picture = const platform::Bitmap*;

// A button a finger can press now: its id and touch box in layout
// coordinates (the developer tools and the layout tests read these).
struct MenuButton {
    int id = 0;
    Bounds bounds;
};
// Adds the button when it is visible.
void addLive(std::vector<MenuButton>& out, const MenuItem* item);

// One look (animation state) of a button: the frames it shows in turn.
struct Look {
    std::vector<int> frames;
    int frameMs = 400;
};

// The usual looks: 0 the left frame (normal), 1 the right one (pressed).
std::vector<Look> normalPressed();
// 0 alternates frames 0 and 1, 1 shows frame 1, 2 shows frame 2 (pressed).
std::vector<Look> blinkingThreeFrames();

// A button over `strip`, cut into `frames` equal frames of its full height,
// in look 0 at (x, y), reporting to `listener`.
std::unique_ptr<MenuItem> makeButton(GameContext& ctx, ActionEvent& listener, Picture strip,
                                     int frames, const std::vector<Look>& looks, int id, int x,
                                     int y);
int frameWidth(Picture strip, int frames);
int pictureWidth(Picture p);
int pictureHeight(Picture p);

// What the widgets need of the canvas, from the context.
WidgetContext widgetContext(GameContext& ctx);

// Pictures and texts by id.
Picture image(GameContext& ctx, int generalId);
Picture brandImage(GameContext& ctx, int brandId);
std::string message(GameContext& ctx, int id);

// Alignments of one line of embedded-font text.
enum class TextAlign { Left = 0, Center = 1, Right = 2 };
void drawLine(GameContext& ctx, const std::string& text, int x, int y, uint32_t colour, int size,
              TextAlign align);
// A background picture centred on the canvas, not shifted by the status bar.
void drawCentredBackground(GameContext& ctx, Picture p);
// A picture at layout y (shifted by the status bar).
void drawPicture(GameContext& ctx, Picture p, int x, int y);

// Looks and touches of a button, tolerant of a missing one.
void setLook(MenuItem* item, int look);
int lookOf(const MenuItem* item);
void paintButton(GameContext& ctx, MenuItem* item);

// Sound: the two mute switches (not saved) and the few sounds the menus start.
bool effectsMuted(GameContext& ctx);
bool musicMuted(GameContext& ctx);
void setEffectsMuted(GameContext& ctx, bool muted);
void setMusicMuted(GameContext& ctx, bool muted);
void playBeep(GameContext& ctx);        // once, on the effects player
void playTitleMusic(GameContext& ctx);  // from its start, looping
void playGameMusic(GameContext& ctx);   // from its start, looping
void stopMusic(GameContext& ctx);

inline int I(double v) {
    return static_cast<int>(v);
}

// A fixed box of word-wrapped embedded-font text ("|" breaks a line), drawn
// unshifted; Center centres each line.
struct TextBox {
    std::string text;
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
    uint32_t colour = 0xFFFFFF;
    int size = 20;
    TextAlign align = TextAlign::Center;
};
void drawTextBox(GameContext& ctx, const TextBox& box);
// The point lies on the button (edges included), whatever its visibility.
bool inside(const MenuItem* item, int x, int y);
// A picture at canvas y (not shifted); nothing for a missing picture.
void drawBackground(GameContext& ctx, Picture p, int x, int y);

// What a screen rebuilds while one of its own buttons may be handling an
// event. It is reached only through pin(), and a handler keeps the pin for as
// long as it runs: a rebuild inside it replaces what the next event sees,
// while the running pass finishes over the old build, which lives until the
// last pin goes.
template <class T>
class Rebuildable {
  public:
    Rebuildable() = default;
    explicit Rebuildable(std::shared_ptr<T> first) : current_(std::move(first)) {}
    std::shared_ptr<T> pin() const { return current_; }
    void replace(std::shared_ptr<T> next) { current_ = std::move(next); }

  private:
    std::shared_ptr<T> current_;
};
