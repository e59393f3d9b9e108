#pragma once
// Sound playback of compressed files (MP3), decoded once at load, so that a
// start offset is a slice. Music and effects are separate channels: at most one
// music track plays; effects overlap.
#include <string>

namespace platform {

using SoundId = int;  // < 0: not loaded

class Sound {
  public:
    virtual ~Sound() = default;
    virtual SoundId load(const std::string& path) = 0;
    // Plays from `startMs` into the file; `loops` 0 plays once, < 0 loops for ever.
    // Returns a handle for stop/pause, or -1 when nothing plays (no device).
    virtual int playEffect(SoundId id, int startMs, int loops) = 0;
    virtual void stopEffect(int handle) = 0;
    virtual void stopAllEffects() = 0;
    // Starting music replaces the music that plays.
    virtual void playMusic(SoundId id, int startMs, int loops) = 0;
    virtual void stopMusic() = 0;
    virtual void pauseMusic() = 0;
    virtual void resumeMusic() = 0;
    virtual bool musicPlaying() const = 0;
    // File name of the music that plays (or paused), empty when none.
    virtual std::string currentMusic() const = 0;
};

}  // namespace platform
