#include "tools/starter/StarterActions.h"

#include <cstring>

#include "data/VyrDataSlots.h"
#include "support/utilTrace.h"

VYR_TRACE_MODULE("StarterActions")

namespace {

enum Users : unsigned {
  Party = 1u << ActionFlagParty,
  Monster = 1u << ActionFlagMonster,
  Spell = 1u << ActionFlagSpell,
  Wall = 1u << ActionFlagWallItem,
  Everyone = Party | Monster | Spell | Wall,
};

constexpr unsigned Bit(ActionFlag flag) { return 1u << flag; }
// The usual case: no objects, and none is looked at.
constexpr unsigned NoObjects = Bit(ActionFlagNoPrimary) | Bit(ActionFlagNoSecondary);
constexpr unsigned AnyObjects = 0;

struct Rule {
  const char* prefix;  // of the unique ID after "ACTION_"; the first matching rule holds
  unsigned flags;
};

const Rule rules[] = {
    {"NONE", Everyone | NoObjects},
    {"DAMAGE_BYMONSTER_", Monster | NoObjects},
    {"DAMAGE_BYPARTY", Party | Spell | Wall | NoObjects},
    {"CREATE_NEW_SPELL", Everyone | Bit(ActionFlagSpellPrimary) | Bit(ActionFlagNoSecondary)},
    {"CREATE_NEW_IN_FLASK", Party | Spell | Bit(ActionFlagStandardPrimary) | Bit(ActionFlagNoSecondary)},
    {"CREATE_NEW_ON_WALL", Party | Spell | Wall | Bit(ActionFlagDoorWallFloorPrimary) | Bit(ActionFlagNoSecondary)},
    {"CREATE_NEW_ON_FLOOR", Everyone | Bit(ActionFlagNoSecondary)},
    {"CREATE_NEW_IN_", Party | Spell | Wall | Bit(ActionFlagStandardPrimary) | Bit(ActionFlagNoSecondary)},
    {"CREATE_HAZE_", Party | Spell | Wall | Bit(ActionFlagHazePrimary) | Bit(ActionFlagNoSecondary)},
    {"FOOTPRINTS_", Party | Spell | Wall | Bit(ActionFlagFootprintsPrimary) | Bit(ActionFlagNoSecondary)},
    {"HEAL_MONSTER", Monster | Spell | Wall | NoObjects},
    {"INVISIBLE_MONSTER", Monster | Spell | Wall | NoObjects},
    {"TELEPORT_MONSTER", Monster | Wall | NoObjects},
    {"RUST_", Monster | Spell | Wall | NoObjects},
    {"STEAL_", Monster | Wall | NoObjects},
    {"SWAP_TILE", Party | Spell | Wall | Bit(ActionFlagDoorWallFloorPrimary)},
    {"SWAP_GLOBAL", Party | Wall | AnyObjects},
    // A slot's object of type A gives way to a new B: with no secondary
    // allowed, no dungeon could name the B it swaps in.
    {"SWAP_", Party | Monster | Wall | Bit(ActionFlagStandardPrimary)},
    {"PICKUP_OBJECT_", Party | Monster | Wall | Bit(ActionFlagStandardPrimary) | Bit(ActionFlagNoSecondary)},
    {"PUTDOWN_OBJECT_", Party | Monster | Wall | Bit(ActionFlagStandardPrimary) | Bit(ActionFlagNoSecondary)},
    {"THROW", Party | NoObjects},
    {"SHOOT_", Party | NoObjects},
    {"OBJECT_", Party | Spell | Wall | Bit(ActionFlagNoSecondary)},
    {"COUNTER_", Party | Wall | Bit(ActionFlagCounterPrimary) | Bit(ActionFlagNoSecondary)},
    {"CHANGE_LEVEL_WALLSET", Party | Wall | Bit(ActionFlagWallsetPrimary) | Bit(ActionFlagNoSecondary)},
    {"COMBINE", Party | Bit(ActionFlagStandardPrimary) | Bit(ActionFlagStandardSecondary)},
    {"BOOST_", Party | Spell | Wall | Bit(ActionFlagStandardPrimary) | Bit(ActionFlagNoSecondary)},
    {"MENU_WEAPON_OPEN", Party | Wall | Bit(ActionFlagStandardPrimary) | Bit(ActionFlagNoSecondary)},
    {"ADD_CHARACTER_TO_PARTY", Party | Wall | Bit(ActionFlagMirrorPrimary) | Bit(ActionFlagNoSecondary)},
    // A member goes back into the first empty mirror of the type given: with
    // no type it has nowhere to go, so the type is asked for as the joining
    // action asks for it.
    {"REMOVE_CHARACTER_", Party | Wall | Bit(ActionFlagMirrorPrimary) | Bit(ActionFlagNoSecondary)},
    {"MOVE_ITEM_", Party | Spell | Wall | Bit(ActionFlagNoSecondary)},
    // The fuse sets off a spell A when given one, and these moves look for
    // a marker of type A: flagged for no object, a dungeon could not name
    // either. The fuse asks for none: without a spell its ending still runs,
    // and another kind's burst is skipped in play.
    {"FUSE", Party | Spell | Wall | Bit(ActionFlagNoSecondary)},
    {"MOVE_PARTY_TO_OBJECT_LOCATION", Party | Spell | Wall | Bit(ActionFlagNoSecondary)},
    {"MOVE_TILE_TO_OBJECT_LOCATION", Party | Spell | Wall | Bit(ActionFlagNoSecondary)},
    {"MOVE_MOUSE_TO_OBJECT_LOCATION", Party | Spell | Wall | Bit(ActionFlagNoSecondary)},
    {"MOVE_OBJECT_LOCATION_TO_MOUSE", Party | Spell | Wall | Bit(ActionFlagNoSecondary)},
    {"ROTATE_ITEM_", Party | Spell | Wall | Bit(ActionFlagNoSecondary)},
    {"", Party | Spell | Wall | NoObjects},
};

}  // namespace

void StarterActionFlags(int slot, uint8_t flags[ActionFlagCount]) {
  VYR_TRACE(slot);
  memset(flags, 0, ActionFlagCount);
  if (slot < 0 || slot >= ActionSlotCount) return;
  const char* name = ActionSlotNames[slot] + strlen("ACTION_");
  for (const Rule& rule : rules) {
    if (strncmp(name, rule.prefix, strlen(rule.prefix)) != 0) continue;
    for (int flag = 0; flag < ActionFlagCount; ++flag) flags[flag] = (rule.flags >> flag) & 1u;
    return;
  }
}
