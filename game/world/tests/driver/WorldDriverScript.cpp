#include "game/world/tests/driver/WorldDriverScript.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <sstream>
#include <tuple>

#include "data/ObjectRoles.h"
#include "data/VyrData.h"
#include "data/VyrDataActionFlags.h"
#include "data/VyrDataSlots.h"
#include "game/world/harness/WorldTrialFirstActions.h"
#include "game/world/harness/WorldScript.h"
#include "game/world/harness/WorldSeededDraw.h"
#include "module/VyrModule.h"
#include "module/save/VyrModuleFile.h"
#include "support/utilText.h"

namespace {

using Draw = WorldSeededDraw;

std::string IdOf(const VyrData& data, int16_t uniqueId) {
  return utilTextOrEmpty(RegistryText(data, uniqueId));
}

// Saving and quitting end a run: drawn seldom, so that runs go on.
bool EndsTheRun(const char* keyword) {
  return strcmp(keyword, "ACTION_SAVE_GAME") == 0 || strcmp(keyword, "ACTION_QUIT_GAME") == 0;
}

// How often a verb is drawn against the others' one: an action runs one of
// the catalogue's handlers, which are most of what a script reaches; the
// verbs whose roads reach a tile's reactions, a trigger, a conversion or a
// death in the middle of an operation (a step, a bump, a blow, a throw, a
// meal, a conversion, damage) come often, so that whatever the trial
// dungeons lay there is set off.
struct VerbWeight {
  const char* verb;
  int weight;
};
constexpr VerbWeight VerbWeights[] = {{"action", 8}, {"move", 6},    {"damage", 3}, {"tile", 2},
                                      {"convert", 4}, {"throw", 2},  {"hit", 3},    {"attack", 3},
                                      {"eat", 2},     {"mouse", 2}, {"swap", 2}};
int WeightOf(const char* verb) {
  for (const VerbWeight& weighed : VerbWeights) {
    if (strcmp(weighed.verb, verb) == 0) return weighed.weight;
  }
  return 1;
}
// An optional word is written one time in this many; a key, one in two.
constexpr uint32_t OptionalWordOneIn = 3;
constexpr uint32_t ActionKeyOneIn = 2;
// What a typed text is made of: the reincarnation screen's keys but the
// blank, which would end the script's word.
constexpr const char* TypedLetters = "ABCDEFGHIJKLMNOPQRSTUVWXYZ,.;:";

using Kind = WorldScriptWordKind;

// Whether the driver writes the word: the shell's clicks reach no world,
// and a world value set to any number is no state a game reaches.
bool Drawable(const WorldScriptWord& word) {
  switch (word.kind) {
    case Kind::Screen:
    case Kind::ValueName:
      return false;
    case Kind::None:
    case Kind::Number:
    case Kind::CellX:
    case Kind::StandX:
    case Kind::CellY:
    case Kind::CellLevel:
    case Kind::Item:
    case Kind::CarriedItem:
    case Kind::MirrorItem:
    case Kind::ObjectType:
    case Kind::SpellType:
    case Kind::Method:
    case Kind::ActionSlot:
    case Kind::Literal:
    case Kind::Choice:
    case Kind::Typed:
      return true;
  }
  return false;
}

bool TakesAMirror(const WorldScriptVerb& verb) {
  return std::any_of(verb.words.begin(), verb.words.end(), [](const WorldScriptWord& word) {
    return word.kind == Kind::MirrorItem;
  });
}

class Writer {
 public:
  Writer(const WorldDriverKeys& keys, Draw& draw, bool mirrors)
      : keys_(keys), draw_(draw), verbList_(WorldScriptVerbs()), actionKeys_(WorldScriptActionKeys()) {
    for (const WorldDriverKeys::Item& item : keys.items) {
      // What a container or a monster holds at the start, of any kind,
      // goes into hands, slots and throws as a standard object does.
      if (item.kind == ObjectKindStandard || item.held) carried_.push_back(item.id);
      if (item.mirror) mirrorItems_.push_back(item.id);
      all_.push_back(item.id);
    }
    for (const WorldDriverKeys::Place& place : keys.places) {
      if (place.open) open_.push_back(place);
    }
    // Without mirrors, no champion leaves one and no member goes into one.
    for (const WorldScriptVerb& verb : verbList_) {
      if (!std::all_of(verb.words.begin(), verb.words.end(), Drawable) ||
          (!mirrors && TakesAMirror(verb))) {
        continue;
      }
      verbs_.insert(verbs_.end(), WeightOf(verb.name), &verb);
    }
    // A weight of a verb the table lacks would weigh nothing, unseen.
    for (const VerbWeight& weighed : VerbWeights) {
      const auto named = [&weighed](const WorldScriptVerb& verb) {
        return strcmp(verb.name, weighed.verb) == 0;
      };
      if (std::none_of(verbList_.begin(), verbList_.end(), named)) {
        fprintf(stderr, "world driver: VerbWeights names \"%s\", which is no verb\n", weighed.verb);
        abort();
      }
    }
    for (int32_t slot = 0; slot < ActionSlotCount; ++slot) {
      const auto& taking = keys.mirrorActions;
      if (mirrors || std::find(taking.begin(), taking.end(), slot) == taking.end()) {
        actions_.push_back(slot);
        const std::string name = ActionSlotNames[slot];
        const auto firstWord = [&name](const char* word) { return name.find(word) != std::string::npos; };
        if (std::any_of(std::begin(WorldTrialFirstActionWords), std::end(WorldTrialFirstActionWords),
                        firstWord)) {
          firstActions_.push_back(slot);
        }
      }
    }
  }

  std::string Command() {
    for (;;) {
      const std::string command = Any();
      if (!command.empty()) return command;
    }
  }

 private:
  // The verb's words in turn; empty when the dungeon has nothing a word
  // needs (no item of the kind, no spell). One draw a statement: the order
  // of draws within an expression is the compiler's, and a seed must give
  // the same script whichever built it.
  std::string Any() {
    const WorldScriptVerb& verb = *draw_.Of(verbs_);
    std::string command = verb.name;
    for (const WorldScriptWord& word : verb.words) {
      if (word.optional && !draw_.OneIn(OptionalWordOneIn)) break;
      if (word.kind == Kind::ActionSlot) return Action(command);
      const std::string value = Value(word);
      if (value.empty()) return "";
      command += " " + value;
    }
    return command;
  }

  std::string Action(std::string command) {
    // Half the actions are those the trials' walls run first: they free
    // what the operation around them holds.
    const bool first = !firstActions_.empty() && draw_.OneIn(2);
    const char* keyword = ActionSlotNames[draw_.Of(first ? firstActions_ : actions_)];
    if (EndsTheRun(keyword) && !draw_.OneIn(20)) return "";
    command += std::string(" ") + keyword;
    // A cell's coordinates go as one: its Y and level with its X.
    bool cell = false;
    for (const WorldScriptWord& key : actionKeys_) {
      const bool follows = key.kind == Kind::CellY || key.kind == Kind::CellLevel;
      if (follows ? !cell : !draw_.OneIn(ActionKeyOneIn)) continue;
      const std::string value = Value(key);
      cell = (key.kind == Kind::CellX || key.kind == Kind::StandX) && !value.empty();
      if (!value.empty()) command += std::string(" ") + key.name + "=" + value;
    }
    return command;
  }

  // A value of the word; empty when there is none to draw.
  std::string Value(const WorldScriptWord& word) {
    switch (word.kind) {
      case Kind::Number:
        if (word.drawValueCount > 0) {
          return std::to_string(word.drawValues[draw_.Below(word.drawValueCount)]);
        }
        return std::to_string(draw_.Between(word.drawLow, word.drawHigh));
      case Kind::CellX:
      case Kind::StandX: {
        const auto& from = word.kind == Kind::StandX && !open_.empty() ? open_ : keys_.places;
        if (from.empty()) return "";
        place_ = draw_.Of(from);
        return std::to_string(place_.x);
      }
      case Kind::CellY:
        return std::to_string(place_.y);
      case Kind::CellLevel:
        return std::to_string(place_.level);
      case Kind::Item:
        return Of(all_);
      case Kind::CarriedItem:
        return Of(carried_);
      case Kind::MirrorItem:
        return Of(mirrorItems_);
      case Kind::ObjectType: {
        // Half the time a type the dungeon places: an action given the type
        // of what a member holds or what lies about (a trial's) acts on it.
        const bool placed = !keys_.placed.empty() && draw_.OneIn(2);
        return Of(placed ? keys_.placed : keys_.types);
      }
      case Kind::SpellType:
        return Of(keys_.spells);
      case Kind::Method:
        return Of(keys_.methods);
      case Kind::Literal:
        return word.name;
      case Kind::Choice:
        return word.choices[draw_.Below(word.choiceCount)];
      case Kind::Typed: {
        std::string typed;
        const int64_t length = draw_.Between(1, word.high);
        for (int64_t i = 0; i < length; ++i) typed += TypedLetters[draw_.Below(strlen(TypedLetters))];
        return typed;
      }
      case Kind::None:
      case Kind::ActionSlot:
      case Kind::Screen:
      case Kind::ValueName:
        return "";
    }
    return "";
  }

  // One of the texts, or none when there are none.
  std::string Of(const std::vector<std::string>& from) {
    return from.empty() ? "" : draw_.Of(from);
  }

  const WorldDriverKeys& keys_;
  Draw& draw_;
  const std::vector<WorldScriptVerb> verbList_;
  const std::vector<WorldScriptWord> actionKeys_;
  std::vector<const WorldScriptVerb*> verbs_;
  std::vector<int32_t> actions_, firstActions_;
  std::vector<std::string> carried_, mirrorItems_, all_;
  std::vector<WorldDriverKeys::Place> open_;
  WorldDriverKeys::Place place_ = {};  // the cell whose X was written last
};

}  // namespace

WorldDriverKeys ReadWorldDriverKeys(const VyrModule& module) {
  WorldDriverKeys keys;
  const VyrData& data = *module.data;
  VyrModule& cells = const_cast<VyrModule&>(module);
  const auto place = [&](int x, int y, int level) {
    const bool open = !cells.IsTileARealWall(static_cast<uint8_t>(x), static_cast<uint8_t>(y),
                                             static_cast<uint8_t>(level));
    keys.places.push_back({x, y, level, open});
  };
  std::vector<bool> held(ItemTableSize, false);
  for (int16_t holder = 1; holder < ItemTableSize; ++holder) {
    if (module.items[holder].object == -1) continue;
    int count = 0;
    const int16_t* places = module.ItemHoldings(holder, count);
    for (int i = 0; places != nullptr && i < count; ++i) {
      if (places[i] > 0 && places[i] < ItemTableSize) held[places[i]] = true;
    }
  }
  for (int16_t item = 1; item < ItemTableSize; ++item) {
    const ItemRecord& record = module.items[item];
    const ObjectDefinition* type = module.ItemObject(item);
    if (type == nullptr) continue;
    if (record.identifier != nullptr) {
      keys.items.push_back({record.identifier, type->kind,
                            HasRole(&data, type, ObjectRole::Mirror), held[item]});
      const std::string id = IdOf(data, type->uniqueId);
      if (!id.empty() && std::find(keys.placed.begin(), keys.placed.end(), id) == keys.placed.end()) {
        keys.placed.push_back(id);
      }
    }
    if (record.x != 0 || record.y != 0) place(record.x, record.y, record.level);
  }
  place(module.party.x, module.party.y, module.party.level);
  for (int level = 0; level < module.levelCount; ++level) {
    const LevelRecord* record = module.levels[level];
    if (record == nullptr) continue;
    // A few cells of the level as a grid of nine over its inside: the
    // border, which the world never visits, holds nothing in play.
    const int width = record->width - 2 * LevelBorder - 1;
    const int height = record->height - 2 * LevelBorder - 1;
    for (int row = 0; row < 3 && width >= 0 && height >= 0; ++row) {
      for (int column = 0; column < 3; ++column) {
        place(LevelBorder + column * width / 2, LevelBorder + row * height / 2, level);
      }
    }
  }
  std::sort(keys.places.begin(), keys.places.end(), [](const auto& a, const auto& b) {
    return std::tie(a.level, a.x, a.y) < std::tie(b.level, b.x, b.y);
  });
  keys.places.erase(std::unique(keys.places.begin(), keys.places.end(),
                                [](const auto& a, const auto& b) {
                                  return a.x == b.x && a.y == b.y && a.level == b.level;
                                }),
                    keys.places.end());
  for (int16_t number = 0; number < data.objects.count; ++number) {
    const ObjectDefinition* type = data.objects.records[number];
    const std::string id = type != nullptr ? IdOf(data, type->uniqueId) : "";
    if (id.empty()) continue;
    keys.types.push_back(id);
    if (type->kind == ObjectKindSpell) keys.spells.push_back(id);
  }
  for (int32_t slot = 0; slot < ActionSlotCount; ++slot) {
    const ActionDefinition* action = data.actionSlots[slot];
    if (action != nullptr && action->flags[ActionFlagMirrorPrimary] != 0) {
      keys.mirrorActions.push_back(slot);
    }
  }
  for (int16_t number = 0; number < data.methods.count; ++number) {
    const MethodDefinition* method = data.methods.records[number];
    const std::string id = method != nullptr ? IdOf(data, method->uniqueId) : "";
    if (!id.empty()) keys.methods.push_back(id);
  }
  return keys;
}

WorldDriverScript RandomWorldDriverScript(const WorldDriverKeys& keys, uint32_t seed,
                                          const WorldDriverChoices& choices) {
  Draw draw(seed);
  Writer writer(keys, draw, choices.mirrors);
  WorldDriverScript script;
  int32_t step = 1;
  for (int32_t i = 0; i < choices.commands; ++i) {
    // Mostly a command a step or two apart; now and then a long wait.
    step += draw.OneIn(20) ? static_cast<int32_t>(draw.Between(5, 40))
                           : static_cast<int32_t>(draw.Below(3));
    script.lines.push_back("@" + std::to_string(step) + " " + writer.Command());
  }
  script.ticks = step + 20;
  return script;
}

std::string WorldDriverScriptText(const WorldDriverScript& script) {
  std::string text;
  for (const std::string& line : script.lines) text += line + "\n";
  return text;
}

bool ReadWorldDriverScript(const std::string& text, int32_t ticks, WorldDriverScript* script,
                           std::string* error) {
  std::vector<WorldScriptCommand> commands;
  if (!ParseWorldScript(text, &commands, error)) return false;
  script->lines.clear();
  std::istringstream lines(text);
  for (std::string line; std::getline(lines, line);) {
    std::istringstream words(line);
    std::string first;
    if (words >> first && first[0] == '@') script->lines.push_back(line);
  }
  script->ticks = ticks;
  return true;
}
