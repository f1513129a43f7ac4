// What the game's media asks of the layers above it: the shell's objects,
// switches, frame clock, program state, redraw flag and terminal errors, and
// the world's wallset, path search, light and party's-tile cell. Media
// includes no shell or world header; this record is all it reads and calls
// above itself. The shell installs its host at start-up; tests and vyrtool
// install their own.
#pragma once

#include <cstdint>

class VyrData;
class VyrMediaAudio;
class VyrMediaGraphics;
class VyrModule;
struct ObjectDefinition;
struct WallsetDefinition;

// The switches of "config.txt" that media reads, with the defaults of a
// configuration that does not name them. The shell's GameSettings holds one.
struct MediaSettings {
  bool transparency = true;    // "TRANSPARENCY": half-transparent tiles and bitmaps
  bool cache = true;           // "CACHE": distance copies are built once and kept
  bool lowResolution = false;  // "LOW_RESOLUTION"
  bool antiAlias = true;       // "ANTI_ALIAS"
  bool scalePortraits = true;  // "SCALE_PORTRAITS": mirror portraits at every distance
  bool slowWaking = false;     // "SLOW_WAKING": the view brightens slowly after waking
  bool flightArc = true;       // "FLIGHT_ARC": thrown objects fly on an arc
  bool scaleClouds = true;     // "SCALE_CLOUDS": clouds shrink with distance
  int32_t soundLevel = 7;      // "SOUND_LEVEL": 0 silent to 7 full
  int32_t musicLevel = 5;      // "MUSIC_LEVEL"
};

// The program states media tells apart, numbered as the shell's, which
// ties them to its own.
enum MediaProgState : int32_t {
  MediaInDungeonState = 50,
  MediaSleepState = 54,
  MediaAltarLightningState = 59,
  MediaAltarExplodeState = 60,
  MediaFallDownPitState = 61,
  MediaFuseEndingState = 64,
  MediaEscapeEndingState = 65,
};

using MediaPathExistsFunction = bool (*)(ObjectDefinition* monster, uint8_t fromX, uint8_t fromY,
                                         uint8_t toX, uint8_t toY, uint8_t level, bool missile,
                                         int32_t extra);
using MediaTerminalErrorFunction = void (*)(int32_t number, const char* text);

// The values are read where their owners keep them, at each use. A null
// pointer reads as none: no object, the default settings, state 0, clock 0,
// normal light, no waking, and the view at (0, 66) of a game area in the
// screen's corner.
struct MediaHost {
  // The shell's.
  VyrData* const* GameData = nullptr;
  VyrModule* const* GameModule = nullptr;
  VyrMediaGraphics* const* GameGraphics = nullptr;
  VyrMediaAudio* const* GameAudio = nullptr;
  const MediaSettings* Settings = nullptr;
  const int32_t* CurrentProgState = nullptr;
  const uint32_t* FrameClock = nullptr;  // the frame's time, which animations follow
  bool* RedrawRequested = nullptr;       // set when the whole screen must be drawn again
  // The top-left corner of the first-person view on the back buffer (the
  // shell's screen layout holds it in 16 bits).
  const int16_t* ViewOriginX = nullptr;
  const int16_t* ViewOriginY = nullptr;
  // Shows the numbered terminal error. The game's never returns; a test's
  // may, and media then goes on to its own failure return. Null: the
  // number and text go to standard error.
  MediaTerminalErrorFunction TerminalError = nullptr;
  // The world's: the wallset of the party's level, and the path search.
  // Null: every path exists.
  WallsetDefinition* const* CurrentWallset = nullptr;
  MediaPathExistsFunction PathExists = nullptr;
  const int32_t* LightLevel = nullptr;       // 0 to 1020; 255 to 510 is normal light
  const int32_t* WakingCountdown = nullptr;  // 75 down to 0 after the party wakes
  // The cell of the dungeon's party's-tile wall item, as the world keeps
  // it; x 0: there is none.
  const uint8_t* PartysTileX = nullptr;
  const uint8_t* PartysTileY = nullptr;
  const uint8_t* PartysTileLevel = nullptr;
};

// The host media uses from now on (copied).
void MediaHostInstall(const MediaHost& host);
const MediaHost& MediaHostInstalled();

// Media's readers of the installed host.
VyrData* HostData();
VyrModule* HostModule();
VyrMediaGraphics* HostGraphics();
VyrMediaAudio* HostAudio();
const MediaSettings& HostSettings();
int32_t HostProgState();
uint32_t HostFrameTime();
WallsetDefinition* HostCurrentWallset();
int32_t HostLightLevel();
int32_t HostWakingCountdown();
// The party's-tile cell; false when there is none.
bool HostPartysTileLocation(uint8_t* x, uint8_t* y, uint8_t* level);
int32_t HostViewOriginX();
int32_t HostViewOriginY();
void HostRequestRedraw();
void HostTerminalError(int32_t number, const char* text);
bool HostPathExists(ObjectDefinition* monster, uint8_t fromX, uint8_t fromY, uint8_t toX,
                    uint8_t toY, uint8_t level, bool missile, int32_t extra);
