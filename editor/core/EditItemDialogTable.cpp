/*
 * Maps the class names of the item dialogs to the functions that make them, so that a dialog can
 * be created from its name alone. The rows run from floors through doors, monsters and standard
 * items to walls. Most makers are instances of the EditMakeItemDialog template, while the floor
 * trigger, the plain wall, the relay, the counter, the mirror and the info screen supply a Make of
 * their own. The included headers declare the dialog classes that the rows refer to.
 */
#include "editor/core/EditItemDialogTable.h"

#include "editor/core/VyrEditDlgEditItemFloorTrigger.h"
#include "editor/core/VyrEditDlgEditItemFloors.h"
#include "editor/core/VyrEditDlgEditItemMonster.h"
#include "editor/core/VyrEditDlgEditItemStandards.h"
#include "editor/core/VyrEditDlgEditItemWall.h"
#include "editor/core/VyrEditDlgEditItemWallCounter.h"
#include "editor/core/VyrEditDlgEditItemWallInfoScreen.h"
#include "editor/core/VyrEditDlgEditItemWallMirror.h"
#include "editor/core/VyrEditDlgEditItemWallRelay.h"
#include "editor/core/VyrEditDlgEditItemWalls.h"

// Hands out a reference to the one table, so callers share its rows and cannot alter them.
const std::vector<EditItemDialogEntry>& EditItemDialogTable() {
  // Built at the first call and kept from then on. Each name repeats the class its maker stands
  // for, but it is a plain string that the compiler does not compare with the maker, so a renamed
  // class needs both halves of its row changed. A new dialog needs a row here and, unless one of
  // the headers above already declares it, an include.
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
