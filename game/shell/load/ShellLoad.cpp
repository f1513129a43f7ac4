#include "game/shell/load/ShellLoad.h"

#include <string>

#include "data/VyrData.h"
#include "game/media/MediaGlobals.h"
#include "game/media/VyrFont.h"
#include "game/media/VyrMediaBitmaps.h"
#include "game/media/VyrMediaGraphics.h"
#include "game/media/VyrMediaMessages.h"
#include "game/media/VyrMediaPrepare.h"
#include "game/media/view/VyrMediaViewWalls.h"
#include "game/shell/states/ProgStatesDungeon.h"
#include "game/shell/panels/ScreenLayout.h"
#include "game/shell/ShellConfig.h"
#include "game/shell/load/ShellCompile.h"
#include "game/shell/load/ShellDiscovery.h"
#include "game/shell/states/ShellFrame.h"
#include "game/shell/ShellGlobals.h"
#include "game/shell/ShellFileAtWork.h"
#include "game/shell/screens/ShellIntroScreens.h"
#include "game/shell/screens/ShellMenuList.h"
#include "game/shell/panels/ShellModuleGraphics.h"
#include "game/shell/screens/ShellOracle.h"
#include "game/shell/load/ShellPrune.h"
#include "game/shell/recording/ShellRecording.h"
#include "game/shell/ShellSoakChecks.h"
#include "game/shell/ShellStartup.h"
#include "game/shell/ShellTerminalError.h"
#include "game/world/WorldNewGame.h"
#include "game/world/WorldState.h"
#include "game/world/WorldTick.h"
#include "module/GameGlobals.h"
#include "module/VyrModule.h"
#include "support/utilAllocationFailure.h"
#include "support/utilB.h"
#include "support/utilMemory.h"
#include "support/utilText.h"

VYR_TRACE_MODULE("ShellLoad")

namespace {

// The marching-order figures see through colour 1.
constexpr int MarchingOrderKey = 1;
constexpr int32_t ModuleFontGap = 2;

// From the start of a load to its end: a terminal error met in between
// leaves the game half loaded.
bool gameLoadUnderway = false;

// The intro elements stand in the game area; the graphics bundles expect
// them where they are stored.
void MoveIntroElements(int direction) {
  for (InterfaceDefinition* element : GameData->introElements) {
    if (element == nullptr) continue;
    element->x = static_cast<int16_t>(element->x + direction * ScreenLayout.GameArea.x);
    element->y = static_cast<int16_t>(element->y + direction * ScreenLayout.GameArea.y);
  }
}

void SetPointerPair() {
  VYR_TRACE(GameSettings.pointer);
  const int32_t style = GameSettings.pointer >= PointerPC && GameSettings.pointer <= PointerAmiga
                            ? GameSettings.pointer
                            : PointerPC;
  static constexpr MousePointerSlot hands[] = {MouseHandPC, MouseHandST, MouseHandAmiga};
  static constexpr MousePointerSlot arrows[] = {MouseArrowPC, MouseArrowST, MouseArrowAmiga};
  GameData->currentPointers[CurrentPointerHand] = GameData->mousePointers[hands[style]];
  GameData->currentPointers[CurrentPointerArrow] = GameData->mousePointers[arrows[style]];
}

// A one-colour font of the bitmap's 32 x 3 glyph cells.
VyrFont* ModuleFont(BitmapDefinition* bitmap) {
  VYR_TRACE(bitmap);
  if (bitmap == nullptr || Shell.GameGraphics == nullptr) return nullptr;
  RestoreBitmap(bitmap, bitmap->slotCount);
  MediaSurface* surface = SlotSurface(bitmap, 0);
  if (surface == nullptr) return nullptr;
  return VYR_NEW(VyrFont, Shell.GameGraphics, bitmap->widths[0] / FontColumns,
                 bitmap->heights[0] / FontRows, ModuleFontGap, ModuleFontGap, ModuleFontGap,
                 surface, false);
}

// The scroll and hint fonts of the module.
void PrepareModuleFonts() {
  VYR_TRACE();
  BitmapDefinition** fonts = GameModule->graphicsFonts();
  VYR_DELETE(Media.ScrollFont);
  VYR_DELETE(Media.OracleFont);
  Media.ScrollFont = ModuleFont(fonts[FontScroll]);
  Media.OracleFont = ModuleFont(fonts[FontHint]);
}

// What the screens and the view draw with beside the module's own pictures:
// the window spell's door, the scroll and hint fonts, the wallsets' fonts,
// masks and pieces.
void PrepareModuleView() {
  VYR_TRACE();
  PrepareSpellWindowDoor();
  PrepareModuleFonts();
  PrepareWallsets();
}

// The further interface elements of the party slots show the slot's row of
// the marching-order tile.
void BindMarchingOrder(const BitmapDefinition* bitmap, TileDefinition* tile, int16_t tileNumber) {
  VYR_TRACE(tileNumber);
  for (int slot = 0; slot < PartySlotCount; ++slot) {
    InterfaceDefinition*& element = GameData->furtherElements[slot];
    if (element == nullptr) element = GameData->CreateNewInterf(-1);
    if (element == nullptr) continue;
    if (element->cell == nullptr) GameData->MakeNewTilePointer(&element->cell, tileNumber, 0, 0);
    if (element->cell == nullptr) continue;
    element->cell->tile = tile;
    element->cell->x = 0;
    element->cell->y = static_cast<int16_t>(bitmap->heights[0] * slot);
    element->x = bitmap->offsetAX[0];
    element->y = bitmap->offsetAY[0];
  }
}

void SetColourKeys(BitmapDefinition* bitmap, int colour) {
  for (int slot = 0; slot < BitmapSlotCount; ++slot) {
    MediaSurface* surface = SlotSurface(bitmap, slot);
    if (surface != nullptr) Shell.GameGraphics->SetColourKey(surface, colour);
  }
}

// The marching-order tile of the module in play: the catalogue keeps it
// until the module goes, so each load of a saved game uses it again.
TileDefinition* MarchingOrderTile = nullptr;
int16_t MarchingOrderTileNumber = -1;

// The four marching-order figures: one tile of four rows cut from the
// module's CHAR_POSITIONS picture, a row for each party slot.
void PrepareMarchingOrder() {
  VYR_TRACE();
  BitmapDefinition* bitmap = GameModule->graphicsInterface()[InterfaceCharPositions];
  VyrMediaGraphics* graphics = Shell.GameGraphics;
  if (bitmap == nullptr || graphics == nullptr) return;
  RestoreBitmap(bitmap, bitmap->slotCount);
  SetColourKeys(bitmap, MarchingOrderKey);
  const MediaSurface* picture = SlotSurface(bitmap, 0);
  if (MarchingOrderTile != nullptr) {
    BindMarchingOrder(bitmap, MarchingOrderTile, MarchingOrderTileNumber);
    return;
  }
  TileDefinition* tile = GameData->CreateNewTile(-1);
  if (tile == nullptr) return;
  const int16_t width = bitmap->widths[0], height = bitmap->heights[0];
  tile->width = width;
  tile->height = static_cast<int16_t>(height * PartySlotCount);
  tile->cellWidth = static_cast<int16_t>(width / PartySlotCount);
  tile->cellHeight = height;
  const bool alpha =
      picture != nullptr && picture->alpha != nullptr && GameSettings.media.transparency;
  MediaSurface* surface = nullptr;
  graphics->LoadTileFromBitmap(&surface, tile->width, tile->height, tile->cellWidth,
                               tile->cellHeight, alpha);
  tile->handle = surface;
  MarchingOrderTile = tile;
  MarchingOrderTileNumber = static_cast<int16_t>(GameData->tiles.count - 1);
  BindMarchingOrder(bitmap, tile, MarchingOrderTileNumber);
}

// A freshly compiled module: the colour columns go into the portraits.
void PrepareMembers(bool compiled) {
  VYR_TRACE(compiled);
  PartyRecord& party = GameModule->party;
  for (int slot = 0; slot < PartySlotCount; ++slot) {
    CharacterRecord* member = party.members[slot];
    if (member == nullptr || !compiled || member->partyPortrait == nullptr) continue;
    DrawCharacterColourColumn(member, slot);
    InitCharacterColour(party, slot);
  }
}

// The per-game values of the shell that a load starts afresh; the world's
// own follow in WorldResetAfterLoad.
void ResetShellGameValues() {
  VYR_TRACE();
  FreeMessageTexts();
  MenuList.PressedMenuButton = 0;
  Shell.ResultsText.clear();
  DungeonClock.PlayTimeAccumulator = 0;
  // The records these name are freed or replaced by the load; the screens
  // that read them set them again when they open.
  Shell.SheetMember = nullptr;
  Shell.MirrorPicture = nullptr;
  Shell.ReincarnationPicture = nullptr;
  Oracle.Hint = nullptr;
}

[[noreturn]] void LoadFailed(int result, const char* path) {
  VYR_TRACE(result, path);
  switch (result) {
    case LoadCannotOpen:
      TerminalError(TerminalCannotOpen, path);
    case LoadOutOfMemory:
      TerminalError(TerminalOutOfMemory, path);
    case LoadCorrupt:
      TerminalError(TerminalCorrupt, path);
    default:
      TerminalError(TerminalWrongFileType, path);
  }
}

// Drawn while the loading ends: the entrance under the module's entrance
// tablet, which covers the game area.
void DrawLoadingEntrance() {
  VYR_TRACE();
  BitmapDefinition* tablet = GameModule->graphicsUtility()[UtilityTabletEntrance];
  VyrMediaGraphics* graphics = Shell.GameGraphics;
  if (tablet == nullptr || graphics == nullptr) return;
  RestoreBitmap(tablet, tablet->slotCount);
  DoEntrance(graphics->BackBuffer);
  MediaSurface* picture = SlotSurface(tablet, 0);
  if (picture == nullptr) return;
  graphics->ScaleBitmap(picture, graphics->BackBuffer, 0, 0, tablet->widths[0], tablet->heights[0],
                        ScreenLayout.GameArea.x, ScreenLayout.GameArea.y, GameAreaWidth,
                        GameAreaHeight, 0, 0, 0, GameSettings.media.lowResolution,
                        GameSettings.media.antiAlias);
}

}  // namespace

void BootStep(const char* text) {
  VYR_TRACE(text);
  if (!GameSettings.bootText) return;
  Shell.BootText = text;
  DoFrame();
}

bool InitSecondary() {
  VYR_TRACE();
  MoveIntroElements(-1);
  static const char* const bitmapTexts[] = {"LOADING BITMAPS 1...", "LOADING BITMAPS 2...",
                                            "LOADING BITMAPS 3...", "LOADING BITMAPS 4...",
                                            "LOADING BITMAPS 5..."};
  // Steps 1 to 5 of the installation are the five graphics bundles.
  for (int step = 1; step <= 5; ++step) {
    BootStep(bitmapTexts[step - 1]);
    if (!LoadInstallationStep(step)) return false;
  }
  MoveIntroElements(1);
  BootStep("LOADING SOUNDS...");
  if (!LoadInstallationStep(6)) return false;
  BootStep("LOADING OBJECTS...");
  if (!LoadInstallationStep(7)) return false;

  BootStep("LOADING DUNGEON...");
  SetPointerPair();
  PlaybackInit();
  // A compiled module it could not write, it tells itself.
  LoadDungeonFile();
  {
    const utilAllocationStep step("view");
    PrepareModuleView();
  }
  Shell.SecondaryInitDone = true;

  BootStep("INITIALISING DUNGEON...");
  SetOwnedText(&Shell.SaveFilePath, SaveSlotPath(Shell.DungeonFilePath, 0).c_str());
  MakeSaveSlotPaths();
  World.CurrentWallset = WallsetOfPartysLevel(*GameModule);
  PrepareViewShading();
  DrawLoadingEntrance();
  UnLoadObjects();
  UnLoadBitmaps();
  return true;
}

int LD(const char* path, bool savedGame) {
  VYR_TRACE(path, savedGame);
  // The path may be one of the texts the load frees.
  const std::string file = utilTextOrEmpty(path);
  const FileAtWork atWork(file.c_str());
  gameLoadUnderway = true;
  ResetShellGameValues();
  FreeGameSaveResources();
  int result = LoadCannotOpen;
  // A saved game loads into the module there is; else a new module replaces it.
  const bool newModule = !savedGame || GameModule == nullptr;
  if (!newModule) {
    result = GameModule->LoadSavedGame(file.c_str());
  } else {
    if (GameModule != nullptr) FreeGameModuleResources();
    // The compile log places its item messages in GameModule.
    GameModule = VYR_NEW(VyrModule, GameData, uint8_t{1});
    result =
        savedGame ? GameModule->LoadSavedGame(file.c_str()) : GameModule->LoadModule(file.c_str());
  }
  // Named as memory that runs out names it: a temporary of the program's
  // own is told as the work it serves.
  if (result != LoadedOk) LoadFailed(result, atWork.Told());

  const utilAllocationStep step("fonts-pictures");
  PrepareGameFont();
  PrepareMarchingOrder();
  PrepareMembers(!Shell.ResultsText.empty());
  WorldResetAfterLoad();
  if (GameModule->characterCount > 0) AllocateMirrorPortraitCache(GameModule->characterCount);
  // A module loaded after start-up (the hall of fame's store) is made ready
  // for the view as start-up made the first: what the release freed with
  // the module before it is made again from this one.
  if (Shell.SecondaryInitDone && newModule) {
    PrepareModuleView();
    PrepareViewShading();
  }
  ShellSoakNoteLoad(file.c_str(), savedGame);
  gameLoadUnderway = false;
  return result;
}

bool GameLoadedWhole() { return GameModule != nullptr && !gameLoadUnderway; }

void FreeGameSaveResources() {
  VYR_TRACE();
  if (GameModule != nullptr) FreeMirrorPortraitCache();
  if (GameData == nullptr) return;
  for (InterfaceDefinition* element : GameData->furtherElements) {
    if (element != nullptr && element->cell != nullptr) element->cell->tile = nullptr;
  }
}

void FreeGameModuleResources() {
  VYR_TRACE();
  FreeGameFonts();
  FreeViewMedia();
  if (GameData != nullptr) {
    for (InterfaceDefinition*& element : GameData->furtherElements) element = nullptr;
  }
  // The catalogue drops the module's tiles with it.
  MarchingOrderTile = nullptr;
  MarchingOrderTileNumber = -1;
  VYR_DELETE(GameModule);
}

void DrawCharacterColourColumn(CharacterRecord* member, int slot) {
  VYR_TRACE(member, slot);
  VyrMediaGraphics* graphics = Shell.GameGraphics;
  if (member == nullptr || GameModule == nullptr || graphics == nullptr || slot < 0 ||
      slot >= PartySlotCount) {
    return;
  }
  const TilePointer* portrait = member->partyPortrait;
  TileDefinition* tile = portrait != nullptr ? portrait->tile : nullptr;
  auto* surface = tile != nullptr ? static_cast<MediaSurface*>(tile->handle) : nullptr;
  if (surface == nullptr) return;
  const bool ignoreAlpha = graphics->GetIgnoreAlpha(surface);
  DrawBitmap(surface, GameModule->graphicsInterface()[InterfaceCharColsFirst + slot], 0,
             tile->cellWidth, 0, BlitModeNormal, 0.0f, 0, false);
  graphics->SetIgnoreAlpha(surface, ignoreAlpha);
}
