/*
 * Drives the two sound managers over a headless platform whose recording sound logs loads, starts
 * and stops. A test plays, pauses or stops through effects() or music(), then reads the log, the
 * active effects or the current music. Both managers feed one recording sound, so a call through
 * one can be seen to reach what the other started. Start positions after a pause depend on the
 * platform's clock, which the tests move with advance.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "platform/ScratchFolder.h"
#include "platform/headless/HeadlessPlatform.h"
#include "tools/DVSoundManager.h"

using Kind = platform::RecordingSound::Kind;

class SoundTest : public ::testing::Test {
  protected:
    SoundTest() : platform({}), managers(platform) {}

    platform::RecordingSound& sound() { return platform.recordingSound(); }
    DVSoundManager& effects() { return managers.getInstance(); }
    DVSoundManager& music() { return managers.getBGInstance(); }
    // Start positions of the effects played, in order.
    std::vector<int> effectStarts() {
        std::vector<int> starts;
        for (const auto& e : sound().events()) {
            // Loads, stops and music starts are in the same log, so the kind has to be checked.
            if (e.kind == Kind::PlayEffect) starts.push_back(e.startMs);
        }
        return starts;
    }

    // Declared before managers because members are built in this order and managers is constructed
    // from it; teardown runs the other way round.
    platform::HeadlessPlatform platform;
    SoundManagers managers;
};

TEST_F(SoundTest, EachManagerLoadsAFileOnceFromTheSoundFolder) {
    for (int i = 0; i < 3; ++i)
        effects().playSound(DVSoundManager::MISS, DVSoundManager::LOOP_ONCE);
    int loads = 0;
    for (const auto& e : sound().events()) {
        if (e.kind == Kind::Load) {
            ++loads;
            EXPECT_EQ(e.file, "sound/miss.mp3");
        }
    }
    EXPECT_EQ(loads, 1);
    EXPECT_EQ(sound().effectsPlayed().size(), 3u);
}

TEST_F(SoundTest, EffectsOverlapAndOnlyTheLatestIsPaused) {
    // isPlaying tells whether a sound was fetched, not whether one is heard, so it is false before
    // the first play.
    EXPECT_FALSE(effects().isPlaying());
    effects().playSound(DVSoundManager::BOO, DVSoundManager::LOOP_ONCE);
    effects().playSound(DVSoundManager::BERP, DVSoundManager::LOOP_ONCE);
    EXPECT_EQ(sound().activeEffects().size(), 2u);
    // Read before the pause, which drops this effect from the active list; the latest start is at
    // the back.
    const int second = sound().activeEffects().back();
    effects().pauseSound();
    EXPECT_EQ(sound().activeEffects().size(), 1u);
    EXPECT_NE(sound().activeEffects().front(), second);
    EXPECT_EQ(sound().events().back().kind, Kind::StopEffect);
}

TEST_F(SoundTest, EffectStartsSkip100msExceptOnceAfterAStopOrAPause) {
    effects().playSound(DVSoundManager::MISS, DVSoundManager::LOOP_ONCE);
    effects().stopSound();
    effects().playSound(DVSoundManager::MISS, DVSoundManager::LOOP_ONCE);
    effects().playSound(DVSoundManager::MISS, DVSoundManager::LOOP_ONCE);
    platform.advance(250);
    effects().pauseSound();  // the latest effect is 250 ms past its 100 ms start
    effects().playSound(DVSoundManager::MISS, DVSoundManager::LOOP_ONCE);
    effects().playSound(DVSoundManager::MISS, DVSoundManager::LOOP_ONCE);
    // The first play starts at 100 and the one after the stop at 0. That position serves one play,
    // so the next is at 100 again. The pause leaves 100 + 250 = 350 for one play, and then 100
    // returns.
    EXPECT_EQ(effectStarts(), (std::vector<int>{100, 0, 100, 350, 100}));
    EXPECT_TRUE(effects().isPlaying()) << "still true after a stop";
}

TEST_F(SoundTest, AtMostOneMusicTrackPlays) {
    music().playBgSound(DVSoundManager::TITLE, DVSoundManager::LOOP_REPEAT);
    music().playBgSound(DVSoundManager::GAME_BG, DVSoundManager::LOOP_REPEAT);
    EXPECT_EQ(sound().currentMusic(), "sound/game_bg_sound.mp3");
    const auto& last = sound().events().back();
    EXPECT_EQ(last.startMs, 0);
    // The sound is given the repeats after the first play, so 100 plays are passed as 99.
    EXPECT_EQ(last.loops, DVSoundManager::LOOP_REPEAT - 1);  // 100 plays
    // Music asked of the music manager as an effect still plays as music,
    // where mute and pause reach it.
    music().playSound(DVSoundManager::TITLE, DVSoundManager::LOOP_REPEAT);
    EXPECT_EQ(sound().currentMusic(), "sound/title.mp3");
    EXPECT_TRUE(sound().activeEffects().empty());
    // So does music asked of the effects manager.
    effects().playSound(DVSoundManager::GAME_BG, DVSoundManager::LOOP_REPEAT);
    EXPECT_EQ(sound().currentMusic(), "sound/game_bg_sound.mp3");
    EXPECT_TRUE(sound().activeEffects().empty());
    music().stopSound();
    EXPECT_EQ(sound().currentMusic(), "");
}

TEST_F(SoundTest, EitherManagerStopsBothChannels) {
    effects().playSound(DVSoundManager::AI_OO, DVSoundManager::LOOP_ONCE);
    music().playBgSound(DVSoundManager::TITLE, DVSoundManager::LOOP_REPEAT);
    // The effect was started by the other manager, yet this one call ends it along with the music.
    music().stopSound();
    EXPECT_TRUE(sound().activeEffects().empty());
    EXPECT_EQ(sound().currentMusic(), "");
    // After a pause the music starts again from its beginning.
    music().playBgSound(DVSoundManager::TITLE, DVSoundManager::LOOP_REPEAT);
    effects().pauseSound();
    music().playBgSound(DVSoundManager::TITLE, DVSoundManager::LOOP_REPEAT);
    EXPECT_EQ(sound().events().back().startMs, 0);
}

TEST_F(SoundTest, SwitchesAreSharedAndStopNothing) {
    effects().playSound(DVSoundManager::BEEP, DVSoundManager::LOOP_ONCE);
    music().setMuteSound(true);
    EXPECT_TRUE(effects().isMuteSound());
    // Music has a mute switch of its own, which setMuteSound leaves alone.
    EXPECT_FALSE(effects().isMuteBGSound());
    EXPECT_EQ(sound().activeEffects().size(), 1u);
}

TEST_F(SoundTest, PlayersAreMadeFromTheGamesFilesOnlyAndCachedOnlyByAFetch) {
    // Counts the loads logged so far, so the figures below add up: 2, then 3, and still 3.
    auto loads = [&] {
        int n = 0;
        for (const auto& e : sound().events()) n += e.kind == Kind::Load;
        return n;
    };
    // Every creation is a new sound; other sources and ids give none.
    EXPECT_TRUE(
        effects().createPlayer(DVSoundManager::BOO, DVSoundManager::CREATE_PLAYER_FROM_GAME_RES));
    // createPlayer passes the cache by, so asking again for the same id loads again.
    EXPECT_TRUE(
        effects().createPlayer(DVSoundManager::BOO, DVSoundManager::CREATE_PLAYER_FROM_GAME_RES));
    EXPECT_FALSE(effects().createPlayer(DVSoundManager::BOO, 1));
    EXPECT_FALSE(effects().createPlayer(12, DVSoundManager::CREATE_PLAYER_FROM_GAME_RES));
    EXPECT_EQ(loads(), 2);
    EXPECT_EQ(sound().events().back().file, "sound/boo.mp3");
    EXPECT_FALSE(effects().isPlaying()) << "creating is not fetching";
    // loadSound fetches ahead; unloading keeps the sound for the run.
    effects().loadSound(DVSoundManager::BERP);
    EXPECT_TRUE(effects().isPlaying());
    EXPECT_EQ(loads(), 3);
    effects().unloadSound(DVSoundManager::BERP);
    effects().unloadAllFgSound();
    effects().playSound(DVSoundManager::BERP, DVSoundManager::LOOP_ONCE);
    EXPECT_EQ(loads(), 3);
    // Creating players and fetching ahead started no effect, so the one play is alone here. The
    // file is named burp although the id is BERP.
    EXPECT_EQ(sound().effectsPlayed(), (std::vector<std::string>{"sound/burp.mp3"}));
}

TEST_F(SoundTest, TheVolumeLevelIsKeptButEverythingPlaysAsBefore) {
    EXPECT_EQ(effects().getVolumeLevel(), DVSoundManager::FULL_VOLUME);
    effects().setvolumLevel(30);
    effects().setEnabled(false);
    EXPECT_EQ(effects().getVolumeLevel(), 30);
    // Unlike the mute switches, the level belongs to one manager.
    EXPECT_EQ(music().getVolumeLevel(), DVSoundManager::FULL_VOLUME);
    effects().playSound(DVSoundManager::BEEP, DVSoundManager::LOOP_ONCE);
    EXPECT_EQ(sound().activeEffects().size(), 1u);
    EXPECT_EQ(effectStarts(), (std::vector<int>{100}));
}

TEST(SoundManagers, AMissingFilePlaysNothingButItsManagerStillPausesTheOthers) {
    // An install whose music files are gone, with one effect left.
    const auto folder = processScratchFolder("froth-sound");
    // The folder has to exist first, since an ofstream creates a file but no directories.
    std::filesystem::create_directories(folder / "sound");
    // The temporary stream closes at the end of this statement, so the file is complete before a
    // sound is loaded.
    std::ofstream(folder / "sound" / "miss.mp3") << "mp3";
    platform::HeadlessOptions options;
    options.requireSoundFiles = true;
    options.appFolder = folder;
    platform::HeadlessPlatform platform(options);
    SoundManagers managers(platform);
    DVSoundManager& effects = managers.getInstance();
    DVSoundManager& music = managers.getBGInstance();
    music.playBgSound(DVSoundManager::TITLE, DVSoundManager::LOOP_REPEAT);
    music.playBgSound(DVSoundManager::TITLE, DVSoundManager::LOOP_REPEAT);
    effects.playSound(DVSoundManager::MISS, DVSoundManager::LOOP_ONCE);
    auto& recorded = platform.recordingSound();
    int loads = 0;
    for (const auto& e : recorded.events()) loads += e.kind == Kind::Load;
    // One load is the failed try for the title, the other is miss.mp3; the second title request
    // adds none.
    EXPECT_EQ(loads, 2) << "the missing file is tried once";
    EXPECT_EQ(recorded.currentMusic(), "");
    // Asserted, since with no active effect the check after the pause would pass whatever the
    // pause did.
    ASSERT_EQ(recorded.activeEffects().size(), 1u);
    // The pause screen pauses through the music manager.
    EXPECT_TRUE(music.isPlaying());
    // The failed fetch still counts as playing, and this pause stops the effect that the other
    // manager started.
    music.pauseSound();
    EXPECT_TRUE(recorded.activeEffects().empty());
}
