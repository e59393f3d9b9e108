#pragma once
// The sound effects of the table, played once each unless effects are muted.
// The one place where the sides reach the effect player.
struct GameContext;

enum class TableSound { Miss, Boo, FinalClaps, AiMiss, AiYipee, AiOo, Berp };

void playTableSound(GameContext& ctx, TableSound sound);
bool effectsMuted(const GameContext& ctx);
