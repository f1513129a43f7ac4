/*
 * Brings up the shell's audio, graphics, screen layout, random seed and installation data, and
 * takes them all down again at exit. The parts meet in the globals Shell, Media, GameData and
 * ScreenLayout. Vyr_Init has to set the graphics and layout, and InitInit has to make GameData,
 * before InitPrimary runs, because the fonts and the intro elements use all three. Vyr_DeInit
 * releases things roughly from the dependent to the depended on, and ends with the optional leak
 * checks.
 */
#include "game/shell/ShellStartup.h"

#include <ctime>
#include <string>

#include "data/VyrData.h"
#include "data/VyrDataInit.h"
#include "game/media/MediaGlobals.h"
#include "game/media/VyrFont.h"
#include "game/media/VyrMediaAudio.h"
#include "game/media/VyrMediaCallbacks.h"
#include "game/media/VyrMediaGraphics.h"
#include "game/media/VyrMediaMessages.h"
#include "game/shell/panels/ScreenLayout.h"
#include "game/shell/load/ShellCompileLog.h"
#include "game/shell/ShellConfig.h"
#include "game/shell/load/ShellDiscovery.h"
#include "game/shell/ShellGlobals.h"
#include "game/shell/load/ShellLoad.h"
#include "game/shell/screens/ShellPartyMaker.h"
#include "game/shell/input/ShellPointer.h"
#include "game/shell/recording/ShellRecording.h"
#include "game/shell/ShellSoakChecks.h"
#include "game/shell/ShellTerminalError.h"
#include "game/shell/ShellTestHooks.h"
#include "module/GameGlobals.h"
#include "platform/PlatformSystem.h"
#include "platform/PlatformWindow.h"
#include "support/utilAllocationFailure.h"
#include "support/utilB.h"
#include "support/utilMaths.h"
#include "support/utilMemory.h"

VYR_TRACE_MODULE("ShellStartup")

namespace {

const char* const textAudioFailed = "Failed to initialise VYR audio.";
const char* const textGraphicsFailed = "Failed to initialise VYR graphics.";

// A font on a well-known tile of the installation: 32 x 3 glyphs; none
// when the tile is missing.
VyrFont* InstallationFont(int tileSlot, int32_t gap, bool multiColour) {
  VYR_TRACE(tileSlot, gap, multiColour);
  const TileDefinition* tile = GameData->wellKnownTiles[tileSlot];
  if (tile == nullptr || tile->handle == nullptr) return nullptr;
  // The tile's size fixes the glyph size: a 320 x 24 tile gives glyphs of 10 x 8. Division drops
  // any remainder, so the sides should be multiples of 32 and 3.
  return VYR_NEW(VyrFont, Shell.GameGraphics, tile->width / 32, tile->height / 3, gap, gap, gap,
                 static_cast<MediaSurface*>(tile->handle), multiColour);
}

void InstallationDataFailed(int result) {
  VYR_TRACE(result);
  switch (result) {
    case utilBCannotOpen:
      TerminalError(TerminalCannotOpen);
    case utilBOutOfMemory:
      TerminalError(TerminalOutOfMemory);
    case utilBCorrupt:
      TerminalError(TerminalCorrupt);
    default:
      // Results other than the three above raise no error here; the caller still tells success
      // from failure by comparing with utilBLoaded.
      return;
  }
}

}  // namespace

// atWork_ is built from the characters of path_, so path_ must be declared first in the class:
// members are initialised in declaration order, whatever the order written here.
InstallationFileAtWork::InstallationFileAtWork(const char* folder, int index)
    : path_(InitPath(folder, InitSteps[index].file)), atWork_(path_.c_str(), FileAtWorkTold::WithoutText) {
  VYR_TRACE(folder, index);
}

bool LoadInstallationStep(int index) {
  VYR_TRACE(index);
  const utilAllocationStep step("installation");
  // Lives to the end of the function, so the step's file is still the one at work while
  // InstallationDataFailed reports the result.
  const InstallationFileAtWork loading("", index);
  const int result = InitSteps[index].run(*GameData, "");
  InstallationDataFailed(result);
  return result == utilBLoaded;
}

// On a false return the objects already made stay in Shell, where Vyr_DeInit finds them.
bool Vyr_Init() {
  VYR_TRACE();
  std::string error;
  Shell.GameAudio = VYR_NEW(VyrMediaAudio, Shell.MainWindow);
  // Without sound and music the game runs silent.
  if (!Shell.GameAudio->Create(error) &&
      (GameSettings.media.soundLevel != 0 || GameSettings.media.musicLevel != 0)) {
    PlatformMessageBox(textAudioFailed, error.c_str());
    return false;
  }
  Shell.GameGraphics = VYR_NEW(VyrMediaGraphics, Shell.MainWindow);
  if (!Shell.GameGraphics->Create(error, GameSettings.screenWidth, GameSettings.screenHeight,
                                  GameSettings.screenBitsPerPixel, GameSettings.fullScreen,
                                  GameSettings.screenshotsNormal)) {
    PlatformMessageBox(textGraphicsFailed, error.c_str());
    return false;
  }
  // Uses the size the graphics object holds after Create, not the configured one, so it has to
  // follow a successful Create.
  ScreenLayout =
      ComputeScreenLayout(Shell.GameGraphics->screenWidth, Shell.GameGraphics->screenHeight);
  // A run on the hook's clock is seeded from that clock, so it repeats.
  const uint32_t seconds =
      ShellHooks.frameMs != 0 ? ShellClockMs() / 1000 : static_cast<uint32_t>(time(nullptr));
  // A given seed wins over either clock. Otherwise whole seconds are used: 5400 ms on the hook's
  // clock gives seed 5.
  RandSetSeed(ShellHooks.seedGiven ? ShellHooks.seed : seconds);
  return true;
}

bool InitInit() {
  VYR_TRACE();
  GameData =
      VYR_NEW(VyrData, MediaCallbacks(Vyr::OpenErrorLog, Vyr::MakeErrorLog, Vyr::CloseErrorLog));
  EmptySaveSlots();
  PartyRating = 0;
  return true;
}

bool InitPrimary() {
  VYR_TRACE();
  // The tiles and intro elements below are read from GameData, so nothing may be taken from it
  // until step 0 has succeeded.
  if (!LoadInstallationStep(0)) return false;
  const utilAllocationStep step("boot-fonts");
  Media.BootFont = InstallationFont(TileFontTiny, 1, false);
  Media.SafeFont = InstallationFont(TileFontDefault, 2, true);
  for (InterfaceDefinition* element : GameData->introElements) {
    if (element == nullptr) continue;
    // Moves the element from game-area to screen coordinates: x 10 with the area starting at 160
    // becomes 170. The shift is added in place, so a second run on the same data would move it
    // twice.
    element->x = static_cast<int16_t>(element->x + ScreenLayout.GameArea.x);
    element->y = static_cast<int16_t>(element->y + ScreenLayout.GameArea.y);
  }
  return true;
}

void Vyr_DeInit(bool leakCheck) {
  VYR_TRACE(leakCheck);
  WriteShellSnapshot();
  ShellSoakEnd();
  TellDepartureSweep();
  CloseRecordingFiles();
  FreeMousePointerBuffer();
  FreeSaveMenuItems();
  FreeSavePortraits();
  FreeSaveFiles();
  FreePortFiles();
  FreeColsFiles();
  FreeModuleFiles();
  FreeGameSaveResources();
  FreeGameModuleResources();
  FreeSaveSlots();
  FreeMessageTexts();
  // The fonts were built on surfaces held by GameData's tiles and on GameGraphics, so they go
  // before both.
  VYR_DELETE(Media.SafeFont);
  VYR_DELETE(Media.BootFont);
  VYR_DELETE(GameData);
  // Start-up may have stopped before graphics or audio was made, hence the null tests around
  // Destroy.
  if (Shell.GameGraphics != nullptr) Shell.GameGraphics->Destroy();
  VYR_DELETE(Shell.GameGraphics);
  if (Shell.GameAudio != nullptr) Shell.GameAudio->Destroy();
  VYR_DELETE(Shell.GameAudio);
  SetOwnedText(&Shell.PlaybackFilePath, nullptr);
  SetOwnedText(&Shell.DungeonFilePath, nullptr);
  SetOwnedText(&Shell.SaveFilePath, nullptr);
  // The window is a tracked object too, so it goes before the checks.
  VYR_DELETE(Shell.MainWindow);
  // The checks look for what is still allocated, so the release of anything tracked belongs above
  // this line, or it would be reported as a leak.
  if (!leakCheck) return;
  utilVerifyClass();
  utilVerifyMemory();
}
