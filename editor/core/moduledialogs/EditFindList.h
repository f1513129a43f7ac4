// The list of the modeless Find dialog: every item of one object type in
// item-slot order, each with the cell it lies on (a carried or contained
// item at its holder's), kept with the texts the dialog shows; a double
// click shows the item's tile on the map.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

class EditMapModel;
class VyrModule;
struct ObjectDefinition;

struct EditFindEntry {
  int16_t item = 0;
  // Stored coordinates; x 0 when the item lies nowhere.
  uint8_t x = 0;
  uint8_t y = 0;
  uint8_t level = 0;
};

constexpr int32_t EditFindColumnCount = 2;
using EditFindRow = std::array<std::string, EditFindColumnCount>;
extern const char* const EditFindHeadings[EditFindColumnCount];
extern const char* const EditFindEmptyText;

class EditFindList {
 public:
  // Asks for an object type of any kind and lists its items; a cancelled
  // picker leaves the list empty.
  void Populate(VyrModule& module);
  // Lists the items of the object type.
  void Fill(VyrModule& module, const ObjectDefinition* object);
  // The row became focused and selected.
  void OnRowSelected(int32_t row);
  // A double click: the selected item's tile shown and circled.
  void OnDblclk(EditMapModel& view) const;

  std::vector<EditFindEntry> entries;
  std::vector<EditFindRow> rows;  // "Item Reference", "Item Location"
  int32_t selectedRow = -1;
};
