/*
 * Carries out what a fired trigger does to its target item: it destroys it, lets it generate
 * monsters or shoot, or hides and shows it. An entry point looks up the item in the global module,
 * finds its cell, and hands over to the helpers above it. Showing an item sets off what it would
 * do to things already on its cell, such as a pit, a teleporter, a shop counter or a floor
 * trigger. Much of this work can destroy the very item that started it, so the code takes what it
 * needs beforehand and asks again, by handle or object number, before it touches the item's data
 * once more.
 */
#include "game/world/triggers/WorldTriggerTargets.h"

#include <vector>

#include "data/ObjectRoles.h"
#include "data/VyrData.h"
#include "game/actions/ActionContext.h"
#include "game/actions/ActionHits.h"
#include "game/world/monsters/WorldAttacks.h"
#include "game/world/WorldCells.h"
#include "game/world/WorldDamage.h"
#include "game/world/WorldFloorItems.h"
#include "game/world/WorldHost.h"
#include "game/world/party/WorldPartyMovement.h"
#include "game/world/WorldPlacement.h"
#include "game/world/party/WorldRoster.h"
#include "game/world/WorldState.h"
#include "game/world/WorldTileWalk.h"
#include "game/world/triggers/WorldTriggers.h"
#include "module/GameGlobals.h"
#include "module/ItemHandle.h"
#include "module/VyrModule.h"
#include "support/utilMaths.h"
#include "support/utilTrace.h"

VYR_TRACE_MODULE("WorldTriggerTargets")

namespace {

constexpr uint8_t EverywhereReach = 0;
// The largest int16_t. Spells from a wall get it as their range, and thrown objects do when the
// shooter has full power.
constexpr int16_t UnlimitedRange = 32767;
constexpr int16_t FullPower = 100;
// Stored in a generator's total once its count has run out. It can't be 0, because a total of 0
// passes the check and is not counted down, so such a generator has no limit.
constexpr int16_t GeneratorExhausted = -1;
// Sizes 1 to 4, held as bits 0 to 3 of the generator's numbers.
constexpr int GroupSizes = 4;
constexpr int GroupSizeDraws = 5;
constexpr int32_t PriceScale = 100;
// Gives draws from 0 to 100 inclusive, used as percentages against PriceScale.
constexpr int SaleDraws = 101;
// Speech modes of a wall that speaks.
constexpr uint8_t SpeechByMember = 1;
constexpr uint8_t SpeechSystem = 2;
constexpr uint8_t SpeechAction = 3;

// x 0 stands for no cell, and the defaults start there. Test x before using the rest as a place on
// the map.
struct Cell {
  uint8_t x = 0;
  uint8_t y = 0;
  uint8_t level = 0;
};

// Where the item lies, found from the party's cell; x 0 on no cell.
Cell CellOf(VyrModule& module, int16_t item) {
  const PartyRecord& party = module.party;
  Cell at;
  module.GetItemXYZ(item, at.x, at.y, at.level, party.x, party.y, party.level, false);
  return at;
}

Cell PartyCell(const VyrModule& module) {
  return {module.party.x, module.party.y, module.party.level};
}

// The test on x keeps an item that lies on no cell from matching the party.
bool PartyOn(const VyrModule& module, const Cell& at) {
  const PartyRecord& party = module.party;
  return at.x != 0 && party.x == at.x && party.y == at.y && party.level == at.level;
}

// A sound number of -1 means the item has no sound.
void PlaySoundAtCell(VyrModule& module, int16_t sound, const Cell& at, uint8_t reach) {
  if (sound == -1) return;
  GetWorldHost().MakeSoundXYZ(TableRecord(module.data->sounds, sound), at.x, at.y, at.level, false,
                              0, reach, nullptr, false);
}

// --- Destroying -------------------------------------------------------------------

// The holder place of the item among the party's, the monsters' and the
// containers' places, and the cell of the holder; null when none holds it.
int16_t* FindHeldItem(VyrModule& module, int16_t item, Cell& at) {
  // Searches the party members by position, then the item on the mouse, then all monsters, then
  // all containers, and stops at the first find. The answer points at the slot itself, so the
  // caller can clear it. The cell starts as the party's and is changed for a find in a monster or
  // container.
  VYR_TRACE(item);
  CharacterRecord* byPosition[PartySlotCount];
  module.GetMemberPositions(byPosition);
  at = PartyCell(module);
  for (CharacterRecord* member : byPosition) {
    if (member == nullptr) continue;
    for (int16_t& slot : member->slots) {
      if (int16_t* place = TriggerDestroyCheckItem(item, &slot)) return place;
    }
  }
  if (int16_t* place = TriggerDestroyCheckItem(item, &module.party.mouseItem)) return place;
  for (const ObjectKind kind : {ObjectKindMonster, ObjectKindStandard}) {
    for (int16_t holder = 1; holder < ItemTableSize; ++holder) {
      const ObjectDefinition* type = module.ItemObject(holder);
      // The item is skipped as its own holder, since a container being destroyed is also of the
      // standard kind.
      if (type == nullptr || type->kind != kind || holder == item) continue;
      int count = 0;
      int16_t* places = module.ItemHoldings(holder, count);
      for (int i = 0; i < count; ++i) {
        int16_t* place = TriggerDestroyCheckItem(item, &places[i]);
        if (place == nullptr) continue;
        at = CellOf(module, holder);
        // A holder the party carries lies on no cell: the party's stands for it.
        if (at.x == 0) at = PartyCell(module);
        return place;
      }
    }
  }
  return nullptr;
}

// --- Generators ---------------------------------------------------------------------

// The group sizes left after the draws that try to settle on one.
uint8_t SettleGroupSizes(uint8_t allowed) {
  // Draws up to five times and settles as soon as a drawn size is allowed. With sizes 1 and 3
  // allowed (mask 5), a draw of 2 changes nothing and a draw of 3 leaves mask 4. After five misses
  // several bits can remain, and MakeGroup then takes the lowest. A mask with one bit or none
  // comes back without a draw.
  VYR_TRACE(allowed);
  // Clearing the lowest set bit leaves something over just when two or more bits were set.
  const auto several = [](uint8_t sizes) { return (sizes & (sizes - 1)) != 0; };
  for (int draw = 0; draw < GroupSizeDraws && several(allowed); ++draw) {
    const int size = RandNext() % GroupSizes + 1;
    const uint8_t bit = static_cast<uint8_t>(1u << (size - 1));
    if ((allowed & bit) != 0) allowed = bit;
  }
  return allowed;
}

// The facing that looks from the generator towards the party.
uint8_t FacingTowardsParty(const VyrModule& module, const Cell& at) {
  // The two diagonals through the generator split the map into four quarters, and the quarter that
  // holds the party gives the facing. With the generator at (10, 5) and the party at (7, 6), dx is
  // 3 and dy is -1: dx is above dy and above -dy, so it faces west. y grows southwards. On an
  // exact diagonal the strict comparisons pick one of the two sides.
  const int dx = at.x - module.party.x;
  const int dy = at.y - module.party.y;
  if (dx > dy) return dx > -dy ? DirectionWest : DirectionSouth;
  return dx > -dy ? DirectionNorth : DirectionEast;
}

struct GroupMember {
  uint8_t position;
  int facing;  // -1: drawn
};

// Fills in the monster before it is put on the tile, because its arrival can already set off
// reactions that read this data.
void MakeGeneratedMonster(VyrModule& module, ObjectDefinition* type, int32_t health, const Cell& at,
                          const GroupMember& place) {
  VYR_TRACE(health, place.position, place.facing);
  const int16_t monster = module.CreateNewItem(type);
  // A type the catalogue cannot make, or a full item table: this one is skipped.
  if (monster <= 0 || module.items[monster].data == nullptr) return;
  MonsterItemData* data = module.items[monster].Monster();
  data->health = RandNormalSpread(health);
  // The spread is drawn once and used for both fields, so the monster starts at full health.
  data->healthMax = data->health;
  data->facing = static_cast<uint8_t>(place.facing >= 0 ? place.facing : RandNext() % 4);
  Vyr::AddItemToTile(monster, at.x, at.y, at.level, place.position);
  MonsterMovementAttack(monster, at.x, at.y, at.level);
  ++module.party.counters[CounterMonstersGenerated];
}

// Makes the group of the first allowed size; the size made, 0 for none.
int MakeGroup(VyrModule& module, const FloorItemData& generator, const Cell& at) {
  // Turns the generator's mask into one group size, chooses places and facings for it, and then
  // makes the monsters one by one.
  VYR_TRACE(generator.generatorNumbers);
  ObjectDefinition* type = TableRecord(module.data->objects, generator.linkedObject);
  const int facing = FacingTowardsParty(module, at);
  // Only the low four bits are sizes; bit 0 is a group of one and bit 3 a group of four.
  const uint8_t allowed = SettleGroupSizes(generator.generatorNumbers & 0xF);
  int size = 0;
  while (size < GroupSizes && (allowed & (1u << size)) == 0) ++size;
  if (size == GroupSizes) return 0;
  ++size;
  // Two monsters of a type that fits two to a tile stand on the east and west sides, both facing
  // south. Other pairs take opposite corners, each with a drawn facing.
  const bool pairSides = type != nullptr && type->numberPerTile == 2;
  std::vector<GroupMember> group;
  switch (size) {
    case 1: group = {{TilePositionCentre, facing}}; break;
    case 2:
      group = pairSides ? std::vector<GroupMember>{{TilePositionEast, DirectionSouth},
                                                   {TilePositionWest, DirectionSouth}}
                        : std::vector<GroupMember>{{TilePositionNorthwest, -1},
                                                   {TilePositionSoutheast, -1}};
      break;
    default:
      // Groups of three and four fill the corners from position 0 upwards, all facing the party.
      for (int corner = 0; corner < size; ++corner) {
        group.push_back({static_cast<uint8_t>(corner), facing});
      }
      break;
  }
  // Only a monster takes a monster's data: a generator of another kind of
  // type makes nothing.
  // A monster's landing may destroy the generator: its health is read once.
  const int32_t health = generator.generatorHealth;
  if (type != nullptr && type->kind == ObjectKindMonster) {
    for (const GroupMember& place : group) MakeGeneratedMonster(module, type, health, at, place);
  }
  // This is the size chosen, also when some of its monsters could not be made; the caller takes it
  // off the generator's total.
  return size;
}

// --- Shooters -----------------------------------------------------------------------

// The neighbouring cell a shot leaves into and its corner there, by the
// wall side (0 north to 3 west) and the shot's side.
struct ShotStart {
  int8_t dx;
  int8_t dy;
  uint8_t leftCorner;
  uint8_t rightCorner;
};
// Left and right are seen along the flight, and the corners are those next to the wall. A shot
// from a north side enters the cell at y - 1 by its south edge, so left is southwest and right is
// southeast. The order must stay north, east, south, west, as the direction is the index.
constexpr ShotStart ShotStarts[4] = {
    {0, -1, TilePositionSouthwest, TilePositionSoutheast},
    {1, 0, TilePositionNorthwest, TilePositionSouthwest},
    {0, 1, TilePositionNortheast, TilePositionNorthwest},
    {-1, 0, TilePositionSoutheast, TilePositionNortheast},
};

// The item a shot sends: the top object at the wall for the "OBJECT"
// wildcard, taken off the tile, else a new one; 0 for none.
int16_t TakeShot(VyrModule& module, const WallItemData& shooter, uint8_t position, const Cell& at) {
  // The wildcard sends what lies at the shooter's own cell and side, so it shoots nothing when
  // that place is empty.
  VYR_TRACE(shooter.shoots, position);
  ObjectDefinition* type = TableRecord(module.data->objects, shooter.shoots);
  if (type == nullptr) return 0;
  if (HasRole(GameData, type, ObjectRole::WildcardObject)) {
    const int16_t object = module.GetTopStdObject(at.x, at.y, at.level, position, false);
    return object != 0 ? Vyr::RemoveItemFromTile(object, at.x, at.y, at.level) : int16_t{0};
  }
  const int16_t shot = module.CreateNewItem(type);
  // The caller writes into the item's data straight away, so an item made without data counts as
  // no shot.
  return shot > 0 && module.items[shot].data != nullptr ? shot : 0;
}

// Sends one shot from one half of the wall. The flight data is written before the shot reaches the
// neighbouring cell, since it can hit something the moment it lands there.
void ShootFromWall(VyrModule& module, const WallItemData& shooter, uint8_t position, const Cell& at,
           bool left) {
  VYR_TRACE(position, left);
  // Taking the top object off the tile may run reactions that destroy the
  // shooter: its strength is read first.
  const int16_t power = shooter.shooterStrength;
  const int16_t shot = TakeShot(module, shooter, position, at);
  if (shot == 0) return;
  // TriggerShooter lets through only the four wall sides, north to west, which become 0 to 3 here.
  const uint8_t direction = static_cast<uint8_t>((position - TilePositionNorth) & 3);
  ItemRecord& record = module.items[shot];
  const int32_t kind = module.ItemObject(shot)->kind;
  if (kind == ObjectKindStandard) {
    StandardItemData* flight = record.Standard();
    // For an object the strength is both impact and range: strength 60 flies with a range of 60,
    // while exactly 100 gets the unlimited range and keeps an impact of 100.
    const int16_t range = power == FullPower ? UnlimitedRange : power;
    flight->rangeLeft = range;
    flight->rangeInitial = range;
    flight->impact = power;
    // No member threw this and no launcher sent it, which -1 marks in both fields.
    flight->throwerMember = -1;
    flight->launcherObject = -1;
    flight->flightDirection = direction;
  } else if (kind == ObjectKindSpell) {
    SpellItemData* flight = record.Spell();
    // A spell gets the unlimited range at any strength; the strength goes into its power alone.
    flight->powerLeft = UnlimitedRange;
    flight->powerInitial = UnlimitedRange;
    flight->power = power;
    flight->casterMember = -1;
    flight->sourceObject = -1;
    flight->direction = direction;
  }
  const ShotStart& start = ShotStarts[direction];
  const ItemHandle flying(module, shot);
  Vyr::AddItemToTile(flying, static_cast<uint8_t>(at.x + start.dx),
                     static_cast<uint8_t>(at.y + start.dy), at.level,
                     left ? start.leftCorner : start.rightCorner);
  // A shot that hit at once may be gone already, and another item in its slot.
  if (!flying.StillThere()) return;
  record.lastTick = World.TickCounter;
  module.SetItemRequiresUpdate(shot);
}

// --- Showing and hiding ---------------------------------------------------------------

// The invisibility byte of a floor or wall item; null for other kinds.
uint8_t* InvisibilityByte(VyrModule& module, int16_t item) {
  const ObjectDefinition* type = module.ItemObject(item);
  ItemRecord& record = module.items[item];
  if (type == nullptr || record.data == nullptr) return nullptr;
  if (type->kind == ObjectKindFloor) return &record.Floor()->inactive;
  if (type->kind == ObjectKindWall) return &record.Wall()->inactive;
  return nullptr;
}

// The item still stands as what it was when its effects began.
bool ObjectUnchanged(const VyrModule& module, int16_t item, int16_t object) {
  // Destroying an item sets its slot's object to -1, so a destroyed item no longer matches the
  // number noted earlier.
  return module.items[item].object == object;
}

// Drops the party and the items that stand where a pit has just opened.
void ApplyPit(VyrModule& module, int16_t pit, const Cell& at) {
  VYR_TRACE(pit);
  // Below the last level, or off the level below, there is nowhere to fall.
  const WorldPlace below = CellOnNextLevel(at.x, at.y, at.level, LevelBelow);
  if (below.x == 0) return;
  WorldHost& host = GetWorldHost();
  // A levitating party stays up. For the others this only starts the falling state with its timer
  // at 0; the party is not moved here.
  if (PartyOn(module, at) && module.party.levitationTimer == 0) {
    const PartyRecord& party = module.party;
    host.MakeSoundXYZ(module.audioParty[AudioFallDownPit], party.x, party.y, party.level, false, 0,
                      EverywhereReach, nullptr, false);
    host.ChangeProgState(FallDownPitState);
    host.SetStateTimer(0);
  }
  const int16_t pitObject = module.items[pit].object;
  // The walk works on a snapshot because falling items leave the tile while it runs. Returning
  // false ends it, which happens once the pit itself is gone.
  WalkTileSnapshot(at.x, at.y, at.level, [&](int16_t item) {
    if (!ObjectUnchanged(module, pit, pitObject)) return false;
    FallThroughPit(item, at.x, at.y, at.level);
    return true;
  });
}

// Sends away the party first and then the items on the cell, as if they had just stepped into the
// teleporter.
void ApplyTeleporter(VyrModule& module, int16_t teleporter, const Cell& at) {
  VYR_TRACE(teleporter);
  if (PartyOn(module, at)) TeleportParty(teleporter);
  const int16_t object = module.items[teleporter].object;
  WalkTileSnapshot(at.x, at.y, at.level, [&](int16_t item) {
    if (!ObjectUnchanged(module, teleporter, object)) return false;
    // The teleporter is on the snapshot too and must not send itself away.
    if (item != teleporter) TeleportItem(teleporter, item, at.x, at.y, at.level);
    return true;
  });
}

// Lets a floor trigger that has just appeared react to the party and items already on it, as
// though they had now arrived. The trigger doesn't count as an item lying on itself.
void ApplyFloorTrigger(VyrModule& module, int16_t floor, const Cell& at) {
  VYR_TRACE(floor);
  if (PartyOn(module, at)) CheckPartyTileFloorTrigger(floor);
  const int16_t object = module.items[floor].object;
  WalkTileSnapshot(at.x, at.y, at.level, [&](int16_t item) {
    if (!ObjectUnchanged(module, floor, object)) return false;
    if (item == floor) return true;
    AddItemToTileCheckFloorTrigger(item, module.ItemObject(item), floor, module.ItemObject(floor),
                                   at.x, at.y, at.level);
    return true;
  });
}

void Speak(VyrModule& module, const WallItemData& wall) {
  VYR_TRACE(wall.speechType);
  // -1 means that nothing is said. It stays so for an unknown speech type and for a member without
  // a valid party position.
  int colour = -1;
  switch (wall.speechType) {
    case SpeechByMember: {
      // The acting member may have left play in the action that led here:
      // then it speaks in no member's colour.
      const CharacterRecord* member =
          ActionContext.member != nullptr ? ActionContext.member : module.party.leader;
      if (member == nullptr || IsGone(member)) {
        colour = MessageColourAction;
      } else if (member->partyPosition >= 0 && member->partyPosition < PartySlotCount) {
        // The member colours follow one another in party order, so position 2 speaks in the first
        // colour plus 2.
        colour = MessageColourFirstMember + member->partyPosition;
      }
      break;
    }
    case SpeechSystem: colour = MessageColourSystem; break;
    case SpeechAction: colour = MessageColourAction; break;
    default: break;
  }
  if (colour >= 0 && wall.text != nullptr) GetWorldHost().AddMessage(wall.text, colour);
}

// The shop's offer when the counter, its shop and the offer take part.
WallItemData* OpenOffer(VyrModule& module, const FloorItemData& counter) {
  // Both steps of the chain, from counter to shop and from shop to offer, must lead to a visible
  // wall item. Hiding either one closes the sale.
  const auto visibleWall = [&module](int16_t item) -> WallItemData* {
    const ObjectDefinition* type = module.ItemObject(item);
    if (type == nullptr || type->kind != ObjectKindWall || module.items[item].data == nullptr) {
      return nullptr;
    }
    WallItemData* wall = module.items[item].Wall();
    return wall->inactive == 0 ? wall : nullptr;
  };
  const WallItemData* shop = visibleWall(counter.shop);
  return shop != nullptr ? visibleWall(shop->shop) : nullptr;
}

// Takes the money off the counter, makes a sale if the sum is accepted, and puts back what is
// left. With no sale the whole sum goes back, so no path may return before the last line.
void Buy(VyrModule& module, int16_t counter, const Cell& at) {
  VYR_TRACE(counter);
  // Without a currency piece taken the counter's own position serves.
  uint8_t position = module.items[counter].position;
  int32_t total = module.GetCurrencyOnShopCounter(counter, true, &position);
  WallItemData* offer = OpenOffer(module, *module.items[counter].Floor());
  if (offer != nullptr && total >= offer->valueHaggle) {
    // Haggling: the sum must reach valueHaggle, and the more it exceeds that, the likelier the
    // sale. With valueBuy 200, valueHaggle 150 and 170 on the counter, the excess is 20 and the
    // margin 50, so draws 0 to 41 succeed (41 * 50 / 100 is 20) and 42 fails. From 200 upwards
    // each draw succeeds. The products are 64 bits wide so that large prices don't overflow.
    const int64_t r = RandNext() % SaleDraws;
    const int64_t margin = int64_t{offer->valueBuy} - offer->valueHaggle;
    if (int64_t{total} - offer->valueHaggle >= r * margin / PriceScale &&
        offer->numberInStock != 0) {
      ObjectDefinition* sold = TableRecord(module.data->objects, offer->shopObject);
      const int16_t goods = sold != nullptr ? module.CreateNewItem(sold) : 0;
      if (goods > 0) module.AddItemToTile(goods, at.x, at.y, at.level, position, true);
      // Change is given only above the full price: 230 against 200 returns 30, while a haggled 170
      // is kept whole.
      total = total > offer->valueBuy ? total - offer->valueBuy : 0;
      // A stock of 0 is sold out, a positive one counts down, and a negative one stays as it is
      // and so has no end.
      if (offer->numberInStock > 0) --offer->numberInStock;
    }
  }
  module.PutCurrencyOnShopCounter(counter, total, position);
}

// Takes both the money and the goods off the counter and puts back one sum worth both. The
// addition is 64 bits wide and then saturated, so a very large total can't wrap round.
void Sell(VyrModule& module, int16_t counter) {
  VYR_TRACE(counter);
  uint8_t position = module.items[counter].position;
  const int32_t currency = module.GetCurrencyOnShopCounter(counter, true, &position);
  const int32_t goods = module.GetStockOnShopCounter(counter, true, &position);
  module.PutCurrencyOnShopCounter(counter, utilSaturate(int64_t{currency} + goods), position);
}

// Runs the effects of an item that is now visible, in a fixed order: ending, damage, pit,
// teleporter, text, secret, speech, shop, floor trigger. Any step that may destroy the item is
// followed by a check of its object number before its data is read again; a new step needs the
// same.
void ShowItem(VyrModule& module, int16_t item, const Cell& at) {
  VYR_TRACE(item);
  ObjectDefinition* type = module.ItemObject(item);
  ItemRecord& record = module.items[item];
  const bool floor = type->kind == ObjectKindFloor;
  // This comes before the cell check, so the ending starts even if the item lies on no cell.
  if (floor && HasRole(GameData, type, ObjectRole::Escape)) {
    WorldHost& host = GetWorldHost();
    host.ChangeProgState(EscapeEndingState);
    host.SetStateTimer(0);
    World.EndSequenceStep = -1;
  }
  if (at.x == 0) return;
  // Noted before the first effect that can destroy the item; the checks below compare against it.
  const int16_t object = record.object;
  if (floor && HasRole(GameData, type, ObjectRole::Damager)) {
    DamageTile(at.x, at.y, at.level, record.Floor()->strength, record.Floor()->subState,
               nullptr);
  }
  if (floor && HasRole(GameData, type, ObjectRole::Pit) && ObjectUnchanged(module, item, object)) {
    ApplyPit(module, item, at);
  }
  // The identity check must stand before the read of Floor(), as the damage or the fall above may
  // have freed that data.
  if (floor && ObjectUnchanged(module, item, object) && record.Floor()->teleporter != nullptr) {
    ApplyTeleporter(module, item, at);
  }
  if (!ObjectUnchanged(module, item, object)) return;
  if (floor && HasRole(GameData, type, ObjectRole::FloorText) && PartyOn(module, at) &&
      record.Floor()->text != nullptr) {
    GetWorldHost().AddMessage(record.Floor()->text, MessageColourSystem);
  }
  if (floor && HasRole(GameData, type, ObjectRole::Secret)) FoundSecret(item);
  if (!ObjectUnchanged(module, item, object)) return;
  if (HasRole(GameData, type, ObjectRole::Speech)) Speak(module, *record.Wall());
  if (HasRole(GameData, type, ObjectRole::ShopCounterBuy)) Buy(module, item, at);
  if (!ObjectUnchanged(module, item, object)) return;
  if (HasRole(GameData, type, ObjectRole::ShopCounterSell)) Sell(module, item);
  if (!ObjectUnchanged(module, item, object)) return;
  if (floor && record.Floor()->trigger != nullptr) ApplyFloorTrigger(module, item, at);
}

}  // namespace

// Destroys an item of any kind wherever it is, on a tile or held by someone, and answers 1 in all
// cases.
int32_t TriggerDestroy(int16_t item) {
  VYR_TRACE(item);
  VyrModule* module = GameModule;
  // The type is read before anything is freed.
  ObjectDefinition* type = module != nullptr ? module->ItemObject(item) : nullptr;
  if (type == nullptr) return 1;
  const bool makesWalls = HasRole(GameData, type, ObjectRole::WallMaking);
  // The cell is found while the item is still in place; afterwards it could no longer be asked,
  // and the wall state at the end needs it.
  Cell at = CellOf(*module, item);
  switch (type->kind) {
    case ObjectKindStandard:
      if (at.x != 0) {
        // Read before the removal, so that a container's contents fall where the container lay.
        const uint8_t position = module->items[item].position;
        const int16_t taken = Vyr::RemoveItemFromTile(item, at.x, at.y, at.level);
        if (taken != 0) TriggerDestroyStandard(taken, at.x, at.y, at.level, position);
      } else if (int16_t* place = FindHeldItem(*module, item, at)) {
        TriggerDestroyStandard(item, at.x, at.y, at.level, TilePositionNorthwest);
        *place = 0;
        // The place is empty by now, so the members' stats and the mask of held runes are worked
        // out without the item.
        for (CharacterRecord* member : module->party.members) {
          if (member != nullptr) module->CalculateAllStats(member);
        }
        World.HeldRuneMask = module->CalculateRunesHeld();
      }
      break;
    case ObjectKindMonster:
      if (module->items[item].data != nullptr) {
        // A monster is not freed directly: it takes damage equal to its whole health, so that it
        // goes the way of any damaged monster.
        DamageMonster(item, module->items[item].Monster()->health, at.x, at.y, at.level,
                      DamageHealth);
      }
      break;
    default: {
      // The removal can run reactions, so the item is followed by handle rather than by its bare
      // number.
      const ItemHandle destroyed(*module, item);
      if (at.x != 0) Vyr::RemoveItemFromTile(destroyed, at.x, at.y, at.level);
      module->DestroyItem(destroyed, true);
      break;
    }
  }
  if (makesWalls && at.x != 0) module->SetWallState(at.x, at.y, at.level);
  return 1;
}

// Answers the slot that holds the item: the given one, or one inside the container lying in it. It
// looks one level deep, so a container within that container is not opened.
int16_t* TriggerDestroyCheckItem(int16_t item, int16_t* holder) {
  VYR_TRACE(item);
  VyrModule* module = GameModule;
  // Item 0 is refused because 0 marks an empty slot, and any empty slot would match it.
  if (module == nullptr || holder == nullptr || item == 0) return nullptr;
  if (*holder == item) return holder;
  const ObjectDefinition* type = module->ItemObject(*holder);
  if (type == nullptr || type->kind != ObjectKindStandard || type->capacity <= 0) return nullptr;
  int count = 0;
  int16_t* contents = module->ItemHoldings(*holder, count);
  int16_t* found = nullptr;
  for (int i = 0; i < count; ++i) {
    if (contents[i] == item) found = &contents[i];
  }
  return found;
}

// Spills a container's contents onto the given place and then destroys it. The caller has already
// taken it off its tile.
void TriggerDestroyStandard(int16_t standard, uint8_t x, uint8_t y, uint8_t level,
                            uint8_t position) {
  VYR_TRACE(standard, x, y, level, position);
  VyrModule* module = GameModule;
  const ObjectDefinition* type = module != nullptr ? module->ItemObject(standard) : nullptr;
  if (type == nullptr) return;
  if (type->kind == ObjectKindStandard && type->capacity > 0) {
    int count = 0;
    int16_t* contents = module->ItemHoldings(standard, count);
    for (int i = 0; i < count; ++i) {
      if (contents[i] == 0) continue;
      module->AddItemToTile(contents[i], x, y, level, position, true);
      // Cleared so that the container, when destroyed, no longer names an item that now lies on
      // the tile.
      contents[i] = 0;
    }
  }
  module->DestroyItem(standard, true);
}

// Answers 0 when the generator may not run: it is being deactivated, lies on no cell, is
// recharging or exhausted, or a monster or the party stands on its cell. Otherwise it answers 1.
int32_t TriggerMonsterGenerator(int16_t item, uint8_t operation) {
  VYR_TRACE(item, operation);
  VyrModule* module = GameModule;
  const ObjectDefinition* type = module != nullptr ? module->ItemObject(item) : nullptr;
  if (type == nullptr || type->kind != ObjectKindFloor || module->items[item].data == nullptr) {
    return 0;
  }
  FloorItemData& generator = *module->items[item].Floor();
  const Cell at = CellOf(*module, item);
  if (operation == TriggerDeactivate || at.x == 0 || generator.generatorRecharge != 0 ||
      generator.generatorTotal == GeneratorExhausted ||
      module->GetTopMonster(at.x, at.y, at.level, TilePositionCentre, false) != 0 ||
      PartyOn(*module, at)) {
    return 0;
  }
  const ItemHandle standing(*module, item);
  const int size = MakeGroup(*module, generator, at);
  // The monsters' reactions may have destroyed the generator, and a new
  // item taken its slot.
  if (!standing.StillThere()) return 1;
  generator.generatorRecharge = generator.rechargeTime;
  PlaySoundAtCell(*module, generator.sound, at, PositionalReach);
  if (generator.generatorTotal > 0) {
    // A total of 5 less a group of 3 leaves 2, and another group of 3 ends it. Reaching exactly 0
    // is also stored as -1, because 0 would mean no limit.
    const int remaining = generator.generatorTotal - size;
    generator.generatorTotal = static_cast<int16_t>(remaining > 0 ? remaining : GeneratorExhausted);
  }
  return 1;
}

// Fires the left half, the right half or both, then starts the recharge and uses up a charge.
// Answers 0 when the shooter is deactivated, recharging, on no cell or not on one of the four wall
// sides.
int32_t TriggerShooter(int16_t item, uint8_t operation) {
  VYR_TRACE(item, operation);
  VyrModule* module = GameModule;
  const ObjectDefinition* type = module != nullptr ? module->ItemObject(item) : nullptr;
  if (type == nullptr || type->kind != ObjectKindWall || module->items[item].data == nullptr) {
    return 0;
  }
  WallItemData& shooter = *module->items[item].Wall();
  const Cell at = CellOf(*module, item);
  const uint8_t position = module->items[item].position;
  if (operation == TriggerDeactivate || at.x == 0 || shooter.shooterRecharge != 0 ||
      position < TilePositionNorth || position > TilePositionWest) {
    return 0;
  }
  const int r = RandNext() % 2;
  const uint8_t mode = shooter.shooterType;
  // Mode 1 fires left, 2 right and 3 both, while 0 leaves the choice to the draw. The draw is made
  // in all modes.
  const bool left = mode == 1 || mode == 3 || (mode == 0 && r == 0);
  const bool right = mode == 2 || mode == 3 || (mode == 0 && r == 1);
  // A shot's reactions may destroy the shooter, and a new item take its slot.
  const ItemHandle standing(*module, item);
  if (left) ShootFromWall(*module, shooter, position, at, true);
  if (right && standing.StillThere()) ShootFromWall(*module, shooter, position, at, false);
  if (!standing.StillThere()) return 1;
  shooter.shooterRecharge = shooter.shooterRechargeTime;
  PlaySoundAtCell(*module, shooter.sound, at, PositionalReach);
  // A charge of 0 from the start is not counted, so that shooter doesn't run out. One that counts
  // from 1 down to 0 is removed with its last shot.
  if (shooter.shooterCharge > 0 && --shooter.shooterCharge == 0) {
    Vyr::RemoveItemFromTile(standing, at.x, at.y, at.level);
    module->DestroyItem(standing, true);
  }
  return 1;
}

// Works the hidden byte of a floor or wall item, where 0 is visible. The effects run whenever the
// byte ends at 0, also if the item was visible before.
int32_t TriggerItemInvisible(int16_t item, uint8_t operation) {
  VYR_TRACE(item, operation);
  VyrModule* module = GameModule;
  uint8_t* invisible = module != nullptr ? InvisibilityByte(*module, item) : nullptr;
  if (invisible == nullptr) return 1;
  WorkSwitchByte(*invisible, operation);
  // The type and cell are read before the effects, which may destroy the item; the wall state
  // still has to be refreshed afterwards.
  ObjectDefinition* type = module->ItemObject(item);
  const Cell at = CellOf(*module, item);
  if (*invisible == 0) ShowItem(*module, item, at);
  if (HasRole(GameData, type, ObjectRole::WallMaking) && at.x != 0) {
    module->SetWallState(at.x, at.y, at.level);
  }
  return 1;
}
