// The intro, the module choice, the loading and the entrance: from the
// first start-up screen to the party standing in the dungeon.
#include "game/shell/states/ProgStatesIntro.h"

#include "data/VyrData.h"
#include "game/media/MediaGlobals.h"
#include "game/media/VyrFont.h"
#include "game/media/VyrMediaAudio.h"
#include "game/media/VyrMediaGraphics.h"
#include "game/media/VyrMediaSound.h"
#include "game/shell/states/ProgState.h"
#include "game/shell/states/ProgStates.h"
#include "game/shell/states/ProgStatesShared.h"
#include "game/shell/ShellConfig.h"
#include "game/shell/load/ShellDiscovery.h"
#include "game/shell/ShellGlobals.h"
#include "game/shell/panels/ShellGraphics.h"
#include "game/shell/screens/ShellIntroScreens.h"
#include "game/shell/load/ShellLoad.h"
#include "game/shell/screens/ShellMenuScreens.h"
#include "game/shell/panels/ShellModuleSounds.h"
#include "game/shell/input/ShellMouse.h"
#include "game/shell/load/ShellNewGame.h"
#include "game/shell/input/ShellPointer.h"
#include "game/shell/load/ShellPrune.h"
#include "game/shell/ShellTerminalError.h"
#include "module/GameGlobals.h"
#include "module/VyrModule.h"
#include "support/utilTrace.h"

// Leads from the pre-intro to the first frame of play. DoPreIntro, DoIntro and SlideEntranceDoors
// are called frame after frame, and a true answer lets their state move on. A module or playback
// path given beforehand, or a single module found, leads straight to StateIntroContinue; several
// modules bring up a list. After InitSecondary the way divides into compile results, playback or
// the entrance. Entrance sounds are started in one state and stopped in a later one, each under
// the same volume test.
VYR_TRACE_MODULE("ProgStatesIntro")

namespace {

constexpr int BootStripColour = 17;
constexpr int32_t BootTextMargin = 6;
constexpr int32_t BootTextHeight = 12;
constexpr uint32_t IntroFinishedMs = 6251;

void Clear() {
  if (Graphics() != nullptr) Graphics()->SurfaceFill(Graphics()->BackBuffer, 1);
}

SoundDefinition* ModuleSound(int which) {
  return GameModule != nullptr ? GameModule->audioMisc[which] : nullptr;
}

// A module sound of the entrance: looping when its flag says so, else once,
// centred.
void PlayEntranceSound(SoundDefinition* sound, bool loops) {
  // A module may lack the sound, and ModuleSound answers null without a module; both end here
  // quietly.
  if (sound == nullptr) return;
  if (loops && Shell.GameAudio != nullptr) {
    // The sound is restored first because the next line reads its first handle. Without an audio
    // object even a looping sound takes the other branch.
    RestoreSound(sound);
    Shell.GameAudio->SoundPlayLooping(static_cast<JkFModSound*>(sound->handles[0]));
  } else {
    MakeSoundCentre(sound);
  }
}

bool MusicOn() { return GameSettings.media.musicLevel > 0; }
bool SoundOn() { return GameSettings.media.soundLevel > 0; }

// The modules found, folder headings and separators aside.
int32_t ModuleCount() {
  int32_t modules = 0;
  const DiscoveryList<ModuleFileEntry>& list = Discovery.ModuleFileList;
  for (int32_t i = 0; i < list.count; ++i) modules += list.entries[i]->path != nullptr ? 1 : 0;
  return modules;
}

// Answers the first entry that has a path. It is the only module just because the caller has
// counted exactly one.
const char* OnlyModulePath() {
  const DiscoveryList<ModuleFileEntry>& list = Discovery.ModuleFileList;
  for (int32_t i = 0; i < list.count; ++i) {
    if (list.entries[i]->path != nullptr) return list.entries[i]->path;
  }
  return nullptr;
}

}  // namespace

void StopEntranceMusic() {
  VYR_TRACE();
  if (MusicOn()) MakeSoundStop(ModuleSound(MiscSoundEntrance), -1, false);
}

void ProgStatePreIntroInit() {
  VYR_TRACE();
  Shell.StateTimer = 0;
  Shell.TimedScreenDone = false;
  ChangeProgState(StatePreIntro);
  if (GameData != nullptr) MakeSoundCentre(GameData->wellKnownSounds[SoundSwoosh]);
}

void ProgStatePreIntro() {
  VYR_TRACE();
  if (DoPreIntro()) ChangeProgState(StateIntroInit);
}

void ProgStateIntroInit() {
  VYR_TRACE();
  Shell.StateTimer = 0;
  Shell.TimedScreenDone = false;
  ChangeProgState(StateIntro);
}

void ProgStateIntro() {
  VYR_TRACE();
  if (!DoIntro()) return;
  // A path that is already set makes the search for module files needless.
  if (Shell.DungeonFilePath != nullptr || Shell.PlaybackFilePath != nullptr) {
    ChangeProgState(StateIntroContinue);
    return;
  }
  FindModuleFiles();
  const int32_t modules = ModuleCount();
  if (modules == 0) TerminalError(TerminalNoModules);
  if (modules == 1) {
    SetOwnedText(&Shell.DungeonFilePath, OnlyModulePath());
    ChangeProgState(StateIntroContinue);
  } else {
    ChangeProgState(StateGetModule);
  }
}

void ProgStateGetModule() {
  VYR_TRACE();
  RunListState(DrawMenuModule);
}

void ProgStateIntroContinue() {
  VYR_TRACE();
  Shell.TimedScreenDone = false;
  // With the timer set to the finished time and the done flag cleared, this one DoIntro call runs
  // as if the intro had played out, even if a list screen came in between.
  Shell.StateTimer = IntroFinishedMs;
  DoIntro();
  ChangeProgState(StateIntroContinue2);
}

void ProgStateIntroContinue2() {
  VYR_TRACE();
  // The loading's boot-text frames run as state 8.
  ChangeProgState(StateIntroText);
  Shell.BootText.clear();
  FreeModuleFiles();
  // On failure no further state is set here, so the state that InitSecondary leaves behind stays
  // current.
  if (!InitSecondary()) return;
  // A test game skips the results screen even when the compile left text for it.
  if (Shell.ResultsText.empty() || GameSettings.test) {
    ChangeProgState(Shell.PlaybackFilePath != nullptr ? StatePlaybackInit : StateEntranceInitInit);
  } else {
    Clear();
    ChangeProgState(StateCompileResults);
  }
}

void ProgStateIntroText() {
  VYR_TRACE();
  VyrMediaGraphics* graphics = Graphics();
  if (graphics == nullptr) return;
  const int32_t top = graphics->screenHeight - BootTextHeight;
  // The strip is filled before each text, or the end of a longer earlier message would show behind
  // a shorter one. On a screen 480 high it covers 468 to 480.
  graphics->SurfaceFillRect(graphics->BackBuffer, BootTextMargin, top, graphics->screenWidth,
                            graphics->screenHeight, BootStripColour);
  DrawText(Media.BootFont, graphics->BackBuffer, Shell.BootText.c_str(), BootTextMargin, top, 0, 0,
           FontAlignLeft);
}

void ProgStateCompileResults() {
  VYR_TRACE();
  if (Shell.RedrawRequested) {
    Clear();
    DrawMenuCompileResults();
  }
  DrawMousePointer();
}

void ProgStateEntranceInitInit() {
  VYR_TRACE();
  if (MusicOn() && GameModule != nullptr) {
    PlayEntranceSound(ModuleSound(MiscSoundEntrance), GameModule->entranceLoops != 0);
  }
  ChangeProgState(StateEntrace);
}

void ProgStateEntrace() {
  VYR_TRACE();
  Shell.RedrawRequested = true;
  Clear();
  if (Graphics() != nullptr) DoEntrance(Graphics()->BackBuffer);
  DrawMousePointer();
}

void ProgStateEntranceEnterInit() {
  VYR_TRACE();
  Shell.StateTimer = 0;
  // The answer is not used here; ProgStateEntranceEnter asks again from the next frame on and acts
  // on it.
  SlideEntranceDoors();
  ChangeProgState(StateEntranceEnter);
  StopEntranceMusic();
  if (SoundOn() && GameModule != nullptr) {
    PlayEntranceSound(ModuleSound(MiscSoundEntranceDoor), GameModule->entranceDoorLoops != 0);
  }
}

void ProgStateEntranceEnter() {
  VYR_TRACE();
  if (!SlideEntranceDoors()) return;
  // The door sound may be a looping one, which would otherwise run on into play.
  if (SoundOn()) MakeSoundStop(ModuleSound(MiscSoundEntranceDoor), -1, false);
  // Play becomes the current state before the new game is set up, but its first frame comes only
  // after this handler returns, when the setup is done and the tiles are unloaded.
  ChangeProgState(StateInDungeon);
  InitNewGameFromSettings();
  UnLoadTiles();
}
