// Option lists of triggers, shooters, teleporters and monster generators,
// the items that monsters carry and containers hold, doors' strength and
// monsters' health. Every option list is split, warned about repeated keys
// and read value by value; the later of two equal options wins.
#include <cstring>
#include <iterator>
#include <limits>

#include "data/convert/ConvertOptionKeys.h"
#include "data/convert/ConvertModuleQueries.h"
#include "data/convert/ConvertTextWords.h"
#include "data/convert/VyrConvertText.h"
#include "data/ObjectDefinition.h"
#include "support/utilTrace.h"

// Reads option lists by trying each value against prefixes and word tables, and turns lists of
// items into item numbers. The three kinds of trigger share TriggerOption and differ in the mask
// of options they allow and in the message for a value it refuses. Options are written to the
// caller's variables only when they occur in the list, so defaults must be set beforehand. Item
// lists pass their text to ConvertModuleQueries for a number. All of this works on the shared
// values buffers, so no other token may be split while a list is being read.
VYR_TRACE_MODULE("VyrConvertTextTriggers")

namespace {

constexpr const char* messageTargets =
    "Expecting 1 to 8 values for item identifiers for this trigger to target. e.g. "
    "TARGET=(1000,1001,1002).";
constexpr const char* messageOperationType =
    "Operation type \"%s\" not supported. Expecting none or one of ON_ONLY, OVER,ONLY or "
    "ON_AND_OVER. e.g. OPBY=(PARTY) or OPBY=(MISC_GEM_ORANGE,OVER_ONLY).";
constexpr const char* messageOperationString =
    "Operation string \"%s\" not supported. Expecting one string defining what operates this "
    "object optionally followed by one of ON_ONLY, OVER_ONLY or ON_AND_OVER. e.g. OPBY=(PARTY) "
    "or OPBY=(MISC_GEM_ORANGE,OVER_ONLY).";
constexpr const char* messageWallTrigger =
    "Wall trigger option \"%s\" not supported. Expecting one or more of DESTROY_ITEM, "
    "DISABLE_SELF, CONSTANT_WEIGHT, STATE:A, STATE:B, SOUND:ssss, ALTER_LOCATION:lll, DELAY:nnnn "
    "(where nnnn is an integer) or PROBABILITY:nnnn (where nnnn is an integer from 0 to 100).";
constexpr const char* messageHiddenTrigger =
    "Hidden trigger option \"%s\" not supported. Expecting one or more of DISABLE_SELF, "
    "ALTER_LOCATION:lll, DELAY:nnnn (where nnnn is an integer) or PROBABILITY:nnnn (where nnnn "
    "is an integer from 0 to 100).";
constexpr const char* messageFloorTrigger =
    "Floor trigger option \"%s\" not supported. Expecting one or more of DISABLE_SELF, "
    "CONSTANT_WEIGHT, SOUND:ssss, ALTER_LOCATION:lll, DIRECTION:dddd (where dddd is NORTH, EAST, "
    "SOUTH or WEST), DELAY:nnnn (where nnnn is an integer) or PROBABILITY:nnnn (where nnnn is an "
    "integer from 0 to 100).";
constexpr const char* messageShooter =
    "Shooter option \"%s\" not supported. Expecting one or more of CHARGE:nnnn, RECHARGE_TIME:nnnn "
    "or SOUND:ssss.";
constexpr const char* messageTeleporter =
    "Teleporter option \"%s\" not supported. Expecting one or more of SOUND:ssss, ROTATE:rrrr "
    "(where rrrr is NORTH, EAST, SOUTH, WEST, LEFT, RIGHT or 180) or PROBABILITY:nnnn (where nnnn "
    "is an integer from 0 to 100).";
constexpr const char* messageMonGen =
    "Monster generator option \"%s\" not supported. Expecting one or more of SOUND:ssss, or "
    "RECHARGE_TIME:nnnn (where nnnn is an integer).";
constexpr const char* messageMonGenNumbers =
    "Monster number string \"%s\" not supported. Expecting 1 to 4 numeric values for possible "
    "monster numbers to generate. e.g. NUMBERS=(1,2,3,4).";
constexpr const char* messageCarrying =
    "Expecting 1 to 8 values for item identifiers carried. e.g. CARRYING=(1000,1001,1002).";
constexpr const char* messageHolds =
    "Expecting 1 to %i values for item identifiers held. e.g. HOLDS=(1000,1001,1002).";
constexpr const char* messageDoorStrength =
    "Door strength option \"%s\" not supported. Expecting one or more of BASH:nnnn, or FIRE:nnnn "
    "(where nnnn is an integer from 0 to 100 inclusive).";
constexpr const char* messageHealth =
    "Expecting single numeric value for health. e.g. HEALTH=(100).";


constexpr const char* soundPrefix = "SOUND:";
constexpr const char* soundNone = "SOUND:NULL";
constexpr const char* delayPrefix = "DELAY:";
constexpr const char* probabilityPrefix = "PROBABILITY:";
constexpr const char* directionPrefix = "DIRECTION:";
constexpr const char* chargePrefix = "CHARGE:";
constexpr const char* rechargeTimePrefix = "RECHARGE_TIME:";
constexpr const char* bashPrefix = "BASH:";
constexpr const char* firePrefix = "FIRE:";

constexpr uint8_t highestProbability = 100;
// Serves both as the highest number allowed and as the most values a list may have.
constexpr int highestMonsterNumber = 4;

// The options a trigger list may hold.
enum TriggerOptionBit : unsigned {
  // Each option has a bit of its own, so the masks below can combine them freely.
  OptionDestroyItem = 1u << 0,
  OptionStoreItem = 1u << 1,
  OptionDisableSelf = 1u << 2,
  OptionConstantWeight = 1u << 3,
  OptionState = 1u << 4,
  OptionDelay = 1u << 5,
  OptionProbability = 1u << 6,
  OptionAlterLocation = 1u << 7,
  OptionSound = 1u << 8,
  OptionDirection = 1u << 9,
};
constexpr unsigned wallTriggerOptions = OptionDestroyItem | OptionStoreItem | OptionDisableSelf |
                                        OptionConstantWeight | OptionState | OptionDelay |
                                        OptionProbability | OptionAlterLocation | OptionSound;
// An option outside the mask is treated like an unknown word: DIRECTION or SOUND on a hidden
// trigger is reported with messageHiddenTrigger.
constexpr unsigned hiddenTriggerOptions =
    OptionDisableSelf | OptionDelay | OptionProbability | OptionAlterLocation;
constexpr unsigned floorTriggerOptions = OptionDisableSelf | OptionConstantWeight | OptionDelay |
                                         OptionProbability | OptionAlterLocation | OptionSound |
                                         OptionDirection;

struct Flag {
  const char* word;
  unsigned bit;
  // The pointer to member lets a single loop in TriggerOption set a different field for each word.
  // A new flag needs a row in triggerFlags, a bit, and that bit in each mask that allows it.
  uint8_t ConvertTriggerOptions::*field;
};
constexpr Flag triggerFlags[] = {
    {"DESTROY_ITEM", OptionDestroyItem, &ConvertTriggerOptions::destroyItem},
    {"STORE_ITEM", OptionStoreItem, &ConvertTriggerOptions::storeItem},
    {"DISABLE_SELF", OptionDisableSelf, &ConvertTriggerOptions::disableSelf},
    {"CONSTANT_WEIGHT", OptionConstantWeight, &ConvertTriggerOptions::constantWeight},
};

struct Code {
  // Key and value are compared as one text, so a known key with an unknown value, such as STATE:C,
  // finds no entry and is reported like any other bad option.
  const char* value;  // the whole option
  uint8_t code;
};
constexpr Code stateCodes[] = {{"STATE:A", 0}, {"STATE:B", 1}};
// The codes start at 1, so a 0 in alterLocation never comes from a matched option.
constexpr Code alterLocationCodes[] = {
    {"ALTER_LOCATION:ROTATE_CLOCKWISE", 1}, {"ALTER_LOCATION:ROTATE_ANTICLOCKWISE", 2},
    {"ALTER_LOCATION:ROTATE_180", 3},       {"ALTER_LOCATION:ROTATE_NORTH", 4},
    {"ALTER_LOCATION:ROTATE_EAST", 5},      {"ALTER_LOCATION:ROTATE_SOUTH", 6},
    {"ALTER_LOCATION:ROTATE_WEST", 7},      {"ALTER_LOCATION:MOVE_FORWARD", 8},
    {"ALTER_LOCATION:MOVE_BACKWARD", 9},    {"ALTER_LOCATION:MOVE_LEFT", 10},
    {"ALTER_LOCATION:MOVE_RIGHT", 11},      {"ALTER_LOCATION:MOVE_NORTH", 12},
    {"ALTER_LOCATION:MOVE_EAST", 13},       {"ALTER_LOCATION:MOVE_SOUTH", 14},
    {"ALTER_LOCATION:MOVE_WEST", 15}};
constexpr Code rotationCodes[] = {{"ROTATE:RIGHT", 1}, {"ROTATE:180", 2},  {"ROTATE:LEFT", 3},
                                  {"ROTATE:NORTH", 4}, {"ROTATE:EAST", 5}, {"ROTATE:SOUTH", 6},
                                  {"ROTATE:WEST", 7}};
// The code is an index into modeOn and modeOver, so the three tables must keep the same order.
// ON_AND_OVER has code 2 and reads 1 from both.
constexpr Code operationModes[] = {{"ON_ONLY", 0}, {"OVER_ONLY", 1}, {"ON_AND_OVER", 2}};
constexpr uint8_t modeOn[] = {1, 0, 1};
constexpr uint8_t modeOver[] = {0, 1, 1};

template <size_t N>
bool FindCode(const Code (&codes)[N], const char* value, uint8_t* code) {
  // Without a match the caller's code is left untouched, so a default or an earlier option stays
  // in force.
  for (const Code& entry : codes) {
    if (strcmp(entry.value, value) == 0) {
      *code = entry.code;
      return true;
    }
  }
  return false;
}

}  // namespace

// A malformed token gives 0, and the callers' loops then do nothing. A list that is too long is
// reported, but its first 16 values are still read.
int VyrConvertText::SplitOptionList(const char* name, const char* token) {
  VYR_TRACE(name, token);
  int count = CTOptionParseStrings(name, token);
  CTCheckForDuplicates(count);
  return count;
}

bool VyrConvertText::SoundOption(const char* value, int16_t* sound) {
  VYR_TRACE(value);
  const char* id = AfterPrefix(value, soundPrefix);
  // The result says whether the value was a sound option, not whether the sound was found.
  // SOUND:NULL stores -1 without a lookup.
  if (id == nullptr) return false;
  *sound = strcmp(value, soundNone) == 0 ? -1 : GetSoundFromUniqueID(id);
  return true;
}

// Returns true when the value is an option this kind of trigger allows. A bad number behind a
// known prefix still returns true, as the number readers report it themselves and a second message
// would be wrong.
bool VyrConvertText::TriggerOption(const char* value, unsigned allowed,
                                   ConvertTriggerOptions* options) {
  VYR_TRACE(value, allowed);
  for (const Flag& flag : triggerFlags) {
    // The mask is tested first, so a word this trigger does not allow falls through to the end and
    // returns false.
    if ((allowed & flag.bit) != 0 && strcmp(value, flag.word) == 0) {
      options->*flag.field = 1;
      return true;
    }
  }
  if ((allowed & OptionState) != 0 && FindCode(stateCodes, value, &options->state)) return true;
  const char* rest = nullptr;
  if ((allowed & OptionDelay) != 0 && (rest = AfterPrefix(value, delayPrefix)) != nullptr) {
    // A negative delay is reported by CTShortPositive but stored all the same.
    options->delay = CTShortPositive(rest);
    return true;
  }
  if ((allowed & OptionProbability) != 0 &&
      (rest = AfterPrefix(value, probabilityPrefix)) != nullptr) {
    // Anything the byte reader returns above 100 is reported and held at 100, so 150 is stored as
    // 100.
    options->probability = CTByteRange(rest, 0, highestProbability);
    return true;
  }
  if ((allowed & OptionAlterLocation) != 0 &&
      FindCode(alterLocationCodes, value, &options->alterLocation)) {
    return true;
  }
  if ((allowed & OptionSound) != 0 && SoundOption(value, &options->sound)) return true;
  if ((allowed & OptionDirection) != 0 && (rest = AfterPrefix(value, directionPrefix)) != nullptr) {
    // The direction is passed on as the text behind the prefix; it is neither looked up nor
    // checked here.
    options->direction = rest;
    return true;
  }
  return false;
}

void VyrConvertText::TriggerOptionList(const char* name, const char* token, unsigned allowed,
                                      const char* message, ConvertTriggerOptions* options) {
  int count = SplitOptionList(name, token);
  for (int i = 0; i < count; ++i) {
    // A refused value does not end the list, so one pass reports every bad option and applies the
    // good ones.
    if (!TriggerOption(values[i], allowed, options)) ReportCritical(message, values[i]);
  }
}

void VyrConvertText::CTOptionWallTrigger(const char* name, const char* token,
                                         ConvertTriggerOptions* options) {
  VYR_TRACE(name, token);
  TriggerOptionList(name, token, wallTriggerOptions, messageWallTrigger, options);
}

void VyrConvertText::CTOptionHiddenTrigger(const char* name, const char* token,
                                           ConvertTriggerOptions* options) {
  VYR_TRACE(name, token);
  TriggerOptionList(name, token, hiddenTriggerOptions, messageHiddenTrigger, options);
}

void VyrConvertText::CTOptionFloorTrigger(const char* name, const char* token,
                                          ConvertTriggerOptions* options) {
  VYR_TRACE(name, token);
  TriggerOptionList(name, token, floorTriggerOptions, messageFloorTrigger, options);
}

void VyrConvertText::CTOptionShooter(const char* name, const char* token, int16_t* charge,
                                     int16_t* sound, int16_t* rechargeTime) {
  VYR_TRACE(name, token);
  int count = SplitOptionList(name, token);
  for (int i = 0; i < count; ++i) {
    const char* value = values[i];
    const char* rest = nullptr;
    if ((rest = AfterPrefix(value, chargePrefix)) != nullptr) {
      *charge = CTShortPositive(rest);
    } else if ((rest = AfterPrefix(value, rechargeTimePrefix)) != nullptr) {
      *rechargeTime = CTShortPositive(rest);
    } else if (!SoundOption(value, sound)) {
      ReportCritical(messageShooter, value);
    }
  }
}

void VyrConvertText::CTOptionTeleporter(const char* name, const char* token, int16_t* sound,
                                        uint8_t* rotation, uint8_t* probability) {
  VYR_TRACE(name, token);
  int count = SplitOptionList(name, token);
  for (int i = 0; i < count; ++i) {
    const char* value = values[i];
    const char* rest = nullptr;
    // The order of the tests does not matter, as no value can start with more than one of the
    // prefixes SOUND, PROBABILITY and ROTATE.
    if (SoundOption(value, sound)) continue;
    if ((rest = AfterPrefix(value, probabilityPrefix)) != nullptr) {
      *probability = CTByteRange(rest, 0, highestProbability);
    } else if (!FindCode(rotationCodes, value, rotation)) {
      ReportCritical(messageTeleporter, value);
    }
  }
}

void VyrConvertText::CTOptionMonGen(const char* name, const char* token, int16_t* rechargeTime,
                                    int16_t* sound) {
  VYR_TRACE(name, token);
  int count = SplitOptionList(name, token);
  for (int i = 0; i < count; ++i) {
    const char* value = values[i];
    const char* rest = nullptr;
    // A value taken as a sound is done with; without the continue it would reach the last branch
    // and be reported as unknown.
    if (SoundOption(value, sound)) continue;
    if ((rest = AfterPrefix(value, rechargeTimePrefix)) != nullptr) {
      *rechargeTime = CTShortPositive(rest);
    } else {
      ReportCritical(messageMonGen, value);
    }
  }
}

// Returns the numbers as a set of bits, number n being bit n - 1: NUMBERS=(1,3) gives 1 + 4 = 5. A
// refused list gives 0.
uint8_t VyrConvertText::CTOptionMonGenNumbers(const char* token) {
  VYR_TRACE(token);
  int count = CTOptionParseStrings(OptionKey::Numbers, token);
  if (count < 1 || count > highestMonsterNumber) {
    ReportCritical(messageMonGenNumbers, token);
    return 0;
  }
  // A repeated number only brings a warning, since setting the same bit twice changes nothing.
  CTCheckForDuplicates(count);
  uint8_t numbers = 0;
  for (int i = 0; i < count; ++i) {
    // The clamp keeps the shift between 0 and 3. A 7 is reported and then counts as 4, so an
    // accepted list has at least one bit set.
    numbers |= static_cast<uint8_t>(1u << (CTIntegerRange(values[i], 1, highestMonsterNumber) - 1));
  }
  return numbers;
}

// Converts the first count values of the last split; numbers must have room for that many. Entries
// behind them are not touched, so clearing those is up to the caller.
void VyrConvertText::ItemNumbers(int count, ConvertModuleQueries& module, int16_t* numbers) {
  VYR_TRACE(count);
  for (int i = 0; i < count; ++i) {
    int16_t number = module.ItemNumber(values[i]);
    // A full item table has been reported; its -1 is no item number.
    numbers[i] = number < 0 ? 0 : number;
  }
}

void VyrConvertText::CTTargets(const char* token, ConvertModuleQueries& module,
                               int16_t targets[ConvertTargetCount]) {
  VYR_TRACE(token);
  // Clearing comes before the split, so a refused list leaves no targets and a short one leaves 0
  // in the rest.
  for (int i = 0; i < ConvertTargetCount; ++i) targets[i] = 0;
  int count = CTOptionParseStrings(OptionKey::Target, token);
  // The upper limit protects the array: the split can return up to 16 values, whatever size the
  // caller's array has.
  if (count < 1 || count > ConvertTargetCount) {
    ReportCritical("%s", messageTargets);
    return;
  }
  ItemNumbers(count, module, targets);
}

void VyrConvertText::CTOpBy(const char* token, int16_t* operatedBy, uint8_t* on, uint8_t* over) {
  VYR_TRACE(token);
  int count = CTOptionParseStrings(OptionKey::OpBy, token);
  if (count < 1 || count > 2) {
    ReportCritical(messageOperationString, token);
    return;
  }
  *operatedBy = GetObjectFromUniqueID(values[0]);
  // With the object alone, on and over keep the values the caller gave them.
  if (count == 1) return;
  uint8_t mode = 0;
  // By now the object is already stored. An unknown mode is reported and leaves on and over
  // unchanged.
  if (!FindCode(operationModes, values[1], &mode)) {
    ReportCritical(messageOperationType, values[1]);
    return;
  }
  *on = modeOn[mode];
  *over = modeOver[mode];
}

// Unlike CTTargets this does not clear the array, so the entries behind the last value, or all of
// them after a refusal, stay as the caller set them.
void VyrConvertText::CTOptionCarrying(const char* token, ConvertModuleQueries& module,
                                      int16_t carried[ConvertCarriedCount]) {
  VYR_TRACE(token);
  int count = CTOptionParseStrings(OptionKey::Carrying, token);
  if (count < 1 || count > ConvertCarriedCount) {
    ReportCritical("%s", messageCarrying);
    return;
  }
  // The warning does not drop anything: an item listed twice is converted and stored twice.
  CTCheckForDuplicates(count);
  ItemNumbers(count, module, carried);
}

// The contents array needs room for the smaller of capacity and ConvertHeldCount, which is also
// the number shown in the message. Entries behind the last value are not cleared.
void VyrConvertText::CTOptionHolds(const char* token, ConvertModuleQueries& module, int capacity,
                                   int16_t* contents) {
  VYR_TRACE(token, capacity);
  int most = capacity < ConvertHeldCount ? capacity : ConvertHeldCount;
  int count = CTOptionParseStrings(OptionKey::Holds, token);
  // With a capacity of 0 no count can pass, so every list is refused.
  if (count < 1 || count > most) {
    ReportCritical(messageHolds, most);
    return;
  }
  CTCheckForDuplicates(count);
  ItemNumbers(count, module, contents);
}

// Either option may be left out, and its variable then keeps the caller's value. Numbers above
// DoorFullStrength are reported and held at it.
void VyrConvertText::CTDoorStrength(const char* token, uint8_t* bash, uint8_t* fire) {
  VYR_TRACE(token);
  int count = SplitOptionList(OptionKey::Strength, token);
  for (int i = 0; i < count; ++i) {
    const char* value = values[i];
    const char* rest = nullptr;
    if ((rest = AfterPrefix(value, bashPrefix)) != nullptr) {
      *bash = CTByteRange(rest, 0, DoorFullStrength);
    } else if ((rest = AfterPrefix(value, firePrefix)) != nullptr) {
      *fire = CTByteRange(rest, 0, DoorFullStrength);
    } else {
      ReportCritical(messageDoorStrength, value);
    }
  }
}

// Returns the health in tenths, so HEALTH=(100) gives 1000. A token without exactly one value
// gives 0.
int32_t VyrConvertText::CTOptionHealth(const char* token) {
  VYR_TRACE(token);
  if (CTOptionParseStrings(OptionKey::Health, token) != 1) {
    ReportCritical("%s", messageHealth);
    return 0;
  }
  int health = CTIntegerPositive(values[0]);
  // A health of 1 is the exception to the tenths: it is returned as 1, not 10.
  if (health == 1) return 1;
  // Held in tenths; a health too large for that saturates.
  int64_t tenths = static_cast<int64_t>(health) * 10;
  // The product is formed in 64 bits so that it can be compared at all: 214748365 gives
  // 2147483650, just over the 32-bit limit of 2147483647.
  if (tenths > std::numeric_limits<int32_t>::max()) return std::numeric_limits<int32_t>::max();
  // Needed because CTIntegerPositive reports a negative number but still returns it.
  if (tenths < std::numeric_limits<int32_t>::min()) return std::numeric_limits<int32_t>::min();
  return static_cast<int32_t>(tenths);
}
