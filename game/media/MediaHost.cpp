/*
 * Keeps one copy of the installed host record and answers media's questions through it. The record
 * holds pointers to the owners' values, so each reader sees the value of the moment, or a fallback
 * where the pointer is null. Requests going up, such as redraws, terminal errors and path
 * searches, pass through the same record.
 */
#include "game/media/MediaHost.h"

#include <cstdio>

#include "support/utilText.h"
#include "support/utilTrace.h"

VYR_TRACE_MODULE("MediaHost")

namespace {

MediaHost installed;
const MediaSettings defaultSettings;
constexpr int32_t normalLight = 255;
constexpr int16_t defaultViewX = 0, defaultViewY = 66;

// Callers name Value explicitly, since a nullptr fallback would not let the compiler deduce it.
template <typename Value>
Value Read(const Value* where, Value none) {
  return where != nullptr ? *where : none;
}

}  // namespace

void MediaHostInstall(const MediaHost& host) {
  VYR_TRACE();
  // Only the pointers are copied, so what they point to must stay alive while this host is
  // installed.
  installed = host;
}

const MediaHost& MediaHostInstalled() { return installed; }

VyrData* HostData() { return Read<VyrData*>(installed.GameData, nullptr); }
VyrModule* HostModule() { return Read<VyrModule*>(installed.GameModule, nullptr); }
VyrMediaGraphics* HostGraphics() {
  return Read<VyrMediaGraphics*>(installed.GameGraphics, nullptr);
}
VyrMediaAudio* HostAudio() { return Read<VyrMediaAudio*>(installed.GameAudio, nullptr); }

const MediaSettings& HostSettings() {
  return installed.Settings != nullptr ? *installed.Settings : defaultSettings;
}

int32_t HostProgState() { return Read<int32_t>(installed.CurrentProgState, 0); }
uint32_t HostFrameTime() { return Read<uint32_t>(installed.FrameClock, 0); }

WallsetDefinition* HostCurrentWallset() {
  return Read<WallsetDefinition*>(installed.CurrentWallset, nullptr);
}

int32_t HostLightLevel() { return Read<int32_t>(installed.LightLevel, normalLight); }
int32_t HostWakingCountdown() { return Read<int32_t>(installed.WakingCountdown, 0); }
bool HostPartysTileLocation(uint8_t* x, uint8_t* y, uint8_t* level) {
  *x = Read<uint8_t>(installed.PartysTileX, 0);
  *y = Read<uint8_t>(installed.PartysTileY, 0);
  *level = Read<uint8_t>(installed.PartysTileLevel, 0);
  // Column 0 stands for no cell; the three outputs are written even then.
  return *x != 0;
}

int32_t HostViewOriginX() { return Read<int16_t>(installed.ViewOriginX, defaultViewX); }
int32_t HostViewOriginY() { return Read<int16_t>(installed.ViewOriginY, defaultViewY); }

void HostRequestRedraw() {
  VYR_TRACE();
  if (installed.RedrawRequested != nullptr) *installed.RedrawRequested = true;
}

void HostTerminalError(int32_t number, const char* text) {
  VYR_TRACE(number, text);
  if (installed.TerminalError != nullptr) {
    // When the handler returns, so does this function, and the caller must handle its own failure.
    installed.TerminalError(number, text);
    return;
  }
  fprintf(stderr, "Terminal error %d\n%s\n", number, utilTextOrEmpty(text));
}

bool HostPathExists(ObjectDefinition* monster, uint8_t fromX, uint8_t fromY, uint8_t toX,
                    uint8_t toY, uint8_t level, bool missile, int32_t extra) {
  VYR_TRACE(monster, fromX, fromY, toX, toY, level, missile, extra);
  // Without a path search nothing blocks a path, so the answer is true.
  if (installed.PathExists == nullptr) return true;
  return installed.PathExists(monster, fromX, fromY, toX, toY, level, missile, extra);
}
