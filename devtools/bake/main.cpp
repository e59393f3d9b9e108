// froth_bake: renders one family of picture sources for one picture set.
//
//   froth_bake --art DIR --set NAME --pictures DIR --assets DIR
//              [--lang DIR] [--stamp FILE] MANIFEST [OTHER_MANIFEST...]
//
// The first manifest is the family to bake; the others are only read, so that
// a fallback entry steps aside when another family makes the same file. Any
// broken source stops the bake with its file name and a non-zero status, so
// the build fails where the fault is.
#include <cairo.h>
#include <librsvg/rsvg.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <iostream>
#include <set>
#include <sstream>
#include <stdexcept>

#include "Expr.h"
#include "Fonts.h"
#include "Image.h"
#include "Manifest.h"

namespace bake {
namespace {

struct Options {
    std::string art, set, pictures, assets, lang, stamp;
    std::vector<std::string> manifests;
};

// A type of its own lets bakePicture catch a drawing's failure and put the source path in front of
// it.
struct Failure : std::runtime_error {
    using std::runtime_error::runtime_error;
};

Options parseArgs(int argc, char** argv) {
    Options o;
    for (int i = 1; i < argc; ++i) {
        std::string a = argv[i];
        // Moves i past the value it returns, so the loop does not read that value again as an
        // option or a manifest.
        auto value = [&]() -> std::string {
            if (i + 1 >= argc) throw Failure(a + " needs a value");
            return argv[++i];
        };
        if (a == "--art") {
            o.art = value();
        } else if (a == "--set") {
            o.set = value();
        } else if (a == "--pictures") {
            o.pictures = value();
        } else if (a == "--assets") {
            o.assets = value();
        } else if (a == "--lang") {
            o.lang = value();
        } else if (a == "--stamp") {
            o.stamp = value();
        } else if (a.rfind("--", 0) == 0) {
            throw Failure("unknown option " + a);
        } else {
            o.manifests.push_back(a);
        }
    }
    // lang and stamp are not checked because the bake can do without them: no extra characters are
    // gathered, or no stamp is written.
    if (o.art.empty() || o.set.empty() || o.pictures.empty() || o.assets.empty() ||
        o.manifests.empty()) {
        throw Failure(
            "usage: froth_bake --art DIR --set NAME --pictures DIR --assets DIR "
            "[--lang DIR] [--stamp FILE] MANIFEST [OTHER_MANIFEST...]");
    }
    return o;
}

std::string readFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) throw Failure(path + ": cannot be read");
    std::stringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

// Tests by opening, so a file that cannot be opened counts as absent and resolve goes on to the
// next folder.
bool exists(const std::string& path) {
    return std::ifstream(path).good();
}

// A source path is looked up in the family folder first, then in art/.
std::string resolve(const std::string& name, const std::string& familyDir, const Options& o) {
    if (exists(familyDir + "/" + name)) return familyDir + "/" + name;
    if (exists(o.art + "/" + name)) return o.art + "/" + name;
    throw Failure(name + ": no such source in " + familyDir + " or " + o.art);
}

// The body of a whole SVG document, for pasting one drawing into another.
std::string svgBody(const std::string& text) {
    // Text without an svg element is taken as a fragment and returned unchanged.
    auto open = text.find("<svg");
    if (open == std::string::npos) return text;
    auto openEnd = text.find('>', open);
    // Searching from the end finds the outermost closing tag, so an svg element nested inside the
    // body stays whole.
    auto close = text.rfind("</svg>");
    if (openEnd == std::string::npos || close == std::string::npos || close < openEnd) return text;
    // The root tag goes with its attributes, so the pasted shapes are placed in the coordinates of
    // the drawing that includes them.
    return text.substr(openEnd + 1, close - openEnd - 1);
}

std::string defsOf(const std::string& body) {
    auto open = body.find("<defs");
    auto close = body.rfind("</defs>");
    if (open == std::string::npos || close == std::string::npos) return body;
    // Runs from the first opening tag to the last closing one, so several blocks are kept along
    // with whatever lies between them. The 7 is the length of "</defs>".
    return body.substr(open, close + 7 - open);
}

// Shared parts are pasted where a source says <!--#include FILE-->, so each
// is drawn once and every source that uses it stays a complete document.
std::string withIncludes(const std::string& text, const std::string& familyDir, const Options& o,
                         int depth = 0) {
    // A file that includes itself would otherwise recurse without end. The source is depth 0, so
    // eight levels of includes fit below it.
    if (depth > 8) throw Failure("includes nest too deep");
    std::string out;
    size_t pos = 0;
    const std::string tag = "<!--#include ";
    for (;;) {
        auto at = text.find(tag, pos);
        if (at == std::string::npos) break;
        auto end = text.find("-->", at);
        if (end == std::string::npos) throw Failure("unclosed include");
        std::string name = text.substr(at + tag.size(), end - at - tag.size());
        while (!name.empty() && name.back() == ' ') name.pop_back();
        out += text.substr(pos, at - pos);
        // FILE#defs takes only the definitions of a sheet whose own drawing
        // is a preview of its parts.
        bool defsOnly = name.size() > 5 && name.compare(name.size() - 5, 5, "#defs") == 0;
        if (defsOnly) name.resize(name.size() - 5);
        std::string body = svgBody(readFile(resolve(name, familyDir, o)));
        if (defsOnly) body = defsOf(body);
        // Nested includes are looked up from the same family folder, not from the folder of the
        // file that names them.
        out += withIncludes(body, familyDir, o, depth + 1);
        pos = end + 3;
    }
    out += text.substr(pos);
    return out;
}

// The sheet is pw * cols by ph * rows pixels, with frames filling the grid row by row from the top
// left.
struct Cell {
    int pw = 0, ph = 0;      // pixels of one cell
    int cols = 1, rows = 1;  // grid
    int frames = 1;
};

// A word written for this set wins over the general one: with set 1280, size@1280 is used before
// size. An empty result means neither was given.
std::string wordFor(const Entry& e, const std::string& key, const std::string& set) {
    auto it = e.words.find(key + "@" + set);
    if (it != e.words.end()) return it->second;
    it = e.words.find(key);
    return it == e.words.end() ? std::string() : it->second;
}

Cell cellOf(const Entry& e, const std::string& set, const Vars& setVars, double scale) {
    Cell c;
    std::string frames = wordFor(e, "frames", set);
    c.frames = frames.empty() ? 1 : std::stoi(frames);
    std::string grid = wordFor(e, "grid", set), a, b;
    if (grid.empty()) {
        // Without a grid the frames stand side by side in one row.
        c.cols = c.frames;
        c.rows = 1;
    } else if (splitPair(grid, a, b)) {
        c.cols = std::stoi(a);
        c.rows = std::stoi(b);
    } else {
        throw Failure("grid '" + grid + "' is not CxR");
    }
    if (c.cols * c.rows < c.frames)
        throw Failure("grid " + grid + " holds fewer cells than frames");
    std::string size = wordFor(e, "size", set);
    // A size written with ${...} is in the set's own pixels, like size@SET.
    const bool exact = e.words.count("size@" + set) != 0 || size.find("${") != std::string::npos;
    // Here the set's own "screen" value takes the word's place, and it must itself read as WxH. It
    // is already in the set's pixels, so it is left unscaled below.
    if (size == "screen") size = setVars.at("screen");
    if (!splitPair(size, a, b)) throw Failure("size '" + size + "' is not WxH");
    // expand first turns each ${...} into number text, then evaluate reads the whole side, so a
    // plain number and a mix such as ${a}/2 both work.
    double w = evaluate(expand(a, setVars), setVars), h = evaluate(expand(b, setVars), setVars);
    const bool screen = wordFor(e, "size", set) == "screen";
    // At scale 1.5 a plain 100x40 becomes 150x60, while an exact size keeps its numbers.
    if (!exact && !screen) {
        w *= scale;
        h *= scale;
    }
    // A small set may round a thin cell down to nothing, so each side keeps at least one pixel.
    c.pw = std::max(1, static_cast<int>(std::lround(w)));
    c.ph = std::max(1, static_cast<int>(std::lround(h)));
    return c;
}

// These words steer the bake itself and are not handed to the drawing as variables. frameVars also
// skips keys with '@', which could not be written as a name in ${...}.
const std::set<std::string> kReserved = {"src", "size", "frames", "grid", "dest", "matte", "pixel"};

// The variables of one frame: the set's numbers, the entry's words (frame
// lists picked by frame), and the cell's geometry.
Vars frameVars(const Entry& e, const Vars& setVars, const Cell& c, int frame, double scale,
               const std::string& set) {
    // Later assignments win: the set's numbers come first, then the computed values, then the
    // entry's words, so an entry can override any of them.
    Vars v = setVars;
    v["set"] = set;
    v["s"] = formatNumber(scale);
    v["PW"] = std::to_string(c.pw);
    v["PH"] = std::to_string(c.ph);
    const bool pixel = e.words.count("pixel") != 0;
    // Dividing by the scale gives a drawing the same units on each set: a 150 px cell at scale 1.5
    // has W = 100. With the pixel word W is 150.
    v["W"] = formatNumber(pixel ? c.pw : c.pw / scale);
    v["H"] = formatNumber(pixel ? c.ph : c.ph / scale);
    v["f"] = std::to_string(frame);
    v["n"] = std::to_string(c.frames);
    // Runs from 0 on the first frame to 1 on the last: with five frames, frame 2 gets 0.5. A
    // single frame gets 0, which avoids dividing by zero.
    v["t"] = formatNumber(c.frames > 1 ? double(frame) / (c.frames - 1) : 0.0);
    for (auto& [key, value] : e.words) {
        if (kReserved.count(key) || key.find('@') != std::string::npos) continue;
        std::vector<std::string> parts;
        std::stringstream ss(value);
        std::string part;
        while (std::getline(ss, part, '|')) parts.push_back(part);
        // An empty value yields no parts at all, and the index below would then wrap around at
        // parts.size() - 1.
        if (parts.empty()) parts.push_back("");
        // Frames beyond the list reuse its last part: with "a|b|c", frame 5 picks index 2.
        v[key] = parts[std::min<size_t>(frame, parts.size() - 1)];
    }
    // Entry words may be expressions over the set's numbers and each other,
    // in any order; a few passes settle chains of references.
    for (int pass = 0; pass < 3; ++pass) {
        for (auto& [key, value] : e.words) {
            if (kReserved.count(key) || key.find('@') != std::string::npos) continue;
            if (v[key].find("${") != std::string::npos) {
                try {
                    // A bare name copies text that may hold a reference itself. With a=${b},
                    // b=${c}, c=${s} and scale 1.5, the first pass leaves a as ${c}, b as ${s} and
                    // c as 1.5; the second settles a and b at 1.5.
                    v[key] = expand(v[key], v);
                } catch (const ExpandError&) {
                    // An earlier failure may only mean that a referenced word is not a number yet.
                    // The value stays as it was for the next pass, and only the last pass reports
                    // the error.
                    if (pass == 2) throw;
                }
            }
        }
    }
    return v;
}

void renderSvg(const std::string& svg, cairo_t* cr, const Cell& c, int x, int y) {
    GError* err = nullptr;
    RsvgHandle* h =
        rsvg_handle_new_from_data(reinterpret_cast<const guint8*>(svg.data()), svg.size(), &err);
    if (!h) {
        // The message is copied before the GError that owns it is freed.
        std::string why = err ? err->message : "unreadable SVG";
        if (err) g_error_free(err);
        throw Failure("SVG does not parse: " + why);
    }
    RsvgRectangle vp{double(x), double(y), double(c.pw), double(c.ph)};
    cairo_save(cr);
    // The clip keeps shapes that reach outside their cell from marking the neighbouring frames.
    // The restore after rendering lifts it again for the next cell.
    cairo_rectangle(cr, x, y, c.pw, c.ph);
    cairo_clip(cr);
    gboolean ok = rsvg_handle_render_document(h, cr, &vp, &err);
    cairo_restore(cr);
    // Released before the result is checked, so the handle is freed on success and failure alike.
    g_object_unref(h);
    if (!ok) {
        std::string why = err ? err->message : "render failed";
        if (err) g_error_free(err);
        throw Failure("SVG does not render: " + why);
    }
}

Image toImage(cairo_surface_t* s) {
    // cairo may still hold back drawing, so the surface is flushed before its memory is read
    // directly.
    cairo_surface_flush(s);
    int w = cairo_image_surface_get_width(s), h = cairo_image_surface_get_height(s);
    Image img(w, h);
    const unsigned char* data = cairo_image_surface_get_data(s);
    // Rows are stepped by cairo's stride, in bytes, because Image packs its rows without padding
    // and the two need not match.
    int stride = cairo_image_surface_get_stride(s);
    for (int y = 0; y < h; ++y) {
        std::copy_n(reinterpret_cast<const uint32_t*>(data + size_t(y) * stride), w,
                    img.pixels.begin() + size_t(y) * w);
    }
    return img;
}

// dest goes through wordFor, so it can also be given for one set alone. Any value other than
// "assets" leads to the pictures folder.
std::string outputPath(const Entry& e, const Options& o) {
    return (wordFor(e, "dest", o.set) == "assets" ? o.assets : o.pictures) + "/" + e.output;
}

void writeImage(const Image& img, const std::string& path, const Entry& e) {
    // The ending alone picks the format: exactly ".jpg" gives a JPEG, and any other name is
    // written as PNG.
    bool jpeg = path.size() > 4 && path.compare(path.size() - 4, 4, ".jpg") == 0;
    if (jpeg) {
        std::string matte = e.words.count("matte") ? e.words.at("matte") : "#000000";
        // Skips the '#' and reads the rest as hexadecimal, so "#102030" becomes 0x102030.
        writeJpeg(img, path, std::stoul(matte.substr(1), nullptr, 16));
    } else {
        writePng(img, path);
    }
}

void bakePicture(const Entry& e, const Manifest& m, const Options& o, const Vars& setVars,
                 double scale) {
    Cell c = cellOf(e, o.set, setVars, scale);
    std::string srcPath = resolve(e.words.at("src"), m.dir, o);
    // Includes are pasted before any frame is expanded, so ${...} inside a shared part sees the
    // variables of the picture that uses it.
    std::string source = withIncludes(readFile(srcPath), m.dir, o);
    // One transparent surface holds the whole sheet, and each frame is drawn straight into its own
    // cell.
    cairo_surface_t* s =
        cairo_image_surface_create(CAIRO_FORMAT_ARGB32, c.pw * c.cols, c.ph * c.rows);
    cairo_t* cr = cairo_create(s);
    try {
        for (int f = 0; f < c.frames; ++f) {
            Vars v = frameVars(e, setVars, c, f, scale, o.set);
            std::string svg;
            try {
                // Each frame expands the untouched source again, as the variables differ from
                // frame to frame.
                svg = expand(source, v);
            } catch (const ExpandError& err) {
                throw Failure(srcPath + ": " + err.what());
            }
            try {
                // With 4 columns of 100x80 cells, frame 5 lands in column 1, row 1, at x = 100, y
                // = 80.
                renderSvg(svg, cr, c, (f % c.cols) * c.pw, (f / c.cols) * c.ph);
            } catch (const Failure& err) {
                throw Failure(srcPath + ": " + err.what());
            }
        }
    } catch (...) {
        // The cairo objects are plain C handles that no destructor frees, so they are released
        // here before the exception travels on.
        cairo_destroy(cr);
        cairo_surface_destroy(s);
        throw;
    }
    cairo_destroy(cr);
    Image img = toImage(s);
    cairo_surface_destroy(s);
    writeImage(img, outputPath(e, o), e);
}

// The seven strips into pictures/font/, the glyph table into the assets.
void bakeFonts(const Entry& e, const Options& o, const Vars& setVars) {
    std::string face = e.words.count("face") ? e.words.at("face") : "WenQuanYi Micro Hei";
    std::stringstream sizes(setVars.at("font_sizes"));
    std::string item;
    std::vector<FontStrip> fonts;
    const std::u32string base = baseCharacters();
    // The extra characters are appended after the base ones, without repeats, so the base
    // characters hold the same positions in the full list. With no lang folder both lists are
    // equal.
    std::u32string all = base;
    for (char32_t c : charactersOfFolder(o.lang)) {
        if (base.find(c) == std::u32string::npos) all += c;
    }
    // Only the strip with this index carries the full list; by default it is the fifth size.
    const int fullFont = e.words.count("full") ? std::stoi(e.words.at("full")) : 4;
    while (std::getline(sizes, item, ',')) {
        // Read before the push, fonts.size() is the index of the strip about to be made. After the
        // push the file name needs size() - 1, so the first strip is font_0.png.
        const bool full = int(fonts.size()) == fullFont;
        fonts.push_back(renderStrip(face, std::stod(item), full ? all : base));
        writePng(fonts.back().strip,
                 o.pictures + "/font/font_" + std::to_string(fonts.size() - 1) + ".png");
    }
    std::string table = glyphTable(fonts);
    // An ofstream does not create folders, so the path must exist before the table is opened.
    makeParentDirs(o.assets + "/font.txt");
    std::ofstream(o.assets + "/font.txt", std::ios::binary) << table;
}

std::set<std::string> outputsOfOthers(const Options& o) {
    std::set<std::string> out;
    // Index 0 is the family being baked, so its own entries do not count as taken.
    for (size_t i = 1; i < o.manifests.size(); ++i) {
        // Another family's broken manifest fails that family's own step; here
        // it only means none of its files are known yet.
        try {
            for (const auto& e : readManifest(o.manifests[i]).entries) {
                // Fallback entries of other families are left out, so a fallback steps aside only
                // for a regular entry.
                if (!e.fallback) out.insert(e.output);
            }
        } catch (const std::exception&) {
        }
    }
    return out;
}

int run(const Options& o) {
    SetTable sets = readSets(o.art + "/sets.txt");
    if (!sets.count(o.set)) throw Failure(o.art + "/sets.txt has no set " + o.set);
    // Refers into sets, which therefore has to outlive the loop below.
    const Vars& setVars = sets.at(o.set);
    const double scale = std::stod(setVars.at("scale"));
    Manifest m = readManifest(o.manifests[0]);
    std::set<std::string> taken = outputsOfOthers(o);
    std::vector<std::string> written;
    for (const auto& e : m.entries) {
        if (e.fallback && taken.count(e.output)) continue;
        try {
            if (e.words.count("kind") && e.words.at("kind") == "fonts") {
                bakeFonts(e, o, setVars);
            } else {
                bakePicture(e, m, o, setVars, scale);
            }
        } catch (const std::exception& err) {
            // Each layer adds its place to the message, which ends up like "art/a/manifest.txt:4:
            // b.png (1280): art/a/b.svg: unknown variable 'q'" with brackets around the set.
            throw Failure(m.path + ":" + std::to_string(e.line) + ": " + e.output + " (" + o.set +
                          "): " + err.what());
        }
        written.push_back(e.output);
    }
    // Reached only once each entry has been baked or skipped, so a failed bake writes no stamp.
    // Skipped fallbacks are not listed in it.
    if (!o.stamp.empty()) {
        makeParentDirs(o.stamp);
        std::ofstream stamp(o.stamp);
        for (auto& w : written) stamp << w << '\n';
    }
    return 0;
}

}  // namespace
}  // namespace bake

// Errors from arguments, tables and drawings all arrive here as std::exception, and status 1 is
// what tells the build that the bake failed.
int main(int argc, char** argv) {
    try {
        return bake::run(bake::parseArgs(argc, argv));
    } catch (const std::exception& e) {
        std::cerr << "bake: " << e.what() << '\n';
        return 1;
    }
}
