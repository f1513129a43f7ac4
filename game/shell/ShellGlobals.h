// The shell's process-wide values of the one game thread, each under one
// name: the window and the back ends, the program state, the frame clock,
// the redraw flags and the files being played. The catalogue and the module
// are GameData and GameModule (module/GameGlobals.h).
#pragma once

#include <cstdint>
#include <string>

class PlatformWindow;
class VyrMediaAudio;
class VyrMediaGraphics;
struct BitmapDefinition;
struct CharacterRecord;

// Tracked-memory category of the shell's owned texts.
constexpr signed char ShellCategoryText = 30;

struct ShellValues {
  PlatformWindow* MainWindow = nullptr;  // null until CreateMainWindow has made it
  VyrMediaAudio* GameAudio = nullptr;
  VyrMediaGraphics* GameGraphics = nullptr;  // its back buffer is what every handler draws on

  int32_t CurrentProgState = 0;  // changed only by ChangeProgState
  uint32_t FrameClock = 0;       // milliseconds: the time of the current frame
  uint32_t LastFrameClock = 0;
  uint32_t ClockOrigin = 0;  // the millisecond clock's reading at FrameClock 0
  uint32_t FrameDelta = 0;  // FrameClock - LastFrameClock, once a frame
  uint32_t StateTimer = 0;  // advanced by FrameDelta; timed states reset it
  // The frames-per-second count: milliseconds and frames of the running
  // second, and the last rate.
  uint32_t RateMilliseconds = 0;
  int32_t RateFrames = 0;
  int32_t FramesPerSecond = 0;

  bool RedrawRequested = false;  // the current frame draws its whole screen
  bool TimedScreenDone = false;  // the timed screen (intro, entrance doors) has ended
  bool RedrawNextFrame = false;  // and the next one too
  bool ScreenshotRequested = false;
  bool AppActive = false;

  // Owned texts (tracked); null when none.
  char* DungeonFilePath = nullptr;   // the dungeon file to play
  char* PlaybackFilePath = nullptr;  // the "PLAYBACK" recording
  char* SaveFilePath = nullptr;      // the saved game to load or write
  // The last save into SaveFilePath failed: the saved screen tells so.
  bool SaveFailed = false;
  // Why the won game's place in the hall of fame was not stored, a line
  // each; empty when it was. The screen of the new place tells it.
  std::string HallOfFameNotStored;

  // The compile results after a compile, the countdown during a terminal
  // error; a backslash starts a new line of the font.
  std::string ResultsText;
  // The progress line of the loading ("BOOTTEXT").
  std::string BootText;
  // The secondary initialisation has made the module's scroll and hint
  // fonts; a module loaded after it makes them again.
  bool SecondaryInitDone = false;

  CharacterRecord* SheetMember = nullptr;  // whose character sheet is shown
  // The pictures of the mirror in use on the character sheet (null: none).
  BitmapDefinition* MirrorPicture = nullptr;
  BitmapDefinition* ReincarnationPicture = nullptr;
  // The animation phase of the information screen's bitmaps.
  int16_t InfoScreenPhase = 0;

  // The quit message: the frame loop ends with its code.
  bool QuitPosted = false;
  int32_t QuitCode = 0;
};
extern ShellValues Shell;

// Replaces an owned text with a copy of text (null: none).
void SetOwnedText(char** owned, const char* text);
void PostQuitMessage(int32_t code);
