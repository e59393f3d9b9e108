#pragma once
// The match fields that the two sides of the table read and write directly:
// the match state, the level, the meters, the aiming markers and the cursor,
// the pattern pools, the opponent's schedule and the player's running score. The match
// controller derives from this struct, so the table never needs the
// controller itself; what the sides ask the match to *do* goes through
// MatchTurns below.
#include <cstdint>
#include <deque>
#include <memory>
#include <string>
#include <vector>

#include "constants/Codes.h"
#include "game/table/Cursor.h"

// The player's running score. It outlives the sides (a new side is made for
// every level) and is reset by the match and by the menus' zone start.
struct PlayerScores {
    int toatalScore = 0;                   // the level score
    int consectiveScore = 0;               // dunks since the last miss
    std::string strConsectiveScore = "0";  // the streak in decimal
    int playerMissedDunkCtr = 0;           // misses since the last dunk
    int score = 100;                       // points of a streak's first dunk
    int pervousScore = 100;                // zone-1 points per streak step

    void endStreak() {
        consectiveScore = 0;
        strConsectiveScore = "0";
        pervousScore = 100;
    }
};

struct MatchFields {
    // Match states.
    static constexpr int STATE_NONE = -1;
    static constexpr int STATE_DIRECTION_METER = 0;
    static constexpr int STATE_SPEED_METER = 1;
    static constexpr int STATE_USER_PLAYING = 2;
    static constexpr int STATE_AI_PLAYING = 3;
    static constexpr int STATE_CURSOR_MOVE = 4;
    static constexpr int STATE_LOSE = 6;
    static constexpr int STATE_PAUSED = 7;
    static constexpr int STATE_NEXT_LEVEL = 8;
    static constexpr int STATE_WIN = 9;
    static constexpr int STATE_STATISTICS = 10;
    static constexpr int STATE_AI_CURSOR_MOVE = 11;
    static constexpr int STATE_LEVEL_OVER = 12;
    static constexpr int STATE_MANAGER = 13;
    static constexpr int STATE_LOADING = 14;
    static constexpr int STATE_DIRECTION_BAR = 15;
    static constexpr int STATE_VELOCITY_BAR = 16;
    static constexpr int STATE_RATE_US = 17;
    static constexpr int STATE_ADD = 18;
    static constexpr int STATE_REPLAY = 19;
    static constexpr int STATE_ADDVERTISEMENT = 20;
    static constexpr int STATE_VM_SHOW_POPUPS = 21;
    static constexpr int STATE_SHOW_BONUS_UNLOCK_IMG = 22;
    static constexpr int STATE_GAME_TUTORIAL = 23;

    static constexpr int MAX_PATTERNS = Codes::MAX_PATTERNS;

    int state = STATE_NONE;
    int gameLevel = 1;
    int64_t timeStateChanged = 0;  // clock time of the player's last dunk

    // Drunkenness meters in meter units, and the level's step.
    int toxicityIncrease = 54;
    int aitoxicityIncreases = 0;
    int usertoxicityIncreases = 0;

    // Aiming markers and the last throw.
    int directionX = 0;
    int directionY = 0;
    bool rightDirection = false;
    bool isDirectionBar = true;
    int velocityX = 0;
    int velocityY = 0;
    bool upVelocity = false;
    bool isVelocityBar = true;
    int maxRange = 2;
    int maxHeight = 200;
    int speed = 250;  // raised per dunk; feeds nothing visible
    double speedDirectionFP = 0.25;
    double speedVelocityFP = 0.25;

    std::string strScoreMessage;

    // Rack patterns: the replay flag, the pattern drawn last and the three
    // zones' pools of patterns not yet played.
    bool isReplay = false;
    int perviousPattern = 0;
    std::vector<int> vectorPatterns_Stage_One{0, 1, 2, 3, 4};
    std::vector<int> vectorPatterns_Stage_Two{0, 1, 2, 3, 4};
    std::vector<int> vectorPatterns_Stage_Three{0, 1, 2, 3, 4};

    // The opponent's hit-or-miss schedule: 1 an aimed throw, 0 a planned miss.
    std::deque<int> aiLogicArray;

    PlayerScores playerScores;

    // The aiming cursor, made anew at every level start; the opponent puts it
    // back when it resets the player's aim.
    std::unique_ptr<Cursor> cursor;

    // The zone of the level being played, 1 to 3.
    int zone() const { return Codes::zoneOfLevel(gameLevel); }
    std::vector<int>& patternPool() {
        switch (zone()) {
            case 1:
                return vectorPatterns_Stage_One;
            case 2:
                return vectorPatterns_Stage_Two;
            default:
                return vectorPatterns_Stage_Three;
        }
    }
    void refillPatternPools() {
        for (auto* pool :
             {&vectorPatterns_Stage_One, &vectorPatterns_Stage_Two, &vectorPatterns_Stage_Three}) {
            pool->clear();
            for (int p = 0; p < MAX_PATTERNS; ++p) pool->push_back(p);
        }
    }
    bool isPlayState() const {
        return state == STATE_USER_PLAYING || state == STATE_AI_PLAYING ||
               state == STATE_CURSOR_MOVE || state == STATE_AI_CURSOR_MOVE ||
               state == STATE_VELOCITY_BAR;
    }
    bool isAiming() const { return state == STATE_CURSOR_MOVE || state == STATE_VELOCITY_BAR; }
};

// What the sides ask of the match beyond writing its fields.
class MatchTurns {
  public:
    virtual ~MatchTurns() = default;
    // Starts the opponent's throw.
    virtual void AITurn() = 0;
    // Re-arms the player's ball for the next throw.
    virtual void userTurn() = 0;
    // Replaces the opponent's schedule with a fresh one for the level.
    virtual void initAILogicArray(int level) = 0;
    virtual void updateDirectionFP(int speed) = 0;
    virtual void updateVelocityFP(int speed) = 0;
};
