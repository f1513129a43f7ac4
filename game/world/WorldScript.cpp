/*
 * Turns a text script of timed commands into a sorted list, and carries out single commands of
 * that list on the world. Both steps go through one table of verbs: ParseWorldScript looks the
 * verb up, compares the argument count and lets the verb's check test the values, while
 * RunWorldScriptCommand looks it up again and calls its run. The run functions convert their
 * arguments without testing them, so they depend on the check having passed. Effects go to the
 * world host, the input queue, the named world values and the party of GameModule.
 */
#include "game/world/WorldScript.h"

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <cstdlib>
#include <initializer_list>
#include <sstream>

#include "game/world/InputQueue.h"
#include "game/world/WorldDamage.h"
#include "game/world/WorldExperience.h"
#include "game/world/WorldHost.h"
#include "game/world/WorldValueNames.h"
#include "module/GameGlobals.h"
#include "module/VyrModule.h"
#include "support/utilTrace.h"

VYR_TRACE_MODULE("WorldScript")

namespace {

// Accepts a decimal number only when the whole text is used up and it lies in low to high, both
// included; on failure *value keeps what it held.
bool ReadNumber(const std::string& text, int64_t low, int64_t high, int64_t* value) {
  // strtoll stops at once on an empty text, where *end is already the terminator, so without this
  // test it would pass as 0.
  if (text.empty()) return false;
  char* end = nullptr;
  // strtoll sets errno on overflow but does not clear it on success, so an older error would
  // refuse a good number.
  errno = 0;
  const long long number = strtoll(text.c_str(), &end, 10);
  if (errno != 0 || *end != '\0' || number < low || number > high) return false;
  *value = number;
  return true;
}

// A text that ReadNumber refuses comes out as 0, because value is left untouched; callers rely on
// an earlier check to tell the two apart.
int32_t Number(const std::string& text) {
  int64_t value = 0;
  ReadNumber(text, INT32_MIN, INT32_MAX, &value);
  return static_cast<int32_t>(value);
}

// A click waits behind queued moves, as the shell's mouse dispatch does;
// otherwise it acts at once.
void Click(int32_t kind, const std::vector<std::string>& arguments) {
  const int32_t x = Number(arguments[0]);
  const int32_t y = Number(arguments[1]);
  if (InputQueueHoldsEntries()) {
    InputQueueAppend(kind, x, y);
    return;
  }
  WorldHost& host = GetWorldHost();
  if (kind == InputLeftPress) host.OnLMouseButtonDownEx(x, y);
  if (kind == InputLeftRelease) host.OnLMouseButtonUpEx(x, y);
  if (kind == InputRightPress) host.OnRMouseButtonDownEx(x, y);
}

// Numbers beyond 32 bits are refused with the same words: 2147483648 "is no number" here.
bool AnyNumbers(const std::vector<std::string>& arguments, std::string* error) {
  int64_t value = 0;
  for (const std::string& argument : arguments) {
    if (!ReadNumber(argument, INT32_MIN, INT32_MAX, &value)) {
      *error = "\"" + argument + "\" is no number";
      return false;
    }
  }
  return true;
}

// The arguments in order are numbers of these ranges.
struct ArgumentRange {
  const char* name;
  int64_t low;
  int64_t high;
};

// Reads one argument for each range without looking at the size, so the argument count must have
// been compared first. The first argument out of range ends the check and is the one reported.
bool NumbersIn(const std::vector<std::string>& arguments,
               std::initializer_list<ArgumentRange> ranges, std::string* error) {
  size_t i = 0;
  for (const ArgumentRange& range : ranges) {
    int64_t value = 0;
    if (!ReadNumber(arguments[i++], range.low, range.high, &value)) {
      *error = std::string(range.name) + " is a number from " + std::to_string(range.low) +
               " to " + std::to_string(range.high);
      return false;
    }
  }
  return true;
}

// Keeps the slot inside party.members, which PartyMember indexes without a test of its own.
constexpr ArgumentRange Member = {"MEMBER", 0, PartySlotCount - 1};
constexpr ArgumentRange Amount = {"AMOUNT", INT32_MIN, INT32_MAX};
constexpr ArgumentRange Kind = {"KIND", DamagePhysical, DamageWall};
// One range serves all three coordinates, hence the joint name in its message; CoordinateNone
// itself is accepted.
constexpr ArgumentRange Coordinate = {"X, Y and L", 0, CoordinateNone};

// The party member in the slot; none without a module.
CharacterRecord* PartyMember(const std::string& slot) {
  return GameModule != nullptr ? GameModule->party.members[Number(slot)] : nullptr;
}

// The table's order must follow the class numbers, since the class is turned into an index: class
// 3 less 1 gives index 2, ExperiencePriest. The verb's check keeps the index within the four
// entries.
void GainExperience(const std::vector<std::string>& a) {
  void (*const classes[])(CharacterRecord*, int32_t) = {ExperienceFighter, ExperienceNinja,
                                                        ExperiencePriest, ExperienceWizard};
  classes[Number(a[1]) - ExperienceClassFighter](PartyMember(a[0]), Number(a[2]));
}

uint8_t Byte(const std::string& text) { return static_cast<uint8_t>(Number(text)); }

// The check gets exactly argumentCount arguments, and on false it has filled the error; run takes
// the count and the values for granted.
struct Verb {
  const char* name;
  const char* usage;
  size_t argumentCount;
  bool (*check)(const std::vector<std::string>& arguments, std::string* error);
  void (*run)(const std::vector<std::string>& arguments);
};

const Verb Verbs[] = {
    {"move", "move CODE (0 to 5)", 1,
     [](const std::vector<std::string>& a, std::string* error) {
       int64_t code = 0;
       if (ReadNumber(a[0], MoveTurnLeft, MoveRight, &code)) return true;
       *error = "movement codes are 0 to 5";
       return false;
     },
     [](const std::vector<std::string>& a) { ArrowKeyPressed(Number(a[0])); }},
    {"press", "press X Y", 2, AnyNumbers,
     [](const std::vector<std::string>& a) { Click(InputLeftPress, a); }},
    {"release", "release X Y", 2, AnyNumbers,
     [](const std::vector<std::string>& a) { Click(InputLeftRelease, a); }},
    {"rpress", "rpress X Y", 2, AnyNumbers,
     [](const std::vector<std::string>& a) { Click(InputRightPress, a); }},
    {"set", "set NAME VALUE", 2,
     [](const std::vector<std::string>& a, std::string* error) {
       // Refusing unknown names here is what lets run use the result of FindWorldValue without a
       // null test.
       if (FindWorldValue(a[0]) == nullptr) {
         *error = "no value is named \"" + a[0] + "\"";
         return false;
       }
       // Only the value is handed on, as the name would fail as a number.
       return AnyNumbers({a[1]}, error);
     },
     [](const std::vector<std::string>& a) { FindWorldValue(a[0])->set(Number(a[1])); }},
    {"state", "state N", 1, AnyNumbers,
     [](const std::vector<std::string>& a) { GetWorldHost().ChangeProgState(Number(a[0])); }},
    {"damage", "damage MEMBER AMOUNT KIND", 3,
     [](const std::vector<std::string>& a, std::string* error) {
       return NumbersIn(a, {Member, Amount, Kind}, error);
     },
     [](const std::vector<std::string>& a) {
       DamageMemberHealth(PartyMember(a[0]), Number(a[1]), Number(a[2]), nullptr);
     }},
    {"tile", "tile X Y L AMOUNT KIND (stored coordinates)", 5,
     [](const std::vector<std::string>& a, std::string* error) {
       return NumbersIn(a, {Coordinate, Coordinate, Coordinate, Amount, Kind}, error);
     },
     [](const std::vector<std::string>& a) {
       DamageTile(Byte(a[0]), Byte(a[1]), Byte(a[2]), Number(a[3]), Number(a[4]), nullptr);
     }},
    {"exp", "exp MEMBER CLASS POINTS (classes 1 to 4)", 3,
     [](const std::vector<std::string>& a, std::string* error) {
       return NumbersIn(
           a, {Member, {"CLASS", ExperienceClassFighter, ExperienceClassWizard}, Amount}, error);
     },
     GainExperience},
};

// Matches the exact spelling, case included; null for an unknown verb.
const Verb* FindVerb(const std::string& name) {
  for (const Verb& verb : Verbs) {
    if (name == verb.name) return &verb;
  }
  return nullptr;
}

}  // namespace

// Stops at the first faulty line, with the error set and the commands before it left in the list,
// unsorted; only a true result means a complete script.
bool ParseWorldScript(const std::string& text, std::vector<WorldScriptCommand>* commands,
                      std::string* error) {
  VYR_TRACE();
  commands->clear();
  std::istringstream lines(text);
  std::string line;
  // Blank and comment lines are counted too, so that the reported number is the line's place in
  // the text.
  for (int32_t number = 1; std::getline(lines, line); ++number) {
    std::istringstream words(line);
    std::string when;
    if (!(words >> when) || when[0] == '#') continue;
    const std::string where = "line " + std::to_string(number) + ": ";
    int64_t step = 0;
    // "@12" gives step 12; "@" alone leaves an empty text and "@0" is below the range, so both are
    // refused.
    if (when[0] != '@' || !ReadNumber(when.substr(1), 1, INT32_MAX, &step)) {
      *error = where + "a command begins with @STEP, a step from 1";
      return false;
    }
    WorldScriptCommand command{static_cast<int32_t>(step), number, "", {}};
    // A line with a step alone leaves the verb empty, which is then reported as unknown.
    words >> command.verb;
    // Words are split at white space only, so a # after a command is one more argument and fails
    // the count.
    for (std::string argument; words >> argument;) command.arguments.push_back(argument);
    const Verb* verb = FindVerb(command.verb);
    if (verb == nullptr) {
      *error = where + "unknown verb \"" + command.verb + "\"";
      return false;
    }
    // Must come before the check, which indexes the arguments by position.
    if (command.arguments.size() != verb->argumentCount) {
      *error = where + "usage: " + verb->usage;
      return false;
    }
    std::string fault;
    if (!verb->check(command.arguments, &fault)) {
      *error = where + fault;
      return false;
    }
    commands->push_back(command);
  }
  // Stable, so that commands of one step run as written: steps 5, 2, 5 become 2 and then both 5s
  // in their old order.
  std::stable_sort(
      commands->begin(), commands->end(),
      [](const WorldScriptCommand& a, const WorldScriptCommand& b) { return a.step < b.step; });
  return true;
}

// The command's step is not looked at; the caller decides when it is due. An unknown verb or a
// wrong count does nothing, but the values are not checked again, so commands should come from
// ParseWorldScript.
void RunWorldScriptCommand(const WorldScriptCommand& command) {
  VYR_TRACE(command.verb, command.line);
  const Verb* verb = FindVerb(command.verb);
  if (verb != nullptr && command.arguments.size() == verb->argumentCount)
    verb->run(command.arguments);
}
