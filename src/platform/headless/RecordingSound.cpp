/*
 * Logs calls as timestamped events and keeps just enough state to tell which ones take effect. A
 * SoundId is an index into files_, given out by load() and resolved by fileOf(), while effect
 * handles come from a running counter. A stop, pause or resume of a single effect or the music
 * with nothing to act on leaves no event, whereas load() and stopAllEffects() always record one.
 */
#include "platform/headless/RecordingSound.h"

#include <algorithm>

namespace platform {

RecordingSound::RecordingSound(std::function<int64_t()> clock,
                               std::function<bool(const std::string&)> exists)
    : clock_(std::move(clock)), exists_(std::move(exists)) {}

const std::string& RecordingSound::fileOf(SoundId id) const {
    // Static because the function returns a reference, which must outlive the call.
    static const std::string none;
    return id >= 0 && id < static_cast<SoundId>(files_.size()) ? files_[id] : none;
}

void RecordingSound::record(Kind kind, const std::string& file, int startMs, int loops,
                            int handle) {
    events_.push_back({kind, file, startMs, loops, handle, clock_ ? clock_() : 0});
}

SoundId RecordingSound::load(const std::string& path) {
    record(Kind::Load, path);
    // The attempt is already logged here, so a failed load still shows in the events but takes no
    // id.
    if (exists_ && !exists_(path)) return -1;
    files_.push_back(path);
    return static_cast<SoundId>(files_.size() - 1);
}

int RecordingSound::playEffect(SoundId id, int startMs, int loops) {
    // An id that load() never gave out resolves to an empty name, so no handle is used up and
    // nothing is recorded.
    if (fileOf(id).empty()) return -1;
    const int handle = nextHandle_++;
    active_.push_back(handle);
    record(Kind::PlayEffect, fileOf(id), startMs, loops, handle);
    return handle;
}

void RecordingSound::stopEffect(int handle) {
    const auto it = std::find(active_.begin(), active_.end(), handle);
    if (it == active_.end()) return;
    active_.erase(it);
    record(Kind::StopEffect, "", 0, 0, handle);
}

void RecordingSound::stopAllEffects() {
    active_.clear();
    record(Kind::StopAllEffects, "");
}

void RecordingSound::playMusic(SoundId id, int startMs, int loops) {
    if (fileOf(id).empty()) return;
    music_ = fileOf(id);
    musicPaused_ = false;
    record(Kind::PlayMusic, music_, startMs, loops);
}

void RecordingSound::stopMusic() {
    if (music_.empty()) return;
    // Recorded before music_ is cleared, since the event carries the track's name.
    record(Kind::StopMusic, music_);
    music_.clear();
    musicPaused_ = false;
}

void RecordingSound::pauseMusic() {
    if (music_.empty() || musicPaused_) return;
    musicPaused_ = true;
    record(Kind::PauseMusic, music_);
}

void RecordingSound::resumeMusic() {
    if (music_.empty() || !musicPaused_) return;
    musicPaused_ = false;
    record(Kind::ResumeMusic, music_);
}

std::vector<std::string> RecordingSound::effectsPlayed() const {
    std::vector<std::string> names;
    for (const Event& e : events_) {
        if (e.kind == Kind::PlayEffect) names.push_back(e.file);
    }
    return names;
}

}  // namespace platform
