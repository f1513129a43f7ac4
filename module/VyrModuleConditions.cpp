/*
 * Decides whether a trigger's condition holds when it fires. ConditionEvaluate asks
 * ConditionGetParam for each of the two operands as a plain integer and then applies the stored
 * operator. An operand is a stored number, a fact about the firing and its member, a fact about
 * the party, or the state of a named item, which ConditionGetItemValue works out by the kind of
 * its object. An operand without an answer still yields a number, often -1 or 0, so it takes part
 * in the comparison like any other.
 */
#include <cstring>

#include "data/ObjectDefinitionFlags.h"
#include "data/VyrData.h"
#include "module/VyrCharacterFields.h"
#include "module/VyrModule.h"

VYR_TRACE_MODULE("VyrModuleConditions")

namespace {

// The position of a name is the number compared with a trigger's conditionOperator, so a new
// operator belongs at the end; inserting one would change the meaning of the records that hold
// later numbers.
enum ConditionOperator : uint8_t {
  OperatorEqual,
  OperatorNotEqual,
  OperatorGreater,
  OperatorGreaterOrEqual,
  OperatorLess,
  OperatorLessOrEqual,
  OperatorOr,
  OperatorAnd,
  OperatorXor,
  OperatorNor,
  OperatorNand,
};

// Codes of the firing and its member.
enum TriggeringCode {
  // Compared with the stored operand when its kind is OperandTriggering. Some names open a run of
  // codes, and the code minus that first one is the index into the matching table or array.
  TriggeringStrength = 0,
  TriggeringX = 1,
  TriggeringY = 2,
  TriggeringZ = 3,
  TriggeringDirection = 4,
  TriggeringMember = 5,
  // Covers 6, 7 and 8, which is why the next name starts at 9.
  TriggeringHealth = 6,  // stamina and mana follow
  TriggeringAttributes = 9,
  TriggeringLevels = 15,
  TriggeringFood = 19,
  TriggeringWater = 20,
  TriggeringPoison = 21,
  TriggeringInjuries = 22,
  TriggeringLoad = 23,
  TriggeringShieldFire = 24,
  TriggeringShieldSpell = 25,
  TriggeringShieldMonster = 26,
  TriggeringCharacter = 27,
  TriggeringWorn = 28,  // slots 0 to 6
  TriggeringMaxima = 35,  // health, stamina, mana
  TriggeringAttributeMaxima = 38,
};

// Codes of the party.
enum PartyCode {
  PartyX = 0,
  PartyY = 1,
  PartyZ = 2,
  PartyMembers = 3,
  // The party's numbers differ from the firing's: health is 4 here and 6 there, so a code means
  // nothing without its operand kind.
  PartyHealth = 4,  // stamina and mana follow
  PartyAttributes = 7,
  PartyLuck = 13,
  PartyLevels = 14,
  PartyFood = 18,
  PartyWater = 19,
  PartyPoison = 20,
  PartyLoad = 21,
  PartyMouseObject = 22,
  PartyDirection = 23,
  PartyMaxima = 24,
  PartyAttributeMaxima = 27,
};

constexpr int WornSlotCount = 7;

// Indexed by a code's distance from the first of its group, so the order here and in StatMaxima
// must stay health, stamina, mana: firing code 7 less 6 gives index 1, stamina.
constexpr CharacterField Stats[] = {&CharacterRecord::health, &CharacterRecord::stamina,
                                    &CharacterRecord::mana};
constexpr CharacterField StatMaxima[] = {&CharacterRecord::healthMax, &CharacterRecord::staminaMax,
                                         &CharacterRecord::manaMax};

// A value of a character by a code that counts from the first of a group.
bool InGroup(int32_t code, int32_t first, int32_t count) {
  // The end is exclusive: with first 6 and count 3, code 8 belongs and code 9 does not.
  return code >= first && code < first + count;
}

}  // namespace

// Reads both operands before looking at the operator, so the second one is worked out even where
// the first would settle an OR or AND.
bool VyrModule::ConditionEvaluate(const TriggerRecord& trigger, int32_t value, uint8_t x,
                                  uint8_t y, uint8_t level, uint8_t facing,
                                  const CharacterRecord* member) {
  VYR_TRACE(value, x, y, level, facing, member);
  // The leader stands in when the firing names nobody; the leader may be null as well, which
  // ConditionGetParam copes with.
  if (member == nullptr) member = party.leader;
  const int32_t a = ConditionGetParam(trigger.conditionKindA, trigger.conditionValueA, value, x, y,
                                      level, facing, member);
  const int32_t b = ConditionGetParam(trigger.conditionKindB, trigger.conditionValueB, value, x, y,
                                      level, facing, member);
  // The logical operators take any nonzero number as true, and that includes the -1 of an operand
  // without a value: -1 OR 0 holds, while -1 AND 0 does not.
  const bool ta = a != 0;
  const bool tb = b != 0;
  switch (trigger.conditionOperator) {
    case OperatorEqual:
      return a == b;
    case OperatorNotEqual:
      return a != b;
    case OperatorGreater:
      return a > b;
    case OperatorGreaterOrEqual:
      return a >= b;
    case OperatorLess:
      return a < b;
    case OperatorLessOrEqual:
      return a <= b;
    case OperatorOr:
      return ta || tb;
    case OperatorAnd:
      return ta && tb;
    case OperatorXor:
      return ta != tb;
    case OperatorNor:
      return !(ta || tb);
    case OperatorNand:
      return !(ta && tb);
    // A number outside the enum makes the condition fail instead of stopping the operation.
    default:
      return false;
  }
}

// The kind selects the source and stored says which value of it: the number itself, an item slot,
// or a code from one of the two enums. Only the firing kind leaves the switch and goes on below
// it.
int32_t VyrModule::ConditionGetParam(uint8_t kind, int32_t stored, int32_t value, uint8_t x,
                                     uint8_t y, uint8_t level, uint8_t facing,
                                     const CharacterRecord* member) {
  VYR_TRACE(kind, stored, value, x, y, level, facing, member);
  if (member == nullptr) member = party.leader;
  switch (kind) {
    // Characters and objects are compared by number, so an object operand can be matched against
    // the object number that a worn slot or the mouse item yields.
    case OperandNumber:
    case OperandCharacter:
    case OperandObject:
      return stored;
    case OperandValue:
      // Slot 0 counts as no item, and the upper bound keeps a bad number from indexing past the
      // table.
      if (stored <= 0 || stored >= ItemTableSize) return 0;
      // The item is found again by its identifier, so if several slots carry the same one, the
      // highest of them answers and not necessarily this slot.
      return ConditionGetItemValue(items[stored].identifier);
    case OperandTriggering:
      break;
    case OperandParty: {
      const int32_t code = stored;
      switch (code) {
        case PartyX:
          // The party's position includes the border around a level; taking it off makes a party.x
          // equal to LevelBorder read as 0.
          return party.x - LevelBorder;
        case PartyY:
          return party.y - LevelBorder;
        case PartyZ:
          return party.level;
        case PartyMembers: {
          int32_t count = 0;
          // Counts filled slots, dead members included, unlike the greatest values below.
          for (const CharacterRecord* slot : party.members) count += slot != nullptr ? 1 : 0;
          return count;
        }
        case PartyMouseObject:
          // An empty hand gives -1, so it cannot be mistaken for object number 0.
          return ItemObject(party.mouseItem) != nullptr ? items[party.mouseItem].object : -1;
        case PartyDirection:
          return party.facing;
        default:
          break;
      }
      // The greatest value among the living members, 0 when none lives.
      auto highest = [&](auto valueOf) {
        // Lets the first living member's value stand even when it is negative: -5 and -3 give -3,
        // where a plain start from 0 would give 0.
        bool any = false;
        int32_t best = 0;
        for (const CharacterRecord* slot : party.members) {
          // Tests the undivided health, so a member with a stored 5 still counts as living though
          // the health reported is 5 / 10 = 0.
          if (slot == nullptr || slot->health <= 0) continue;
          const int32_t v = valueOf(*slot);
          if (!any || v > best) best = v;
          any = true;
        }
        return best;
      };
      if (InGroup(code, PartyHealth, 3)) {
        // These values are stored in tenths and the division drops the rest: 457 reads as 45.
        // Luck, levels, food, water, poison and load are returned as stored.
        return highest([&](const CharacterRecord& c) { return c.*Stats[code - PartyHealth] / 10; });
      }
      if (InGroup(code, PartyAttributes, AttributeCount)) {
        return highest([&](const CharacterRecord& c) {
          return c.*EffectiveAttributes[code - PartyAttributes] / 10;
        });
      }
      if (code == PartyLuck) return highest([](const CharacterRecord& c) { return c.effLuck; });
      if (InGroup(code, PartyLevels, SkillCount)) {
        return highest([&](const CharacterRecord& c) { return c.effLevels[code - PartyLevels]; });
      }
      if (code == PartyFood) return highest([](const CharacterRecord& c) { return c.food; });
      if (code == PartyWater) return highest([](const CharacterRecord& c) { return c.water; });
      if (code == PartyPoison) return highest([](const CharacterRecord& c) { return c.poison; });
      if (code == PartyLoad) return highest([](const CharacterRecord& c) { return c.load; });
      if (InGroup(code, PartyMaxima, 3)) {
        return highest(
            [&](const CharacterRecord& c) { return c.*StatMaxima[code - PartyMaxima] / 10; });
      }
      if (InGroup(code, PartyAttributeMaxima, AttributeCount)) {
        return highest([&](const CharacterRecord& c) {
          return c.*EffectiveAttributeMaxima[code - PartyAttributeMaxima] / 10;
        });
      }
      return -1;
    }
    default:
      return -1;
  }

  const int32_t code = stored;
  switch (code) {
    case TriggeringStrength:
      return value;
    case TriggeringX:
      return x;
    case TriggeringY:
      return y;
    case TriggeringZ:
      return level;
    case TriggeringDirection:
      return facing;
    case TriggeringMember: {
      // Member numbers start at 1 here, which leaves 0 to mean nobody: slot 0 answers 1.
      if (member == nullptr) return 0;
      const int slot = GetSafeMemberNo(member);
      return slot + 1;
    }
    default:
      break;
  }
  // A member who left play earlier in the operation has no values to read.
  if (member == nullptr || IsGone(member)) return -1;
  // The codes above need no living record and were answered already; the rest read the member's
  // fields, so they come after the check for null and gone.
  const CharacterRecord& c = *member;
  if (InGroup(code, TriggeringHealth, 3)) return c.*Stats[code - TriggeringHealth] / 10;
  if (InGroup(code, TriggeringAttributes, AttributeCount)) {
    return c.*EffectiveAttributes[code - TriggeringAttributes] / 10;
  }
  if (InGroup(code, TriggeringLevels, SkillCount)) return c.effLevels[code - TriggeringLevels];
  // Codes 28 to 34 map to slots 0 to 6; 35 already belongs to the maxima, so WornSlotCount cannot
  // grow without moving the later codes.
  if (InGroup(code, TriggeringWorn, WornSlotCount)) {
    const int16_t item = c.slots[code - TriggeringWorn];
    return ItemObject(item) != nullptr ? items[item].object : -1;
  }
  if (InGroup(code, TriggeringMaxima, 3)) return c.*StatMaxima[code - TriggeringMaxima] / 10;
  if (InGroup(code, TriggeringAttributeMaxima, AttributeCount)) {
    return c.*EffectiveAttributeMaxima[code - TriggeringAttributeMaxima] / 10;
  }
  switch (code) {
    case TriggeringFood:
      return c.food;
    case TriggeringWater:
      return c.water;
    case TriggeringPoison:
      return c.poison;
    case TriggeringInjuries:
      return c.injuries;
    case TriggeringLoad:
      return c.load;
    case TriggeringShieldFire:
      return c.shieldFire;
    case TriggeringShieldSpell:
      return c.shieldSpell;
    case TriggeringShieldMonster:
      return c.shieldMonster;
    case TriggeringCharacter:
      return c.poolIndex;
    default:
      return -1;
  }
}

// Turns the current state of an item into one number whose meaning depends on the object's kind. A
// missing identifier, item, object or data gives 0.
int32_t VyrModule::ConditionGetItemValue(const char* identifier) {
  VYR_TRACE(identifier);
  if (identifier == nullptr) return 0;
  int16_t item = 0;
  // Searches from the top down, so of two items in slots 5 and 9 with the same identifier, 9 is
  // used. Item stays 0 when nothing matches, as slot 0 is not searched.
  for (int slot = ItemTableSize - 1; slot >= 1; --slot) {
    if (items[slot].identifier != nullptr && strcmp(items[slot].identifier, identifier) == 0) {
      item = static_cast<int16_t>(slot);
      break;
    }
  }
  const ObjectDefinition* object = ItemObject(item);
  // The data must exist before the kind is examined, since each case below reads fields through
  // it.
  if (object == nullptr || items[item].data == nullptr) return 0;
  const ItemRecord& record = items[item];
  auto has = [&](int flag) { return HasFlag(*object, flag); };
  switch (object->kind) {
    case ObjectKindMonster: {
      const int32_t health = record.Monster()->health / 10;
      // A quotient of 0 is raised to 1, so a weak monster differs from an absent one: stored 7
      // gives 1, stored 45 gives 4.
      return health == 0 ? 1 : health;
    }
    case ObjectKindDoor:
      return record.Door()->state;
    case ObjectKindFloor: {
      const FloorItemData* floor = record.Floor();
      // The flags are tried in order and the first match answers, so an object with several flags
      // is read by the earliest; the wall case works the same way.
      if (has(FlagMonsterGenerator)) return floor->generatorTotal;
      if (has(FlagIllusoryWall) || has(FlagSecret)) return floor->subState != 0 ? 1 : 0;
      if (has(FlagShopCounter) || has(FlagShopCounter2)) {
        return GetCurrencyOnShopCounter(item, false, nullptr);
      }
      return floor->inactive == 0 ? 1 : 0;
    }
    case ObjectKindWall: {
      const WallItemData* wall = record.Wall();
      if (has(FlagMirror)) return wall->mirrorCharacter != -1 ? 1 : 0;
      // A counter without a trigger has no count to read and gives 0.
      if (has(FlagCounter)) return wall->trigger != nullptr ? wall->trigger->count : 0;
      if (has(FlagShooter)) return wall->shooterCharge;
      if (has(FlagShop)) {
        if (wall->inactive != 0) return 0;
        // The shop is another wall item named by number. Its object, kind and data are all checked
        // before Wall() is used on it, and a failed check gives 0.
        const ObjectDefinition* named = ItemObject(wall->shop);
        if (named == nullptr || named->kind != ObjectKindWall || items[wall->shop].data == nullptr) {
          return 0;
        }
        return items[wall->shop].Wall()->valueHaggle;
      }
      if (has(FlagShopStock)) return wall->numberInStock;
      const int16_t* front = object->bitmaps[BitmapsMain];
      // With equal entries 0 and 2 in its main bitmaps a wall is judged by whether it is active,
      // otherwise by whether it is switched.
      if (front[0] == front[2]) return wall->inactive == 0 ? 1 : 0;
      return wall->switched != 0 ? 1 : 0;
    }
    case ObjectKindStandard:
      return record.Standard()->charge;
    case ObjectKindCloud:
      return record.Cloud()->strength;
    case ObjectKindSpell:
      return record.Spell()->power;
    default:
      return 0;
  }
}
