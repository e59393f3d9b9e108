#pragma once
// The result screen after a won level: the panel with a message that counts
// down to the zone's next model picture, the level's four figures, and the
// Menu, Next and Replay buttons (Replay on fifth levels only, no Next after
// the last level). Next may first ask for a rating.
#include <memory>
#include <optional>

#include "game/match/MatchScreen.h"
#include "menu/ButtonGroup.h"
#include "tools/SystemFont.h"

class ResultScreen : public MatchScreen {
  public:
    explicit ResultScreen(Gameworld& world) : MatchScreen(world) {}

    // The buttons at their default places (every level start).
    void initStatsSceen();
    // The entry actions of the result state for the level just won.
    void enter();
    void draw();
    void pressed(int x, int y);
    void released(int x, int y);
    void onFire(int id);
    void back();

    int maxStatsMenu = 2;
    MenuItem* menuButton() const { return button(0); }
    MenuItem* nextButton() const { return button(1); }
    MenuItem* replayButton() const { return button(2); }
    // The buttons shown and live on this level.
    std::vector<MenuItem*> shownButtons() const;

  private:
    MenuItem* button(std::size_t i) const;
    bool isFifthLevel() const;
    void replayZone();

    const platform::Bitmap* statsScreen_ = nullptr;
    const platform::Bitmap* statsScreenText_ = nullptr;
    const platform::Bitmap* statsLeftTab_ = nullptr;
    const platform::Bitmap* statsRightTab_ = nullptr;
    const platform::Bitmap* statsBlankTab_ = nullptr;
    std::vector<std::shared_ptr<MenuItem>> buttons_;
    std::optional<NativeTextArea> gameStatisticsPageText_;
    std::optional<NativeTextArea> gameStatisticsLeftButtonText_;
    std::optional<NativeTextArea> gameStatisticsRightButtonText_;
};
