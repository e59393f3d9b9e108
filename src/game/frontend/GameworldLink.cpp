// The menus' hand-overs applied to the real match controller.
#include "game/frontend/GameMenu.h"
#include "game/frontend/MatchLink.h"
#include "game/match/Gameworld.h"

namespace {

constexpr int DUNK_BASE_POINTS = 100;

class GameworldLink : public MatchLink {
  public:
    explicit GameworldLink(Gameworld& world) : world_(world) {}

    void enterZone(int firstLevel) override {
        world_.setState(MatchFields::STATE_MANAGER);
        world_.gameLevel = firstLevel;
    }

    void resetRun() override {
        world_.aitoxicityIncreases = 0;
        world_.usertoxicityIncreases = 0;
        auto& scores = world_.playerScores;
        scores.toatalScore = 0;
        world_.zone_one_score = world_.zone_two_score = world_.zone_three_score = 0;
        scores.pervousScore = DUNK_BASE_POINTS;
        scores.score = DUNK_BASE_POINTS;
        scores.consectiveScore = 0;
        scores.strConsectiveScore = "0";
    }

    void replayLevel() override {
        // The streak is zeroed below; a new longest one must reach its file first.
        world_.recordLongestStreak();
        world_.usertoxicityIncreases = 0;
        world_.aitoxicityIncreases = 0;
        world_.isReplay = true;
        world_.playerScores.consectiveScore = 0;
        world_.playerScores.strConsectiveScore = "0";
        world_.playerScores.toatalScore = 0;
        world_.init();
    }

    void clearReplay() override { world_.isReplay = false; }
    void reInit() override { world_.reInit(); }
    void render() override { world_.renderer(); }

    int endForQuit() override {
        world_.destroy();
        world_.refillPatternPools();
        return world_.levelTime;
    }

    void releaseButtons() override { world_.releaseInGameButtons(); }

  private:
    Gameworld& world_;
};

}  // namespace

std::unique_ptr<MatchLink> makeGameworldLink(Gameworld& world) {
    return std::make_unique<GameworldLink>(world);
}

// Here rather than beside the other constructor, so that a menu over a
// stand-in match does not pull in the real one.
GameMenu::GameMenu(GameContext& ctx, Gameworld& world) : GameMenu(ctx, makeGameworldLink(world)) {}
