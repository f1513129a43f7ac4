// The seam through which the map view's commands run the dialogs of the
// level, tile, setup, resource and random-content commands. The window
// shell sets the real dialogs; tests set scripted ones. While none is set
// every dialog answers Cancel and the find dialog stays shut.
#pragma once

#include <cstdint>
#include <string>

#include "module/VyrModule.h"

class VyrData;
struct LevelRecord;

// What Main Data edits: copies of the module's values, written back on OK.
struct EditMainData {
  std::string name;
  std::string author;
  std::string date;
  int32_t endOfGame = 0;
  uint8_t restrictRunes = 0;
  uint8_t restrictSaves = 0;
  int32_t maxPartySize = 0;
  uint8_t autoEquip = 0;
  int32_t maxTime = 0;
  int32_t reincarnateStats = 0;
  int32_t reincarnateAttrs = 0;
  // The entrance, stored coordinates.
  uint8_t entranceX = 0;
  uint8_t entranceY = 0;
  uint8_t entranceLevel = 0;
  uint8_t entranceFacing = 0;
  ImportLocation importTo{};
};

// What Description edits, the same way.
struct EditDescriptionData {
  std::string title;
  std::string body;
  std::string credit;
};

// A dialog that edits the module itself, as one of the Setup, Resources
// and Add Random commands opens it.
struct EditModuleDialog {
  int32_t command;   // the menu command
  int32_t resource;  // the dialog's resource number
  const char* name;  // the dialog's class
  bool redraw;       // the level is drawn again after OK
  int32_t hintKind;  // hints: 0 location, 1 monster, 2 object; else -1
  int32_t endGame;   // end-game texts: the list, else -1
  int32_t level;     // random content: the level it fills; else -1
};

class EditCommandDialogs {
 public:
  virtual ~EditCommandDialogs() = default;
  // Select Level; true with the chosen level on OK.
  virtual bool SelectLevel(VyrData& data, VyrModule& module, int32_t current, int32_t* chosen) = 0;
  // Edit Level edits the record in place; Add Random Level fills it. True on OK.
  virtual bool EditLevel(VyrData& data, VyrModule& module, LevelRecord& level, int32_t number) = 0;
  virtual bool AddRandomLevel(VyrData& data, VyrModule& module, LevelRecord& level, int32_t number) = 0;
  // Tile Contents on a cell, with an item preselected (-1 none); true when
  // the dialog changed the tile.
  virtual bool TileContents(VyrData& data, VyrModule& module, int32_t x, int32_t y, int32_t level,
                            int32_t item) = 0;
  // Main Data and Description work on copies; true on OK.
  virtual bool MainData(VyrData& data, VyrModule& module, EditMainData& values) = 0;
  virtual bool Description(VyrData& data, VyrModule& module, EditDescriptionData& values) = 0;
  // Every other dialog of the commands; true unless cancelled.
  virtual bool ModuleDialog(VyrData& data, VyrModule& module, const EditModuleDialog& dialog) = 0;
  // The modeless Find dialog, opened afresh, and closed with its dungeon.
  virtual void OpenFind(VyrData& data, VyrModule& module) = 0;
  virtual void CloseFind() = 0;
};

// The dialogs the commands run from now on; null goes back to the ones
// that cancel. The caller keeps them alive while they are set.
void EditSetCommandDialogs(EditCommandDialogs* dialogs);
EditCommandDialogs& EditCurrentCommandDialogs();
