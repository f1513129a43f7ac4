/*
 * Finds what still refers to an item or level about to be deleted and settles each reference with
 * the user. A level's cells are searched for teleporters leading to the deleted level and for
 * triggers aiming at the deleted item or level; the user may delete the referring item or drop the
 * target. Deleting a referring item runs the same checks for it first, so the functions call each
 * other recursively, with ItemsBeingDeleted as their shared stack. A result of false means that
 * some reference remains and the deletion should not go ahead.
 */
#include "editor/core/checks/EditDeleteChecks.h"

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

#include "data/ObjectDefinitionFlags.h"
#include "editor/core/checks/EditDestroyItem.h"
#include "editor/core/checks/EditItemWalk.h"
#include "editor/core/map/EditMapModel.h"
#include "editor/core/EditPrompt.h"
#include "editor/core/VyrEditCommon.h"
#include "module/VyrModule.h"
#include "support/utilText.h"
#include "support/utilTrace.h"

VYR_TRACE_MODULE("EditDeleteChecks")

namespace {

const char* const captionDelete = "Delete";
// The Format calls fill the placeholders of these texts by position, so a changed text must keep
// their order and types. The two question texts without placeholders are appended after
// formatting.
const char* const textTeleporter =
    "A teleporter on level %i has a destination on the level\nyou are trying to delete.\n\n\tItem reference: "
    "%s\n\tItem location: %i,%i,%i\n\tDestination: %i,%i,%i\n\nThis item must be deleted or changed to have a "
    "different\ndestination before attempting to delete this level.\n\nDo you wish to delete this teleporter "
    "now?";
const char* const textTriggerLines =
    "A trigger on level %i has a target of an item you are trying to delete.\n\n\tTrigger item reference: "
    "%s\n\tTrigger item object: %s\n\tTrigger item location: %i,%i,%i\n\tTarget item reference: %s\n\tTarget "
    "item object: %s\n\tTarget item location: %i,%i,%i\n\n";
const char* const textOnlyTarget =
    "The targeted item is the only target for the trigger.\n\nDo you wish to delete this trigger now?";
const char* const textShopPart =
    "An item on level %i belongs to a shop you are trying to delete.\n\n\tItem reference: %s\n\tItem object: "
    "%s\n\tItem location: %i,%i,%i\n\tShop item reference: %s\n\nPlease delete this item before attempting to "
    "delete\nthe shop.";
const char* const textOneOfSeveral =
    "The targeted item is the one of several targets for the trigger.\n\nDo you wish to remove this this target "
    "from the trigger now?";

// The items whose deletion is being checked in this run, innermost last.
// An item among them is not asked about again: it goes anyway, and two
// triggers aiming at each other would otherwise ask without end.
std::vector<int16_t>& ItemsBeingDeleted() {
  static std::vector<int16_t> items;
  return items;
}

bool BeingDeleted(int16_t item) {
  const std::vector<int16_t>& items = ItemsBeingDeleted();
  return std::find(items.begin(), items.end(), item) != items.end();
}

// Needs a loaded module. The functions that scan shops, levels or tiles test for one before they
// get here.
VyrModule& Module() { return *EditCommonContext.module; }

// An item may have no identifier, and the null pointer must not reach a %s.
const char* Identifier(int16_t item) {
  const char* identifier = Module().items[item].identifier;
  return utilTextOrEmpty(identifier);
}

const char* ObjectName(int16_t item) {
  const ObjectDefinition* object = Module().ItemObject(item);
  return object != nullptr ? EditUniqueIDText(object->uniqueId) : "";
}

template <typename... Args>
std::string Format(const char* format, Args... args) {
  // The first call only measures. The string gets one extra character for the terminating zero
  // that snprintf writes, and resize takes it off again; a negative size, meaning an error, ends
  // as an empty string.
  const int size = std::snprintf(nullptr, 0, format, args...);
  std::string text(static_cast<size_t>(std::max(size, 0)) + 1, '\0');
  std::snprintf(&text[0], text.size(), format, args...);
  text.resize(static_cast<size_t>(std::max(size, 0)));
  return text;
}

// Any answer other than Yes counts as a refusal.
bool AskYes(const std::string& text) {
  return EditCurrentPrompt().Message(captionDelete, text, EditPromptIcon::Warning, EditPromptButtons::YesNo) ==
         EditPromptAnswer::Yes;
}

void MarkChanged() {
  if (EditCommonContext.mapView != nullptr) EditCommonContext.mapView->RemoveModuleChanged();
}

// Resolves what names the item, then takes it off its tile and destroys
// it; false (and the item kept) when something still names it.
bool DeleteReferencedItem(int16_t item, int32_t x, int32_t y, int32_t level) {
  // The shop check comes first, and if it fails the trigger and teleporter questions are not
  // asked. References that were already removed on the user's word stay removed even when the item
  // itself is kept.
  if (!OnDeleteCheckShops({item}, captionDelete) || !OnDeleteCrossReferences(item)) return false;
  // Unlinked while the item still exists, so that the tile's chain never holds a destroyed item.
  EditUnlinkItem(Module(), item, x, y, level);
  EditDestroyItem(Module(), item);
  MarkChanged();
  return true;
}

// The shop a shop front or counter names; 0 for any other item.
int16_t ShopOf(const VyrModule& module, int16_t item) {
  const ObjectDefinition* object = module.ItemObject(item);
  const ItemRecord& record = module.items[item];
  // Tested before the accessors below, which need the item's data. Which of them applies depends
  // on the object's kind.
  if (object == nullptr || record.data == nullptr) return 0;
  if (object->kind == ObjectKindWall && IsShopFront(object)) return record.Wall()->shop;
  const bool counter = HasFlag(*object, FlagShopCounter) || HasFlag(*object, FlagShopCounter2);
  if (object->kind == ObjectKindFloor && counter) return record.Floor()->shop;
  return 0;
}

// Counts the used places of the fixed target array, where 0 means none.
int CountTargets(const TriggerRecord& trigger) {
  return static_cast<int>(std::count_if(std::begin(trigger.targets), std::end(trigger.targets),
                                        [](int16_t target) { return target != 0; }));
}

}  // namespace

bool OnDeleteCheckShops(const std::vector<int16_t>& going, const char* caption) {
  VYR_TRACE(going.size(), caption);
  VyrModule* module = EditCommonContext.module;
  if (module == nullptr) return true;
  // Parts that go together with their shop are no obstacle, so an item counts only if its shop is
  // in the list and it is not.
  const auto among = [&going](int16_t item) { return std::find(going.begin(), going.end(), item) != going.end(); };
  bool result = true;
  for (int32_t level = 0; level < module->levelCount; ++level) {
    EditForEachItem(*module, level, false, [&](int16_t item, int32_t x, int32_t y) {
      const int16_t shop = ShopOf(*module, item);
      if (shop == 0 || among(item) || !among(shop)) return;
      // Stored coordinates include the border around a level; the messages show them without it.
      const std::string text = Format(textShopPart, level, Identifier(item), ObjectName(item), x - LevelBorder,
                                      y - LevelBorder, level, Identifier(shop));
      EditCurrentPrompt().Message(caption, text, EditPromptIcon::Warning, EditPromptButtons::Ok);
      // The walk goes on, so the user learns of every part in the way and not just the first.
      // There is no offer to delete here, only a notice.
      result = false;
    });
  }
  return result;
}

bool OnDeleteCrossReferences(int16_t item) {
  VYR_TRACE(item);
  VyrModule* module = EditCommonContext.module;
  if (module == nullptr) return true;
  // Pushed before the search and popped after it, with no return in between. If triggers A and B
  // aim at each other, deleting A asks about B; on Yes the search for B meets A on the stack,
  // passes over it, and B is destroyed.
  ItemsBeingDeleted().push_back(item);
  bool result = true;
  for (int32_t level = 0; level < module->levelCount; ++level) {
    const LevelRecord* record = module->levels[level];
    for (int32_t x = 0; x < record->width; ++x) {
      for (int32_t y = 0; y < record->height; ++y) {
        // The search continues after a refusal, so one run covers all references. EditNoLevel is
        // passed because only an item is going here, not a level.
        if (!OnLevelsDeleteCheckTile(x, y, level, item, EditNoLevel)) result = false;
      }
    }
  }
  ItemsBeingDeleted().pop_back();
  return result;
}

// Coordinates are those of the stored level, border included. Returns false if any item of the
// tile keeps its reference.
bool OnLevelsDeleteCheckTile(int32_t x, int32_t y, int32_t level, int16_t deletedItem, int32_t deletedLevel) {
  VyrModule* module = EditCommonContext.module;
  if (module == nullptr) return true;
  bool result = true;
  // The chain is read before any check runs: a check may delete the item
  // it looks at, or others of this tile, and the rest are still checked.
  for (int16_t item : EditCellItems(x, y, level)) {
    const ObjectDefinition* object = module->ItemObject(item);
    if (object == nullptr) continue;
    if (!OnDeleteCheckItem(item, *object, x, y, level, deletedItem, deletedLevel)) result = false;
  }
  return result;
}

bool OnDeleteCheckItem(int16_t item, const ObjectDefinition& object, int32_t x, int32_t y, int32_t level,
                       int16_t deletedItem, int32_t deletedLevel) {
  VYR_TRACE(item, x, y, level, deletedItem, deletedLevel);
  if (BeingDeleted(item)) return true;
  VyrModule& module = Module();
  const TeleporterRecord* teleporter = EditTeleporter(module, item);
  // Tested ahead of the trigger. When a teleporter matches, the answer to its question settles the
  // item and its targets are not looked at.
  if (teleporter != nullptr && teleporter->destLevel == deletedLevel) {
    const std::string text = Format(textTeleporter, level, Identifier(item), x - LevelBorder, y - LevelBorder,
                                    level, teleporter->destX - LevelBorder, teleporter->destY - LevelBorder,
                                    static_cast<int>(teleporter->destLevel));
    // The question comes first, so without a Yes nothing is touched. Even after a Yes the result
    // is false when something else still names the teleporter.
    return AskYes(text) && DeleteReferencedItem(item, x, y, level);
  }
  TriggerRecord* trigger = module.ItemTrigger(item);
  if (trigger != nullptr) return OnDeleteCheckTrigger(item, object, *trigger, x, y, level, deletedItem, deletedLevel);
  return true;
}

bool OnDeleteCheckTrigger(int16_t item, const ObjectDefinition& object, TriggerRecord& trigger, int32_t x,
                          int32_t y, int32_t level, int16_t deletedItem, int32_t deletedLevel) {
  VYR_TRACE(item, x, y, level, deletedItem, deletedLevel);
  VyrModule& module = Module();
  bool result = true;
  // Taken by reference, so that setting a target to 0 below changes the trigger's record itself.
  for (int16_t& target : trigger.targets) {
    if (target == 0) continue;
    // Only the tiles are searched: an item held by a monster or a
    // container counts as lying at 0, 0 on level 0.
    uint8_t targetX = 0;
    uint8_t targetY = 0;
    uint8_t targetLevel = 0;
    module.GetItemXYZ(target, targetX, targetY, targetLevel, CoordinateNone, CoordinateNone, CoordinateNone, false);
    // A target matters when it lies on the deleted level or is the deleted item; either is enough.
    if (targetLevel != deletedLevel && target != deletedItem) continue;
    const std::string lines = Format(textTriggerLines, level, Identifier(item), EditUniqueIDText(object.uniqueId),
                                     x - LevelBorder, y - LevelBorder, level, Identifier(target), ObjectName(target),
                                     targetX - LevelBorder, targetY - LevelBorder, static_cast<int>(targetLevel));
    // Counted anew for each target, as earlier answers may have cleared some. With two places
    // naming the deleted item, the first question offers to remove one of several; after a Yes one
    // is left, and the second offers to delete the trigger.
    if (CountTargets(trigger) == 1) {
      // Returns at once after a deletion: the trigger item is destroyed, so the loop must not read
      // its next target.
      if (AskYes(lines + textOnlyTarget) && DeleteReferencedItem(item, x, y, level)) return result;
      result = false;
    } else if (AskYes(lines + textOneOfSeveral)) {
      target = 0;
      MarkChanged();
    } else {
      result = false;
    }
  }
  return result;
}
