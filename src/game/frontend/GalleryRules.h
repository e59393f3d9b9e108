#pragma once
// The rules that turn the saved counters into open gallery pictures, and the
// play-time format of the statistics screen. Pure functions, so the tables of
// cases in the tests reach them without a canvas.
#include <array>
#include <string>
#include <vector>

namespace gallery {

constexpr int HOF_MODELS = 10;
constexpr int HOF_PER_MODEL = 5;
constexpr int HOF_PICTURES = HOF_MODELS * HOF_PER_MODEL;
constexpr int BONUS_CARDS = 10;
constexpr int BONUS_PER_CARD = 3;
constexpr int BONUS_PICTURES = BONUS_CARDS * BONUS_PER_CARD;

// Hall of Fame: zone 1 wins open each model's first picture, zone 2 wins its
// second, zone 3 wins its third to fifth in threes; a picture opens only when
// the one before it of the same model is open, judged in that order.
std::vector<bool> hallOfFameOpen(int zone1Wins, int zone2Wins, int zone3Wins);

// Bonus gallery: the first `bonusCups` pictures are open.
std::vector<bool> bonusOpen(int bonusCups);

// The open pictures of the whole gallery in viewer order: starting with the
// first picture of `card` and wrapping round from the last picture to 0.
std::vector<int> viewerOrder(const std::vector<bool>& open, int card, int perCard);

}  // namespace gallery

// Seconds as hh:mm:ss, each part with at least two digits; hours unbounded.
std::string findTimeIn_mm_ss_ms(int seconds);
