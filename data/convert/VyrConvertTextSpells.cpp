// Attributes of spells and attack methods: runes, methods, sounds, times and
// the action they start.
#include <cstring>
#include <iterator>

#include "data/convert/ConvertOptionKeys.h"
#include "data/convert/ConvertOptionList.h"
#include "data/convert/VyrConvertText.h"
#include "data/convert/VyrConvertTextNumbers.h"
#include "support/utilTrace.h"

// Turns the attributes of spells and attack methods into packed runes, identifier numbers and
// times. Each reader splits its token into the shared values buffers and then converts them by
// position, except for the method sounds, which go by key. A list with too many values, or not the
// exact number asked for, is refused as a whole. The readers that fill the caller's variables then
// leave them as they were, so the caller should set defaults first. The rune readers return 0
// instead.
VYR_TRACE_MODULE("VyrConvertTextSpells")

namespace {

constexpr const char* messageFirstRune =
    "First rune \"%s\" not supported. Expecting one of KE, DU, SY, TIR, WAM or BU.";
constexpr const char* messageSecondRune =
    "Second rune \"%s\" not supported. Expecting one of HOV, NI, SOLM, UG, FEL or TUV.";
constexpr const char* messageThirdRune =
    "Third rune \"%s\" not supported. Expecting one of PY, NEM, SURA, WOLK, JE or KIV.";
constexpr const char* messageRunes =
    "RUNE string \"%s\" not supported. Expecting up to 3 parameters e.g. RUNES=(BU,SOLM,JE).";
constexpr const char* messageInscribedRunes =
    "Rune string \"%s\" not supported. Expecting 4 numeric strings for inscribed runes. e.g. "
    "%s=(100000,000001,001000,000010).";
constexpr const char* messageMethods = "Expecting a maximum of 3 method unique identifiers.";
constexpr const char* messageMethodSounds =
    "Method sounds option \"%s\" not supported. Expecting one or more of SUCCESS:sss or "
    "FAILURE:sss where sss is a sound Unique Identifier .";
constexpr const char* messageSixSounds = "Expecting 6 sound unique identifiers.";
constexpr const char* messageSixIntegers = "Expecting 6 integers.";
constexpr const char* messageAction =
    "Action string \"%s\" not supported. Expecting 3 parameters e.g. ACTION=(aaa,ooo,ooo) where "
    "aaa is an action and ooo is an object.";

constexpr int runesPerPosition = 6;
constexpr const char* firstRunes[runesPerPosition] = {"KE", "DU", "SY", "TIR", "WAM", "BU"};
constexpr const char* secondRunes[runesPerPosition] = {"HOV", "NI", "SOLM", "UG", "FEL", "TUV"};
constexpr const char* thirdRunes[runesPerPosition] = {"PY", "NEM", "SURA", "WOLK", "JE", "KIV"};

struct RunePosition {
  const char* const* names;
  // The weights 1, 16 and 256 give each position its own hexadecimal digit. Codes run from 0 to 6,
  // so the sums never carry from one digit into the next.
  int32_t weight;
  const char* message;
};
// The order is that of the values in the token: entry i reads values[i].
constexpr RunePosition runePositions[] = {
    {firstRunes, 1, messageFirstRune},
    {secondRunes, 16, messageSecondRune},
    {thirdRunes, 256, messageThirdRune},
};

constexpr int inscribedRuneStrings = 4;
constexpr int runesPerString = 6;

// Code 1 .. 6 of the rune name in its list, 0 when it is not there.
int32_t RuneCode(const char* const* names, const char* text) {
  for (int i = 0; i < runesPerPosition; ++i) {
    // The comparison is exact, including case. Counting from 1 leaves 0 free to mean an unknown
    // name.
    if (strcmp(names[i], text) == 0) return i + 1;
  }
  return 0;
}

// The six decimal digits of a, hundred-thousands first, as six bits
// (any non-zero digit set) starting at bit first.
int32_t DigitBits(int a, int first) {
  // Each remainder drops the higher digits and the comparison then tests the digit left in front.
  // For 100010 the first and fifth entries are true, so with first at 6 the bits 6 and 10 are set,
  // which makes 1088. A negative number sets none.
  const bool set[runesPerString] = {a > 99999,       a % 100000 > 9999, a % 10000 >= 1000,
                                    a % 1000 >= 100, a % 100 > 9,       a % 10 > 0};
  int32_t bits = 0;
  for (int k = 0; k < runesPerString; ++k) {
    if (set[k]) bits |= int32_t{1} << (first + k);
  }
  return bits;
}

}  // namespace

// Packs up to three runes into one number. BU, SOLM and JE have the codes 6, 3 and 5, which gives
// 6 + 48 + 1280 = 1334, or 0x536. A shorter list is accepted and leaves the digits of the later
// positions at 0.
int32_t VyrConvertText::CTRunes(const char* token) {
  VYR_TRACE(token);
  int count = CTOptionParseStrings(OptionKey::Runes, token);
  // A fourth value has no entry in runePositions, so the list is refused before the loop can index
  // past the table.
  if (count >= static_cast<int>(std::size(runePositions)) + 1) {
    ReportCritical(messageRunes, token);
    return 0;
  }
  int32_t runes = 0;
  for (int i = 0; i < count; ++i) {
    const RunePosition& position = runePositions[i];
    int32_t code = RuneCode(position.names, values[i]);
    // An unknown rune is reported and adds 0, while the other runes of the list still count.
    if (code == 0) ReportCritical(position.message, values[i]);
    runes += code * position.weight;
  }
  return runes;
}

// Packs four strings of six digits into 24 bits, string j taking the six bits from 6 * j up. The
// example in the message, (100000,000001,001000,000010), sets the bits 0, 11, 14 and 22, which
// makes 4212737.
int32_t VyrConvertText::CTOptionRunes(const char* name, const char* token) {
  VYR_TRACE(name, token);
  if (CTOptionParseStrings(name, token) != inscribedRuneStrings) {
    ReportCritical(messageInscribedRunes, token, name);
    return 0;
  }
  int32_t runes = 0;
  for (int j = 0; j < inscribedRuneStrings; ++j) {
    // CTInteger would not do here: 000001 has five zeros in front, one more than it allows. A
    // string that is no number brings no message from this loop.
    runes |= DigitBits(ConvertLeadingInteger(values[j]), runesPerString * j);
  }
  return runes;
}

void VyrConvertText::MethodList(const char* name, const char* token,
                                int16_t methods[ConvertMethodCount]) {
  VYR_TRACE(name, token);
  int count = CTOptionParseStrings(name, token);
  if (count > ConvertMethodCount) {
    ReportCritical("%s", messageMethods);
    return;
  }
  // The array is reset only once the count is accepted, so too long a list keeps the caller's
  // methods. A malformed token counts as 0 values and leaves all entries at -1.
  for (int i = 0; i < ConvertMethodCount; ++i) methods[i] = -1;
  for (int i = 0; i < count; ++i) methods[i] = GetMethodFromUniqueID(values[i]);
}

// This and the next three readers differ only in the key they look for; the limit and the -1
// filling are those of MethodList.
void VyrConvertText::CTMethods(const char* token, int16_t methods[ConvertMethodCount]) {
  VYR_TRACE(token);
  MethodList(OptionKey::Methods, token, methods);
}

void VyrConvertText::CTMethodsClose(const char* token, int16_t methods[ConvertMethodCount]) {
  VYR_TRACE(token);
  MethodList(OptionKey::MethodsClose, token, methods);
}

void VyrConvertText::CTMethodsRanged(const char* token, int16_t methods[ConvertMethodCount]) {
  VYR_TRACE(token);
  MethodList(OptionKey::MethodsRanged, token, methods);
}

void VyrConvertText::CTMethodsMovement(const char* token, int16_t methods[ConvertMethodCount]) {
  VYR_TRACE(token);
  MethodList(OptionKey::MethodsMovement, token, methods);
}

void VyrConvertText::CTMethodSounds(const char* token, int16_t* success, int16_t* failure) {
  VYR_TRACE(token);
  // The handlers write through the caller's pointers and capture those by reference, so the table
  // must not be used after this method returns.
  const ConvertOption options[] = {
      {"SUCCESS:", [&](const char* s) { *success = GetSoundFromUniqueID(s); }},
      {"FAILURE:", [&](const char* s) { *failure = GetSoundFromUniqueID(s); }},
  };
  ApplyOptionList(OptionKey::Sounds, token, options, std::size(options), messageMethodSounds);
}

void VyrConvertText::CTSpellCastSounds(const char* token, int16_t sounds[ConvertSpellSoundCount]) {
  VYR_TRACE(token);
  if (SplitExactly(OptionKey::CastSounds, token, ConvertSpellSoundCount, messageSixSounds)) {
    SoundValues(0, ConvertSpellSoundCount, sounds);
  }
}

void VyrConvertText::CTSpellFailSounds(const char* token, int16_t sounds[ConvertSpellSoundCount]) {
  VYR_TRACE(token);
  if (SplitExactly(OptionKey::FailSounds, token, ConvertSpellSoundCount, messageSixSounds)) {
    SoundValues(0, ConvertSpellSoundCount, sounds);
  }
}

void VyrConvertText::CTSpellTime(const char* token, int16_t times[ConvertSpellSoundCount]) {
  VYR_TRACE(token);
  if (!SplitExactly(OptionKey::Time, token, ConvertSpellSoundCount, messageSixIntegers)) return;
  // CTShortPositive does not split anything, so values stays intact through the loop. A negative
  // time is reported but still stored as it was read.
  for (int i = 0; i < ConvertSpellSoundCount; ++i) times[i] = CTShortPositive(values[i]);
}

void VyrConvertText::CTAction(const char* token, int16_t* action, int16_t* object1,
                              int16_t* object2) {
  VYR_TRACE(token);
  if (!SplitExactly(OptionKey::Action, token, 3, messageAction)) return;
  *action = GetActionFromUniqueID(values[0]);
  *object1 = GetObjectFromUniqueID(values[1]);
  *object2 = GetObjectFromUniqueID(values[2]);
}

// Differs from CTAction in keeping the two objects as text instead of looking up their numbers.
void VyrConvertText::CTActionEx(const char* token, int16_t* action, char** object1,
                                char** object2) {
  VYR_TRACE(token);
  if (!SplitExactly(OptionKey::Action, token, 3, messageAction)) return;
  *action = GetActionFromUniqueID(values[0]);
  // The text lies in a buffer that the next split overwrites, so the caller is not given a pointer
  // to values itself.
  KeepText(object1, values[1]);
  KeepText(object2, values[2]);
}
