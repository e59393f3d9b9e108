/*
 * Gives both sides their rack and their power-ups. buildRack replaces the whole cup list, so it
 * has to run before powerGenration, which marks cups in that list.
 */
#include "game/table/Actor.h"

#include <algorithm>

#include "constants/Constants.h"
#include "game/table/MatchFields.h"
#include "interfaces/GameContext.h"
#include "platform/Platform.h"

Actor::Actor(GameContext& ctx, MatchFields& world, MatchTurns& turns)
    : gameWorld(world), ctx_(ctx), turns_(turns) {}

int Actor::drawPosition(int n) {
    // The clamp keeps a product that reaches n inside the list; an n of 0 gives 0, so callers must
    // check for an empty list.
    return std::clamp(static_cast<int>(ctx_.platform.random() * n), 0, std::max(0, n - 1));
}

int64_t Actor::now() const {
    return ctx_.platform.currentTimeMillis();
}

void Actor::buildRack(RackSide side, int cupCount, int pattern, int collisionWidth,
                      int collisionHeight) {
    const RackGeometry geometry{static_cast<double>(ctx_.constants.CANVAS_WIDTH), cupMouthWidth,
                                cupMouthHeight, cupStartY};
    const auto places = layRack(side, cupCount, pattern, geometry);
    cups.assign(places.size(), Cup(ctx_.graphics));
    for (const CupPlace& p : places) {
        // Each place names its own cup index, so the order of the places does not matter.
        Cup& cup = cups[static_cast<std::size_t>(p.index)];
        cup.image = imgCup;
        cup.setMouthDimension(cupMouthWidth, cupMouthHeight);
        cup.collissionWidth = collisionWidth;
        cup.collissionHeight = collisionHeight;
        cup.setXY(p.x, p.y);
    }
}

void Actor::powerGenration() {
    const int n = Codes::cupsInZone(gameWorld.zone());
    std::vector<int> powers;
    for (int p = 0; p < Cup::MAX_POWER; ++p) powers.push_back(p);
    std::vector<int> cupPool;
    for (int i = 0; i < n; ++i) cupPool.push_back(i);
    // j drops with each placement and is not reset here, so a second call places nothing. Drawn
    // entries leave their pools: position 1 of {0, 1, 2} gives power 1 and leaves {0, 2}.
    while (j > 0 && !powers.empty() && !cupPool.empty()) {
        randomPower = drawPosition(static_cast<int>(powers.size()));
        power = powers[static_cast<std::size_t>(randomPower)];
        powers.erase(powers.begin() + randomPower);
        randomCupIndex = drawPosition(static_cast<int>(cupPool.size()));
        cupNumber = cupPool[static_cast<std::size_t>(randomCupIndex)];
        cupPool.erase(cupPool.begin() + randomCupIndex);
        if (cupNumber < static_cast<int>(cups.size())) {
            cups[static_cast<std::size_t>(cupNumber)].power = power;
        }
        --j;
    }
}
