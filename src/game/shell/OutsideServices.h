#pragma once
// The outside services the canvas starts: the social client, push and local
// notifications, analytics and interstitial advertising. Each is a small
// interface; the ones here do nothing, so the game runs without any of them
// and a real bridge can take a stand-in's place without touching the canvas.
#include <memory>
#include <string>

#include "fbook/FacebookListener.h"

class SocialBoxes;

// The social client: sign-in, the user's link and status posts. Its replies
// reach the canvas through FacebookListener, and the boxes it opens itself
// while linking go through the SocialBoxes the canvas hands it.
class SocialClient {
  public:
    virtual ~SocialClient() = default;
    virtual void setFacebookLisenter(FacebookListener* listener) = 0;
    virtual void setBoxes(SocialBoxes* boxes) {}
    // 1 while the device has never been linked, 0 once it is.
    virtual int SHOW_LOGIN_TO_FB_POPUP() const = 0;
    virtual void chkForFacebookAppInstall() = 0;
    virtual void getUserInfo() = 0;
    virtual void updateStatus(const std::string& status) = 0;
};

class PushNotifications {
  public:
    virtual ~PushNotifications() = default;
    // Registers for pushes and schedules one local reminder `delaySeconds` ahead.
    virtual void scheduleReminder(const std::string& text, int delaySeconds) = 0;
};

class Advertising {
  public:
    virtual ~Advertising() = default;
    virtual void initAds() = 0;
    virtual void fetchAds() = 0;
    virtual void showAds() = 0;
};

class Analytics {
  public:
    virtual ~Analytics() = default;
    // Reads what the report is made of; then the report is sent once.
    virtual void initInfo() {}
    virtual void updateAnalyticsValue() = 0;
};

// The stand-ins: never linked, nothing scheduled, shown or sent.
class OfflineSocialClient : public SocialClient {
  public:
    void setFacebookLisenter(FacebookListener* listener) override { listener_ = listener; }
    int SHOW_LOGIN_TO_FB_POPUP() const override { return 1; }
    void chkForFacebookAppInstall() override {}
    void getUserInfo() override {}
    void updateStatus(const std::string& status) override { lastStatus = status; }
    std::string lastStatus;  // what a post would have said

  private:
    FacebookListener* listener_ = nullptr;
};

class NoPushNotifications : public PushNotifications {
  public:
    void scheduleReminder(const std::string& text, int delaySeconds) override {}
};

class NoAdvertising : public Advertising {
  public:
    void initAds() override {}
    void fetchAds() override {}
    void showAds() override {}
};

class NoAnalytics : public Analytics {
  public:
    void updateAnalyticsValue() override {}
};

// The four services the canvas is given.
struct OutsideServices {
    std::unique_ptr<SocialClient> social = std::make_unique<OfflineSocialClient>();
    std::unique_ptr<PushNotifications> push = std::make_unique<NoPushNotifications>();
    std::unique_ptr<Advertising> ads = std::make_unique<NoAdvertising>();
    std::unique_ptr<Analytics> analytics = std::make_unique<NoAnalytics>();
};
