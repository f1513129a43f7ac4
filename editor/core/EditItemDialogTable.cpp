#include "editor/core/EditItemDialogTable.h"

#include "editor/core/VyrEditDlgEditItemFloorTrigger.h"
#include "editor/core/VyrEditDlgEditItemFloors.h"
#include "editor/core/VyrEditDlgEditItemMonster.h"
#include "editor/core/VyrEditDlgEditItemStandards.h"

const std::vector<EditItemDialogEntry>& EditItemDialogTable() {
  static const std::vector<EditItemDialogEntry> table = {
      {"CDlgEditItemFloorTrigger", &CDlgEditItemFloorTrigger::Make},
      {"CDlgEditItemFloor", &EditMakeItemDialog<CDlgEditItemFloor>},
      {"CDlgEditItemFloorPit", &EditMakeItemDialog<CDlgEditItemFloorPit>},
      {"CDlgEditItemFloorDamage", &EditMakeItemDialog<CDlgEditItemFloorDamage>},
      {"CDlgEditItemFloorLight", &EditMakeItemDialog<CDlgEditItemFloorLight>},
      {"CDlgEditItemFloorMonGen", &EditMakeItemDialog<CDlgEditItemFloorMonGen>},
      {"CDlgEditItemFloorMonsterAttractor", &EditMakeItemDialog<CDlgEditItemFloorMonsterAttractor>},
      {"CDlgEditItemFloorSecret", &EditMakeItemDialog<CDlgEditItemFloorSecret>},
      {"CDlgEditItemFloorShopCounter", &EditMakeItemDialog<CDlgEditItemFloorShopCounter>},
      {"CDlgEditItemFloorSound", &EditMakeItemDialog<CDlgEditItemFloorSound>},
      {"CDlgEditItemFloorTeleporter", &EditMakeItemDialog<CDlgEditItemFloorTeleporter>},
      {"CDlgEditItemFloorText", &EditMakeItemDialog<CDlgEditItemFloorText>},
      {"CDlgEditItemFloorWallset", &EditMakeItemDialog<CDlgEditItemFloorWallset>},
      {"CDlgEditItemDoor", &EditMakeItemDialog<CDlgEditItemDoor>},
      {"CDlgEditItemMonster", &EditMakeItemDialog<CDlgEditItemMonster>},
      {"CDlgEditItemStandard", &EditMakeItemDialog<CDlgEditItemStandard>},
      {"CDlgEditItemStandardScroll", &EditMakeItemDialog<CDlgEditItemStandardScroll>},
      {"CDlgEditItemStandardChest", &EditMakeItemDialog<CDlgEditItemStandardChest>},
  };
  return table;
}
