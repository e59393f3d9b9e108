#pragma once
// Music and sound effects from the MP3 files in the application's "sound/"
// folder. There are two managers, effects and music, made together by
// SoundManagers and owned by the canvas. They share the latest effect channel
// and the music channel, so pausing or stopping through either acts on both.
//
// Every start plays a sound anew; effects overlap, and only the latest effect
// can be paused or stopped. At most one music track ever plays: a second
// start replaces the first, and a music track is always started as music
// (as is everything asked of the music manager), so no track can escape
// mute and pause on the effect channel.
//
// The switches are tested by the callers before they start a sound; the
// managers play whatever they are asked to. Both start false every run.
#include <array>
#include <map>
#include <optional>
#include <string>

#include "platform/Sound.h"

namespace platform {
class Platform;
}

// What the two managers share: the latest effect channel, and the switches.
struct SoundChannels {
    int channel = -1;              // the latest effect's handle, -1 when none
    int effectStartMs = 0;         // where in its file it started
    int effectStartedAt = 0;       // run clock when it started
    std::optional<int> stoppedAt;  // its position once stopped
    bool isMuteSound = false;      // effects off
    bool isMuteBGSound = false;    // music off
};

class DVSoundManager {
  public:
    enum class Role { Effects, Music };

    static constexpr int TITLE = 0;
    static constexpr int OPEN_CAN = 1;
    static constexpr int GAME_BG = 2;
    static constexpr int AI_MISS = 3;
    static constexpr int AI_OO = 4;
    static constexpr int AI_YIPEE = 5;
    static constexpr int BEEP = 6;
    static constexpr int BOO = 7;
    static constexpr int BERP = 8;
    static constexpr int CHEERS = 9;
    static constexpr int FINAL_CLAPS = 10;
    static constexpr int MISS = 11;
    static constexpr std::array<const char*, 12> soundsName = {
        "title.mp3", "opencan.mp3",  "game_bg_sound.mp3", "AI_miss.mp3",
        "AI_oo.mp3", "AI_yipee.mp3", "beep.mp3",          "boo.mp3",
        "burp.mp3",  "cheers.mp3",   "final_claps.mp3",   "miss.mp3"};
    static constexpr const char* SOUND_FOLDER = "sound/";
    // The title and match music; everything else is an effect.
    static constexpr bool isMusic(int id) { return id == TITLE || id == GAME_BG; }

    // Loop counts are the number of plays: once, or 100 times in a row.
    static constexpr int LOOP_ONCE = 1;
    static constexpr int LOOP_REPEAT = 100;
    static constexpr int CREATE_PLAYER_FROM_GAME_RES = 0;
    // An effect skips the first 100 ms of its file, unless a pause or a stop
    // set another start for the next one.
    static constexpr int DEFAULT_START_MS = 100;
    // What getVolumeLevel answers until a level is set.
    static constexpr int FULL_VOLUME = 100;

    DVSoundManager(platform::Platform& platform, SoundChannels& shared, Role role);
    DVSoundManager(const DVSoundManager&) = delete;
    DVSoundManager& operator=(const DVSoundManager&) = delete;

    // This manager's cached sound for the id, made with createPlayer on first
    // use and recorded as the latest sound fetched.
    std::optional<platform::SoundId> getPlayer(int id);
    // A new sound of the id's file in the sound folder, loaded at once, for
    // the source CREATE_PLAYER_FROM_GAME_RES; no sound for any other source
    // or id. Nothing is cached.
    std::optional<platform::SoundId> createPlayer(int id, int source);
    // Fetches a sound ahead of its first start, as getPlayer.
    void loadSound(int id) { getPlayer(id); }
    // Sounds stay loaded for the whole run: there is nothing to unload.
    void unloadSound(int id) { (void)id; }
    void unloadAllFgSound() {}
    // An effect at this manager's start position; a music track, or anything
    // on the music manager, goes to playBgSound.
    void playSound(int id, int loops);
    // Music from its start, replacing any music that plays.
    void playBgSound(int id, int loops);
    // True once this manager has fetched a sound, even one whose file is
    // missing; not whether one is audible.
    bool isPlaying() const { return player_.has_value(); }
    // Stops the music and the latest effect, noting the effect's position as
    // the start of this manager's next effect.
    void pauseSound();
    // pauseSound, and the next effect starts at 0.
    void stopSound();

    bool isMuteSound() const { return shared_.isMuteSound; }
    void setMuteSound(bool mute) { shared_.isMuteSound = mute; }
    bool isMuteBGSound() const { return shared_.isMuteBGSound; }
    void setMuteBGSound(bool mute) { shared_.isMuteBGSound = mute; }

    // Every sound plays at full volume: there is no volume control, and these
    // keep a value that nothing hears. The switches above are what the
    // callers test.
    void setEnabled(bool enabled) { (void)enabled; }
    int getVolumeLevel() const { return volumeLevel_; }
    void setvolumLevel(int level) { volumeLevel_ = level; }

  private:
    int effectPosition() const;

    platform::Platform& platform_;
    SoundChannels& shared_;
    Role role_;
    std::map<std::string, platform::SoundId> mapSound_;
    // The latest sound fetched; none before the first fetch, never cleared.
    std::optional<platform::SoundId> player_;
    // The latest id and loop count asked to play.
    int soundId_ = -1;
    int soundLoop_ = 0;
    int lastPosition_ = DEFAULT_START_MS;
    int volumeLevel_ = FULL_VOLUME;
};

// The two managers and what they share; owned by the canvas for the run.
class SoundManagers {
  public:
    explicit SoundManagers(platform::Platform& platform);
    SoundManagers(const SoundManagers&) = delete;
    SoundManagers& operator=(const SoundManagers&) = delete;

    DVSoundManager& getInstance() { return instance_; }
    DVSoundManager& getBGInstance() { return bginstance_; }

  private:
    SoundChannels shared_;
    DVSoundManager instance_;
    DVSoundManager bginstance_;
};
