/*
 * Turns the stored data of one placed item into a short line of text. GetItemText checks the item
 * number, then lets the object type's kind decide how the item's record is read. Floor and wall
 * items pass through a chain of flag tests where the first match picks the wording, so the order
 * of the tests matters when a type has several flags. The small helpers return an empty string
 * when they have nothing to say, and callers rely on that to leave out labels and separators. The
 * module comes from the shared editor context and is only read.
 */
#include "editor/core/map/VyrEditItemText.h"

#include <algorithm>

#include "data/ObjectDefinitionFlags.h"
#include "data/VyrData.h"
#include "editor/core/EditFloorLight.h"
#include "editor/core/VyrEditCommon.h"
#include "editor/textwriter/VyrEditStoredValues.h"
#include "editor/textwriter/VyrTextWriterHelpers.h"
#include "module/VyrModule.h"
#include "support/utilFormat.h"
#include "support/utilText.h"

VYR_TRACE_MODULE("VyrEditItemText")

namespace {

// A reference's unique ID into the format; the empty text for none.
std::string Named(const VyrModule& module, const char* format, SMTRef kind, int16_t number) {
  // The label is dropped along with the missing ID, so an unset sound gives an empty text and not
  // a bare "Sound: ". The format must hold exactly one %s, since only the ID is passed.
  if (number == -1) return std::string();
  return utilFormat(format, SMTSafeId(module, kind, number).c_str());
}

// The words of a trigger's operation; empty for none and the others.
std::string ActionText(const TriggerRecord* trigger) {
  // Wall items hand over their trigger unchecked, so a null one has to end here.
  if (trigger == nullptr) return std::string();
  switch (trigger->operation) {
    case TriggerActivate:
      return "Action: Activate";
    case TriggerDeactivate:
      return "Action: Deactivate";
    case TriggerToggle:
      return "Action: Toggle";
    case TriggerRelease:
      return "Action: Release";
    case TriggerDestroyTargets:
      return "Action: Destroy";
    default:
      return std::string();
  }
}

// Returns a string by value, so a caller may use c_str() on the result only within the same full
// expression, as the utilFormat calls here do.
std::string Prefixed(bool set, const char* prefix) { return set ? prefix : ""; }

// Strength is divided as an integer, so a fraction of a point is dropped. An unknown subState
// gives no text at all, not even the "Inactive" prefix.
std::string DamagerText(const FloorItemData& floor) {
  const char* format = nullptr;
  switch (floor.subState) {
    case FloorDamageHealth:
      format = "%sHealth: %i";
      break;
    case FloorDamageStamina:
      format = "%sStamina: %i";
      break;
    case FloorDamageMana:
      format = "%sMana: %i";
      break;
    default:
      return std::string();
  }
  return utilFormat(format, Prefixed(floor.inactive != 0, "Inactive, ").c_str(), floor.strength / EditTenths);
}

std::string TeleporterText(const FloorItemData& floor, bool withReferences) {
  std::string text = floor.inactive != 0 ? "Inactive" : "";
  const TeleporterRecord* teleporter = floor.teleporter;
  if (!withReferences || teleporter == nullptr) return text;
  // The separator is added only after a prefix, giving either "Inactive, Destination: 3,5,1" or
  // "Destination: 3,5,1". The stored coordinates count the border cells, so a destX of LevelBorder
  // + 3 is shown as 3; the level is shown as stored.
  if (!text.empty()) text += ", ";
  return utilFormat("%sDestination: %i,%i,%i", text.c_str(), teleporter->destX - LevelBorder,
                    teleporter->destY - LevelBorder, teleporter->destLevel);
}

std::string FloorText(const VyrModule& module, const ObjectDefinition& object, const FloorItemData& floor,
                      bool withReferences) {
  // Without references a generator returns empty here and does not fall through, so an inactive
  // one is not described as "Invisible" by the last lines. Attractors work the same way.
  if (HasFlag(object, FlagMonsterGenerator)) {
    return withReferences ? Named(module, "Generates: %s", SMTRef::Object, floor.linkedObject) : std::string();
  }
  if (HasFlag(object, FlagMonsterAttractor)) {
    return withReferences ? Named(module, "Attracts: %s", SMTRef::Object, floor.linkedObject) : std::string();
  }
  if (HasFlag(object, FlagSecret)) return utilFormat("Text: %s", utilTextOrEmpty(floor.text));
  if (HasFlag(object, FlagFloorText)) {
    return utilFormat("%sText: %s", Prefixed(floor.inactive != 0, "Invisible, ").c_str(), utilTextOrEmpty(floor.text));
  }
  if (HasFlag(object, FlagDamager)) return DamagerText(floor);
  // A light's strength is shown as stored, whereas DamagerText divides the same field by
  // EditTenths.
  if (EditIsFloorLight(object)) {
    return utilFormat("%sStrength: %i", Prefixed(floor.inactive != 0, "Inactive, ").c_str(), floor.strength);
  }
  if (HasFlag(object, FlagSoundFitting)) return Named(module, "Sound: %s", SMTRef::Sound, floor.sound);
  if (HasFlag(object, FlagWallsetChange)) return Named(module, "Wallset: %s", SMTRef::Wallset, floor.wallset);
  if (HasFlag(object, FlagFloorTrigger)) return ActionText(floor.trigger);
  if (HasFlag(object, FlagTeleporter)) return TeleporterText(floor, withReferences);
  // Reached only by types that matched none of the flags above; for a pit the inactive state reads
  // as closed, for the rest as invisible.
  if (floor.inactive == 0) return std::string();
  return HasFlag(object, FlagPit) ? "Closed" : "Invisible";
}

std::string ShooterText(const VyrModule& module, const WallItemData& wall, bool withReferences) {
  // The comma belongs to Named's format, so it disappears together with a missing object. A left
  // shooter of strength 20 reads "Shoots: <ID>, Left, Strength: 20", or just "Left, Strength: 20".
  const std::string shoots = withReferences ? Named(module, "Shoots: %s, ", SMTRef::Object, wall.shoots) : "";
  const char* format = wall.shooterType == ShooterDouble  ? "%sDouble, Strength: %i"
                       : wall.shooterType == ShooterLeft  ? "%sLeft, Strength: %i"
                       : wall.shooterType == ShooterRight ? "%sRight, Strength: %i"
                                                          : "%sSingle, Strength: %i";
  return utilFormat(format, shoots.c_str(), wall.shooterStrength);
}

std::string MirrorText(const VyrModule& module, const WallItemData& wall) {
  const std::string prefix = Prefixed(wall.inactive != 0, "Invisible, ");
  // The number is checked against characterCount before it is used as an index; a number out of
  // range and a null entry both end up as "Empty".
  const CharacterRecord* held = wall.mirrorCharacter >= 0 && wall.mirrorCharacter < module.characterCount
                                    ? module.characters[wall.mirrorCharacter]
                                    : nullptr;
  if (held == nullptr) return utilFormat("%sEmpty", prefix.c_str());
  if (held->title != nullptr && held->title[0] != '\0') {
    return utilFormat("%sHolds: %s %s", prefix.c_str(), utilTextOrEmpty(held->name), held->title);
  }
  return utilFormat("%sHolds: %s", prefix.c_str(), utilTextOrEmpty(held->name));
}

std::string WallText(const VyrModule& module, const ObjectDefinition& object, const WallItemData& wall,
                     bool withReferences) {
  // As in FloorText, the first matching flag decides. The trigger's action is left out here
  // because GetItemText appends it for all wall items.
  if (HasFlag(object, FlagWallText)) {
    return utilFormat("%sText: %s", Prefixed(wall.inactive != 0, "Invisible, ").c_str(), utilTextOrEmpty(wall.text));
  }
  if (HasFlag(object, FlagSpeech)) return utilFormat("Text: %s", utilTextOrEmpty(wall.text));
  if (HasFlag(object, FlagShooter)) return ShooterText(module, wall, withReferences);
  if (HasFlag(object, FlagCounter)) {
    return wall.trigger != nullptr ? utilFormat("Count: %i", wall.trigger->count) : std::string();
  }
  if (HasFlag(object, FlagWallAction)) return Named(module, "Action: %s", SMTRef::Action, wall.actions[0]);
  if (HasAnyFlag(object, {FlagSoundFitting, FlagScopedWallSound})) {
    return Named(module, "Sound: %s", SMTRef::Sound, wall.sound);
  }
  if (HasFlag(object, FlagWallsetChange)) return Named(module, "Wallset: %s", SMTRef::Wallset, wall.wallset);
  if (HasFlag(object, FlagShopCurrency)) {
    // The missing object is tested here and not through Named, because the format also takes
    // prices and Named fills in only the ID.
    if (wall.shopObject == -1) return std::string();
    return utilFormat("Currency: %s (Value: %i)", SMTSafeId(module, SMTRef::Object, wall.shopObject).c_str(),
                      wall.valueBuy);
  }
  if (HasFlag(object, FlagShopStock)) {
    if (wall.shopObject == -1) return std::string();
    return utilFormat("Stock: %s (Buy: %i, Haggle: %i, Sell: %i)",
                      SMTSafeId(module, SMTRef::Object, wall.shopObject).c_str(), wall.valueBuy, wall.valueHaggle,
                      wall.valueSell);
  }
  if (HasFlag(object, FlagMirror)) return MirrorText(module, wall);
  return wall.inactive != 0 ? "Invisible" : "";
}

}  // namespace

// The object has to be the item's own type, since its kind picks the accessor through which the
// record is read. The text is cleared before any check, so an early return leaves it empty and
// never with the previous item's summary.
void GetItemText(int16_t item, const ObjectDefinition* object, std::string& text, bool withReferences) {
  VYR_TRACE(item, object, withReferences);
  text.clear();
  const VyrModule* module = EditCommonContext.module;
  // Item numbers run from 1 to ItemTableSize - 1; the test must precede the access to the items
  // table.
  if (module == nullptr || object == nullptr || item <= 0 || item >= ItemTableSize) return;
  const ItemRecord& record = module->items[item];
  if (record.data == nullptr) return;
  switch (object->kind) {
    case ObjectKindMonster:
      // The integer division would show a monster with a small remainder of health as 0, so the
      // display stops at 1.
      text = utilFormat("Health: %i", std::max(record.Monster()->health / EditTenths, 1));
      break;
    case ObjectKindDoor:
      text = record.Door()->state == DoorStateOpen     ? "Open"
             : record.Door()->state == DoorStateClosed ? "Closed"
             : record.Door()->state == DoorStateHacked ? "Hacked"
                                                       : "";
      break;
    case ObjectKindFloor:
      text = FloorText(*module, *object, *record.Floor(), withReferences);
      break;
    case ObjectKindWall: {
      text = WallText(*module, *object, *record.Wall(), withReferences);
      const std::string action = ActionText(record.Wall()->trigger);
      // The comma is needed only when WallText gave something: a counter reads "Count: 3, Action:
      // Toggle", a plain visible wall item just "Action: Toggle".
      if (!action.empty()) text += (text.empty() ? "" : ", ") + action;
      break;
    }
    case ObjectKindStandard:
      // A scroll shows its text even when that is empty, and its charge is not shown; other
      // standard items stay blank at charge 0.
      if (HasFlag(*object, FlagScroll)) {
        text = utilFormat("Text: %s", utilTextOrEmpty(record.Standard()->text));
      } else if (record.Standard()->charge != 0) {
        text = utilFormat("Charge: %i", record.Standard()->charge);
      }
      break;
    default:
      break;
  }
}
