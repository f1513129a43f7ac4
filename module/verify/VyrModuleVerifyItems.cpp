/*
 * Checks floor items, wall items and standard objects against the tile they stand on and the items
 * they refer to. VerifyFloor, VerifyWall and VerifyStandard take an item with its tile, and write
 * what they find to the error log instead of returning it. The first two share the checks of
 * trigger targets and of links between levels. VerifyStandard also follows containers into their
 * contents and, unlike the others, changes items: it draws new picture places from the random
 * generator, so the order of its walk affects the outcome. Stored coordinates include a border,
 * which is taken off before they are printed.
 */
#include <vector>

#include "data/ObjectDefinitionFlags.h"
#include "data/VyrData.h"
#include "module/VyrModule.h"
#include "module/verify/VyrModuleVerifyText.h"
#include "support/utilMaths.h"

VYR_TRACE_MODULE("VyrModuleVerifyItems")

namespace {

const char* const FloorOnWall = "Flooritem not on floor. Expecting it to be on a floor tile.";
const char* const FloorTriggerUnused = "Floor trigger is not operated by anything.";
const char* const FloorTeleporterUnused = "Floor teleporter is not operated by anything.";
const char* const GeneratorEmpty = "Monster generator does not generate anything.";
const char* const PitOnLowest =
    "This pit is on the lowest level and therefore does not lead anywhere. Expecting no pits on "
    "level %i.";
const char* const PitOntoWall =
    "Pit drops onto a wall on the level below. Expecting a floor tile at %i,%i,%i.";
const char* const TeleporterOperatedBy =
    "OpBy parameter \"%s\" not valid. Floor teleporters can only be operated by monsters, spells "
    "or standard objects.";
const char* const TeleporterIntoWall =
    "Teleporter points into a wall. Expecting a floor tile (or wall tile and an alcove if the "
    "teleporter is OPBY_OBJECT) at destination tile %i,%i,%i.";
const char* const GeneratorSingles =
    "Monster generator for monster %s generates numbers inconsistent with monster type. Expecting "
    "NUMBERS=(1).";
const char* const GeneratorPairs =
    "Monster generator for monster %s generates numbers inconsistent with monster type. Expecting "
    "NUMBERS=(xxx) where xxx = 1 or 2 or 1,2.";
const char* const GeneratorNoMonster =
    "Monster generator generates object %s, which is no monster. Expecting a monster object.";
const char* const GeneratorWithoutPit =
    "Ozmorth generator does not have a pit above it. Expecting fire pit at %i,%i,%i.";
const VerifyTextLimit FloorTextLimit = {
    FloorTextSize.lines, false, "Found %i lines of text on the floor. Expecting %i lines or fewer.",
    FloorTextSize.lineChars,
    "Found %i characters of text on the line \"%s\" on the floor. Expecting %i characters or "
    "fewer."};
const VerifyTextLimit SecretDescriptionLimit = {
    SecretDescriptionSize.lines, true,
    "Found %i lines of description text for secret. Expecting %i line.",
    SecretDescriptionSize.lineChars,
    "Found %i characters of text on the line \"%s\" on the floor. Expecting %i characters or "
    "fewer."};
const VerifyTextLimit SecretDiscoveryLimit = {
    SecretDiscoverySize.lines, false,
    "Found %i lines of discovery text for secret. Expecting %i lines or fewer.",
    SecretDiscoverySize.lineChars,
    "Found %i characters of text on the line \"%s\" on the floor. Expecting %i characters or "
    "fewer."};
const char* const CounterWithoutShop =
    "Shop counter is not associated with a shop. Expecting an associated shop.";

// The floor and wall forms differ by one word, and the floor argument of VerifyTriggerTargets
// picks between them.
const char* const FloorTargetUndefined =
    "Trigger pointing at undefined item with reference %s. Expecting a valid target.";
const char* const WallTargetUndefined =
    "Trigger pointing at undefined item with reference %s. Expecting valid target.";
const char* const ReleaseTarget =
    "Release trigger pointing at item reference %s (%s). Expecting standard object.";
const char* const DestroyTarget =
    "Destroy trigger pointing at item reference %s (%s). Expecting door, monster, standard, wall "
    "or floor object.";
const char* const OtherTarget =
    "Trigger pointing at item reference %s (%s). Expecting door, wall or floor object.";

const char* const WallOffWall = "Wallitem not on wall. Expecting tile to be a wall.";
const char* const WallTriggerUnused = "Wall trigger is not operated by anything.";
const char* const ShooterEmpty = "Shooter does not shoot anything.";
const char* const ShooterObject =
    "Shooter attempting to shoot object %s. Expecting object type STANDARD, SPELLS or own tile "
    "contents through OPBY_OBJECT.";
const VerifyTextLimit WallTextLimit = {
    WallTextSize.lines, true, "Found %i lines of text on this wall. Expecting %i lines or fewer.",
    WallTextSize.lineChars,
    "Found %i characters of text on the line \"%s\" on this wall. Expecting %i characters or "
    "fewer."};
const VerifyTextLimit SpeechLimit = {
    SpeechSize.lines, true, "Found %i lines of text for this speech. Expecting %i lines or fewer.",
    SpeechSize.lineChars,
    "Found %i characters of text on the line \"%s\" for this speech. Expecting %i characters or "
    "fewer."};
const char* const WallNoAction = "Invalid action for wallitem \"%s\". Expecting a valid action.";
const char* const FrontWithoutShop =
    "Shop front is not associated with a shop. Expecting an associated shop.";
const char* const CurrencyNotStandard = "Shop currency must be a standard object.";
const char* const CurrencyValue = "Shop currency must have a value of 1 or greater.";
const char* const CurrencyWithoutShop = "Shop currency must be on same tile as a shop.";
const char* const StockNotStandard = "Shop stock must be a standard object.";
const char* const StockBuy = "Shop stock must have a purchase value of 1 or greater.";
const char* const StockHaggle = "Shop stock must have a haggle value of 1 or greater.";
const char* const StockSell = "Shop stock must have a sell value of 0 or greater.";
const char* const StockWithoutShop = "Shop stock must be on same tile as a shop.";
const char* const CounterRelease =
    "Counter action RELEASE not permitted. Expecting one of ACTIVATE, DEACTIVATE or DESTROY.";

const char* const OddCharge = "Non standard item charge %i for object %s. Expecting charge of %i.";
const char* const OddLifetime =
    "Non standard item lifetime %i for object %s. Expecting lifetime of %i.";
const char* const TorchCharge = "Torch charge out of range. Expecting value of 0 to 100.";
const char* const ItemCharge = "Item charge out of range. Expecting value of 0 to 255.";
const VerifyTextLimit ItemTextLimit = {
    ItemTextSize.lines, true, "Found %i lines of text on this item. Expecting %i lines or fewer.",
    ItemTextSize.lineChars,
    "Found %i characters of text on the line \"%s\" on this scroll. Expecting %i characters or "
    "fewer."};
const char* const TorchNotHeld =
    "No alcove, mirror, shooter, sconce or release trigger found for this torch positioned in tbe "
    "wall. Expecting it to be sitting in one.";
const char* const ItemNotHeld =
    "No alcove, mirror, shooter or release trigger found for item positioned in the wall. "
    "Expecting it to be sitting in one.";
const char* const ItemBuried =
    "Isolated item burried in a wall. Expecting item in position NORTH, EAST, SOUTH or WEST and "
    "in the same position as an alcove, mirror, shooter, sconce or release trigger.";
const char* const ItemOddPosition =
    "Item in unusual position on floor. Expecting item in position NORTHWEST, NORTHEAST, "
    "SOUTHEAST or SOUTHWEST.";
const char* const ContainerHolds =
    "Container found carrying item reference %s (%s). Expecting containers to only carry standard "
    "objects.";

// The container's picture has room for eight; other sizes spread their contents.
constexpr int ContainerPictureSlots = 8;

// Gives 0 for no object, so callers can compare kinds without testing for null first.
int32_t KindOf(const ObjectDefinition* object) { return object != nullptr ? object->kind : 0; }

}  // namespace

// Stairs on floors and ladders on walls: the flags of the two ways and what
// the verifier says of each.
struct VerifyLevelLink {
  // The two flags are matched crosswise: an item with upFlag looks for downFlag on the level
  // above, and one with downFlag looks for upFlag on the level below.
  int upFlag;
  int downFlag;
  // Logged as it stands, without arguments, so it names level 0 in its own words. The other three
  // are formats.
  const char* upOnHighest;
  const char* upUnmatched;  // %i,%i,%i the match on the level above
  const char* downOnLowest;  // %i the level
  const char* downUnmatched;  // %i,%i,%i the match on the level below
};

namespace {

// The four texts are plain pointers filled in by position: up on the highest level, up unmatched,
// down on the lowest, down unmatched. Swapped texts would still compile.
const VerifyLevelLink Stairs = {
    FlagStairsUp, FlagStairsDown,
    "These stairs are on the highest level and therefore do not lead anywhere. Expecting no "
    "stairs up on level 0.",
    "Stairs up do not have a matching set of stairs down on the level above. Expecting stairs "
    "down at %i,%i,%i.",
    "These stairs are on the lowest level and therefore do not lead anywhere. Expecting no stairs "
    "down on level %i.",
    "Stairs down do not have a matching set of stairs up. Expecting stairs up at %i,%i,%i."};
const VerifyLevelLink Ladders = {
    FlagLadderUp, FlagLadderDown,
    "This ladder is on the highest level and therefore do not lead anywhere. Expecting no ladders "
    "up on level 0.",
    "Ladder up does not have a matching ladder down. Expecting ladder down at %i,%i,%i.",
    "This ladder is on the lowest level and therefore do not lead anywhere. Expecting no ladders "
    "down on level %i.",
    "Ladder down does not have a matching ladder up. Expecting ladder up at %i,%i,%i."};

}  // namespace

// Level 0 is the top one, so up means level - 1. A link that leaves the dungeon is critical, while
// a missing counterpart is only a warning. With 5 levels, stairs down on level 4 are critical, and
// stairs down on level 3 are matched against level 4.
void VyrModule::VerifyLevelLinks(const ObjectDefinition& object, uint8_t x, uint8_t y,
                                 uint8_t level, const VerifyLevelLink& link) {
  VYR_TRACE(x, y, level);
  int matchX = 0;
  int matchY = 0;
  if (HasFlag(object, link.upFlag)) {
    if (level == 0) {
      WriteToErrorLogCritical(link.upOnHighest);
    } else if (!VerifyMatchHas(x, y, level, level - 1, link.downFlag, matchX, matchY)) {
      // The place printed is the one VerifyMatchHas worked out for the other level, not the item's
      // own x and y.
      VerifyReport(false, link.upUnmatched, matchX - LevelBorder, matchY - LevelBorder, level - 1);
    }
  }
  // A test of its own and not an else, so an object with both flags is checked in both directions.
  if (HasFlag(object, link.downFlag)) {
    if (level >= levelCount - 1) {
      VerifyReport(true, link.downOnLowest, level);
    } else if (!VerifyMatchHas(x, y, level, level + 1, link.upFlag, matchX, matchY)) {
      VerifyReport(false, link.downUnmatched, matchX - LevelBorder, matchY - LevelBorder,
                   level + 1);
    }
  }
}

// --- Triggers ------------------------------------------------------------------------------

void VyrModule::VerifyTriggerTargets(int16_t item, const TriggerRecord& trigger, bool floor) {
  // Checks each target by what the trigger's operation can act on. An undefined target is
  // critical; a target of the wrong kind is a warning.
  VYR_TRACE(item, &trigger, floor);
  for (int16_t target : trigger.targets) {
    // An empty target is 0, and numbers outside the table must not reach the items array.
    if (target <= 0 || target >= ItemTableSize) continue;
    if (items[target].object == -1) {
      VerifyReport(true, floor ? FloorTargetUndefined : WallTargetUndefined,
                   VerifyItemIdentifier(target));
      // An item without an object has no kind to judge, so one message for this target is enough.
      continue;
    }
    const int32_t kind = KindOf(ItemObject(target));
    const char* identifier = VerifyItemIdentifier(target);
    const char* objectId = VerifyObjectIdText(items[target].object);
    if (trigger.operation == TriggerRelease) {
      if (kind != ObjectKindStandard) {
        VerifyReport(false, ReleaseTarget, identifier, objectId);
      } else if (floor) {
        // Only a floor trigger hands its released objects on to VerifyHeldStandard, together with
        // the trigger's own item. For a wall trigger just the kind is tested here.
        VerifyHeldStandard(target, item);
      }
    } else if (trigger.operation == TriggerDestroyTargets) {
      // Destroying accepts more kinds than the operations below, which can aim only at doors,
      // floor items and wall items.
      if (!IsPlaceableKind(kind)) {
        VerifyReport(false, DestroyTarget, identifier, objectId);
      }
    } else if (kind != ObjectKindDoor && kind != ObjectKindFloor && kind != ObjectKindWall) {
      VerifyReport(false, OtherTarget, identifier, objectId);
    }
  }
}

// --- Floor items -----------------------------------------------------------------------------

void VyrModule::VerifyFloor(int16_t item, uint8_t x, uint8_t y, uint8_t level) {
  VYR_TRACE(item, x, y, level);
  const ObjectDefinition* object = ItemObject(item);
  const FloorItemData* floor = items[item].Floor();
  // Without an object or its floor data nothing below can be read, so such an item is left without
  // a message.
  if (object == nullptr || floor == nullptr) return;
  const int lastLevel = levelCount - 1;

  // A real wall under a floor item is accepted if the item changes the wallset, or if something on
  // the tile makes the wall a fake, illusory or invisible one.
  if (IsTileARealWall(x, y, level) && !HasFlag(*object, FlagWallsetChange) &&
      !VerifyChainHas(x, y, level, FlagFakeWall) &&
      !VerifyChainHas(x, y, level, FlagIllusoryWall) &&
      !VerifyChainHas(x, y, level, FlagInvisibleWall)) {
    WriteToErrorLogWarning(FloorOnWall);
  }
  // An operatedBy of -1 means that nothing sets the trigger off. The teleporter below uses the
  // same mark.
  if (floor->trigger != nullptr && floor->trigger->operatedBy == -1) {
    WriteToErrorLogCritical(FloorTriggerUnused);
  }
  if (floor->teleporter != nullptr && floor->teleporter->operatedBy == -1) {
    WriteToErrorLogCritical(FloorTeleporterUnused);
  }
  if (HasFlag(*object, FlagMonsterGenerator) && floor->linkedObject == -1) {
    WriteToErrorLogCritical(GeneratorEmpty);
  }

  int matchX = 0;
  int matchY = 0;
  if (HasFlag(*object, FlagPit)) {
    if (level >= lastLevel) {
      VerifyReport(true, PitOnLowest, level);
    } else {
      // Called for the place it works out, not for its answer: a pit needs no second pit beneath
      // it, only a tile that is not a wall.
      VerifyMatchHas(x, y, level, level + 1, FlagPit, matchX, matchY);
      // A cell beyond the level below counts as a wall.
      const bool outside = matchX < 0 || matchX > 255 || matchY < 0 || matchY > 255;
      if (outside || IsTileARealWall(static_cast<uint8_t>(matchX), static_cast<uint8_t>(matchY),
                                     static_cast<uint8_t>(level + 1))) {
        VerifyReport(false, PitOntoWall, matchX - LevelBorder, matchY - LevelBorder, level + 1);
      }
    }
  }
  VerifyLevelLinks(*object, x, y, level, Stairs);

  const TeleporterRecord* teleporter = floor->teleporter;
  // A teleporter with -1 has already been reported above, so it does not get a second message
  // about its operator.
  if (teleporter != nullptr && teleporter->operatedBy != -1) {
    const ObjectDefinition* operatedBy =
        teleporter->operatedBy >= 0 && teleporter->operatedBy < data->objects.count
            ? data->objects.records[teleporter->operatedBy]
            : nullptr;
    const int32_t kind = KindOf(operatedBy);
    if (kind != ObjectKindMonster && kind != ObjectKindStandard && kind != ObjectKindSpell &&
        kind != ObjectKindOperatedBy) {
      VerifyReport(true, TeleporterOperatedBy, VerifyObjectIdText(teleporter->operatedBy));
    }
    // A wall is a valid destination only for a teleporter that takes objects, and only if there is
    // an alcove to receive them. A teleporter for monsters that points into a wall gets the
    // warning with or without an alcove.
    if (IsTileARealWall(teleporter->destX, teleporter->destY, teleporter->destLevel)) {
      const bool objects =
          kind == ObjectKindStandard ||
          (operatedBy != nullptr && operatedBy == data->specialObjects[SpecialObjectObject]);
      if (!objects || GetTopAlcove(teleporter->destX, teleporter->destY, teleporter->destLevel,
                                   TilePositionCentre) == 0) {
        VerifyReport(false, TeleporterIntoWall, teleporter->destX - LevelBorder,
                     teleporter->destY - LevelBorder, teleporter->destLevel);
      }
    }
  }

  // The generator without a monster, -1, was reported above; the range test also keeps other bad
  // numbers away from the table.
  if (HasFlag(*object, FlagMonsterGenerator) && floor->linkedObject >= 0 &&
      floor->linkedObject < data->objects.count) {
    const ObjectDefinition* monster = data->objects.records[floor->linkedObject];
    // The world would write a monster's data into what it made of another
    // kind; it makes nothing of such a type, so the dungeon is refused here.
    if (monster != nullptr && monster->kind != ObjectKindMonster) {
      VerifyReport(true, GeneratorNoMonster, VerifyIdText(monster->uniqueId));
    } else if (monster != nullptr) {
      const char* monsterId = VerifyIdText(monster->uniqueId);
      // A set of bits, the lowest standing for a group of one and the next for a group of two.
      const uint8_t numbers = floor->generatorNumbers;
      // A monster that fills its tile alone must have exactly the lowest bit: 0x1 passes, while
      // 0x3 is critical because it also allows two.
      if (monster->numberPerTile == 1 && numbers != 0x1) {
        VerifyReport(true, GeneratorSingles, monsterId);
      }
      // For two to a tile the mask 0xC picks out the bits for larger groups: 0x3 passes, and 0x5
      // fails because 0x5 & 0xC is 0x4.
      if (monster->numberPerTile == 2 && (numbers & 0xC) != 0) {
        VerifyReport(true, GeneratorPairs, monsterId);
      }
      if (HasFlag(*monster, FlagFirePitMonster) && !VerifyChainHas(x, y, level, FlagFirePit)) {
        VerifyReport(false, GeneratorWithoutPit, x - LevelBorder, y - LevelBorder, level);
      }
    }
  }

  if (HasFlag(*object, FlagFloorText) && floor->text != nullptr) {
    VerifyTextLimits(*this, floor->text, FloorTextLimit);
  }
  // A secret uses the text field for its description. Both texts must be present before either is
  // measured.
  if (HasFlag(*object, FlagSecret) && floor->text != nullptr && floor->discoveryText != nullptr) {
    VerifyTextLimits(*this, floor->text, SecretDescriptionLimit);
    VerifyTextLimits(*this, floor->discoveryText, SecretDiscoveryLimit);
  }
  if (HasAnyFlag(*object, {FlagShopCounter, FlagShopCounter2})) {
    // The shop is an item of its own, named by the counter. It must exist and its object must
    // carry the shop flag.
    const ObjectDefinition* shop = ItemObject(floor->shop);
    if (shop == nullptr || !HasFlag(*shop, FlagShop)) WriteToErrorLogCritical(CounterWithoutShop);
  }
  if (floor->trigger != nullptr) VerifyTriggerTargets(item, *floor->trigger, true);
}

// --- Wall items -------------------------------------------------------------------------------

void VyrModule::VerifyWall(int16_t item, uint8_t x, uint8_t y, uint8_t level) {
  VYR_TRACE(item, x, y, level);
  const ObjectDefinition* object = ItemObject(item);
  const WallItemData* wall = items[item].Wall();
  if (object == nullptr || wall == nullptr) return;

  if (!MayWallItemStandOn(*object, x, y, level)) WriteToErrorLogWarning(WallOffWall);
  if (wall->trigger != nullptr && wall->trigger->operatedBy == -1) {
    WriteToErrorLogCritical(WallTriggerUnused);
  }
  if (HasFlag(*object, FlagShooter)) {
    if (wall->shoots == -1) {
      WriteToErrorLogCritical(ShooterEmpty);
    } else {
      const ObjectDefinition* shot = wall->shoots >= 0 && wall->shoots < data->objects.count
                                         ? data->objects.records[wall->shoots]
                                         : nullptr;
      const int32_t kind = KindOf(shot);
      // Besides standard objects and spells, one special object is allowed, which lets the shooter
      // fire what lies on its own tile.
      if (kind != ObjectKindStandard && kind != ObjectKindSpell &&
          (shot == nullptr || shot != data->specialObjects[SpecialObjectObject])) {
        VerifyReport(true, ShooterObject, VerifyObjectIdText(wall->shoots));
      }
    }
  }
  if (HasFlag(*object, FlagWallText) && wall->text != nullptr) {
    VerifyTextLimits(*this, wall->text, WallTextLimit);
  }
  if (HasFlag(*object, FlagSpeech) && wall->text != nullptr) {
    VerifyTextLimits(*this, wall->text, SpeechLimit);
  }

  char result[VerifyTextCapacity];
  // The buffer is used again for each slot. This works because VerifyActionObjectByIndex empties
  // it first, so a message from an earlier slot is not logged twice.
  auto actionCheck = [&](int slot) {
    VerifyActionObjectByIndex(result, sizeof result, object->uniqueId, wall->actions[slot],
                              wall->actionObjectsA[slot], wall->actionObjectsB[slot]);
    if (result[0] != '\0') WriteToErrorLogCritical(result);
  };
  if (HasFlag(*object, FlagInformationScreen)) {
    for (int slot = 0; slot < WallActionSlotCount; ++slot) {
      // A screen may leave slots unused, so -1 is passed over here, whereas the wall action below
      // must have its first slot filled.
      if (wall->actions[slot] != -1) actionCheck(slot);
    }
  }
  if (HasFlag(*object, FlagWallAction)) {
    if (wall->actions[0] == -1) {
      VerifyReport(true, WallNoAction, VerifyIdText(object->uniqueId));
    } else {
      actionCheck(0);
    }
  }

  auto isShop = [this](int16_t shopItem) {
    const ObjectDefinition* shop = ItemObject(shopItem);
    return shop != nullptr && HasFlag(*shop, FlagShop);
  };
  if (IsShopFront(object) && !isShop(wall->shop)) {
    WriteToErrorLogCritical(FrontWithoutShop);
  }
  // Gives 0 for -1 and for any number outside the table, which never equals the standard kind.
  auto stockKind = [this](int16_t number) {
    return number >= 0 && number < data->objects.count ? KindOf(data->objects.records[number]) : 0;
  };
  if (HasFlag(*object, FlagShopCurrency)) {
    // Currency must name an object. Stock, further down, may leave it at -1 and is only tested
    // when one is given.
    if (wall->shopObject == -1 || stockKind(wall->shopObject) != ObjectKindStandard) {
      WriteToErrorLogCritical(CurrencyNotStandard);
    }
    if (wall->valueBuy < 1) WriteToErrorLogCritical(CurrencyValue);
    // Looks for a shop on the item's own tile, not through the shop field that a shop front uses.
    if (!VerifyChainHas(x, y, level, FlagShop)) WriteToErrorLogCritical(CurrencyWithoutShop);
  }
  if (HasFlag(*object, FlagShopStock)) {
    if (wall->shopObject != -1 && stockKind(wall->shopObject) != ObjectKindStandard) {
      WriteToErrorLogCritical(StockNotStandard);
    }
    if (wall->valueBuy < 1) WriteToErrorLogCritical(StockBuy);
    if (wall->valueHaggle < 1) WriteToErrorLogCritical(StockHaggle);
    // A sell value of 0 is allowed, while buying and haggling must start from 1.
    if (wall->valueSell < 0) WriteToErrorLogCritical(StockSell);
    if (!VerifyChainHas(x, y, level, FlagShop)) WriteToErrorLogCritical(StockWithoutShop);
  }

  VerifyLevelLinks(*object, x, y, level, Ladders);
  if (wall->trigger != nullptr) {
    // A count other than 0 makes the trigger a counter, which may not release items. Its targets
    // are still checked afterwards.
    if (wall->trigger->count != 0 && wall->trigger->operation == TriggerRelease) {
      WriteToErrorLogCritical(CounterRelease);
    }
    VerifyTriggerTargets(item, *wall->trigger, false);
  }
}

// --- Standard objects --------------------------------------------------------------------------

void VyrModule::VerifyStandardItself(int16_t item, uint8_t x, uint8_t y, uint8_t level) {
  // Checks one object without looking at its contents. It reads the object and its data straight
  // away, so callers must have made sure that both exist.
  VYR_TRACE(item, x, y, level);
  const ObjectDefinition* object = ItemObject(item);
  const StandardItemData* standard = items[item].Standard();
  const char* objectId = VerifyIdText(object->uniqueId);

  // A default of -1 turns the comparison off, and so does either of the first two bonuses being
  // set. With a default of 10 and no bonuses, a charge of 7 gives a warning.
  if (standard->charge != object->defaultCharge && object->defaultCharge != -1 &&
      object->bonuses[0] == 0 && object->bonuses[1] == 0) {
    VerifyReport(false, OddCharge, standard->charge, objectId, object->defaultCharge);
  }
  if (standard->lifetime != object->defaultLifetime) {
    VerifyReport(false, OddLifetime, standard->lifetime, objectId, object->defaultLifetime);
  }
  // One charge gives at most one message: a torch at 120 gets the torch's text and skips the range
  // test for other items.
  if (HasFlag(*object, FlagTorch2) && standard->charge > 100) {
    WriteToErrorLogCritical(TorchCharge);
  } else if (standard->charge < 0 || standard->charge > 255) {
    WriteToErrorLogCritical(ItemCharge);
  }
  if (standard->text != nullptr) {
    VerifyTextLimits(*this, standard->text,
                     HasFlag(*object, FlagScroll) ? ScrollTextLimit : ItemTextLimit);
  }
  // An x of CoordinateNone marks an object held by something. It lies on no tile, so the checks of
  // place do not apply.
  if (x == CoordinateNone) return;

  const uint8_t position = items[item].position;
  if (!IsTileARealWall(x, y, level)) {
    // Relies on the position numbers: the corners come first and end with southwest, so anything
    // higher is no corner of a floor tile.
    if (position > TilePositionSouthwest) WriteToErrorLogWarning(ItemOddPosition);
    return;
  }
  // In a wall an object must lie on one of the four sides, which are numbered together from north
  // to west. Elsewhere no holder could have it, so the search below is skipped.
  if (position < TilePositionNorth || position > TilePositionWest) {
    WriteToErrorLogWarning(ItemBuried);
    return;
  }
  const bool torch = HasFlag(*object, FlagTorch);
  int steps = 0;
  // Looks along the tile for something that can hold the object and stops at the first one found.
  for (int16_t at = FirstItemOnTile(x, y, level); at != 0; at = NextOnChain(at, steps)) {
    const ObjectDefinition* holder = ItemObject(at);
    if (holder == nullptr) continue;
    // A sconce counts as a holder for torches only; any other object needs one of the first three
    // or a release trigger.
    if (HasAnyFlag(*holder, {FlagAlcove, FlagMirror, FlagShooter}) || (torch && HasFlag(*holder, FlagSconce))) {
      return;
    }
    if (holder->kind == ObjectKindWall && items[at].data != nullptr &&
        items[at].Wall()->trigger != nullptr &&
        items[at].Wall()->trigger->operation == TriggerRelease) {
      return;
    }
  }
  // Reached only when nothing on the tile could hold the object. The torch's text differs because
  // it also mentions a sconce.
  WriteToErrorLogWarning(torch ? TorchNotHeld : ItemNotHeld);
}

// Checks the item, then the contents of containers at any depth: each held
// item in turn, then its new place in the picture of its container. Nested
// containers are kept on a stack of their own, and an item met again (a
// loop of holders) is not walked into twice.
void VyrModule::VerifyStandard(int16_t item, uint8_t x, uint8_t y, uint8_t level) {
  VYR_TRACE(item, x, y, level);
  const ObjectDefinition* object = ItemObject(item);
  // Meets what VerifyStandardItself requires before it is called.
  if (object == nullptr || items[item].data == nullptr) return;
  VerifyStandardItself(item, x, y, level);

  // Gives 0 for whatever cannot be walked into, including a container without a contents array.
  // The same answer therefore decides whether to enter an item and how many places to read.
  auto capacityOf = [this](int16_t container) {
    const ObjectDefinition* holder = ItemObject(container);
    const StandardItemData* standard = items[container].Standard();
    if (holder == nullptr || holder->kind != ObjectKindStandard || standard == nullptr ||
        standard->contents == nullptr || holder->capacity <= 0) {
      return 0;
    }
    return static_cast<int>(holder->capacity);
  };
  // The held item is done: back to its holder, and a new place in its picture.
  auto finish = [this, &capacityOf](int16_t held, int16_t holder) {
    ErrorLogSetItemNumber(holder);
    // A container with room for exactly eight keeps its contents where they are, and then nothing
    // is drawn from the random generator.
    if (capacityOf(holder) == ContainerPictureSlots) return;
    StandardItemData* standard = items[held].Standard();
    // For draws of 0 or more this gives -93 to 93 across, and -45 to 45 down on the next line, so
    // both fit the int8_t fields. Two statements fix which draw goes to which direction.
    const int across = RandNext() % 187 - 93;
    const int down = RandNext() % 91 - 45;
    standard->pixelX = static_cast<int8_t>(across);
    standard->pixelY = static_cast<int8_t>(down);
  };

  struct Frame {
    int16_t container;
    // The next place to read in the container, kept so that the walk goes on from there after a
    // nested container is done.
    int next;
  };
  if (capacityOf(item) == 0) return;
  std::vector<Frame> stack{{item, 0}};
  std::vector<bool> visited(ItemTableSize, false);
  // The outermost container is marked too, so one that ends up inside itself is not entered again.
  visited[item] = true;
  while (!stack.empty()) {
    // Copied by value, because pushing or popping would leave a reference into the stack dangling.
    const int16_t container = stack.back().container;
    if (stack.back().next >= capacityOf(container)) {
      stack.pop_back();
      // A nested container gets its own place only after its contents have theirs. If 10 holds 11
      // and 13, and 11 holds 12, places are given in the order 12, 11, 13. The outermost container
      // has no holder left on the stack and gets none.
      if (!stack.empty()) finish(container, stack.back().container);
      continue;
    }
    // The index moves on before anything is pushed, so coming back to this container does not read
    // the same place again.
    const int16_t held = items[container].Standard()->contents[stack.back().next++];
    if (held <= 0 || held >= ItemTableSize || items[held].object == -1) continue;
    const ObjectDefinition* heldObject = ItemObject(held);
    if (heldObject == nullptr || heldObject->kind != ObjectKindStandard ||
        items[held].data == nullptr) {
      // Something other than a standard object is reported and left alone: it is neither checked
      // further nor given a place.
      VerifyReport(false, ContainerHolds, VerifyItemIdentifier(held),
                   VerifyObjectIdText(items[held].object));
      continue;
    }
    if (visited[held]) continue;
    visited[held] = true;
    // Messages from the next call should name the held item; finish sets the number back to the
    // holder's.
    ErrorLogSetItemNumber(held);
    // Passing CoordinateNone as x leaves out the checks of the tile, since a held object lies on
    // none.
    VerifyStandardItself(held, CoordinateNone, y, level);
    if (capacityOf(held) > 0) {
      // Its place in the picture is not given yet; that happens when its own frame is popped.
      stack.push_back({held, 0});
    } else {
      finish(held, container);
    }
  }
}
