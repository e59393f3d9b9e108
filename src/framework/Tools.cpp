/*
 * Draws random numbers, reads clocks, tests boxes, splits text and builds arrays. Random draws and
 * the run clock go through the platform passed in, while CurrentTime reads the system clock
 * directly. The nested-box test rests on the point test, parseIntArray on splitString, and the
 * array builders on entriesUpTo, which turns a highest index into a size.
 */
#include "framework/Tools.h"

#include <charconv>
#include <chrono>

#include "framework/Wrap32.h"
#include "platform/Platform.h"

namespace {

// Entries for the indices 0..n; none for a negative n.
size_t entriesUpTo(int64_t n) {
    // The 64-bit parameter keeps the + 1 from overflowing when n is the largest int.
    return n < 0 ? 0 : static_cast<size_t>(n) + 1;
}

std::vector<std::vector<int>> rowsOf(int64_t r, int c) {
    return std::vector<std::vector<int>>(entriesUpTo(r), std::vector<int>(entriesUpTo(c), c));
}

// A whole number with optional blanks around it, else 0.
int parsedInt(std::string_view piece) {
    const size_t first = piece.find_first_not_of(" \t");
    if (first == std::string_view::npos) return 0;
    piece = piece.substr(first, piece.find_last_not_of(" \t") - first + 1);
    // from_chars takes a minus but no plus, so one plus is dropped here. "+-5" keeps its plus and
    // therefore fails to parse, giving 0.
    if (piece.size() > 1 && piece.front() == '+' && piece[1] != '-') piece.remove_prefix(1);
    int value = 0;
    const char* end = piece.data() + piece.size();
    const auto [stop, error] = std::from_chars(piece.data(), end, value);
    // Requiring the parse to reach the end makes "12a" read as 0, not 12.
    return error == std::errc() && stop == end ? value : 0;
}

}  // namespace

double Tools::getRand(platform::Platform& platform, double a, double b) {
    return a + platform.random() * (b - a);
}

int Tools::getRandom(platform::Platform& platform, int a, int b) {
    // b is widened first, so b - a cannot overflow int. Truncation toward zero matters below zero:
    // with a = -2 and b = 0, a draw of 0.75 gives -0.5, which becomes 0.
    return static_cast<int>(a + platform.random() * (static_cast<double>(b) - a));
}

int Tools::CurrentTimeMillis(platform::Platform& platform) {
    return static_cast<int>(platform.currentTimeMillis());
}

double Tools::CurrentTime() {
    using namespace std::chrono;
    return static_cast<double>(
        duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count());
}

// Far edges are summed in wrapping 32-bit arithmetic, as everywhere else a
// box's edge is worked out.
bool Tools::isPointInRect(int px, int py, int x, int y, int w, int h) {
    return px >= x && px <= wrap32::add(x, w) && py >= y && py <= wrap32::add(y, h);
}

bool Tools::isIntersectingRect(int x1, int y1, int w1, int h1, int x2, int y2, int w2, int h2) {
    return !(wrap32::add(y2, h2) < y1 || y2 > wrap32::add(y1, h1) || wrap32::add(x2, w2) < x1 ||
             x2 > wrap32::add(x1, w1));
}

bool Tools::isRectWithinRect(int x1, int y1, int w1, int h1, int x2, int y2, int w2, int h2) {
    const int right = wrap32::add(x2, w2);
    const int bottom = wrap32::add(y2, h2);
    return isPointInRect(x2, y2, x1, y1, w1, h1) && isPointInRect(right, y2, x1, y1, w1, h1) &&
           isPointInRect(x2, bottom, x1, y1, w1, h1) &&
           isPointInRect(right, bottom, x1, y1, w1, h1);
}

std::vector<std::string> Tools::splitString(std::string_view text, char separator) {
    std::vector<std::string> pieces;
    size_t start = 0;
    // At most one piece per character: a text of separators alone gives one
    // empty piece per character, not one more.
    for (size_t round = 0; round < text.size(); ++round) {
        // start never passes text.size(), so the search and substr stay valid. For "a," the first
        // round stores "a" and sets start to 2; the second finds nothing and stores the empty
        // rest.
        const size_t found = text.find(separator, start);
        if (found == std::string_view::npos) {
            pieces.emplace_back(text.substr(start));
            break;
        }
        pieces.emplace_back(text.substr(start, found - start));
        start = found + 1;
    }
    return pieces;
}

std::vector<int> Tools::parseIntArray(std::string_view text, char separator) {
    std::vector<int> numbers;
    for (const std::string& piece : splitString(text, separator))
        numbers.push_back(parsedInt(piece));
    return numbers;
}

std::vector<int> Tools::oneDArray(int n) {
    return std::vector<int>(entriesUpTo(n), 0);
}

std::vector<std::vector<int>> Tools::twoDArray(int r, int c) {
    return rowsOf(r, c);
}

std::vector<int> Tools::expandArray(const std::vector<int>& list, int by) {
    // Three entries with by = 2 grow to six; by = -1 keeps three, and by = -2 drops the last,
    // which is why the copy is capped at the smaller size.
    std::vector<int> grown(entriesUpTo(static_cast<int64_t>(list.size()) + by), 0);
    std::copy_n(list.begin(), std::min(list.size(), grown.size()), grown.begin());
    return grown;
}

std::vector<std::vector<int>> Tools::expandtwoDArray(const std::vector<std::vector<int>>& table,
                                                     int by) {
    std::vector<std::vector<int>> grown = rowsOf(static_cast<int64_t>(table.size()) + by, 1);
    // Old rows replace the fresh ones entirely, so they keep their own widths.
    std::copy_n(table.begin(), std::min(table.size(), grown.size()), grown.begin());
    return grown;
}
