/*
 * Ties each action slot number to the handler that carries it out. Small lambdas without captures
 * unpack one ActionArguments into the plain parameters of a handler, and templates build them, one
 * for each shape of parameter list. SlotEntries lists the results in slot order, and two constexpr
 * functions split it into a table of calls and a table of member flags that share the same index.
 * ActionSlotOf gives the index for an action. An entry's position is its slot number, so one put
 * in or moved shifts the meaning of those after it.
 */
#include "game/actions/ActionSlots.h"

#include "data/VyrData.h"
#include "game/actions/ActionCreate.h"
#include "game/actions/ActionDamage.h"
#include "game/actions/ActionEnding.h"
#include "game/actions/ActionMembers.h"
#include "game/actions/ActionMonsterMoods.h"
#include "game/actions/ActionMoveItems.h"
#include "game/actions/ActionMoveParty.h"
#include "game/actions/ActionMoveTiles.h"
#include "game/actions/ActionObjects.h"
#include "game/actions/ActionPartyEffects.h"
#include "game/actions/ActionPickup.h"
#include "game/actions/ActionRemaining.h"
#include "game/actions/ActionRustStealSwap.h"
#include "game/actions/ActionShoot.h"
#include "module/GameGlobals.h"
#include "module/VyrModuleRecords.h"
#include "support/utilTrace.h"

VYR_TRACE_MODULE("ActionSlots")

namespace {

// An entry of the table: the handler's call with the arguments its slot's
// actions take, and whether the call hands the handler the member.
struct SlotEntry {
  // Has the same signature for all slots, so a caller can run a slot without knowing what its
  // handler takes. The lambdas convert to it because they capture nothing.
  ActionHandler run;
  // Ends up in ActionSlotTakesMember, where a caller can learn it without running the handler.
  bool takesMember;
};
// For lambdas that leave a.member alone. One that passes it on belongs in MemberEntry, since the
// compiler does not check the flag against the lambda's body.
constexpr SlotEntry Entry(ActionHandler run) { return {run, false}; }
// Used wherever the lambda reads a.member, whatever else it passes.
constexpr SlotEntry MemberEntry(ActionHandler run) { return {run, true}; }

// Entries by the shape of their handler's arguments; each passes the
// arguments its slots name, in the handler's order.
using Arguments = const ActionArguments&;

// The handler is a template argument and not a captured value, which keeps the lambda free of
// captures. A handler with another parameter list does not fit the template and fails to compile.
template <int32_t (*Handler)()>
constexpr SlotEntry NoArguments = Entry([](Arguments) { return Handler(); });
// For handlers that need only the strength of the action, such as those for light, shields and
// mapping of the whole party.
template <int32_t (*Handler)(int32_t)>
constexpr SlotEntry Power = Entry([](Arguments a) { return Handler(a.power); });
// The first of the shapes flagged as taking the member; the handler gets the pointer as it came,
// so a null one is for the handler to deal with.
template <int32_t (*Handler)(CharacterRecord*)>
constexpr SlotEntry Member = MemberEntry([](Arguments a) { return Handler(a.member); });
template <int32_t (*Handler)(CharacterRecord*, int32_t)>
constexpr SlotEntry MemberPower =
    MemberEntry([](Arguments a) { return Handler(a.member, a.power); });
// For the two weapon menu openers, which need a type but no power.
template <int32_t (*Handler)(CharacterRecord*, ObjectDefinition*)>
constexpr SlotEntry MemberTypeA =
    MemberEntry([](Arguments a) { return Handler(a.member, a.typeA); });
template <int32_t (*Handler)(CharacterRecord*, ObjectDefinition*, int32_t)>
constexpr SlotEntry MemberTypeAPower =
    MemberEntry([](Arguments a) { return Handler(a.member, a.typeA, a.power); });
// Passes the target alone; turning an object needs neither power nor tile.
template <int32_t (*Handler)(ItemRecord*)>
constexpr SlotEntry Target = Entry([](Arguments a) { return Handler(a.target); });
template <int32_t (*Handler)(ItemRecord*, int32_t)>
constexpr SlotEntry TargetPower = Entry([](Arguments a) { return Handler(a.target, a.power); });
template <int32_t (*Handler)(ObjectDefinition*, int32_t)>
constexpr SlotEntry TypeAPower = Entry([](Arguments a) { return Handler(a.typeA, a.power); });
// typeA comes before typeB. Both have the same pointer type, so exchanging them would compile and
// swap in the wrong direction.
template <int32_t (*Handler)(ObjectDefinition*, ObjectDefinition*, int32_t)>
constexpr SlotEntry TypesPower =
    Entry([](Arguments a) { return Handler(a.typeA, a.typeB, a.power); });
// The three coordinates share one type, so the compiler cannot notice a wrong order: it has to be
// x, y, level.
template <int32_t (*Handler)(uint8_t, uint8_t, uint8_t)>
constexpr SlotEntry Tile = Entry([](Arguments a) { return Handler(a.x, a.y, a.level); });
template <int32_t (*Handler)(ObjectDefinition*, uint8_t, uint8_t, uint8_t)>
constexpr SlotEntry TypeATile =
    Entry([](Arguments a) { return Handler(a.typeA, a.x, a.y, a.level); });
// Five arguments of one type follow the power, in the order x, y, level, position, facing. The
// same order holds in the longer shapes below.
template <int32_t (*Handler)(ObjectDefinition*, int32_t, uint8_t, uint8_t, uint8_t, uint8_t,
                             uint8_t)>
constexpr SlotEntry CreateAt = Entry([](Arguments a) {
  return Handler(a.typeA, a.power, a.x, a.y, a.level, a.position, a.facing);
});
// Like CreateAt but with the member and the source in front, for objects that somebody makes:
// those created in the air and spells.
template <int32_t (*Handler)(CharacterRecord*, ItemRecord*, ObjectDefinition*, int32_t, uint8_t,
                             uint8_t, uint8_t, uint8_t, uint8_t)>
constexpr SlotEntry CreateFrom = MemberEntry([](Arguments a) {
  return Handler(a.member, a.source, a.typeA, a.power, a.x, a.y, a.level, a.position, a.facing);
});
// Here the power comes last, after the tile. An int32_t would convert to uint8_t without an error,
// so a power set in place of a coordinate would be cut to its low 8 bits.
template <int32_t (*Handler)(ItemRecord*, uint8_t, uint8_t, uint8_t, int32_t)>
constexpr SlotEntry TargetTilePower =
    Entry([](Arguments a) { return Handler(a.target, a.x, a.y, a.level, a.power); });
// Adds position and facing to the shape above, for ending one flying object, monster or spell at
// its place.
template <int32_t (*Handler)(ItemRecord*, uint8_t, uint8_t, uint8_t, uint8_t, uint8_t, int32_t)>
constexpr SlotEntry TargetPlacePower = Entry([](Arguments a) {
  return Handler(a.target, a.x, a.y, a.level, a.position, a.facing, a.power);
});
// Serves the object switches and the counters alike. Beside the target it hands over holderSlot,
// the pointer to a place, and the full tile position.
template <int32_t (*Handler)(ItemRecord*, ObjectDefinition*, int32_t, int16_t*, uint8_t, uint8_t,
                             uint8_t, uint8_t, uint8_t)>
constexpr SlotEntry WorkObjects = Entry([](Arguments a) {
  return Handler(a.target, a.typeA, a.power, a.holderSlot, a.x, a.y, a.level, a.position,
                 a.facing);
});
// The last argument is fixed to false for all the slots that use this shape, so an action cannot
// set it.
template <int32_t (*Handler)(ItemRecord*, int16_t*, uint8_t, uint8_t, uint8_t, bool)>
constexpr SlotEntry MoveItem = Entry(
    [](Arguments a) { return Handler(a.target, a.holderSlot, a.x, a.y, a.level, false); });
// Used for picking up and for putting down: the two differ only in the handler, not in what it is
// given.
template <int32_t (*Handler)(CharacterRecord*, ItemRecord*, ObjectDefinition*, int32_t, uint8_t,
                             uint8_t, uint8_t)>
constexpr SlotEntry PickupObject = MemberEntry([](Arguments a) {
  return Handler(a.member, a.target, a.typeA, a.power, a.x, a.y, a.level);
});
// The versions for the tile in front need the facing as well, so that the handler can step from
// the tile it is given.
template <int32_t (*Handler)(CharacterRecord*, ItemRecord*, ObjectDefinition*, int32_t, uint8_t,
                             uint8_t, uint8_t, uint8_t)>
constexpr SlotEntry PickupObjectInFront = MemberEntry([](Arguments a) {
  return Handler(a.member, a.target, a.typeA, a.power, a.x, a.y, a.level, a.facing);
});
// Leaves out typeA, since these handlers take any object and have no type to match.
template <int32_t (*Handler)(CharacterRecord*, ItemRecord*, int32_t, uint8_t, uint8_t, uint8_t)>
constexpr SlotEntry PickupAny = MemberEntry(
    [](Arguments a) { return Handler(a.member, a.target, a.power, a.x, a.y, a.level); });
template <int32_t (*Handler)(CharacterRecord*, ItemRecord*, int32_t, uint8_t, uint8_t, uint8_t,
                             uint8_t)>
constexpr SlotEntry PickupAnyInFront = MemberEntry([](Arguments a) {
  return Handler(a.member, a.target, a.power, a.x, a.y, a.level, a.facing);
});
// Shared by the swap in front and the local swap, whose parameter lists are the same.
template <int32_t (*Handler)(ObjectDefinition*, ObjectDefinition*, int32_t, uint8_t, uint8_t,
                             uint8_t, uint8_t)>
constexpr SlotEntry SwapAround = Entry([](Arguments a) {
  return Handler(a.typeA, a.typeB, a.power, a.x, a.y, a.level, a.facing);
});

// The entries of a family that differ by the member's slots they reach.
template <const int32_t (&Range)[2]>
constexpr SlotEntry RustCharacter = MemberEntry(
    [](Arguments a) { return ActionRustCharacter(a.member, a.power, Range[0], Range[1]); });
// Range is a reference to one of the SlotRange arrays, so the bounds are fixed at compile time:
// SlotRangeHands gives slots 4 and 5. It takes no member, because ActionRustPartyHands goes
// through the party itself.
template <const int32_t (&Range)[2]>
constexpr SlotEntry RustParty =
    Entry([](Arguments a) { return ActionRustPartyHands(a.power, Range[0], Range[1]); });
template <const int32_t (&Range)[2]>
constexpr SlotEntry StealCharacter = MemberEntry([](Arguments a) {
  // The action's target is passed as the thief. If it is a monster it carries the item off;
  // otherwise the item goes to the party's tile.
  return ActionStealCharacter(a.member, a.target, a.power, Range[0], Range[1]);
});
template <const int32_t (&Range)[2]>
constexpr SlotEntry StealParty = Entry(
    [](Arguments a) { return ActionStealPartyHands(a.target, a.power, Range[0], Range[1]); });
template <const int32_t (&Range)[2]>
constexpr SlotEntry SwapCharacter = MemberEntry([](Arguments a) {
  // SlotRangeAll, 0 to 29, lets the swap reach the member's whole set of slots, and SlotRangeBody
  // stops at 6.
  return ActionSwapCharacterHands(a.member, a.typeA, a.typeB, a.power, Range[0], Range[1]);
});
template <const int32_t (&Range)[2]>
constexpr SlotEntry SwapParty = Entry([](Arguments a) {
  return ActionSwapPartyHands(a.typeA, a.typeB, a.power, Range[0], Range[1]);
});
// The target is passed as the launcher and the source stays the source. Slots 121 to 125 do not
// follow the order of AmmunitionKind: slot 122 shoots rocks, which are kind 3, so the kind cannot
// be worked out from the slot number.
template <int32_t Ammunition>
constexpr SlotEntry Shoot = MemberEntry([](Arguments a) {
  return ActionShootSomething(a.member, a.source, a.target, a.power, Ammunition);
});
// One handler serves slots 221 and 222; the flag alone decides whether the items go along.
template <bool WithItems>
constexpr SlotEntry RemoveCharacter = MemberEntry(
    [](Arguments a) { return ActionRemoveCharacterFromParty(a.member, a.typeA, WithItems); });

// The same entry fills slots 1 to 10. The action itself is passed along, and it is what lets the
// handler tell the ten apart.
constexpr SlotEntry DamageByMonster = MemberEntry([](Arguments a) {
  return ActionDamageMonster(a.action, a.member, a.source, a.target, a.x, a.y, a.level, a.power,
                             a.extra);
});
// Fills slots 11 to 24 in the same way, with the action telling them apart. Neither the source nor
// the tile is passed.
constexpr SlotEntry DamageByParty = MemberEntry(
    [](Arguments a) { return ActionDamageParty(a.action, a.member, a.target, a.power); });

// The entries, one per slot in slot order.
constexpr SlotEntry SlotEntries[] = {
    NoArguments<ActionNone>,  // 0
    // 1-10: a monster (or a trap) hits a member.
    DamageByMonster, DamageByMonster, DamageByMonster, DamageByMonster, DamageByMonster,
    DamageByMonster, DamageByMonster, DamageByMonster, DamageByMonster, DamageByMonster,
    // 11-24: the party strikes, all of it or its front row.
    DamageByParty, DamageByParty, DamageByParty, DamageByParty, DamageByParty, DamageByParty,
    DamageByParty, DamageByParty, DamageByParty, DamageByParty, DamageByParty, DamageByParty,
    DamageByParty, DamageByParty,
    // 25-31: making objects.
    CreateAt<ActionCreateNewOnFloor>, CreateAt<ActionCreateNewOnWall>,
    CreateFrom<ActionCreateNewInAir>,
    Entry([](Arguments a) { return ActionCreateNewInMouse(a.typeA, a.power); }),
    MemberEntry([](Arguments a) {
      // The one entry that reads handSlot, which is why it has no shape of its own above.
      return ActionCreateNewInHand(a.member, a.handSlot, a.typeA, a.power);
    }),
    MemberTypeAPower<ActionCreateNewInFlask>, CreateFrom<ActionCreateNewSpell>,
    Power<ActionFreezeLife>,  // 32
    // 33, 34: hazes.
    Entry([](Arguments a) { return ActionCreateHazeOnTile(a.typeA, a.x, a.y, a.level, a.power); }),
    Entry([](Arguments a) {
      // The facing stands between level and power, unlike in the entry before it, so the two
      // cannot share a shape.
      return ActionCreateHazeOnTileInFront(a.typeA, a.x, a.y, a.level, a.facing, a.power);
    }),
    MemberTypeAPower<ActionFuse>, Power<ActionCalm>,  // 35, 36
    // 37-41: healing.
    MemberPower<ActionHealCharacter>, Power<ActionHealParty>, TargetPower<ActionHealMonster>,
    MemberPower<ActionHealCharacterWithMana>, Power<ActionHealPartyWithMana>,
    // 42-46: footprints, window, invisibility, levitation.
    TypeAPower<ActionFootprintsParty>, Power<ActionWindow>, Power<ActionInvisibleParty>,
    TargetPower<ActionInvisibleMonster>, Power<ActionLevitateParty>,
    Entry([](Arguments a) { return ActionResurrectParty(a.power, a.x, a.y, a.level); }),  // 47
    // 48-51: runes.
    NoArguments<ActionRunesCastParty>, NoArguments<ActionRunesClearParty>,
    Member<ActionRunesCastCharacter>, Member<ActionRunesClearCharacter>,
    // 52-57: shields.
    Power<ActionShieldPartyFire>, Power<ActionShieldPartySpell>, Power<ActionShieldPartyMonster>,
    MemberPower<ActionPartyShieldCharacterFire>, MemberPower<ActionShieldCharacterSpell>,
    MemberPower<ActionShieldCharacterMonster>,
    // 58-61: mapping.
    Power<ActionMappingPy>, Power<ActionMappingNem>, Power<ActionMappingSura>,
    Power<ActionMappingWolk>,
    // 62-67: light and darkness.
    Power<ActionLight>, Power<ActionLightLong>, Power<ActionLightAmbient>, Power<ActionDark>,
    Power<ActionDarkLong>, Power<ActionDarkAmbient>,
    // 68-72: speed, slowness, teleports.
    Power<ActionSpeedParty>, Power<ActionSlowParty>, Power<ActionTeleportParty>,
    TargetTilePower<ActionTeleportMonster>, TargetTilePower<ActionTeleportMonsterIfInDanger>,
    // 73-83: rust.
    RustCharacter<SlotRangeHandLeft>, RustCharacter<SlotRangeHandRight>,
    RustCharacter<SlotRangeHands>, RustCharacter<SlotRangeBody>, RustCharacter<SlotRangeAll>,
    RustParty<SlotRangeHandLeft>, RustParty<SlotRangeHandRight>, RustParty<SlotRangeHands>,
    RustParty<SlotRangeBody>, RustParty<SlotRangeAll>, Power<ActionRustMouse>,
    // 84-94: theft.
    StealCharacter<SlotRangeHandLeft>, StealCharacter<SlotRangeHandRight>,
    StealCharacter<SlotRangeHands>, StealCharacter<SlotRangeBody>, StealCharacter<SlotRangeAll>,
    StealParty<SlotRangeHandLeft>, StealParty<SlotRangeHandRight>, StealParty<SlotRangeHands>,
    StealParty<SlotRangeBody>, StealParty<SlotRangeAll>, TargetPower<ActionStealMouse>,
    // 95-110: swaps.
    SwapCharacter<SlotRangeHandLeft>, SwapCharacter<SlotRangeHandRight>,
    SwapCharacter<SlotRangeHands>, SwapCharacter<SlotRangeBody>, SwapCharacter<SlotRangeAll>,
    SwapParty<SlotRangeHandLeft>, SwapParty<SlotRangeHandRight>, SwapParty<SlotRangeHands>,
    SwapParty<SlotRangeBody>, SwapParty<SlotRangeAll>, TypesPower<ActionSwapMouse>,
    Entry([](Arguments a) {
      // Written out here because the plain tile swap takes no facing and so does not fit
      // SwapAround.
      return ActionSwapTile(a.typeA, a.typeB, a.power, a.x, a.y, a.level);
    }),
    SwapAround<ActionSwapTileInFront>, SwapAround<ActionSwapLocal>, TypesPower<ActionSwapGlobal>,
    Entry([](Arguments a) { return ActionSwapGlobalFast(a.typeA, a.typeB); }),
    // 111-118: picking up and putting down.
    PickupObject<ActionPickupObjectTile>, PickupObjectInFront<ActionPickupObjectTileInFront>,
    PickupAny<ActionPickupAnyTile>, PickupAnyInFront<ActionPickupAnyTileInFront>,
    PickupObject<ActionPutdownObjectTile>, PickupObjectInFront<ActionPutdownObjectTileInFront>,
    PickupAny<ActionPutdownAnyTile>, PickupAnyInFront<ActionPutdownAnyTileInFront>,
    MemberEntry([](Arguments a) { return ActionInvoke(a.member, a.source, a.power); }),  // 119
    MemberEntry([](Arguments a) {  // 120
      // Hands over both the target and the tile: a target monster throws from the given place,
      // while a member throws from where the party stands.
      return ActionThrowItem(a.member, a.source, a.target, a.x, a.y, a.level, a.position,
                             a.facing, a.power);
    }),
    // 121-125: shooting, by the ammunition of each.
    Shoot<AmmunitionArrow>, Shoot<AmmunitionRock>, Shoot<AmmunitionDagger>, Shoot<AmmunitionDart>,
    Shoot<AmmunitionStar>,
    // 126-131: a coin, reloading, climbing, scaring, confusing.
    NoArguments<ActionFlip>, Member<ActionReload>, NoArguments<ActionClimbDown>,
    NoArguments<ActionClimbUp>, Power<ActionScare>, Power<ActionConfuse>,
    // 132-137: objects and counters.
    WorkObjects<ActionObjectActivate>, WorkObjects<ActionObjectDeactivate>,
    WorkObjects<ActionObjectToggle>, WorkObjects<ActionCounterSet>,
    WorkObjects<ActionCounterIncrement>, WorkObjects<ActionCounterDecrement>,
    Entry([](Arguments a) { return ActionChangeLevelWallset(a.typeA, a.level); }),  // 138
    MemberEntry([](Arguments a) {  // 139
      // Needs the member together with both types, a mix that no shape above offers.
      return ActionCombine(a.member, a.typeA, a.typeB, a.power);
    }),
    MemberTypeAPower<ActionBoostCharacterByObject>, TypeAPower<ActionBoostPartyByObject>,
    // 142-144: the weapon menu.
    MemberTypeA<ActionMenuWeaponOpen>, MemberTypeA<ActionMenuWeaponOpenUntilMovement>,
    Member<ActionMenuWeaponClose>,
    // 145-152: experience.
    MemberPower<ActionGainExpFgtr>, MemberPower<ActionGainExpNinj>,
    MemberPower<ActionGainExpPrst>, MemberPower<ActionGainExpWizd>,
    MemberPower<ActionLoseExpFgtr>, MemberPower<ActionLoseExpNinj>,
    MemberPower<ActionLoseExpPrst>, MemberPower<ActionLoseExpWizd>,
    // 153-161: moving the party.
    NoArguments<ActionMovePartyNorth>, NoArguments<ActionMovePartySouth>,
    NoArguments<ActionMovePartyEast>, NoArguments<ActionMovePartyWest>,
    NoArguments<ActionMovePartyForward>, NoArguments<ActionMovePartyBackward>,
    NoArguments<ActionMovePartyLeft>, NoArguments<ActionMovePartyRight>,
    Entry([](Arguments a) { return ActionMovePartyToObjectLocation(a.typeA); }),
    // 162-175: moving an object.
    MoveItem<ActionMoveItemNorth>, MoveItem<ActionMoveItemSouth>, MoveItem<ActionMoveItemEast>,
    MoveItem<ActionMoveItemWest>, MoveItem<ActionMoveItemForward>,
    MoveItem<ActionMoveItemBackward>, MoveItem<ActionMoveItemLeft>, MoveItem<ActionMoveItemRight>,
    Entry([](Arguments a) {
      // Lacks the last flag that MoveItem passes, so it needs its own call although the other
      // arguments are the same.
      return ActionMoveItemToMouse(a.target, a.holderSlot, a.x, a.y, a.level);
    }),
    Entry([](Arguments a) {
      // typeA is passed between the target and the holder's slot; it is the type whose location
      // the item moves to.
      return ActionMoveItemToObjectLocation(a.target, a.typeA, a.holderSlot, a.x, a.y, a.level);
    }),
    MoveItem<ActionMoveItemTowardsParty>, MoveItem<ActionMoveItemAwayFromParty>,
    MoveItem<ActionMoveItemLeftOfParty>, MoveItem<ActionMoveItemRightOfParty>,
    // 176-189: moving a tile's contents.
    Tile<ActionMoveTileNorth>, Tile<ActionMoveTileSouth>, Tile<ActionMoveTileEast>,
    Tile<ActionMoveTileWest>, Tile<ActionMoveTileForward>, Tile<ActionMoveTileBackward>,
    Tile<ActionMoveTileLeft>, Tile<ActionMoveTileRight>, Tile<ActionMoveTileToMouse>,
    Entry([](Arguments a) { return ActionMoveTileToObjectLocation(a.x, a.y, a.level, a.typeA); }),
    Tile<ActionMoveTileTowardsParty>, Tile<ActionMoveTileAwayFromParty>,
    Tile<ActionMoveTileLeftOfParty>, Tile<ActionMoveTileRightOfParty>,
    // 190, 191: the mouse hand and marker objects.
    TypeATile<ActionMoveMouseToObjectLocation>, TypeATile<ActionMoveObjectLocationToMouse>,
    // 192-212: turning the party, an object, a tile's contents.
    NoArguments<ActionRotatePartyNorth>, NoArguments<ActionRotatePartySouth>,
    NoArguments<ActionRotatePartyEast>, NoArguments<ActionRotatePartyWest>,
    NoArguments<ActionRotatePartyClockwise>, NoArguments<ActionRotatePartyAnticlockwise>,
    NoArguments<ActionRotateParty180>, Target<ActionRotateItemNorth>,
    Target<ActionRotateItemSouth>, Target<ActionRotateItemEast>, Target<ActionRotateItemWest>,
    Target<ActionRotateItemClockwise>, Target<ActionRotateItemAnticlockwise>,
    Target<ActionRotateItem180>, Tile<ActionRotateTileNorth>, Tile<ActionRotateTileSouth>,
    Tile<ActionRotateTileEast>, Tile<ActionRotateTileWest>, Tile<ActionRotateTileClockwise>,
    Tile<ActionRotateTileAnticlockwise>, Tile<ActionRotateTile180>,
    MemberEntry([](Arguments a) {  // 213
      // holderSlot goes along with the target, and the last argument is fixed to false for this
      // slot.
      return ActionConsume(a.member, a.target, a.holderSlot, false);
    }),
    // 214-219: ending objects, one or all.
    TargetPlacePower<ActionStopFlying>, TargetPlacePower<ActionKillMonster>,
    TargetPlacePower<ActionExplodeSpell>, Power<ActionStopAllFlyings>,
    Power<ActionKillAllMonsters>, Power<ActionExplodeAllSpells>,
    // 220-224: members joining and leaving, saving, quitting.
    TypeAPower<ActionAddCharacterToParty>, RemoveCharacter<false>, RemoveCharacter<true>,
    NoArguments<ActionSaveGame>, NoArguments<ActionQuitGame>,
};

// Takes exactly one entry per slot: a list one short would not compile.
constexpr ActionHandlerTable Handlers(const SlotEntry (&entries)[ActionSlotCount]) {
  // Starts with all entries empty, because a constexpr function may need its local variables
  // initialised. The loop then fills each slot, so none is left empty.
  ActionHandlerTable table{};
  for (int32_t slot = 0; slot < ActionSlotCount; ++slot) table[slot] = entries[slot].run;
  return table;
}
// Walks the same list with the same index as Handlers, so flag n belongs to handler n. Keeping
// both in one SlotEntry means that a new slot cannot get one without the other.
constexpr ActionSlotFlags TakingMember(const SlotEntry (&entries)[ActionSlotCount]) {
  ActionSlotFlags flags{};
  for (int32_t slot = 0; slot < ActionSlotCount; ++slot) flags[slot] = entries[slot].takesMember;
  return flags;
}

}  // namespace

// The const table stays as built from the list and can serve to restore an entry of
// ActionHandlers.
const ActionHandlerTable ActionSlotHandlers = Handlers(SlotEntries);
const ActionSlotFlags ActionSlotTakesMember = TakingMember(SlotEntries);
// A copy that can be written to, so an entry may be replaced while the program runs without
// touching the table above. It has to be defined after ActionSlotHandlers, from which it is
// filled. Replacing a handler here does not change its flag in ActionSlotTakesMember.
ActionHandlerTable ActionHandlers = ActionSlotHandlers;

// Gives -1 while no game data is loaded. A caller has to test for a negative result before using
// it as an index, since the tables begin at slot 0.
int32_t ActionSlotOf(const ActionDefinition* action) {
  VYR_TRACE(action);
  return GameData != nullptr ? GameData->ActionSlotOf(action) : -1;
}
