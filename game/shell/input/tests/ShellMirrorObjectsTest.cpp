// The objects before a mirror on every road of the mirror and reincarnation
// screens and of the roster's actions: after each step every item lies in
// exactly one place (a seated object also lies on the mirror's tile until the
// choice), a choice takes off the tile what the champion holds, and a cancel
// leaves the mirror's tile as it was.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "data/VyrData.h"
#include "data/convert/VyrConvertText.h"
#include "game/actions/ActionRemaining.h"
#include "game/media/view/VyrMediaView.h"
#include "game/shell/ShellGlobals.h"
#include "game/shell/input/ShellMouse.h"
#include "game/shell/load/ShellLoad.h"
#include "game/shell/panels/ScreenLayout.h"
#include "game/shell/panels/ShellCharacterSheet.h"
#include "game/shell/panels/ShellModuleGraphics.h"
#include "game/shell/panels/ShellPanelDrawing.h"
#include "game/shell/states/ProgState.h"
#include "game/shell/states/ProgStates.h"
#include "game/shell/tests/ShellFixture.h"
#include "game/world/party/WorldMirrorSeating.h"
#include "module/GameGlobals.h"
#include "module/VyrModule.h"
#include "module/verify/ItemTableCheck.h"
#include "support/tests/TempFolder.h"

namespace {

enum class Ending { Resurrect, Reincarnate, Join, CancelBelow, CancelExit, CancelReincarnation };

const char* EndingName(Ending ending) {
  switch (ending) {
    case Ending::Resurrect: return "resurrect";
    case Ending::Reincarnate: return "reincarnate";
    case Ending::Join: return "join";
    case Ending::CancelBelow: return "cancel below";
    case Ending::CancelExit: return "cancel by the exit";
    default: return "cancel on the reincarnation screen";
  }
}

bool Cancels(Ending ending) {
  return ending == Ending::CancelBelow || ending == Ending::CancelExit ||
         ending == Ending::CancelReincarnation;
}

const std::vector<Ending> EveryEnding = {Ending::Resurrect,   Ending::Reincarnate,
                                         Ending::Join,        Ending::CancelBelow,
                                         Ending::CancelExit,  Ending::CancelReincarnation};
// The two roads a choice takes and the cancel: the rows whose objects only
// seat, but for two that take every ending.
const std::vector<Ending> ChoiceJoinCancel = {Ending::Resurrect, Ending::Join,
                                              Ending::CancelBelow};
// After clicks on the mirror screen, with nothing over the decision area: a
// choice, and a cancel from each screen.
const std::vector<Ending> ScreenEndings = {Ending::Resurrect, Ending::CancelBelow,
                                           Ending::CancelReincarnation};

// An object laid before the mirror, and the one it holds.
struct Laid {
  const char* type;
  const char* content;
};

// Sheet boxes: the 30 slots, the eye, the quiver's first place.
constexpr int32_t Eye = EyePoint, QuiverBox = ContainerFirstPoint;

struct Road {
  const char* name;
  std::vector<Laid> laid;  // in chain order
  const char* seated;      // the champion's holdings when the mirror screen opens
  std::vector<int32_t> boxes;  // clicked on the mirror screen
  const char* held;            // the champion's holdings then; null: as seated
  std::vector<Ending> endings;
  const char* cancelled;  // the objects before the mirror after a cancel; null: as before
};

class ShellMirrorObjectsTest : public ShellFixture {
 protected:
  void SetUp() override {
    ShellFixture::SetUp();
    installation = std::make_unique<ShellInstallation>();
    installation->Folder().Write("Modules/MirrorObjects.txt",
                                 TempFolder::Read(VYR_TEST_DATA_DIR "/MirrorObjects.txt"));
    StartUp();
    SetOwnedText(&Shell.DungeonFilePath, "Modules/MirrorObjects.txt");
    RandSetSeed(1);
    ASSERT_TRUE(InitSecondary());
    saved = (*installation) / "Modules/MirrorObjects.SV0";
    ASSERT_EQ(GameModule->SaveGameFile(saved.c_str()), 0);
  }
  void TearDown() override {
    ShellFixture::TearDown();
    installation.reset();
  }

  // The game as it was loaded: the party faces Bryn's mirror.
  void Fresh() {
    LD(saved.c_str(), true);
    ChangeProgState(StateInDungeon);
    Mouse = MouseValues();
    mirror = Named("mirror_bryn");
    GameModule->GetItemXYZ(mirror, cell.x, cell.y, cell.level, 0, 0, 0, false);
  }

  ObjectDefinition* Type(const char* id) const {
    return TableRecord(GameData->objects, GameData->converter->GetObjectFromUniqueID(id));
  }
  int16_t Named(const char* identifier) const {
    for (int16_t item = 1; item < ItemTableSize; ++item) {
      const char* name = GameModule->items[item].identifier;
      if (name != nullptr && std::string(name) == identifier) return item;
    }
    ADD_FAILURE() << "no item " << identifier;
    return 0;
  }
  static std::string TypeName(const ObjectDefinition* type) {
    if (type == nullptr) return "FREE";
    const int16_t id = type->uniqueId;
    return id >= 0 && id < GameData->uniqueIds.count ? GameData->uniqueIds.texts[id] : "?";
  }
  // The item's type, with what it holds in brackets.
  std::string Describe(int16_t item) const {
    std::string text = TypeName(GameModule->ItemObject(item));
    int count = 0;
    const int16_t* held = GameModule->ItemHoldings(item, count);
    std::string inner;
    for (int i = 0; i < count; ++i) {
      if (held[i] != 0) inner += (inner.empty() ? "" : ",") + Describe(held[i]);
    }
    return inner.empty() ? text : text + "(" + inner + ")";
  }
  // "slot:object" for every slot that holds one.
  std::string Holdings(const CharacterRecord* member) const {
    std::string text;
    for (int slot = 0; slot < CharacterSlotCount && member != nullptr; ++slot) {
      if (member->slots[slot] == 0) continue;
      text += (text.empty() ? "" : " ") + std::to_string(slot) + ":" + Describe(member->slots[slot]);
    }
    return text;
  }
  std::vector<int16_t> Chain() const {
    std::vector<int16_t> chain;
    int steps = 0;
    for (int16_t item = GameModule->FirstItemOnTile(cell.x, cell.y, cell.level); item != 0;
         item = GameModule->NextOnChain(item, steps)) {
      chain.push_back(item);
    }
    return chain;
  }
  // What lies before the mirror, the mirror left out.
  std::string BeforeMirror() const {
    std::string text;
    for (const int16_t item : Chain()) {
      if (item != mirror) text += (text.empty() ? "" : " ") + Describe(item);
    }
    return text;
  }

  // Lays the objects before the mirror. A slot above them is left free, so
  // that a conversion's new object never takes a number just freed.
  std::vector<int16_t> Lay(const std::vector<Laid>& laid) {
    VyrModule& module = *GameModule;
    const int16_t spacer = module.CreateNewItem(Type("WEAPON_ARROW"));
    const uint8_t position = module.items[mirror].position;
    std::vector<int16_t> items;
    for (const Laid& object : laid) {
      const int16_t item = module.CreateNewItem(Type(object.type));
      EXPECT_GT(item, 0) << object.type;
      if (object.content != nullptr) {
        int count = 0;
        int16_t* places = module.HeldItems(item, count);
        EXPECT_GT(count, 0) << object.type;
        if (count > 0) places[0] = module.CreateNewItem(Type(object.content));
      }
      module.AddItemToTile(item, cell.x, cell.y, cell.level, position, false);
      items.push_back(item);
    }
    module.DestroyItem(spacer, true);
    return items;
  }

  // Every item in one place; while a champion is seated, an object of the
  // mirror's tile at its position may also be named once in the champion's
  // holdings: for the check they are unlinked, as the choice would do, and
  // then linked back as they were.
  ::testing::AssertionResult TableHolds() {
    VyrModule& module = *GameModule;
    WorldPlace at{};
    uint8_t position = 0;
    std::vector<int16_t> chain;
    int16_t* head = nullptr;
    const CharacterRecord* seated = MirrorSeatingCandidate(&at, &position);
    if (seated != nullptr) {
      head = module.CellHead(at.x, at.y, at.level);
      for (int16_t item = *head; item != 0 && chain.size() < ItemTableSize;
           item = module.items[item].next) {
        chain.push_back(item);
      }
      const std::vector<bool> held = HeldBy(*seated);
      int16_t* link = head;
      for (const int16_t item : chain) {
        if (held[item] && module.items[item].position == position) continue;
        *link = item;
        link = &module.items[item].next;
      }
      *link = 0;
    }
    std::string fault;
    const bool consistent = CheckItemTable(module, &fault);
    if (head != nullptr) {
      *head = chain.empty() ? 0 : chain.front();
      for (size_t i = 0; i < chain.size(); ++i) {
        module.items[chain[i]].next = i + 1 < chain.size() ? chain[i + 1] : 0;
      }
    }
    if (consistent) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << fault;
  }
  // What the champion holds anywhere, the mouse hand counted as its own.
  std::vector<bool> HeldBy(const CharacterRecord& seated) const {
    std::vector<bool> held(ItemTableSize, false);
    std::vector<int16_t> open(std::begin(seated.slots), std::end(seated.slots));
    open.push_back(GameModule->party.mouseItem);
    for (size_t next = 0; next < open.size(); ++next) {
      const int16_t item = open[next];
      if (item <= 0 || item >= ItemTableSize || held[item]) continue;
      held[item] = true;
      int count = 0;
      const int16_t* inner = GameModule->ItemHoldings(item, count);
      open.insert(open.end(), inner, inner + count);
    }
    return held;
  }

  void PressAt(int32_t x, int32_t y) {
    Mouse.PointerX = x;
    Mouse.PointerY = y;
    FindClickHandler(MouseLeftPress, Shell.CurrentProgState)(nullptr);
  }
  void PressBitmap(InventoryGraphic which, int32_t rx, int32_t ry) {
    const BitmapDefinition* bitmap = InventoryBitmap(which);
    ASSERT_NE(bitmap, nullptr);
    PressAt(ScreenLayout.DungeonView.x + BitmapOffsetX(bitmap) + rx,
            ScreenLayout.DungeonView.y + BitmapOffsetY(bitmap) + ry);
  }
  void PressBox(int32_t box) {
    const ViewGeometry::Point& point = GameData->view.sheetPoints[box];
    PressAt(ScreenLayout.DungeonView.x + point.x + 16, ScreenLayout.DungeonView.y + point.y + 16);
  }
  void PressMirror() {
    const ViewWall front = ViewWallRecord(ViewFrontFace);
    PressAt(ScreenLayout.DungeonView.x + front.itemX, ScreenLayout.DungeonView.y + front.itemY);
  }
  // The choice, by clicks on the screens (a join by the action).
  void End(Ending ending) {
    switch (ending) {
      case Ending::Resurrect: PressBitmap(InventoryViewStats, 10, 10); break;
      case Ending::Reincarnate:
        PressBitmap(InventoryViewStats, 200, 10);
        PressBitmap(InventoryViewStats, 16, 72);  // the letter A
        PressBitmap(InventoryViewStats, 200, 130);  // done
        break;
      case Ending::Join: ActionAddCharacterToParty(Type("WALLITEM_MIRROR"), 100); break;
      case Ending::CancelBelow: PressBitmap(InventoryViewStats, 10, 130); break;
      case Ending::CancelExit: PressBitmap(InventoryIconExit, 2, 2); break;
      case Ending::CancelReincarnation:
        PressBitmap(InventoryViewStats, 200, 10);
        ASSERT_EQ(Shell.CurrentProgState, StateInReincarnate);
        EXPECT_TRUE(TableHolds());
        PressBitmap(InventoryIconExit, 2, 2);
        break;
    }
  }

  void Walk(const Road& road, Ending ending) {
    SCOPED_TRACE(std::string(road.name) + ", " + EndingName(ending));
    Fresh();
    const std::vector<int16_t> laid = Lay(road.laid);
    const std::vector<int16_t> chainBefore = Chain();
    const std::string before = BeforeMirror();
    ASSERT_TRUE(TableHolds());
    if (ending != Ending::Join) {
      PressMirror();
      ASSERT_EQ(Shell.CurrentProgState, StateInMirror);
      EXPECT_TRUE(TableHolds());
      EXPECT_EQ(Holdings(Shell.SheetMember), road.seated);
      for (const int32_t box : road.boxes) {
        PressBox(box);
        EXPECT_TRUE(TableHolds()) << "after box " << box;
      }
      EXPECT_EQ(Holdings(Shell.SheetMember), road.held != nullptr ? road.held : road.seated);
    }
    End(ending);
    EXPECT_EQ(Shell.CurrentProgState, StateInDungeon);
    EXPECT_TRUE(TableHolds());
    EXPECT_EQ(MirrorSeatingCandidate(), nullptr);
    const CharacterRecord* bryn = GameModule->party.members[1];
    EXPECT_EQ(GameModule->party.members[2], nullptr) << "nobody else joined";
    if (Cancels(ending)) {
      EXPECT_EQ(bryn, nullptr);
      EXPECT_GE(GameModule->items[mirror].Wall()->mirrorCharacter, 0);
      EXPECT_EQ(BeforeMirror(), road.cancelled != nullptr ? road.cancelled : before);
      if (road.cancelled == nullptr) {
        EXPECT_EQ(Chain(), chainBefore);
      }
    } else {
      ASSERT_NE(bryn, nullptr);
      EXPECT_EQ(GameModule->items[mirror].Wall()->mirrorCharacter, -1);
      EXPECT_EQ(Chain(), std::vector<int16_t>{mirror});
      EXPECT_EQ(Holdings(bryn), ending == Ending::Join ? road.seated
                                : road.held != nullptr ? road.held
                                                       : road.seated);
    }
    // A new object never took the number of the one it replaced.
    for (size_t i = 0; i < laid.size(); ++i) {
      const ObjectDefinition* now = GameModule->ItemObject(laid[i]);
      if (now != nullptr) {
        EXPECT_EQ(TypeName(now), road.laid[i].type);
      }
    }
  }

  std::unique_ptr<ShellInstallation> installation;
  std::string saved;
  int16_t mirror = 0;
  WorldPlace cell{};
};

TEST_F(ShellMirrorObjectsTest, EveryObjectLiesInOnePlaceOnEveryRoadOfTheMirror) {
  const Road roads[] = {
      {"a container in the sheath, then an object for it",
       {{"CONTAINER_QUIVER", nullptr}, {"WEAPON_ARROW", nullptr}},
       "9:CONTAINER_QUIVER(WEAPON_ARROW)", {}, nullptr, EveryEnding, nullptr},
      {"the object before its container",
       {{"WEAPON_ARROW", nullptr}, {"CONTAINER_QUIVER", nullptr}},
       "9:CONTAINER_QUIVER 10:WEAPON_ARROW", {}, nullptr, ChoiceJoinCancel, nullptr},
      {"a container in the left hand",
       {{"BAG_HAND", nullptr}, {"WEAPON_ARROW", nullptr}},
       "4:BAG_HAND(WEAPON_ARROW)", {}, nullptr, ChoiceJoinCancel, nullptr},
      {"a container on the body",
       {{"BAG_BODY", nullptr}, {"WEAPON_ARROW", nullptr}},
       "1:BAG_BODY(WEAPON_ARROW)", {}, nullptr, ChoiceJoinCancel, nullptr},
      {"a full container with more objects after it",
       {{"QUIVER_SMALL", nullptr}, {"WEAPON_ARROW", nullptr}, {"WEAPON_ARROW", nullptr}},
       "9:QUIVER_SMALL(WEAPON_ARROW) 10:WEAPON_ARROW", {}, nullptr, ChoiceJoinCancel, nullptr},
      {"a container with its own contents",
       {{"CONTAINER_QUIVER", "WEAPON_ARROW"}, {"WEAPON_ARROW", nullptr}},
       "9:CONTAINER_QUIVER(WEAPON_ARROW,WEAPON_ARROW)", {}, nullptr, ChoiceJoinCancel, nullptr},
      {"an equip conversion at the seating, an object after it",
       {{"HELM_NEW", nullptr}, {"WEAPON_ARROW", nullptr}},
       "0:HELM_WORN 10:WEAPON_ARROW", {}, nullptr, EveryEnding, "WEAPON_ARROW HELM_WORN"},
      // The quiver covers the decision area while in the action hand.
      {"an object put into the container in the hand",
       {{"WEAPON_ARROW", nullptr}, {"CONTAINER_QUIVER", nullptr}},
       "9:CONTAINER_QUIVER 10:WEAPON_ARROW", {9, 5, 10, QuiverBox},
       "5:CONTAINER_QUIVER(WEAPON_ARROW)", {Ending::CancelExit}, nullptr},
      {"the container moved out of the hand with the object in it",
       {{"WEAPON_ARROW", nullptr}, {"CONTAINER_QUIVER", nullptr}},
       "9:CONTAINER_QUIVER 10:WEAPON_ARROW", {9, 5, 10, QuiverBox, 5, 9},
       "9:CONTAINER_QUIVER(WEAPON_ARROW)", ScreenEndings, nullptr},
      {"an object taken out of the container",
       {{"CONTAINER_QUIVER", "WEAPON_ARROW"}},
       "9:CONTAINER_QUIVER(WEAPON_ARROW)", {9, 5, QuiverBox, 13, 5, 9},
       "9:CONTAINER_QUIVER 13:WEAPON_ARROW", ScreenEndings, nullptr},
      {"an object examined in the hand",
       {{"STONE_DULL", nullptr}},
       "10:STONE_DULL", {10, Eye, 13}, "13:STONE_BRIGHT", ScreenEndings, "STONE_BRIGHT"},
      {"an object of the container examined",
       {{"CONTAINER_QUIVER", "STONE_DULL"}},
       "9:CONTAINER_QUIVER(STONE_DULL)", {9, 5, QuiverBox, Eye, 13, 5, 9},
       "9:CONTAINER_QUIVER 13:STONE_BRIGHT", ScreenEndings, "CONTAINER_QUIVER STONE_BRIGHT"},
      // The conversions' actions: the join is refused while Bryn waits for
      // the choice, and Bryn is not sent back into the spare mirror.
      {"a join called by an examined object",
       {{"STONE_CALLING", nullptr}},
       "10:STONE_CALLING", {10, Eye, 13}, "13:STONE_BRIGHT", ScreenEndings, "STONE_BRIGHT"},
      {"a parting called by an examined object",
       {{"STONE_PARTING", nullptr}},
       "10:STONE_PARTING", {10, Eye, 13}, "13:STONE_BRIGHT", ScreenEndings, "STONE_BRIGHT"},
      {"an unequip conversion",
       {{"HELM_WORN", nullptr}},
       "0:HELM_WORN", {0, 13}, "13:HELM_PLAIN", ScreenEndings, "HELM_PLAIN"},
      {"an equip conversion through a swap",
       {{"HELM_PLAIN", nullptr}, {"HELM_NEW", nullptr}},
       "0:HELM_PLAIN 13:HELM_NEW", {0, 14, 13, 0}, "0:HELM_WORN 14:HELM_PLAIN", ScreenEndings,
       "HELM_PLAIN HELM_WORN"},
  };
  for (const Road& road : roads) {
    for (const Ending ending : road.endings) Walk(road, ending);
  }
}

// A member sent back into a mirror with its quiver and an arrow, and joined
// again: the arrow goes into the quiver and off the tile.
TEST_F(ShellMirrorObjectsTest, AMemberRemovedWithItemsJoinsAgainWithThem) {
  Fresh();
  VyrModule& module = *GameModule;
  CharacterRecord* arden = module.party.members[0];
  ASSERT_NE(arden, nullptr);
  const int16_t quiver = module.CreateNewItem(Type("CONTAINER_QUIVER"));
  int count = 0;
  module.HeldItems(quiver, count)[0] = module.CreateNewItem(Type("WEAPON_ARROW"));
  arden->slots[SlotSheath] = quiver;
  arden->slots[SlotSheath + 1] = module.CreateNewItem(Type("WEAPON_ARROW"));
  ASSERT_TRUE(TableHolds());
  const int16_t spare = Named("mirror_spare");
  ActionRemoveCharacterFromParty(arden, Type("MIRROR_SPARE"), true);
  ASSERT_EQ(module.party.members[0], nullptr);
  EXPECT_TRUE(TableHolds());
  ActionAddCharacterToParty(Type("MIRROR_SPARE"), 100);
  ASSERT_NE(module.party.members[0], nullptr);
  EXPECT_TRUE(TableHolds());
  EXPECT_EQ(Holdings(module.party.members[0]), "9:CONTAINER_QUIVER(WEAPON_ARROW,WEAPON_ARROW)");
  module.GetItemXYZ(spare, cell.x, cell.y, cell.level, 0, 0, 0, false);
  EXPECT_EQ(Chain(), std::vector<int16_t>{spare});
}

}  // namespace
