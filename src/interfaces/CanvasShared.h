#pragma once
// The canvas-wide state that the menus and the match read and set directly:
// the canvas state number and the frame's key sets (bits of the key masks).
struct CanvasShared {
    int canvasState = 0;
    int keyPressed = 0;   // the frame's last key only
    int keyHeld = 0;
    int keyReleased = 0;
};
