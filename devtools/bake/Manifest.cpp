/*
 * Reads the two line-based tables of the bake into maps. Both readers cut the comment from a line,
 * split the rest into words, take the first word as the name, and split the others at their first
 * '='. They differ on a word without '=': a manifest takes it as a flag, the sets table rejects
 * it.
 */
#include "Manifest.h"

#include <fstream>
#include <sstream>
#include <stdexcept>

namespace bake {
namespace {

// Splits a line into words at blanks; double quotes keep blanks inside a word.
std::vector<std::string> words(const std::string& line) {
    std::vector<std::string> out;
    std::string cur;
    // any records that a word has begun even if cur is empty, so "" counts as an empty word while
    // a run of blanks yields none.
    bool quoted = false, any = false;
    for (char c : line) {
        if (c == '"') {
            quoted = !quoted;
            // The quotes themselves are dropped: label="a b" becomes the single word label=a b.
            any = true;
        } else if (!quoted && (c == ' ' || c == '\t' || c == '\r')) {
            if (any) out.push_back(cur);
            cur.clear();
            any = false;
        } else {
            cur += c;
            any = true;
        }
    }
    if (any) out.push_back(cur);
    return out;
}

std::string stripComment(const std::string& line) {
    bool quoted = false;
    for (size_t i = 0; i < line.size(); ++i) {
        if (line[i] == '"') quoted = !quoted;
        // The '#' must start the line or follow a blank, so matte=#102030 survives.
        if (line[i] == '#' && !quoted && (i == 0 || line[i - 1] == ' ' || line[i - 1] == '\t')) {
            return line.substr(0, i);
        }
    }
    return line;
}

}  // namespace

bool splitPair(const std::string& s, std::string& a, std::string& b) {
    // The separator is the 'x' outside any ${...}.
    int depth = 0;
    for (size_t i = 0; i < s.size(); ++i) {
        // Brace depth hides an 'x' inside an expression: "${max(a,b)}x40" splits after the closing
        // brace, not within max.
        if (s[i] == '{') ++depth;
        if (s[i] == '}') --depth;
        if (s[i] == 'x' && depth == 0) {
            a = s.substr(0, i);
            b = s.substr(i + 1);
            return !a.empty() && !b.empty();
        }
    }
    return false;
}

Manifest readManifest(const std::string& path) {
    std::ifstream in(path);
    if (!in) throw std::runtime_error(path + ": cannot be read");
    Manifest m;
    m.path = path;
    auto slash = path.find_last_of('/');
    m.dir = slash == std::string::npos ? "." : path.substr(0, slash);
    std::string line;
    int n = 0;
    while (std::getline(in, line)) {
        // Counted before blank lines are skipped, so that messages give the line number an editor
        // shows.
        ++n;
        auto w = words(stripComment(line));
        if (w.empty()) continue;
        Entry e;
        e.output = w[0];
        e.line = n;
        for (size_t i = 1; i < w.size(); ++i) {
            auto eq = w[i].find('=');
            if (eq == std::string::npos) {
                if (w[i] == "fallback") {
                    e.fallback = true;
                } else {
                    // The stored "1" marks a flag as present. fallback has its own field instead
                    // and so never becomes a drawing variable.
                    e.words[w[i]] = "1";
                }
                continue;
            }
            // Only the first '=' splits, so a value may contain more. A repeated key keeps its
            // last value.
            e.words[w[i].substr(0, eq)] = w[i].substr(eq + 1);
        }
        if (!e.words.count("src") && !e.words.count("kind")) {
            throw std::runtime_error(path + ":" + std::to_string(n) + ": " + e.output +
                                     " has no src=");
        }
        m.entries.push_back(std::move(e));
    }
    return m;
}

SetTable readSets(const std::string& path) {
    std::ifstream in(path);
    if (!in) throw std::runtime_error(path + ": cannot be read");
    SetTable t;
    std::string line;
    while (std::getline(in, line)) {
        auto w = words(stripComment(line));
        if (w.empty()) continue;
        // Finds the set or creates it, so further lines for the same set add to it and later
        // values replace earlier ones.
        auto& vars = t[w[0]];
        for (size_t i = 1; i < w.size(); ++i) {
            auto eq = w[i].find('=');
            if (eq == std::string::npos) {
                throw std::runtime_error(path + ": word without '=' in set " + w[0] + ": " + w[i]);
            }
            vars[w[i].substr(0, eq)] = w[i].substr(eq + 1);
        }
    }
    return t;
}

}  // namespace bake
