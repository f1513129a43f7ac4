#include "game/world/harness/WorldConversionTrials.h"

#include <algorithm>
#include <iterator>
#include <cerrno>
#include <cstdio>
#include <cstring>

#include "data/ObjectRoles.h"
#include "data/VyrData.h"
#include "data/VyrDataSlots.h"
#include "data/convert/ConvertOptionKeys.h"
#include "data/convert/TilePositionWords.h"
#include "game/world/WorldCells.h"
#include "game/world/harness/WorldSeededDraw.h"
#include "module/VyrModule.h"
#include "module/parse/VyrModuleParse.h"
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
// The kinds of object types end with clouds, the stand-ins follow: a kind
// added among them needs its word below and is given to the actions.
static_assert(ObjectKindOperatedBy == LastKind + 1, "a new kind of object type needs its trials");

// The words of a trial's unique ID for a kind, keyed by the kind.
struct KindWord {
  int32_t kind;
  const char* word;
};
constexpr KindWord KindWordTable[] = {{0, ""},
                                      {ObjectKindMonster, "MONSTERS"},
                                      {ObjectKindDoor, "DOORS"},
                                      {ObjectKindFloor, "FLOOR_ITEMS"},
                                      {ObjectKindWall, "WALL_ITEMS"},
                                      {ObjectKindStandard, "STANDARDS"},
                                      {ObjectKindSpell, "SPELLS"},
                                      {ObjectKindCloud, "CLOUDS"},
                                      {Itself, "ITSELF"}};
constexpr bool EveryKindHasItsWord() {
  if (std::size(KindWordTable) != static_cast<size_t>(Itself + 1)) return false;
  for (size_t kind = 0; kind < std::size(KindWordTable); ++kind) {
    if (KindWordTable[kind].kind != static_cast<int32_t>(kind)) return false;
  }
  return true;
}
static_assert(EveryKindHasItsWord(), "KindWordTable holds every kind, each at its number");
struct KindWordsByKind {
  const char* operator[](int32_t kind) const { return KindWordTable[kind].word; }
};
constexpr KindWordsByKind KindWords;

constexpr const auto& PositionWords = TilePositionWords;
constexpr int32_t Corners = 4;
// The conversions whose object stays the trial it is: worn, taken off or
// clicked it keeps its action for the next time. Any other makes the type
// it clones, taking it out of its place and making another there.
bool Stays(int slot) {
  return slot == ConvertEquip || slot == ConvertUnequip || slot >= ConvertClick1;
}
bool IsFacing(int slot) { return slot >= ConvertNorth && slot <= ConvertWest; }
constexpr int32_t HeldMonsterHealth = 100;
// A trial monster falls to a blow or two, which runs its death conversion.
constexpr int32_t TrialMonsterHealth = 5;
constexpr int32_t TrialCharge = 1;
constexpr int32_t CallStrength = 100;
constexpr const auto& FirstActionWords = WorldTrialFirstActionWords;

using Draw = WorldSeededDraw;

std::string IdText(const VyrData& data, int16_t uniqueId) {
  return utilTextOrEmpty(RegistryText(data, uniqueId));
}

const ObjectDefinition* TypeOf(const VyrData& data, int16_t number) {
  return number >= 0 && number < data.objects.count ? data.objects.records[number] : nullptr;
}

std::string TypeId(const VyrData& data, int16_t number) {
  const ObjectDefinition* type = TypeOf(data, number);
  return type != nullptr ? IdText(data, type->uniqueId) : "";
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

int32_t RoleCount(const VyrData& data, const ObjectDefinition* type) {
  int32_t count = 0;
  for (int32_t role = 0; role < ObjectRoleCount; ++role) {
    if (HasRole(&data, type, static_cast<ObjectRole>(role))) ++count;
  }
  return count;
}

// The first type of the kind with the role; -1 for none.
int16_t FirstWithRole(const VyrData& data, int32_t kind, ObjectRole role) {
  for (int16_t number = 0; number < data.objects.count; ++number) {
    const ObjectDefinition* type = TypeOf(data, number);
    if (type != nullptr && type->kind == kind && HasRole(&data, type, role) &&
        !IdText(data, type->uniqueId).empty()) {
      return number;
    }
  }
  return -1;
}

// The type a kind's trials clone: of standard objects a torch, whose one
// charge burns out in a hand at the party's next upkeep; of the others the
// catalogue's plainest, the first with the fewest roles, which does least
// besides its conversions. -1 for none.
int16_t ClonedType(const VyrData& data, int32_t kind) {
  if (kind == ObjectKindStandard) return FirstWithRole(data, kind, ObjectRole::Torch);
  int16_t plainest = -1;
  int32_t fewest = 0;
  for (int16_t number = 0; number < data.objects.count; ++number) {
    const ObjectDefinition* type = TypeOf(data, number);
    if (type == nullptr || type->kind != kind || IdText(data, type->uniqueId).empty()) continue;
    const int32_t roles = RoleCount(data, type);
    if (plainest < 0 || roles < fewest) {
      plainest = number;
      fewest = roles;
    }
  }
  return plainest;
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
  std::vector<Place> trials;  // standard objects
  Place held;
  std::vector<Place> cells;   // open cells: the party's and those around it
  std::vector<Place> walls;   // faces of walls beside them
};

bool Inside(const VyrModule& dungeon, uint8_t x, uint8_t y, uint8_t level) {
  const LevelRecord* record = level < dungeon.levelCount ? dungeon.levels[level] : nullptr;
  return record != nullptr && x >= LevelBorder && y >= LevelBorder &&
         x < record->width - LevelBorder && y < record->height - LevelBorder;
}

// The party's cell, the cells around it and around the one before it,
// where a member's remains, a drop, a throw and what an action makes land;
// and the faces of the walls beside them, towards them.
void CellsAround(VyrModule& dungeon, Places& places) {
  const PartyRecord& party = dungeon.party;
  const auto add = [&](std::vector<Place>& to, const Place& place) {
    const auto same = [&](const Place& p) {
      return p.x == place.x && p.y == place.y && p.level == place.level && p.position == place.position;
    };
    if (std::none_of(to.begin(), to.end(), same)) to.push_back(place);
  };
  std::vector<Place> centres = {{party.x, party.y, party.level, -1}};
  uint8_t aheadX = party.x, aheadY = party.y;
  StepInDirection(party.facing, aheadX, aheadY);
  if (Inside(dungeon, aheadX, aheadY, party.level) &&
      !dungeon.IsTileARealWall(aheadX, aheadY, party.level)) {
    centres.push_back({aheadX, aheadY, party.level, -1});
  }
  for (const Place& centre : centres) {
    add(places.cells, centre);
    for (uint8_t direction = 0; direction < Corners; ++direction) {
      uint8_t x = centre.x, y = centre.y;
      StepInDirection(direction, x, y);
      if (!Inside(dungeon, x, y, centre.level)) continue;
      if (!dungeon.IsTileARealWall(x, y, centre.level)) {
        add(places.cells, {x, y, centre.level, -1});
      } else {
        // The face of the wall cell that looks back at the centre.
        const int32_t side = static_cast<int32_t>(TilePositionFirstSide) + (direction + 2) % Corners;
        add(places.walls, {x, y, centre.level, side});
      }
    }
  }
}

// Where the trials lie: standard objects at the mirrors that hold a
// champion, whose seating takes them into the candidate and whose screen
// examines them; without such a mirror, on the entrance and the cell before
// the party. The held container lies on the entrance, at a member's corner,
// so that the member stows it as the party enters. The other kinds lie on
// the cells around the party and the walls beside them.
Places TrialPlaces(VyrModule& dungeon) {
  Places places;
  const VyrData& data = *dungeon.data;
  CellsAround(dungeon, places);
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

// The kinds whose types have conversions, which the trials are made of.
std::vector<int32_t> Bearers() {
  std::vector<int32_t> kinds;
  for (int32_t kind = FirstKind; kind <= LastKind; ++kind) {
    if (!ObjectConversionKeys(kind).empty()) kinds.push_back(kind);
  }
  return kinds;
}

// The word of the first actions the action's name holds; -1 for none.
int32_t FirstWordOf(const std::string& action) {
  for (size_t word = 0; word < std::size(FirstActionWords); ++word) {
    if (action.find(FirstActionWords[word]) != std::string::npos) return static_cast<int32_t>(word);
  }
  return -1;
}

// An index below all: half the draws one of byWord's, each word as often
// as another; the others any.
size_t DrawFirstOrAny(Draw& draw, size_t all, const std::vector<std::vector<size_t>>& byWord) {
  std::vector<const std::vector<size_t>*> words;
  for (const std::vector<size_t>& word : byWord) {
    if (!word.empty()) words.push_back(&word);
  }
  if (words.empty() || !draw.OneIn(2)) return draw.Below(all);
  const std::vector<size_t>& word = *draw.Of(words);
  return draw.Of(word);
}

// The plates and the walls they set off: plates in turn under the party's
// cell and those around it, each cell's operated in turn by the members'
// bones, the party, a trial laid and a type an action makes; each plate's
// wall runs an action of a trial drawn, half of them one of the first
// actions.
std::string PlateLines(VyrModule& dungeon, const WorldConversionTrials& list,
                       const std::vector<const WorldConversionTrial*>& laid, const Places& places,
                       int32_t count, Draw& draw) {
  const VyrData& data = *dungeon.data;
  const std::string plate = TypeId(data, FirstWithRole(data, ObjectKindFloor, ObjectRole::TriggerFloor));
  const std::string wall = TypeId(data, FirstWithRole(data, ObjectKindWall, ObjectRole::WallAction));
  if (plate.empty() || wall.empty() || places.cells.empty() || places.walls.empty()) return "";
  // What operates a plate: the members' bones, the party, the trials laid,
  // the types their actions make.
  std::vector<std::string> bones, party, trials, made;
  for (const CharacterRecord* member : dungeon.party.members) {
    const std::string id = member != nullptr ? TypeId(data, member->bones) : "";
    if (!id.empty() && std::find(bones.begin(), bones.end(), id) == bones.end()) bones.push_back(id);
  }
  if (data.converter != nullptr && bones.empty()) {
    const std::string id = TypeId(data, data.converter->GetObjectFromUniqueID(ModuleFileText::DefaultBones));
    if (!id.empty()) bones.push_back(id);
  }
  const std::string partyId = TypeId(data, FirstWithRole(data, ObjectKindOperatedBy, ObjectRole::WildcardParty));
  if (!partyId.empty()) party.push_back(partyId);
  for (const WorldConversionTrial* trial : laid) {
    trials.push_back(trial->id);
    if (!trial->itself) made.push_back(trial->objects);
  }
  std::vector<const std::vector<std::string>*> operators;
  for (const auto* group : {&bones, &party, &trials, &made}) {
    if (!group->empty()) operators.push_back(group);
  }
  // What a wall may run: an action of a trial with objects the compile
  // takes of a wall's action, the trial's objects or none.
  struct Call {
    std::string action, primary, secondary;
  };
  std::vector<Call> all;
  std::vector<std::vector<size_t>> first(std::size(FirstActionWords));
  char refused[512];
  const std::string none = ModuleFileText::None;
  for (const WorldConversionTrial& trial : list.trials) {
    if (trial.itself || trial.bearer != ObjectKindStandard) continue;
    const ActionDefinition* action = data.actionSlots[trial.slot];
    const ObjectDefinition* objects =
        TypeOf(data, data.converter->GetObjectFromUniqueID(trial.objects.c_str()));
    const std::pair<const ObjectDefinition*, const ObjectDefinition*> pairs[] = {
        {objects, nullptr}, {objects, objects}, {nullptr, nullptr}};
    for (const auto& [primary, secondary] : pairs) {
      dungeon.VerifyActionObject(refused, sizeof refused, -1, action, primary, secondary);
      if (refused[0] != '\0') continue;
      const Call call = {trial.action, primary != nullptr ? trial.objects : none,
                         secondary != nullptr ? trial.objects : none};
      const int32_t word = FirstWordOf(trial.action);
      if (word >= 0) first[word].push_back(all.size());
      all.push_back(call);
      break;
    }
  }
  if (operators.empty() || all.empty()) return "";
  std::string lines;
  for (int32_t n = 1; n <= count; ++n) {
    const Call& called = all[DrawFirstOrAny(draw, all.size(), first)];
    const size_t turn = static_cast<size_t>(n - 1);
    const std::vector<std::string>& group = *operators[turn % operators.size()];
    const std::string& by = draw.Of(group);
    const Place& cell = places.cells[turn / operators.size() % places.cells.size()];
    const Place& face = draw.Of(places.walls);
    const std::string call = utilFormat("trial_call_%d", n);
    const std::string callLine = ItemLine(call, wall, face, face.position);
    lines += callLine.substr(0, callLine.size() - 1) +
             utilFormat("\t%s=(%s,%s,%s)\t%s=(%d)\n", OptionKey::Action, called.action.c_str(),
                        called.primary.c_str(), called.secondary.c_str(), OptionKey::Strength,
                        CallStrength);
    lines += utilFormat("trial_plate_%d\t%s\t%d\t%d\t%d\t%s=(%s)\t%s=(ACTIVATE)\t%s=(%s)\n", n,
                        plate.c_str(), cell.x - LevelBorder, cell.y - LevelBorder, cell.level,
                        OptionKey::OpBy, by.c_str(), OptionKey::Action, OptionKey::Target,
                        call.c_str());
  }
  return lines;
}

}  // namespace

WorldConversionTrials ListWorldConversionTrials(VyrModule& dungeon) {
  VYR_TRACE();
  const VyrData& data = *dungeon.data;
  WorldConversionTrials list;
  list.clonedTypes.assign(LastKind + 1, "");
  std::vector<int32_t> bearers;
  for (const int32_t bearer : Bearers()) {
    const int16_t cloned = ClonedType(data, bearer);
    if (cloned < 0) continue;
    list.clonedTypes[bearer] = TypeId(data, cloned);
    bearers.push_back(bearer);
  }
  std::vector<int16_t> candidates[Itself + 1];
  for (int32_t kind = FirstKind; kind <= LastKind; ++kind) candidates[kind] = Candidates(dungeon, kind);
  char result[512];
  for (int32_t slot = 0; slot < ActionSlotCount; ++slot) {
    const ActionDefinition* action = data.actionSlots[slot];
    const int16_t number = ActionNumber(data, action);
    const std::string actionId = number >= 0 ? IdText(data, action->uniqueId) : "";
    if (actionId.empty()) continue;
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
    const auto chosen = [&](const std::vector<int16_t>& from) {
      const int16_t type = FirstTaken(from, asked);
      return type >= 0 ? type : FirstTaken(from, taken);
    };
    // An action that makes an object of type A for every member and
    // consumes it, given the trial itself, runs the trial's conversion
    // four times at every depth: nested to the game's cap, some four
    // billion times, so that the run never ends. The game's cap bounds the
    // depth only; the trial is left out until it bounds the whole.
    const bool fansOut = actionId.find("_PARTY_BYOBJECT") != std::string::npos;
    for (int32_t kind = FirstKind; kind <= (fansOut ? LastKind : Itself); ++kind) {
      const int16_t type = kind == Itself ? -1 : chosen(candidates[kind]);
      if (kind != Itself && type < 0) continue;
      for (const int32_t bearer : bearers) {
        // The compile checks the trial itself as the type it clones.
        if (kind == Itself &&
            chosen({data.converter->GetObjectFromUniqueID(list.clonedTypes[bearer].c_str())}) < 0) {
          continue;
        }
        WorldConversionTrial trial;
        trial.slot = slot;
        trial.kind = kind == Itself ? bearer : kind;
        trial.bearer = bearer;
        trial.itself = kind == Itself;
        trial.id = utilFormat("TRIAL_%s_%s", actionId.c_str(), KindWords[kind]);
        // The standard trials keep the names they had before the others came.
        if (bearer != ObjectKindStandard) trial.id += utilFormat("_IN_%s", KindWords[bearer]);
        trial.action = actionId;
        trial.objects = trial.itself ? trial.id : TypeId(data, type);
        list.trials.push_back(trial);
      }
    }
  }
  return list;
}

std::string WorldConversionTrialLine(const WorldConversionTrials& trials,
                                     const WorldConversionTrial& trial) {
  const std::string& cloned = trials.clonedTypes[trial.bearer];
  std::string line = utilFormat("%s\t%s\t%s=(%s)\t%s=(TRIAL)", wordAdd, trial.id.c_str(),
                                OptionKey::Clones, cloned.c_str(), OptionKey::Name);
  // A torch of one charge burns out in a hand at the party's next upkeep,
  // which runs its use conversion.
  if (trial.bearer == ObjectKindStandard) {
    line += utilFormat("\t%s=(DEFAULT_CHARGE:%d)", OptionKey::Properties, TrialCharge);
  }
  for (const ObjectConversionKey& conversion : ObjectConversionKeys(trial.bearer)) {
    // An object that follows the party's facing converts at every update:
    // one whose action makes its own type again would make another at
    // once, without end within one walk of the tile.
    if (trial.itself && IsFacing(conversion.slot)) continue;
    const bool stays = Stays(conversion.slot);
    line += utilFormat("\t%s=(NEW_OBJECT:%s,ACTION:%s,ACTION_OBJECT1:%s,ACTION_OBJECT2:%s)",
                       conversion.key, (stays ? trial.id : cloned).c_str(), trial.action.c_str(),
                       trial.objects.c_str(), trial.objects.c_str());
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
  if (choices.bearer != 0) {
    list.trials.erase(std::remove_if(list.trials.begin(), list.trials.end(),
                                     [&](const WorldConversionTrial& trial) {
                                       return trial.bearer != choices.bearer;
                                     }),
                      list.trials.end());
  }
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
  std::vector<std::vector<size_t>> firstSlots(std::size(FirstActionWords));
  for (size_t at = 0; at < slots.size(); ++at) {
    const int32_t word = FirstWordOf(ActionSlotNames[slots[at]]);
    if (word >= 0) firstSlots[word].push_back(at);
  }
  // Half the seeds one of the first actions, as the plates' walls.
  const int32_t focus = slots.empty() ? -1 : slots[DrawFirstOrAny(draw, slots.size(), firstSlots)];
  const auto firstOthers = std::stable_partition(
      trials.begin(), trials.end(), [focus](const WorldConversionTrial& t) { return t.slot == focus; });
  const size_t ofFocus = static_cast<size_t>(firstOthers - trials.begin());
  const size_t count = std::min(trials.size(), std::max(ofFocus, static_cast<size_t>(choices.objects)));
  std::vector<const WorldConversionTrial*> laid;
  // Monsters and doors lie around the party, off its cell.
  std::vector<Place> around(places.cells.begin() + (places.cells.empty() ? 0 : 1), places.cells.end());
  for (size_t n = 0; n < count; ++n) {
    // Past the action's own, the first of a shuffle: distinct trials.
    if (n >= ofFocus) std::swap(trials[n], trials[n + draw.Below(trials.size() - n)]);
    const WorldConversionTrial& trial = trials[n];
    types += WorldConversionTrialLine(list, trial);
    laid.push_back(&trial);
    const std::string name = utilFormat("trial_%zu", n + 1);
    switch (trial.bearer) {
      case ObjectKindStandard: {
        const Place& place = places.trials[draw.Below(places.trials.size())];
        items += ItemLine(name, trial.id, place, position(place));
        break;
      }
      case ObjectKindMonster: {
        if (around.empty()) break;
        const Place& place = draw.Of(around);
        const std::string line = ItemLine(name, trial.id, place, position(place));
        items += line.substr(0, line.size() - 1) +
                 utilFormat("\t%s=(%d)\n", OptionKey::Health, TrialMonsterHealth);
        break;
      }
      case ObjectKindWall: {
        if (places.walls.empty()) break;
        const Place& face = draw.Of(places.walls);
        items += ItemLine(name, trial.id, face, face.position);
        break;
      }
      case ObjectKindFloor:
      case ObjectKindDoor: {
        // A door on the party's cell would close on it.
        const std::vector<Place>& cells = trial.bearer == ObjectKindDoor ? around : places.cells;
        if (cells.empty()) break;
        const Place& place = draw.Of(cells);
        items += utilFormat("%s\t%s\t%d\t%d\t%d\n", name.c_str(), trial.id.c_str(),
                            place.x - LevelBorder, place.y - LevelBorder, place.level);
        break;
      }
      default:
        // Spells come only in play: the runners cast them.
        break;
    }
  }
  items += PlateLines(dungeon, list, laid, places, choices.plates, draw);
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

// The text goes to a temporary file beside out, which is placed over out
// only once it has loaded without critical errors; a run that defers its
// files' placing (vyrtool) places it at its end.
bool PlaceText(VyrData& data, const std::string& text, const std::string& out,
               utilTrackedPtr<VyrModule>* loaded, WorldTrialFault* fault) {
  const auto failed = [&](int error) {
    *fault = {out, error != 0 ? std::string("cannot be written: ") + strerror(error)
                              : std::string("cannot be written")};
    return false;
  };
  utilSafeFile file;
  // The load tells a dungeon text by its suffix.
  if (!file.Open(out.c_str(), ".txt") || !file.Write(text.data(), text.size()) || !file.Finish()) {
    return failed(file.Error());
  }
  if (!LoadText(data, file.TemporaryPath(), out, loaded, fault)) return false;
  if (file.Place()) return true;
  loaded->reset();
  return failed(file.Error());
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
