#pragma once
// Interstitial advertising. The pictures are our own, taken from a folder
// named in the settings (none by default, so nothing ever shows). fetch()
// readies the next picture, show() puts it over the paused game, and it stays
// until a tap (a click, which the listener answers by hiding it) or the back
// key (hidden at once). Hiding runs the application's activation, as the
// return from the background does.
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/Bitmap.h"

namespace platform {

class Platform;

// The three events the game listens to.
class InterstitialListener {
  public:
    virtual ~InterstitialListener() = default;
    virtual void adShowed() = 0;
    virtual void adClicked() = 0;
    virtual void adHidden() = 0;
};

class Interstitials {
  public:
    // `folder` is relative to the application folder unless absolute; empty
    // means no interstitials. `activate` is the application's activation.
    Interstitials(Platform& platform, std::filesystem::path folder, std::function<void()> activate);

    void setListener(InterstitialListener* listener) { listener_ = listener; }
    // Starts the service; with `autoFetch` off the game fetches each one itself.
    void init(bool autoFetch);
    // Readies the next picture of the folder, in name order, round and round.
    void fetch();
    // Shows the readied picture; without one nothing shows and the game goes on.
    void show();
    void hide();

    // Input while one is showing: the platform routes it here, not to the game.
    void tap();
    void back();

    bool showing() const { return showing_; }
    bool ready() const { return ready_.has_value(); }
    // The picture on screen, for the platform to draw over the paused frame.
    const Bitmap* picture() const { return showing_ && shown_ ? &*shown_ : nullptr; }
    // Draws the picture over `frame` (the paused game's last frame): a dark
    // veil, then the picture as large as fits, centred, its shape kept.
    void drawOver(Bitmap& frame) const;

  private:
    std::vector<std::filesystem::path> pictures() const;

    Platform& platform_;
    std::filesystem::path folder_;
    std::function<void()> activate_;
    InterstitialListener* listener_ = nullptr;
    bool autoFetch_ = false;
    size_t next_ = 0;
    std::optional<Bitmap> ready_;
    std::optional<Bitmap> shown_;
    bool showing_ = false;
};

}  // namespace platform
