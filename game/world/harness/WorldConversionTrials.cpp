#include "game/world/harness/WorldConversionTrials.h"

#include <unistd.h>

#include <algorithm>
#include <iterator>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <random>

#include "data/ObjectRoles.h"
#include "data/VyrData.h"
#include "data/VyrDataSlots.h"
#include "data/convert/ConvertOptionKeys.h"
#include "game/world/WorldCells.h"
#include "module/VyrModule.h"
#include "module/parse/VyrModuleParseCommon.h"
#include "module/parse/VyrModuleSectionKeys.h"
#include "module/save/VyrModuleFile.h"
#include "support/utilFile.h"
#include "support/utilFormat.h"
#include "support/utilSafeFile.h"
#include "support/utilText.h"
#include "support/utilTrace.h"

VYR_TRACE_MODULE("WorldConversionTrials")

namespace {

constexpr int32_t FirstKind = ObjectKindMonster;
constexpr int32_t LastKind = ObjectKindCloud;
// Besides a type of each kind, the trial itself: the actions that look for
// objects of their type then meet the object they convert.
constexpr int32_t Itself = LastKind + 1;
// The words of a trial's unique ID for the kind of its object types.
constexpr const char* KindWords[] = {"",          "MONSTERS", "DOORS",  "FLOOR_ITEMS", "WALL_ITEMS",
                                     "STANDARDS", "SPELLS",   "CLOUDS", "ITSELF"};
// A tile position's word in an item's line, by its number.
constexpr const char* PositionWords[] = {"NORTHWEST", "NORTHEAST", "SOUTHEAST", "SOUTHWEST", "NORTH",
                                         "EAST",      "SOUTH",     "WEST",      "CENTRE"};
constexpr int32_t Corners = 4;
// The conversions a trial runs its action in.
constexpr const char* TrialConversions[] = {OptionKey::ConvertUse, OptionKey::ConvertEquip,
                                            OptionKey::ConvertUnequip, OptionKey::ConvertExamine};
constexpr int32_t HeldMonsterHealth = 100;
constexpr int32_t TrialCharge = 1;

// The seed's draws, apart from the game's generator; the bounds are taken
// by remainder, as the library's distributions may draw otherwise from one
// version to the next.
class Draw {
 public:
  explicit Draw(uint32_t seed) : engine_(seed) {}
  uint32_t Below(size_t count) { return count == 0 ? 0 : static_cast<uint32_t>(engine_() % count); }

 private:
  std::mt19937 engine_;
};

std::string IdText(const VyrData& data, int16_t uniqueId) {
  return utilTextOrEmpty(RegistryText(data, uniqueId));
}

const ObjectDefinition* TypeOf(const VyrData& data, int16_t number) {
  return number >= 0 && number < data.objects.count ? data.objects.records[number] : nullptr;
}

int16_t ActionNumber(const VyrData& data, const ActionDefinition* action) {
  for (int16_t number = 0; action != nullptr && number < data.actions.count; ++number) {
    if (data.actions.records[number] == action) return number;
  }
  return -1;
}

// The types of each kind in the order they are offered as an action's
// objects: those the dungeon places, then the catalogue's.
std::vector<int16_t> Candidates(const VyrModule& dungeon, int32_t kind) {
  const VyrData& data = *dungeon.data;
  std::vector<int16_t> types;
  const auto offer = [&](int16_t number) {
    const ObjectDefinition* type = TypeOf(data, number);
    if (type == nullptr || type->kind != kind || IdText(data, type->uniqueId).empty()) return;
    if (std::find(types.begin(), types.end(), number) == types.end()) types.push_back(number);
  };
  for (int16_t item = 1; item < ItemTableSize; ++item) offer(dungeon.items[item].object);
  for (int16_t number = 0; number < data.objects.count; ++number) offer(number);
  return types;
}

int16_t ClonedType(const VyrData& data) {
  for (int16_t number = 0; number < data.objects.count; ++number) {
    const ObjectDefinition* type = TypeOf(data, number);
    if (type != nullptr && type->kind == ObjectKindStandard &&
        HasRole(&data, type, ObjectRole::Torch) && !IdText(data, type->uniqueId).empty()) {
      return number;
    }
  }
  return -1;
}

// The first type the check takes as both objects; -1 for none.
template <typename Check>
int16_t FirstTaken(const std::vector<int16_t>& candidates, Check takes) {
  for (const int16_t type : candidates) {
    if (takes(type)) return type;
  }
  return -1;
}

struct Place {
  uint8_t x, y, level;
  int32_t position;  // a corner drawn for each object when -1
};

struct Places {
  std::vector<Place> trials;
  Place held;
};

// Where the trials lie: at the mirrors that hold a champion, whose seating
// takes them into the candidate and whose screen examines them; without
// such a mirror, on the entrance and the cell before the party. The held
// container lies on the entrance, at a member's corner, so that the member
// stows it as the party enters.
Places TrialPlaces(VyrModule& dungeon) {
  Places places;
  const VyrData& data = *dungeon.data;
  for (int16_t item = 1; item < ItemTableSize; ++item) {
    const ItemRecord& record = dungeon.items[item];
    const ObjectDefinition* type = dungeon.ItemObject(item);
    if (type == nullptr || record.x == 0 || !HasRole(&data, type, ObjectRole::Mirror) ||
        record.Wall() == nullptr || record.Wall()->mirrorCharacter < 0) {
      continue;
    }
    places.trials.push_back({record.x, record.y, record.level, record.position});
  }
  const PartyRecord& party = dungeon.party;
  const CharacterRecord* const* member =
      std::find_if(std::begin(party.members), std::end(party.members),
                   [](const CharacterRecord* m) { return m != nullptr; });
  const int32_t corner =
      member != std::end(party.members) ? dungeon.GetMemberTilePosition(*member) : -1;
  places.held = {party.x, party.y, party.level, corner >= 0 && corner < Corners ? corner : -1};
  if (!places.trials.empty()) return places;
  places.trials.push_back({party.x, party.y, party.level, -1});
  uint8_t x = party.x, y = party.y;
  StepInDirection(party.facing, x, y);
  if (!dungeon.IsTileARealWall(x, y, party.level)) places.trials.push_back({x, y, party.level, -1});
  return places;
}

std::string ItemLine(const std::string& name, const std::string& type, const Place& place,
                     int32_t position) {
  return utilFormat("%s\t%s\t%d\t%d\t%d\t%s\n", name.c_str(), type.c_str(), place.x - LevelBorder,
                    place.y - LevelBorder, place.level, PositionWords[position]);
}

// A container of the catalogue's, and held in it the catalogue's first
// type of every other kind, each line as its kind's items are written: the
// compile warns of each, and play must keep each where it is held.
std::string HeldLines(const VyrData& data, const Place& place, int32_t position) {
  int16_t container = -1;
  std::vector<std::string> held;
  std::string lines;
  // The held monster carries a cloud of its own, which its death drops.
  std::string carriedCloud;
  for (int16_t number = 0; number < data.objects.count && carriedCloud.empty(); ++number) {
    const ObjectDefinition* type = TypeOf(data, number);
    if (type != nullptr && type->kind == ObjectKindCloud) {
      carriedCloud = IdText(data, type->uniqueId);
    }
  }
  for (int16_t number = 0; number < data.objects.count; ++number) {
    const ObjectDefinition* type = TypeOf(data, number);
    if (type == nullptr || IdText(data, type->uniqueId).empty()) continue;
    if (type->kind == ObjectKindStandard) {
      if (container < 0 && type->containerKind != 0 && type->capacity >= LastKind - FirstKind) container = number;
      continue;
    }
    if (type->kind < FirstKind || type->kind > LastKind) continue;
    const std::string name = utilFormat("held_%s", KindWords[type->kind]);
    if (std::find(held.begin(), held.end(), name) != held.end()) continue;
    held.push_back(name);
    std::string line = name + "\t" + IdText(data, type->uniqueId) + "\t-1\t-1\t-1";
    switch (type->kind) {
      case ObjectKindMonster:
        line += utilFormat("\t%s\t%s=(%d)", PositionWords[TilePositionCentre], OptionKey::Health,
                           HeldMonsterHealth);
        if (!carriedCloud.empty()) {
          line += utilFormat("\t%s=(held_carried)", OptionKey::Carrying);
          lines += "held_carried\t" + carriedCloud + "\t-1\t-1\t-1\t" +
                   PositionWords[TilePositionCentre] + "\n";
        }
        break;
      case ObjectKindWall: line += std::string("\t") + PositionWords[TilePositionNorth]; break;
      case ObjectKindDoor:
      case ObjectKindFloor: break;
      default: line += std::string("\t") + PositionWords[TilePositionCentre]; break;
    }
    lines += line + "\n";
  }
  if (container < 0 || held.empty()) return "";
  std::string holds;
  for (const std::string& name : held) holds += (holds.empty() ? "" : ",") + name;
  const std::string box = ItemLine("held_box", IdText(data, TypeOf(data, container)->uniqueId),
                                   place, position);
  return box.substr(0, box.size() - 1) + "\t" + OptionKey::Holds + "=(" + holds + ")\n" + lines;
}

// Where a line after the section's header starts; npos when the text has
// no such header.
size_t AfterHeader(const std::string& text, DungeonSection section) {
  const std::string header = SectionHeaders[section];
  for (size_t at = text.find(header); at != std::string::npos; at = text.find(header, at + 1)) {
    if (at != 0 && text[at - 1] != '\n') continue;
    const size_t end = at + header.size();
    if (end < text.size() && text[end] != '\n' && text[end] != '\r') continue;
    const size_t next = text.find('\n', end);
    return next == std::string::npos ? text.size() : next + 1;
  }
  return std::string::npos;
}

size_t HeaderAt(const std::string& text, DungeonSection section) {
  const size_t after = AfterHeader(text, section);
  return after == std::string::npos ? after : text.rfind(SectionHeaders[section], after);
}

}  // namespace

WorldConversionTrials ListWorldConversionTrials(VyrModule& dungeon) {
  VYR_TRACE();
  const VyrData& data = *dungeon.data;
  WorldConversionTrials list;
  const int16_t cloned = ClonedType(data);
  if (cloned < 0) return list;
  list.clonedType = IdText(data, TypeOf(data, cloned)->uniqueId);
  std::vector<int16_t> candidates[Itself + 1];
  for (int32_t kind = FirstKind; kind <= LastKind; ++kind) candidates[kind] = Candidates(dungeon, kind);
  // The compile checks the trial itself as the type it clones.
  candidates[Itself] = {cloned};
  char result[512];
  for (int32_t slot = 0; slot < ActionSlotCount; ++slot) {
    const ActionDefinition* action = data.actionSlots[slot];
    const int16_t number = ActionNumber(data, action);
    const std::string actionId = number >= 0 ? IdText(data, action->uniqueId) : "";
    if (actionId.empty()) continue;
    for (int32_t kind = FirstKind; kind <= Itself; ++kind) {
      // What the compile refuses in a conversion is left out; of what it
      // takes, what an author is asked for comes first.
      const auto taken = [&](int16_t type) {
        dungeon.VerifyActionObjectTaken(result, sizeof result, -1, number, type, type);
        return result[0] == '\0';
      };
      const auto asked = [&](int16_t type) {
        if (!taken(type)) return false;
        dungeon.VerifyActionObject(result, sizeof result, -1, action, TypeOf(data, type),
                                   TypeOf(data, type));
        return result[0] == '\0';
      };
      int16_t type = FirstTaken(candidates[kind], asked);
      if (type < 0) type = FirstTaken(candidates[kind], taken);
      if (type < 0) continue;
      WorldConversionTrial trial;
      trial.slot = slot;
      trial.kind = kind == Itself ? ObjectKindStandard : kind;
      trial.itself = kind == Itself;
      trial.id = utilFormat("TRIAL_%s_%s", actionId.c_str(), KindWords[kind]);
      trial.action = actionId;
      trial.objects = trial.itself ? trial.id : IdText(data, TypeOf(data, type)->uniqueId);
      list.trials.push_back(trial);
    }
  }
  return list;
}

std::string WorldConversionTrialLine(const WorldConversionTrials& trials,
                                     const WorldConversionTrial& trial) {
  // A torch of one charge burns out in a hand at the party's next upkeep,
  // which runs its use conversion.
  std::string line = utilFormat("%s\t%s\t%s=(%s)\t%s=(TRIAL)\t%s=(DEFAULT_CHARGE:%d)", wordAdd,
                                trial.id.c_str(), OptionKey::Clones, trials.clonedType.c_str(),
                                OptionKey::Name, OptionKey::Properties, TrialCharge);
  // Refreshed by its equip and unequip conversions, the object stays the
  // trial it is while it is worn and taken off; used up or examined, it
  // becomes the torch it clones, so that the conversion takes it out of
  // its place and makes another there.
  for (const char* conversion : TrialConversions) {
    const bool stays = strcmp(conversion, OptionKey::ConvertEquip) == 0 ||
                       strcmp(conversion, OptionKey::ConvertUnequip) == 0;
    line += utilFormat("\t%s=(NEW_OBJECT:%s,ACTION:%s,ACTION_OBJECT1:%s,ACTION_OBJECT2:%s)",
                       conversion, (stays ? trial.id : trials.clonedType).c_str(),
                       trial.action.c_str(), trial.objects.c_str(), trial.objects.c_str());
  }
  return line + "\n";
}

WorldTrialDungeon WorldTrialDungeonText(VyrModule& dungeon, const std::string& text,
                                        const WorldTrialChoices& choices) {
  VYR_TRACE(choices.seed, choices.objects, choices.heldOneIn);
  Draw draw(choices.seed);
  WorldTrialDungeon made;
  // The first draw, so that the trials drawn are the same with or without.
  made.held = choices.heldOneIn > 0 && draw.Below(static_cast<size_t>(choices.heldOneIn)) == 0;
  WorldConversionTrials list = ListWorldConversionTrials(dungeon);
  const Places places = TrialPlaces(dungeon);
  std::string types, items;
  std::vector<WorldConversionTrial>& trials = list.trials;
  const auto position = [&](const Place& place) {
    return place.position >= 0 ? place.position : static_cast<int32_t>(draw.Below(Corners));
  };
  // The seed's action first, of every kind: the faults of one action show
  // unmasked by others', and an action the compile takes of one kind only
  // comes as often as any. Then others drawn from all.
  std::vector<int32_t> slots;
  for (const WorldConversionTrial& trial : trials) {
    if (slots.empty() || slots.back() != trial.slot) slots.push_back(trial.slot);
  }
  const int32_t focus = slots.empty() ? -1 : slots[draw.Below(slots.size())];
  const auto firstOthers = std::stable_partition(
      trials.begin(), trials.end(), [focus](const WorldConversionTrial& t) { return t.slot == focus; });
  const size_t ofFocus = static_cast<size_t>(firstOthers - trials.begin());
  const size_t count = std::min(trials.size(), std::max(ofFocus, static_cast<size_t>(choices.objects)));
  for (size_t n = 0; n < count; ++n) {
    // Past the action's own, the first of a shuffle: distinct trials.
    if (n >= ofFocus) std::swap(trials[n], trials[n + draw.Below(trials.size() - n)]);
    const Place& place = places.trials[draw.Below(places.trials.size())];
    const int32_t at = position(place);
    types += WorldConversionTrialLine(list, trials[n]);
    items += ItemLine(utilFormat("trial_%zu", n + 1), trials[n].id, place, at);
  }
  if (made.held) {
    const int32_t at = position(places.held);
    const std::string held = HeldLines(*dungeon.data, places.held, at);
    made.held = !held.empty();
    items += held;
  }
  made.text = text;
  if (!made.text.empty() && made.text.back() != '\n') made.text += "\n";
  // The items first, as their types must come before the section that
  // uses them: a new types section goes before the items.
  const size_t itemsAt = AfterHeader(made.text, SectionItems);
  if (itemsAt == std::string::npos) {
    made.text += std::string(SectionHeaders[SectionItems]) + "\n" + items;
  } else {
    made.text.insert(itemsAt, items);
  }
  const size_t typesAt = AfterHeader(made.text, SectionNewObjects);
  if (typesAt != std::string::npos) {
    made.text.insert(typesAt, types);
  } else {
    made.text.insert(HeaderAt(made.text, SectionItems),
                     std::string(SectionHeaders[SectionNewObjects]) + "\n" + types);
  }
  return made;
}

namespace {

bool LoadText(VyrData& data, const std::string& path, const std::string& named,
              utilTrackedPtr<VyrModule>* loaded, WorldTrialFault* fault) {
  loaded->reset(VYR_NEW(VyrModule, &data, uint8_t{1}));
  if ((*loaded)->LoadModule(path.c_str()) == 0 && (*loaded)->compileCriticals == 0) return true;
  *fault = {named, utilFormat("cannot be read, or its compile finds %d critical errors",
                              (*loaded)->compileCriticals)};
  loaded->reset();
  return false;
}

// The text goes to a temporary file beside out, which replaces out only
// once it has loaded without critical errors.
bool PlaceText(VyrData& data, const std::string& text, const std::string& out,
               utilTrackedPtr<VyrModule>* loaded, WorldTrialFault* fault) {
  const auto failed = [&](int error) {
    *fault = {out, error != 0 ? std::string("cannot be written: ") + strerror(error)
                              : std::string("cannot be written")};
    return false;
  };
  utilTemporaryFile temporary;
  const int descriptor = temporary.Create(out, ".txt");
  if (descriptor < 0) return failed(errno);
  FILE* file = fdopen(descriptor, "wb");
  if (file == nullptr) {
    const int error = errno;
    close(descriptor);
    return failed(error);
  }
  const bool written = fwrite(text.data(), 1, text.size(), file) == text.size();
  const int error = errno;
  if (fclose(file) != 0 || !written) return failed(written ? errno : error);
  if (!LoadText(data, temporary.Path(), out, loaded, fault)) return false;
  if (temporary.RenameTo(out.c_str())) return true;
  loaded->reset();
  return failed(errno);
}

}  // namespace

bool MakeWorldTrialDungeon(VyrData& data, const std::string& base, const std::string& out,
                           const WorldTrialChoices& choices, utilTrackedPtr<VyrModule>* loaded,
                           WorldTrialFault* fault) {
  VYR_TRACE(base, out, choices.seed);
  std::string text;
  if (!FileReadAllText(base.c_str(), &text)) {
    *fault = {base, "cannot be read"};
    return false;
  }
  WorldTrialDungeon made;
  {
    utilTrackedPtr<VyrModule> dungeon;
    if (!LoadText(data, base, base, &dungeon, fault)) return false;
    made = WorldTrialDungeonText(*dungeon, text, choices);
  }
  return PlaceText(data, made.text, out, loaded, fault);
}
