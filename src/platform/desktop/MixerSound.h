#pragma once
// Sound over SDL_mixer. Each file is decoded whole into memory when it is
// loaded, so a start offset is a slice of the decoded samples and starting a
// sound never touches the disk. Music plays on a channel of its own (one
// track at a time); effects take any free channel and overlap. Without a
// sound device every call still answers as if it played, silently.
#include <cstdint>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "platform/Sound.h"

struct Mix_Chunk;

namespace platform {

class MixerSound final : public Sound {
  public:
    // Relative paths are taken inside `appFolder`.
    explicit MixerSound(std::filesystem::path appFolder);
    ~MixerSound() override;
    MixerSound(const MixerSound&) = delete;
    MixerSound& operator=(const MixerSound&) = delete;

    bool silent() const { return !open_; }

    SoundId load(const std::string& path) override;
    int playEffect(SoundId id, int startMs, int loops) override;
    void stopEffect(int handle) override;
    void stopAllEffects() override;
    void playMusic(SoundId id, int startMs, int loops) override;
    void stopMusic() override;
    void pauseMusic() override;
    void resumeMusic() override;
    bool musicPlaying() const override;
    std::string currentMusic() const override;

  private:
    struct Loaded {
        std::string path;
        Mix_Chunk* whole = nullptr;        // nullptr when silent
        std::map<int, Mix_Chunk*> slices;  // by start in ms; views into `whole`
    };
    Mix_Chunk* chunkFrom(Loaded& sound, int startMs);
    Loaded* find(SoundId id);
    int channelOf(int handle) const;

    std::filesystem::path appFolder_;
    bool audioInit_ = false;
    bool open_ = false;
    int frequency_ = 0;
    int bytesPerFrame_ = 0;
    std::vector<Loaded> sounds_;
    // The handle of the effect each channel plays, so a stale handle stops nothing.
    std::vector<int> handles_;
    int nextTicket_ = 0;
    std::string music_;
    bool musicPaused_ = false;
};

}  // namespace platform
