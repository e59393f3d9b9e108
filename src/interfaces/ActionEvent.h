#pragma once
// The button listener: told when a button fires.
class MenuActor;

class ActionEvent {
  public:
    virtual ~ActionEvent() = default;
    virtual void onFire(MenuActor* item, int itemId) = 0;
};
