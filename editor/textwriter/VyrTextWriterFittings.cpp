// Wall and floor items of [Items]: the first behaviour of the object type
// that is set decides what follows the item's state.
#include "data/convert/ConvertOptionKeys.h"
#include "data/ObjectDefinitionFlags.h"
#include "data/VyrData.h"
#include "editor/textwriter/VyrEditStoredValues.h"
#include "editor/textwriter/VyrTextWriterHelpers.h"
#include "editor/textwriter/VyrTextWriterItems.h"
#include "editor/textwriter/VyrTextWriterTriggers.h"
#include "module/VyrModule.h"
#include "support/utilFormat.h"
#include "support/utilTrace.h"

VYR_TRACE_MODULE("VyrTextWriterFittings")

namespace {

// Group sizes run from 1 to 4, with one bit of the mask for each.
constexpr int generatorGroupSizes = 4;
// All four size bits set: 1 + 2 + 4 + 8.
constexpr uint8_t highestGroupMask = 15;

std::string Id(const VyrModule& module, SMTRef kind, int16_t number) {
  return SMTSafeId(module, kind, number);
}

// ACTION=(action,object,object) of an action slot.
std::string ActionSlot(const VyrModule& module, const WallItemData& wall, int slot) {
  // Returns bare values without an option around them, so they can form an option alone or sit
  // among the values of a time-out or button. The slot indexes three arrays unchecked and must be
  // below WallActionSlotCount.
  return Id(module, SMTRef::Action, wall.actions[slot]) + "," +
         Id(module, SMTRef::Object, wall.actionObjectsA[slot]) + "," +
         Id(module, SMTRef::Object, wall.actionObjectsB[slot]);
}

// Exit 0 as a new wall item has it: the first action, no objects, strength 0.
bool ExitZeroIsNew(const WallItemData& wall) {
  // All four must hold: a strength of 5 alone already makes the exit worth writing.
  return wall.actions[0] == 0 && wall.actionObjectsA[0] == -1 && wall.actionObjectsB[0] == -1 &&
         wall.actionStrengths[0] == 0;
}

// Writes the screen's bitmaps, then exit 0 with the time-out, then the buttons from slot 1 up, and
// the fade and mouse options last.
void InfoScreen(const VyrModule& module, std::string& line, const WallItemData& wall) {
  VYR_TRACE(wall.timeout);
  std::string bitmaps;
  // Unset bitmaps are listed as well, since an entry's place in the list tells which bitmap it is.
  for (int i = 0; i < WallScreenBitmapCount; ++i) {
    if (i > 0) bitmaps += ',';
    bitmaps += Id(module, SMTRef::Bitmap, wall.screenBitmaps[i]);
  }
  line += SMTOption(OptionKey::Bitmaps, bitmaps);
  // A screen without a time-out still runs exit 0 when clicked, so its
  // action is kept with the duration -1.
  if (wall.timeout != -1 || !ExitZeroIsNew(wall)) {
    // The values are the duration, the three of the action slot, and the strength. A screen with
    // time-out -1 and a strength of 5 gives -1 first and 5 last.
    line += SMTOption(OptionKey::Timeout, std::to_string(wall.timeout) + "," + ActionSlot(module, wall, 0) + "," +
                                  std::to_string(wall.actionStrengths[0]));
  }
  // Starts at 1 because slot 0 is the exit already written with the time-out.
  for (int button = 1; button < WallActionSlotCount; ++button) {
    // The bitmap decides whether a button exists: without one its action and strength are not
    // written either. The option holds no slot number, so with slots 1 and 3 set two button
    // options follow in that order.
    if (wall.buttonBitmaps[button] == -1) continue;
    line += SMTOption(OptionKey::Button, Id(module, SMTRef::Bitmap, wall.buttonBitmaps[button]) + "," +
                                 ActionSlot(module, wall, button) + "," +
                                 std::to_string(wall.actionStrengths[button]));
  }
  line += SMTOption(OptionKey::Options, utilFormat("FADE_IN:%i,FADE_OUT:%i,SHOW_MOUSE:", wall.fadeIn, wall.fadeOut) +
                                SMTTrueFalse(wall.showMouse));
}

// ACTION, TARGET and the wall trigger's options.
void WallTrigger(const VyrModule& module, std::string& line, const TriggerRecord& trigger,
                 uint8_t switched) {
  SMTDungeonItemAction(line, trigger);
  SMTDungeonItemTargets(module, line, trigger.targets);
  SMTDungeonItemWallTriggerOptions(module, line, trigger, switched);
}

// ACTION, TARGET and the options of relays and counters.
void HiddenTrigger(const VyrModule& module, std::string& line, const TriggerRecord& trigger) {
  // Whatever comes before the action, a relay's condition or a counter's count, has been written
  // by the caller.
  SMTDungeonItemAction(line, trigger);
  SMTDungeonItemTargets(module, line, trigger.targets);
  SMTDungeonItemWallHiddenTriggerOptions(line, trigger);
}

// The order of the branches is a rule: a type with two of these flags is written by the earlier
// branch alone, so moving a branch can change its text. The trigger may be null. A relay or
// counter then adds nothing, and a mirror still writes the character it holds.
void WallRole(const VyrModule& module, std::string& line, const ObjectDefinition& object,
              const WallItemData& wall) {
  VYR_TRACE(object.uniqueId);
  const TriggerRecord* trigger = wall.trigger;
  if (HasFlag(object, FlagWallText)) {
    line += SMTOption(OptionKey::Text, SMTFreeText(wall.text));
  } else if (HasFlag(object, FlagSpeech)) {
    // Only two kinds are tested by name; any other value is written as PARTY.
    line += SMTOption(OptionKey::Type, wall.speechType == SpeechSystem ? "SYSTEM"
                                       : wall.speechType == SpeechInfo ? "INFO"
                                                                       : "PARTY");
    line += SMTOption(OptionKey::Text, SMTFreeText(wall.text));
  } else if (HasFlag(object, FlagInformationScreen)) {
    InfoScreen(module, line, wall);
  } else if (HasFlag(object, FlagMirror)) {
    line += SMTOption(OptionKey::Holds, Id(module, SMTRef::Character, wall.mirrorCharacter));
    // The trigger is optional here, and the held character is written either way.
    if (trigger != nullptr) WallTrigger(module, line, *trigger, wall.switched);
  } else if (HasFlag(object, FlagRelay)) {
    if (trigger == nullptr) return;
    // The condition goes before the action, target and options that HiddenTrigger adds.
    SMTDungeonItemCondition(module, line, *trigger);
    HiddenTrigger(module, line, *trigger);
  } else if (HasFlag(object, FlagWallAction)) {
    // Uses slot 0 alone. Its strength is an option of its own here, not a further value as on an
    // information screen.
    line += SMTOption(OptionKey::Action, ActionSlot(module, wall, 0));
    line += SMTOption(OptionKey::Strength, std::to_string(wall.actionStrengths[0]));
  } else if (HasFlag(object, FlagCounter)) {
    // The count itself lives in the trigger, so this test must come before it is read.
    if (trigger == nullptr) return;
    line += SMTOption(OptionKey::Count, std::to_string(trigger->count));
    HiddenTrigger(module, line, *trigger);
  } else if (HasFlag(object, FlagShooter)) {
    // Any type other than the three tested is written as SINGLE.
    line += SMTOption(OptionKey::Type, wall.shooterType == ShooterDouble  ? "DOUBLE"
                                       : wall.shooterType == ShooterLeft  ? "LEFT"
                                       : wall.shooterType == ShooterRight ? "RIGHT"
                                                                          : "SINGLE");
    line += SMTOption(OptionKey::Shoots, Id(module, SMTRef::Object, wall.shoots));
    line += SMTOption(OptionKey::Strength, std::to_string(wall.shooterStrength));
    // The sound is the same field that a sound fitting writes below, but here it goes among the
    // shooter's options.
    SMTDungeonItemShooterOptions(module, line, wall.shooterCharge, wall.sound,
                                 wall.shooterRechargeTime);
  } else if (HasFlag(object, FlagSoundFitting) || HasFlag(object, FlagScopedWallSound)) {
    line += SMTOption(OptionKey::Sound, Id(module, SMTRef::Sound, wall.sound));
    line += SMTOption(OptionKey::Loop, SMTTrueFalse(wall.soundLoops));
    // Anything but 0 means the level; 0 means the whole dungeon.
    line += SMTOption(OptionKey::Scope, wall.soundScopeLevel != 0 ? "LEVEL" : "DUNGEON");
  } else if (HasFlag(object, FlagWallsetChange)) {
    line += SMTOption(OptionKey::Wallset, Id(module, SMTRef::Wallset, wall.wallset));
  } else if (HasFlag(object, FlagShop)) {
    // The shop itself has nothing more to say.
  } else if (HasFlag(object, FlagShopStock)) {
    line += SMTOption(OptionKey::Object, Id(module, SMTRef::Object, wall.shopObject));
    line += SMTOption(OptionKey::ValueBuy, std::to_string(wall.valueBuy));
    line += SMTOption(OptionKey::ValueHaggle, std::to_string(wall.valueHaggle));
    line += SMTOption(OptionKey::ValueSell, std::to_string(wall.valueSell));
    line += SMTOption(OptionKey::NumberInStock, std::to_string(wall.numberInStock));
  } else if (HasFlag(object, FlagShopCurrency)) {
    line += SMTOption(OptionKey::Object, Id(module, SMTRef::Object, wall.shopObject));
    // A currency keeps its value in valueBuy, the field that holds the buying price for shop
    // stock.
    line += SMTOption(OptionKey::Value, std::to_string(wall.valueBuy));
  } else if (IsShopFront(&object)) {
    // The shop is an item number, so the text holds that item's identifier. SMTModuleText has
    // named the items that lack one before any section is written.
    line += SMTOption(OptionKey::Shop, Id(module, SMTRef::Item, wall.shop));
  } else if (trigger != nullptr) {
    // Left for types that match nothing above. The empty shop branch matters here: without it a
    // shop that has a trigger would be written as a wall trigger.
    SMTDungeonItemOpBy(module, line, *trigger);
    WallTrigger(module, line, *trigger, wall.switched);
  }
}

std::string GroupSizes(uint8_t mask) {
  std::string sizes;
  for (int size = 1; size <= generatorGroupSizes; ++size) {
    // Size n is held in bit n - 1. Mask 5, binary 101, has bits 0 and 2 set and gives "1,3".
    if ((mask >> (size - 1) & 1) == 0) continue;
    if (!sizes.empty()) sizes += ',';
    sizes += std::to_string(size);
  }
  return sizes;
}

void Generator(const VyrModule& module, std::string& line, const FloorItemData& floor) {
  VYR_TRACE(floor.generatorNumbers);
  line += SMTOption(OptionKey::Generates, Id(module, SMTRef::Object, floor.linkedObject));
  // A mask of 0 names no size, and one above 15 has bits that stand for none of the four; both
  // leave the option out. Mask 16 would otherwise give an empty list.
  if (floor.generatorNumbers != 0 && floor.generatorNumbers <= highestGroupMask) {
    line += SMTOption(OptionKey::Numbers, GroupSizes(floor.generatorNumbers));
  }
  line += SMTOption(OptionKey::Total, std::to_string(floor.generatorTotal));
  // The reader keeps HEALTH=(1) as a stored 1: written as its tenth, 0,
  // the health would not come back.
  const int32_t health = floor.generatorHealth == 1 ? 1 : floor.generatorHealth / EditTenths;
  line += SMTOption(OptionKey::Health, std::to_string(health));
  // Ends the line when there is neither a recharge time above 0 nor a sound, so no empty options
  // are written.
  if (floor.rechargeTime <= 0 && floor.sound == -1) return;
  const std::string recharge = "RECHARGE_TIME:" + std::to_string(floor.rechargeTime);
  const std::string sound = "SOUND:" + Id(module, SMTRef::Sound, floor.sound);
  // The return above leaves three cases. Recharge 30 without a sound gives the time alone,
  // recharge 30 with a sound gives both, and recharge 0 with a sound gives the sound alone.
  if (floor.sound == -1) {
    line += SMTOption(OptionKey::Options, recharge);
  } else if (floor.rechargeTime != 0) {
    line += SMTOption(OptionKey::Options, recharge + "," + sound);
  } else {
    line += SMTOption(OptionKey::Options, sound);
  }
}

// The TYPE option of a damager, none for a kind without a word.
std::string DamageType(uint8_t type) {
  switch (type) {
    case FloorDamageHealth:
      return SMTOption(OptionKey::Type, "HEALTH");
    case FloorDamageStamina:
      return SMTOption(OptionKey::Type, "STAMINA");
    case FloorDamageMana:
      return SMTOption(OptionKey::Type, "MANA");
    case FloorDamagePoison:
      return SMTOption(OptionKey::Type, "POISON");
    // The empty string lets the caller append the result untested; the damage still follows it.
    default:
      return "";
  }
}

void Teleporter(const VyrModule& module, std::string& line, const TeleporterRecord& teleporter) {
  VYR_TRACE(teleporter.destX, teleporter.destY, teleporter.destLevel);
  line += SMTOption(OptionKey::OpBy, Id(module, SMTRef::Object, teleporter.operatedBy));
  // Coordinates and level are not written raw: each passes through its own conversion, the level
  // through a different one from x and y.
  line += SMTOption(OptionKey::Destination, utilFormat("%i,%i,%i", SMTPlaceCoordinate(teleporter.destX),
                                           SMTPlaceCoordinate(teleporter.destY), SMTPlaceLevel(teleporter.destLevel)));
  SMTDungeonItemTeleporterOptions(module, line, teleporter);
}

// Works like WallRole: one chain in which the first matching flag writes the rest of the line, so
// the order of the branches counts. A type that matches none adds nothing after its state.
void FloorRole(const VyrModule& module, std::string& line, const ObjectDefinition& object,
               const FloorItemData& floor) {
  VYR_TRACE(object.uniqueId);
  if (HasFlag(object, FlagMonsterGenerator)) {
    Generator(module, line, floor);
  } else if (HasFlag(object, FlagFloorText)) {
    line += SMTOption(OptionKey::Text, SMTFreeText(floor.text));
  } else if (HasFlag(object, FlagSecret)) {
    // A secret borrows general fields: strength holds its number, text its description, and sound
    // the one played on discovery.
    line += SMTOption(OptionKey::Number, std::to_string(floor.strength));
    line += SMTOption(OptionKey::DescriptionText, SMTFreeText(floor.text));
    line += SMTOption(OptionKey::DiscoveryText, SMTFreeText(floor.discoveryText));
    line += SMTOption(OptionKey::DiscoverySound, Id(module, SMTRef::Sound, floor.sound));
  } else if (HasFlag(object, FlagDamager)) {
    line += DamageType(floor.subState);
    // Damage is stored in tenths, so 55 is written as 5. The other floor strengths here are
    // written as stored.
    line += SMTOption(OptionKey::Damage, std::to_string(floor.strength / EditTenths));
  } else if (HasFlag(object, FlagStrengthFitting)) {
    // Of the three light flags only this one: the reader reads a light's
    // strength for it alone (the editor's other light readers take all
    // three, editor/core/EditFloorLight.h).
    line += SMTOption(OptionKey::Strength, std::to_string(floor.strength));
  } else if (HasFlag(object, FlagFloorTrigger)) {
    // Every option of a floor trigger comes from its record, so without one the line ends after
    // the state.
    if (floor.trigger == nullptr) return;
    SMTDungeonItemOpBy(module, line, *floor.trigger);
    SMTDungeonItemAction(line, *floor.trigger);
    SMTDungeonItemTargets(module, line, floor.trigger->targets);
    SMTDungeonItemFloorTriggerOptions(module, line, *floor.trigger);
  } else if (HasFlag(object, FlagTeleporter)) {
    if (floor.teleporter != nullptr) Teleporter(module, line, *floor.teleporter);
  } else if (HasFlag(object, FlagSoundFitting)) {
    // Unlike the wall's sound fitting, a floor sound has no scope option.
    line += SMTOption(OptionKey::Sound, Id(module, SMTRef::Sound, floor.sound));
    line += SMTOption(OptionKey::Loop, SMTTrueFalse(floor.soundLoops));
  } else if (HasFlag(object, FlagWallsetChange)) {
    line += SMTOption(OptionKey::Wallset, Id(module, SMTRef::Wallset, floor.wallset));
  } else if (HasFlag(object, FlagShopCounter) || HasFlag(object, FlagShopCounter2)) {
    // Both counter flags give the same text; the shop is again an item number written as an
    // identifier.
    line += SMTOption(OptionKey::Shop, Id(module, SMTRef::Item, floor.shop));
  } else if (HasFlag(object, FlagPillar) || HasFlag(object, FlagTable)) {
    // Without the option the reader gives the type's strength, so a 0 is
    // written when that is not 0.
    if (floor.strength != 0 || object.defaultStrength != 0) {
      // With a type strength of 50, a stored 0 must be written or it would come back as 50. When
      // both are 0 the option is left out.
      line += SMTOption(OptionKey::Strength, std::to_string(floor.strength));
    }
  } else if (HasFlag(object, FlagMonsterAttractor)) {
    // The same field holds what a generator generates; -1 means that nothing is linked.
    if (floor.linkedObject != -1) line += SMTOption(OptionKey::Attracts, Id(module, SMTRef::Object, floor.linkedObject));
  }
}

// The word of a floor item's state byte, by what the state means for its kind.
const char* FloorState(const ObjectDefinition& object) {
  // Tested before the list, so a pit is CLOSED even if its type also has one of the flags below.
  if (HasFlag(object, FlagPit)) return "CLOSED";
  // These kinds share one word, so their order does not matter, unlike that of the branches in
  // FloorRole.
  const ObjectFlag inactiveKinds[] = {FlagTeleporter,       FlagDamager,
                                      FlagStrengthFitting,  FlagMonsterAttractor,
                                      FlagFloorTrigger,     FlagMonsterGenerator};
  for (const ObjectFlag flag : inactiveKinds) {
    if (HasFlag(object, flag)) return "INACTIVE";
  }
  return "INVISIBLE";
}

}  // namespace

void SMTDungeonItemWall(const VyrModule& module, std::string& line, int16_t item, uint8_t position) {
  VYR_TRACE(item, position);
  // Both pointers are followed without a test: the item must have an object type and be a wall
  // item.
  const ObjectDefinition& object = *module.ItemObject(item);
  const WallItemData& wall = *module.items[item].Wall();
  line += SMTGetPosition(position);
  // The state goes after the position and before everything WallRole adds. Nothing is written for
  // an active item.
  if (wall.inactive != 0) {
    line += SMTOption(OptionKey::State, HasFlag(object, FlagShooter) ? "INACTIVE" : "INVISIBLE");
  }
  WallRole(module, line, object, wall);
}

void SMTDungeonItemFloor(const VyrModule& module, std::string& line, int16_t item) {
  VYR_TRACE(item);
  const ObjectDefinition& object = *module.ItemObject(item);
  // The item must be a floor item with an object type, as neither pointer is tested.
  const FloorItemData& floor = *module.items[item].Floor();
  // Stands where a wall item's line has its position, so that the state and the options follow in
  // the same order.
  line += SMTNoPosition;
  // FloorState is asked only when the byte is set; it picks the word by the kind of item, whatever
  // the byte's value.
  if (floor.inactive != 0) line += SMTOption(OptionKey::State, FloorState(object));
  FloorRole(module, line, object, floor);
}
