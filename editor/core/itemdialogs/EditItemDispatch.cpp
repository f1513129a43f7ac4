#include "editor/core/itemdialogs/EditItemDispatch.h"

#include <cstring>
#include <initializer_list>

#include "data/ObjectDefinitionFlags.h"
#include "data/ObjectRoles.h"
#include "editor/core/itemdialogs/EditItemDialogTable.h"
#include "module/VyrModule.h"
#include "support/utilTrace.h"

VYR_TRACE_MODULE("EditItemDispatch")

namespace {

// The tile positions a dialog offers: none, the four sides, by the tile
// (standard objects) or by the monsters per tile.
enum class Positions { None, Sides, Tile, Monster };

struct Row {
  std::initializer_list<int> flags;  // any set chooses the row; empty: always
  const char* dialog;
  int32_t resource;
  const char* caption;
  Positions positions;
};

// The light roles of floor types.
constexpr int flagFloorLuminous = RoleDefinition(ObjectRole::Luminous).indices[0];
constexpr int flagFloorLight = RoleDefinition(ObjectRole::Light).indices[0];

const Row floorRows[] = {
    {{FlagMonsterGenerator}, "CDlgEditItemFloorMonGen", 183, "Edit Floor Item (Monster Generator)", Positions::None},
    {{FlagMonsterAttractor},
     "CDlgEditItemFloorMonsterAttractor",
     269,
     "Edit Floor Item (Monster Attractor)",
     Positions::None},
    {{FlagFloorText}, "CDlgEditItemFloorText", 184, "Edit Floor Item (Text)", Positions::None},
    {{FlagSecret}, "CDlgEditItemFloorSecret", 216, "Edit Floor Item (Secret)", Positions::None},
    {{FlagSoundFitting}, "CDlgEditItemFloorSound", 243, "Edit Floor Item (Localised Sound)", Positions::None},
    {{FlagWallsetChange}, "CDlgEditItemFloorWallset", 249, "Edit Floor Item (Alternate Wallset) ", Positions::None},
    {{FlagDamager}, "CDlgEditItemFloorDamage", 185, "Edit Floor Item (Damage)", Positions::None},
    {{flagFloorLuminous, flagFloorLight}, "CDlgEditItemFloorLight", 257, "Edit Floor Item (Light)", Positions::None},
    {{FlagFloorTrigger}, "CDlgEditItemFloorTrigger", 187, "Edit Floor Item (Trigger)", Positions::None},
    {{FlagTeleporter}, "CDlgEditItemFloorTeleporter", 186, "Edit Floor Item (Teleporter)", Positions::None},
    {{FlagShopCounter, FlagShopCounter2},
     "CDlgEditItemFloorShopCounter",
     261,
     "Edit Floor Item (Shop Counter)",
     Positions::None},
    {{FlagPit}, "CDlgEditItemFloorPit", 182, "Edit Floor Item (Pit)", Positions::None},
    {{}, "CDlgEditItemFloor", 181, "Edit Floor Item", Positions::None},
};

const Row wallRows[] = {
    {{FlagWallText}, "CDlgEditItemWallText", 189, "Edit Wall Item (Text)", Positions::Sides},
    {{FlagSpeech}, "CDlgEditItemWallSpeech", 253, "Edit Wall Item (Speech)", Positions::None},
    {{FlagMirror}, "CDlgEditItemWallMirror", 194, "Edit Wall Item (Mirror)", Positions::Sides},
    {{FlagWallAction}, "CDlgEditItemWallAction", 241, "Edit Wall Item (Action)", Positions::None},
    {{FlagInformationScreen}, "CDlgEditItemWallInfoScreen", 270, "Edit Wall Item (Info Screen)", Positions::None},
    {{FlagRelay}, "CDlgEditItemWallRelay", 191, "Edit Wall Item (Relay)", Positions::None},
    {{FlagSoundFitting, FlagScopedWallSound},
     "CDlgEditItemWallSound",
     242,
     "Edit Wall Item (Ambient Sound)",
     Positions::None},
    {{FlagWallsetChange}, "CDlgEditItemWallWallset", 250, "Edit Wall Item (Alternate Wallset)", Positions::None},
    {{FlagCounter}, "CDlgEditItemWallCounter", 192, "Edit Wall Item (Counter)", Positions::None},
    {{FlagShooter}, "CDlgEditItemWallShooter", 190, "Edit Wall Item (Shooter)", Positions::Sides},
    {{FlagShop}, "CDlgEditItemWallShop", 262, "Edit Wall Item (Shop)", Positions::None},
    {{FlagShopCurrency}, "CDlgEditItemWallShopCurrency", 259, "Edit Wall Item (Shop Currency)", Positions::None},
    {{FlagShopFrontPicture, FlagShopFrontPicture + 1, FlagShopFrontPicture + 2, FlagShopFrontFirstPrice,
      FlagShopFrontSecondPrice, FlagShopFrontName, FlagShopFrontConditional},
     "CDlgEditItemWallShopFront",
     258,
     "Edit Wall Item (Shop Front)",
     Positions::Sides},
    // The last two rows split on the shop stock flag: clear is the plain item.
    {{-FlagShopStock}, "CDlgEditItemWall", 193, "Edit Wall Item", Positions::Sides},
    {{}, "CDlgEditItemWallShopStock", 260, "Edit Wall Item (Shop Stock)", Positions::None},
};

const Row monsterRow = {{}, "CDlgEditItemMonster", 179, "Edit Monster Item", Positions::Monster};
const Row doorRow = {{}, "CDlgEditItemDoor", 180, "Edit Door Item", Positions::None};
const Row chestRow = {{}, "CDlgEditItemStandardChest", 178, "Edit Standard Item (Container)", Positions::Tile};
const Row scrollRow = {{FlagScroll}, "CDlgEditItemStandardScroll", 177, "Edit Standard Item (Scroll)", Positions::Tile};
const Row standardRow = {{}, "CDlgEditItemStandard", 176, "Edit Standard Item", Positions::Tile};

// A negative entry asks for the flag to be clear.
bool Matches(const Row& row, const ObjectDefinition& object) {
  if (row.flags.size() == 0) return true;
  for (int flag : row.flags) {
    if (flag < 0 ? !HasFlag(object, -flag) : HasFlag(object, flag)) return true;
  }
  return false;
}

template <size_t N>
const Row& FirstMatch(const Row (&rows)[N], const ObjectDefinition& object) {
  for (const Row& row : rows) {
    if (Matches(row, object)) return row;
  }
  return rows[N - 1];
}

void Allow(bool* allowed, std::initializer_list<TilePosition> positions) {
  for (TilePosition position : positions) allowed[position] = true;
}

void AllowSides(bool* allowed) {
  Allow(allowed, {TilePositionNorth, TilePositionEast, TilePositionSouth, TilePositionWest});
}

void AllowCorners(bool* allowed) {
  Allow(allowed, {TilePositionNorthwest, TilePositionNortheast, TilePositionSoutheast, TilePositionSouthwest});
}

bool WallTile(const VyrModule& module, uint8_t x, uint8_t y, uint8_t level) {
  if (module.levels == nullptr || level >= module.levelCount) return false;
  const LevelRecord* record = module.levels[level];
  if (record == nullptr || x >= record->width || y >= record->height) return false;
  return record->solid[y * record->width + x] != 0;
}

void SetPositions(EditItemDialogChoice& choice, Positions positions, const VyrModule& module,
                  const ObjectDefinition& object, uint8_t x, uint8_t y, uint8_t level, bool nested) {
  switch (positions) {
    case Positions::None:
      break;
    case Positions::Sides:
      AllowSides(choice.allowed);
      break;
    case Positions::Tile:
      if (nested) {
        Allow(choice.allowed, {TilePositionCentre});
      } else if (WallTile(module, x, y, level)) {
        AllowSides(choice.allowed);
      } else {
        AllowCorners(choice.allowed);
      }
      break;
    case Positions::Monster:
      Allow(choice.allowed, {TilePositionCentre});
      if (object.numberPerTile == 2) {
        AllowSides(choice.allowed);
      } else if (object.numberPerTile != 1) {
        AllowCorners(choice.allowed);
      }
      break;
  }
}

const Row* ChooseRow(const ObjectDefinition& object) {
  switch (object.kind) {
    case ObjectKindMonster:
      return &monsterRow;
    case ObjectKindDoor:
      return &doorRow;
    case ObjectKindFloor:
      return &FirstMatch(floorRows, object);
    case ObjectKindWall:
      return &FirstMatch(wallRows, object);
    case ObjectKindStandard:
      if (object.containerKind != 0) return &chestRow;
      return Matches(scrollRow, object) ? &scrollRow : &standardRow;
    default:
      return nullptr;
  }
}

}  // namespace

EditItemDialogChoice EditChooseItemDialog(const VyrModule& module, int16_t item, uint8_t x, uint8_t y,
                                          uint8_t level, bool nested) {
  VYR_TRACE(item, x, y, level, nested);
  EditItemDialogChoice choice;
  const ObjectDefinition* object = module.ItemObject(item);
  const Row* row = object != nullptr ? ChooseRow(*object) : nullptr;
  if (row == nullptr) return choice;
  choice.dialog = row->dialog;
  choice.resource = row->resource;
  choice.caption = row->caption;
  choice.givesTile = row == &monsterRow || row == &chestRow;
  SetPositions(choice, row->positions, module, *object, x, y, level, nested);
  return choice;
}

EditItemDialogFactory EditFindItemDialog(const char* dialog) {
  if (dialog == nullptr) return nullptr;
  for (const EditItemDialogEntry& entry : EditItemDialogTable()) {
    if (std::strcmp(entry.dialog, dialog) == 0) return entry.factory;
  }
  return nullptr;
}
