#include <string>

#include "game/media/VyrFont.h"
#include "game/media/VyrMediaMessages.h"
#include "game/shell/states/ProgState.h"
#include "game/shell/states/ProgStates.h"
#include "game/shell/recording/RecordingFile.h"
#include "game/shell/panels/ScreenLayout.h"
#include "game/shell/ShellCrashReport.h"
#include "game/shell/ShellFileAtWork.h"
#include "game/shell/states/ShellFrame.h"
#include "game/shell/ShellGlobals.h"
#include "game/shell/input/ShellKeyboard.h"
#include "game/shell/load/ShellLoad.h"
#include "game/shell/input/ShellMouse.h"
#include "game/shell/recording/ShellRecording.h"
#include "game/shell/ShellTerminalError.h"
#include "game/shell/ShellTestHooks.h"
#include "game/shell/panels/ShellTexts.h"
#include "module/GameGlobals.h"
#include "module/VyrModule.h"
#include "platform/PlatformWindow.h"
#include "support/utilFile.h"
#include "support/utilMaths.h"
#include "support/utilMemory.h"
#include "support/utilSafeFile.h"
#include "support/utilText.h"
#include "support/utilTrace.h"

VYR_TRACE_MODULE("ShellPlayback")

namespace {

constexpr int textPlaybackStopped = 503;
constexpr utilMemoryCategory playbackCategory{1};

// The recording being played: the whole file, read from the front.
struct PlaybackFile {
  uint8_t* bytes = nullptr;
  uint32_t size = 0;
  RecordingReader reader{nullptr, 0};
  uint32_t randomState = 0;
  bool open = false;
};
PlaybackFile PlaybackIn;
// The saved game on its way from the recording into the game, the
// playback's own until it is loaded: a terminal error meanwhile (the
// module's load, that of the saved game) leaves none behind.
utilTemporaryFile PlaybackSavedGame;

[[noreturn]] void RecordingUnusable(const char* path) {
  ClosePlaybackFile();
  TerminalError(TerminalRecording, path);
}

void Perform(const RecordingEvent& event) {
  PlatformWindow* window = Shell.MainWindow;
  const ScreenPoint area = ScreenLayout.GameArea;
  switch (event.code) {
    case RecordingKeyPressed:
      KeyPressed(window, event.key);
      break;
    case RecordingLButtonUp:
      OnLMouseButtonUp(window, 0, 0);
      break;
    case RecordingLButtonDown:
      OnLMouseButtonDown(window, 0, 0);
      break;
    case RecordingRButtonDown:
      OnRMouseButtonDown(window, 0, 0);
      break;
    case RecordingMouseMove:
    case RecordingMouseMoveShort:
      OnMouseMove(window, event.x + area.x, event.y + area.y);
      break;
    case RecordingCtrlReleased:
      Keyboard.CtrlDown = false;
      break;
    default:
      if (event.code == RecordingFrame || event.code >= RecordingFrameShort) DoFrame();
      break;
  }
}

}  // namespace

void ClosePlaybackFile() {
  VYR_TRACE();
  if (PlaybackIn.bytes != nullptr) utilFree(PlaybackIn.bytes, playbackCategory);
  PlaybackIn = PlaybackFile();
  PlaybackSavedGame.Remove();
}

void PlaybackInit() {
  VYR_TRACE(Shell.PlaybackFilePath);
  const char* path = Shell.PlaybackFilePath;
  if (path == nullptr || *path == '\0') return;
  ClosePlaybackFile();
  if (!FileReadAllRegular(path, &PlaybackIn.bytes, &PlaybackIn.size, playbackCategory)) {
    RecordingUnusable(path);
  }
  PlaybackIn.reader = RecordingReader(PlaybackIn.bytes, PlaybackIn.size);
  RecordingHead head;
  std::string reason;
  if (!PlaybackIn.reader.ReadHead(&head, &reason)) RecordingUnusable(path);
  if (!ClaimRecordingTempFile(&PlaybackSavedGame) ||
      !utilSafeFileWriteAll(RecordingTempFile, head.savedGame, head.savedGameLength)) {
    RecordingUnusable(path);
  }
  SetOwnedText(&Shell.DungeonFilePath, head.modulePath.c_str());
  SetDungeonFileName(Shell.DungeonFilePath);
  PlaybackIn.randomState = head.randomState;
  PlaybackIn.open = true;
}

void PlaybackLoadSavedGame() {
  VYR_TRACE();
  {
    // A saved game that does not load, or memory that runs out in its
    // load, names the recording the player chose, not the temporary.
    const std::string recording = utilTextOrEmpty(Shell.PlaybackFilePath);
    const FileAtWork playing(recording.c_str(), FileAtWorkTold::Covering);
    LD(RecordingTempFile, true);
  }
  PlaybackSavedGame.Remove();
  GameModule->loadedFromSave = 0;
}

void PlaybackStart() {
  VYR_TRACE();
  if (!PlaybackIn.open) return;
  FadeToBlack();
  StartRecordedTiming();
  RandSetSeed(PlaybackIn.randomState);
  PlaybackActive = true;
  PlaybackPaused = false;
  ChangeProgState(StateInDungeon);
}

void Playback() {
  VYR_TRACE();
  RecordingEvent event;
  if (!PlaybackIn.open || !PlaybackIn.reader.NextEvent(&event)) {
    PlaybackFinish();
    if (ShellHooks.exitAfterPlayback && Shell.MainWindow != nullptr) {
      Shell.MainWindow->PostMessage(PlatformMessage{PlatformMsgClose, 0, 0, 0});
    }
    return;
  }
  Shell.FrameClock += event.difference;
  Perform(event);
}

void PlaybackFinish() {
  VYR_TRACE();
  PlaybackActive = false;
  PlaybackPaused = false;
  ClosePlaybackFile();
  // Live play goes on from the played-back time rather than the whole
  // millisecond clock: the first live frame would otherwise differ from the
  // last played-back one by about the whole clock, and feed the play-time
  // counter about a second a frame for as long.
  RebaseFrameClock(Shell.FrameClock);
  AddMessage(GetString(textPlaybackStopped), RecordingMessageColour);
}
