// Synthesised sounds: a mono buffer at 22050 Hz that tones and noise bursts
// are mixed into, written as a 16-bit PCM WAV file.
#pragma once

#include <cstdint>
#include <vector>

#include "tools/starter/StarterRandom.h"

constexpr int StarterSampleRate = 22050;

enum class StarterWave { Sine, Square, Saw, Triangle };

// Amplitude over a part's own time: rises linearly over attack seconds,
// then decays as exp(-decay x t); the last release seconds fade to zero.
struct StarterEnvelope {
  double attack = 0.005;
  double decay = 0.0;
  double release = 0.01;
};

class StarterSound {
 public:
  explicit StarterSound(double seconds);

  double Seconds() const;
  // A tone whose frequency glides from startHz to endHz (exponentially).
  void Tone(double at, double duration, double startHz, double endHz, double amplitude,
            StarterWave wave, const StarterEnvelope& envelope);
  // White noise through a one-pole low-pass; smoothing 0 keeps it white,
  // values towards 1 make it darker.
  void Noise(double at, double duration, double amplitude, double smoothing,
             const StarterEnvelope& envelope, StarterRandom& random);
  // Multiplies the whole sound by a tremolo of the given rate and depth.
  void Tremolo(double hz, double depth);
  // Scales the whole sound down when its loudest sample exceeds peak, so
  // that mixed parts never clip.
  void Limit(double peak);
  std::vector<uint8_t> EncodeWav() const;
  const std::vector<double>& Samples() const { return samples_; }

 private:
  std::vector<double> samples_;
};
