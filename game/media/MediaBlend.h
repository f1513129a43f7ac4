// The blend rules of the blits, one helper per rule. Each works per 8-bit
// channel of 0x00RRGGBB pixels in integer arithmetic; quotients truncate
// towards zero, as C++ division does, also for negative differences.
#pragma once

#include <algorithm>
#include <cstdint>

// Applies rule(channel of a, channel of b) to blue, green and red.
template <typename Rule>
inline uint32_t MediaBlendChannels(uint32_t a, uint32_t b, Rule rule) {
  const int32_t blue = rule(static_cast<int32_t>(a & 0xFF), static_cast<int32_t>(b & 0xFF));
  const int32_t green =
      rule(static_cast<int32_t>((a >> 8) & 0xFF), static_cast<int32_t>((b >> 8) & 0xFF));
  const int32_t red =
      rule(static_cast<int32_t>((a >> 16) & 0xFF), static_cast<int32_t>((b >> 16) & 0xFF));
  return static_cast<uint32_t>(red) << 16 | static_cast<uint32_t>(green) << 8 |
         static_cast<uint32_t>(blue);
}

// Constant alpha and shadow values run from 0 to 256; larger ones count as 256.
inline int32_t MediaClampLevel(int32_t level) { return std::clamp(level, 0, 256); }

// Per-pixel alpha a (0 to 255) of the source: d + (s - d) x a / 256.
inline uint32_t MediaBlendAlpha(uint32_t source, uint32_t destination, int32_t a) {
  return MediaBlendChannels(source, destination,
                            [a](int32_t s, int32_t d) { return d + (s - d) * a / 256; });
}

// Constant alpha A, the destination's share: s + (d - s) x A / 256.
inline uint32_t MediaBlendConstant(uint32_t source, uint32_t destination, int32_t constant) {
  const int32_t A = MediaClampLevel(constant);
  return MediaBlendChannels(source, destination,
                            [A](int32_t s, int32_t d) { return s + (d - s) * A / 256; });
}

// Per-pixel alpha a with constant alpha A: d + (s - d) x (255 - A) x a / 65536.
inline uint32_t MediaBlendAlphaConstant(uint32_t source, uint32_t destination, int32_t a,
                                        int32_t constant) {
  const int32_t factor = (255 - MediaClampLevel(constant)) * a;
  return MediaBlendChannels(
      source, destination, [factor](int32_t s, int32_t d) { return d + (s - d) * factor / 65536; });
}

// Half blend: each halved before adding.
inline uint32_t MediaBlendHalf(uint32_t source, uint32_t destination) {
  return ((source >> 1) & 0x7F7F7F) + ((destination >> 1) & 0x7F7F7F);
}

// Shadow S: d x S / 256; the source colour is not used.
inline uint32_t MediaBlendShadow(uint32_t destination, int32_t shadow) {
  const int32_t S = MediaClampLevel(shadow);
  return MediaBlendChannels(destination, 0, [S](int32_t d, int32_t) { return d * S / 256; });
}

// The shadow of a pixel with alpha a: rises towards 255 as a falls.
inline int32_t MediaShadowForAlpha(int32_t shadow, int32_t a) {
  const int32_t S = MediaClampLevel(shadow);
  return S + (255 - a) * (255 - S) / 256;
}

// Fade level L: s - (256 - L), not below 0 (nor above 255).
inline uint32_t MediaBlendFade(uint32_t source, int32_t level) {
  return MediaBlendChannels(
      source, 0, [level](int32_t s, int32_t) { return std::clamp(s - (256 - level), 0, 255); });
}

// Light level L: s + L, not above 255 (nor below 0).
inline uint32_t MediaBlendLight(uint32_t source, int32_t level) {
  return MediaBlendChannels(source, 0,
                            [level](int32_t s, int32_t) { return std::clamp(s + level, 0, 255); });
}
