// What the editor's helpers, renderers and dialog models share instead of
// passing it around: the catalogue, the media object, the loaded module (or
// none) and the map view, set by CommonInit; and the catalogue's lookups
// they all make.
#pragma once

#include <cstdint>
#include <vector>

class EditMapModel;
class EditTextPainter;
class VyrData;
class VyrEditMedia;
class VyrModule;
struct ActionDefinition;
struct BitmapDefinition;
struct MethodDefinition;
struct LevelRecord;
struct ObjectDefinition;
struct SoundDefinition;
struct WallsetDefinition;

struct EditCommonContextState {
  VyrData* data;
  VyrEditMedia* media;
  VyrModule* module;  // null while no dungeon is loaded
  EditMapModel* mapView;
  // The map view's font; the built-in painter until the window shell sets its own.
  const EditTextPainter* textPainter;
  // The map view's "Highlight Items" option, which the tile tree follows.
  bool highlightItems;
  // The map view's "Draw Icons" option; Select Location draws as the map does.
  bool drawIcons;
};

// The one context of the process; its pointers are borrowed.
extern EditCommonContextState EditCommonContext;

// Sets the four pointers, clears the catalogue's used-ID marks and, with a
// module, marks every unique ID the module uses: the object types and the
// other resources it adds, and every item on the cells of its levels.
void CommonInit(VyrData* data, VyrEditMedia* media, VyrModule* module, EditMapModel* mapView);

// Catalogue records by number; null for -1, a number outside the table or
// an empty slot, and while no catalogue is set.
ActionDefinition* EditActionRecord(int32_t number);
BitmapDefinition* EditBitmapRecord(int32_t number);
MethodDefinition* EditMethodRecord(int32_t number);
ObjectDefinition* EditObjectRecord(int32_t number);
SoundDefinition* EditSoundRecord(int32_t number);
WallsetDefinition* EditWallsetRecord(int32_t number);
// The context module's level, null when there is none of that number.
const LevelRecord* EditLevelRecord(int32_t level);
// The installation's object type "PARTY", which stands for the party at the
// entrance and the import location; null when there is none.
ObjectDefinition* EditPartyObject();
// The items of a cell's chain in the context's module, in order, to the
// chain's end or its first free slot; none outside the levels.
std::vector<int16_t> EditCellItems(int32_t column, int32_t row, int32_t level);
// The text of a unique-ID index; empty for none.
const char* EditUniqueIDText(const VyrData* data, int32_t uniqueId);
// The same in the context's catalogue.
const char* EditUniqueIDText(int32_t uniqueId);

// A new item of the type in the module (EditNewItem); 0 after telling the
// user the item table is full.
int16_t EditCreateItem(VyrModule& module, ObjectDefinition* object);

// Opens the property dialog of the item lying on the tile (or nested in
// another item); true when the user confirmed it, and what the item names
// is marked as used. False for spells, clouds and the dialogs not built.
bool EditItem(int16_t item, uint8_t x, uint8_t y, uint8_t level, bool nested);
