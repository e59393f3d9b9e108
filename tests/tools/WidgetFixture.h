#pragma once
// Buttons and cards over a small canvas, a fixed-pitch font and the
// headless clock, with a listener that records what fired.
#include <functional>
#include <vector>

#include "FakeTextEngine.h"
#include "menu/MenuItem.h"
#include "menu/VelmoraMenuItem.h"
#include "platform/headless/HeadlessPlatform.h"
#include "tools/Graphics.h"
#include "tools/SystemFont.h"

struct Fired {
    MenuActor* item;
    int type;
    bool selectedDuringFire;
    int lookDuringFire;
};

class RecordingListener : public ActionEvent {
  public:
    void onFire(MenuActor* item, int itemId) override {
        auto* button = dynamic_cast<MenuItem*>(item);
        fired.push_back(
            {item, itemId, button && button->selected, button ? button->getCurrentState() : -1});
        if (then) then();
    }
    std::vector<Fired> fired;
    std::function<void()> then;
};

class WidgetFixture {
  protected:
    WidgetFixture()
        : platform({}),
          graphics(text, {1280, 720, 720, 0}),
          font(graphics, fonts),
          context{graphics, font, platform, 25},
          strip(200, 50, 0xFF808080) {}

    // A two-look 100 x 50 button at (x, y).
    std::shared_ptr<MenuItem> button(int type, int x = 100, int y = 100) {
        return makeButton(context, type, &strip, x, y, &listener);
    }

    FakeTextEngine text;
    platform::HeadlessPlatform platform;
    Graphics graphics;
    SystemFontManager fonts;
    SystemFont font;
    WidgetContext context;
    platform::Bitmap strip;
    RecordingListener listener;
};
