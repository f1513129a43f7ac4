/*
 * Checks that decoded sounds play, stop, loop and end by the clock passed to JkFModUpdate, so
 * positions come out exact without waiting in real time. The fixture opens the device, sets the
 * clock to start, and after the test deletes the sounds before it closes the device and counts the
 * blocks left. A test moves time with a further update and then reads the answers; at 44100 frames
 * a second, 100 ms are 4410 frames. The last two tests open the device themselves, since they are
 * about a failed open and failed loads.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <deque>
#include <string>
#include <vector>

#include "platform/JkFMod.h"
#include "platform/PlatformSystem.h"
#include "platform/tests/WavBuilder.h"
#include "support/utilMemory.h"

namespace {

constexpr uint32_t oneSecond = 44100;

// The audio device over SDL's dummy driver, closed with the test.
class JkFModTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // SDL reads the variable when the audio device opens, so it has to be set before JkFModCreate.
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    std::string error;
    ASSERT_TRUE(JkFModCreate(error)) << error;
    JkFModUpdate(start);
  }
  void TearDown() override {
    // Taken by reference, so a sound that a test deleted through the reference from Load is
    // already null here and is not deleted twice.
    for (JkFModSound*& sound : sounds_) JkFModDeleteSound(&sound);
    JkFModDestroy();
    EXPECT_EQ(utilMemoryCountBlocks(JkFModCategory), 0);
  }
  // A sound of the length, deleted with the test unless deleted before.
  JkFModSound*& Load(uint32_t frames) {
    const std::vector<uint8_t> wav = WavOfFrames(frames);
    // Growing a deque at its end keeps references to its elements valid, so the one returned here
    // outlives later loads. The check below is an EXPECT because ASSERT cannot stand in a function
    // that returns a value.
    JkFModSound*& sound = sounds_.emplace_back(nullptr);
    EXPECT_EQ(JkFModLoadSoundFromMemory(&sound, static_cast<uint32_t>(wav.size()), wav.data()),
              JkFModOk);
    return sound;
  }

  const uint32_t start = 100000;

 private:
  std::deque<JkFModSound*> sounds_;
};

TEST_F(JkFModTest, PositionFollowsTheFrameClock) {
  JkFModSound* sound = Load(oneSecond);
  EXPECT_EQ(JkFModSoundLength(sound), oneSecond);
  JkFModSoundPlayFromStart(sound);
  EXPECT_TRUE(JkFModSoundPlaying(sound));
  JkFModUpdate(start + 500);
  EXPECT_EQ(JkFModSoundGetCurrentPosition(sound), oneSecond / 2);
  // Stopped, it resumes where it was read.
  JkFModSoundStop(sound);
  EXPECT_FALSE(JkFModSoundPlaying(sound));
  JkFModSoundPlay(sound);
  // The clock stood still between stop and play, so only the 100 ms since the resume count: 22050
  // + 4410 = 26460.
  JkFModUpdate(start + 600);
  EXPECT_EQ(JkFModSoundGetCurrentPosition(sound), oneSecond / 2 + oneSecond / 10);
  // It ends at its length; stopped, the position reads 0.
  JkFModUpdate(start + 1000);
  EXPECT_FALSE(JkFModSoundPlaying(sound));
  EXPECT_EQ(JkFModSoundGetCurrentPosition(sound), 0u);
}

// The soak's memory check counts a decoded sound by these blocks.
TEST_F(JkFModTest, TrackedBlocksAreThoseTheHandleHolds) {
  EXPECT_EQ(JkFModTrackedBlocks(nullptr), 0);
  JkFModSound* first = Load(oneSecond / 10);
  EXPECT_EQ(JkFModTrackedBlocks(first), utilMemoryCountBlocks(JkFModCategory));
  JkFModSound* second = Load(oneSecond / 10);
  // The sum matches the whole category only while nothing but the sound handles owns blocks in it.
  EXPECT_EQ(JkFModTrackedBlocks(first) + JkFModTrackedBlocks(second),
            utilMemoryCountBlocks(JkFModCategory));
}

TEST_F(JkFModTest, VolumeAndPanAreStoredAndReadWhilePlaying) {
  JkFModSound* sound = Load(oneSecond / 10);
  JkFModSoundSetVolume(sound, 0.5f);
  JkFModSoundSetPan(sound, -0.25f);
  // The fields hold the setting whether or not the sound plays; JkFModSoundGetVolume answers 0
  // unless it is playing.
  EXPECT_EQ(sound->volume, 0.5f);
  EXPECT_EQ(sound->pan, -0.25f);
  EXPECT_EQ(JkFModSoundGetVolume(sound), 0.0f);  // not playing
  JkFModSoundPlayFromStart(sound);
  EXPECT_EQ(JkFModSoundGetVolume(sound), 0.5f);
  JkFModUpdate(start + 100);  // the sound has ended
  EXPECT_EQ(JkFModSoundGetVolume(sound), 0.0f);
  EXPECT_EQ(sound->volume, 0.5f);
}

TEST_F(JkFModTest, AnEqualPositionIsNotApplied) {
  JkFModSound* sound = Load(oneSecond);
  JkFModSoundPlayFromStart(sound);
  JkFModUpdate(start + 200);
  JkFModSoundSetCurrentPosition(sound, 0);  // the stored position: the channel runs on
  EXPECT_EQ(JkFModSoundGetCurrentPosition(sound), oneSecond / 5);
  JkFModSoundSetCurrentPosition(sound, 1000);
  // 1000 differs from the stored 0, so it takes effect at once, without an update. The next 100 ms
  // bring it to 5410.
  EXPECT_EQ(JkFModSoundGetCurrentPosition(sound), 1000u);
  JkFModUpdate(start + 300);
  EXPECT_EQ(JkFModSoundGetCurrentPosition(sound), 1000u + oneSecond / 10);
}

TEST_F(JkFModTest, LoopsWrapUntilStopped) {
  JkFModSound* sound = Load(oneSecond);
  JkFModSoundPlayLooping(sound);
  JkFModUpdate(start + 2250);
  EXPECT_TRUE(JkFModSoundPlaying(sound));
  // 2250 ms are 99225 frames; two full passes of 44100 leave 11025.
  EXPECT_EQ(JkFModSoundGetCurrentPosition(sound), oneSecond / 4);
  // Resumed inside the sound, it still loops.
  JkFModSoundPlay(sound);
  JkFModUpdate(start + 3250);
  EXPECT_EQ(JkFModSoundGetCurrentPosition(sound), oneSecond / 4);
  JkFModSoundStop(sound);
  // Playing from the start drops the looping: begun at 3250 ms, the sound has run its one second
  // at 4250 and ends.
  JkFModSoundPlayFromStart(sound);
  JkFModUpdate(start + 4250);
  EXPECT_FALSE(JkFModSoundPlaying(sound));
}

TEST_F(JkFModTest, AReusedChannelIsForgotten) {
  JkFModSound* first = Load(oneSecond / 10);
  JkFModSound* second = Load(oneSecond);
  JkFModSoundPlayFromStart(first);
  JkFModChannel* channel = first->channel;
  JkFModUpdate(start + 200);
  JkFModSoundPlayFromStart(second);
  EXPECT_EQ(second->channel, channel);  // the lowest free channel
  // The first sound ended after 100 ms, yet its handle still points at the channel now lent to the
  // second. The query in the next check is what clears the pointer, so this one has to come before
  // it.
  EXPECT_EQ(first->channel, channel);
  EXPECT_FALSE(JkFModSoundPlaying(first));
  EXPECT_EQ(first->channel, nullptr);
  EXPECT_TRUE(JkFModSoundPlaying(second));
}

TEST_F(JkFModTest, AllChannelsBusy) {
  // A reference to the fixture's entry, so that the deletion below nulls that entry too.
  JkFModSound*& sound = Load(oneSecond);
  // The clock does not move, so each start keeps its channel and the next takes another. Once all
  // are taken, a further start finds none and the sound reads as not playing.
  for (int i = 0; i < JkFModChannelCount; ++i) JkFModSoundPlayFromStart(sound);
  EXPECT_TRUE(JkFModSoundPlaying(sound));
  JkFModSoundPlayFromStart(sound);
  EXPECT_FALSE(JkFModSoundPlaying(sound));
  // Deleting the sound frees every channel it played on.
  JkFModSound* other = Load(oneSecond);
  JkFModDeleteSound(&sound);
  EXPECT_EQ(sound, nullptr);
  JkFModSoundPlayFromStart(other);
  EXPECT_TRUE(JkFModSoundPlaying(other));
}

TEST_F(JkFModTest, ScriptedRunsAnswerAlike) {
  // The answers depend on the clocks given, not on how fast the run goes.
  auto run = [this](uint32_t pause) {
    std::vector<uint32_t> answers;
    JkFModSound* a = Load(oneSecond / 2);
    JkFModSound* b = Load(oneSecond);
    JkFModSoundPlayFromStart(a);
    for (uint32_t frame = 1; frame <= 40; ++frame) {
      if (frame == 5) JkFModSoundPlayLooping(b);
      if (frame == 20) JkFModSoundSetCurrentPosition(a, 100);
      if (frame == 30) JkFModSoundStop(b);
      // Real time passes here without the clock knowing: the second run sleeps 30 ms at frames 10,
      // 20, 30 and 40, while both runs pass the same clocks to JkFModUpdate.
      if (frame % 10 == 0) PlatformSleepMs(pause);
      JkFModUpdate(start + 10000 + frame * 33);
      answers.push_back(JkFModSoundGetCurrentPosition(a));
      answers.push_back(JkFModSoundGetCurrentPosition(b));
      answers.push_back(JkFModSoundPlaying(a) ? 1 : 0);
    }
    // The other sound was stopped at frame 30, so neither plays on into the next run.
    JkFModSoundStop(a);
    return answers;
  };
  const std::vector<uint32_t> first = run(0);
  const std::vector<uint32_t> second = run(30);
  EXPECT_EQ(first, second);
}

TEST(JkFMod, WithoutADeviceNothingPlays) {
  setenv("SDL_AUDIODRIVER", "no-such-driver", 1);
  std::string error;
  EXPECT_FALSE(JkFModCreate(error));
  // The environment outlasts the test, so the variable is set back at once, before an ASSERT could
  // return early.
  setenv("SDL_AUDIODRIVER", "dummy", 1);
  // Only the start of the message is compared; the text after it is left open.
  EXPECT_EQ(error.rfind("Failed to initialise FMod (-1) ", 0), 0u) << error;
  const std::vector<uint8_t> wav = WavOfFrames(100);
  JkFModSound* sound = nullptr;
  EXPECT_EQ(JkFModLoadSoundFromMemory(&sound, static_cast<uint32_t>(wav.size()), wav.data()),
            JkFModOk);
  ASSERT_NE(sound, nullptr);
  JkFModSoundPlayFromStart(sound);
  JkFModSoundSetVolume(sound, 1.0f);
  EXPECT_FALSE(JkFModSoundPlaying(sound));
  EXPECT_EQ(JkFModSoundGetVolume(sound), 0.0f);
  EXPECT_EQ(JkFModSoundGetCurrentPosition(sound), 0u);
  JkFModDeleteSound(&sound);
  EXPECT_EQ(sound, nullptr);
  EXPECT_TRUE(JkFModDestroy());
}

TEST(JkFMod, UnreadableSoundsKeepTheirHandle) {
  setenv("SDL_AUDIODRIVER", "dummy", 1);
  std::string error;
  ASSERT_TRUE(JkFModCreate(error)) << error;
  // Even a failed load hands back a handle that owns blocks, so the caller must delete it, as
  // after a good load.
  const char noise[] = "not a sound at all";
  JkFModSound* sound = nullptr;
  EXPECT_EQ(JkFModLoadSoundFromMemory(&sound, sizeof noise, noise), JkFModErrorSound);
  ASSERT_NE(sound, nullptr);
  EXPECT_EQ(JkFModTrackedBlocks(sound), utilMemoryCountBlocks(JkFModCategory));
  JkFModSoundPlay(sound);
  EXPECT_FALSE(JkFModSoundPlaying(sound));
  JkFModDeleteSound(&sound);
  EXPECT_EQ(JkFModLoadSoundFromFile(&sound, "/no/such/file.wav"), JkFModErrorSound);
  JkFModDeleteSound(&sound);
  JkFModDestroy();
}

}  // namespace
