/*
 * Checks the sound buffer and its WAV encoding, partly through the encoded bytes and partly
 * through the raw samples. Each test builds its own short sounds, so none depends on another. The
 * encoded samples start at byte 44, right after the header.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <vector>

#include "tools/starter/StarterWav.h"
#include "tools/starter/tests/LittleEndianFields.h"

namespace {

TEST(StarterWav, HeaderDescribesMono16BitAt22050) {
  StarterSound sound(0.01);
  std::vector<uint8_t> wav = sound.EncodeWav();
  size_t samples = sound.Samples().size();
  // 0.01 s at 22050 Hz is 220.5 samples, and the half sample is dropped.
  ASSERT_EQ(samples, 220u);
  ASSERT_EQ(wav.size(), 44u + samples * 2u);
  EXPECT_EQ(std::memcmp(wav.data(), "RIFF", 4), 0);
  EXPECT_EQ(U32(wav, 4), wav.size() - 8u);
  EXPECT_EQ(std::memcmp(wav.data() + 8, "WAVEfmt ", 8), 0);
  EXPECT_EQ(U32(wav, 16), 16u);
  EXPECT_EQ(U16(wav, 20), 1u);  // PCM
  EXPECT_EQ(U16(wav, 22), 1u);  // mono
  EXPECT_EQ(U32(wav, 24), 22050u);
  // Bytes per second: 22050 samples of 2 bytes each.
  EXPECT_EQ(U32(wav, 28), 44100u);
  EXPECT_EQ(U16(wav, 32), 2u);
  EXPECT_EQ(U16(wav, 34), 16u);
  EXPECT_EQ(std::memcmp(wav.data() + 36, "data", 4), 0);
  EXPECT_EQ(U32(wav, 40), samples * 2u);
}

TEST(StarterWav, LoudPartsClipInsteadOfWrapping) {
  StarterSound sound(0.05);
  StarterEnvelope flat;
  flat.attack = 0.0;
  flat.release = 0.0;
  // The amplitude of 3.0 lies far beyond full scale, and 0.05 s at 100 Hz is five periods, so both
  // the high and the low half of the wave are tested.
  sound.Tone(0.0, 0.05, 100.0, 100.0, 3.0, StarterWave::Square, flat);
  std::vector<uint8_t> wav = sound.EncodeWav();
  int16_t first = static_cast<int16_t>(U16(wav, 44));
  EXPECT_EQ(first, 32767);
  for (size_t at = 44; at + 1 < wav.size(); at += 2) {
    int16_t value = static_cast<int16_t>(U16(wav, at));
    // Both ends clip to the same magnitude, so the lowest value is -32767 and not -32768.
    EXPECT_TRUE(value == 32767 || value == -32767) << at;
  }
}

TEST(StarterWav, LimitScalesOnlyLoudSounds) {
  StarterSound loud(0.01);
  StarterSound quiet(0.01);
  StarterEnvelope flat;
  flat.attack = 0.0;
  flat.release = 0.0;
  loud.Tone(0.0, 0.01, 100.0, 100.0, 2.0, StarterWave::Square, flat);
  quiet.Tone(0.0, 0.01, 100.0, 100.0, 0.5, StarterWave::Square, flat);
  loud.Limit(0.9);
  quiet.Limit(0.9);
  // The peak is brought down to the limit itself, while the quiet sound, already below 0.9, must
  // not be raised to it.
  EXPECT_NEAR(loud.Samples()[0], 0.9, 1e-9);
  EXPECT_NEAR(quiet.Samples()[0], 0.4, 1e-9);  // the square wave's own level, untouched
}

TEST(StarterWav, PartsBeyondTheEndAreCutOff) {
  StarterSound sound(0.01);
  StarterRandom random(1);
  // The tone starts in the middle of the buffer and runs past its end, while the noise starts
  // after the end. Neither may lengthen the buffer, and sample 0, before the tone, stays silent.
  sound.Tone(0.005, 1.0, 440.0, 440.0, 0.5, StarterWave::Sine, StarterEnvelope());
  sound.Noise(2.0, 1.0, 0.5, 0.0, StarterEnvelope(), random);
  EXPECT_EQ(sound.Samples().size(), 220u);
  EXPECT_EQ(sound.Samples()[0], 0.0);
}

}  // namespace
