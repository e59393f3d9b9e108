#pragma once
// The real outside services behind the canvas's small interfaces: the social
// client, the local reminders, the interstitials and the analytics report.
// Each bridge only forwards; the services do the work. What must outlive the
// canvas (the sign-on, the reminder armer, the interstitials, which the
// application draws and routes input to) belongs to the application object,
// which hands them in by reference.
#include <functional>
#include <memory>
#include <string>

#include "fbook/AnalyticsReport.h"
#include "fbook/Facebook.h"
#include "game/shell/OutsideServices.h"
#include "platform/services/Reminders.h"

namespace platform {
class Interstitials;
class Platform;
class ReminderArmer;
class SignOn;
}  // namespace platform

class FacebookSocialClient final : public SocialClient {
  public:
    explicit FacebookSocialClient(std::unique_ptr<Facebook> client) : client_(std::move(client)) {}

    void setFacebookLisenter(FacebookListener* listener) override {
        client_->setFacebookLisenter(listener);
    }
    void setBoxes(SocialBoxes* boxes) override { client_->setBoxes(boxes); }
    int SHOW_LOGIN_TO_FB_POPUP() const override { return client_->SHOW_LOGIN_TO_FB_POPUP(); }
    void chkForFacebookAppInstall() override { client_->chkForFacebookAppInstall(); }
    void getUserInfo() override { client_->getUserInfo(); }
    void updateStatus(const std::string& status) override { client_->updateStatus(status); }

    Facebook& client() { return *client_; }

  private:
    std::unique_ptr<Facebook> client_;
};

class LocalReminderPush final : public PushNotifications {
  public:
    LocalReminderPush(const platform::Files& files, platform::ReminderArmer* armer)
        : reminders_(files, armer) {}
    void scheduleReminder(const std::string& text, int delaySeconds) override;

  private:
    platform::LocalReminders reminders_;
};

class InterstitialAds final : public Advertising {
  public:
    explicit InterstitialAds(platform::Interstitials& ads) : ads_(ads) {}
    void initAds() override;
    void fetchAds() override;
    void showAds() override;

  private:
    platform::Interstitials& ads_;
};

class ReportAnalytics final : public Analytics {
  public:
    ReportAnalytics(platform::Http& http, const platform::Files& files, std::string deviceId)
        : report_(http, files, std::move(deviceId)) {}
    void initInfo() override { report_.initInfo(); }
    void updateAnalyticsValue() override { report_.updateAnalyticsValue(); }

  private:
    AnalyticsReport report_;
};

// What the application keeps for the services and hands to connectServices.
struct ServiceParts {
    platform::Platform& platform;
    platform::SignOn& signOn;
    platform::ReminderArmer* armer;  // may be null: the reminder is only kept
    platform::Interstitials& interstitials;
    SocialSettings social;
    // The current language's texts; empty until the canvas has its table.
    std::function<std::string(int messageId)> text;
};

// The four real services, sharing this installation's device identifier.
OutsideServices connectServices(ServiceParts parts);
