/*
 * Turns a table sound into a DVSoundManager id and plays it once through the context's effect
 * manager. The mute switch is asked at each call, so a sound requested while muted is dropped, not
 * kept for later.
 */
#include "game/table/TableSound.h"

#include "interfaces/GameContext.h"
#include "tools/DVSoundManager.h"

namespace {

int soundId(TableSound sound) {
    switch (sound) {
        case TableSound::Miss:
            return DVSoundManager::MISS;
        case TableSound::Boo:
            return DVSoundManager::BOO;
        case TableSound::FinalClaps:
            return DVSoundManager::FINAL_CLAPS;
        case TableSound::AiMiss:
            return DVSoundManager::AI_MISS;
        case TableSound::AiYipee:
            return DVSoundManager::AI_YIPEE;
        case TableSound::AiOo:
            return DVSoundManager::AI_OO;
        case TableSound::Berp:
            return DVSoundManager::BERP;
    }
    // The switch has no default, so only a value outside the enumerators gets here.
    return DVSoundManager::MISS;
}

}  // namespace

bool effectsMuted(const GameContext& ctx) {
    return ctx.effects.isMuteSound();
}

void playTableSound(GameContext& ctx, TableSound sound) {
    if (effectsMuted(ctx)) return;
    ctx.effects.playSound(soundId(sound), DVSoundManager::LOOP_ONCE);
}
