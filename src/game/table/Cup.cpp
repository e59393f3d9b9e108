/*
 * Draws a cup only while it stands and has a picture and canvas.
 */
#include "game/table/Cup.h"

#include "platform/Bitmap.h"
#include "tools/Graphics.h"

void Cup::renderer() {
    if (outSide || image == nullptr || graphics_ == nullptr) return;
    graphics_->drawImage(*image, xPos, yPos);
}
