// Edit Level: the size, offsets, wallset, light levels, item prefix and
// description of one level (or of a new one before it is added). The
// record is the opener's; OK writes it, resizing the maps from the top-left
// corner with a solid border, and refuses a shrink that would cut off an
// item. "Apply To Existing Items" renumbers the level's items at once.
#pragma once

#include <cstdint>
#include <string>

#include "data/convert/VyrConvertText.h"
#include "editor/core/forms/EditForm.h"

struct LevelRecord;

class CDlgEditLevel : public EditFormDialog {
 public:
  CDlgEditLevel(LevelRecord& level, int32_t number);

  // "..." of the wallset: Select Wallset itself, without marking its choice.
  void OnWallset();
  // Gives every item of an existing level, and what it carries or holds, a
  // new identifier with the record's prefix.
  void OnApplyToExistingItems();

  int32_t width, length, offsetX, offsetY;
  int32_t wallset;
  int32_t ambient, minimum, maximum;
  int32_t prefix;
  int32_t description;
  int32_t wallsetNumber = -1;

 protected:
  void SetValues() override;
  bool CheckValues() override;
  void GetValues() override;

 private:
  bool IsExisting() const;
  // An item on the first-item cells that would leave the inner area.
  bool ShrinkCutsOffItems(int32_t storedWidth, int32_t storedHeight) const;

  LevelRecord& level_;
  int32_t number_;
};

// The level's three maps replaced by new ones of the stored size, all wall
// and empty; the old cells copied where both sizes overlap, from the
// top-left corner; then the five border rows and columns made solid.
void EditResizeLevelMaps(LevelRecord& level, int32_t storedWidth, int32_t storedHeight);

// A level's size in tiles: 1 to the dungeon text's most.
constexpr int32_t EditLevelMinTiles = 1;
constexpr int32_t EditLevelMaxTiles = ConvertLevelSideMost;
extern const char* const EditLevelSizeMessage;

// The dialogs as the Levels commands open them; true on OK.
bool EditRunEditLevel(VyrData& data, VyrModule& module, LevelRecord& level, int32_t number);
