#pragma once
// One cup of a rack: where it stands, the box a ball must touch to sink it,
// whether it still stands, the power-up it hides and whether it is the golden
// bonus cup. Sunk cups keep their place in the rack's list.
#include "constants/Codes.h"
#include "interfaces/GameObject.h"

namespace platform {
class Bitmap;
}
class Graphics;

class Cup : public GameObject {
  public:
    static constexpr int CUP_RED = 0;
    static constexpr int CUP_BLUE = 1;
    static constexpr int CUP_VM_GOLDEN = 2;
    // The power-up ids, as the layout constants number them.
    static constexpr int NO_POWER = Codes::NO_POWER;
    static constexpr int POWER_SOBER_CUP = Codes::POWER_SOBER_CUP;
    static constexpr int POWER_ONE_MORE_SHOT = Codes::POWER_ONE_MORE_SHOT;
    static constexpr int POWER_SPIKED_UP = Codes::POWER_SPIKED_UP;
    static constexpr int MAX_POWER = Codes::MAX_POWER;

    // A cup of a rack, drawn on `graphics`.
    explicit Cup(Graphics& graphics, int type = CUP_RED) : cupType(type), graphics_(&graphics) {}
    // A cup that is only hit-tested: it draws nothing.
    explicit Cup(int type = CUP_RED) : cupType(type) {}

    void setXY(int x, int y) {
        xPos = x;
        yPos = y;
    }
    int getX() const { return xPos; }
    int getY() const { return yPos; }
    void setMouthDimension(int width, int height) {
        moutSidehWidth = width;
        moutSidehHeight = height;
    }
    void makeItGoldenCup(const platform::Bitmap* goldenImage) {
        cupType = CUP_VM_GOLDEN;
        image = goldenImage;
    }
    // Nothing once sunk; otherwise the cup's picture at its place.
    void renderer() override;
    void destroy() override { image = nullptr; }

    int xPos = 0;
    int yPos = 0;
    const platform::Bitmap* image = nullptr;
    int collissionWidth = 0;
    int collissionHeight = 0;
    int moutSidehWidth = 0;
    int moutSidehHeight = 0;
    bool outSide = false;
    int power = NO_POWER;
    int cupType;

  private:
    Graphics* graphics_ = nullptr;
};
