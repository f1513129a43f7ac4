/*
 * Checks the converter's basic building blocks: splitting NAME=(...) tokens into values, reading
 * numbers with and without limits, and mapping keywords to codes. The tests feed rows of input,
 * expected result and expected messages to RunCases, with small helpers building the messages that
 * quote the input. Refused input often still yields a value, so a row states both the value and
 * the messages. The last test repeats some real numbers under a locale with a decimal comma, which
 * a scoped object switches on and takes back.
 */
#include <clocale>
#include <cstdlib>
#include <string>
#include <vector>

#include "data/tests/ConvertCaseTable.h"
#include "data/convert/tests/ConvertMessages.h"
#include "support/tests/TempFolder.h"

VYR_TRACE_MODULE("VyrConvertTextScalarsTest")

namespace {

// The token comes first and the attribute name second. Both are quoted in the message, since the
// name the converter asked for may differ from the one in the token, as with LEVEL=(1) read as
// SIZE.
const std::string malformed(const std::string& token, const std::string& name) {
  return "Attribute identifier \"" + token + "\" not supported. Expecting string of form " + name +
         "=(xxxx).";
}
std::string tooMany(const std::string& token) {
  return "String \"" + token + "\" not supported. Expecting 1 to 16 comma delimited values.";
}
// Expected from the single-value options for no value and for two. A malformed token draws it too,
// after the syntax message, because a failed split counts as no values.
const std::string singleValue = "Expecting single numeric value.";

// Gives an empty text for a count of 0 or less, as the loop then does not run.
std::string Repeat(const std::string& text, int count) {
  std::string list;
  for (int i = 0; i < count; ++i) list += text;
  return list;
}

class VyrConvertTextScalars : public ConvertCaseTable {};

TEST_F(VyrConvertTextScalars, AttributeSyntax) {
  // Dots between the name and the equals sign are filler, so SIZE....= matches SIZE. Another
  // letter there does not, nor does the bare name without an equals sign.
  const ConvertCase::Converter match{"CTMatchIdentifier SIZE", [&](const char* token) {
                                       return Text(convert->CTMatchIdentifier("SIZE", token));
                                     }};
  // The split returns just the number of values. Values receives that number and reads the texts
  // from where the split left them, so it has to run before another split.
  const ConvertCase::Converter splitSize{
      "CTOptionParseStrings SIZE",
      [&](const char* token) { return Values(convert->CTOptionParseStrings("SIZE", token)); }};
  const ConvertCase::Converter split{"CTOptionParseStrings A", [&](const char* token) {
                                       return Values(convert->CTOptionParseStrings("A", token));
                                     }};
  // Returns the text between the brackets untouched, with its blanks and commas. A refused token
  // gives the word NULL_STRING, which keeps it apart from the empty text of NAME=().
  const ConvertCase::Converter raw{"CTOptionString NAME", [&](const char* token) {
                                     return std::string(convert->CTOptionString("NAME", token));
                                   }};
  const ConvertCase::Converter duplicates{"CTCheckForDuplicates", [&](const char* token) {
                                            // The duplicate check is handed a count and no texts,
                                            // so it works on the values of the split just before
                                            // it and the order of these calls matters.
                                            int count = convert->CTOptionParseStrings("A", token);
                                            convert->CTCheckForDuplicates(count);
                                            return Values(count);
                                          }};
  // Sixteen times "v," plus "last" makes 17 values, one over the limit, so "last" is dropped and a
  // message follows. The next text has 15 plus 1 and just fits. The rows hold pointers from
  // c_str(), so both strings must live until RunCases returns.
  const std::string seventeen = "A=(" + Repeat("v,", 16) + "last)";
  const std::string sixteen = "A=(" + Repeat("v,", 15) + "last)";
  // Blanks around a value are trimmed, tabs are not. A=() has no values, but A=(   ) has one empty
  // value. Duplicates are compared by the part before the colon, pair by pair: X, X:1 and X:2 form
  // three pairs and so three messages, while DELAY and DELAYED differ.
  RunCases({
      {match, "SIZE....=(32,32)", "1", {}},
      {match, "SIZE=(1)", "1", {}},
      {match, "SIZEX=(1)", "0", {}},
      {match, "SIZE", "0", {}},
      {splitSize, "SIZE....=(32,32)", "2:[32][32]", {}},
      {splitSize, "SIZE=(32,32", "0:", {malformed("SIZE=(32,32", "SIZE")}},
      {splitSize, "SIZE(32,32)", "0:", {malformed("SIZE(32,32)", "SIZE")}},
      {splitSize, "SIZE.=32)", "0:", {malformed("SIZE.=32)", "SIZE")}},
      {splitSize, "LEVEL=(1)", "0:", {malformed("LEVEL=(1)", "SIZE")}},
      {split, "A=()", "0:", {}},
      {split, "A=( x , y )", "2:[x][y]", {}},
      {split, "A=(\tx\t)", "1:[\tx\t]", {}},
      {split, "A=(x,,y)", "2:[x][y]", {}},
      {split, "A=(x,)", "2:[x][]", {}},
      {split, "A=( ,x)", "2:[][x]", {}},
      {split, "A=(   )", "1:[]", {}},
      {split, "A=(f(x),y)", "2:[f(x)][y]", {}},
      // A comma right after the bracket: the first empty value never moves on.
      {split, "A=(,x)", "16:" + Repeat("[]", 16), {tooMany("A=(,x)")}},
      {split, sixteen.c_str(), "16:" + Repeat("[v]", 15) + "[last]", {}},
      {split, seventeen.c_str(), "16:" + Repeat("[v]", 16), {tooMany(seventeen)}},
      {raw, "NAME...=( raw, text )", " raw, text ", {}},
      {raw, "NAME=()", "", {}},
      {raw, "NAME=(x", "NULL_STRING", {malformed("NAME=(x", "NAME")}},
      {raw, "TITLE=(x)", "NULL_STRING", {malformed("TITLE=(x)", "NAME")}},
      {duplicates,
       "A=(DELAY:10,DELAY:20)",
       "2:[DELAY:10][DELAY:20]",
       {},
       {"Found duplicate parameter \"DELAY\". Was this intended?"}},
      {duplicates,
       "A=(X,X:1,X:2)",
       "3:[X][X:1][X:2]",
       {},
       std::vector<std::string>(3, "Found duplicate parameter \"X\". Was this intended?")},
      {duplicates, "A=(DELAY:1,DELAYED:1,SOUND:DELAY)", "3:[DELAY:1][DELAYED:1][SOUND:DELAY]", {}},
  });
}

TEST_F(VyrConvertTextScalars, Numbers) {
  // The value is returned even when the text is reported. Four leading zeros pass and a fifth is
  // refused, as 000042 and 0000042 show. A number too large ends at the 32-bit maximum,
  // 2147483647.
  const ConvertCase::Converter integer{
      "CTInteger", [&](const char* text) { return Text(convert->CTInteger(text)); }};
  // Stricter than CTInteger on zeros, since 007 is reported. The lowest text accepted is -32767;
  // -32768 comes back intact but with a message. 40000 wraps to 40000 - 65536 = -25536.
  const ConvertCase::Converter shortInteger{
      "CTShort", [&](const char* text) { return Text(convert->CTShort(text)); }};
  // What does not fit keeps its low eight bits, so 256 becomes 0 and -1 becomes 255, with a
  // message in both cases.
  const ConvertCase::Converter byte{"CTByte",
                                    [&](const char* text) { return Text(convert->CTByte(text)); }};
  // The accepted rows have one digit after the point: 4.0 passes, while 2 and 4.25 are reported
  // although their values are right. Reading stops at the first character that does not belong, so
  // 2,5 gives 2.
  const ConvertCase::Converter real{
      "CTDouble", [&](const char* text) { return Text(convert->CTDouble(text)); }};
  // A number outside the limits is moved to the nearer one, so 5 becomes 4. The syntax check
  // reports first and the limit check after it, which is why +9 draws two messages in that order.
  const ConvertCase::Converter integerRange{"CTIntegerRange 0..4", [&](const char* text) {
                                              return Text(convert->CTIntegerRange(text, 0, 4));
                                            }};
  const ConvertCase::Converter shortRange{"CTShortRange -10..100", [&](const char* text) {
                                            return Text(convert->CTShortRange(text, -10, 100));
                                          }};
  // The text becomes a byte before the limits are applied: 150 fits a byte and is lowered to 100,
  // but 300 is already 300 - 256 = 44 when it is compared.
  const ConvertCase::Converter byteRange{"CTByteRange 0..100", [&](const char* text) {
                                           return Text(convert->CTByteRange(text, 0, 100));
                                         }};
  // Unlike the range versions this one does not correct the number: -3 is reported and still
  // returned as -3.
  const ConvertCase::Converter integerPositive{"CTIntegerPositive", [&](const char* text) {
                                                 return Text(convert->CTIntegerPositive(text));
                                               }};
  const ConvertCase::Converter shortPositive{
      "CTShortPositive", [&](const char* text) { return Text(convert->CTShortPositive(text)); }};
  // The option versions first take the value out of N=(...) and then convert it like the plain
  // ones. They return 0 when there is not exactly one value.
  const ConvertCase::Converter optionInteger{"CTOptionInteger", [&](const char* token) {
                                               return Text(convert->CTOptionInteger("N", token));
                                             }};
  const ConvertCase::Converter optionShort{
      "CTOptionShort", [&](const char* token) { return Text(convert->CTOptionShort("N", token)); }};
  const ConvertCase::Converter optionByte{
      "CTOptionByte", [&](const char* token) { return Text(convert->CTOptionByte("N", token)); }};
  const ConvertCase::Converter optionIntegerRange{
      "CTOptionIntegerRange 1..4",
      [&](const char* token) { return Text(convert->CTOptionIntegerRange("N", token, 1, 4)); }};
  const ConvertCase::Converter optionShortRange{
      "CTOptionShortRange 1..4",
      [&](const char* token) { return Text(convert->CTOptionShortRange("N", token, 1, 4)); }};
  RunCases({
      {integer, "42", "42", {}},
      {integer, "0042", "42", {}},
      {integer, "000042", "42", {}},
      {integer, "0000042", "42", {notInteger("0000042")}},
      {integer, "0", "0", {}},
      {integer, "00000", "0", {}},
      {integer, "+5", "5", {notInteger("+5")}},
      {integer, "0-5", "-5", {}},
      {integer, "-05", "-5", {notInteger("-05")}},
      {integer, "12abc", "12", {notInteger("12abc")}},
      {integer, "abc", "0", {notInteger("abc")}},
      {integer, "", "0", {notInteger("")}},
      {integer, " 7", "7", {notInteger(" 7")}},
      {integer, "-2147483648", "-2147483648", {}},
      {integer, "99999999999", "2147483647", {notInteger("99999999999")}},
      {shortInteger, "-32767", "-32767", {}},
      {shortInteger, "-32768", "-32768", {notShort("-32768")}},
      {shortInteger, "40000", "-25536", {notShort("40000")}},
      {shortInteger, "007", "7", {notShort("007")}},
      {byte, "255", "255", {}},
      {byte, "256", "0", {notByte("256")}},
      {byte, "-1", "255", {notByte("-1")}},
      {real, "4.0", "4", {}},
      {real, "-0.5", "-0.5", {}},
      {real, "2", "2", {notDouble("2")}},
      {real, "4.25", "4.25", {notDouble("4.25")}},
      {real, "1e2", "100", {notDouble("1e2")}},
      {real, "2,5", "2", {notDouble("2,5")}},
      {real, "0x10", "0", {notDouble("0x10")}},
      {real, "inf", "0", {notDouble("inf")}},
      {integerRange, "3", "3", {}},
      {integerRange, "5", "4", {outOfRange("5", 0, 4)}},
      {integerRange, "+9", "4", {notInteger("+9"), outOfRange("+9", 0, 4)}},
      {shortRange, "-40", "-10", {outOfRange("-40", -10, 100)}},
      {byteRange, "100", "100", {}},
      {byteRange, "150", "100", {outOfRange("150", 0, 100)}},
      // The low byte of 300 lies inside the range.
      {byteRange, "300", "44", {notByte("300")}},
      {integerPositive,
       "-3",
       "-3",
       {"String \"-3\" not supported. Expecting an integer with a value 0 or greater."}},
      {shortPositive,
       "-3",
       "-3",
       {"String \"-3\" not supported. Expecting an integer with a value 0 to 32767."}},
      {optionInteger, "N=(0012)", "12", {}},
      {optionInteger, "N=(1,2)", "0", {singleValue}},
      {optionInteger, "N=()", "0", {singleValue}},
      {optionInteger, "N=(1", "0", {malformed("N=(1", "N"), singleValue}},
      {optionShort, "N=(40000)", "-25536", {notShort("40000")}},
      {optionByte, "N..=(7)", "7", {}},
      {optionIntegerRange, "N=(9)", "4", {outOfRange("9", 1, 4)}},
      {optionShortRange, "N=(0)", "1", {outOfRange("0", 1, 4)}},
  });
}

TEST_F(VyrConvertTextScalars, Keywords) {
  // The fallback is 1, so text that is not recognised counts as TRUE. Case matters: "True" is
  // reported.
  const ConvertCase::Converter trueFalse{
      "CTTrueFalse", [&](const char* text) { return Text(convert->CTTrueFalse(text)); }};
  // The code is the place in the message's list, counted from 0, so WEST is 3. An unknown word
  // gives 0, which is also the place of NORTH, and the message is then what tells them apart.
  const ConvertCase::Converter direction{
      "CTDirection", [&](const char* text) { return Text(convert->CTDirection(text)); }};
  // The codes do not follow the order of the message: NORTHWEST is 0, SOUTHEAST 2 and CENTRE 8.
  // The fallback 0 therefore equals NORTHWEST.
  const ConvertCase::Converter tilePos{
      "CTTilePos", [&](const char* text) { return Text(convert->CTTilePos(text)); }};
  const ConvertCase::Converter doorState{
      "CTDoorState", [&](const char* text) { return Text(convert->CTDoorState(text)); }};
  const ConvertCase::Converter invisible{
      "CTInvisible", [&](const char* text) { return Text(convert->CTInvisible(text)); }};
  const ConvertCase::Converter endGame{"CTEndGameCondition", [&](const char* text) {
                                         return Text(convert->CTEndGameCondition(text));
                                       }};
  // DOUBLE is ninth in the message's list and has code 9. The fallback 5 is the place of NO_CHANGE
  // in the same list.
  const ConvertCase::Converter reincarnate{"CTReincarnateType", [&](const char* text) {
                                             return Text(convert->CTReincarnateType(text));
                                           }};
  // An unknown type falls back to 3. With a wrong attribute name the token draws the syntax
  // message and then this converter's own.
  const ConvertCase::Converter shooter{
      "CTShooterDouble", [&](const char* token) { return Text(convert->CTShooterDouble(token)); }};
  const ConvertCase::Converter speech{
      "CTSpeechType", [&](const char* token) { return Text(convert->CTSpeechType(token)); }};
  const ConvertCase::Converter damage{
      "CTDamageType", [&](const char* token) { return Text(convert->CTDamageType(token)); }};
  // This converter writes through a pointer and has no fallback, so the 9 is still there after a
  // refusal. Two valid scopes in one token are refused as well.
  const ConvertCase::Converter scope{"CTSoundScope (was 9)", [&](const char* token) {
                                       uint8_t code = 9;
                                       convert->CTSoundScope("SCOPE", token, &code);
                                       return Text(code);
                                     }};
  // An empty list and an unknown word draw different messages, the first quoting the whole token
  // and the second the word, and both leave the 9.
  const ConvertCase::Converter actionType{"CTActionType (was 9)", [&](const char* token) {
                                            uint8_t code = 9;
                                            convert->CTActionType(token, &code);
                                            return Text(code);
                                          }};
  // Holds the end of the message; the row puts the quoted input in front of it.
  const std::string tilePosMessage =
      "not supported. Expecting NORTH, NORTHEAST, EAST, SOUTHEAST, SOUTH, SOUTHWEST, WEST, "
      "NORTHWEST or CENTRE.";
  const std::string shooterMessage =
      "not supported. Expecting TYPE=(xxx) where xxx is one of SINGLE, LEFT, RIGHT or DOUBLE.";
  // Expected for no type and for two types, both of which give the fallback 4. A single unknown
  // word gives 4 too, but with a message that quotes it.
  const std::string damageCount =
      "Expecting damage type HEALTH, STAMINA, MANA or POISON. e.g. TYPE=(HEALTH).";
  RunCases({
      {trueFalse, "FALSE", "0", {}},
      {trueFalse, "True", "1", {"String \"True\" not supported. Expecting TRUE or FALSE."}},
      {direction, "WEST", "3", {}},
      {direction,
       "west",
       "0",
       {"String \"west\" not supported. Expecting NORTH, EAST, SOUTH or WEST."}},
      {tilePos, "NORTHWEST", "0", {}},
      {tilePos, "SOUTHEAST", "2", {}},
      {tilePos, "CENTRE", "8", {}},
      {tilePos, "CENTER", "0", {"String \"CENTER\" " + tilePosMessage}},
      {doorState, "OPEN", "8", {}},
      {doorState, "HACKED", "255", {}},
      {doorState,
       "AJAR",
       "0",
       {"String \"AJAR\" not supported. Expecting OPENED, CLOSED or HACKED."}},
      {invisible, "CLOSED", "1", {}},
      {invisible, "OPENED", "0", {}},
      {invisible,
       "HIDDEN",
       "0",
       {"String \"HIDDEN\" not supported. Expecting VISIBLE, INVISIBLE, ACTIVE, INACTIVE, OPENED "
        "or CLOSED."}},
      {endGame, "FUSE_UMBRAK", "1", {}},
      {endGame,
       "WIN",
       "0",
       {"String \"WIN\" not supported. Expecting NONE, FUSE_UMBRAK or ESCAPE."}},
      {reincarnate, "DOUBLE", "9", {}},
      {reincarnate,
       "TRIPLE",
       "5",
       {"String \"TRIPLE\" not supported. Expecting HALF, LARGE_DECREASE, MEDIUM_DECREASE, "
        "SMALL_DECREASE, NO_CHANGE, SMALL_INCREASE, MEDIUM_INCREASE, LARGE_INCREASE or DOUBLE."}},
      {shooter, "TYPE=(LEFT)", "1", {}},
      {shooter, "TYPE..=(SINGLE)", "0", {}},
      {shooter, "TYPE=(BOTH)", "3", {"String \"TYPE=(BOTH)\" " + shooterMessage}},
      {shooter,
       "KIND=(LEFT)",
       "3",
       {malformed("KIND=(LEFT)", "TYPE"), "String \"KIND=(LEFT)\" " + shooterMessage}},
      {speech, "TYPE=(INFO)", "3", {}},
      {speech,
       "TYPE=(info)",
       "1",
       {"String \"TYPE=(info)\" not supported. Expecting one of TYPE=(PARTY), TYPE=(SYSTEM) or "
        "TYPE=(INFO)."}},
      {damage, "TYPE=(POISON)", "7", {}},
      {damage,
       "TYPE=(FIRE)",
       "4",
       {"Damage type \"FIRE\" not supported. Expecting one of HEALTH, STAMINA, MANA or POISON. "
        "e.g. TYPE=(HEALTH)."}},
      {damage, "TYPE=(HEALTH,MANA)", "4", {damageCount}},
      {damage, "TYPE=()", "4", {damageCount}},
      {scope, "SCOPE=(LEVEL)", "1", {}},
      {scope, "SCOPE=(DUNGEON)", "0", {}},
      {scope,
       "SCOPE=(ROOM)",
       "9",
       {"Sound scope \"SCOPE=(ROOM)\" not supported. Expecting either SCOPE=(DUNGEON) or "
        "SCOPE=(LEVEL)."}},
      {scope,
       "SCOPE=(LEVEL,DUNGEON)",
       "9",
       {"Sound scope \"SCOPE=(LEVEL,DUNGEON)\" not supported. Expecting either SCOPE=(DUNGEON) "
        "or SCOPE=(LEVEL)."}},
      {actionType, "TYPE=(NINJA)", "2", {}},
      {actionType,
       "TYPE=(BARD)",
       "9",
       {"Action type \"BARD\" not supported. Expected one of FIGHTER, NINJA, PRIEST or WIZARD."}},
      {actionType,
       "TYPE=()",
       "9",
       {"Method type \"TYPE=()\" not supported. Expecting single type e.g. TYPE=(xxx)."}},
  });
}

// Switches LC_NUMERIC to a locale that writes decimals with a comma, for
// the life of the object: an installed one, or one generated into a
// temporary folder when the system can make it.
class CommaDecimalLocale {
 public:
  CommaDecimalLocale() {
    // A null name asks for the current locale without changing it.
    const char* saved = setlocale(LC_NUMERIC, nullptr);
    // Copied at once, because a later setlocale call may overwrite the text behind the returned
    // pointer. Use also needs it to go back when a locale turns out unsuitable.
    previous = saved != nullptr ? saved : "C";
    // The same locale is spelled differently from system to system, so several names are tried and
    // the first that gives a comma is kept.
    for (const char* name :
         {"de_DE.UTF-8", "de_DE.utf8", "de_DE", "fr_FR.UTF-8", "fr_FR.utf8", "fr_FR"}) {
      if (Use(name)) return;
    }
    std::string command =
        "localedef -i de_DE -f UTF-8 " + (folder / "de_DE.UTF-8") + " >/dev/null 2>&1";
    // A failed build leaves active false and the environment as it was, so the destructor has just
    // the locale to set back.
    if (std::system(command.c_str()) != 0) return;
    const char* path = getenv("LOCPATH");
    // The old path is copied before setenv, which may invalidate the pointer from getenv.
    if (path != nullptr) savedLocalePath = path;
    hadLocalePath = path != nullptr;
    // LOCPATH is where glibc looks for locales, so it has to point to the folder before Use asks
    // for the name.
    setenv("LOCPATH", folder.Path().c_str(), 1);
    movedLocalePath = true;
    Use("de_DE.UTF-8");
  }
  ~CommaDecimalLocale() {
    // Runs before the members are destroyed, so the temporary folder is still there while the
    // process switches away from the locale in it.
    setlocale(LC_NUMERIC, previous.c_str());
    if (!movedLocalePath) return;
    // A variable that was set but empty is not the same as one that was absent, so the two cases
    // are restored differently.
    if (hadLocalePath) {
      setenv("LOCPATH", savedLocalePath.c_str(), 1);
    } else {
      unsetenv("LOCPATH");
    }
  }
  // A copy would restore the locale and the environment a second time, perhaps in the middle of
  // the other object's life.
  CommaDecimalLocale(const CommaDecimalLocale&) = delete;
  CommaDecimalLocale& operator=(const CommaDecimalLocale&) = delete;

  // True once a decimal comma is really in force; the test reads it to decide whether it can run.
  bool active = false;

 private:
  bool Use(const char* name) {
    if (setlocale(LC_NUMERIC, name) == nullptr) return false;
    // A locale that loads need not use a comma, so the decimal point in force is checked and the
    // former locale put back if it is something else.
    active = std::string(localeconv()->decimal_point) == ",";
    if (!active) setlocale(LC_NUMERIC, previous.c_str());
    return active;
  }

  TempFolder folder;
  std::string previous;
  std::string savedLocalePath;
  // Has a meaning only once movedLocalePath is true; until then the destructor leaves the
  // environment alone.
  bool hadLocalePath = false;
  bool movedLocalePath = false;
};

TEST_F(VyrConvertTextScalars, RealNumbersIgnoreTheUserLocale) {
  // The locale applies to the whole process, so the object's scope limits it to this test. It is
  // also taken back when the test is skipped, since the skip returns from the function.
  CommaDecimalLocale locale;
  if (!locale.active) GTEST_SKIP() << "no locale with a decimal comma on this machine";
  const ConvertCase::Converter real{
      "CTDouble", [&](const char* text) { return Text(convert->CTDouble(text)); }};
  // A reader that followed the locale would stop at the point and turn -12.5 into -12, and it
  // would take 2,0 as a complete number. Since 2,0 gives 2 either way, the expected message is
  // what shows that the comma was not accepted.
  RunCases({
      {real, "2.0", "2", {}},
      {real, "-12.5", "-12.5", {}},
      {real, "2,0", "2", {notDouble("2,0")}},
  });
}

}  // namespace
