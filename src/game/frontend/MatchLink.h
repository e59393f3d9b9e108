#pragma once
// What the menus do to the match: the few hand-overs of zone selection and
// the pause menu. The menus speak to the match only through this, so that
// each screen can be exercised with a stand-in match; the real one is
// wrapped by makeGameworldLink.
#include <memory>

class Gameworld;

class MatchLink {
  public:
    virtual ~MatchLink() = default;
    // The zone chosen: the zone intro as the match state and `firstLevel`
    // as the level.
    virtual void enterZone(int firstLevel) = 0;
    // A zone start: both meters, the level score, the streak and all three
    // zone running totals back to zero and the dunk base points to 100.
    virtual void resetRun() = 0;
    // Replay: meters, level score and streak to zero, the replay flag set,
    // then the level rebuilt.
    virtual void replayLevel() = 0;
    virtual void clearReplay() = 0;
    // After a pause: the match fetches its pictures again.
    virtual void reInit() = 0;
    // Draws the match in its current state (under the pause veil).
    virtual void render() = 0;
    // Ends the match for a quit: refills the three rack-pattern pools and
    // returns the seconds played in the abandoned level.
    virtual int endForQuit() = 0;
    // Puts the match's power buttons and pause button in their released look.
    virtual void releaseButtons() = 0;
};

std::unique_ptr<MatchLink> makeGameworldLink(Gameworld& world);
