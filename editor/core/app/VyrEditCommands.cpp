/*
 * Decides for a command number whether the rules here cover it, whether it is enabled and whether
 * it is ticked. EditCommandRule tries the list of plain loaded-dungeon commands first, then the
 * map scales, the quick-edit range and at last a switch for the rest. It keeps no state: the
 * answer comes from the map model and the active-pane flag passed in, so it has to be asked again
 * after either changes.
 */
#include "editor/core/app/VyrEditCommands.h"

#include "editor/core/app/EditSettings.h"
#include "editor/core/map/EditMapModel.h"
#include "module/VyrModule.h"
#include "support/utilTrace.h"

VYR_TRACE_MODULE("VyrEditCommands")

namespace {

// Offered whenever a dungeon is loaded: the view switches aside, the
// resource, setup, level and random-content commands.
constexpr int32_t loadedCommands[] = {
    EditCmdFileSave,         EditCmdFileSaveAs,         EditCmdFileExportLevel,   EditCmdResourceSounds,
    EditCmdResourceBitmaps,  EditCmdResourceSpells,     EditCmdResourceMethods,   EditCmdSetupCharacters,
    EditCmdResourceObjects,  EditCmdResourceWallsets,   EditCmdSetupMain,         EditCmdSetupDescription,
    EditCmdSetupTextStrings, EditCmdSetupAudio,         EditCmdSetupGraphics,     EditCmdEditParty,
    EditCmdSetupHintMonster, EditCmdSetupHintLocation,  EditCmdSetupHintObject,   EditCmdSetupEgtFt,
    EditCmdSetupEgtR,        EditCmdLevelsSelect,       EditCmdLevelsEdit,        EditCmdLevelsShiftNorth,
    EditCmdLevelsShiftEast,  EditCmdLevelsShiftSouth,   EditCmdLevelsShiftWest,   EditCmdLevelsAdd,
    EditCmdLevelsDelete,     EditCmdLevelsVerify,       EditCmdLevelsFind,        EditCmdLevelsAddRandom,
    EditCmdAddRandomDoors,   EditCmdAddRandomWalls,     EditCmdAddRandomFloors,   EditCmdAddRandomMonsters,
    EditCmdAddRandomStandards,
};

bool IsLoadedCommand(int32_t command) {
  for (int32_t loaded : loadedCommands) {
    if (loaded == command) return true;
  }
  return false;
}

// Marks the command as ruled, which sets it apart from the default answer at the end of
// EditCommandRule.
EditCommandState Offered(bool enabled, bool ticked = false) { return EditCommandState{true, enabled, ticked}; }

}  // namespace

EditCommandState EditCommandRule(int32_t command, const EditMapModel& view, bool mapViewActive) {
  const bool loaded = view.module != nullptr;
  if (IsLoadedCommand(command)) return Offered(loaded);
  for (const EditScale& scale : EditScales) {
    // Comparing doubles for equality works as long as the view's scale is one of the table's own
    // values, as EditScaleFromStored returns them. Any other scale would leave all six entries
    // unticked.
    if (scale.command == command) return Offered(loaded, view.scale == scale.scale);
  }
  // EditCmdQuickEditTitle is numbered just below this range, so it falls through to the switch and
  // is disabled there.
  if (command >= EditCmdQuickEditFirst && command <= EditCmdQuickEditLast) return Offered(true);
  switch (command) {
    case EditCmdFileNew:
    case EditCmdFileOpen:
    case EditCmdAppExit:
    case EditCmdAppAbout:
      return Offered(true);
    case EditCmdViewTicks:
      return Offered(loaded, view.labelCoordinates);
    case EditCmdViewIcons:
      return Offered(loaded, view.drawIcons);
    case EditCmdViewHighlight:
      return Offered(loaded, view.highlightItems);
    case EditCmdViewRecurse:
      return Offered(loaded, view.recurseTargets);
    case EditCmdLevelsUp:
    case EditCmdLevelsShiftUp:
      // Level 0 is the topmost, so nothing lies above it.
      return Offered(loaded && view.currentLevel != 0);
    case EditCmdLevelsDown:
    case EditCmdLevelsShiftDown:
      // The test of loaded must come first, since the module pointer is null without a dungeon.
      // With 3 levels, level 1 gives 2 < 3 and is enabled, level 2 gives 3 < 3 and is not.
      return Offered(loaded && view.currentLevel + 1 < view.module->levelCount);
    // Handled by the map view alone, so offered only while it is the active pane.
    case EditCmdSetupEgtLoseDead:
    case EditCmdSetupEgtLoseTime:
      return Offered(loaded && mapViewActive);
    case EditCmdEditCut:
    case EditCmdEditCopy:
    case EditCmdEditDelete:
      return Offered(view.TileItemsPresent());
    case EditCmdEditPaste:
      return Offered(view.TileHovered() && view.itemPile.count > 0);
    case EditCmdEditEdit:
      return Offered(view.TileHovered());
    // Nothing handles these.
    case EditCmdQuickEditTitle:
    case EditCmdEditUndo:
      return Offered(false);
    default:
      return EditCommandState{false, false, false};
  }
}
