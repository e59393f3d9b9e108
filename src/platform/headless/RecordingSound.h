#pragma once
// The headless sound: plays nothing, remembers everything. Tests read what
// was loaded, started and stopped, and which music track is current.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "platform/Sound.h"

namespace platform {

class RecordingSound final : public Sound {
  public:
    enum class Kind {
        Load,
        PlayEffect,
        StopEffect,
        StopAllEffects,
        PlayMusic,
        StopMusic,
        PauseMusic,
        ResumeMusic
    };
    struct Event {
        Kind kind;
        std::string file;  // the sound's file, empty where none applies
        int startMs = 0;
        int loops = 0;
        int handle = -1;
        int64_t atMs = 0;  // the platform clock when it happened
    };

    // `clock` stamps each event; `exists` tells whether a file can be loaded.
    RecordingSound(std::function<int64_t()> clock, std::function<bool(const std::string&)> exists);

    SoundId load(const std::string& path) override;
    int playEffect(SoundId id, int startMs, int loops) override;
    void stopEffect(int handle) override;
    void stopAllEffects() override;
    void playMusic(SoundId id, int startMs, int loops) override;
    void stopMusic() override;
    void pauseMusic() override;
    void resumeMusic() override;
    bool musicPlaying() const override { return !music_.empty() && !musicPaused_; }
    std::string currentMusic() const override { return music_; }

    const std::vector<Event>& events() const { return events_; }
    // File names of the effects started, in order.
    std::vector<std::string> effectsPlayed() const;
    // Handles of effects started and not stopped (effects never end by themselves here).
    std::vector<int> activeEffects() const { return active_; }
    void clear() { events_.clear(); }
    const std::string& fileOf(SoundId id) const;

  private:
    void record(Kind kind, const std::string& file, int startMs = 0, int loops = 0,
                int handle = -1);

    std::function<int64_t()> clock_;
    std::function<bool(const std::string&)> exists_;
    std::vector<std::string> files_;
    std::vector<Event> events_;
    std::vector<int> active_;
    int nextHandle_ = 1;
    std::string music_;
    bool musicPaused_ = false;
};

}  // namespace platform
