#include "game/shell/recording/ShellRecording.h"

#include "game/shell/states/ProgStatesDungeon.h"

#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <cstring>

#include "game/media/FontTextBox.h"
#include "game/media/MediaGlobals.h"
#include "game/media/VyrMediaMessages.h"
#include "game/shell/recording/RecordingFile.h"
#include "game/shell/panels/ScreenLayout.h"
#include "game/shell/states/ShellFrame.h"
#include "game/shell/ShellFileAtWork.h"
#include "game/shell/ShellGlobals.h"
#include "game/shell/load/ShellLoad.h"
#include "game/shell/input/ShellMouse.h"
#include "game/shell/panels/ShellTexts.h"
#include "game/world/InputQueue.h"
#include "game/world/WorldState.h"
#include "game/world/party/WorldMirrorSeating.h"
#include "module/GameGlobals.h"
#include "module/VyrModule.h"
#include "module/VyrModuleCompileLog.h"
#include "module/VyrModuleTextSizes.h"
#include "support/utilAllocationFailure.h"
#include "support/utilFile.h"
#include "support/utilFormat.h"
#include "support/utilMaths.h"
#include "support/utilMemory.h"
#include "support/utilSafeFile.h"
#include "support/utilText.h"
#include "support/utilTrace.h"

VYR_TRACE_MODULE("ShellRecording")

bool PlaybackActive = false;
bool PlaybackPaused = false;

namespace {

constexpr int textRecordingTo = 501;
constexpr int textRecordingStopped = 502;
const char* const textModuleRefused = "RECORDING NOT STARTED: NOT A MODULE UNDER MODULES/";
constexpr int lastRecordingNumber = 9999;

FILE* RecordingOut = nullptr;
uint32_t LastRecordedTime = 0;

// One event, written and flushed at once, so a recording cut short by a
// crash stays playable up to its last event.
class EventWriter {
 public:
  explicit EventWriter(uint8_t code, uint32_t difference = 0) {
    RecordPutEvent(&cursor_, code, difference);
  }
  uint8_t** Cursor() { return &cursor_; }
  void Write(bool timed = true) {
    fwrite(buffer_, 1, static_cast<size_t>(cursor_ - buffer_), RecordingOut);
    fflush(RecordingOut);
    if (timed) LastRecordedTime = Shell.FrameClock;
  }

 private:
  uint8_t buffer_[RecordingEventMaxSize];
  uint8_t* cursor_ = buffer_;
};

void RecordTimed(uint8_t code) {
  if (RecordingOut == nullptr) return;
  EventWriter(code, Shell.FrameClock - LastRecordedTime).Write();
}

// The first free name, made as a file the start owns until the recording
// has started: a file that exists, or that cannot be made, is passed over.
// Null when none of the numbers is left.
FILE* CreateRecordingFile(const std::string& base, std::string* name, utilTemporaryFile* owned) {
  VYR_TRACE(base.c_str());
  for (int number = 0; number <= lastRecordingNumber; ++number) {
    *name = utilFormat("VyrRecording_%s_%04i.rec", base.c_str(), number);
    if (FileExists(name->c_str())) continue;
    // Made only when it is not there, so no recording is ever overwritten.
    const int fd = owned->CreateAt(*name);
    if (fd < 0) continue;
    if (FILE* file = fdopen(fd, "wb")) return file;
    close(fd);
    owned->Remove();
  }
  return nullptr;
}

// The recording's head in memory: the path, the saved game and its length.
// The saved game goes through the temporary, which the start owns: a
// terminal error on the way leaves none behind. False when the saved game
// cannot be written or read back.
bool BuildHead(const char* path, utilTemporaryFile* temporary, std::string* head) {
  VYR_TRACE(path);
  if (!ClaimRecordingTempFile(temporary)) return false;
  uint8_t* saved = nullptr;
  uint32_t length = 0;
  if (GameModule->SaveGameFile(RecordingTempFile) != 0 ||
      !FileReadAll(RecordingTempFile, &saved, &length, utilMemoryCategory{1})) {
    temporary->Remove();
    return false;
  }
  const size_t pathLength = strlen(path);
  uint8_t numbers[4];
  uint8_t* cursor = numbers;
  head->assign(1, static_cast<char>(pathLength));
  head->append(path, pathLength);
  RecordPutLong(&cursor, length);
  head->append(reinterpret_cast<const char*>(numbers), sizeof numbers);
  head->append(reinterpret_cast<const char*>(saved), length);
  if (saved != nullptr) utilFree(saved, utilMemoryCategory{1});
  return true;
}

// The game goes on from the saved game just written, as the playback's will.
// Going on from memory instead would leave the recorder in other state than
// its playback: a load resets what a saved game does not carry (the light
// level, the tick counter, the item stamps, the recomputed members), so the
// two games would part at once.
void LoadBackSavedGame(utilTemporaryFile* temporary) {
  VYR_TRACE();
  LD(RecordingTempFile, true);
  temporary->Remove();
}

void ShowMessage(const std::string& text) {
  std::string upper = text;
  std::transform(upper.begin(), upper.end(), upper.begin(),
                 [](unsigned char c) { return static_cast<char>(toupper(c)); });
  AddMessage(upper.c_str(), RecordingMessageColour);
}

}  // namespace

bool ClaimRecordingTempFile(utilTemporaryFile* temporary) {
  VYR_TRACE();
  remove(RecordingTempFile);
  return temporary->ClaimAt(RecordingTempFile);
}

void RecordFrame() { RecordTimed(RecordingFrame); }

void RecordKey(uint32_t key) {
  if (RecordingOut == nullptr) return;
  VYR_TRACE(key);
  EventWriter event(RecordingKeyPressed, Shell.FrameClock - LastRecordedTime);
  RecordPutLong(event.Cursor(), key);
  event.Write();
}

void RecordCtrlRelease() {
  if (RecordingOut == nullptr) return;
  EventWriter(RecordingCtrlReleased).Write(false);
}

void RecordMouseMove() {
  if (RecordingOut == nullptr) return;
  const ScreenPoint area = ScreenLayout.GameArea;
  EventWriter event(RecordingMouseMove, Shell.FrameClock - LastRecordedTime);
  RecordPutLong(event.Cursor(), static_cast<uint32_t>(Mouse.PointerX - area.x));
  RecordPutLong(event.Cursor(), static_cast<uint32_t>(Mouse.PointerY - area.y));
  event.Write();
}

void RecordLButtonDown() { RecordTimed(RecordingLButtonDown); }

void RecordRButtonDown() { RecordTimed(RecordingRButtonDown); }

void RecordLButtonUp() { RecordTimed(RecordingLButtonUp); }

void HotKeyRecord() {
  VYR_TRACE();
  if (RecordingOut != nullptr) {
    RecordEnd();
  } else {
    RecordStart();
  }
}

std::string RecordingBaseName(const char* path) {
  const std::string whole = utilTextOrEmpty(path);
  const size_t slash = whole.find_last_of("/\\");
  const std::string name = slash == std::string::npos ? whole : whole.substr(slash + 1);
  return name.substr(0, name.find('.'));
}

void RecordStart() {
  VYR_TRACE(Shell.DungeonFilePath);
  const char* path = Shell.DungeonFilePath;
  // The recording's saved game would hold a champion seated at a mirror,
  // in the party and in the mirror at once.
  if (RecordingOut != nullptr || PlaybackActive || path == nullptr || GameModule == nullptr ||
      strlen(path) > RecordingPathMaxLength || MirrorSeatingCandidate() != nullptr) {
    return;
  }
  // Mended: a game whose module lies outside "Modules/" (named on the
  // command line or by a setting) announced its recording, which every
  // playback then refused. It is refused here, by the playback's own rule.
  if (!RecordingModulePathAllowed(path)) {
    // The path on a line of its own, its middle given up where it is longer.
    const std::string shown =
        FontTextInBox(Media.GameFont, BitmapFontText(path), MessageAreaWidth, MessageLineHeight);
    ShowMessage(textModuleRefused + std::string(1, TextLineBreak) + shown);
    return;
  }
  // A step of its own: its save and load-back keep what to do when they
  // fail apart from the game's other saves and loads.
  const utilAllocationStep step("recording");
  std::string name;
  // Until the recording has started, its file and the temporary saved game
  // are the start's own: a start that fails, by a terminal error too,
  // leaves neither.
  utilTemporaryFile recording;
  FILE* file = CreateRecordingFile(RecordingBaseName(path), &name, &recording);
  if (file == nullptr) return;
  // Memory that runs out from here on names the recording, never the
  // temporary, a file the player did not choose.
  const FileAtWork starting(name.c_str(), FileAtWorkTold::Covering);
  utilTemporaryFile temporary;
  std::string head;
  // The recording's own saved game is none of the player's: the mark of a
  // game saved or restored (which offers RESTART THIS GAME at its end)
  // stays as it was.
  const uint8_t savedOrRestored = GameModule->loadedFromSave;
  bool written = BuildHead(path, &temporary, &head);
  GameModule->loadedFromSave = savedOrRestored;
  if (written) {
    LoadBackSavedGame(&temporary);
    GameModule->loadedFromSave = savedOrRestored;
    uint8_t state[4];
    uint8_t* cursor = state;
    RecordPutLong(&cursor, RandGetSeed());
    head.append(reinterpret_cast<const char*>(state), sizeof state);
    written = fwrite(head.data(), 1, head.size(), file) == head.size() && fflush(file) == 0;
  }
  if (!written) {
    fclose(file);
    return;
  }
  recording.Keep();
  RecordingOut = file;
  StartRecordedTiming();
  LastRecordedTime = 0;
  RecordMouseMove();
  ShowMessage(utilFormat(GetString(textRecordingTo), name.c_str()));
}

void RecordEnd() {
  VYR_TRACE();
  if (RecordingOut == nullptr) return;
  AddMessage(GetString(textRecordingStopped), RecordingMessageColour);
  fclose(RecordingOut);
  RecordingOut = nullptr;
}

void StartRecordedTiming() {
  VYR_TRACE();
  // The clock goes on from 0 rather than taking up the whole millisecond
  // clock at the next frame: a first difference of the whole clock would
  // feed the play-time counter about a second a frame, and the recording
  // would keep only its low 16 bits, so the played-back game would part from
  // the recorded one.
  RebaseFrameClock(0);
  Shell.LastFrameClock = 0;
  // The timers the frame advances start level too.
  Shell.StateTimer = 0;
  Shell.RateMilliseconds = 0;
  Shell.RateFrames = 0;
  World.PartyUpkeepCounter = 0;
  DungeonClock.TickAccumulator = 0;
  DungeonClock.LastTickClock = 0;
  InputQueueClear();
}

void CloseRecordingFiles() {
  VYR_TRACE();
  CloseRecordingFile();
  ClosePlaybackFile();
}

void CloseRecordingFile() {
  VYR_TRACE();
  if (RecordingOut != nullptr) fclose(RecordingOut);
  RecordingOut = nullptr;
}
