/*
 * Builds sounds in memory and turns them into WAV bytes. The constructor fixes the buffer's
 * length; Tone and Noise then add into it, shaping each part with EnvelopeAt, so parts may overlap
 * and their sum may pass 1.0. Tremolo and Limit rework whatever has been mixed so far, so they
 * belong after the parts they should affect, with Limit last before EncodeWav.
 */
#include "tools/starter/StarterWav.h"

#include <algorithm>
#include <cmath>

#include "support/utilTrace.h"
#include "tools/starter/StarterBytes.h"
#include "tools/starter/StarterPi.h"

VYR_TRACE_MODULE("StarterWav")

namespace {

double EnvelopeAt(const StarterEnvelope& envelope, double t, double duration) {
  // An attack of zero starts at full level and avoids dividing by zero.
  double level = envelope.attack > 0.0 ? std::min(t / envelope.attack, 1.0) : 1.0;
  level *= std::exp(-envelope.decay * t);
  double left = duration - t;
  // With duration 0.1 and release 0.01, t = 0.095 leaves 0.005 and halves the level.
  if (envelope.release > 0.0 && left < envelope.release) level *= std::max(left, 0.0) / envelope.release;
  return level;
}

double WaveAt(StarterWave wave, double phase) {
  double cycle = phase - std::floor(phase);
  switch (wave) {
    case StarterWave::Sine:
      return std::sin(2.0 * StarterPi * cycle);
    case StarterWave::Square:
      return cycle < 0.5 ? 0.8 : -0.8;
    case StarterWave::Saw:
      return 2.0 * cycle - 1.0;
    case StarterWave::Triangle:
      return cycle < 0.5 ? 4.0 * cycle - 1.0 : 3.0 - 4.0 * cycle;
  }
  return 0.0;
}

}  // namespace

StarterSound::StarterSound(double seconds) {
  VYR_TRACE(seconds);
  // A negative length gives an empty buffer, and a fraction of a sample is dropped.
  samples_.assign(static_cast<size_t>(std::max(seconds, 0.0) * StarterSampleRate), 0.0);
}

double StarterSound::Seconds() const {
  VYR_TRACE();
  return static_cast<double>(samples_.size()) / StarterSampleRate;
}

void StarterSound::Tone(double at, double duration, double startHz, double endHz, double amplitude,
                        StarterWave wave, const StarterEnvelope& envelope) {
  VYR_TRACE(at, duration, startHz, endHz);
  size_t first = static_cast<size_t>(std::max(at, 0.0) * StarterSampleRate);
  size_t count = static_cast<size_t>(std::max(duration, 0.0) * StarterSampleRate);
  double phase = 0.0;
  // A glide needs both frequencies above zero; otherwise the ratio is 0 and the pitch stays at
  // startHz. From 440 to 880 the ratio is ln 2, so halfway through the pitch is about 622 Hz.
  double ratio = startHz > 0.0 && endHz > 0.0 ? std::log(endHz / startHz) : 0.0;
  for (size_t i = 0; i < count && first + i < samples_.size(); ++i) {
    double t = static_cast<double>(i) / StarterSampleRate;
    double progress = count > 1 ? static_cast<double>(i) / static_cast<double>(count - 1) : 0.0;
    double hz = startHz * std::exp(ratio * progress);
    // Phase is summed sample by sample because hz changes; hz times t would bend the glide.
    phase += hz / StarterSampleRate;
    samples_[first + i] += amplitude * EnvelopeAt(envelope, t, duration) * WaveAt(wave, phase);
  }
}

void StarterSound::Noise(double at, double duration, double amplitude, double smoothing,
                         const StarterEnvelope& envelope, StarterRandom& random) {
  VYR_TRACE(at, duration, smoothing);
  size_t first = static_cast<size_t>(std::max(at, 0.0) * StarterSampleRate);
  size_t count = static_cast<size_t>(std::max(duration, 0.0) * StarterSampleRate);
  double filtered = 0.0;
  double gain = 1.0 + 3.0 * smoothing;  // darker noise is quieter; bring it back up
  for (size_t i = 0; i < count && first + i < samples_.size(); ++i) {
    double t = static_cast<double>(i) / StarterSampleRate;
    double white = random.Unit() * 2.0 - 1.0;
    filtered = filtered * smoothing + white * (1.0 - smoothing);
    samples_[first + i] += amplitude * gain * EnvelopeAt(envelope, t, duration) * filtered;
  }
}

void StarterSound::Tremolo(double hz, double depth) {
  VYR_TRACE(hz, depth);
  for (size_t i = 0; i < samples_.size(); ++i) {
    double t = static_cast<double>(i) / StarterSampleRate;
    // The factor swings between 1 - depth and 1, so tremolo never makes a sample louder.
    samples_[i] *= 1.0 - depth * 0.5 * (1.0 + std::sin(2.0 * StarterPi * hz * t));
  }
}

void StarterSound::Limit(double peak) {
  VYR_TRACE(peak);
  double loudest = 0.0;
  for (double sample : samples_) loudest = std::max(loudest, std::fabs(sample));
  if (loudest <= peak || loudest <= 0.0) return;
  for (double& sample : samples_) sample *= peak / loudest;
}

std::vector<uint8_t> StarterSound::EncodeWav() const {
  VYR_TRACE(static_cast<int>(samples_.size()));
  uint32_t dataSize = static_cast<uint32_t>(samples_.size() * 2u);
  StarterBytes out;
  out.Text("RIFF");
  // The RIFF size leaves out its own first 8 bytes: 4 for WAVE, 24 for the format chunk and 8 for
  // the data header make 36.
  out.U32(36u + dataSize);
  out.Text("WAVE");
  out.Text("fmt ");
  out.U32(16);
  out.U16(1);  // PCM
  out.U16(1);  // mono
  out.U32(StarterSampleRate);
  out.U32(StarterSampleRate * 2u);
  out.U16(2);
  out.U16(16);
  out.Text("data");
  out.U32(dataSize);
  for (double sample : samples_) {
    // Clamping comes first because a louder sample would not fit in 16 bits.
    double scaled = std::clamp(sample, -1.0, 1.0) * 32767.0;
    out.I16(static_cast<int16_t>(std::lround(scaled)));
  }
  return out.Take();
}
