// Keyword values of the dungeon text: each converter knows its words and
// codes; an unknown word is reported and gives the converter's fallback.
#include <cstring>
#include <array>
#include <iterator>
#include <utility>

#include "data/convert/ConvertOptionKeys.h"
#include "data/convert/TilePositionWords.h"
#include "data/convert/VyrConvertText.h"
#include "support/utilTrace.h"

// Maps the words of dungeon texts to the small codes stored for them, by exact lookup in constant
// tables. Most converters go through KeywordCode, which reports an unknown word and returns a
// fallback, so their callers get a usable code in either case. CTSoundScope and CTActionType
// instead write through a pointer and leave the target alone when the text does not fit.
// Converters that take a whole token first extract the text between its brackets.
VYR_TRACE_MODULE("VyrConvertTextKeywords")

struct ConvertKeyword {
  // Compared whole and with case, so neither "north" nor "NORTHEAST" matches "NORTH".
  const char* word;
  // One byte wide, which the door state HACKED uses up to its limit of 255.
  uint8_t code;
};

namespace {

constexpr const char* messageTrueFalse = "String \"%s\" not supported. Expecting TRUE or FALSE.";
constexpr const char* messageDirection =
    "String \"%s\" not supported. Expecting NORTH, EAST, SOUTH or WEST.";
constexpr const char* messageTilePos =
    "String \"%s\" not supported. Expecting NORTH, NORTHEAST, EAST, SOUTHEAST, SOUTH, SOUTHWEST, "
    "WEST, NORTHWEST or CENTRE.";
constexpr const char* messageDoorState =
    "String \"%s\" not supported. Expecting OPENED, CLOSED or HACKED.";
constexpr const char* messageInvisible =
    "String \"%s\" not supported. Expecting VISIBLE, INVISIBLE, ACTIVE, INACTIVE, OPENED or "
    "CLOSED.";
constexpr const char* messageEndGameCondition =
    "String \"%s\" not supported. Expecting NONE, FUSE_UMBRAK or ESCAPE.";
constexpr const char* messageReincarnateType =
    "String \"%s\" not supported. Expecting HALF, LARGE_DECREASE, MEDIUM_DECREASE, "
    "SMALL_DECREASE, NO_CHANGE, SMALL_INCREASE, MEDIUM_INCREASE, LARGE_INCREASE or DOUBLE.";
constexpr const char* messageShooterDouble =
    "String \"%s\" not supported. Expecting TYPE=(xxx) where xxx is one of SINGLE, LEFT, RIGHT "
    "or DOUBLE.";
constexpr const char* messageSpeechType =
    "String \"%s\" not supported. Expecting one of TYPE=(PARTY), TYPE=(SYSTEM) or TYPE=(INFO).";
constexpr const char* messageDamageTypeUnknown =
    "Damage type \"%s\" not supported. Expecting one of HEALTH, STAMINA, MANA or POISON. e.g. "
    "TYPE=(HEALTH).";
constexpr const char* messageDamageTypeCount =
    "Expecting damage type HEALTH, STAMINA, MANA or POISON. e.g. TYPE=(HEALTH).";
constexpr const char* messageSoundScope =
    "Sound scope \"%s\" not supported. Expecting either SCOPE=(DUNGEON) or SCOPE=(LEVEL).";
constexpr const char* messageActionTypeUnknown =
    "Action type \"%s\" not supported. Expected one of FIGHTER, NINJA, PRIEST or WIZARD.";
constexpr const char* messageActionTypeCount =
    "Method type \"%s\" not supported. Expecting single type e.g. TYPE=(xxx).";


constexpr ConvertKeyword trueFalseWords[] = {{"TRUE", 1}, {"FALSE", 0}};
// Numbered clockwise from north.
constexpr ConvertKeyword directionWords[] = {{"NORTH", 0}, {"EAST", 1}, {"SOUTH", 2}, {"WEST", 3}};
// Each word at its position's number.
template <size_t... Position>
constexpr std::array<ConvertKeyword, sizeof...(Position)> NumberedWords(
    const char* const (&words)[sizeof...(Position)], std::index_sequence<Position...>) {
  // Expands to one entry for each index, so words[2] is paired with code 2. Reordering the word
  // list therefore changes the codes that texts convert to.
  return {{{words[Position], static_cast<uint8_t>(Position)}...}};
}
constexpr auto tilePosWords =
    NumberedWords(TilePositionWords, std::make_index_sequence<TilePositionWordCount>());
// OPEN and OPENED are synonyms. The codes must stay equal to those in the doorStates table of the
// object properties, which writes the same three states.
constexpr ConvertKeyword doorStateWords[] = {
    {"OPEN", 8}, {"OPENED", 8}, {"CLOSED", 0}, {"HACKED", 255}};
// Three pairs of opposites share one flag: 1 stands for invisible, inactive or closed, 0 for
// visible, active or open.
constexpr ConvertKeyword invisibleWords[] = {{"INVISIBLE", 1}, {"INACTIVE", 1}, {"CLOSED", 1},
                                             {"VISIBLE", 0},   {"ACTIVE", 0},   {"OPEN", 0},
                                             {"OPENED", 0}};
constexpr ConvertKeyword endGameWords[] = {{"NONE", 0}, {"FUSE_UMBRAK", 1}, {"ESCAPE", 2}};
// Codes start at 1 and NO_CHANGE sits in the middle at 5, which is also the fallback of
// CTReincarnateType.
constexpr ConvertKeyword reincarnateWords[] = {
    {"HALF", 1},      {"LARGE_DECREASE", 2}, {"MEDIUM_DECREASE", 3}, {"SMALL_DECREASE", 4},
    {"NO_CHANGE", 5}, {"SMALL_INCREASE", 6}, {"MEDIUM_INCREASE", 7}, {"LARGE_INCREASE", 8},
    {"DOUBLE", 9}};
constexpr ConvertKeyword shooterWords[] = {{"SINGLE", 0}, {"LEFT", 1}, {"RIGHT", 2}, {"DOUBLE", 3}};
constexpr ConvertKeyword speechWords[] = {{"PARTY", 1}, {"SYSTEM", 2}, {"INFO", 3}};
// These codes are not consecutive, so they cannot be derived from a word's place in the table.
constexpr ConvertKeyword damageWords[] = {
    {"HEALTH", 10}, {"STAMINA", 11}, {"MANA", 12}, {"POISON", 7}};
constexpr ConvertKeyword scopeWords[] = {{"DUNGEON", 0}, {"LEVEL", 1}};
constexpr ConvertKeyword actionTypeWords[] = {
    {"FIGHTER", 1}, {"NINJA", 2}, {"PRIEST", 3}, {"WIZARD", 4}};

// No damage word has this code, so CTDamageType returns it only for text it could not convert.
constexpr uint8_t damageFallback = 4;

// The code of the first keyword equal to the text.
bool FindKeyword(const ConvertKeyword* words, size_t count, const char* text, uint8_t* code) {
  // On a miss the caller's code is left untouched, which KeywordCode relies on for its fallback.
  for (size_t i = 0; i < count; ++i) {
    if (strcmp(words[i].word, text) == 0) {
      *code = words[i].code;
      return true;
    }
  }
  return false;
}

}  // namespace

// The text is what gets looked up, while named is what the message quotes. They differ where a
// value was taken out of a token and the report should show the whole token.
uint8_t VyrConvertText::KeywordCode(const ConvertKeyword* words, size_t count, const char* text,
                                    const char* message, const char* named, uint8_t fallback) {
  VYR_TRACE(text, named, fallback);
  // Set before the search, since FindKeyword writes only on a match.
  uint8_t code = fallback;
  if (!FindKeyword(words, count, text, &code)) ReportCritical(message, named);
  return code;
}

// An unknown word is reported and counts as TRUE.
bool VyrConvertText::CTTrueFalse(const char* text) {
  VYR_TRACE(text);
  return KeywordCode(trueFalseWords, std::size(trueFalseWords), text, messageTrueFalse, text, 1) !=
         0;
}

// An unknown word gives 0, which is NORTH.
uint8_t VyrConvertText::CTDirection(const char* text) {
  VYR_TRACE(text);
  return KeywordCode(directionWords, std::size(directionWords), text, messageDirection, text, 0);
}

// An unknown word gives 0, the first entry of TilePositionWords.
uint8_t VyrConvertText::CTTilePos(const char* text) {
  VYR_TRACE(text);
  return KeywordCode(tilePosWords.data(), tilePosWords.size(), text, messageTilePos, text, 0);
}

// An unknown word gives 0, which is CLOSED.
uint8_t VyrConvertText::CTDoorState(const char* text) {
  VYR_TRACE(text);
  return KeywordCode(doorStateWords, std::size(doorStateWords), text, messageDoorState, text, 0);
}

// An unknown word gives false, the same as VISIBLE, ACTIVE or OPEN.
bool VyrConvertText::CTInvisible(const char* text) {
  VYR_TRACE(text);
  return KeywordCode(invisibleWords, std::size(invisibleWords), text, messageInvisible, text, 0) !=
         0;
}

// An unknown word gives 0, which is NONE.
uint8_t VyrConvertText::CTEndGameCondition(const char* text) {
  VYR_TRACE(text);
  return KeywordCode(endGameWords, std::size(endGameWords), text, messageEndGameCondition, text, 0);
}

uint8_t VyrConvertText::CTReincarnateType(const char* text) {
  VYR_TRACE(text);
  return KeywordCode(reincarnateWords, std::size(reincarnateWords), text, messageReincarnateType,
                     text, 5);
}

// An unknown type gives 3, which is DOUBLE; the report quotes the whole token.
uint8_t VyrConvertText::CTShooterDouble(const char* token) {
  VYR_TRACE(token);
  return KeywordCode(shooterWords, std::size(shooterWords), CTOptionString(OptionKey::Type, token),
                     messageShooterDouble, token, 3);
}

// An unknown type gives 1, which is PARTY.
uint8_t VyrConvertText::CTSpeechType(const char* token) {
  VYR_TRACE(token);
  return KeywordCode(speechWords, std::size(speechWords), CTOptionString(OptionKey::Type, token),
                     messageSpeechType, token, 1);
}

uint8_t VyrConvertText::CTDamageType(const char* token) {
  VYR_TRACE(token);
  // The count is checked apart from the word so that a wrong number of values gets its own
  // message; both failures return the same fallback.
  if (CTOptionParseStrings(OptionKey::Type, token) != 1) {
    ReportCritical("%s", messageDamageTypeCount);
    return damageFallback;
  }
  return KeywordCode(damageWords, std::size(damageWords), values[0], messageDamageTypeUnknown,
                     values[0], damageFallback);
}

// There is no fallback: after a report the scope keeps the value the caller gave it. The key comes
// from the caller, so the attribute need not be called the same everywhere.
void VyrConvertText::CTSoundScope(const char* name, const char* token, uint8_t* scope) {
  VYR_TRACE(name, token, scope);
  uint8_t code = 0;
  // The count is tested first, so values[0] is read only when this token supplied it.
  if (CTOptionParseStrings(name, token) == 1 &&
      FindKeyword(scopeWords, std::size(scopeWords), values[0], &code)) {
    *scope = code;
  } else {
    ReportCritical(messageSoundScope, token);
  }
}

void VyrConvertText::CTActionType(const char* token, uint8_t* type) {
  VYR_TRACE(token, type);
  if (CTOptionParseStrings(OptionKey::Type, token) != 1) {
    ReportCritical(messageActionTypeCount, token);
    return;
  }
  // Searching into a local keeps the caller's type unchanged until a word has matched.
  uint8_t code = 0;
  if (FindKeyword(actionTypeWords, std::size(actionTypeWords), values[0], &code)) {
    *type = code;
  } else {
    ReportCritical(messageActionTypeUnknown, values[0]);
  }
}
