// Select Level: a thumbnail of every level's layout, all at one tile size
// so that the largest level fits; the author picks one. The map view's
// Levels command and Select Location's "Change Level" open it.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "editor/core/EditDialogNames.h"
#include "editor/core/EditDialogs.h"
#include "editor/core/map/VyrEditLevelMap.h"

class VyrData;
class VyrModule;

class CDlgLevelSelect : public EditDialogModel {
 public:
  const char* ViewName() const override { return EditDialogName::CDlgLevelSelect; }
  std::string Caption() const override { return "Select Level"; }
  // The tile size, one thumbnail and one row per level.
  void OnInitDialog() override;
  // The row became focused and selected: its level is the current one.
  void OnItemchangedLevelList(int32_t row);
  // A double click chooses as OK does.
  void OnDblclkLevelList() { RequestOk(); }

  // Set by the opener; the current level is read back after OK.
  VyrData* data = nullptr;
  VyrModule* module = nullptr;
  int32_t currentLevel = 0;
  // Pixels a tile in every thumbnail.
  int32_t tileSize = 0;
  // One 200 x 200 picture and one "Level: N" text per level.
  EditImageList thumbnails;
  std::vector<std::string> rows;
};

// The side of a thumbnail in pixels.
constexpr int32_t EditThumbnailSide = 200;

// The tile size at which the largest inner area of the module's levels
// fits a thumbnail (at most the thumbnail's side, at least one pixel).
int32_t EditThumbnailTileSize(const VyrModule& module);

// Select Level on the module with the current level; true with the chosen
// level on OK.
bool SelectLevel(VyrData& data, VyrModule& module, int32_t current, int32_t* chosen);
