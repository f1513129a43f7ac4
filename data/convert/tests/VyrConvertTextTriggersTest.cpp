/*
 * Runs tables of option strings through the converter's parsers for triggers, shooters,
 * teleporters, generators, item lists, doors and health. Each parser is wrapped in a lambda that
 * presets the outputs, calls the parser and joins the results into one comma-separated string. A
 * row gives the wrapper, the input, the expected string and the expected messages, with duplicate
 * notices in a separate last list. The fixture registers the objects and sounds that the rows
 * name, and its fake module numbers item identifiers across the rows of a test, so the order of
 * those rows matters.
 */
#include <string>
#include <vector>

#include "data/tests/ConvertCaseTable.h"
#include "data/convert/tests/ConvertMessages.h"
#include "data/convert/tests/FakeConvertModule.h"

VYR_TRACE_MODULE("VyrConvertTextTriggersTest")

namespace {

// The key is the part before the colon for options such as DELAY:5, but the whole value in plain
// lists such as NUMBERS=(2,2).
std::string duplicate(const std::string& key) {
  return "Found duplicate parameter \"" + key + "\". Was this intended?";
}
// The value is the whole option with its key, such as "STATE:C". The wall, hidden and floor
// wordings list different options, so a row also shows which parser refused the input.
std::string wallTrigger(const std::string& value) {
  return "Wall trigger option \"" + value +
         "\" not supported. Expecting one or more of DESTROY_ITEM, DISABLE_SELF, CONSTANT_WEIGHT, "
         "STATE:A, STATE:B, SOUND:ssss, ALTER_LOCATION:lll, DELAY:nnnn (where nnnn is an integer) "
         "or PROBABILITY:nnnn (where nnnn is an integer from 0 to 100).";
}
std::string hiddenTrigger(const std::string& value) {
  return "Hidden trigger option \"" + value +
         "\" not supported. Expecting one or more of DISABLE_SELF, ALTER_LOCATION:lll, DELAY:nnnn "
         "(where nnnn is an integer) or PROBABILITY:nnnn (where nnnn is an integer from 0 to "
         "100).";
}
std::string floorTrigger(const std::string& value) {
  return "Floor trigger option \"" + value +
         "\" not supported. Expecting one or more of DISABLE_SELF, CONSTANT_WEIGHT, SOUND:ssss, "
         "ALTER_LOCATION:lll, DIRECTION:dddd (where dddd is NORTH, EAST, SOUTH or WEST), "
         "DELAY:nnnn (where nnnn is an integer) or PROBABILITY:nnnn (where nnnn is an integer "
         "from 0 to 100).";
}
// Takes the complete input, OPBY= included, because the list is refused as a whole. An unknown
// type after a good object name has another message, spelled out in its row.
std::string opByString(const std::string& token) {
  return "Operation string \"" + token +
         "\" not supported. Expecting one string defining what operates this object optionally "
         "followed by one of ON_ONLY, OVER_ONLY or ON_AND_OVER. e.g. OPBY=(PARTY) or "
         "OPBY=(MISC_GEM_ORANGE,OVER_ONLY).";
}
// The count messages for targets, carried items and held items do not quote the input, so these
// two can be constants.
const std::string targetsCount =
    "Expecting 1 to 8 values for item identifiers for this trigger to target. e.g. "
    "TARGET=(1000,1001,1002).";
const std::string carryingCount =
    "Expecting 1 to 8 values for item identifiers carried. e.g. CARRYING=(1000,1001,1002).";
// The limit in the text follows the container: a capacity of 4 gives "Expecting 1 to 4".
std::string holdsCount(int most) {
  return "Expecting 1 to " + std::to_string(most) +
         " values for item identifiers held. e.g. HOLDS=(1000,1001,1002).";
}

class VyrConvertTextTriggers : public ConvertCaseTable {
 protected:
  void SetUp() override {
    ConvertCaseTable::SetUp();
    // Objects 1 and 2, sound 1: slot 0 of each table holds a stand-in.
    data->CreateNewObject(Id("OBJECT_ZERO"));
    data->CreateNewObject(Id("PARTY"));
    data->CreateNewObject(Id("MISC_GEM_ORANGE"));
    data->CreateNewSound(Id("SOUND_ZERO"));
    data->CreateNewSound(Id("SOUND_CLICK"));
    // The expected strings contain these numbers, for instance "2,0,1" for the gem. A fatal
    // failure here keeps the test body from running against shifted tables.
    ASSERT_EQ(convert->GetObjectFromUniqueID("MISC_GEM_ORANGE"), 2);
    ASSERT_EQ(convert->GetSoundFromUniqueID("SOUND_CLICK"), 1);
  }

  // A trigger's options as the items section defaults them, shown in the
  // order destroy, store, disable, weight, delay, probability, alter,
  // sound, state, direction.
  static ConvertTriggerOptions Defaults() {
    // Probability starts at 100, sound at -1 for none, and direction at null. An option that is
    // absent or refused leaves its field at this value, so "OPTIONS=()" shows the defaults
    // unchanged.
    return ConvertTriggerOptions{0, 0, 0, 0, 0, 100, 0, -1, 0, nullptr};
  }
  // A null direction is shown as "-", since a null pointer must not be appended to a string. The
  // parentheses around that choice are needed because + binds tighter than the conditional
  // operator.
  static std::string Show(const ConvertTriggerOptions& o) {
    return Text(o.destroyItem) + "," + Text(o.storeItem) + "," + Text(o.disableSelf) + "," +
           Text(o.constantWeight) + "," + Text(o.delay) + "," + Text(o.probability) + "," +
           Text(o.alterLocation) + "," + Text(o.sound) + "," + Text(o.state) + "," +
           (o.direction != nullptr ? o.direction : "-");
  }
  // The comma goes before each number but the first, so 1, 2, 1 becomes "1,2,1" and a count of 0
  // gives an empty string.
  static std::string List(const int16_t* numbers, int count) {
    std::string text;
    for (int i = 0; i < count; ++i) text += (i > 0 ? "," : "") + Text(numbers[i]);
    return text;
  }

  // As a member it keeps its numbering through the rows of one test; the next test gets a new
  // fixture and starts over.
  FakeConvertModule module;
};

TEST_F(VyrConvertTextTriggers, TriggerOptionLists) {
  // Options are built afresh on each call, so nothing set by one row can show up in the next.
  const ConvertCase::Converter wall{"CTOptionWallTrigger", [&](const char* token) {
                                      ConvertTriggerOptions options = Defaults();
                                      convert->CTOptionWallTrigger("OPTIONS", token, &options);
                                      return Show(options);
                                    }};
  const ConvertCase::Converter hidden{"CTOptionHiddenTrigger", [&](const char* token) {
                                        ConvertTriggerOptions options = Defaults();
                                        convert->CTOptionHiddenTrigger("OPTIONS", token, &options);
                                        return Show(options);
                                      }};
  const ConvertCase::Converter floor{"CTOptionFloorTrigger", [&](const char* token) {
                                       ConvertTriggerOptions options = Defaults();
                                       convert->CTOptionFloorTrigger("OPTIONS", token, &options);
                                       return Show(options);
                                     }};
  // A repeated key is noted and the later value wins: DELAY:5,DELAY:10 stores 10. A refused option
  // does not stop the list, as the row with three refusals and an unknown sound shows. Names are
  // case-sensitive, so rotate_180 is refused where ROTATE_180 gives 3. DELAY:-2 is reported but
  // still stored, while a wrong word before the equals sign means that no option is applied.
  RunCases({
      {wall, "OPTIONS=()", "0,0,0,0,0,100,0,-1,0,-", {}},
      {wall,
       "OPTIONS=(DESTROY_ITEM,STORE_ITEM,DISABLE_SELF,CONSTANT_WEIGHT,STATE:B)",
       "1,1,1,1,0,100,0,-1,1,-",
       {}},
      {wall, "OPTIONS=(DELAY:5,DELAY:10)", "0,0,0,0,10,100,0,-1,0,-", {}, {duplicate("DELAY")}},
      {wall,
       "OPTIONS=(PROBABILITY:150,ALTER_LOCATION:ROTATE_180,SOUND:SOUND_CLICK)",
       "0,0,0,0,0,100,3,1,0,-",
       {outOfRange("150", 0, 100)}},
      {wall,
       "OPTIONS=(SOUND:SOUND_CLICK,SOUND:NULL)",
       "0,0,0,0,0,100,0,-1,0,-",
       {},
       {duplicate("SOUND")}},
      {wall,
       "OPTIONS=(ALTER_LOCATION:rotate_180,STATE:C,DIRECTION:EAST,SOUND:SOUND_NONE)",
       "0,0,0,0,0,100,0,-1,0,-",
       {wallTrigger("ALTER_LOCATION:rotate_180"), wallTrigger("STATE:C"),
        wallTrigger("DIRECTION:EAST"), "Sound not found - SOUND_NONE"}},
      {wall,
       "OPTIONS=(DELAY:-2)",
       "0,0,0,0,-2,100,0,-1,0,-",
       {"String \"-2\" not supported. Expecting an integer with a value 0 to 32767."}},
      {wall,
       "OPTION=(DELAY:1)",
       "0,0,0,0,0,100,0,-1,0,-",
       {"Attribute identifier \"OPTION=(DELAY:1)\" not supported. Expecting string of form "
        "OPTIONS=(xxxx)."}},
      {hidden,
       "OPTIONS=(DISABLE_SELF,DELAY:3,PROBABILITY:50,ALTER_LOCATION:MOVE_WEST)",
       "0,0,1,0,3,50,15,-1,0,-",
       {}},
      {hidden,
       "OPTIONS=(CONSTANT_WEIGHT,SOUND:SOUND_CLICK)",
       "0,0,0,0,0,100,0,-1,0,-",
       {hiddenTrigger("CONSTANT_WEIGHT"), hiddenTrigger("SOUND:SOUND_CLICK")}},
      {floor,
       "OPTIONS=(DIRECTION:WEST,CONSTANT_WEIGHT,SOUND:SOUND_CLICK,ALTER_LOCATION:MOVE_FORWARD)",
       "0,0,0,1,0,100,8,1,0,WEST",
       {}},
      {floor,
       "OPTIONS=(DESTROY_ITEM,STATE:A)",
       "0,0,0,0,0,100,0,-1,0,-",
       {floorTrigger("DESTROY_ITEM"), floorTrigger("STATE:A")}},
  });
}

TEST_F(VyrConvertTextTriggers, ShootersTeleportersAndGenerators) {
  const ConvertCase::Converter shooter{
      "CTOptionShooter", [&](const char* token) {
        // The 7 marks an output the parser did not write, as no row expects a parser to store 7.
        // "7,-1,7" therefore means that only the sound was set.
        int16_t charge = 7, sound = 7, recharge = 7;
        convert->CTOptionShooter("SHOOTER", token, &charge, &sound, &recharge);
        return Text(charge) + "," + Text(sound) + "," + Text(recharge);
      }};
  const ConvertCase::Converter teleporter{
      "CTOptionTeleporter", [&](const char* token) {
        // Shown as sound, rotation, probability, whatever the order in the input. ROTATE:180 gives
        // 2 and ROTATE:LEFT gives 3; the unknown ROTATE:UP leaves the 7 in place.
        int16_t sound = 7;
        uint8_t rotation = 7, probability = 7;
        convert->CTOptionTeleporter("TELEPORTER", token, &sound, &rotation, &probability);
        return Text(sound) + "," + Text(rotation) + "," + Text(probability);
      }};
  const ConvertCase::Converter generator{"CTOptionMonGen", [&](const char* token) {
                                           // The recharge time comes first in the result, then the
                                           // sound. When the time is given twice the second one
                                           // stays, so 1 followed by 2 shows "2,7".
                                           int16_t recharge = 7, sound = 7;
                                           convert->CTOptionMonGen("GENERATOR", token, &recharge,
                                                                   &sound);
                                           return Text(recharge) + "," + Text(sound);
                                         }};
  // The result is a bit mask in which number n sets bit n - 1: (1,3) gives 1 + 4 = 5 and (1,2,3,4)
  // gives 15. A 5 is reported and then held to the limit of 4, hence 8. A repeated 2 sets its bit
  // once and gives 2. An empty list or one of more than four values gives 0.
  const ConvertCase::Converter numbers{"CTOptionMonGenNumbers", [&](const char* token) {
                                         return Text(convert->CTOptionMonGenNumbers(token));
                                       }};
  const std::string numbersMessage =
      "not supported. Expecting 1 to 4 numeric values for possible monster numbers to "
      "generate. e.g. NUMBERS=(1,2,3,4).";
  RunCases({
      {shooter, "SHOOTER=(CHARGE:3,RECHARGE_TIME:40,SOUND:SOUND_CLICK)", "3,1,40", {}},
      // SOUND:NULL goes through the lookup, which answers none silently.
      {shooter, "SHOOTER=(SOUND:NULL)", "7,-1,7", {}},
      {shooter,
       "SHOOTER=(CHARGES:3)",
       "7,7,7",
       {"Shooter option \"CHARGES:3\" not supported. Expecting one or more of CHARGE:nnnn, "
        "RECHARGE_TIME:nnnn or SOUND:ssss."}},
      {teleporter, "TELEPORTER=(SOUND:NULL,ROTATE:180,PROBABILITY:25)", "-1,2,25", {}},
      {teleporter, "TELEPORTER=(ROTATE:LEFT,SOUND:SOUND_CLICK)", "1,3,7", {}},
      {teleporter,
       "TELEPORTER=(ROTATE:UP)",
       "7,7,7",
       {"Teleporter option \"ROTATE:UP\" not supported. Expecting one or more of SOUND:ssss, "
        "ROTATE:rrrr (where rrrr is NORTH, EAST, SOUTH, WEST, LEFT, RIGHT or 180) or "
        "PROBABILITY:nnnn (where nnnn is an integer from 0 to 100)."}},
      {generator, "GENERATOR=(SOUND:SOUND_CLICK,RECHARGE_TIME:12)", "12,1", {}},
      {generator,
       "GENERATOR=(RECHARGE_TIME:1,RECHARGE_TIME:2,CHARGE:1)",
       "2,7",
       {"Monster generator option \"CHARGE:1\" not supported. Expecting one or more of "
        "SOUND:ssss, or RECHARGE_TIME:nnnn (where nnnn is an integer)."},
       {duplicate("RECHARGE_TIME")}},
      {numbers, "NUMBERS=(1,3)", "5", {}},
      {numbers, "NUMBERS=(1,2,3,4)", "15", {}},
      {numbers, "NUMBERS=(5)", "8", {outOfRange("5", 1, 4)}},
      {numbers, "NUMBERS=(2,2)", "2", {}, {duplicate("2")}},
      {numbers,
       "NUMBERS=(1,2,3,4,1)",
       "0",
       {"Monster number string \"NUMBERS=(1,2,3,4,1)\" " + numbersMessage}},
      {numbers, "NUMBERS=()", "0", {"Monster number string \"NUMBERS=()\" " + numbersMessage}},
  });
}

TEST_F(VyrConvertTextTriggers, TargetsOperatorsAndItemLists) {
  const ConvertCase::Converter targets{"CTTargets", [&](const char* token) {
                                         int16_t numbers[ConvertTargetCount];
                                         // The 77 shows which slots the parser writes. CTTargets
                                         // fills the whole array: slots without an item become 0,
                                         // even when the list is refused for its length.
                                         for (int16_t& n : numbers) n = 77;
                                         convert->CTTargets(token, module, numbers);
                                         return List(numbers, ConvertTargetCount);
                                       }};
  const ConvertCase::Converter opBy{"CTOpBy", [&](const char* token) {
                                      int16_t object = 77;
                                      // Starts as on only, which is also what a lone object name
                                      // shows. An unknown type keeps these two flags but the
                                      // object is still stored; with three values nothing is
                                      // stored and the 77 remains. An unknown object is stored as
                                      // -1.
                                      uint8_t on = 1, over = 0;
                                      convert->CTOpBy(token, &object, &on, &over);
                                      return Text(object) + "," + Text(on) + "," + Text(over);
                                    }};
  const ConvertCase::Converter carrying{"CTOptionCarrying", [&](const char* token) {
                                          int16_t carried[ConvertCarriedCount];
                                          // Unlike the targets, only as many slots are written as
                                          // the list has items, so the rest keep 77 and a caller
                                          // has to preset the array. A list of nine is refused
                                          // before any slot is touched.
                                          for (int16_t& n : carried) n = 77;
                                          convert->CTOptionCarrying(token, module, carried);
                                          return List(carried, ConvertCarriedCount);
                                        }};
  const ConvertCase::Converter holds4{"CTOptionHolds capacity 4", [&](const char* token) {
                                        // The array has exactly the capacity passed to the parser,
                                        // and a fifth item refuses the whole list instead of being
                                        // cut off.
                                        int16_t contents[4] = {77, 77, 77, 77};
                                        convert->CTOptionHolds(token, module, 4, contents);
                                        return List(contents, 4);
                                      }};
  const ConvertCase::Converter holds20{"CTOptionHolds capacity 20", [&](const char* token) {
                                         int16_t contents[20];
                                         for (int16_t& n : contents) n = 77;
                                         convert->CTOptionHolds(token, module, 20, contents);
                                         return List(contents, 20);
                                       }};
  // A container of more than 16 slots takes at most 16 items: a longer list
  // is cut by the splitter, which reports it.
  const std::string seventeen = "HOLDS=(1,2,3,4,5,6,7,8,9,10,11,12,13,14,15,16,17)";
  // The first sixteen of the seventeen identifiers are stored, and the last four slots keep their
  // 77.
  const std::string sixteenHeld = "6,7,8,9,10,11,12,13,14,15,16,17,18,19,20,21,77,77,77,77";
  // The numbering runs on from row to row: 1000 and 1001 take 1 and 2, 2000 and 2001 take 3 and 4,
  // 3000 takes 5, and the long list starts at 6. Lists refused for their length use up no numbers,
  // so adding or moving a row with new identifiers shifts the rows after it. NULL and FULL both
  // give 0. A repeated target passes silently, while a repeated carried item is noted and stored
  // twice.
  RunCases({
      // Identifiers are numbered on first mention, here from 1.
      {targets, "TARGET=(1000,1001,1000)", "1,2,1,0,0,0,0,0", {}},
      {targets, "TARGET=(NULL)", "0,0,0,0,0,0,0,0", {}},
      // A full item table has reported itself: none is stored.
      {targets, "TARGET=(1000,FULL)", "1,0,0,0,0,0,0,0", {}},
      {targets, "TARGET=(1,2,3,4,5,6,7,8,9)", "0,0,0,0,0,0,0,0", {targetsCount}},
      {targets, "TARGET=()", "0,0,0,0,0,0,0,0", {targetsCount}},
      {opBy, "OPBY=(PARTY)", "1,1,0", {}},
      {opBy, "OPBY=(MISC_GEM_ORANGE,OVER_ONLY)", "2,0,1", {}},
      {opBy, "OPBY=(PARTY,ON_AND_OVER)", "1,1,1", {}},
      {opBy, "OPBY=(MISC_GEM_ORANGE,ON_ONLY)", "2,1,0", {}},
      {opBy, "OPBY=(PARTY,OVER,ONLY)", "77,1,0", {opByString("OPBY=(PARTY,OVER,ONLY)")}},
      {opBy,
       "OPBY=(PARTY,UNDER)",
       "1,1,0",
       {"Operation type \"UNDER\" not supported. Expecting none or one of ON_ONLY, OVER,ONLY or "
        "ON_AND_OVER. e.g. OPBY=(PARTY) or OPBY=(MISC_GEM_ORANGE,OVER_ONLY)."}},
      {opBy, "OPBY=(GOBLIN)", "-1,1,0", {"Object not found - GOBLIN"}},
      {carrying, "CARRYING=(2000,2001)", "3,4,77,77,77,77,77,77", {}},
      {carrying, "CARRYING=(2000,2000)", "3,3,77,77,77,77,77,77", {}, {duplicate("2000")}},
      {carrying, "CARRYING=(FULL)", "0,77,77,77,77,77,77,77", {}},
      {carrying, "CARRYING=(1,2,3,4,5,6,7,8,9)", "77,77,77,77,77,77,77,77", {carryingCount}},
      {holds4, "HOLDS=(3000,NULL)", "5,0,77,77", {}},
      {holds4, "HOLDS=(1,2,3,4,5)", "77,77,77,77", {holdsCount(4)}},
      {holds20,
       seventeen.c_str(),
       sixteenHeld,
       {"String \"" + seventeen + "\" not supported. Expecting 1 to 16 comma delimited values."}},
  });
}

TEST_F(VyrConvertTextTriggers, DoorsAndHealth) {
  const ConvertCase::Converter strength{"CTDoorStrength", [&](const char* token) {
                                          // Both start at 100, so "5,100" shows that the refused
                                          // ACID left fire alone and that the BASH after it was
                                          // still read.
                                          uint8_t bash = 100, fire = 100;
                                          convert->CTDoorStrength(token, &bash, &fire);
                                          return Text(bash) + "," + Text(fire);
                                        }};
  // Health comes back in tenths, so 2 gives 20, but 1 is kept as 1. A negative value is reported
  // and still scaled, -3 to -30. Ten times 2000000000 is beyond a 32-bit integer and gives its
  // maximum. A wrong number of values gives 0, the same as HEALTH=(0), so only the message tells
  // them apart.
  const ConvertCase::Converter health{
      "CTOptionHealth", [&](const char* token) { return Text(convert->CTOptionHealth(token)); }};
  const std::string healthCount = "Expecting single numeric value for health. e.g. HEALTH=(100).";
  RunCases({
      {strength, "STRENGTH=(BASH:20,FIRE:0)", "20,0", {}},
      {strength, "STRENGTH=(FIRE:101)", "100,100", {outOfRange("101", 0, 100)}},
      {strength,
       "STRENGTH=(ACID:5,BASH:5)",
       "5,100",
       {"Door strength option \"ACID:5\" not supported. Expecting one or more of BASH:nnnn, or "
        "FIRE:nnnn (where nnnn is an integer from 0 to 100 inclusive)."}},
      {health, "HEALTH=(1)", "1", {}},
      {health, "HEALTH=(2)", "20", {}},
      {health, "HEALTH=(0)", "0", {}},
      {health,
       "HEALTH=(-3)",
       "-30",
       {"String \"-3\" not supported. Expecting an integer with a value 0 or greater."}},
      // Tenths that no longer fit saturate instead of wrapping.
      {health, "HEALTH=(2000000000)", "2147483647", {}},
      {health, "HEALTH=(1,2)", "0", {healthCount}},
      {health, "HEALTH=()", "0", {healthCount}},
  });
}

}  // namespace
