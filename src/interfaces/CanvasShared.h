#pragma once
// The canvas-wide state that the menus and the match read and set directly:
// the canvas state number, the frame's key sets (bits of the key masks), the
// switches and the opening's froth that the main menu goes on moving.
#include "interfaces/DVKeys.h"

namespace platform {
class Bitmap;
}

struct CanvasShared {
    int canvasState = 0;
    int keysPressed = 0;   // the frame's last key only
    int keysHold = 0;      // pressed and not yet released
    int keysReleased = 0;  // the last key released

    bool isPressed = false;     // a finger is down
    bool isStop = false;        // the application is in the background
    bool soundOn = true;        // the sound switch, not saved
    bool vibrationOn = true;    // the vibration switch; vibration does nothing
    bool isAdsShowing = false;  // an interstitial is on screen
    int langIndex = 0;          // the saved language index
    bool lskTapped = false;     // soft-key hit tests: the canvas has no soft keys
    bool rskTapped = false;

    // The opening's froth: the main menu draws `beer` and lowers it.
    const platform::Bitmap* beer = nullptr;
    int beerX = 0;
    int beerY = 0;
    int forthX = 0;
    int forthY = 0;

    bool keyWasPressed(int mask) const { return (keysPressed & mask) != 0; }
    bool keyIsHeld(int mask) const { return (keysHold & mask) != 0; }
    // Takes a key the caller has acted on out of the frame's pressed set only.
    void resetKey(int mask) { keysPressed &= ~mask; }
    void resetKeys() { keysPressed = keysHold = keysReleased = 0; }
    // A press replaces the whole pressed set; a release replaces the released set.
    void keyPressedForTouch(int code) {
        keysPressed = getKeyState(code);
        keysHold |= keysPressed;
    }
    void keyReleasedForTouch(int code) {
        keysReleased = getKeyState(code);
        keysHold &= ~keysReleased;
    }
    // Strictly inside: a point on an edge is outside.
    static bool isPointedInRegion(int px, int py, int x, int y, int w, int h) {
        return x < px && px < x + w && y < py && py < y + h;
    }
};
