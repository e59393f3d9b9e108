/*
 * Plays a generated tone through MixerSound, normally on SDL's dummy driver so that no sound card
 * is needed. The fixture writes the sound files into a scratch folder, which each test hands to
 * the mixer as its root. Effects are followed by the handles playEffect returns, music by the name
 * and state of its single track.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "platform/ScratchFolder.h"
#include "platform/desktop/MixerSound.h"

namespace fs = std::filesystem;

namespace {

// A second of a quiet tone as 16-bit stereo WAV, and an MP3 of it when lame is there.
class MixerSoundTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // The last argument, 0, keeps a driver already set in the environment.
        setenv("SDL_AUDIODRIVER", "dummy", 0);
        fs::create_directories(dir / "sound");
        writeWav(dir / "sound" / "tone.wav", 44100);
        // The WAV is closed when writeWav returns, so lame reads a whole file. A missing or
        // failing lame only leaves hasMp3 false, and the MP3 test is skipped.
        hasMp3 = std::system(("lame --quiet " + (dir / "sound" / "tone.wav").string() + " " +
                              (dir / "sound" / "tone.mp3").string() + " >/dev/null 2>&1")
                                 .c_str()) == 0;
    }

    // Must stay above `dir`, which is initialised from it: members are built in the order they are
    // declared.
    const ScratchFolder scratch{"froth-mixer"};
    const fs::path dir = scratch.path();
    bool hasMp3 = false;

    static void writeWav(const fs::path& p, int frames) {
        std::ofstream out(p, std::ios::binary);
        // Both helpers write the bytes as they lie in memory. WAV fields are little-endian, so
        // this relies on a little-endian host.
        auto u32 = [&](uint32_t v) { out.write(reinterpret_cast<const char*>(&v), 4); };
        auto u16 = [&](uint16_t v) { out.write(reinterpret_cast<const char*>(&v), 2); };
        // A frame is two 16-bit samples, 4 bytes, so 44100 frames make 176400 bytes. The RIFF size
        // adds the 36 header bytes that follow it, giving 176436.
        const uint32_t bytes = static_cast<uint32_t>(frames) * 4;
        out.write("RIFF", 4), u32(36 + bytes), out.write("WAVEfmt ", 8);
        u32(16), u16(1), u16(2), u32(44100), u32(44100 * 4), u16(4), u16(16);
        out.write("data", 4), u32(bytes);
        for (int i = 0; i < frames; ++i) {
            // The sign flips every 50 frames, so a full wave takes 100 frames: 441 Hz at 44100
            // frames a second.
            const int16_t s = static_cast<int16_t>((i / 50) % 2 ? 800 : -800);
            u16(static_cast<uint16_t>(s)), u16(static_cast<uint16_t>(s));
        }
    }
};

TEST_F(MixerSoundTest, PlaysSlicesOverlapsEffectsAndKeepsOneMusicTrack) {
    platform::MixerSound sound(dir);
    if (sound.silent()) GTEST_SKIP() << "no audio device, not even the dummy one";
    EXPECT_LT(sound.load("sound/missing.mp3"), 0);
    const auto tone = sound.load("sound/tone.wav");
    ASSERT_GE(tone, 0);
    const int a = sound.playEffect(tone, 0, 0);
    const int b = sound.playEffect(tone, 100, 0);  // a slice: starts 100 ms in
    EXPECT_GE(a, 0);
    EXPECT_GE(b, 0);
    EXPECT_NE(a, b);
    EXPECT_EQ(sound.playEffect(tone, 5000, 0), -1);  // past the end: nothing to play
    sound.stopEffect(a);
    sound.stopEffect(a);       // a stale handle is harmless
    sound.stopEffect(123456);  // so is one never given
    sound.stopAllEffects();

    EXPECT_EQ(sound.currentMusic(), "");
    sound.playMusic(tone, 0, -1);
    EXPECT_EQ(sound.currentMusic(), "sound/tone.wav");
    EXPECT_TRUE(sound.musicPlaying());
    sound.pauseMusic();
    EXPECT_FALSE(sound.musicPlaying());
    // A paused track keeps its name; only stopMusic clears it.
    EXPECT_EQ(sound.currentMusic(), "sound/tone.wav");
    sound.resumeMusic();
    EXPECT_TRUE(sound.musicPlaying());
    sound.stopAllEffects();  // leaves the music alone
    EXPECT_TRUE(sound.musicPlaying());
    sound.stopMusic();
    EXPECT_EQ(sound.currentMusic(), "");

    // Many effects at once all get a channel.
    for (int i = 0; i < 40; ++i) EXPECT_GE(sound.playEffect(tone, 0, 0), 0) << i;
}

TEST_F(MixerSoundTest, DecodesMp3) {
    if (!hasMp3) GTEST_SKIP() << "lame is missing";
    platform::MixerSound sound(dir);
    if (sound.silent()) GTEST_SKIP() << "no audio device";
    const auto id = sound.load("sound/tone.mp3");
    ASSERT_GE(id, 0);
    EXPECT_GE(sound.playEffect(id, 100, 0), 0);
}

}  // namespace
