#pragma once
// The handful of once-per-run objects that every screen and table object
// needs, owned by the application and the canvas and handed down in one
// struct. Only references: the owners outlive every reader.
//
// Lower layers reach up only through the small interfaces declared beside
// their own code (a box closing moves the match on, a screen asks for an
// interstitial, the match returns to the menus).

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
    CanvasShared& canvas;        // canvas state number and key sets
};
