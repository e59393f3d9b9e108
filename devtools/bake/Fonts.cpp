/*
 * Gathers the characters a font needs, measures and draws them with cairo into one long strip, and
 * writes the character list and glyph edges as text. The character order chosen at the start runs
 * through everything: it sets the drawing order, the order of the edges and the first line of each
 * font's table entry. renderStrip measures all glyphs first, because the strip's width must be
 * known before any piece is drawn.
 */
#include "Fonts.h"

#include <cairo.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>

#include "platform/Utf8.h"

namespace bake {

std::u32string baseCharacters() {
    std::u32string s;
    for (char32_t c = 0x20; c < 0x7F; ++c) s += c;
    for (char32_t c = 0xA1; c <= 0xFF; ++c) {
        if (c != 0xAD) s += c;  // the soft hyphen has no picture
    }
    for (char32_t c = 0x400; c <= 0x45F; ++c) s += c;
    for (char32_t c : std::u32string(U"–—‘’“”„…•€™∞№")) s += c;
    return s;
}

std::u32string charactersOfFolder(const std::string& dir) {
    std::set<char32_t> seen;
    std::error_code ec;
    // The error_code form does not throw, so an empty or absent folder name simply yields no
    // characters.
    if (!std::filesystem::is_directory(dir, ec)) return {};
    std::vector<std::filesystem::path> files;
    for (auto& e : std::filesystem::directory_iterator(dir)) {
        if (e.is_regular_file()) files.push_back(e.path());
    }
    std::sort(files.begin(), files.end());
    for (auto& p : files) {
        std::ifstream in(p, std::ios::binary);
        std::stringstream ss;
        ss << in.rdbuf();
        for (char32_t c : platform::decodeUtf8(ss.str())) {
            // U+FEFF is the byte order mark a text file may begin with, not a character to draw.
            if (c >= 0x20 && c != 0x7F && c != 0xFEFF) seen.insert(c);
        }
    }
    return std::u32string(seen.begin(), seen.end());
}

namespace {

// Cairo surfaces stop at 32767 px, and a strip with every Chinese character
// of the text tables is wider than that, so it is drawn in pieces.
constexpr int kPieceWidth = 8192;

// Holds a one-pixel surface just for measuring text. probe must stay declared before cr, because
// members are initialised in that order and cr is created on it.
struct Face {
    cairo_surface_t* probe = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, 1, 1);
    cairo_t* cr = cairo_create(probe);
    Face(const std::string& family, double size) {
        cairo_select_font_face(cr, family.c_str(), CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_BOLD);
        cairo_set_font_size(cr, size);
    }
    ~Face() {
        cairo_destroy(cr);
        cairo_surface_destroy(probe);
    }
};

}  // namespace

FontStrip renderStrip(const std::string& face, double sizePx, const std::u32string& chars) {
    FontStrip out;
    out.chars = chars;
    Face probe(face, sizePx);
    cairo_font_extents_t fe;
    cairo_font_extents(probe.cr, &fe);
    const double rim = std::max(1.0, sizePx / 12.0);
    // The rim needs room above and below: at 24 px it is 2, so an ascent of 22 and a descent of 6
    // give a height of 32.
    const int height = static_cast<int>(std::ceil(fe.ascent + fe.descent + 2 * rim));
    std::vector<std::string> glyphs;
    out.edges.push_back(0);
    for (char32_t c : chars) {
        std::string g = platform::encodeUtf8(std::u32string(1, c));
        cairo_text_extents_t te;
        cairo_text_extents(probe.cr, g.c_str(), &te);
        // Whole-pixel advances of at least 1 keep the edges strictly increasing, so each glyph
        // owns at least one column.
        int w = std::max(1, static_cast<int>(std::lround(te.x_advance)));
        out.edges.push_back(out.edges.back() + w);
        glyphs.push_back(std::move(g));
    }
    out.strip = Image(std::max(1, out.edges.back()), height);
    for (int start = 0; start < out.strip.width; start += kPieceWidth) {
        int w = std::min(kPieceWidth, out.strip.width - start);
        cairo_surface_t* s = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, w, height);
        cairo_t* cr = cairo_create(s);
        cairo_select_font_face(cr, face.c_str(), CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_BOLD);
        cairo_set_font_size(cr, sizePx);
        for (size_t k = 0; k < glyphs.size(); ++k) {
            int x0 = out.edges[k] - start;
            // Edges are strip positions, so start is subtracted to place them in this piece. A
            // glyph across a border is drawn in both pieces and cut by each: one spanning 8180 to
            // 8204 starts at -12 in the second piece.
            if (out.edges[k + 1] - start < -kPieceWidth / 4 || x0 > w) continue;
            cairo_move_to(cr, x0, rim + fe.ascent);
            cairo_text_path(cr, glyphs[k].c_str());
        }
        cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
        cairo_set_source_rgb(cr, 0x2a / 255.0, 0x16 / 255.0, 0x08 / 255.0);
        cairo_set_line_width(cr, 2 * rim);
        // The stroke is centred on the outline, so a width of 2 * rim leaves one rim outside. The
        // path is kept for the fill, which then covers the inner half and any neighbour's rim
        // reaching into a letter.
        cairo_stroke_preserve(cr);
        cairo_set_source_rgb(cr, 1, 0.97, 0.86);
        cairo_fill(cr);
        cairo_surface_flush(s);
        Image piece(w, height);
        const unsigned char* data = cairo_image_surface_get_data(s);
        int stride = cairo_image_surface_get_stride(s);
        for (int y = 0; y < height; ++y) {
            std::copy_n(reinterpret_cast<const uint32_t*>(data + size_t(y) * stride), w,
                        piece.pixels.begin() + size_t(y) * w);
        }
        out.strip.paste(piece, start, 0);
        cairo_destroy(cr);
        cairo_surface_destroy(s);
    }
    return out;
}

// Two lines per font: "AB" with advances 12 and 11 gives "AB", then "0,12,23". The base characters
// begin with a space, so that first line can start with one.
std::string glyphTable(const std::vector<FontStrip>& fonts) {
    std::string out;
    for (const auto& f : fonts) {
        out += platform::encodeUtf8(f.chars);
        out += '\n';
        for (size_t k = 0; k < f.edges.size(); ++k) {
            if (k) out += ',';
            out += std::to_string(f.edges[k]);
        }
        out += '\n';
    }
    return out;
}

}  // namespace bake
