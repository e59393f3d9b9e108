#pragma once
// Small building blocks the whole game leans on: chance, the run clock,
// rectangle tests, the one-character splitter of the text tables and a few
// array builders.
//
// Time and chance come from the platform, so a seed and a list of touches
// replay exactly; the functions that need them take the platform. The rest
// are pure. Tools keeps no state and has no instances.
#include <algorithm>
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
    // True when all four corners of box 2 pass isPointInRect against box 1.
    static bool isRectWithinRect(int x1, int y1, int w1, int h1, int x2, int y2, int w2, int h2);

    // Splits at every `separator` byte (an ASCII character). An empty text gives
    // no pieces; a trailing separator gives an empty last piece; a text that is
    // only separators gives one empty piece per character.
    static std::vector<std::string> splitString(std::string_view text, char separator);
    // The pieces of splitString as whole numbers. Blanks around a number are
    // allowed; a piece that is not a whole number in int range reads as 0.
    static std::vector<int> parseIntArray(std::string_view text, char separator);

    // The builders size their results one larger than asked (indices 0..n);
    // a size that comes out below 0 gives no entries.
    // n + 1 entries, all 0.
    static std::vector<int> oneDArray(int n);
    // r + 1 separate rows of c + 1 entries, every entry c (not 0).
    static std::vector<std::vector<int>> twoDArray(int r, int c);
    // A new list of length + by + 1 entries: the old ones at their own
    // indices (as many as fit), 0 in the rest.
    static std::vector<int> expandArray(const std::vector<int>& list, int by);
    // A new table of length + by + 1 rows: the old rows, whole, at their own
    // indices, then the fresh rows of twoDArray(length + by, 1), {1, 1} each.
    static std::vector<std::vector<int>> expandtwoDArray(const std::vector<std::vector<int>>& table,
                                                         int by);
    // Copies every entry of `source` to the same index of `target` and
    // returns `target`; later entries of target stay. A shorter target grows
    // to hold them all.
    template <class T>
    static std::vector<T>& copyTo(const std::vector<T>& source, std::vector<T>& target) {
        if (target.size() < source.size()) target.resize(source.size());
        std::copy(source.begin(), source.end(), target.begin());
        return target;
    }

    // Hooks kept for their callers: the game logs nothing and never vibrates.
    static void sop(std::string_view) {}
    static void initlLog(std::string_view) {}
    static void vibrate(int) {}
};
