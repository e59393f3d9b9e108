// Plays the baked sounds through SDL_mixer into SDL's disk audio driver and
// checks what came out of the mixer, sample by sample:
//   - an effect started 100 ms into its file sounds at once (its lead-in is
//     skipped), and started at 0 ms it stays silent for those 100 ms;
//   - a music track played twice in a row crosses its loop seam without a
//     step larger than the music's own steps, and its decoded length is exact;
//   - after the channel is halted the output is silent.
// Usage: mixcheck SOUND_DIR WORK_DIR   (exit status 0 when every check holds)
#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

namespace {

constexpr int kRate = 44100;
constexpr int kChannels = 2;
constexpr int kFrameBytes = 2 * kChannels;
int failures = 0;
int checks = 0;

void check(bool ok, const std::string& what) {
    ++checks;
    std::printf("%s %s\n", ok ? "ok:  " : "FAIL:", what.c_str());
    if (!ok) ++failures;
}

// Everything the mixer hands to the device, as it hands it over.
std::vector<int16_t> mixed;

void recordMix(void*, Uint8* stream, int len) {
    const auto* p = reinterpret_cast<const int16_t*>(stream);
    mixed.insert(mixed.end(), p, p + len / 2);
}

long framesMixed() {
    SDL_LockAudio();
    const long n = static_cast<long>(mixed.size() / kChannels);
    SDL_UnlockAudio();
    return n;
}

// Lets the mixer run until `ms` more of audio have been mixed.
void runFor(int ms) {
    const long want = framesMixed() + static_cast<long>(ms) * kRate / 1000;
    for (int i = 0; i < 200000 && framesMixed() < want; ++i) SDL_Delay(1);
}

// Starts `chunk` with the audio locked, so the next mixed buffer is the first
// that holds it; returns the frame at which that buffer begins.
long playAt(int channel, Mix_Chunk* chunk, int loops) {
    SDL_LockAudio();
    Mix_PlayChannel(channel, chunk, loops);
    const long at = static_cast<long>(mixed.size() / kChannels);
    SDL_UnlockAudio();
    return at;
}

// First frame at or after `from` whose level exceeds `threshold`, or -1.
long firstLoud(long from, long frames, int threshold) {
    for (long f = from; f < from + frames && (f + 1) * kChannels <= long(mixed.size()); ++f)
        if (std::abs(mixed[f * kChannels]) > threshold) return f;
    return -1;
}

Mix_Chunk* slice(Mix_Chunk* whole, int startMs) {
    const Uint32 offset = static_cast<Uint32>(startMs) * kRate / 1000 * kFrameBytes;
    return Mix_QuickLoad_RAW(whole->abuf + offset, whole->alen - offset);
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: mixcheck SOUND_DIR WORK_DIR\n");
        return 2;
    }
    const std::string dir = argv[1];
    // The disk driver writes the same output to a file; the checks read it
    // from the mixer's post-mix hook, which also tells when each sound began.
    const std::string out = std::string(argv[2]) + "/mixer-output.raw";
    setenv("SDL_AUDIODRIVER", "disk", 1);
    setenv("SDL_DISKAUDIOFILE", out.c_str(), 1);
    setenv("SDL_DISKAUDIODELAY", "0", 1);
    if (SDL_Init(SDL_INIT_AUDIO) != 0 || Mix_OpenAudio(kRate, AUDIO_S16SYS, kChannels, 1024) != 0) {
        std::fprintf(stderr, "mixcheck: no audio: %s\n", SDL_GetError());
        return 1;
    }
    Mix_AllocateChannels(4);
    Mix_Chunk* burp = Mix_LoadWAV((dir + "/burp.mp3").c_str());
    Mix_Chunk* music = Mix_LoadWAV((dir + "/title.mp3").c_str());
    if (!burp || !music) {
        std::fprintf(stderr, "mixcheck: cannot load: %s\n", Mix_GetError());
        return 1;
    }
    const double musicMs = 1000.0 * music->alen / kFrameBytes / kRate;
    check(std::abs(musicMs - 51428.571) < 2.0,
          "title.mp3 decodes to its exact loop length (" + std::to_string(musicMs) + " ms)");
    if (Mix_Chunk* game = Mix_LoadWAV((dir + "/game_bg_sound.mp3").c_str())) {
        const double ms = 1000.0 * game->alen / kFrameBytes / kRate;
        check(std::abs(ms - 51200.0) < 2.0,
              "game_bg_sound.mp3 decodes to its exact loop length (" + std::to_string(ms) + " ms)");
        Mix_FreeChunk(game);
    }

    Mix_SetPostMix(recordMix, nullptr);
    runFor(200);
    const long skippedAt = playAt(0, slice(burp, 100), 0);
    runFor(900);
    Mix_HaltChannel(0);
    runFor(100);
    const long plainAt = playAt(0, burp, 0);
    runFor(900);
    SDL_LockAudio();
    Mix_HaltChannel(0);
    const long haltedAt = static_cast<long>(mixed.size() / kChannels);
    SDL_UnlockAudio();
    runFor(200);
    const long musicAt = playAt(1, music, 1);  // twice in a row
    runFor(static_cast<int>(musicMs * 2) + 300);
    Mix_CloseAudio();
    SDL_Quit();

    const long a = firstLoud(skippedAt, kRate / 2, 300) - skippedAt;
    const long b = firstLoud(plainAt, kRate / 2, 300) - plainAt;
    const long gapMs = (b - a) * 1000 / kRate;
    check(a >= 0 && b >= 0 && gapMs >= 99 && gapMs <= 101,
          "an effect started at 100 ms sounds 100 ms sooner than one started at 0 ms (" +
              std::to_string(gapMs) + " ms)");
    check(firstLoud(haltedAt, kRate / 10, 0) < 0, "silence after the channel is halted");

    // The seam: the largest step between neighbouring samples around the point
    // where the second pass begins, against the largest step anywhere else.
    const long seam = musicAt + music->alen / kFrameBytes;
    int seamStep = 0;
    int ordinary = 0;
    for (long f = musicAt + 1; f < seam + kRate; ++f) {
        const int step = std::abs(mixed[f * kChannels] - mixed[(f - 1) * kChannels]);
        int& largest = std::abs(f - seam) < 64 ? seamStep : ordinary;
        largest = std::max(largest, step);
    }
    check(seamStep <= ordinary, "the loop seam steps no more than the music itself (" +
                                    std::to_string(seamStep) + " <= " + std::to_string(ordinary) +
                                    ")");
    std::printf("mixcheck: %d of %d checks hold\n", checks - failures, checks);
    return failures == 0 ? 0 : 1;
}
