// A WAV file in memory: 16-bit stereo PCM at the mixer's rate, a quiet
// square wave, so a sound of n frames plays exactly n frames.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

inline std::vector<uint8_t> WavOfFrames(uint32_t frames, uint32_t rate = 44100) {
  std::vector<uint8_t> wav;
  auto text = [&](const char* s) { wav.insert(wav.end(), s, s + 4); };
  auto u16 = [&](uint32_t v) {
    wav.push_back(static_cast<uint8_t>(v));
    wav.push_back(static_cast<uint8_t>(v >> 8));
  };
  auto u32 = [&](uint32_t v) {
    u16(v & 0xFFFF);
    u16(v >> 16);
  };
  const uint32_t dataSize = frames * 4;
  text("RIFF");
  u32(36 + dataSize);
  text("WAVE");
  text("fmt ");
  u32(16);
  u16(1);  // PCM
  u16(2);  // stereo
  u32(rate);
  u32(rate * 4);
  u16(4);
  u16(16);
  text("data");
  u32(dataSize);
  for (uint32_t i = 0; i < frames; ++i) {
    const uint32_t sample = (i / 50) % 2 != 0 ? 0x0400 : 0xFC00;
    u16(sample);
    u16(sample);
  }
  return wav;
}
