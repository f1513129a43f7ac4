// vyrtool random KIND IN.txt OUT.txt --level L --total N --weights R,C,D
// --objects ID,... [--health H] --seed N [--data DIR]: opens a dungeon text
// as the editor does, adds random content of one kind to a level as the
// editor's Add Random commands do, and writes the text again.
#include <climits>
#include <cstdio>
#include <string>
#include <vector>

#include "data/convert/VyrConvertText.h"
#include "editor/textwriter/VyrEditRandomContent.h"
#include "module/VyrModule.h"
#include "support/utilTrace.h"
#include "tools/vyrtool/VyrToolCommand.h"
#include "tools/vyrtool/VyrToolEditorOpen.h"
#include "tools/vyrtool/VyrToolFiles.h"
#include "tools/vyrtool/VyrToolOptions.h"

VYR_TRACE_MODULE("VyrToolRandom")

namespace {

enum class Kind { Standards, Walls, Floors, Doors, Monsters };

struct KindName {
  const char* name;
  Kind kind;
};
// A new kind needs its name here, in KindReader's message and in the command's usage, and a case
// in RunOperation.
constexpr KindName kindNames[] = {{"standards", Kind::Standards}, {"walls", Kind::Walls},
                                  {"floors", Kind::Floors},       {"doors", Kind::Doors},
                                  {"monsters", Kind::Monsters}};

// The editor's default health of new monsters, in whole points, and the
// most the operation takes.
constexpr int defaultHealth = 100;
constexpr int mostHealth = RandomHealthMost;
// The ID that stands for no object in --objects; RunRandom lets it pass although its lookup gives
// a negative number.
constexpr const char* noObject = "NULL";

// Declared ahead because the command below names it, and its body in turn passes the command to
// the error functions.
int RunRandom(const VyrToolArguments& arguments);

const VyrToolCommand randomCommand(
    "random",
    "standards|walls|floors|doors|monsters IN.txt OUT.txt --level L --total N --weights ROOMS,CORRIDORS,DEADENDS "
    "--objects ID,... [--health H] --seed N [--data DIR]",
    "opens a dungeon text as the editor does against the installation in DIR (default: here), adds N random "
    "items of the object types (NULL for none) to level L by the location weights (doors need none; "
    "above 255 counts as 255) and writes OUT.txt; N is 0 or more; monsters get H health points on "
    "average (default 100); when the operation refuses and places nothing (wrong object types, no "
    "location), its message is the error and nothing is written; when it runs out of locations after "
    "placing some, OUT.txt holds those and the message is printed; exit 1 when nothing was written",
    RunRandom);

// The defaults hold for whatever the arguments leave out, since a reader runs only for an argument
// that was given.
struct RandomOptions {
  Kind kind = Kind::Standards;
  std::string in, out;
  std::string folder = ".";
  // Kept as text, because the IDs can be looked up only once the dungeon is open.
  std::string objects;
  int level = 0;
  int total = 0;
  std::vector<int> weights;  // ROOMS, CORRIDORS, DEADENDS; none for doors
  int health = defaultHealth;
  uint32_t seed = 0;
};

// Matches the whole name, case included, and leaves kind alone when none fits.
VyrToolReader KindReader(Kind* kind) {
  return [kind](const std::string& name) {
    for (const KindName& entry : kindNames) {
      if (name != entry.name) continue;
      *kind = entry.kind;
      return std::string();
    }
    return std::string("must be standards, walls, floors, doors or monsters");
  };
}

// Reads the arguments: VyrToolDone, or VyrToolWrongUsage once it has said
// what does not fit the command.
int ReadRandomOptions(const VyrToolArguments& arguments, RandomOptions* options) {
  VyrToolOptions reader(randomCommand);
  // --weights is declared optional because doors need none; the other kinds are checked after
  // Read. INT_MAX as the upper end makes the messages say "0 or more", and the level's true limit
  // is tested once the dungeon is open.
  const int read = reader.Word("KIND", KindReader(&options->kind))
                       .Word("IN.txt", VyrToolPath(&options->in))
                       .Word("OUT.txt", VyrToolPath(&options->out))
                       .Data(&options->folder)
                       .Option("--objects", "ID,...", VyrToolText(&options->objects), VyrToolOptions::Required)
                       .Option("--level", "L", VyrToolInteger(0, INT_MAX, &options->level), VyrToolOptions::Required)
                       .Option("--total", "N", VyrToolInteger(0, INT_MAX, &options->total), VyrToolOptions::Required)
                       .Option("--weights", "ROOMS,CORRIDORS,DEADENDS",
                               VyrToolIntegers("three numbers ROOMS,CORRIDORS,DEADENDS",
                                               {"ROOMS", "CORRIDORS", "DEADENDS"}, 0, INT_MAX, &options->weights))
                       .Option("--health", "H", VyrToolInteger(-mostHealth, mostHealth, &options->health))
                       .Seed(&options->seed, VyrToolOptions::Required)
                       .Read(arguments);
  if (read != VyrToolDone) return read;
  // VyrToolText takes an empty text, which VyrToolSplitList would later turn into one empty ID.
  if (options->objects.empty()) return reader.Wrong("--objects", "names no object type");
  if (options->kind != Kind::Doors && !reader.Given("--weights")) {
    return VyrToolUsageError(randomCommand, "--weights ROOMS,CORRIDORS,DEADENDS is missing (doors alone need none)");
  }
  // Asks whether the option was given instead of comparing with the default, so "walls" with
  // "--health 100" is refused as well.
  if (options->kind != Kind::Monsters && reader.Given("--health")) {
    return VyrToolUsageError(randomCommand, "--health: only monsters have health");
  }
  return VyrToolDone;
}

// Counts the records in use: one whose object is -1 holds no item. The size of the list alone
// would not tell how many items there are.
int LiveItems(const VyrModule& module) {
  int count = 0;
  for (const ItemRecord& record : module.items) count += record.object != -1 ? 1 : 0;
  return count;
}

RandomContentMessage RunOperation(VyrModule& module, RandomOptions& options, const std::vector<int16_t>& objects) {
  VYR_TRACE();
  const int count = static_cast<int>(objects.size());
  const std::vector<int>& given = options.weights;
  // Weights are empty only when --weights was not given, which ReadRandomOptions allows for doors
  // alone. Otherwise VyrToolIntegers has stored exactly three, so the indexes are in range.
  LocationWeights weights = given.empty() ? LocationWeights{} : LocationWeightsFrom(given[0], given[1], given[2]);
  // Each kind has its own case and there is no default; the return after the switch only gives the
  // function a value on every path. Health goes to monsters alone.
  switch (options.kind) {
    case Kind::Standards:
      return RandomStandards(module, options.level, options.total, weights, count, objects.data());
    case Kind::Walls:
      return RandomWalls(module, options.level, options.total, weights, count, objects.data());
    case Kind::Floors:
      return RandomFloors(module, options.level, options.total, weights, count, objects.data());
    case Kind::Doors:
      return RandomDoors(module, options.level, options.total, weights, count, objects.data());
    case Kind::Monsters:
      return RandomMonsters(module, options.level, options.total, weights, count, objects.data(), options.health);
  }
  return RandomContentMessage();
}

// Works in the order of what each check needs: arguments, then files, then the opened dungeon for
// the level and the IDs. The output is written only after the operation, so a refusal on the way
// writes no dungeon.
int RunRandom(const VyrToolArguments& arguments) {
  VYR_TRACE();
  RandomOptions options;
  const int read = ReadRandomOptions(arguments, &options);
  if (read != VyrToolDone) return read;
  const std::string& in = options.in;
  const std::string& out = options.out;
  const int checked = VyrToolCheckTextFiles(randomCommand, in, out, options.folder);
  if (checked != VyrToolDone) return checked;

  VyrToolEditorDungeon dungeon;
  // The seed goes in with the opening and is not passed to the operation later.
  if (!VyrToolOpenAsEditor(randomCommand, dungeon, options.folder, in, options.seed)) return VyrToolFailed;
  VyrModule& module = *dungeon.module;
  // Levels count from 0, so a dungeon of 3 levels takes 0 to 2. The option's reader has already
  // refused negative numbers.
  if (options.level >= module.levelCount) {
    return VyrToolUsageError(randomCommand, in + ": the dungeon has no level " + std::to_string(options.level));
  }
  std::vector<int16_t> objects;
  for (const std::string& id : VyrToolSplitList(options.objects)) {
    const int16_t object = module.converter->GetObjectFromUniqueID(id.c_str());
    // A negative result means the ID is unknown, unless it is NULL, whose negative number is put
    // in the list like any other entry.
    if (object < 0 && id != noObject) {
      return VyrToolUsageError(randomCommand,
                               "--objects " + options.objects + ": no object type has the unique ID \"" + id + "\"");
    }
    objects.push_back(object);
  }
  // Must be counted before the operation, as the comparison afterwards is what tells a refusal
  // from a partial success.
  const int itemsBefore = LiveItems(module);
  const RandomContentMessage message = RunOperation(module, options, objects);
  // A message alone is no failure. With 40 items before and 46 after, 6 were placed and the file
  // is written; with 40 and 40 the message becomes the error. No message and no new items, as a
  // total of 0 may give, still writes the file.
  if (message != nullptr && LiveItems(module) == itemsBefore) return VyrToolError(randomCommand, in, message.get());
  const int written = VyrToolWriteDungeon(randomCommand, dungeon, out);
  // Ran out of places after some: those are written, and the message says so.
  if (written == VyrToolDone && message != nullptr) printf("%s\n", message.get());
  return written;
}

}  // namespace
