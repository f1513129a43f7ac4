#include "game/world/tests/driver/WorldDriverScript.h"

#include <algorithm>
#include <cstring>
#include <iterator>
#include <random>
#include <sstream>
#include <tuple>

#include "data/ObjectRoles.h"
#include "data/VyrData.h"
#include "data/VyrDataSlots.h"
#include "game/world/harness/WorldScript.h"
#include "module/VyrModule.h"

namespace {

// The driver's own draws, apart from the game's generator. The engine's
// sequence is fixed by the standard; the bounds are taken by remainder, as
// the library's distributions may draw otherwise from one version to the next.
class Draw {
 public:
  explicit Draw(uint32_t seed) : engine_(seed) {}
  uint32_t Below(size_t count) { return count == 0 ? 0 : static_cast<uint32_t>(engine_() % count); }
  bool OneIn(uint32_t count) { return Below(count) == 0; }
  int32_t Between(int32_t low, int32_t high) {
    return low + static_cast<int32_t>(Below(static_cast<size_t>(high - low + 1)));
  }
  template <typename T>
  const T& Of(const std::vector<T>& from) {
    return from[Below(from.size())];
  }

 private:
  std::mt19937 engine_;
};

std::string IdOf(const VyrData& data, int16_t uniqueId) {
  return uniqueId >= 0 && uniqueId < data.uniqueIds.count &&
                 data.uniqueIds.texts[uniqueId] != nullptr
             ? data.uniqueIds.texts[uniqueId]
             : "";
}

bool IsMirrorKeyword(const char* keyword) {
  return strstr(keyword, "CHARACTER_TO_PARTY") != nullptr ||
         strstr(keyword, "CHARACTER_FROM_PARTY") != nullptr ||
         strstr(keyword, "CHARACTER_AND_ITEMS_FROM_PARTY") != nullptr;
}

// Saving and quitting end a run: drawn seldom, so that runs go on.
bool EndsTheRun(const char* keyword) {
  return strcmp(keyword, "ACTION_SAVE_GAME") == 0 || strcmp(keyword, "ACTION_QUIT_GAME") == 0;
}

class Writer {
 public:
  Writer(const WorldDriverKeys& keys, Draw& draw, bool mirrors)
      : keys_(keys), draw_(draw), mirrors_(mirrors) {
    for (const WorldDriverKeys::Item& item : keys.items) {
      if (item.kind == ObjectKindStandard) standard_.push_back(item.id);
      if (item.mirror) mirrorItems_.push_back(item.id);
      all_.push_back(item.id);
    }
    for (const WorldDriverKeys::Place& place : keys.places) {
      if (place.open) open_.push_back(place);
    }
    for (int slot = 0; slot < ActionSlotCount; ++slot) {
      if (mirrors || !IsMirrorKeyword(ActionSlotNames[slot])) keywords_.push_back(slot);
    }
  }

  std::string Command() {
    for (;;) {
      const std::string command = Any();
      if (!command.empty()) return command;
    }
  }

 private:
  std::string Member() { return std::to_string(draw_.Below(4)); }
  std::string Item() { return Of(all_); }
  std::string Standard() { return Of(standard_); }
  std::string Type() { return Of(keys_.types); }
  std::string Power() {
    static const std::vector<int32_t> powers = {0, 1, 10, 50, 100, 150, -5};
    return std::to_string(draw_.Of(powers));
  }
  std::string Where(bool open) {
    const std::vector<WorldDriverKeys::Place>& from = open && !open_.empty() ? open_ : keys_.places;
    if (from.empty()) return "";
    const WorldDriverKeys::Place& place = draw_.Of(from);
    return std::to_string(place.x) + " " + std::to_string(place.y) + " " +
           std::to_string(place.level);
  }
  std::string Action() {
    const int slot = draw_.Of(keywords_);
    if (EndsTheRun(ActionSlotNames[slot]) && !draw_.OneIn(20)) return "";
    std::string command = std::string("action ") + ActionSlotNames[slot];
    const auto key = [&](const char* name, const std::string& value) {
      if (!value.empty() && draw_.OneIn(2)) command += std::string(" ") + name + "=" + value;
    };
    key("member", Member());
    key("power", Power());
    key("target", Item());
    key("typeA", Type());
    key("typeB", Type());
    if (draw_.OneIn(2)) {
      std::istringstream place(Where(false));
      std::string x, y, level;
      if (place >> x >> y >> level) command += " x=" + x + " y=" + y + " level=" + level;
    }
    key("position", std::to_string(draw_.Below(9)));
    key("facing", std::to_string(draw_.OneIn(8) ? 4 : draw_.Below(4)));
    return command;
  }
  // One draw a statement: the order of draws within an expression is the
  // compiler's, and a seed must give the same script whichever built it.
  std::string Any() {
    const std::string member = Member();
    const uint32_t verb = draw_.Below(26);
    if (verb < 8) return Action();
    const std::string item = Item();
    const std::string where = Where(false);
    const std::string number = std::to_string(draw_.Below(30));
    const bool flag = draw_.OneIn(3);
    switch (verb) {
      case 8:
        return "move " + std::to_string(draw_.Below(6));
      case 9: {
        const std::string thing = Standard();
        return thing.empty() ? "" : "mouse " + thing;
      }
      case 10:
        return "swap " + member + " " + number;
      case 11: {
        const std::string thing = Standard();
        return thing.empty() ? "" : "stow " + member + " " + thing + (flag ? " nohands" : "");
      }
      case 12:
        return "throw " + member;
      case 13: {
        const std::string target = Item();
        return item.empty() ? "" : "hit " + item + (flag ? " " + target : "");
      }
      case 14:
        return item.empty() ? "" : "convert " + item + " " + std::to_string(draw_.Below(27));
      case 15:
        return item.empty() || where.empty()
                   ? ""
                   : "place " + item + " " + where + " " + std::to_string(draw_.Below(9));
      case 16: {
        const std::string open = Where(true);
        return open.empty() ? "" : "party " + open + " " + std::to_string(draw_.Below(4));
      }
      case 17:
        return item.empty() ? "" : "fire " + item + (flag ? " off" : "");
      case 18:
        return keys_.methods.empty() ? "" : "attack " + member + " " + Of(keys_.methods);
      case 19: {
        const std::string spell = Of(keys_.spells);
        const std::string power = std::to_string(draw_.Between(1, 150));
        return spell.empty() || where.empty()
                   ? ""
                   : "spell " + spell + " " + where + " " + power + (flag ? " " + member : "");
      }
      case 20: {
        const std::string rune = std::to_string(draw_.Between(1, 6));
        return flag ? "unrune " + member : "rune " + member + " " + rune;
      }
      case 21:
        return (flag ? "cast " : "eat ") + member;
      case 22: {
        const std::string amount = std::to_string(draw_.Between(1, 300));
        const std::string kind = std::to_string(draw_.Below(21));
        if (flag) return "damage " + member + " " + amount + " " + kind;
        return where.empty() ? "" : "tile " + where + " " + amount + " " + kind;
      }
      case 23: {
        static const char* const states[] = {"50", "51", "54"};
        const uint32_t which = draw_.Below(3);
        const std::string points = std::to_string(draw_.Between(1, 5000));
        const std::string kind = std::to_string(draw_.Between(1, 4));
        if (which == 0) return "exp " + member + " " + kind + " " + points;
        if (which == 1) return "scores";
        return std::string("state ") + states[draw_.Below(3)];
      }
      case 24: {
        static const char* const choices[] = {"resurrect", "reincarnate", "join"};
        const std::string mirror = Of(mirrorItems_);
        const std::string choice = choices[draw_.Below(3)];
        const std::string power = std::to_string(draw_.Below(101));
        if (!mirrors_ || mirror.empty()) return "";
        return "mirror " + mirror + " " + choice + (flag ? " " + power : "");
      }
      default: {
        const std::string mirror = Of(mirrorItems_);
        if (!mirrors_ || mirror.empty()) return "";
        return "leave " + member + " " + mirror + (flag ? " items" : "");
      }
    }
  }
  // One of the texts, or none when there are none.
  std::string Of(const std::vector<std::string>& from) {
    return from.empty() ? "" : draw_.Of(from);
  }

  const WorldDriverKeys& keys_;
  Draw& draw_;
  bool mirrors_;
  std::vector<std::string> standard_, mirrorItems_, all_;
  std::vector<WorldDriverKeys::Place> open_;
  std::vector<int> keywords_;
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
  for (int16_t item = 1; item < ItemTableSize; ++item) {
    const ItemRecord& record = module.items[item];
    const ObjectDefinition* type = module.ItemObject(item);
    if (type == nullptr) continue;
    if (record.identifier != nullptr) {
      keys.items.push_back(
          {record.identifier, type->kind, HasRole(&data, type, ObjectRole::Mirror)});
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
    step += draw.OneIn(20) ? draw.Between(5, 40) : static_cast<int32_t>(draw.Below(3));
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
