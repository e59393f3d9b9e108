#include "tools/DVSoundManager.h"

#include "framework/Tools.h"
#include "platform/Platform.h"

namespace {

// The platform counts repetitions after the first play.
int platformLoops(int plays) {
    return plays > 1 ? plays - 1 : 0;
}

}  // namespace

DVSoundManager::DVSoundManager(platform::Platform& platform, SoundChannels& shared, Role role)
    : platform_(platform), shared_(shared), role_(role) {}

namespace {

bool isSoundId(int id) {
    return id >= 0 && id < static_cast<int>(DVSoundManager::soundsName.size());
}

}  // namespace

std::optional<platform::SoundId> DVSoundManager::createPlayer(int id, int source) {
    if (source != CREATE_PLAYER_FROM_GAME_RES || !isSoundId(id)) return std::nullopt;
    return platform_.sound().load(std::string(SOUND_FOLDER) + soundsName[id]);
}

std::optional<platform::SoundId> DVSoundManager::getPlayer(int id) {
    if (!isSoundId(id)) return std::nullopt;
    const std::string name = soundsName[id];
    auto found = mapSound_.find(name);
    if (found == mapSound_.end()) {
        // A file that cannot be loaded is cached too: it plays nothing and
        // is not tried again.
        const auto made = createPlayer(id, CREATE_PLAYER_FROM_GAME_RES);
        found = mapSound_.emplace(name, made.value_or(-1)).first;
    }
    // A sound whose file is missing is still this manager's latest sound:
    // it plays nothing, but pausing and stopping through this manager reach
    // the shared channels all the same.
    player_ = found->second;
    if (found->second < 0) return std::nullopt;
    return found->second;
}

void DVSoundManager::playSound(int id, int loops) {
    soundId_ = id;
    soundLoop_ = loops;
    if (role_ == Role::Music || isMusic(id)) {
        playBgSound(id, loops);
        return;
    }
    const auto sound = getPlayer(id);
    if (!sound) return;
    // Starting an effect never stops the one before: it plays on to its end.
    shared_.channel = platform_.sound().playEffect(*sound, lastPosition_, platformLoops(loops));
    shared_.effectStartMs = lastPosition_;
    shared_.effectStartedAt = Tools::CurrentTimeMillis(platform_);
    shared_.stoppedAt.reset();
    lastPosition_ = DEFAULT_START_MS;
}

void DVSoundManager::playBgSound(int id, int loops) {
    soundId_ = id;
    soundLoop_ = loops;
    const auto sound = getPlayer(id);
    if (!sound) return;
    platform_.sound().playMusic(*sound, 0, platformLoops(loops));
}

int DVSoundManager::effectPosition() const {
    if (shared_.stoppedAt) return *shared_.stoppedAt;
    if (shared_.channel < 0) return 0;
    return shared_.effectStartMs + Tools::CurrentTimeMillis(platform_) - shared_.effectStartedAt;
}

void DVSoundManager::pauseSound() {
    if (!player_) return;
    platform::Sound& sound = platform_.sound();
    sound.stopMusic();
    lastPosition_ = effectPosition();
    if (shared_.channel >= 0 && !shared_.stoppedAt) {
        sound.stopEffect(shared_.channel);
        shared_.stoppedAt = lastPosition_;
    }
}

void DVSoundManager::stopSound() {
    if (!player_) return;
    pauseSound();
    lastPosition_ = 0;
}

SoundManagers::SoundManagers(platform::Platform& platform)
    : instance_(platform, shared_, DVSoundManager::Role::Effects),
      bginstance_(platform, shared_, DVSoundManager::Role::Music) {}
