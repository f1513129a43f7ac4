/*
 * Holds the context that the editor's helpers share and the lookups made through it. CommonInit
 * stores the pointers and then rebuilds the used-ID marks from the module's added resources and
 * the items on its levels. The record lookups answer null when the context or the number gives
 * nothing, so callers can pass stored numbers unchecked but must test the result. EditItem picks
 * and runs the property dialog of an item and marks what the item uses after a confirmed edit.
 */
#include "editor/core/VyrEditCommon.h"

#include <algorithm>
#include <iterator>

#include "data/convert/VyrConvertText.h"
#include "data/VyrData.h"
#include "editor/core/itemdialogs/EditItemDialogTable.h"
#include "editor/core/EditPrompt.h"
#include "editor/core/media/EditTextPainter.h"
#include "editor/core/map/VyrEditUsedMarks.h"
#include "editor/textwriter/VyrEditItems.h"
#include "module/VyrModule.h"
#include "support/utilText.h"
#include "support/utilTrace.h"

VYR_TRACE_MODULE("VyrEditCommon")

EditCommonContextState EditCommonContext = {nullptr, nullptr, nullptr, nullptr, &EditBuiltInTextPainter(), false, true};

namespace {

const char* const partyId = "PARTY";
const char* const captionAddItem = "Add Item";
const char* const textTableFull = "There is no room for another item in this dungeon.";

template <typename Record, int Capacity>
Record* RecordOf(const VyrDataTable<Record, Capacity>& table, int32_t number) {
  // Both bounds are tested, so a count larger than Capacity cannot let a number past the table's
  // fixed size. With a count of 40, numbers 0 to 39 pass and 40 gives null.
  if (number < 0 || number >= table.count || number >= Capacity) return nullptr;
  return table.records[number];
}

// The module's added resources: each record's own unique ID.
template <typename Record>
void MarkAdded(Record* const* records, int32_t count) {
  // A null array ends the loop before the first step, so a module that adds nothing of this kind
  // needs no test at the call.
  for (int32_t i = 0; records != nullptr && i < count; ++i) {
    if (records[i] != nullptr) EditMarkUsed(records[i]->uniqueId);
  }
}

// Needs the context's module to be this same module, because the cell walk at the end goes through
// EditCellItems, which reads the context and not the parameter.
void MarkModule(VyrModule& module) {
  VYR_TRACE();
  for (int32_t i = 0; module.addedObjects != nullptr && i < module.addedObjectCount; ++i) {
    // Object types go through ObjectUsed with their whole definition, where the other resources
    // have just their own ID marked.
    if (module.addedObjects[i] != nullptr) ObjectUsed(&module.addedObjects[i]->definition, true);
  }
  MarkAdded(module.addedSounds, module.addedSoundCount);
  MarkAdded(module.addedPlaylists, module.addedPlaylistCount);
  MarkAdded(module.addedBitmaps, module.addedBitmapCount);
  MarkAdded(module.addedAnimations, module.addedAnimationCount);
  MarkAdded(module.addedMethods, module.addedMethodCount);
  MarkAdded(module.addedSpells, module.addedSpellCount);
  for (int32_t i = 0; module.addedWallsets != nullptr && i < module.addedWallsetCount; ++i) {
    // A wallset's own ID is taken from its first slot, so MarkAdded, which reads a uniqueId
    // member, cannot serve this list.
    if (module.addedWallsets[i] != nullptr) EditMarkUsed(module.addedWallsets[i]->slots[0]);
  }
  for (int32_t level = 0; level < module.levelCount; ++level) {
    const LevelRecord* record = module.levels[level];
    if (record == nullptr) continue;
    // The border cells on all four sides are left out, so an item chained there would not be
    // marked.
    for (int x = LevelBorder; x < record->width - LevelBorder; ++x) {
      for (int y = LevelBorder; y < record->height - LevelBorder; ++y) {
        for (int16_t item : EditCellItems(x, y, level)) ItemUsed(item);
      }
    }
  }
}

}  // namespace

void CommonInit(VyrData* data, VyrEditMedia* media, VyrModule* module, EditMapModel* mapView) {
  VYR_TRACE(data, media, module, mapView);
  // The context is filled before any marking, since MarkModule reads the cells through it.
  EditCommonContext.data = data;
  EditCommonContext.media = media;
  EditCommonContext.module = module;
  EditCommonContext.mapView = mapView;
  // The marks live in the catalogue, so without one there is nothing to clear or set, even when a
  // module was given.
  if (data == nullptr) return;
  // Clearing comes first, or the marks of the module loaded before would stay beside those of the
  // new one.
  std::fill(std::begin(data->uniqueIds.editorMarks), std::end(data->uniqueIds.editorMarks), uint8_t{0});
  if (module != nullptr) MarkModule(*module);
}

ActionDefinition* EditActionRecord(int32_t number) {
  const VyrData* data = EditCommonContext.data;
  return data != nullptr ? RecordOf(data->actions, number) : nullptr;
}

MethodDefinition* EditMethodRecord(int32_t number) {
  const VyrData* data = EditCommonContext.data;
  return data != nullptr ? RecordOf(data->methods, number) : nullptr;
}

BitmapDefinition* EditBitmapRecord(int32_t number) {
  const VyrData* data = EditCommonContext.data;
  return data != nullptr ? RecordOf(data->bitmaps, number) : nullptr;
}

ObjectDefinition* EditObjectRecord(int32_t number) {
  const VyrData* data = EditCommonContext.data;
  return data != nullptr ? RecordOf(data->objects, number) : nullptr;
}

SoundDefinition* EditSoundRecord(int32_t number) {
  const VyrData* data = EditCommonContext.data;
  return data != nullptr ? RecordOf(data->sounds, number) : nullptr;
}

WallsetDefinition* EditWallsetRecord(int32_t number) {
  const VyrData* data = EditCommonContext.data;
  return data != nullptr ? RecordOf(data->wallsets, number) : nullptr;
}

const LevelRecord* EditLevelRecord(int32_t level) {
  const VyrModule* module = EditCommonContext.module;
  if (module == nullptr || module->levels == nullptr || level < 0 || level >= module->levelCount) return nullptr;
  return module->levels[level];
}

ObjectDefinition* EditPartyObject() {
  VYR_TRACE();
  VyrData* data = EditCommonContext.data;
  if (data == nullptr || data->converter == nullptr) return nullptr;
  // Found by its ID's index, so that an installation without it logs nothing.
  const int16_t uniqueId = data->converter->GetUIDFromString(partyId);
  // A negative index means the ID is not known, and the loop is then never entered. Otherwise the
  // first object type carrying the ID wins.
  for (int32_t number = 0; uniqueId >= 0 && number < data->objects.count; ++number) {
    ObjectDefinition* object = data->objects.records[number];
    if (object != nullptr && object->uniqueId == uniqueId) return object;
  }
  return nullptr;
}

std::vector<int16_t> EditCellItems(int32_t column, int32_t row, int32_t level) {
  std::vector<int16_t> items;
  const VyrModule* module = EditCommonContext.module;
  // The tile lookup takes bytes, so larger values are refused before the casts: column 256 would
  // otherwise wrap to 0 and return the items of another cell.
  if (module == nullptr || column < 0 || row < 0 || level < 0 || column > UINT8_MAX || row > UINT8_MAX ||
      level > UINT8_MAX) {
    return items;
  }
  // Lives outside the loop because NextOnChain is handed the same counter at each step of one
  // walk.
  int steps = 0;
  for (int16_t item = module->FirstItemOnTile(static_cast<uint8_t>(column), static_cast<uint8_t>(row),
                                              static_cast<uint8_t>(level));
       item != 0; item = module->NextOnChain(item, steps)) {
    items.push_back(item);
  }
  return items;
}

const char* EditUniqueIDText(const VyrData* data, int32_t uniqueId) {
  // Gives an empty string and not null for a missing catalogue or an index such as -1, so the
  // result can go straight into a std::string, as the dialog captions do.
  if (data == nullptr || uniqueId < 0 || uniqueId >= data->uniqueIds.count) return "";
  const char* text = data->uniqueIds.texts[uniqueId];
  return utilTextOrEmpty(text);
}

const char* EditUniqueIDText(int32_t uniqueId) { return EditUniqueIDText(EditCommonContext.data, uniqueId); }

int16_t EditCreateItem(VyrModule& module, ObjectDefinition* object) {
  VYR_TRACE();
  const int16_t item = EditNewItem(module, object);
  // Item numbers start at 1, as 0 ends a chain; 0 or a negative number from EditNewItem is
  // reported to the user and comes back as 0.
  if (item > 0) return item;
  EditCurrentPrompt().Message(captionAddItem, textTableFull, EditPromptIcon::Warning, EditPromptButtons::Ok);
  return 0;
}

bool EditItem(int16_t item, uint8_t x, uint8_t y, uint8_t level, bool nested) {
  VYR_TRACE(item, x, y, level, nested);
  VyrModule* module = EditCommonContext.module;
  // An item without an object type gets no dialog, and neither does one for which the choice below
  // finds no row.
  if (module == nullptr || module->ItemObject(item) == nullptr) return false;
  const EditItemDialogChoice choice = EditChooseItemDialog(*module, item, x, y, level, nested);
  if (choice.row == nullptr) return false;
  const EditItemDialogSetup setup{EditCommonContext.data, module, item, x, y, level, choice.allowed, choice.row};
  std::unique_ptr<EditDialogModel> dialog = choice.row->make(setup);
  // Cancel alone stops here; any other result counts as confirmed. The dialog is owned by this
  // function and is destroyed when it returns.
  if (EditCurrentDialogs().Run(*dialog) == EditDialogResult::Cancel) return false;
  // Marked after the dialog has run, so that the marks cover what the item names now. Marks for
  // what it named before are not cleared here.
  ItemUsed(item);
  return true;
}
