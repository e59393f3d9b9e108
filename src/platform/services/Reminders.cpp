/*
 * Turns a reminder into a JSON record in private storage and, when there is an armer, a one-shot
 * systemd user timer that runs notify-send. scheduleReminder() writes the record before arming,
 * and pending() reads only the record, so what it reports does not depend on the timer. A new
 * reminder overwrites the record and reuses the timer's name.
 */
#include "platform/services/Reminders.h"

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <nlohmann/json.hpp>

#include "platform/Files.h"

extern char** environ;

namespace platform {

namespace {

constexpr const char* kTimerUnit = "froth-reminder";

// The reminder shows the text without the line ending it keeps in the tables.
std::string shownText(std::string text) {
    while (!text.empty() && (text.back() == '\r' || text.back() == '\n')) text.pop_back();
    return text;
}

// Runs one command by argument list and waits for it; failures are silent.
void run(const std::vector<std::string>& command) {
    // argv only borrows the strings of `command`; the null at its end marks where the list stops.
    std::vector<char*> argv;
    for (const std::string& a : command) argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    pid_t pid = 0;
    if (posix_spawnp(&pid, argv[0], nullptr, nullptr, argv.data(), environ) != 0) return;
    int status = 0;
    // Waiting reaps the child and keeps the order: the stop has ended before the new timer is
    // started.
    waitpid(pid, &status, 0);
}

bool onPath(const std::string& program) {
    const char* path = std::getenv("PATH");
    if (!path) return false;
    std::string rest(path);
    size_t start = 0;
    // `<=` lets a trailing colon yield a last empty entry, which means the current directory:
    // "/bin:" tries "/bin/x", then "x".
    while (start <= rest.size()) {
        size_t end = rest.find(':', start);
        if (end == std::string::npos) end = rest.size();
        std::filesystem::path candidate =
            std::filesystem::path(rest.substr(start, end - start)) / program;
        if (access(candidate.c_str(), X_OK) == 0) return true;
        start = end + 1;
    }
    return false;
}

}  // namespace

// Destroying worker_ joins it, so this waits for commands still running.
SystemdReminderArmer::~SystemdReminderArmer() = default;

bool SystemdReminderArmer::available() {
    const char* runtime = std::getenv("XDG_RUNTIME_DIR");
    if (!runtime || !*runtime) return false;
    std::error_code ec;
    if (!std::filesystem::exists(std::filesystem::path(runtime) / "systemd", ec)) return false;
    return onPath("systemd-run") && onPath("systemctl");
}

// The stop comes first because the fixed unit name is taken while an old timer holds it; with no
// old timer it fails and run() ignores that. A delay below 1 becomes 1s, and `--` keeps a title
// that starts with a dash from being read as an option.
std::vector<std::vector<std::string>> SystemdReminderArmer::commands(int delaySeconds,
                                                                     const std::string& title,
                                                                     const std::string& body) {
    const std::string unit = kTimerUnit;
    return {
        {"systemctl", "--user", "stop", unit + ".timer"},
        {"systemd-run", "--user", "--no-block", "--collect", "--quiet", "--unit=" + unit,
         "--on-active=" + std::to_string(delaySeconds < 1 ? 1 : delaySeconds) + "s",
         "--timer-property=AccuracySec=1s", "notify-send", "--", title, shownText(body)},
    };
}

// The commands are built on the calling thread, so title and body need not outlive the call. The
// explicit join matters: assignment alone would start the new thread before joining the old one.
void SystemdReminderArmer::arm(int delaySeconds, const std::string& title,
                               const std::string& body) {
    // One arming at a time; the one before finished long ago in practice.
    if (worker_.joinable()) worker_.join();
    worker_ = std::jthread([cmds = commands(delaySeconds, title, body)] {
        for (const auto& c : cmds) run(c);
    });
}

std::unique_ptr<ReminderArmer> desktopReminderArmer() {
    if (!SystemdReminderArmer::available()) return nullptr;
    return std::make_unique<SystemdReminderArmer>();
}

LocalReminders::LocalReminders(const Files& files, ReminderArmer* armer,
                               std::function<int64_t()> nowEpochSeconds)
    : files_(files), armer_(armer), now_(std::move(nowEpochSeconds)) {
    if (!now_) {
        now_ = [] {
            return std::chrono::duration_cast<std::chrono::seconds>(
                       std::chrono::system_clock::now().time_since_epoch())
                .count();
        };
    }
}

std::string LocalReminders::alertJson(const std::string& text) {
    nlohmann::ordered_json alert;
    alert["alertBody"] = text;
    alert["alertAction"] = "Collect!";
    alert["soundName"] = "sound.caf";
    alert["badge"] = 2;
    alert["custom"] = {{"a", "json"}};
    // Texts that are not valid UTF-8 still make a valid alert.
    return alert.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

void LocalReminders::scheduleReminder(const std::string& text, int delaySeconds) {
    lastText_ = text;
    lastDelay_ = delaySeconds;
    ++scheduled_;
    const std::string alert = alertJson(text);
    // dump() throws on invalid UTF-8, but alertJson() has already replaced it. At time 1000 a
    // delay of 3600 gives due 4600.
    nlohmann::json kept = {{"due", now_() + delaySeconds}, {"alert", alert}};
    const std::string bytes = kept.dump();
    files_.writeAtomic(STORAGE_FILE, std::vector<uint8_t>(bytes.begin(), bytes.end()));
    if (armer_) armer_->arm(delaySeconds, TITLE, text);
}

// Does nothing until a reminder was scheduled through this object, even if a record is stored;
// afterwards the full delay counts again from now.
void LocalReminders::pushReceived() {
    if (lastText_) scheduleReminder(*lastText_, *lastDelay_);
}

std::optional<PendingReminder> LocalReminders::pending() const {
    auto bytes = files_.read(STORAGE_FILE);
    if (!bytes) return std::nullopt;
    // With exceptions off, broken JSON gives a discarded value, which is not an object.
    nlohmann::json kept = nlohmann::json::parse(bytes->begin(), bytes->end(), nullptr, false);
    if (!kept.is_object()) return std::nullopt;
    auto due = kept.find("due");
    auto alert = kept.find("alert");
    if (due == kept.end() || !due->is_number_integer() || alert == kept.end() ||
        !alert->is_string())
        return std::nullopt;
    return PendingReminder{due->get<int64_t>(), alert->get<std::string>()};
}

}  // namespace platform
