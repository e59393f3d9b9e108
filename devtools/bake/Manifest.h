#pragma once
// The bake's two input tables. A family manifest (art/<family>/manifest.txt)
// lists one picture per line: its output name, then key=value words. The sets
// table (art/sets.txt) gives each picture set its scale, its screen size and
// the layout numbers that drawings line up with.
//
// Manifest words:
//   src=FILE         the SVG source, relative to the family folder or to art/
//   size=WxH         one cell at the 1280 set, in pixels; other sets scale it;
//                    "screen" is the set's background size; W and H may be
//                    ${...} expressions over the set's numbers
//   size@SET=WxH     the cell on one set, exactly
//   frames=N         cells in the sheet (default 1)
//   grid=CxR         columns and rows (default N x 1); grid@SET=CxR per set
//   dest=assets      goes beside the executable instead of into the pictures
//   pixel            the drawing works in the set's pixels, not 1280 units
//   fallback         yields to any other family that makes the same file
//   matte=#rrggbb    the colour under a JPEG (default black)
//   name=value       anything else is a variable of the drawing; a value
//                    "a|b|c" gives frame 0 "a", frame 1 "b", later frames "c"
#include <map>
#include <string>
#include <vector>

namespace bake {

struct Entry {
    std::string output;
    std::map<std::string, std::string> words;
    int line = 0;
    bool fallback = false;
};

struct Manifest {
    std::string path;  // as given, for messages
    std::string dir;   // folder of the manifest
    std::vector<Entry> entries;
};

// Throws std::runtime_error with "path:line: reason".
Manifest readManifest(const std::string& path);

// Sets table: "SET key=value ..." lines, several lines per set allowed.
using SetTable = std::map<std::string, std::map<std::string, std::string>>;
SetTable readSets(const std::string& path);

// Splits "12x34" into two parts; false when there is no 'x' separator.
bool splitPair(const std::string& s, std::string& a, std::string& b);

}  // namespace bake
