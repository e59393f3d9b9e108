#pragma once
// Local reminders and pushes. The game schedules a reminder with a text and a
// delay; this keeps the one pending reminder (its due time and alert) in
// private storage, a new one replacing the old, and hands it to an armer that
// makes the desktop show it when it is due. A received push schedules the
// last text again. No remote push reaches a desktop; pushReceived() is how a
// platform with one (and the tests) announce it.
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <thread>
#include <vector>

namespace platform {

class Files;

struct PendingReminder {
    int64_t dueEpochSeconds = 0;
    std::string alertJson;
};

// Makes the system show a reminder `delaySeconds` from now, replacing the
// one armed before.
class ReminderArmer {
  public:
    virtual ~ReminderArmer() = default;
    virtual void arm(int delaySeconds, const std::string& title, const std::string& body) = 0;
};

// Arms the reminder as a transient timer of the user's systemd instance that
// runs notify-send. Commands are started by argument list, never through a
// shell, on a worker thread so the frame never waits for them.
class SystemdReminderArmer final : public ReminderArmer {
  public:
    SystemdReminderArmer() = default;
    ~SystemdReminderArmer() override;
    SystemdReminderArmer(const SystemdReminderArmer&) = delete;
    SystemdReminderArmer& operator=(const SystemdReminderArmer&) = delete;

    // True when the user has a systemd instance to talk to and systemd-run is there.
    static bool available();
    // The two commands of one arming: stop the old timer, start the new one.
    static std::vector<std::vector<std::string>> commands(int delaySeconds,
                                                          const std::string& title,
                                                          const std::string& body);

    void arm(int delaySeconds, const std::string& title, const std::string& body) override;

  private:
    std::jthread worker_;
};

// The armer of this desktop: the user's systemd timers where there are
// some, else none (the reminder is then only kept).
std::unique_ptr<ReminderArmer> desktopReminderArmer();

class LocalReminders {
  public:
    static constexpr const char* STORAGE_FILE = "reminder.json";
    static constexpr const char* TITLE = "Froth & Fame";

    // `armer` may be null (nothing is shown, the reminder is only kept);
    // `nowEpochSeconds` is the wall clock, the system's by default.
    LocalReminders(const Files& files, ReminderArmer* armer,
                   std::function<int64_t()> nowEpochSeconds = {});

    // Registering for remote pushes: there is no push service to register with here.
    void registerForPush() {}
    void scheduleReminder(const std::string& text, int delaySeconds);
    // A push arrived: the last reminder text is scheduled again, whatever it carried.
    void pushReceived();

    std::optional<PendingReminder> pending() const;
    int scheduledCount() const { return scheduled_; }

    // The alert of a reminder: alertBody, alertAction, soundName, badge and
    // custom, in this order; the text escaped as a JSON string.
    static std::string alertJson(const std::string& text);

  private:
    const Files& files_;
    ReminderArmer* armer_;
    std::function<int64_t()> now_;
    std::optional<std::string> lastText_;
    std::optional<int> lastDelay_;
    int scheduled_ = 0;
};

}  // namespace platform
