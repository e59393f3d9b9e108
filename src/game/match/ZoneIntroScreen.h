#pragma once
// The zone intro, before a zone's first level: over the zone's backdrop a box
// with the model whose picture the zone unlocks next drops in from the top,
// bounces back up, and a Play tab comes up once it has settled. The Play tab
// leads to the tutorial (first level, while it is on) or to loading.
#include <memory>
#include <optional>

#include "game/match/MatchScreen.h"
#include "menu/ButtonGroup.h"
#include "tools/SystemFont.h"

class ZoneIntroScreen : public MatchScreen {
  public:
    explicit ZoneIntroScreen(Gameworld& world) : MatchScreen(world) {}

    void resetSlide();
    void initManagerTab();
    // The entry actions of the intro state.
    void enter();
    void cycle(int ms);
    void draw();
    void pressed(int x, int y) { tab_.touchPressed(x, y); }
    void dragged(int x, int y) { tab_.touchDragged(x, y); }
    void released(int x, int y) { tab_.touchReleased(x, y); }
    void onPlay();
    MenuItem* playTab() const { return tab_.empty() ? nullptr : tab_.items().front().get(); }
    void back();

    int playerIntroBoxX = 0;
    int playerIntroBoxY = 0;
    bool movePlayerIntroboxUp = false;
    bool showManagerPlayTab = false;
    bool isPlayManagerPlayTabSound = true;
    int64_t timeDelayforMgrplayTab = 0;
    int quibImgPos = 0;
    int modelIndex = 0;

  private:
    void setManagerScreenModelImg();
    void initManagerTextArea();
    bool isZoneStart() const;

    const platform::Bitmap* imgManagerBG_ = nullptr;
    const platform::Bitmap* imgPlayerIntroBox_ = nullptr;
    const platform::Bitmap* imgManagerTextStrip_ = nullptr;
    const platform::Bitmap* managerScreenModelImg_ = nullptr;
    const platform::Bitmap* managerScreenQuibYellow_ = nullptr;
    std::optional<NativeTextArea> textAreaManagerScreenStrip_;
    ButtonGroup tab_;
};
