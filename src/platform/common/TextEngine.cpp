/*
 * Draws and measures single lines of UTF-8 text with SDL_ttf. A style is resolved to a face file,
 * the file to an open font and the font to a premultiplied bitmap, and each of these results is
 * kept for reuse. Drawn lines sit in a list ordered by last use, with a map from key to list
 * position; the two must change together. A line handed out points into that list, so it holds
 * only until a later renderLine() evicts it or the engine goes.
 */
#include "platform/TextEngine.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <filesystem>
#include <list>
#include <map>
#include <unordered_map>
#include <vector>

#include "platform/Utf8.h"

namespace platform {
namespace {

// The face files of each font name, best first; the system's font packages
// put them here. A name that is not listed uses the embedded face.
struct FaceFiles {
    const char* name;
    const char* regular;  // nullptr: the embedded face
    const char* bold;     // nullptr: the regular face drawn emboldened
};

// The embedded entry must stay first: facesFor() returns it for a name it does not find.
constexpr FaceFiles kFaces[] = {
    {"embedded", nullptr, nullptr},
    {"Calibri", "/usr/share/fonts/truetype/crosextra/Carlito-Regular.ttf",
     "/usr/share/fonts/truetype/crosextra/Carlito-Bold.ttf"},
    {"Arial", "/usr/share/fonts/truetype/liberation/LiberationSans-Regular.ttf",
     "/usr/share/fonts/truetype/liberation/LiberationSans-Bold.ttf"},
    {"Rosemary", "/usr/share/fonts/truetype/lxgw-wenkai/LXGWWenKai-Regular.ttf",
     "/usr/share/fonts/truetype/lxgw-wenkai/LXGWWenKai-Bold.ttf"},
};

// Rendered lines kept for reuse: labels and scores are drawn every frame.
constexpr size_t kMaxCachedLines = 512;
constexpr size_t kMaxCachedPixels = size_t{2} << 20;  // 8 MiB: several screens of text
constexpr size_t kMaxOpenFonts = 64;

bool fileExists(const char* path) {
    std::error_code ec;
    return path && std::filesystem::is_regular_file(path, ec);
}

const FaceFiles& facesFor(const std::string& name) {
    for (const FaceFiles& f : kFaces) {
        if (name == f.name) return f;
    }
    return kFaces[0];
}

// Owns one TTF_Init; SDL_ttf counts them, so several engines may live at once.
class TtfLibrary {
  public:
    TtfLibrary() : ok_(TTF_Init() == 0) {}
    ~TtfLibrary() {
        // Quitting without a successful TTF_Init of its own would use up another engine's count.
        if (ok_) TTF_Quit();
    }
    TtfLibrary(const TtfLibrary&) = delete;
    TtfLibrary& operator=(const TtfLibrary&) = delete;
    bool ok() const { return ok_; }

  private:
    bool ok_;
};

struct FontCloser {
    void operator()(TTF_Font* f) const { TTF_CloseFont(f); }
};
using FontPtr = std::unique_ptr<TTF_Font, FontCloser>;

// SDL_ttf behind the TextEngine interface, with a bounded cache of lines.
class SdlTextEngine final : public TextEngine {
  public:
    explicit SdlTextEngine(std::string embeddedFace) : embedded_(std::move(embeddedFace)) {}

    Line renderLine(const std::string& utf8, const TextStyle& style) override {
        const std::string text = firstLine(sanitizeUtf8(utf8));
        // An empty text still reports the style's ascent, and nothing enters the cache.
        if (text.empty()) return {&empty_, ascent(style), 0};
        const std::string key = cacheKey(text, style);
        if (auto it = index_.find(key); it != index_.end()) {
            // Moves the hit to the front without copying it. The iterator in the index stays
            // valid, and since trim() drops from the back, lines in steady use survive.
            lines_.splice(lines_.begin(), lines_, it->second);
            const Cached& c = *it->second;
            return {&c.bitmap, c.ascent, c.advance};
        }
        TTF_Font* font = fontFor(style, text);
        if (!font) return {&empty_, 0, 0};
        // The ascent is that of the font that drew the line, possibly the fallback face, so it can
        // differ from ascent(style).
        Cached entry{key, render(font, text, style.rgb), TTF_FontAscent(font), 0};
        int w = 0;
        int h = 0;
        if (TTF_SizeUTF8(font, text.c_str(), &w, &h) == 0) entry.advance = w;
        pixels_ += entry.bitmap.width() * static_cast<size_t>(entry.bitmap.height());
        lines_.push_front(std::move(entry));
        // Indexed before trim(), which spares the front entry, so the line returned below exists
        // even if it alone exceeds the pixel limit.
        index_[key] = lines_.begin();
        trim();
        const Cached& c = lines_.front();
        return {&c.bitmap, c.ascent, c.advance};
    }

    int measure(const std::string& utf8, const TextStyle& style) override {
        const std::string text = firstLine(sanitizeUtf8(utf8));
        TTF_Font* font = fontFor(style, text);
        if (!font || text.empty()) return 0;
        int w = 0;
        int h = 0;
        return TTF_SizeUTF8(font, text.c_str(), &w, &h) == 0 ? w : 0;
    }

    int lineHeight(const TextStyle& style) override {
        // No text is passed, so the height is that of the style's face, whatever face a given line
        // falls back to.
        TTF_Font* font = fontFor(style);
        return font ? TTF_FontLineSkip(font) : style.sizePx;
    }

    int ascent(const TextStyle& style) override {
        TTF_Font* font = fontFor(style);
        return font ? TTF_FontAscent(font) : style.sizePx;
    }

    bool hasGlyphs(const std::string& utf8, const TextStyle& style) override {
        // Asks the style's face only, without the fallback of fontFor(): Chinese in a Latin face
        // gives false here although renderLine() may still draw it.
        if (!ttf_.ok() || style.sizePx <= 0) return false;
        const Face face = faceFor(style);
        TTF_Font* font = open({face.file, style.sizePx, face.emboldened});
        return font && covers(font, sanitizeUtf8(utf8));
    }

    std::optional<std::string> embeddedFaceFailure() override {
        if (!fileExists(embedded_.c_str()))
            return "the embedded font " + embedded_ +
                   " is missing (it comes with the system's fonts)";
        if (!ttf_.ok()) return std::string("the text engine cannot start: ") + TTF_GetError();
        if (!open({embedded_, kProbeSizePx, false}))
            return "the embedded font " + embedded_ + " cannot be read: " + TTF_GetError();
        return std::nullopt;
    }

  private:
    struct Cached {
        std::string key;
        Bitmap bitmap;
        int ascent = 0;
        int advance = 0;
    };

    // Whatever changes the pixels is part of the key. Bold "Arial" at 20 px in 0xFF0000 gives
    // "Arial", "20", "16711680b" and the text, joined by the byte 0x1F so that neighbouring fields
    // do not run together.
    static std::string cacheKey(const std::string& text, const TextStyle& s) {
        return s.font + '\x1f' + std::to_string(s.sizePx) + '\x1f' + std::to_string(s.rgb) +
               (s.bold ? "b" : "r") + '\x1f' + text;
    }

    // Returns an empty bitmap when SDL_ttf cannot draw the text; renderLine() caches that too, so
    // the failure is not retried until its entry is evicted. The colour is 0xRRGGBB.
    static Bitmap render(TTF_Font* font, const std::string& text, uint32_t rgb) {
        const SDL_Color color{static_cast<Uint8>((rgb >> 16) & 0xFF),
                              static_cast<Uint8>((rgb >> 8) & 0xFF), static_cast<Uint8>(rgb & 0xFF),
                              0xFF};
        SDL_Surface* s = TTF_RenderUTF8_Blended(font, text.c_str(), color);
        if (!s) return {};
        Bitmap out(s->w, s->h);
        SDL_Surface* argb = s;
        if (s->format->format != SDL_PIXELFORMAT_ARGB8888) {
            argb = SDL_ConvertSurfaceFormat(s, SDL_PIXELFORMAT_ARGB8888, 0);
        }
        if (argb) {
            SDL_PremultiplyAlpha(argb->w, argb->h, SDL_PIXELFORMAT_ARGB8888, argb->pixels,
                                 argb->pitch, SDL_PIXELFORMAT_ARGB8888, out.pixels(),
                                 out.width() * 4);
            if (argb != s) SDL_FreeSurface(argb);
        }
        SDL_FreeSurface(s);
        return out;
    }

    // Drops the least recently used lines until both limits hold or one line is left. The total is
    // lowered by the same width times height that renderLine() added: a 400 x 50 line counts 20000
    // both times.
    void trim() {
        while (lines_.size() > 1 &&
               (lines_.size() > kMaxCachedLines || pixels_ > kMaxCachedPixels)) {
            const Cached& last = lines_.back();
            pixels_ -= last.bitmap.width() * static_cast<size_t>(last.bitmap.height());
            index_.erase(last.key);
            lines_.pop_back();
        }
    }

    // The face for the style; for a text with a character that face lacks
    // (Chinese in "Arial", say) the embedded face, which has every script of
    // the text tables, draws the whole line.
    TTF_Font* fontFor(const TextStyle& style, const std::string& text = {}) {
        if (!ttf_.ok() || style.sizePx <= 0) return nullptr;
        const Face face = faceFor(style);
        TTF_Font* font = open({face.file, style.sizePx, face.emboldened});
        if (font && !text.empty() && face.file != embedded_ && !covers(font, text)) {
            if (TTF_Font* fallback = open({embedded_, style.sizePx, style.bold})) return fallback;
        }
        return font;
    }

    struct Face {
        std::string file;
        bool emboldened = false;
    };

    // Which file draws a font name, looked up once per name.
    Face faceFor(const TextStyle& style) {
        // The literal is split because \x1fb would be read as one hex escape. The suffix gives
        // bold its own entry.
        const std::string name = style.font + (style.bold ? "\x1f"
                                                            "b"
                                                          : "");
        if (auto it = faces_.find(name); it != faces_.end()) return it->second;
        const FaceFiles& files = facesFor(style.font);
        const bool boldFile = style.bold && fileExists(files.bold);
        // Bold "Calibri" without its bold file becomes the regular file with emboldening; if the
        // regular file is missing too, the embedded face takes over, emboldened.
        Face face{boldFile        ? files.bold
                  : files.regular ? files.regular
                                  : embedded_,
                  style.bold && !boldFile};
        if (!fileExists(face.file.c_str())) face = {embedded_, style.bold};
        faces_.emplace(name, face);
        return face;
    }

    static bool covers(TTF_Font* font, const std::string& text) {
        for (char32_t cp : decodeUtf8(text)) {
            if (!TTF_GlyphIsProvided32(font, cp)) return false;
        }
        return true;
    }

    struct FontKey {
        std::string file;
        int size;
        bool emboldened;
        auto operator<=>(const FontKey&) const = default;
    };

    // The pointer is borrowed from the map, or null when the file cannot be opened. The null is
    // stored as well, so a bad file is not tried again until the map is cleared.
    TTF_Font* open(const FontKey& key) {
        if (auto it = fonts_.find(key); it != fonts_.end()) return it->second.get();
        if (fonts_.size() >= kMaxOpenFonts) {
            // Lines keep their pixels, not their font, so the fonts may go.
            fonts_.clear();
        }
        FontPtr font(TTF_OpenFontIndex(key.file.c_str(), key.size, 0));
        if (font) {
            TTF_SetFontHinting(font.get(), TTF_HINTING_LIGHT);
            if (key.emboldened) TTF_SetFontStyle(font.get(), TTF_STYLE_BOLD);
        }
        TTF_Font* raw = font.get();
        fonts_.emplace(key, std::move(font));
        return raw;
    }

    // The size the embedded face is opened at to see that it can draw.
    static constexpr int kProbeSizePx = 20;

    std::string embedded_;
    // Declared before the fonts, so destroyed after them: they must be closed before TTF_Quit
    // runs.
    TtfLibrary ttf_;
    std::map<std::string, Face> faces_;
    std::map<FontKey, FontPtr> fonts_;
    std::list<Cached> lines_;
    // List iterators survive splices and insertions, so each stays right until its own line is
    // erased.
    std::unordered_map<std::string, std::list<Cached>::iterator> index_;
    size_t pixels_ = 0;
    Bitmap empty_;
};

}  // namespace

std::unique_ptr<TextEngine> makeTextEngine(const std::filesystem::path& embeddedFace) {
    return std::make_unique<SdlTextEngine>(embeddedFace.string());
}

}  // namespace platform
