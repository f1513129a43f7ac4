/*
 * Checks how a CONDITION=(operand,operator,operand) token becomes two kind and value pairs and an
 * operator code. The fixture supplies a fake module with known characters and item identifiers,
 * which CTCondition consults for CHARACTER and VALUE operands, while OBJECT operands are looked up
 * in the catalogue. Condition flattens the result to text so that each row can compare all five
 * fields at once; a second test calls the operand and operator converters directly.
 */
#include <string>
#include <vector>

#include "data/convert/tests/ConvertResourceTable.h"
#include "data/convert/tests/FakeConvertModule.h"

VYR_TRACE_MODULE("VyrConvertTextConditionsTest")

namespace {

class VyrConvertTextConditions : public ConvertResourceTable {
 protected:
  void SetUp() override {
    ConvertResourceTable::SetUp();
    module.characters = {{"CHAR_POOL", 3}, {"CHAR_MEMBER", 7}};
    module.numbers["1000"] = 12;
    // Must match the highest number entered above, because the fake numbers a new identifier by
    // adding one to it. VALUE:2000 thus becomes 13; left at 0, the counter would give it 1.
    module.lastIdentifierSlot = 12;
  }

  // "kindA,valueA,operator,kindB,valueB" after converting from 9s.
  std::string Condition(const char* token) {
    // Starts from 9s so that a token refused as a whole shows up as five untouched fields.
    ConvertCondition condition{9, 9, 9, 9, 9};
    convert->CTCondition(token, module, &condition);
    return Text(condition.kindA) + "," + Text(condition.valueA) + "," + Text(condition.operation) +
           "," + Text(condition.kindB) + "," + Text(condition.valueB);
  }

  FakeConvertModule module;
};

TEST_F(VyrConvertTextConditions, Conditions) {
  const ConvertCase::Converter condition{"CTCondition",
                                         [&](const char* token) { return Condition(token); }};
  const std::string wrongCount =
      "Trigger condition \"CONDITION=(NUMBER:1,EQUAL_TO)\" not supported.  Expecting 3 "
      "parameters, for example CONDITION=(xxx,xxx,xxx).";
  // An operand that cannot be resolved still gets a value. Unknown triggering, party and character
  // names give 1, an unknown object gives -1, and an unknown type becomes NUMBER:1. The unknown
  // object produces two messages, the lookup's own and then the condition's, whereas OBJECT:NULL
  // and OBJECT:- give -1 quietly. Odd numbers are reported but read as far as they go: "+7x" gives
  // 7 and an empty one 0.
  RunCases({
      // The default condition of an item line: always true, and quiet.
      {condition, "CONDITION=(NUMBER:1,EQUALS,NUMBER:1)", "1,1,0,1,1", {}},
      {condition, "CONDITION=(PARTY:MEMBERS,GREATER_THAN,NUMBER:2)", "4,3,2,1,2", {}},
      {condition, "CONDITION=(NUMBER:1,LIKE,NUMBER:1)", "1,1,0,1,1", {}},
      {condition, "CONDITION=(NUMBER:-4,NAND,NUMBER:0)", "1,-4,10,1,0", {}},
      {condition,
       "CONDITION=(NUMBER:01,EQUAL_TO,NUMBER:1)",
       "1,1,0,1,1",
       {"Condition number subtype \"01\" not supported. Expecting an integer number."}},
      {condition,
       "CONDITION=(NUMBER:+7x,NOT_EQUAL_TO,NUMBER:)",
       "1,7,1,1,0",
       {"Condition number subtype \"+7x\" not supported. Expecting an integer number.",
        "Condition number subtype \"\" not supported. Expecting an integer number."}},
      // Known identifiers keep their number; new ones are numbered on first mention.
      {condition, "CONDITION=(VALUE:1000,EQUAL_TO,VALUE:2000)", "2,12,0,2,13", {}},
      {condition, "CONDITION=(VALUE:NULL,EQUAL_TO,NUMBER:0)", "2,0,0,1,0", {}},
      // A full item table gives no item; the module has already reported it.
      {condition, "CONDITION=(VALUE:FULL,EQUAL_TO,NUMBER:0)", "2,0,0,1,0", {}},
      {condition,
       "CONDITION=(TRIGGERING:MEMBER_HEALTH_MAX,LESS_THAN,TRIGGERING:X)",
       "3,35,4,3,1",
       {}},
      {condition,
       "CONDITION=(TRIGGERING:member_health,LESS_THAN,PARTY:HIGHEST)",
       "3,1,4,4,1",
       {"Condition triggering subtype \"member_health\" not supported.",
        "Condition party subtype \"HIGHEST\" not supported."}},
      // The pool is searched first, then the party.
      {condition, "CONDITION=(CHARACTER:CHAR_POOL,OR,CHARACTER:CHAR_MEMBER)", "5,3,6,5,7", {}},
      {condition,
       "CONDITION=(CHARACTER:NOBODY,AND,NUMBER:1)",
       "5,1,7,1,1",
       {"Condition character subtype \"NOBODY\" not supported."}},
      {condition, "CONDITION=(OBJECT:O1,EQUAL_TO,OBJECT:NULL)", "6,1,0,6,-1", {}},
      {condition, "CONDITION=(OBJECT:-,EQUAL_TO,NUMBER:1)", "6,-1,0,1,1", {}},
      {condition,
       "CONDITION=(OBJECT:NO_SUCH,EQUAL_TO,NUMBER:1)",
       "6,-1,0,1,1",
       {NotFound("Object", "NO_SUCH"), "Condition object subtype \"NO_SUCH\" not supported."}},
      {condition,
       "CONDITION=(ITEM:1000,EQUAL_TO,NUMBER:1)",
       "1,1,0,1,1",
       {"Condition type \"ITEM:1000\" not supported.  Expecting one of NUMBER:xxx, VALUE:xxx, "
        "TRIGGERING:xxx or PARTY:xxx."}},
      {condition, "CONDITION=(NUMBER:1,EQUAL_TO)", "9,9,9,9,9", {wrongCount}},
      {condition,
       "CONDITION=NUMBER:1",
       "9,9,9,9,9",
       {Malformed("CONDITION=NUMBER:1", "CONDITION"),
        "Trigger condition \"CONDITION=NUMBER:1\" not supported.  Expecting 3 parameters, for "
        "example CONDITION=(xxx,xxx,xxx)."}},
  });
}

// Called directly, these converters report a miss and leave the caller's value alone, so 42
// survives all three calls. The 1 seen for such misses in the table above is therefore not written
// by them.
TEST_F(VyrConvertTextConditions, OperandsLeaveTheirValueWhenNothingMatches) {
  int32_t value = 42;
  convert->CTConditionTypeParty("NOTHING", &value);
  convert->CTConditionTypeTriggering("NOTHING", &value);
  convert->CTConditionTypeCharacter(module, "NOBODY", &value);
  EXPECT_EQ(value, 42);
  EXPECT_EQ(Criticals().size(), 3u);
  // Walks the keyword table itself, so an operator added there is covered without a new row.
  for (int i = 0; i < OperatorKeywordCount; ++i) {
    EXPECT_EQ(convert->CTConditionOperation(data->operatorKeywords[i].text),
              data->operatorKeywords[i].code);
  }
}

}  // namespace
