#include "game/table/Cursor.h"

#include "game/table/AI1.h"
#include "game/table/MatchFields.h"
#include "game/table/Player.h"
#include "tools/Sprite1.h"

void Cursor::hold(Player* player, AI1* opponent) {
    if (player == nullptr || !player->userHandSprite) return;
    Sprite1& hand = *player->userHandSprite;
    const bool opponentActs = opponent != nullptr && (opponent->state == Actor::STATE_THROW_BALL ||
                                                      opponent->state == Actor::STATE_DRINK_BEER);
    if (world_.state == MatchFields::STATE_AI_CURSOR_MOVE && opponentActs) {
        hand.reset();
    } else {
        hand.setState(Player::STATE_SPRITE_PLAYER_BEFORE_THROW_BALL, true);
    }
}
