// Trigger conditions: CONDITION=(operand,operator,operand), each operand a
// constant, an item's value, a property of the triggering member or of the
// party, a character, or an object definition.
#include <cstring>

#include "data/convert/ConvertOptionKeys.h"
#include "data/convert/ConvertModuleQueries.h"
#include "data/convert/ConvertTextWords.h"
#include "data/convert/VyrConvertText.h"
#include "data/convert/VyrConvertTextNumbers.h"
#include "data/VyrData.h"
#include "support/utilTrace.h"

// Converts a trigger condition into a pair of operands, each a kind with a value, and an operator
// code. The prefix of an operand selects its kind, and the text after the prefix is then read as a
// number, looked up in a keyword table, or resolved through the module or the object definitions.
// Each operand begins as the constant 1, and a keyword lookup that fails leaves that value in
// place beside the kind already chosen.
VYR_TRACE_MODULE("VyrConvertTextConditions")

namespace {

constexpr const char* messageCondition =
    "Trigger condition \"%s\" not supported.  Expecting 3 parameters, for example "
    "CONDITION=(xxx,xxx,xxx).";
constexpr const char* messageNumber =
    "Condition number subtype \"%s\" not supported. Expecting an integer number.";
constexpr const char* messageType =
    "Condition type \"%s\" not supported.  Expecting one of NUMBER:xxx, VALUE:xxx, TRIGGERING:xxx "
    "or PARTY:xxx.";
constexpr const char* messageTriggering = "Condition triggering subtype \"%s\" not supported.";
constexpr const char* messageParty = "Condition party subtype \"%s\" not supported.";
constexpr const char* messageCharacter = "Condition character subtype \"%s\" not supported.";
constexpr const char* messageObject = "Condition object subtype \"%s\" not supported.";

// Stored in kindA and kindB, where it tells how the value beside it is meant: a literal, an item
// number, a keyword code, a character pool index or an object.
enum ConditionKind : uint8_t {
  KindNumber = 1,
  KindValue = 2,
  KindTriggering = 3,
  KindParty = 4,
  KindCharacter = 5,
  KindObject = 6,
};

// No prefix is the beginning of another, so the order in which CTConditionType tries them does not
// matter.
constexpr const char* prefixNumber = "NUMBER:";
constexpr const char* prefixValue = "VALUE:";
constexpr const char* prefixTriggering = "TRIGGERING:";
constexpr const char* prefixParty = "PARTY:";
constexpr const char* prefixCharacter = "CHARACTER:";
constexpr const char* prefixObject = "OBJECT:";

}  // namespace

// Finds the first entry whose text equals the word exactly, including case. Entries with null text
// are skipped, so a table may have gaps. On a miss the code is left untouched, and callers rely on
// that to keep the default they set beforehand.
bool VyrConvertText::ConditionKeywordCode(const ConditionKeyword* table, int count,
                                          const char* text, int32_t* code) {
  VYR_TRACE(count, text);
  for (int i = 0; i < count; ++i) {
    if (table[i].text != nullptr && strcmp(table[i].text, text) == 0) {
      *code = table[i].code;
      return true;
    }
  }
  return false;
}

// Both operands take the same path, so any kind may stand on either side. With NUMBER:5 as the
// first part, kindA becomes 1 and valueA 5. Without exactly three parts the condition is not
// changed.
void VyrConvertText::CTCondition(const char* token, ConvertModuleQueries& module,
                                 ConvertCondition* condition) {
  VYR_TRACE(token);
  if (!SplitExactly(OptionKey::Condition, token, 3, messageCondition)) return;
  // No operand conversion splits an attribute, so the three values stay.
  CTConditionType(values[0], module, &condition->kindA, &condition->valueA);
  condition->operation = CTConditionOperation(values[1]);
  CTConditionType(values[2], module, &condition->kindB, &condition->valueB);
}

// The defaults are written first, so an operand with an unknown prefix is reported and remains the
// constant 1.
void VyrConvertText::CTConditionType(const char* operand, ConvertModuleQueries& module,
                                     uint8_t* kind, int32_t* value) {
  VYR_TRACE(operand);
  *kind = KindNumber;
  *value = 1;
  if (const char* rest = AfterPrefix(operand, prefixNumber)) {
    *value = ConvertLeadingInteger(rest);
    // Formatting the number again and comparing it with the text detects whatever the conversion
    // skipped or normalised: 12 comes back the same, but 007 comes back as 7 and is reported. The
    // converted value is kept either way.
    if (ConvertFormatInteger(*value) != rest) ReportCritical(messageNumber, rest);
  } else if (const char* rest = AfterPrefix(operand, prefixValue)) {
    *kind = KindValue;
    // A full item table gives no item.
    int16_t item = module.ItemNumber(rest);
    *value = item < 0 ? 0 : item;
  } else if (const char* rest = AfterPrefix(operand, prefixTriggering)) {
    *kind = KindTriggering;
    CTConditionTypeTriggering(rest, value);
  } else if (const char* rest = AfterPrefix(operand, prefixParty)) {
    *kind = KindParty;
    CTConditionTypeParty(rest, value);
  } else if (const char* rest = AfterPrefix(operand, prefixCharacter)) {
    *kind = KindCharacter;
    CTConditionTypeCharacter(module, rest, value);
  } else if (const char* rest = AfterPrefix(operand, prefixObject)) {
    *kind = KindObject;
    CTConditionTypeObject(rest, value);
  } else {
    ReportCritical(messageType, operand);
  }
}

void VyrConvertText::CTConditionTypeTriggering(const char* text, int32_t* value) {
  VYR_TRACE(text);
  if (!ConditionKeywordCode(data->memberKeywords, MemberKeywordCount, text, value)) {
    ReportCritical(messageTriggering, text);
  }
}

void VyrConvertText::CTConditionTypeParty(const char* text, int32_t* value) {
  VYR_TRACE(text);
  if (!ConditionKeywordCode(data->partyKeywords, PartyKeywordCount, text, value)) {
    ReportCritical(messageParty, text);
  }
}

// The value is an index into the character pool, found by the module from the text after the
// prefix.
void VyrConvertText::CTConditionTypeCharacter(const ConvertModuleQueries& module, const char* text,
                                              int32_t* value) {
  VYR_TRACE(text);
  if (!module.CharacterPoolIndex(text, value)) ReportCritical(messageCharacter, text);
}

void VyrConvertText::CTConditionTypeObject(const char* text, int32_t* value) {
  VYR_TRACE(text);
  *value = GetObjectFromUniqueID(text);
  // A lookup result of -1 stands both for no object and for an unknown ID. The two words for none
  // tell them apart: with either, -1 is what the text asked for and nothing is reported.
  if (*value == -1 && strcmp(text, noneNull) != 0 && strcmp(text, noneMinus) != 0) {
    ReportCritical(messageObject, text);
  }
}

// The code starts at 0 and the lookup leaves it alone on a miss, so a word that is not in the
// operator table gives 0. Codes have to fit in eight bits, since the cast keeps only the low byte
// and 256 would turn into 0.
uint8_t VyrConvertText::CTConditionOperation(const char* text) {
  VYR_TRACE(text);
  int32_t code = 0;
  ConditionKeywordCode(data->operatorKeywords, OperatorKeywordCount, text, &code);
  return static_cast<uint8_t>(code);
}
