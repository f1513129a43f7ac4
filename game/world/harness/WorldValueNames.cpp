/*
 * Reads and writes chosen globals and module fields through one table of getter and setter pairs,
 * and prints the running state as text lines. FindWorldValue hands out a table entry whose
 * functions act on World, Roster or the loaded GameModule. DumpWorldState walks the same table for
 * the entries marked as dumped, then adds the wallset, members, program state and queued input,
 * and last the monsters, holdings and item upkeep. Each part checks for a missing module itself,
 * so a dump can be taken before one is loaded.
 */
#include "game/world/harness/WorldValueNames.h"

#include "data/ObjectRoles.h"
#include "data/VyrData.h"
#include "game/world/InputQueue.h"
#include "game/world/WorldHost.h"
#include "game/world/WorldState.h"
#include "game/world/triggers/WorldTriggers.h"
#include "module/GameGlobals.h"
#include "module/VyrModule.h"
#include "support/utilFormat.h"
#include "support/utilTrace.h"

VYR_TRACE_MODULE("WorldValueNames")

namespace {

// A party value of the loaded module; 0 without one.
template <int32_t PartyRecord::*Field>
int64_t GetParty() {
  return GameModule != nullptr ? GameModule->party.*Field : 0;
}
template <int32_t PartyRecord::*Field>
void SetParty(int64_t value) {
  // Without a module the value is dropped silently; with one it is narrowed to the field's 32
  // bits, and no range is checked.
  if (GameModule != nullptr) GameModule->party.*Field = static_cast<int32_t>(value);
}
// A value of the loaded module; 0 without one.
template <int32_t VyrModule::*Field>
int64_t GetModule() {
  return GameModule != nullptr ? GameModule->*Field : 0;
}
template <int32_t VyrModule::*Field>
void SetModule(int64_t value) {
  if (GameModule != nullptr) GameModule->*Field = static_cast<int32_t>(value);
}
template <int Index>
int64_t GetMapping() {
  // A pointer to member cannot name one element of an array, so the mapping timers need an
  // accessor that takes the index as a template argument.
  return GameModule != nullptr ? GameModule->party.mappingTimers[Index] : 0;
}
template <int Index>
void SetMapping(int64_t value) {
  if (GameModule != nullptr) GameModule->party.mappingTimers[Index] = static_cast<int32_t>(value);
}

// The lambdas capture nothing, as World and Roster are globals, and so convert to the plain
// function pointers of WorldValueName. The setter casts to the field's own type, so a value too
// large for a narrow field is cut down to it. The name is the field as written:
// PartysTileLocation.x is looked up with its dot.
#define WORLD_VALUE(owner, field)                                            \
  WorldValueName {                                                           \
#field, [] { return static_cast<int64_t>(owner.field); },                  \
        [](int64_t value) { owner.field = static_cast<decltype(owner.field)>(value); }, true \
  }
// The false leaves these out of DumpWorldState, though FindWorldValue still finds them to get or
// set.
#define PARTY_VALUE(field) \
  WorldValueName { #field, GetParty < &PartyRecord::field>, SetParty < &PartyRecord::field>, false }
#define MODULE_VALUE(field) \
  WorldValueName { #field, GetModule < &VyrModule::field>, SetModule < &VyrModule::field>, false }

// The order here is the order of the dump's first lines, so moving a dumped entry changes the text
// of every dump. A new entry needs a name of its own, since the lookup stops at the first match.
const WorldValueName Values[] = {
    WORLD_VALUE(World, TickCounter),
    WORLD_VALUE(World, PartyUpkeepCounter),
    WORLD_VALUE(World, MoveCountdown),
    WORLD_VALUE(World, WakingCountdown),
    WORLD_VALUE(World, JustLoaded),
    WORLD_VALUE(World, LightLevel),
    WORLD_VALUE(World, HeldRuneMask),
    WORLD_VALUE(World, EndGameResult),
    WORLD_VALUE(World, EndSequenceStep),
    WORLD_VALUE(World, AttackResult),
    WORLD_VALUE(World, PressedRune),
    WORLD_VALUE(World, PartysTileLocation.x),
    WORLD_VALUE(World, PartysTileLocation.y),
    WORLD_VALUE(World, PartysTileLocation.level),
    WORLD_VALUE(World, InfoScreenReturnState),
    WORLD_VALUE(Roster, MirrorSlot),
    WORLD_VALUE(Roster, PitFallCount),
    WORLD_VALUE(Roster, SecretCount),
    WORLD_VALUE(Roster, SecretsFoundCount),
    WORLD_VALUE(Roster, HallOfFameChanged),
    PARTY_VALUE(lightTimer),
    PARTY_VALUE(darkTimer),
    PARTY_VALUE(ambientLightTimer),
    PARTY_VALUE(ambientDarkTimer),
    PARTY_VALUE(invisibilityTimer),
    PARTY_VALUE(levitationTimer),
    PARTY_VALUE(footprintsTimer),
    PARTY_VALUE(speedTimer),
    PARTY_VALUE(slownessTimer),
    PARTY_VALUE(freezeLifeTimer),
    PARTY_VALUE(windowTimer),
    WorldValueName{"mappingTimers[0]", GetMapping<0>, SetMapping<0>, false},
    WorldValueName{"mappingTimers[1]", GetMapping<1>, SetMapping<1>, false},
    WorldValueName{"mappingTimers[2]", GetMapping<2>, SetMapping<2>, false},
    WorldValueName{"mappingTimers[3]", GetMapping<3>, SetMapping<3>, false},
    PARTY_VALUE(steps),
    PARTY_VALUE(secondsPlayed),
    MODULE_VALUE(maxTime),
    // The damage factors that a new game's difficulty sets.
    MODULE_VALUE(damageTakenFactor),
    MODULE_VALUE(damageDealtFactor),
};

#undef WORLD_VALUE
#undef PARTY_VALUE
#undef MODULE_VALUE

std::string WallsetName(const WallsetDefinition* wallset) {
  if (wallset == nullptr || GameData == nullptr) return "NULL";
  const int16_t id = wallset->uniqueId;
  // The id is checked against the table's count before it is used as an index; an id out of range
  // or an entry without text gives the same "NULL" as no wallset.
  const char* text =
      id >= 0 && id < GameData->uniqueIds.count ? GameData->uniqueIds.texts[id] : nullptr;
  return text != nullptr ? text : "NULL";
}

// "monster" lines: each monster on a cell, walking the levels as the tick
// does, with its place, facing, health, fear and countdowns.
std::string DumpMonsters() {
  std::string dump;
  VyrModule* module = GameModule;
  // A missing module or level table ends the loop before its first pass, which gives an empty
  // dump.
  for (int level = 0; module != nullptr && module->levels != nullptr && level < module->levelCount &&
                      level < CoordinateNone;
       ++level) {
    const LevelRecord* record = module->levels[level];
    if (record == nullptr || record->firstItem == nullptr) continue;
    for (int x = 0; x < record->width; ++x) {
      for (int y = 0; y < record->height; ++y) {
        int steps = 0;
        // Item number 0 ends a cell's chain, so it never stands for a real item.
        for (int16_t item = module->FirstItemOnTile(static_cast<uint8_t>(x), static_cast<uint8_t>(y),
                                                    static_cast<uint8_t>(level));
             item != 0; item = module->NextOnChain(item, steps)) {
          const ObjectDefinition* type = module->ItemObject(item);
          const ItemRecord& r = module->items[item];
          // The type's kind decides how the item's data is read, so both the kind and the data
          // pointer are checked before Monster() is used.
          if (type == nullptr || type->kind != ObjectKindMonster || r.data == nullptr) continue;
          const MonsterItemData& m = *r.Monster();
          dump += utilFormat(
              "monster #%d %s at %d,%d,%d,%d facing=%d health=%d/%d fear=%d stun=%d pause=%d "
              "reaction=%d invisible=%d move=%d idle=%d flip=%d scare=%d attack=%d\n",
              item, r.identifier != nullptr ? r.identifier : "-", x, y, level, r.position,
              m.facing, m.health, m.healthMax, m.fear, m.attackTimer, m.cooldownTimer,
              m.reactionTimer, m.invisibleTimer, m.moveTimer, m.idleTimer, m.flipTimer,
              m.scareTimer, m.attackMethod);
        }
      }
    }
  }
  return dump;
}

// In item order: "carried" lines of the monsters that carry objects,
// "mirror" lines with the pool entry each mirror holds (-1 none) and
// "counter" lines with each counter's count.
std::string DumpHoldings() {
  std::string dump;
  const VyrModule* module = GameModule;
  // Starts at 1 because 0 means no item.
  for (int16_t item = 1; module != nullptr && item < ItemTableSize; ++item) {
    const ObjectDefinition* type = module->ItemObject(item);
    const ItemRecord& r = module->items[item];
    if (type == nullptr || r.data == nullptr) continue;
    const std::string name =
        utilFormat("#%d %s", item, r.identifier != nullptr ? r.identifier : "-");
    if (type->kind == ObjectKindMonster) {
      std::string carried;
      for (const int16_t held : r.Monster()->carried) carried += utilFormat(" #%d", held);
      // Tells from the text whether a slot is filled: " #0 #0" holds nothing but blanks, # and 0
      // and is left out, while " #0 #12" has a 1 and is printed whole, empty slots included, so
      // each number keeps its slot's place.
      if (carried.find_first_not_of(" #0") != std::string::npos) {
        dump += "carried " + name + carried + "\n";
      }
    }
    if (HasRole(GameData, type, ObjectRole::Mirror)) {
      dump += utilFormat("mirror %s %d\n", name.c_str(), r.Wall()->mirrorCharacter);
    }
    // The trigger may be null, so a counter without a fitting one gets no line.
    const TriggerRecord* trigger = FittingTrigger(item);
    if (HasRole(GameData, type, ObjectRole::Counter) && trigger != nullptr) {
      dump += utilFormat("counter %s %d\n", name.c_str(), trigger->count);
    }
  }
  return dump;
}

// What a saved game does not keep of the items: the requires-update flags
// (one line of the items that have it) and the flight of a standard object
// that has come to rest.
std::string DumpItemUpkeep() {
  std::string updates = "updates";
  std::string rested;
  const VyrModule* module = GameModule;
  for (int16_t item = 1; module != nullptr && item < ItemTableSize; ++item) {
    const ObjectDefinition* type = module->ItemObject(item);
    const ItemRecord& r = module->items[item];
    if (type == nullptr) continue;
    // Comes before the kind and data checks below, so that flagged items of other kinds, or
    // without data, are listed too.
    if (r.requiresUpdate != 0) updates += utilFormat(" #%d", item);
    if (type->kind != ObjectKindStandard || r.data == nullptr) continue;
    const StandardItemData& s = *r.Standard();
    // Range left means the object is still in flight, which is not what these lines are for.
    if (s.rangeLeft != 0) continue;
    // These are the values of an object with no flight to tell of. One with rangeInitial 5 and
    // rangeLeft 0 gets a line; a flight direction alone does not earn one.
    if (s.rangeInitial == 0 && s.impact == 0 && s.throwerMember == -1 && s.launcherObject == -1) {
      continue;
    }
    rested += utilFormat("rested #%d %s initial=%d thrower=%d launcher=%d direction=%d impact=%d\n",
                         item, r.identifier != nullptr ? r.identifier : "-", s.rangeInitial,
                         s.throwerMember, s.launcherObject, s.flightDirection, s.impact);
  }
  // The "updates" line is written even when no item is flagged, so the dump has it every time.
  return updates + "\n" + rested;
}

}  // namespace

// The name must match exactly, case and index included, as in "mappingTimers[2]". The pointer
// leads into the static table: it stays valid for the whole run and is not the caller's to free.
const WorldValueName* FindWorldValue(const std::string& name) {
  VYR_TRACE(name);
  for (const WorldValueName& value : Values) {
    if (name == value.name) return &value;
  }
  return nullptr;
}

std::string DumpWorldState() {
  VYR_TRACE();
  std::string dump;
  for (const WorldValueName& value : Values) {
    if (value.dumped)
      dump += utilFormat("%s %lld\n", value.name, static_cast<long long>(value.get()));
  }
  dump += "CurrentWallset " + WallsetName(World.CurrentWallset) + "\n";
  // Empty slots are skipped but not closed up: with members in slots 0 and 2, the lines are
  // numbered 0 and 2.
  for (int slot = 0; GameModule != nullptr && slot < PartySlotCount; ++slot) {
    const CharacterRecord* member = GameModule->party.members[slot];
    if (member == nullptr) continue;
    dump += utilFormat("Member %d health=%d mana=%d runes=%d busy=%d shields=%d,%d,%d\n", slot,
                       member->health, member->mana, member->runeCounts, member->busy,
                       member->shieldFire, member->shieldSpell, member->shieldMonster);
    // The load, and the damage shown of health, stamina and mana with the
    // ticks it is still shown.
    dump += utilFormat("Carries %d load=%d shown=%d/%d,%d/%d,%d/%d\n", slot, member->load,
                       member->damageShown[0], member->damageShownTicks[0],
                       member->damageShown[1], member->damageShownTicks[1],
                       member->damageShown[2], member->damageShownTicks[2]);
  }
  dump += utilFormat("ProgState %d\n", GetWorldHost().CurrentProgState());
  dump += utilFormat("InputQueue %d", InputQueue.count);
  // The count is printed as it stands, but the entries stop at the queue's capacity, so a larger
  // count cannot lead the loop beyond it.
  for (int i = 0; i < InputQueue.count && i < InputQueueCapacity; ++i) {
    const InputEntry& entry = InputQueue.entries[i];
    dump += utilFormat(" %d:%d:%d", entry.kind, entry.a, entry.b);
  }
  // The newline ends the InputQueue line, which was left open for its entries.
  return dump + "\n" + DumpMonsters() + DumpHoldings() + DumpItemUpkeep();
}
