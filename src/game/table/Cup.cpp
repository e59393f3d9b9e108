#include "game/table/Cup.h"

#include "platform/Bitmap.h"
#include "tools/Graphics.h"

void Cup::draw(Graphics& graphics) const {
    if (outSide || image == nullptr) return;
    graphics.drawImage(*image, xPos, yPos);
}
