#pragma once
// The tutorial after the first zone intro: three pages that label the parts
// of the match screen, and a tick box that switches the tutorial off (the
// choice is saved at once). Any other tap turns the page; after the third
// page the level loads.
#include <array>
#include <optional>

#include "game/match/MatchScreen.h"
#include "tools/SystemFont.h"

class TutorialScreen : public MatchScreen {
  public:
    static constexpr int PAGES = 3;
    static constexpr int LABELS_PER_PAGE = 3;

    explicit TutorialScreen(Gameworld& world) : MatchScreen(world) {}

    void build();
    void draw();
    void released(int x, int y);

    int gameTutorialIndex = 0;
    bool isShowGameTutorialCheckBoxSign() const;
    bool pageTextsReleased(int page) const { return !labels_[page][0].has_value(); }

  private:
    void delocateTextGameTutorialObject();

    const platform::Bitmap* background_ = nullptr;
    const platform::Bitmap* tapHand_ = nullptr;
    std::array<const platform::Bitmap*, PAGES> pages_{};
    std::array<std::array<std::optional<NativeTextArea>, LABELS_PER_PAGE>, PAGES> labels_;
};
