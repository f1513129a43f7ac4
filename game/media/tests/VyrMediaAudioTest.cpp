/*
 * Plays one sound on SDL's dummy driver and moves the clock by hand through Update, so that
 * positions come out exact.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "game/media/VyrMediaAudio.h"
#include "platform/tests/WavBuilder.h"

namespace {

TEST(VyrMediaAudio, ForwardsWithThePanScaled) {
  setenv("SDL_AUDIODRIVER", "dummy", 1);
  VyrMediaAudio audio(nullptr);
  std::string error;
  ASSERT_TRUE(audio.Create(error)) << error;
  audio.Update(5000);
  const std::vector<uint8_t> wav = WavOfFrames(44100);
  JkFModSound* sound = nullptr;
  EXPECT_EQ(audio.LoadSoundFromMemory(&sound, static_cast<uint32_t>(wav.size()), wav.data()), 0);
  // Pan is scaled by 0.75: a full 1.0 is stored as 0.75, and -0.5 as -0.375.
  audio.SoundSetPan(sound, 1.0);
  EXPECT_EQ(sound->pan, 0.75f);
  audio.SoundSetPan(sound, -0.5);
  EXPECT_EQ(sound->pan, -0.375f);
  audio.SoundSetVolume(sound, 0.25);
  audio.SoundPlayFromStart(sound);
  EXPECT_TRUE(audio.SoundPlaying(sound));
  EXPECT_EQ(audio.SoundGetVolume(sound), 0.25f);
  audio.Update(5250);
  // 250 milliseconds at 44100 frames a second are 11025 frames.
  EXPECT_EQ(audio.SoundGetCurrentPosition(sound), 11025u);
  audio.SoundSetCurrentPosition(sound, 100);
  audio.SoundStop(sound);
  EXPECT_FALSE(audio.SoundPlaying(sound));
  // SoundPlay goes on from the position set above, so 10 milliseconds, or 441 frames, are added to
  // 100.
  audio.SoundPlay(sound);
  audio.Update(5260);
  EXPECT_EQ(audio.SoundGetCurrentPosition(sound), 100u + 441u);
  audio.SoundPlayLooping(sound);
  // The sound is deleted while it loops, and the caller's pointer is cleared.
  audio.DeleteSound(&sound);
  EXPECT_EQ(sound, nullptr);
  EXPECT_TRUE(audio.Destroy());
}

}  // namespace
