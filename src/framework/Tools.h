#pragma once
// Small building blocks the whole game leans on: chance, the run clock,
// rectangle tests and the one-character splitter of the text tables.
//
// Time and chance come from the platform, so a seed and a list of touches
// replay exactly; the functions that need them take the platform. The rest
// are pure. Tools keeps no state and has no instances.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace platform {
class Platform;
}

class Tools {
  public:
    Tools() = delete;

    // A real in [a, b) for a < b.
    static double getRand(platform::Platform& platform, double a, double b);
    // a + r * (b - a) truncated toward zero: for 0 <= a < b each of a .. b - 1
    // with equal chance, never b; a == b gives a.
    static int getRandom(platform::Platform& platform, int a, int b);

    // Milliseconds since the application started: the clock of sprites,
    // blinks and delays.
    static int CurrentTimeMillis(platform::Platform& platform);
    // Wall-clock milliseconds since the Unix epoch (UTC), for time stamps.
    static double CurrentTime();

    // All four edges belong to the box, so a box of width w covers w + 1 columns.
    static bool isPointInRect(int px, int py, int x, int y, int w, int h);
    // Boxes that only touch intersect.
    static bool isIntersectingRect(int x1, int y1, int w1, int h1, int x2, int y2, int w2, int h2);

    // Splits at every `separator` byte (an ASCII character). An empty text gives
    // no pieces; a trailing separator gives an empty last piece; a text that is
    // only separators gives one empty piece per character.
    static std::vector<std::string> splitString(std::string_view text, char separator);

    // Hooks kept for their callers: the game logs nothing and never vibrates.
    static void sop(std::string_view) {}
    static void vibrate(int) {}
};
