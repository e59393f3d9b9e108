#include "tools/LineBreaker.h"

#include <linebreak.h>

#include <mutex>

#include "platform/Utf8.h"

namespace {

bool isLineEnd(char32_t c) {
    return c == U'\n' || c == U'\r';
}
bool isSpace(char32_t c) {
    return c == U' ' || c == U'\t';
}

// The library's tables are built once per process; doing it again is harmless
// but wasted.
void ensureLibraryReady() {
    static std::once_flag once;
    std::call_once(once, [] { init_linebreak(); });
}

std::u32string trimRight(std::u32string_view s) {
    size_t end = s.size();
    while (end > 0 && (isSpace(s[end - 1]) || isLineEnd(s[end - 1]))) --end;
    return std::u32string(s.substr(0, end));
}

// Breaks one paragraph (no line ends inside) at the allowed positions.
// `allowed[i]` says that a line may end after code point i.
void breakParagraph(std::u32string_view text, const std::vector<bool>& allowed, int width,
                    const MeasureLine& measure, std::vector<std::string>& out) {
    const auto fits = [&](size_t from, size_t to) {
        return measure(platform::encodeUtf8(trimRight(text.substr(from, to - from)))) <= width;
    };
    size_t start = 0;
    while (start < text.size()) {
        size_t best = start;  // end of the longest line that fits at a break
        for (size_t i = start; i < text.size(); ++i) {
            const bool end = i + 1 == text.size() || allowed[i];
            if (!end) continue;
            if (!fits(start, i + 1)) break;
            best = i + 1;
        }
        if (best == start) {
            // The first word alone is too wide: cut it between code points.
            best = start + 1;
            while (best < text.size() && !isSpace(text[best]) && fits(start, best + 1)) ++best;
        }
        out.push_back(platform::encodeUtf8(trimRight(text.substr(start, best - start))));
        start = best;
        while (start < text.size() && isSpace(text[start])) ++start;
    }
}

}  // namespace

std::vector<std::string> breakLines(std::string_view utf8Text, int width,
                                    const MeasureLine& measure) {
    std::vector<std::string> lines;
    const std::u32string text = platform::decodeUtf8(utf8Text);
    if (text.empty()) return lines;
    ensureLibraryReady();
    std::vector<char> brks(text.size());
    const std::vector<utf32_t> units(text.begin(), text.end());
    set_linebreaks_utf32(units.data(), units.size(), nullptr, brks.data());

    size_t start = 0;
    while (start <= text.size()) {
        size_t end = start;
        while (end < text.size() && !isLineEnd(text[end])) ++end;
        const std::u32string_view paragraph(text.data() + start, end - start);
        std::vector<bool> allowed(paragraph.size());
        for (size_t i = 0; i < paragraph.size(); ++i) {
            allowed[i] = brks[start + i] == LINEBREAK_ALLOWBREAK;
        }
        if (paragraph.empty()) {
            lines.emplace_back();
        } else {
            breakParagraph(paragraph, allowed, width, measure, lines);
        }
        if (end >= text.size()) break;
        // "\r\n" is one line end.
        start =
            end + ((text[end] == U'\r' && end + 1 < text.size() && text[end + 1] == U'\n') ? 2 : 1);
        if (start == text.size()) break;  // a final line end opens no line
    }
    return lines;
}

const std::vector<std::string>& LineBreakCache::lines(std::string_view utf8, int width,
                                                      const std::string& font, int size,
                                                      const MeasureLine& measure) {
    Key key{std::string(utf8), width, font, size};
    if (auto found = entries_.find(key); found != entries_.end()) return found->second;
    if (entries_.size() >= kMaxEntries) entries_.clear();
    auto lines = breakLines(utf8, width, measure);
    return entries_.emplace(std::move(key), std::move(lines)).first->second;
}
