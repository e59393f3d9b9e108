#pragma once
// Breaks a text into lines no wider than a width, for the fonts drawn by the
// text engine (the embedded font's boxes and the device-font text). Lines end
// at every line feed or carriage return and otherwise where Unicode allows a
// break: between words, and between characters in Chinese text, which has no
// spaces. A word wider than the width is cut between code points; every line
// takes at least one code point, so the result is finite for any width.
//
// The bitmap fonts have their own, older row rule (StringUtils).
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

// Width in pixels of one line of text.
using MeasureLine = std::function<int(const std::string&)>;

// Lines of `utf8` for `width`; trailing spaces at a break are not kept. An
// empty text gives no lines; an empty paragraph gives an empty line.
std::vector<std::string> breakLines(std::string_view utf8, int width, const MeasureLine& measure);

// Wrapped texts are drawn anew every frame, mostly the same few: this keeps
// the lines of the latest ones, keyed by everything that decides the breaks.
// Bounded: when full it starts again, which costs one break per text.
class LineBreakCache {
  public:
    static constexpr size_t kMaxEntries = 64;

    const std::vector<std::string>& lines(std::string_view utf8, int width, const std::string& font,
                                          int size, const MeasureLine& measure);

  private:
    using Key = std::tuple<std::string, int, std::string, int>;
    std::map<Key, std::vector<std::string>> entries_;
};
