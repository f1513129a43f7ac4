/*
 * Holds the constant table that ties an object's kind and type flags to the dialog that edits such
 * an item, and gives two ways into it. EditItemDialogTable hands out the whole table in order, for
 * a search where the first match wins; EditFindItemDialog goes by class name, where order plays no
 * part. Both yield addresses inside the same static array, so a row found either way is the same
 * object, stays valid while the program runs and is not the caller's to free. Most rows are made
 * through the EditMakeItemDialog template, while a few name a Make function of the dialog class
 * itself.
 */
#include "editor/core/itemdialogs/EditItemDialogTable.h"

#include <cstring>

#include "editor/core/itemdialogs/VyrEditDlgEditItemFloorTrigger.h"
#include "editor/core/itemdialogs/VyrEditDlgEditItemFloors.h"
#include "editor/core/itemdialogs/VyrEditDlgEditItemMonster.h"
#include "editor/core/itemdialogs/VyrEditDlgEditItemStandards.h"
#include "editor/core/walldialogs/VyrEditDlgEditItemWall.h"
#include "editor/core/walldialogs/VyrEditDlgEditItemWallCounter.h"
#include "editor/core/walldialogs/VyrEditDlgEditItemWallInfoScreen.h"
#include "editor/core/walldialogs/VyrEditDlgEditItemWallMirror.h"
#include "editor/core/walldialogs/VyrEditDlgEditItemWallRelay.h"
#include "editor/core/walldialogs/VyrEditDlgEditItemWalls.h"
#include "support/utilTrace.h"

VYR_TRACE_MODULE("EditItemDialogTable")

namespace {

// The plain floor item's caption, which is the light dialog's title too.
const char* const floorItem = "Edit Floor Item";

using Positions = EditItemPositions;

// Order within a kind decides, because the first matching row wins. A floor type with both
// FlagDamager and FlagFloorTrigger gets the damage dialog, 185, since that row stands before the
// trigger's, 187. A row with an empty flag list matches its whole kind, so it must stay the last
// of that kind; a row added below it would never be chosen. Kinds are compared too, so the order
// between kinds doesn't matter. For walls, a type with none of the earlier flags gets 193 when
// FlagShopStock is clear and falls through to 260 when it is set.
const EditItemDialogRow rows[] = {
    {ObjectKindMonster, {}, "CDlgEditItemMonster", 179, "Edit Monster Item", nullptr, Positions::Monster, true,
     &EditMakeItemDialog<CDlgEditItemMonster>},
    {ObjectKindDoor, {}, "CDlgEditItemDoor", 180, "Edit Door Item", nullptr, Positions::None, false,
     &EditMakeItemDialog<CDlgEditItemDoor>},

    {ObjectKindFloor, {FlagMonsterGenerator}, "CDlgEditItemFloorMonGen", 183, "Edit Floor Item (Monster Generator)",
     nullptr, Positions::None, false, &EditMakeItemDialog<CDlgEditItemFloorMonGen>},
    {ObjectKindFloor, {FlagMonsterAttractor}, "CDlgEditItemFloorMonsterAttractor", 269,
     "Edit Floor Item (Monster Attractor)", nullptr, Positions::None, false,
     &EditMakeItemDialog<CDlgEditItemFloorMonsterAttractor>},
    {ObjectKindFloor, {FlagFloorText}, "CDlgEditItemFloorText", 184, "Edit Floor Item (Text)", nullptr,
     Positions::None, false, &EditMakeItemDialog<CDlgEditItemFloorText>},
    {ObjectKindFloor, {FlagSecret}, "CDlgEditItemFloorSecret", 216, "Edit Floor Item (Secret)", nullptr,
     Positions::None, false, &EditMakeItemDialog<CDlgEditItemFloorSecret>},
    {ObjectKindFloor, {FlagSoundFitting}, "CDlgEditItemFloorSound", 243, "Edit Floor Item (Localised Sound)",
     "Edit Floor Item (Sound)", Positions::None, false, &EditMakeItemDialog<CDlgEditItemFloorSound>},
    {ObjectKindFloor, {FlagWallsetChange}, "CDlgEditItemFloorWallset", 249, "Edit Floor Item (Alternate Wallset) ",
     "Edit Floor Item (Wallset)", Positions::None, false, &EditMakeItemDialog<CDlgEditItemFloorWallset>},
    {ObjectKindFloor, {FlagDamager}, "CDlgEditItemFloorDamage", 185, "Edit Floor Item (Damage)",
     "Edit Floor Item (Damager)", Positions::None, false, &EditMakeItemDialog<CDlgEditItemFloorDamage>},
    {ObjectKindFloor, {EditItemFloorLight}, "CDlgEditItemFloorLight", 257, "Edit Floor Item (Light)",
     floorItem, Positions::None, false, &EditMakeItemDialog<CDlgEditItemFloorLight>},
    {ObjectKindFloor, {FlagFloorTrigger}, "CDlgEditItemFloorTrigger", 187, "Edit Floor Item (Trigger)", nullptr,
     Positions::None, false, &CDlgEditItemFloorTrigger::Make},
    {ObjectKindFloor, {FlagTeleporter}, "CDlgEditItemFloorTeleporter", 186, "Edit Floor Item (Teleporter)", nullptr,
     Positions::None, false, &EditMakeItemDialog<CDlgEditItemFloorTeleporter>},
    {ObjectKindFloor, {FlagShopCounter, FlagShopCounter2}, "CDlgEditItemFloorShopCounter", 261,
     "Edit Floor Item (Shop Counter)", nullptr, Positions::None, false,
     &EditMakeItemDialog<CDlgEditItemFloorShopCounter>},
    {ObjectKindFloor, {FlagPit}, "CDlgEditItemFloorPit", 182, "Edit Floor Item (Pit)", nullptr, Positions::None,
     false, &EditMakeItemDialog<CDlgEditItemFloorPit>},
    {ObjectKindFloor, {}, "CDlgEditItemFloor", 181, floorItem, nullptr, Positions::None, false,
     &EditMakeItemDialog<CDlgEditItemFloor>},

    {ObjectKindWall, {FlagWallText}, "CDlgEditItemWallText", 189, "Edit Wall Item (Text)", nullptr, Positions::Sides,
     false, &EditMakeItemDialog<CDlgEditItemWallText>},
    {ObjectKindWall, {FlagSpeech}, "CDlgEditItemWallSpeech", 253, "Edit Wall Item (Speech)", nullptr,
     Positions::None, false, &EditMakeItemDialog<CDlgEditItemWallSpeech>},
    {ObjectKindWall, {FlagMirror}, "CDlgEditItemWallMirror", 194, "Edit Wall Item (Mirror)", nullptr,
     Positions::Sides, false, &CDlgEditItemWallMirror::Make},
    {ObjectKindWall, {FlagWallAction}, "CDlgEditItemWallAction", 241, "Edit Wall Item (Action)", nullptr,
     Positions::None, false, &EditMakeItemDialog<CDlgEditItemWallAction>},
    {ObjectKindWall, {FlagInformationScreen}, "CDlgEditItemWallInfoScreen", 270, "Edit Wall Item (Info Screen)",
     nullptr, Positions::None, false, &CDlgEditItemWallInfoScreen::Make},
    {ObjectKindWall, {FlagRelay}, "CDlgEditItemWallRelay", 191, "Edit Wall Item (Relay)", nullptr, Positions::None,
     false, &CDlgEditItemWallRelay::Make},
    {ObjectKindWall, {FlagSoundFitting, FlagScopedWallSound}, "CDlgEditItemWallSound", 242,
     "Edit Wall Item (Ambient Sound)", "Edit Wall Item (Sound)", Positions::None, false,
     &EditMakeItemDialog<CDlgEditItemWallSound>},
    {ObjectKindWall, {FlagWallsetChange}, "CDlgEditItemWallWallset", 250, "Edit Wall Item (Alternate Wallset)",
     "Edit Wall Item (Wallset)", Positions::None, false, &EditMakeItemDialog<CDlgEditItemWallWallset>},
    {ObjectKindWall, {FlagCounter}, "CDlgEditItemWallCounter", 192, "Edit Wall Item (Counter)", nullptr,
     Positions::None, false, &CDlgEditItemWallCounter::Make},
    {ObjectKindWall, {FlagShooter}, "CDlgEditItemWallShooter", 190, "Edit Wall Item (Shooter)", nullptr,
     Positions::Sides, false, &EditMakeItemDialog<CDlgEditItemWallShooter>},
    {ObjectKindWall, {FlagShop}, "CDlgEditItemWallShop", 262, "Edit Wall Item (Shop)", nullptr, Positions::None,
     false, &EditMakeItemDialog<CDlgEditItemWallShop>},
    {ObjectKindWall, {FlagShopCurrency}, "CDlgEditItemWallShopCurrency", 259, "Edit Wall Item (Shop Currency)",
     nullptr, Positions::None, false, &EditMakeItemDialog<CDlgEditItemWallShopCurrency>},
    {ObjectKindWall,
     {FlagShopFrontPicture, FlagShopFrontPicture + 1, FlagShopFrontPicture + 2, FlagShopFrontFirstPrice,
      FlagShopFrontSecondPrice, FlagShopFrontName, FlagShopFrontConditional},
     "CDlgEditItemWallShopFront", 258, "Edit Wall Item (Shop Front)", nullptr, Positions::Sides, false,
     &EditMakeItemDialog<CDlgEditItemWallShopFront>},
    // The last two rows split on the shop stock flag: clear is the plain item.
    {ObjectKindWall, {-FlagShopStock}, "CDlgEditItemWall", 193, "Edit Wall Item", nullptr, Positions::Sides, false,
     &CDlgEditItemWall::Make},
    {ObjectKindWall, {}, "CDlgEditItemWallShopStock", 260, "Edit Wall Item (Shop Stock)", nullptr, Positions::None,
     false, &EditMakeItemDialog<CDlgEditItemWallShopStock>},

    {ObjectKindStandard, {EditItemContainerShape}, "CDlgEditItemStandardChest", 178, "Edit Standard Item (Container)",
     nullptr, Positions::Tile, true, &EditMakeItemDialog<CDlgEditItemStandardChest>},
    {ObjectKindStandard, {FlagScroll}, "CDlgEditItemStandardScroll", 177, "Edit Standard Item (Scroll)", nullptr,
     Positions::Tile, false, &EditMakeItemDialog<CDlgEditItemStandardScroll>},
    {ObjectKindStandard, {}, "CDlgEditItemStandard", 176, "Edit Standard Item", nullptr, Positions::Tile, false,
     &EditMakeItemDialog<CDlgEditItemStandard>},
};

}  // namespace

// The count comes from the array's own size, so a new row needs no number changed elsewhere. The
// returned pair is a small view that copies no rows: its begin and end point into the static
// array, which lets a caller loop over a temporary view and still keep the address of a row after
// the loop.
EditItemDialogRows EditItemDialogTable() { return {rows, sizeof(rows) / sizeof(rows[0])}; }

// Walks the rows from the top and compares class names, so the kind and flags of an object play no
// part. Asked for "CDlgEditItemFloorPit" it returns the row with resource 182. The text must equal
// the name in the row exactly, upper and lower case included, so a renamed dialog class needs the
// same new name in its row and wherever it is looked up.
const EditItemDialogRow* EditFindItemDialog(const char* dialog) {
  VYR_TRACE(dialog);
  // strcmp may not be given a null pointer, so a null name ends here with the same answer as an
  // unknown one.
  if (dialog == nullptr) return nullptr;
  // Bound by reference, so the address returned below is that of the table's row and not of a
  // local copy. Each class name stands in one row only, which makes the first hit the only one; a
  // second row for the same class would never be found here.
  for (const EditItemDialogRow& row : rows) {
    // Whole names are compared, not beginnings: "CDlgEditItemWall" passes over
    // "CDlgEditItemWallText", which stands earlier in the table, and stops at the plain wall row.
    if (std::strcmp(row.dialog, dialog) == 0) return &row;
  }
  return nullptr;
}
