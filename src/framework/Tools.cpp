#include "framework/Tools.h"

#include <chrono>

#include "platform/Platform.h"

double Tools::getRand(platform::Platform& platform, double a, double b) {
    return a + platform.random() * (b - a);
}

int Tools::getRandom(platform::Platform& platform, int a, int b) {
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

bool Tools::isPointInRect(int px, int py, int x, int y, int w, int h) {
    return px >= x && px <= x + w && py >= y && py <= y + h;
}

bool Tools::isIntersectingRect(int x1, int y1, int w1, int h1, int x2, int y2, int w2, int h2) {
    return !(y2 + h2 < y1 || y2 > y1 + h1 || x2 + w2 < x1 || x2 > x1 + w1);
}

std::vector<std::string> Tools::splitString(std::string_view text, char separator) {
    std::vector<std::string> pieces;
    size_t start = 0;
    // At most one piece per character: a text of separators alone gives one
    // empty piece per character, not one more.
    for (size_t round = 0; round < text.size(); ++round) {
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
