#include "editor/core/EditItemDialogTable.h"

#include "editor/core/VyrEditDlgEditItemFloorTrigger.h"
#include "editor/core/VyrEditDlgEditItemWall.h"
#include "editor/core/VyrEditDlgEditItemWallCounter.h"
#include "editor/core/VyrEditDlgEditItemWallInfoScreen.h"
#include "editor/core/VyrEditDlgEditItemWallMirror.h"
#include "editor/core/VyrEditDlgEditItemWallRelay.h"
#include "editor/core/VyrEditDlgEditItemWalls.h"

const std::vector<EditItemDialogEntry>& EditItemDialogTable() {
  static const std::vector<EditItemDialogEntry> table = {
      {"CDlgEditItemFloorTrigger", &CDlgEditItemFloorTrigger::Make},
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
