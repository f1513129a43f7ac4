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
#include "editor/textwriter/VyrTextWriter.h"
#include "module/VyrModule.h"
#include "support/utilTrace.h"
#include "tools/vyrtool/VyrToolCommand.h"
#include "tools/vyrtool/VyrToolEditorOpen.h"
#include "tools/vyrtool/VyrToolFiles.h"

VYR_TRACE_MODULE("VyrToolRandom")

namespace {

enum class Kind { Standards, Walls, Floors, Doors, Monsters };

struct KindName {
  const char* name;
  Kind kind;
};
constexpr KindName kindNames[] = {{"standards", Kind::Standards}, {"walls", Kind::Walls},
                                  {"floors", Kind::Floors},       {"doors", Kind::Doors},
                                  {"monsters", Kind::Monsters}};

// The editor's default health of new monsters, in whole points, and the
// most this takes: their tenths, spread by half again, stay within 32 bits.
constexpr int defaultHealth = 100;
constexpr int mostHealth = 1000000;
constexpr const char* noObject = "NULL";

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

struct RandomOptions {
  Kind kind = Kind::Standards;
  std::vector<std::string> files;
  std::string folder = ".";
  std::string objects;
  int level = -1;
  int total = 0;
  bool hasTotal = false;
  LocationWeights weights{};
  bool hasWeights = false;
  int health = defaultHealth;
  bool hasHealth = false;
  uint32_t seed = 0;
  bool seeded = false;
};

bool ReadKind(const std::string& name, Kind* kind) {
  for (const KindName& entry : kindNames) {
    if (name != entry.name) continue;
    *kind = entry.kind;
    return true;
  }
  return false;
}

bool ReadWeights(const std::string& list, LocationWeights* weights) {
  const std::vector<std::string> parts = VyrToolSplitList(list);
  int values[3] = {};
  if (parts.size() != 3) return false;
  for (int i = 0; i < 3; ++i) {
    if (!VyrToolParseInt(parts[i], 0, INT_MAX, &values[i])) return false;
  }
  *weights = LocationWeightsFrom(values[0], values[1], values[2]);
  return true;
}

// Reads the arguments; false when they do not fit the command, with what is
// wrong when it is one value.
bool ReadRandomOptions(const VyrToolArguments& arguments, RandomOptions* options,
                       std::string* problem) {
  if (arguments.empty() || !ReadKind(arguments[0], &options->kind)) return false;
  for (size_t i = 1; i < arguments.size(); ++i) {
    const std::string& argument = arguments[i];
    const bool hasValue = i + 1 < arguments.size();
    bool read = true;
    if (argument == "--data" && hasValue) {
      options->folder = arguments[++i];
    } else if (argument == "--objects" && hasValue) {
      options->objects = arguments[++i];
    } else if (argument == "--level" && hasValue) {
      read = VyrToolParseInt(arguments[++i], 0, INT_MAX, &options->level);
    } else if (argument == "--total" && hasValue) {
      read = options->hasTotal = VyrToolParseInt(arguments[++i], INT_MIN, INT_MAX, &options->total);
      if (read && options->total < 0) {
        *problem = "--total " + arguments[i] + ": must be 0 or more";
        return false;
      }
    } else if (argument == "--weights" && hasValue) {
      read = options->hasWeights = ReadWeights(arguments[++i], &options->weights);
    } else if (argument == "--health" && hasValue) {
      read = options->hasHealth = VyrToolParseInt(arguments[++i], -mostHealth, mostHealth, &options->health);
    } else if (argument == "--seed" && hasValue) {
      read = options->seeded = VyrToolParseSeed(arguments[++i], &options->seed);
    } else if (argument.rfind("--", 0) != 0) {
      options->files.push_back(argument);
    } else {
      read = false;
    }
    if (!read) return false;
  }
  const bool doors = options->kind == Kind::Doors;
  const bool monsters = options->kind == Kind::Monsters;
  return options->files.size() == 2 && options->level >= 0 && options->hasTotal && !options->objects.empty() &&
         options->seeded && (options->hasWeights || doors) && (!options->hasHealth || monsters);
}

int LiveItems(const VyrModule& module) {
  int count = 0;
  for (const ItemRecord& record : module.items) count += record.object != -1 ? 1 : 0;
  return count;
}

RandomContentMessage RunOperation(VyrModule& module, RandomOptions& options, const std::vector<int16_t>& objects) {
  VYR_TRACE();
  const int count = static_cast<int>(objects.size());
  LocationWeights& weights = options.weights;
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

int RunRandom(const VyrToolArguments& arguments) {
  VYR_TRACE();
  RandomOptions options;
  std::string problem;
  if (!ReadRandomOptions(arguments, &options, &problem)) {
    return VyrToolUsageError(randomCommand, problem);
  }
  const std::string& in = options.files[0];
  const std::string& out = options.files[1];
  const int checked = VyrToolCheckTextFiles(randomCommand, in, out);
  if (checked != VyrToolDone) return checked;

  VyrToolEditorDungeon dungeon;
  if (!VyrToolOpenAsEditor(randomCommand, dungeon, options.folder, in, options.seed)) return VyrToolFailed;
  VyrModule& module = *dungeon.module;
  if (options.level >= module.levelCount) {
    return VyrToolUsageError(randomCommand, in + ": the dungeon has no level " + std::to_string(options.level));
  }
  std::vector<int16_t> objects;
  for (const std::string& id : VyrToolSplitList(options.objects)) {
    const int16_t object = module.converter->GetObjectFromUniqueID(id.c_str());
    if (object < 0 && id != noObject) {
      return VyrToolUsageError(randomCommand, "no object type has the unique ID \"" + id + "\"");
    }
    objects.push_back(object);
  }
  const int itemsBefore = LiveItems(module);
  const RandomContentMessage message = RunOperation(module, options, objects);
  if (message != nullptr && LiveItems(module) == itemsBefore) return VyrToolError(randomCommand, in, message.get());
  if (message != nullptr) printf("%s\n", message.get());
  if (SaveModuleText(module, out.c_str(), 0, nullptr) != 0) return VyrToolError(randomCommand, out, "cannot be written");
  return VyrToolDone;
}

}  // namespace
