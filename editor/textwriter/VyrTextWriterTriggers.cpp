/*
 * Turns the trigger, teleporter and shooter fields of a dungeon item into options of its text
 * line. Each function appends to a string the caller has begun, so the order of the calls is the
 * order of the options in the text. The functions for OPTIONS gather their entries in a vector,
 * mostly leaving out values at their default, and AppendOptions joins them or writes nothing when
 * there are none. A condition is put together from operand, operator and operand before it becomes
 * one option. The module is only read, to turn numbers into IDs and codes into keywords.
 */
#include "editor/textwriter/VyrTextWriterTriggers.h"

#include <cstdint>
#include <iterator>
#include <vector>

#include "data/convert/ConvertOptionKeys.h"
#include "data/VyrData.h"
#include "editor/textwriter/VyrTextWriterHelpers.h"
#include "module/VyrModule.h"
#include "module/VyrModuleItemFields.h"
#include "support/utilTrace.h"

VYR_TRACE_MODULE("VyrTextWriterTriggers")

namespace {

// The operation code is the index, so NULL belongs to code 0 and DESTROY to code 5. The order must
// not change.
constexpr const char* operationWords[] = {"NULL",    "ACTIVATE", "DEACTIVATE",
                                          "TOGGLE",  "RELEASE",  "DESTROY"};
constexpr const char* operationUnknown = "UNKNOWN";

// By code 1 to 15.
constexpr const char* alterLocationWords[] = {
    "ROTATE_CLOCKWISE", "ROTATE_ANTICLOCKWISE", "ROTATE_180",    "ROTATE_NORTH",
    "ROTATE_EAST",      "ROTATE_SOUTH",         "ROTATE_WEST",   "MOVE_FORWARD",
    "MOVE_BACKWARD",    "MOVE_LEFT",            "MOVE_RIGHT",    "MOVE_NORTH",
    "MOVE_EAST",        "MOVE_SOUTH",           "MOVE_WEST"};
// By code 1 to 7.
constexpr const char* rotationWords[] = {"RIGHT", "180", "LEFT", "NORTH", "EAST", "SOUTH", "WEST"};

// Only a probability other than this one is written out.
constexpr uint8_t defaultProbability = 100;

// The entries of one OPTIONS=(...) in their order.
using OptionEntries = std::vector<std::string>;

void AppendOptions(std::string& line, const OptionEntries& entries) {
  if (entries.empty()) return;
  std::string value;
  // An empty entry still gets its comma: PROBABILITY:50 followed by an empty entry gives
  // "PROBABILITY:50,". SMTDungeonItemTeleporterOptions relies on this.
  for (size_t i = 0; i < entries.size(); ++i) {
    if (i > 0) value += ',';
    value += entries[i];
  }
  line += SMTOption(OptionKey::Options, value);
}

void AddFlag(OptionEntries& entries, uint8_t flag, const char* word) {
  if (flag != 0) entries.emplace_back(word);
}

void AddDelay(OptionEntries& entries, const TriggerRecord& trigger) {
  if (trigger.delay > 0) entries.push_back("DELAY:" + std::to_string(trigger.delay));
}

void AddProbability(OptionEntries& entries, uint8_t probability) {
  // Probability 0 differs from the default and is therefore written as PROBABILITY:0, unlike a
  // delay of 0, which is left out.
  if (probability != defaultProbability) {
    entries.push_back("PROBABILITY:" + std::to_string(probability));
  }
}

void AddAlterLocation(OptionEntries& entries, const TriggerRecord& trigger) {
  const uint8_t code = trigger.alterLocation;
  if (code == 0) return;
  // Codes start at 1, since 0 means no change of place and has returned above. Code 8 takes index
  // 7, MOVE_FORWARD. A code above 15 keeps the key but has no word after the colon.
  const bool listed = code <= std::size(alterLocationWords);
  entries.push_back(std::string("ALTER_LOCATION:") + (listed ? alterLocationWords[code - 1] : ""));
}

// The word whose code equals the value, the empty text when none does.
const char* KeywordText(const ConditionKeyword* table, int count, int32_t value) {
  for (int i = 0; i < count; ++i) {
    // Rows without a text are passed over, so the result is never null and callers can append it
    // directly. If two rows share a code, the first one wins.
    if (table[i].text != nullptr && table[i].code == value) return table[i].text;
  }
  return "";
}

// The pool character, or else the party member, that relay conditions name by this index.
const CharacterRecord* CharacterWithPoolIndex(const VyrModule& module, int32_t poolIndex) {
  // The null test sits in the loop condition, so a module without a character pool goes straight
  // on to the party. A pool character wins over a party member with the same index.
  for (int i = 0; module.characters != nullptr && i < module.characterCount; ++i) {
    const CharacterRecord* character = module.characters[i];
    if (character != nullptr && character->poolIndex == poolIndex) return character;
  }
  for (const CharacterRecord* member : module.party.members) {
    if (member != nullptr && member->poolIndex == poolIndex) return member;
  }
  return nullptr;
}

std::string CharacterText(const VyrModule& module, int32_t poolIndex) {
  const CharacterRecord* character = CharacterWithPoolIndex(module, poolIndex);
  return character != nullptr ? SMTIdText(module, character->uniqueId) : "";
}

// An operand's 32-bit value as the 16-bit number it names, none when it is out of reach.
int16_t Narrow(int32_t value, int16_t none) {
  return value >= INT16_MIN && value <= INT16_MAX ? static_cast<int16_t>(value) : none;
}

}  // namespace

void SMTDungeonItemOpBy(const VyrModule& module, std::string& line, const TriggerRecord& trigger) {
  VYR_TRACE(trigger.operatedBy, trigger.on, trigger.over);
  std::string value = SMTSafeId(module, SMTRef::Object, trigger.operatedBy);
  // Only the two cases with over set to 1 get a word. A trigger with on alone adds nothing after
  // the object, and neither does one with both at 0.
  if (trigger.on == 0 && trigger.over == 1) {
    value += ",OVER_ONLY";
  } else if (trigger.on == 1 && trigger.over == 1) {
    value += ",ON_AND_OVER";
  }
  line += SMTOption(OptionKey::OpBy, value);
}

void SMTDungeonItemAction(std::string& line, const TriggerRecord& trigger) {
  VYR_TRACE(trigger.operation);
  // The test keeps the index inside the table; codes from 6 up are written as UNKNOWN.
  const bool listed = trigger.operation < std::size(operationWords);
  line += SMTOption(OptionKey::Action, listed ? operationWords[trigger.operation] : operationUnknown);
}

void SMTDungeonItemTargets(const VyrModule& module, std::string& line, const int16_t* targets) {
  VYR_TRACE(targets);
  std::string list;
  for (int i = 0; i < TriggerTargetCount; ++i) {
    // A 0 marks an unused target. Skipping happens before the comma is added, and the comma
    // depends on the list and not on i, so targets 0, 7, 0, 9 give two IDs with one comma between
    // them, provided neither is excluded.
    if (targets[i] == 0 || SMTIsItemExcluded(module, targets[i])) continue;
    if (!list.empty()) list += ',';
    list += SMTSafeId(module, SMTRef::Item, targets[i]);
  }
  // With no target left, the option is still written, with the word NULL as its value.
  line += SMTOption(OptionKey::Target, list.empty() ? std::string("NULL") : list);
}

void SMTDungeonItemWallTriggerOptions(const VyrModule& module, std::string& line,
                                      const TriggerRecord& trigger, uint8_t alternateState) {
  VYR_TRACE(alternateState);
  OptionEntries entries;
  AddFlag(entries, trigger.destroyItem, "DESTROY_ITEM");
  AddFlag(entries, trigger.storeItem, "STORE_ITEM");
  AddFlag(entries, trigger.disableSelf, "DISABLE_SELF");
  AddFlag(entries, trigger.constantWeight, "CONSTANT_WEIGHT");
  // The state is a parameter of its own because it is not read from the trigger record. Zero, the
  // plain state, is not mentioned in the text.
  AddFlag(entries, alternateState, "STATE:B");
  AddDelay(entries, trigger);
  AddProbability(entries, trigger.probability);
  AddAlterLocation(entries, trigger);
  // A wall trigger sounds the click unless it says otherwise; the texts are compared.
  const std::string sound = SMTSafeId(module, SMTRef::Sound, trigger.sound);
  // There is no test for -1 here as there is for floor triggers: whatever the number, it is
  // written when its text differs from that of the click.
  if (sound != SMTSafeSound(module, module.data->wellKnownSounds[SoundClick])) {
    entries.push_back("SOUND:" + sound);
  }
  AppendOptions(line, entries);
}

// A hidden wall trigger writes only these four kinds of entry. Its sound, item flags and weight
// flag do not reach the text, even when the record has them set.
void SMTDungeonItemWallHiddenTriggerOptions(std::string& line, const TriggerRecord& trigger) {
  VYR_TRACE(trigger.disableSelf);
  OptionEntries entries;
  AddFlag(entries, trigger.disableSelf, "DISABLE_SELF");
  AddDelay(entries, trigger);
  AddProbability(entries, trigger.probability);
  AddAlterLocation(entries, trigger);
  AppendOptions(line, entries);
}

void SMTDungeonItemFloorTriggerOptions(const VyrModule& module, std::string& line,
                                       const TriggerRecord& trigger) {
  VYR_TRACE(trigger.direction);
  OptionEntries entries;
  AddFlag(entries, trigger.disableSelf, "DISABLE_SELF");
  AddFlag(entries, trigger.constantWeight, "CONSTANT_WEIGHT");
  AddDelay(entries, trigger);
  AddProbability(entries, trigger.probability);
  AddAlterLocation(entries, trigger);
  // The default of a floor trigger is no sound, stored as -1. A click is therefore written out
  // here, while a wall trigger leaves it out.
  if (trigger.sound != -1) entries.push_back("SOUND:" + SMTSafeId(module, SMTRef::Sound, trigger.sound));
  // Any direction is the default; a direction without a word writes nothing.
  const std::string direction = SMTGetDirection(trigger.direction);
  if (trigger.direction != DirectionAny && !direction.empty()) {
    entries.push_back("DIRECTION:" + direction);
  }
  AppendOptions(line, entries);
}

void SMTDungeonItemTeleporterOptions(const VyrModule& module, std::string& line,
                                     const TeleporterRecord& teleporter) {
  VYR_TRACE(teleporter.rotation, teleporter.probability);
  OptionEntries entries;
  AddProbability(entries, teleporter.probability);
  if (teleporter.sound != -1) {
    entries.push_back("SOUND:" + SMTSafeId(module, SMTRef::Sound, teleporter.sound));
  }
  if (teleporter.rotation != 0) {
    // A rotation without a word leaves only its separating comma.
    const bool listed = teleporter.rotation <= std::size(rotationWords);
    // Rotation codes start at 1, so 2 takes index 1 and gives ROTATE:180. The rotation is added
    // last, which puts the comma of an unlisted code at the end of the value.
    entries.push_back(listed ? std::string("ROTATE:") + rotationWords[teleporter.rotation - 1] : "");
  }
  AppendOptions(line, entries);
}

void SMTDungeonItemShooterOptions(const VyrModule& module, std::string& line, int32_t charge,
                                  int16_t sound, int32_t rechargeTime) {
  VYR_TRACE(charge, sound, rechargeTime);
  // Returns early when no field holds anything to write. Past this point the tests are for
  // nonzero, so a charge of -1 beside a recharge time of 5 gives CHARGE:-1,RECHARGE_TIME:5.
  if (charge <= 0 && rechargeTime <= 0 && sound == -1) return;
  OptionEntries entries;
  if (charge != 0) entries.push_back("CHARGE:" + std::to_string(charge));
  if (rechargeTime != 0) entries.push_back("RECHARGE_TIME:" + std::to_string(rechargeTime));
  if (sound != -1) entries.push_back("SOUND:" + SMTSafeId(module, SMTRef::Sound, sound));
  AppendOptions(line, entries);
}

void SMTDungeonItemCondition(const VyrModule& module, std::string& line,
                             const TriggerRecord& trigger) {
  VYR_TRACE(trigger.conditionKindA, trigger.conditionOperator, trigger.conditionKindB);
  if (ItemFields::IsDefaultCondition(trigger)) return;
  // The operand and operator functions append to whatever string they get. They are given a
  // separate one here, so that the whole condition can be wrapped as a single option.
  std::string value;
  SMTDungeonItemConditionType(module, value, trigger.conditionKindA, trigger.conditionValueA);
  value += ',';
  SMTDungeonItemConditionOperation(module, value, trigger.conditionOperator);
  value += ',';
  SMTDungeonItemConditionType(module, value, trigger.conditionKindB, trigger.conditionValueB);
  line += SMTOption(OptionKey::Condition, value);
}

void SMTDungeonItemConditionType(const VyrModule& module, std::string& line, uint8_t type,
                                 int32_t value) {
  VYR_TRACE(type, value);
  // The reference is taken before the switch, so module.data must be set for every operand type,
  // even those that use no keyword table.
  const VyrData& data = *module.data;
  switch (type) {
    case OperandNumber:
      line += "NUMBER:" + std::to_string(value);
      break;
    case OperandValue:
      // An item number out of 16-bit range becomes 0, the value that also marks an unused target.
      line += "VALUE:" + SMTSafeId(module, SMTRef::Item, Narrow(value, 0));
      break;
    case OperandTriggering:
      // The value is a keyword code here, not an ID. A code missing from the table leaves
      // TRIGGERING: with nothing behind it, and PARTY: behaves the same way.
      line += std::string("TRIGGERING:") + KeywordText(data.memberKeywords, MemberKeywordCount, value);
      break;
    case OperandParty:
      line += std::string("PARTY:") + KeywordText(data.partyKeywords, PartyKeywordCount, value);
      break;
    case OperandCharacter:
      // The value is a pool index, not a list position, so the character has to be searched for.
      // When nobody has that index, nothing follows the colon.
      line += "CHARACTER:" + CharacterText(module, value);
      break;
    case OperandObject:
      line += "OBJECT:" + SMTSafeId(module, SMTRef::Object, Narrow(value, -1));
      break;
    default:
      // An unknown operand type is marked as such and its value is dropped.
      line += "???";
      break;
  }
}

void SMTDungeonItemConditionOperation(const VyrModule& module, std::string& line,
                                      uint8_t operation) {
  VYR_TRACE(operation);
  // An operator without a keyword adds nothing, which leaves the two commas of the condition side
  // by side.
  line += KeywordText(module.data->operatorKeywords, OperatorKeywordCount, operation);
}
