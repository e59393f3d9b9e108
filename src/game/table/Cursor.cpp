/*
 * Picks the hand's pose every frame from two states together: the opponent throwing or drinking
 * rewinds it only during the opponent's cursor state, otherwise the pre-throw pose is set again.
 */
#include "game/table/Cursor.h"

#include "game/table/AI1.h"
#include "game/table/MatchFields.h"
#include "game/table/Player.h"
#include "tools/Sprite1.h"

void Cursor::cycle(int /*ms*/) {
    if (!player_.userHandSprite) return;
    Sprite1& hand = *player_.userHandSprite;
    const bool opponentActs =
        opponent_.state == Actor::STATE_THROW_BALL || opponent_.state == Actor::STATE_DRINK_BEER;
    if (world_.state == MatchFields::STATE_AI_CURSOR_MOVE && opponentActs) {
        hand.reset();
    } else {
        hand.setState(Player::STATE_SPRITE_PLAYER_BEFORE_THROW_BALL, true);
    }
}
