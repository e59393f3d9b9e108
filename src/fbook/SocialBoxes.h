#pragma once
// The boxes the social client opens itself while linking: the question that
// follows the browser sign-in, and the waiting box shown while the service
// answers. DialogSocialBoxes opens them in the plain dialog box.
class Locale;
class MyDialogBox;

class SocialBoxes {
  public:
    virtual ~SocialBoxes() = default;
    // "Click Ok if login was successful."
    virtual void askLoginConfirmation() = 0;
    // "Synchronizing with Server...", a box without buttons.
    virtual void showWaiting() = 0;
};

class DialogSocialBoxes final : public SocialBoxes {
  public:
    DialogSocialBoxes(MyDialogBox& box, const Locale& locale) : box_(box), locale_(locale) {}
    void askLoginConfirmation() override;
    void showWaiting() override;

  private:
    MyDialogBox& box_;
    const Locale& locale_;
};
