#pragma once
// The embedded font: the one face that ships with the game and draws every
// text of all six text tables. `initialise` makes it ready for the text
// engine and keeps the name the engine draws it by; the application object
// does so for the loading screen's caption, and the canvas again for all the
// texts after it. Initialising twice gives the same name.
#include <string>

class SystemFontManager {
  public:
    // The face's asset: the text engine keeps the embedded face's files under
    // this name.
    static constexpr const char* FontEnglishClass = "embedded";

    void initialise() { englishFont = FontEnglishClass; }
    // Empty until initialise has run.
    const std::string& mainFontName() const { return englishFont; }

  private:
    std::string englishFont;
};
