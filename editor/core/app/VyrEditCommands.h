// The editor's commands by their numbers, and when each is offered: the
// rules its menu entries, toolbar buttons and accelerators follow.
#pragma once

#include <cstdint>

class EditMapModel;

enum EditCommand : int32_t {
  EditCmdView50 = 32771,
  EditCmdView100 = 32772,
  EditCmdView25 = 32773,
  EditCmdView33 = 32774,
  EditCmdLevelsUp = 32775,
  EditCmdLevelsDown = 32776,
  EditCmdLevelsSelect = 32777,
  EditCmdLevelsAdd = 32778,
  EditCmdLevelsDelete = 32779,
  EditCmdLevelsEdit = 32780,
  EditCmdViewRecurse = 32784,
  EditCmdViewHighlight = 32785,
  EditCmdViewIcons = 32787,
  EditCmdView66 = 32788,
  EditCmdLevelsVerify = 32790,
  EditCmdView16 = 32792,
  EditCmdSetupMain = 32793,
  EditCmdSetupDescription = 32794,
  EditCmdSetupCharacters = 32798,
  EditCmdEditParty = 32799,
  EditCmdSetupHintMonster = 32800,
  EditCmdSetupHintObject = 32801,
  EditCmdSetupHintLocation = 32802,
  EditCmdSetupEgtFt = 32803,
  EditCmdSetupEgtR = 32804,
  EditCmdResourceBitmaps = 32805,
  EditCmdResourceSounds = 32806,
  EditCmdResourceObjects = 32808,
  EditCmdEditDelete = 32809,
  EditCmdEditEdit = 32810,
  EditCmdViewTicks = 32811,
  EditCmdResourceWallsets = 32812,
  EditCmdFileOpen = 32813,
  EditCmdFileSave = 32814,
  EditCmdFileSaveAs = 32815,
  EditCmdFileNew = 32818,
  EditCmdLevelsAddRandom = 32819,
  EditCmdAddRandomStandards = 32820,
  EditCmdAddRandomDoors = 32821,
  EditCmdAddRandomWalls = 32822,
  EditCmdAddRandomFloors = 32823,
  EditCmdAddRandomMonsters = 32824,
  EditCmdResourceMethods = 32825,
  EditCmdSetupAudio = 32828,
  EditCmdSetupGraphics = 32829,
  EditCmdResourceSpells = 32830,
  EditCmdSetupEgtLoseDead = 32831,
  EditCmdSetupEgtLoseTime = 32832,
  EditCmdLevelsFind = 32834,
  EditCmdLevelsShiftUp = 32837,
  EditCmdLevelsShiftDown = 32838,
  EditCmdLevelsShiftNorth = 32839,
  EditCmdLevelsShiftEast = 32840,
  EditCmdLevelsShiftSouth = 32841,
  EditCmdLevelsShiftWest = 32842,
  EditCmdFileExportLevel = 32844,
  EditCmdQuickEditTitle = 32845,
  EditCmdQuickEditFirst = 32846,  // one entry for each of a tile's first ten items
  EditCmdQuickEditLast = 32855,
  EditCmdSetupTextStrings = 32856,
  EditCmdFileRecentFirst = 57616,  // one for each entry of the recent-file list
  EditCmdFileRecentLast = 57631,
  EditCmdEditCopy = 57634,
  EditCmdEditCut = 57635,
  EditCmdEditPaste = 57637,
  EditCmdEditUndo = 57643,
  EditCmdAppAbout = 57664,
  EditCmdAppExit = 57665,
  EditCmdNextPane = 57680,
  EditCmdPreviousPane = 57681,
  EditCmdViewToolbar = 59392,
  EditCmdViewStatusBar = 59393,
};

// Quick-edit entries a context menu offers at most.
constexpr int32_t EditQuickEditMost = EditCmdQuickEditLast - EditCmdQuickEditFirst + 1;

struct EditCommandState {
  bool ruled;    // false: the window's own (recent files, bars, panes)
  bool enabled;
  bool ticked;
};

// The rule of a command for the map view as it stands; mapViewActive tells
// whether the map view is the active pane, which two commands require.
EditCommandState EditCommandRule(int32_t command, const EditMapModel& view, bool mapViewActive);
