// Select Location: one level as a picture on which the author picks an
// inner tile, with a way to show another level. Select Item: the items of
// one tile, of which the author picks one. Neither changes the module.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "editor/core/EditDialogNames.h"
#include "editor/core/EditDialogs.h"
#include "editor/core/forms/EditForm.h"
#include "editor/core/media/EditPixmap.h"

struct ItemRecord;

// The frame holds the shown level as the map view draws it, at the largest
// tile size whose tiles and 36-pixel margins fit, centred; frame pixels
// count from the frame's top-left corner.
class CDlgSelectLocation : public EditDialogModel, public EditPageOwner {
 public:
  // The frame of the picture and "Change Level"; its view draws them.
  CDlgSelectLocation();
  const char* ViewName() const override { return EditDialogName::CDlgSelectLocation; }
  EditFormPage& Page() override { return page; }
  std::string Caption() const override { return "Select Location"; }
  void OnInitDialog() override;

  // Draws the shown level for a frame of that size with the map view's
  // Draw Icons and Highlight Items settings.
  void UpdateLevelView(int32_t frameWidth, int32_t frameHeight);
  // The frame as shown: black, the picture centred, and the selection, when
  // it lies on the shown level, outlined twice in white.
  void PaintFrame(EditPixmap& frame) const;
  // A press at a frame pixel: the tile under it becomes the selection; false
  // when it lies on no inner tile of the shown level.
  bool OnLButtonDown(int32_t frameX, int32_t frameY);
  // The first press has placed the selection: the double click is OK.
  void OnLButtonDblClk() { RequestOk(); }
  // The frame pixel at the centre of an inner tile of the shown level.
  void TileCentre(int32_t column, int32_t row, int32_t* frameX, int32_t* frameY) const;

  // A click on the column and row of the shown level's inner area (both
  // counted from the first inner tile); false when it lies outside.
  bool OnTileClicked(int32_t column, int32_t row);
  // Arrow keys: dx, dy of -1, 0 or 1; the selection stays on an inner tile.
  bool OnArrowKey(int32_t dx, int32_t dy);
  // "Change Level": Select Level on the shown level.
  void OnSelectLocationLevel();

  // The selection, stored coordinates; set by the opener, read after OK.
  uint8_t x = 0;
  uint8_t y = 0;
  uint8_t level = 0;
  // The level on screen.
  uint8_t shownLevel = 0;
  // The frame's size and the shown level's picture, with the tile size the
  // renderer reported.
  int32_t frameWidth = 0;
  int32_t frameHeight = 0;
  EditPixmap picture;
  int32_t pictureWidth = 0;
  int32_t pictureHeight = 0;
  int32_t tileSize = 0;

  EditFormPage page;

 private:
  int32_t PictureLeft() const { return (frameWidth - pictureWidth) / 2; }
  int32_t PictureTop() const { return (frameHeight - pictureHeight) / 2; }
};

// The rows of Select Item and of the tile contents list.
struct EditItemRow {
  int16_t item;
  std::string reference;    // "Item Reference"
  std::string uniqueId;     // "Unique ID", "-" for none
  std::string position;     // "Tile Position"
  std::string description;  // "Description"
};

// The headings of those rows' columns, and what their list shows empty.
constexpr int EditItemRowColumnCount = 4;
extern const char* const EditItemRowHeadings[EditItemRowColumnCount];
extern const char* const EditItemRowsEmptyText;

// The name of a TilePosition, "-" for any other value.
const char* EditTilePositionName(int32_t position);
// The rows of the tile's chain in the context's module.
std::vector<EditItemRow> EditTileRows(int32_t x, int32_t y, int32_t level);

class CDlgSelectItem : public EditDialogModel {
 public:
  const char* ViewName() const override { return EditDialogName::CDlgSelectItem; }
  std::string Caption() const override { return "Select Item"; }
  void OnInitDialog() override;
  // The row became focused and selected: its item is the choice.
  void OnItemchangedEditList(int32_t row);

  uint8_t x = 0;
  uint8_t y = 0;
  uint8_t level = 0;
  ItemRecord* chosen = nullptr;  // set by the opener, read after OK
  std::vector<EditItemRow> rows;
  int32_t selectedRow = -1;
};

// The wrappers the target rows use: true when the user pressed OK.
bool SelectLocation(uint8_t& x, uint8_t& y, uint8_t& level);
bool SelectItem(uint8_t x, uint8_t y, uint8_t level, ItemRecord*& item);
