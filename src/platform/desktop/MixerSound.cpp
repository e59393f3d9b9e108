/*
 * Plays sounds on SDL_mixer channels, number 0 for music and the others for effects. load()
 * decodes a file and returns its index in sounds_; both play calls look it up with find() and get
 * the whole chunk or a slice of it from chunkFrom(). The handle of an effect carries its channel
 * and a ticket, which channelOf() checks before anything is stopped. If no device opened, open_
 * stays false and the mixer is left alone.
 */
#include "platform/desktop/MixerSound.h"

#include <SDL.h>
#include <SDL_mixer.h>

namespace platform {
namespace {

constexpr int kFrequency = 44100;
constexpr int kOutputChannels = 2;
constexpr int kBufferFrames = 1024;
constexpr int kMusicChannel = 0;
constexpr int kFirstChannels = 16;
constexpr int kMaxChannels = 64;
// A handle packs the channel's generation above its number.
constexpr int kChannelBits = 8;
constexpr int kChannelMask = (1 << kChannelBits) - 1;
// Tickets get the 23 bits below the sign bit, so a handle is never negative and -1 can mean
// failure.
constexpr int kTicketMask = (1 << (31 - kChannelBits)) - 1;

// Counts are extra repeats: 0 plays once, 2 plays three times, and any negative value repeats
// until halted.
int mixerLoops(int loops) {
    return loops < 0 ? -1 : loops;
}

}  // namespace

MixerSound::MixerSound(std::filesystem::path appFolder) : appFolder_(std::move(appFolder)) {
    audioInit_ = SDL_InitSubSystem(SDL_INIT_AUDIO) == 0;
    if (!audioInit_) return;
    Mix_Init(MIX_INIT_MP3);
    if (Mix_OpenAudio(kFrequency, AUDIO_S16SYS, kOutputChannels, kBufferFrames) != 0) return;
    Uint16 format = 0;
    int channels = 0;
    // The device may run at other settings than those asked for, so slice offsets are worked out
    // from what it reports.
    if (Mix_QuerySpec(&frequency_, &format, &channels) == 0) {
        Mix_CloseAudio();
        return;
    }
    open_ = true;
    bytesPerFrame_ = (SDL_AUDIO_BITSIZE(format) / 8) * channels;
    Mix_AllocateChannels(kFirstChannels);
    // Channel 0 is kept for music: effects never take it.
    Mix_ReserveChannels(1);
    handles_.assign(kFirstChannels, -1);
}

MixerSound::~MixerSound() {
    if (open_) {
        // Playback stops before any samples are freed, and slices go before the whole chunk whose
        // buffer they point into.
        Mix_HaltChannel(-1);
        for (Loaded& s : sounds_) {
            for (auto& [ms, slice] : s.slices) Mix_FreeChunk(slice);
            if (s.whole) Mix_FreeChunk(s.whole);
        }
        Mix_CloseAudio();
        Mix_Quit();
    }
    if (audioInit_) SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

// Ids stay valid because sounds_ only grows. When silent, the file only has to exist; otherwise
// one that cannot be decoded also gives -1.
SoundId MixerSound::load(const std::string& path) {
    std::filesystem::path full(path);
    if (full.is_relative()) full = appFolder_ / full;
    std::error_code ec;
    if (!std::filesystem::is_regular_file(full, ec)) return -1;
    Loaded sound{path, nullptr, {}};
    if (open_) {
        sound.whole = Mix_LoadWAV(full.c_str());
        if (!sound.whole) return -1;
    }
    sounds_.push_back(std::move(sound));
    return static_cast<SoundId>(sounds_.size() - 1);
}

MixerSound::Loaded* MixerSound::find(SoundId id) {
    if (id < 0 || id >= static_cast<SoundId>(sounds_.size())) return nullptr;
    return &sounds_[id];
}

Mix_Chunk* MixerSound::chunkFrom(Loaded& sound, int startMs) {
    if (!sound.whole) return nullptr;
    if (startMs <= 0) return sound.whole;
    if (auto it = sound.slices.find(startMs); it != sound.slices.end()) return it->second;
    // Dividing before multiplying by the frame size keeps the offset on a frame boundary. At 44100
    // Hz and 4 bytes a frame, 1500 ms is 66150 frames, or byte 264600.
    const uint64_t offset =
        uint64_t(startMs) * uint64_t(frequency_) / 1000u * uint64_t(bytesPerFrame_);
    if (offset >= sound.whole->alen) return nullptr;  // starts past its end: nothing to play
    // A view into the decoded samples; freeing it leaves them alone.
    Mix_Chunk* slice = Mix_QuickLoad_RAW(sound.whole->abuf + offset,
                                         sound.whole->alen - static_cast<Uint32>(offset));
    if (slice) {
        slice->volume = sound.whole->volume;
        sound.slices.emplace(startMs, slice);
    }
    return slice;
}

int MixerSound::playEffect(SoundId id, int startMs, int loops) {
    Loaded* sound = find(id);
    if (!sound || !open_) return -1;
    Mix_Chunk* chunk = chunkFrom(*sound, startMs);
    if (!chunk) return -1;
    int channel = Mix_PlayChannel(-1, chunk, mixerLoops(loops));
    // Passing -1 only asks for the count. It can grow from 16 to 32 to 64; with all of those busy
    // the effect is dropped.
    const int allocated = Mix_AllocateChannels(-1);
    if (channel < 0 && allocated < kMaxChannels) {
        // Every channel busy: effects overlap, so make room rather than drop one.
        Mix_AllocateChannels(std::min(kMaxChannels, allocated * 2));
        channel = Mix_PlayChannel(-1, chunk, mixerLoops(loops));
    }
    if (channel < 0 || channel == kMusicChannel) return -1;
    if (static_cast<size_t>(channel) >= handles_.size()) handles_.resize(channel + 1, -1);
    nextTicket_ = (nextTicket_ + 1) & kTicketMask;
    // Ticket 3 on channel 5 gives 3 * 256 + 5 = 773, and 773 & 255 gives the 5 back.
    const int handle = (nextTicket_ << kChannelBits) | channel;
    handles_[channel] = handle;
    return handle;
}

// Once a later effect takes the channel, the stored handle differs and the old one yields -1.
int MixerSound::channelOf(int handle) const {
    if (handle < 0) return -1;
    const int channel = handle & kChannelMask;
    if (channel == kMusicChannel || static_cast<size_t>(channel) >= handles_.size()) return -1;
    return handles_[channel] == handle ? channel : -1;
}

void MixerSound::stopEffect(int handle) {
    const int channel = channelOf(handle);
    if (open_ && channel > 0) Mix_HaltChannel(channel);
}

void MixerSound::stopAllEffects() {
    if (!open_) return;
    for (int c = kMusicChannel + 1; c < Mix_AllocateChannels(-1); ++c) Mix_HaltChannel(c);
}

void MixerSound::playMusic(SoundId id, int startMs, int loops) {
    Loaded* sound = find(id);
    if (!sound) return;
    if (open_) {
        // The old track halts before the new chunk is sought, so a start past the end leaves no
        // music, while an unknown id leaves the current track alone.
        Mix_HaltChannel(kMusicChannel);
        Mix_Chunk* chunk = chunkFrom(*sound, startMs);
        if (!chunk || Mix_PlayChannel(kMusicChannel, chunk, mixerLoops(loops)) < 0) {
            music_.clear();
            return;
        }
    }
    music_ = sound->path;
    musicPaused_ = false;
}

void MixerSound::stopMusic() {
    if (open_) Mix_HaltChannel(kMusicChannel);
    music_.clear();
    musicPaused_ = false;
}

void MixerSound::pauseMusic() {
    if (music_.empty()) return;
    if (open_) Mix_Pause(kMusicChannel);
    musicPaused_ = true;
}

void MixerSound::resumeMusic() {
    if (music_.empty()) return;
    if (open_) Mix_Resume(kMusicChannel);
    musicPaused_ = false;
}

bool MixerSound::musicPlaying() const {
    return !currentMusic().empty() && !musicPaused_;
}

// A paused channel still counts as playing, so a paused track stays current. When silent no end is
// noticed, and the track stays until it is stopped or replaced.
std::string MixerSound::currentMusic() const {
    // A track that ran to its end is no longer current.
    if (open_ && !music_.empty() && Mix_Playing(kMusicChannel) == 0) return {};
    return music_;
}

}  // namespace platform
