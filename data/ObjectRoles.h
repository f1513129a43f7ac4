// What an object type is: every role the world asks of a type, and how the
// type's record tells it. A role belongs to one or more object kinds and the
// kind is tested first, so a stored flag means one thing on a floor item and
// may mean another on a monster.
//
// Most roles are stored flags of the type. The catalogue's record format
// numbers many of them (ObjectFlag); the others take an index here that no
// numbered role of the same kind uses, chosen among the indices nothing else
// reads (8, 12, 13, 26, 27, 32, 33, 41, 58, 59) and, for floor items, among
// indices numbered only for standard objects. The starter installation sets
// these flags by the names below. The rest are fields of the record (spell
// kind, mirror type, shape, capacity, monster properties) or the identity of
// one of the catalogue's 23 wildcard types.
#pragma once

#include <cstdint>
#include <cstring>
#include <initializer_list>

#include "data/ObjectDefinition.h"
#include "data/VyrDataSlots.h"

class VyrData;

// The numeric value of a role is its index into ObjectRoles, so the order here is part of the
// lookup. A new role needs a row at the same position in that table, or one of the two
// static_asserts below stops the build. The underlying uint8_t leaves room for values up to 255,
// Count included.
enum class ObjectRole : uint8_t {
  // --- Stored flags numbered by the record format ---------------------------
  Alcove,                // wall: holds objects
  // Tests the same stored flag as Alcove, FlagAlcove. The kinds keep them apart: with that flag
  // set, a wall type is an Alcove and a floor type is a ConstantWeightHolder, and no type is both.
  ConstantWeightHolder,  // floor: may re-check a constant-weight trigger
  Arrow,
  Rock,
  AlternatingFlight,
  PowerLetter,
  StairsUp,
  StairsDown,
  Pit,
  FitsSconce,  // the torch flag of objects set into walls
  // FitsSconce reads FlagTorch and this role reads FlagTorch2, both on standard objects. The two
  // are independent, so an item can have one without the other, and asking for the wrong one gives
  // no error, just a different answer.
  Torch,       // the torch flag of burning charges
  Sconce,
  Mirror,
  DoorFrame,
  // Belongs to floor and wall types alike, with the same flag index in both kinds. A single row
  // covers this because kinds is a mask.
  OpeningButton,  // lets door-opening spells and monsters open the tile's door
  Haze,
  Pillar,
  Scroll,
  SmallAnchoredMap,
  CreatureScroll,
  SpellBook,
  SpeedBoots,
  LoadBoots,
  WallText,
  // Told for monsters alone. The floor counterpart is BarsActsInFrozenLife, which has its own
  // flag, so asking this role of a floor type gives false whatever flags are set.
  ActsInFrozenLife,
  Relay,
  Counter,
  Shooter,
  FloorText,
  MonsterGenerator,
  TriggerFloor,
  Teleporter,
  FakeWall,
  IllusoryWall,
  Damager,
  InvisibleWall,
  Secret,
  FirePitMonster,
  FirePit,
  BarsActsInFrozenLife,
  Footprints,
  Remains,
  WallAction,
  SoundFitting,
  Daggers,
  Darts,
  Stars,
  AlternateWallset,
  Table,
  Speech,
  Keys,
  // Not the same as Flask further down: this one reads FlagFlasks, while Flask reads index 12, and
  // both apply to standard objects. A type may carry either, both or neither.
  Flasks,
  Coins,
  Gems,
  Valuables,
  StrengthFitting,
  MonsterAttractor,
  LadderUp,    // climb up
  LadderDown,  // climb down
  SmallPartyMap,
  ScopedWallSound,
  // A stored flag that a floor type carries. WildcardMovableFloorItem does not consult it; that
  // role is true only for one particular record of the catalogue.
  Movable,
  Shop,
  ShopStock,
  ShopCurrency,
  ShopFrontPicture,
  ShopFront75,  // shop fronts with no drawing of their own
  // ShopFront75 and ShopFront76 have no flag constant of their own in the table. Their indices are
  // FlagShopFrontPicture + 1 and + 2, so renumbering that constant moves all three together.
  ShopFront76,
  ShopFrontFirstPrice,
  ShopFrontSecondPrice,
  ShopFrontName,
  ShopFrontConditional,
  // Shop counters are floor types, whereas the shop fronts above are wall types. No type can
  // therefore answer to both ShopFront and ShopCounter.
  ShopCounterBuy,
  ShopCounterSell,
  Holder,
  DiagonalReflectorA,
  DiagonalReflectorB,
  SmallSecondAnchoredMap,
  PartysTile,
  InformationScreen,
  LargeAnchoredMap,
  LargePartyMap,
  LargeSecondAnchoredMap,

  // --- Unions of the flags above ---------------------------------------------
  Reflector,      // either diagonal reflector
  // A union stores nothing of its own: it is worked out on each query from the member flags. Since
  // its test is AnyFlag, FindStoredFlagRole does not return it, and a type gains this role only
  // through one of the three member flags.
  WallMaking,     // fake, illusory or invisible wall
  // Adding another map role means adding its flag to this union's list as well, because the table
  // does not link the two. The list has six entries now, which leaves one free place in indices.
  MappingDevice,  // any of the six maps a member may hold
  Ammunition,     // arrow, rock, dagger, dart or star
  // The seven indices fill RoleIndexCapacity exactly, so an eighth front needs that constant
  // raised first.
  ShopFront,      // any of the seven shop fronts
  ShopCounter,    // either shop counter

  // --- Stored flags the record format does not number ------------------------
  Discoverable,
  // The roles in this group reuse indices across kinds. Index 13 means Luminous on a floor type,
  // ShopNext on a wall type and FuseTarget on a monster, which works only because HasRole checks
  // the kind before the flag.
  Luminous,
  Light,
  SpellReversing,
  SecondHole,
  Barrier,  // blocks monsters' paths while its state byte is 0
  Escape,
  MagicSuppressing,
  SavePlace,
  // Shares its index with Arrow, a role of standard objects. A floor type with FlagArrow set is
  // ForbidsSaving and not an arrow; a standard object with it set is an arrow and does not forbid
  // saving.
  ForbidsSaving,
  PermitsSaving,
  PreventsSleep,
  // The three marks are three separate flags on floor types and have no union role, so a caller
  // interested in any of them asks three times.
  ObstacleMarkA,  // the three marks that keep extra monsters off a cell
  ObstacleMarkB,
  ObstacleMarkC,
  // Uses index 8 for floor and wall types together. The same index is FooledByInvisibility on a
  // monster and Potion on a standard object, so it must not be given a second floor or wall
  // meaning.
  AnyTile,  // may stand on either kind of tile
  Altar,    // resurrection altar
  ShopNext,
  ShopPrevious,
  Music,
  StateExemptA,  // keep a two-picture wall type out of the state behaviour
  StateExemptB,
  FooledByInvisibility,
  FireHeals,
  FuseTarget,
  GhostHitBySpellKind1,
  HitOnlyWhileAttacking,
  NeverCopied,  // never copied as an extra monster
  Potion,
  Flask,  // an empty flask that can be filled

  // --- Fields of the record ---------------------------------------------------
  SpellFire,
  // The spell roles compare one sub-type number, so at most one of them holds for a type. Sub-type
  // 2 gives this role; a sub-type outside 1 to 9 gives none of them.
  SpellLightning,
  SpellWamni,
  SpellDoorOpening,
  SpellPlain,
  SpellPoisonBlob,
  SpellPoisonCloud,
  SpellPushAway,
  SpellPullTowards,
  // Needs both the mirror flag and style 1, and ReincarnateOnlyMirror needs style 2, so the two
  // exclude each other. A mirror of any other style has the Mirror role alone of the three.
  ResurrectOnlyMirror,
  ReincarnateOnlyMirror,
  // For doors any non-zero shape counts, whichever bits are set. Standard objects have the same
  // field tested bit by bit.
  MissilesPass,  // a door that lets flying objects through
  EquippedOnMissile,
  // Tested against its own shape mask, separately from EquippedOnMissile, so an item may have both
  // roles.
  Removable,
  // True when the capacity is above 0; a zero or negative capacity means no content slots.
  Container,  // has content slots
  Flying,
  Ghostly,
  Invincible,
  EvadesFlyingItems,
  // This and AttacksMonsters read separate fields, so a monster type may have both, one or
  // neither.
  AttacksParty,
  AttacksMonsters,
  SoftBody,

  // --- Identity: the catalogue's wildcard types --------------------------------
  WildcardAll,
  // Each wildcard role is compared with its own slot of specialObjects. It says which record the
  // type is, not what that record would match: being the PARTY record does not by itself make a
  // type WildcardPartyOrMonster.
  WildcardParty,
  WildcardPartyEmpty,
  WildcardMonster,
  WildcardObject,
  WildcardSpell,
  WildcardPartyOrMonster,
  WildcardPartyOrObject,
  WildcardPartyOrSpell,
  WildcardPartyOrMonsterOrObject,
  WildcardPartyOrMonsterOrSpell,
  WildcardPartyOrObjectOrSpell,
  WildcardMonsterOrObject,
  WildcardMonsterOrSpell,
  WildcardMonsterOrObjectOrSpell,
  WildcardObjectOrSpell,
  WildcardMovableFloorItem,
  WildcardMouse,
  WildcardHand,
  WildcardHandEmpty,
  WildcardEachPartyMember,
  WildcardEachLivingPartyMember,
  WildcardEachDeadPartyMember,

  // Not a role but the number of roles, so it has to stay last. It has no row in ObjectRoles and
  // must not be passed to RoleDefinition, which would index one past the end.
  Count,
};

constexpr int ObjectRoleCount = static_cast<int>(ObjectRole::Count);

// How a role is told from the record.
enum class RoleTest : uint8_t {
  // Only this test marks a role that FindStoredFlagRole can return, so changing a row from Flag to
  // AnyFlag, even with one index, hides its name from that lookup.
  Flag,            // a stored flag (one index)
  AnyFlag,         // any of several stored flags
  SubType,         // the sub-type equals the value (spell kinds)
  MirrorStyle,     // a mirror whose style equals the value
  // One common bit is enough. With a value of 6, a shape of 2 passes and a shape of 1 does not.
  ShapeBits,       // any of the value's bits in the shape
  ShapeSet,        // a shape that is not 0 (doors)
  Capacity,        // content slots
  // From here to MonsterSoftBody each test reads one field of the record and ignores value and
  // indices. The rows that use them are limited to RoleMonster, so HasRole does not read these
  // fields for other kinds.
  MonsterFlying,
  MonsterGhostly,
  MonsterInvincible,
  MonsterEvades,
  MonsterAttacksParty,
  MonsterAttacksMonsters,
  MonsterSoftBody,
  // Compares the type's address with the pointer in that slot, so it needs the catalogue; the
  // other tests work with a null one.
  Identity,  // the catalogue's wildcard type of slot value
};

// The kinds a role belongs to, one bit per ObjectKind.
constexpr uint16_t RoleKind(ObjectKind kind) { return static_cast<uint16_t>(1u << kind); }
// The masks are combined with | where a role fits several kinds, as in RoleFloor | RoleWall, and
// tested with &. Each is a single bit, 1 shifted left by the kind's number.
constexpr uint16_t RoleMonster = RoleKind(ObjectKindMonster);
constexpr uint16_t RoleDoor = RoleKind(ObjectKindDoor);
constexpr uint16_t RoleFloor = RoleKind(ObjectKindFloor);
constexpr uint16_t RoleWall = RoleKind(ObjectKindWall);
constexpr uint16_t RoleStandard = RoleKind(ObjectKindStandard);
constexpr uint16_t RoleSpell = RoleKind(ObjectKindSpell);
// ObjectKindOperatedBy is also the upper bound that HasRole and FindStoredFlagRole accept. A kind
// numbered above it would be turned away by both until their checks are raised, and a kind above
// 15 would not fit the 16-bit mask.
constexpr uint16_t RoleOperatedBy = RoleKind(ObjectKindOperatedBy);

// Sized for the longest union, ShopFront with seven flags. Giving AnyFlag a longer list stops the
// build, because writing past the array is not allowed while a constexpr table is being evaluated.
constexpr int RoleIndexCapacity = 7;

// One row of the table. The test decides which of the other fields count: Flag and AnyFlag read
// indices up to indexCount; SubType, MirrorStyle, ShapeBits and Identity read value; the remaining
// tests read neither.
struct ObjectRoleDefinition {
  ObjectRole role;
  const char* name;  // as the starter's object list names it
  // A type whose kind bit is missing here is refused before the test runs, so a wrong mask makes
  // the role false without any error.
  uint16_t kinds;
  RoleTest test;
  int32_t value;  // sub-type, style, shape bits or wildcard slot
  // Entries of indices past this count are zero filler. They look just like a flag index of 0, so
  // a reader has to stop at the count.
  int8_t indexCount;
  uint8_t indices[RoleIndexCapacity];  // the stored flags of Flag and AnyFlag
};

namespace ObjectRolesDetail {
// The index is narrowed to uint8_t with a cast, which would hide a value outside 0 to 255: 256
// would become 0 without a warning.
constexpr ObjectRoleDefinition Flag(ObjectRole role, const char* name, uint16_t kinds, int index) {
  return {role, name, kinds, RoleTest::Flag, 0, 1, {static_cast<uint8_t>(index)}};
}
// Starts with an empty row and appends the listed indices. For {FlagReflector, FlagReflector2}
// indexCount goes from 0 to 2 and the other five places stay 0.
constexpr ObjectRoleDefinition AnyFlag(ObjectRole role, const char* name, uint16_t kinds,
                                       std::initializer_list<int> indices) {
  ObjectRoleDefinition d{role, name, kinds, RoleTest::AnyFlag, 0, 0, {}};
  for (int index : indices) d.indices[d.indexCount++] = static_cast<uint8_t>(index);
  return d;
}
// The value defaults to 0 for the tests that do not look at it, such as Capacity. A SubType,
// MirrorStyle or ShapeBits row must pass one; a ShapeBits row left at 0 would never be true.
constexpr ObjectRoleDefinition Field(ObjectRole role, const char* name, uint16_t kinds,
                                     RoleTest test, int32_t value = 0) {
  return {role, name, kinds, test, value, 0, {}};
}
// Fixes the kind to RoleOperatedBy and stores the slot as value, which HasRole checks against
// SpecialObjectCount before using it as an index.
constexpr ObjectRoleDefinition Wildcard(ObjectRole role, const char* name, SpecialObjectSlot slot) {
  return {role, name, RoleOperatedBy, RoleTest::Identity, slot, 0, {}};
}
}  // namespace ObjectRolesDetail

// The whole assignment, in the order of ObjectRole.
inline constexpr ObjectRoleDefinition ObjectRoles[] = {
    ObjectRolesDetail::Flag(ObjectRole::Alcove, "alcove", RoleWall, FlagAlcove),
    ObjectRolesDetail::Flag(ObjectRole::ConstantWeightHolder, "constant_weight_holder", RoleFloor,
                            FlagAlcove),
    ObjectRolesDetail::Flag(ObjectRole::Arrow, "arrow", RoleStandard, FlagArrow),
    ObjectRolesDetail::Flag(ObjectRole::Rock, "rock", RoleStandard, FlagRock),
    ObjectRolesDetail::Flag(ObjectRole::AlternatingFlight, "alternating_flight", RoleStandard,
                            FlagAlternatingFlight),
    ObjectRolesDetail::Flag(ObjectRole::PowerLetter, "power_letter", RoleStandard, FlagPowerLetter),
    ObjectRolesDetail::Flag(ObjectRole::StairsUp, "stairs_up", RoleFloor, FlagStairsUp),
    ObjectRolesDetail::Flag(ObjectRole::StairsDown, "stairs_down", RoleFloor, FlagStairsDown),
    ObjectRolesDetail::Flag(ObjectRole::Pit, "pit", RoleFloor, FlagPit),
    ObjectRolesDetail::Flag(ObjectRole::FitsSconce, "fits_sconce", RoleStandard, FlagTorch),
    ObjectRolesDetail::Flag(ObjectRole::Torch, "torch", RoleStandard, FlagTorch2),
    ObjectRolesDetail::Flag(ObjectRole::Sconce, "sconce", RoleWall, FlagSconce),
    ObjectRolesDetail::Flag(ObjectRole::Mirror, "mirror", RoleWall, FlagMirror),
    ObjectRolesDetail::Flag(ObjectRole::DoorFrame, "door_frame", RoleFloor, FlagDoorFrame),
    ObjectRolesDetail::Flag(ObjectRole::OpeningButton, "opening_button", RoleFloor | RoleWall,
                            FlagDoorButton),
    ObjectRolesDetail::Flag(ObjectRole::Haze, "haze", RoleFloor, FlagHaze),
    ObjectRolesDetail::Flag(ObjectRole::Pillar, "pillar", RoleFloor, FlagPillar),
    ObjectRolesDetail::Flag(ObjectRole::Scroll, "scroll", RoleStandard, FlagScroll),
    ObjectRolesDetail::Flag(ObjectRole::SmallAnchoredMap, "small_anchored_map", RoleStandard,
                            FlagSmallAnchoredMap),
    ObjectRolesDetail::Flag(ObjectRole::CreatureScroll, "creature_scroll", RoleStandard,
                            FlagCreatureScroll),
    ObjectRolesDetail::Flag(ObjectRole::SpellBook, "spell_book", RoleStandard, FlagRunes),
    ObjectRolesDetail::Flag(ObjectRole::SpeedBoots, "speed_boots", RoleStandard, FlagSpeedBoots),
    ObjectRolesDetail::Flag(ObjectRole::LoadBoots, "load_boots", RoleStandard, FlagLoadBoots),
    ObjectRolesDetail::Flag(ObjectRole::WallText, "wall_text", RoleWall, FlagWallText),
    ObjectRolesDetail::Flag(ObjectRole::ActsInFrozenLife, "acts_in_frozen_life", RoleMonster,
                            FlagUnfrozen),
    ObjectRolesDetail::Flag(ObjectRole::Relay, "relay", RoleWall, FlagRelay),
    ObjectRolesDetail::Flag(ObjectRole::Counter, "counter", RoleWall, FlagCounter),
    ObjectRolesDetail::Flag(ObjectRole::Shooter, "shooter", RoleWall, FlagShooter),
    ObjectRolesDetail::Flag(ObjectRole::FloorText, "floor_text", RoleFloor, FlagFloorText),
    ObjectRolesDetail::Flag(ObjectRole::MonsterGenerator, "monster_generator", RoleFloor,
                            FlagMonsterGenerator),
    ObjectRolesDetail::Flag(ObjectRole::TriggerFloor, "trigger_floor", RoleFloor,
                            FlagFloorTrigger),
    ObjectRolesDetail::Flag(ObjectRole::Teleporter, "teleporter", RoleFloor, FlagTeleporter),
    ObjectRolesDetail::Flag(ObjectRole::FakeWall, "fake_wall", RoleFloor, FlagFakeWall),
    ObjectRolesDetail::Flag(ObjectRole::IllusoryWall, "illusory_wall", RoleFloor,
                            FlagIllusoryWall),
    ObjectRolesDetail::Flag(ObjectRole::Damager, "damager", RoleFloor, FlagDamager),
    ObjectRolesDetail::Flag(ObjectRole::InvisibleWall, "invisible_wall", RoleFloor,
                            FlagInvisibleWall),
    ObjectRolesDetail::Flag(ObjectRole::Secret, "secret", RoleFloor, FlagSecret),
    ObjectRolesDetail::Flag(ObjectRole::FirePitMonster, "fire_pit_monster", RoleMonster,
                            FlagFirePitMonster),
    ObjectRolesDetail::Flag(ObjectRole::FirePit, "fire_pit", RoleFloor, FlagFirePit),
    ObjectRolesDetail::Flag(ObjectRole::BarsActsInFrozenLife, "bars_acts_in_frozen_life",
                            RoleFloor, FlagBarsUnfrozen),
    ObjectRolesDetail::Flag(ObjectRole::Footprints, "footprints", RoleFloor, FlagFootprints),
    ObjectRolesDetail::Flag(ObjectRole::Remains, "remains", RoleStandard, FlagBones),
    ObjectRolesDetail::Flag(ObjectRole::WallAction, "wall_action", RoleWall, FlagWallAction),
    ObjectRolesDetail::Flag(ObjectRole::SoundFitting, "sound_fitting", RoleFloor | RoleWall,
                            FlagSoundFitting),
    ObjectRolesDetail::Flag(ObjectRole::Daggers, "daggers", RoleStandard, FlagDaggers),
    ObjectRolesDetail::Flag(ObjectRole::Darts, "darts", RoleStandard, FlagDarts),
    ObjectRolesDetail::Flag(ObjectRole::Stars, "stars", RoleStandard, FlagStars),
    ObjectRolesDetail::Flag(ObjectRole::AlternateWallset, "alternate_wallset",
                            RoleFloor | RoleWall, FlagWallsetChange),
    ObjectRolesDetail::Flag(ObjectRole::Table, "table", RoleFloor, FlagTable),
    ObjectRolesDetail::Flag(ObjectRole::Speech, "speech", RoleWall, FlagSpeech),
    ObjectRolesDetail::Flag(ObjectRole::Keys, "keys", RoleStandard, FlagKeys),
    ObjectRolesDetail::Flag(ObjectRole::Flasks, "flasks", RoleStandard, FlagFlasks),
    ObjectRolesDetail::Flag(ObjectRole::Coins, "coins", RoleStandard, FlagCoins),
    ObjectRolesDetail::Flag(ObjectRole::Gems, "gems", RoleStandard, FlagGems),
    ObjectRolesDetail::Flag(ObjectRole::Valuables, "valuables", RoleStandard, FlagValuables),
    ObjectRolesDetail::Flag(ObjectRole::StrengthFitting, "strength_fitting", RoleFloor,
                            FlagStrengthFitting),
    ObjectRolesDetail::Flag(ObjectRole::MonsterAttractor, "monster_attractor", RoleFloor,
                            FlagMonsterAttractor),
    ObjectRolesDetail::Flag(ObjectRole::LadderUp, "ladder_up", RoleWall, FlagLadderUp),
    ObjectRolesDetail::Flag(ObjectRole::LadderDown, "ladder_down", RoleWall, FlagLadderDown),
    ObjectRolesDetail::Flag(ObjectRole::SmallPartyMap, "small_party_map", RoleStandard,
                            FlagSmallPartyMap),
    ObjectRolesDetail::Flag(ObjectRole::ScopedWallSound, "scoped_wall_sound", RoleWall,
                            FlagScopedWallSound),
    ObjectRolesDetail::Flag(ObjectRole::Movable, "movable", RoleFloor, FlagMovable),
    ObjectRolesDetail::Flag(ObjectRole::Shop, "shop", RoleWall, FlagShop),
    ObjectRolesDetail::Flag(ObjectRole::ShopStock, "shop_stock", RoleWall, FlagShopStock),
    ObjectRolesDetail::Flag(ObjectRole::ShopCurrency, "shop_currency", RoleWall,
                            FlagShopCurrency),
    ObjectRolesDetail::Flag(ObjectRole::ShopFrontPicture, "shop_front_picture", RoleWall,
                            FlagShopFrontPicture),
    ObjectRolesDetail::Flag(ObjectRole::ShopFront75, "shop_front_75", RoleWall,
                            FlagShopFrontPicture + 1),
    ObjectRolesDetail::Flag(ObjectRole::ShopFront76, "shop_front_76", RoleWall,
                            FlagShopFrontPicture + 2),
    ObjectRolesDetail::Flag(ObjectRole::ShopFrontFirstPrice, "shop_front_first_price", RoleWall,
                            FlagShopFrontFirstPrice),
    ObjectRolesDetail::Flag(ObjectRole::ShopFrontSecondPrice, "shop_front_second_price",
                            RoleWall, FlagShopFrontSecondPrice),
    ObjectRolesDetail::Flag(ObjectRole::ShopFrontName, "shop_front_name", RoleWall,
                            FlagShopFrontName),
    ObjectRolesDetail::Flag(ObjectRole::ShopFrontConditional, "shop_front_conditional", RoleWall,
                            FlagShopFrontConditional),
    ObjectRolesDetail::Flag(ObjectRole::ShopCounterBuy, "shop_counter_buy", RoleFloor,
                            FlagShopCounter),
    ObjectRolesDetail::Flag(ObjectRole::ShopCounterSell, "shop_counter_sell", RoleFloor,
                            FlagShopCounter2),
    ObjectRolesDetail::Flag(ObjectRole::Holder, "holder", RoleFloor, FlagHolder),
    ObjectRolesDetail::Flag(ObjectRole::DiagonalReflectorA, "diagonal_reflector_a", RoleFloor,
                            FlagReflector),
    ObjectRolesDetail::Flag(ObjectRole::DiagonalReflectorB, "diagonal_reflector_b", RoleFloor,
                            FlagReflector2),
    ObjectRolesDetail::Flag(ObjectRole::SmallSecondAnchoredMap, "small_second_anchored_map",
                            RoleStandard, FlagSmallSecondAnchoredMap),
    ObjectRolesDetail::Flag(ObjectRole::PartysTile, "partys_tile", RoleWall, FlagPartysTile),
    ObjectRolesDetail::Flag(ObjectRole::InformationScreen, "information_screen", RoleWall,
                            FlagInformationScreen),
    ObjectRolesDetail::Flag(ObjectRole::LargeAnchoredMap, "large_anchored_map", RoleStandard,
                            FlagLargeAnchoredMap),
    ObjectRolesDetail::Flag(ObjectRole::LargePartyMap, "large_party_map", RoleStandard,
                            FlagLargePartyMap),
    ObjectRolesDetail::Flag(ObjectRole::LargeSecondAnchoredMap, "large_second_anchored_map",
                            RoleStandard, FlagLargeSecondAnchoredMap),

    ObjectRolesDetail::AnyFlag(ObjectRole::Reflector, "reflector", RoleFloor,
                               {FlagReflector, FlagReflector2}),
    ObjectRolesDetail::AnyFlag(ObjectRole::WallMaking, "wall_making", RoleFloor,
                               {FlagFakeWall, FlagIllusoryWall, FlagInvisibleWall}),
    ObjectRolesDetail::AnyFlag(ObjectRole::MappingDevice, "mapping_device", RoleStandard,
                               {FlagSmallAnchoredMap, FlagSmallPartyMap,
                                FlagSmallSecondAnchoredMap, FlagLargeAnchoredMap,
                                FlagLargePartyMap, FlagLargeSecondAnchoredMap}),
    ObjectRolesDetail::AnyFlag(ObjectRole::Ammunition, "ammunition", RoleStandard,
                               {FlagArrow, FlagRock, FlagDaggers, FlagDarts, FlagStars}),
    ObjectRolesDetail::AnyFlag(ObjectRole::ShopFront, "shop_front", RoleWall,
                               {FlagShopFrontPicture, FlagShopFrontPicture + 1,
                                FlagShopFrontPicture + 2, FlagShopFrontFirstPrice,
                                FlagShopFrontSecondPrice, FlagShopFrontName,
                                FlagShopFrontConditional}),
    ObjectRolesDetail::AnyFlag(ObjectRole::ShopCounter, "shop_counter", RoleFloor,
                               {FlagShopCounter, FlagShopCounter2}),

    ObjectRolesDetail::Flag(ObjectRole::Discoverable, "discoverable", RoleFloor, 12),
    ObjectRolesDetail::Flag(ObjectRole::Luminous, "luminous", RoleFloor, 13),
    ObjectRolesDetail::Flag(ObjectRole::Light, "light", RoleFloor, 26),
    ObjectRolesDetail::Flag(ObjectRole::SpellReversing, "spell_reversing", RoleFloor, 27),
    ObjectRolesDetail::Flag(ObjectRole::SecondHole, "second_hole", RoleFloor, 32),
    ObjectRolesDetail::Flag(ObjectRole::Barrier, "barrier", RoleFloor, 33),
    ObjectRolesDetail::Flag(ObjectRole::Escape, "escape", RoleFloor, 41),
    ObjectRolesDetail::Flag(ObjectRole::MagicSuppressing, "magic_suppressing", RoleFloor, 58),
    ObjectRolesDetail::Flag(ObjectRole::SavePlace, "save_place", RoleFloor, 59),
    ObjectRolesDetail::Flag(ObjectRole::ForbidsSaving, "forbids_saving", RoleFloor, FlagArrow),
    ObjectRolesDetail::Flag(ObjectRole::PermitsSaving, "permits_saving", RoleFloor, FlagRock),
    ObjectRolesDetail::Flag(ObjectRole::PreventsSleep, "prevents_sleep", RoleFloor,
                            FlagAlternatingFlight),
    ObjectRolesDetail::Flag(ObjectRole::ObstacleMarkA, "obstacle_mark_a", RoleFloor,
                            FlagPowerLetter),
    ObjectRolesDetail::Flag(ObjectRole::ObstacleMarkB, "obstacle_mark_b", RoleFloor, FlagScroll),
    ObjectRolesDetail::Flag(ObjectRole::ObstacleMarkC, "obstacle_mark_c", RoleFloor,
                            FlagCreatureScroll),
    ObjectRolesDetail::Flag(ObjectRole::AnyTile, "any_tile", RoleFloor | RoleWall, 8),
    ObjectRolesDetail::Flag(ObjectRole::Altar, "altar", RoleWall, 12),
    ObjectRolesDetail::Flag(ObjectRole::ShopNext, "shop_next", RoleWall, 13),
    ObjectRolesDetail::Flag(ObjectRole::ShopPrevious, "shop_previous", RoleWall, 26),
    ObjectRolesDetail::Flag(ObjectRole::Music, "music", RoleWall, 27),
    ObjectRolesDetail::Flag(ObjectRole::StateExemptA, "state_exempt_a", RoleWall, 32),
    ObjectRolesDetail::Flag(ObjectRole::StateExemptB, "state_exempt_b", RoleWall, 33),
    ObjectRolesDetail::Flag(ObjectRole::FooledByInvisibility, "fooled_by_invisibility",
                            RoleMonster, 8),
    ObjectRolesDetail::Flag(ObjectRole::FireHeals, "fire_heals", RoleMonster, 12),
    ObjectRolesDetail::Flag(ObjectRole::FuseTarget, "fuse_target", RoleMonster, 13),
    ObjectRolesDetail::Flag(ObjectRole::GhostHitBySpellKind1, "ghost_hit_by_spell_kind_1",
                            RoleMonster, 26),
    ObjectRolesDetail::Flag(ObjectRole::HitOnlyWhileAttacking, "hit_only_while_attacking",
                            RoleMonster, 27),
    ObjectRolesDetail::Flag(ObjectRole::NeverCopied, "never_copied", RoleMonster, 32),
    ObjectRolesDetail::Flag(ObjectRole::Potion, "potion", RoleStandard, 8),
    ObjectRolesDetail::Flag(ObjectRole::Flask, "flask", RoleStandard, 12),

    ObjectRolesDetail::Field(ObjectRole::SpellFire, "spell_fire", RoleSpell, RoleTest::SubType,
                             1),
    ObjectRolesDetail::Field(ObjectRole::SpellLightning, "spell_lightning", RoleSpell,
                             RoleTest::SubType, 2),
    ObjectRolesDetail::Field(ObjectRole::SpellWamni, "spell_wamni", RoleSpell, RoleTest::SubType,
                             3),
    ObjectRolesDetail::Field(ObjectRole::SpellDoorOpening, "spell_door_opening", RoleSpell,
                             RoleTest::SubType, 4),
    ObjectRolesDetail::Field(ObjectRole::SpellPlain, "spell_plain", RoleSpell, RoleTest::SubType,
                             5),
    ObjectRolesDetail::Field(ObjectRole::SpellPoisonBlob, "spell_poison_blob", RoleSpell,
                             RoleTest::SubType, 6),
    ObjectRolesDetail::Field(ObjectRole::SpellPoisonCloud, "spell_poison_cloud", RoleSpell,
                             RoleTest::SubType, 7),
    ObjectRolesDetail::Field(ObjectRole::SpellPushAway, "spell_push_away", RoleSpell,
                             RoleTest::SubType, 8),
    ObjectRolesDetail::Field(ObjectRole::SpellPullTowards, "spell_pull_towards", RoleSpell,
                             RoleTest::SubType, 9),
    ObjectRolesDetail::Field(ObjectRole::ResurrectOnlyMirror, "resurrect_only_mirror", RoleWall,
                             RoleTest::MirrorStyle, 1),
    ObjectRolesDetail::Field(ObjectRole::ReincarnateOnlyMirror, "reincarnate_only_mirror",
                             RoleWall, RoleTest::MirrorStyle, 2),
    ObjectRolesDetail::Field(ObjectRole::MissilesPass, "missiles_pass", RoleDoor,
                             RoleTest::ShapeSet),
    ObjectRolesDetail::Field(ObjectRole::EquippedOnMissile, "equipped_on_missile", RoleStandard,
                             RoleTest::ShapeBits, ShapeMissile),
    ObjectRolesDetail::Field(ObjectRole::Removable, "removable", RoleStandard,
                             RoleTest::ShapeBits, ShapeRemovable),
    ObjectRolesDetail::Field(ObjectRole::Container, "container", RoleStandard, RoleTest::Capacity),
    ObjectRolesDetail::Field(ObjectRole::Flying, "flying", RoleMonster, RoleTest::MonsterFlying),
    ObjectRolesDetail::Field(ObjectRole::Ghostly, "ghostly", RoleMonster, RoleTest::MonsterGhostly),
    ObjectRolesDetail::Field(ObjectRole::Invincible, "invincible", RoleMonster,
                             RoleTest::MonsterInvincible),
    ObjectRolesDetail::Field(ObjectRole::EvadesFlyingItems, "evades_flying_items", RoleMonster,
                             RoleTest::MonsterEvades),
    ObjectRolesDetail::Field(ObjectRole::AttacksParty, "attacks_party", RoleMonster,
                             RoleTest::MonsterAttacksParty),
    ObjectRolesDetail::Field(ObjectRole::AttacksMonsters, "attacks_monsters", RoleMonster,
                             RoleTest::MonsterAttacksMonsters),
    ObjectRolesDetail::Field(ObjectRole::SoftBody, "soft_body", RoleMonster,
                             RoleTest::MonsterSoftBody),

    ObjectRolesDetail::Wildcard(ObjectRole::WildcardAll, "ALL", SpecialObjectAll),
    ObjectRolesDetail::Wildcard(ObjectRole::WildcardParty, "PARTY", SpecialObjectParty),
    ObjectRolesDetail::Wildcard(ObjectRole::WildcardPartyEmpty, "PARTY_EMPTY",
                                SpecialObjectPartyEmpty),
    ObjectRolesDetail::Wildcard(ObjectRole::WildcardMonster, "MONSTER", SpecialObjectMonster),
    ObjectRolesDetail::Wildcard(ObjectRole::WildcardObject, "OBJECT", SpecialObjectObject),
    ObjectRolesDetail::Wildcard(ObjectRole::WildcardSpell, "SPELL", SpecialObjectSpell),
    ObjectRolesDetail::Wildcard(ObjectRole::WildcardPartyOrMonster, "PARTY_OR_MONSTER",
                                SpecialObjectPartyOrMonster),
    ObjectRolesDetail::Wildcard(ObjectRole::WildcardPartyOrObject, "PARTY_OR_OBJECT",
                                SpecialObjectPartyOrObject),
    ObjectRolesDetail::Wildcard(ObjectRole::WildcardPartyOrSpell, "PARTY_OR_SPELL",
                                SpecialObjectPartyOrSpell),
    ObjectRolesDetail::Wildcard(ObjectRole::WildcardPartyOrMonsterOrObject,
                                "PARTY_OR_MONSTER_OR_OBJECT", SpecialObjectPartyOrMonsterOrObject),
    ObjectRolesDetail::Wildcard(ObjectRole::WildcardPartyOrMonsterOrSpell,
                                "PARTY_OR_MONSTER_OR_SPELL", SpecialObjectPartyOrMonsterOrSpell),
    ObjectRolesDetail::Wildcard(ObjectRole::WildcardPartyOrObjectOrSpell,
                                "PARTY_OR_OBJECT_OR_SPELL", SpecialObjectPartyOrObjectOrSpell),
    ObjectRolesDetail::Wildcard(ObjectRole::WildcardMonsterOrObject, "MONSTER_OR_OBJECT",
                                SpecialObjectMonsterOrObject),
    ObjectRolesDetail::Wildcard(ObjectRole::WildcardMonsterOrSpell, "MONSTER_OR_SPELL",
                                SpecialObjectMonsterOrSpell),
    ObjectRolesDetail::Wildcard(ObjectRole::WildcardMonsterOrObjectOrSpell,
                                "MONSTER_OR_OBJECT_OR_SPELL", SpecialObjectMonsterOrObjectOrSpell),
    ObjectRolesDetail::Wildcard(ObjectRole::WildcardObjectOrSpell, "OBJECT_OR_SPELL",
                                SpecialObjectObjectOrSpell),
    ObjectRolesDetail::Wildcard(ObjectRole::WildcardMovableFloorItem, "MOVABLE_FLOORITEM",
                                SpecialObjectMovableFloorItem),
    ObjectRolesDetail::Wildcard(ObjectRole::WildcardMouse, "MOUSE", SpecialObjectMouse),
    ObjectRolesDetail::Wildcard(ObjectRole::WildcardHand, "HAND", SpecialObjectHand),
    ObjectRolesDetail::Wildcard(ObjectRole::WildcardHandEmpty, "HAND_EMPTY",
                                SpecialObjectHandEmpty),
    ObjectRolesDetail::Wildcard(ObjectRole::WildcardEachPartyMember, "EACH_PARTY_MEMBER",
                                SpecialObjectEachPartyMember),
    ObjectRolesDetail::Wildcard(ObjectRole::WildcardEachLivingPartyMember,
                                "EACH_LIVING_PARTY_MEMBER", SpecialObjectEachLivingPartyMember),
    ObjectRolesDetail::Wildcard(ObjectRole::WildcardEachDeadPartyMember, "EACH_DEAD_PARTY_MEMBER",
                                SpecialObjectEachDeadPartyMember),
};

// The array takes its length from its rows, so a forgotten or extra row would otherwise compile.
// This check catches the count but not the order.
static_assert(sizeof(ObjectRoles) / sizeof(ObjectRoles[0]) == ObjectRoleCount,
              "one definition per role");

namespace ObjectRolesDetail {
// Runs during compilation as the condition of the static_assert below. If the rows for Arrow (2)
// and Rock (3) were swapped, row 2 would hold role 3, the result would be false and the build
// would stop.
constexpr bool InRoleOrder() {
  for (int i = 0; i < ObjectRoleCount; ++i) {
    if (static_cast<int>(ObjectRoles[i].role) != i) return false;
  }
  return true;
}
}  // namespace ObjectRolesDetail
static_assert(ObjectRolesDetail::InRoleOrder(), "definitions in the order of ObjectRole");

// Finds the row by plain indexing, with no search and no range check. This relies on InRoleOrder
// having proved that row i describes role i; the role passed in must be below Count.
constexpr const ObjectRoleDefinition& RoleDefinition(ObjectRole role) {
  return ObjectRoles[static_cast<int>(role)];
}

// Whether the type (null: none) has the role: its kind first, then the test.
// Wildcards are the catalogue's own types (a null catalogue has none).
bool HasRole(const VyrData* catalogue, const ObjectDefinition* type, ObjectRole role);
// The stored-flag role of that name a type of the kind may carry; null when
// there is none (unknown name, or a role told otherwise or of other kinds).
inline const ObjectRoleDefinition* FindStoredFlagRole(const char* name, int32_t kind) {
  // The kind is checked before it is used as a shift count, and kind 0 is accepted. A null name is
  // turned away because strcmp may not be given one.
  if (name == nullptr || kind < 0 || kind > ObjectKindOperatedBy) return nullptr;
  for (const ObjectRoleDefinition& d : ObjectRoles) {
    // Rows with another test are passed over even when the name matches, so "shop_front" or
    // "flying" finds nothing. The comparison is case-sensitive.
    if (d.test != RoleTest::Flag || strcmp(d.name, name) != 0) continue;
    // The first Flag row with the name settles the answer, also when the kind is wrong. "alcove"
    // asked for a floor type gives null, although the same flag means ConstantWeightHolder there.
    // The pointer leads into the constant table and needs no freeing.
    return (d.kinds & RoleKind(static_cast<ObjectKind>(kind))) != 0 ? &d : nullptr;
  }
  return nullptr;
}
