#pragma once
// The seven bitmap-font strips and their glyph table. Each strip holds its
// glyphs side by side, every glyph one advance wide, white with a dark rim so
// that it reads on any backdrop. The table gives, per font, the characters in
// strip order and the x edges between them.
#include <string>
#include <vector>

#include "Image.h"

namespace bake {

struct FontStrip {
    Image strip;
    std::u32string chars;
    std::vector<int> edges;  // chars.size() + 1 entries
};

// Renders `chars` in `face` at `sizePx` (pixel em size).
FontStrip renderStrip(const std::string& face, double sizePx, const std::u32string& chars);

// The characters every font carries: printable ASCII, the Latin letters of
// French, Spanish and Italian, Cyrillic, and a few signs the game shows.
std::u32string baseCharacters();

// Every character of the UTF-8 files in `dir` (carriage returns, line feeds
// and other controls left out), in code order. An absent folder gives none.
std::u32string charactersOfFolder(const std::string& dir);

// The glyph-table text for the strips, fonts in order.
std::string glyphTable(const std::vector<FontStrip>& fonts);

}  // namespace bake
