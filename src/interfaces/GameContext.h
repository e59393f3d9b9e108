#pragma once
// The handful of once-per-run objects that every screen and table object
// needs, owned by the application and the canvas and handed down in one
// struct. Only references: the owners outlive every reader.
//
// Lower layers reach up only through the small interfaces declared beside
// their own code (a box closing moves the match on, a screen asks for an
// interstitial, the match returns to the menus). What the menus and the match
// ask of the canvas itself is `CanvasServices` below.

namespace platform {
class Platform;
}
struct Constants;
class Graphics;
class ResManager;
class Locale;
class GameRMS;
class DVSoundManager;
class UIFont;
class SystemFont;
class MyDialogBox;
class DialogBoxWithIcon;
struct CanvasShared;

// The canvas's operations that the menus and the match call. The canvas
// implements it; tests may give a fake.
class CanvasServices {
  public:
    virtual ~CanvasServices() = default;
    // Starts the match at its current level and enters the game state.
    virtual void startNewGame() = 0;
    // Pauses the match where it may be paused; pauses the sound in every case.
    virtual void pauseGame() = 0;
    // The golden-cup alert at a level start, while it is due.
    virtual void showBonusCupPopUp() = 0;
    // Does nothing; kept because the main menu and the zone intro call it.
    virtual void splashSound() = 0;
    // Outside services: failures are silent.
    virtual void showAds() = 0;
    virtual void rateUS() = 0;
    virtual void moregame() = 0;
    virtual void openYoutube() = 0;
    virtual void openFacebookLikePage() = 0;
    virtual void initPushNotification() = 0;
    // Ends the application with `status` after this frame.
    virtual void quitApplication(int status) = 0;
    // The canvas draws no soft keys: both always answer false.
    virtual bool isPointedLSK(int x, int y) const = 0;
    virtual bool isPointedRSK(int x, int y) const = 0;
    // 1 while the device has never been linked to a social account, else 0.
    virtual int socialLinkState() const = 0;
};

struct GameContext {
    platform::Platform& platform;
    const Constants& constants;
    Graphics& graphics;          // the canvas's drawing helpers
    ResManager& res;             // pictures by id
    Locale& locale;              // texts by id
    GameRMS& rms;                // saved state
    DVSoundManager& effects;     // the effect manager
    DVSoundManager& music;       // the music manager
    UIFont& uiFont;              // bitmap fonts
    SystemFont& systemFont;      // embedded font
    MyDialogBox& dialogBox;      // plain modal box
    DialogBoxWithIcon& iconBox;  // modal box with a picture
    CanvasShared& canvas;        // canvas state number, key sets, switches
    // Always set by the canvas; a test that needs none may leave it empty.
    CanvasServices* services = nullptr;
};
