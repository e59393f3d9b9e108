#pragma once
// The game's one table of named values: screen geometry, fixed codes and
// rules, table tuning and the layout of every screen, filled for one screen
// profile. The application makes one at start and hands it down by const
// reference; readers name a value as a member (`c.PLAYER_BALL_X`).
//
// A default-made Constants holds the 1280x720 reference layout. Each profile
// setter fills the whole table with one profile's layout; makeConstants runs
// the setter of the profile it is given.
#include "constants/Codes.h"
#include "constants/GalleryLayout.h"
#include "constants/HelpLayout.h"
#include "constants/LevelScreensLayout.h"
#include "constants/MatchLayout.h"
#include "constants/MenuLayout.h"
#include "constants/OpeningLayout.h"
#include "constants/Profile.h"
#include "constants/SelectionLayout.h"
#include "constants/TableTuning.h"

struct Constants : Geometry,
                   Codes,
                   TableTuning,
                   OpeningLayout,
                   MatchLayout,
                   LevelScreensLayout,
                   MenuLayout,
                   HelpLayout,
                   GalleryLayout,
                   SelectionLayout {
    Profile profile = Profile::P1280x720;

    // The profile setters, one per supported screen size. Each replaces the
    // whole table, so a setter run on any table, once or again, leaves the
    // same values. The two layouts that follow the screen's height take the
    // real full-screen height in pixels.
    void const_1280x752();
    void const_1280x720();
    void const_1280x800(int realHeight);
    void const_960x540();
    void const_1024x552(int realHeight);
    void const_800x480();
    void const_1920x1080();
    void const_1024x600();

    bool operator==(const Constants&) const = default;

  private:
    void apply(Profile p, int realHeight);
};

// The values in force for a profile, filled by its setter. realWidth and realHeight are the
// screen's full size in pixels; only the 1280x800 and 1024x552 layouts follow
// the height (their canvas bitmap takes it, and so do the positions measured
// from it), and no layout follows the width.
Constants makeConstants(Profile p, int realWidth, int realHeight);

// Chooses the profile from the full-screen size, in either orientation, and
// fills it with the landscape height.
Constants makeConstantsForScreen(int width, int height);
