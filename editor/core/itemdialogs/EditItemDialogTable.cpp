#include "editor/core/itemdialogs/EditItemDialogTable.h"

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

const std::vector<EditItemDialogEntry>& EditItemDialogTable() {
  VYR_TRACE();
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
      {"CDlgEditItemWall", &CDlgEditItemWall::Make},
      {"CDlgEditItemWallRelay", &CDlgEditItemWallRelay::Make},
      {"CDlgEditItemWallCounter", &CDlgEditItemWallCounter::Make},
      {"CDlgEditItemWallMirror", &CDlgEditItemWallMirror::Make},
      {"CDlgEditItemWallInfoScreen", &CDlgEditItemWallInfoScreen::Make},
      {"CDlgEditItemWallShop", &EditMakeItemDialog<CDlgEditItemWallShop>},
      {"CDlgEditItemWallShopCurrency", &EditMakeItemDialog<CDlgEditItemWallShopCurrency>},
      {"CDlgEditItemWallShopFront", &EditMakeItemDialog<CDlgEditItemWallShopFront>},
      {"CDlgEditItemWallShopStock", &EditMakeItemDialog<CDlgEditItemWallShopStock>},
      {"CDlgEditItemWallAction", &EditMakeItemDialog<CDlgEditItemWallAction>},
      {"CDlgEditItemWallShooter", &EditMakeItemDialog<CDlgEditItemWallShooter>},
      {"CDlgEditItemWallSound", &EditMakeItemDialog<CDlgEditItemWallSound>},
      {"CDlgEditItemWallSpeech", &EditMakeItemDialog<CDlgEditItemWallSpeech>},
      {"CDlgEditItemWallText", &EditMakeItemDialog<CDlgEditItemWallText>},
      {"CDlgEditItemWallWallset", &EditMakeItemDialog<CDlgEditItemWallWallset>},
  };
  return table;
}
