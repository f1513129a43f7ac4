// The objects before a mirror on every road of the mirror and reincarnation
// screens, every road off them and the roster's actions, and a conversion
// whose action sends its own member into a mirror: after each step every
// item lies in exactly one place, a choice keeps what the champion holds,
// and a cancel leaves the mirror's tile as it was.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "data/VyrData.h"
#include "data/convert/VyrConvertText.h"
#include "game/actions/ActionConversion.h"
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
#include "game/shell/tests/ShellItemLookup.h"
#include "game/world/WorldDamage.h"
#include "game/world/WorldNewGame.h"
#include "game/world/WorldState.h"
#include "game/world/party/WorldMirrorSeating.h"
#include "game/world/party/WorldRoster.h"
#include "module/GameGlobals.h"
#include "module/VyrModule.h"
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
  const char* chosen = "";  // the objects before the mirror after a choice
};

class ShellMirrorObjectsTest : public ShellFixture {
 protected:
  void SetUp() override {
    ShellFixture::SetUp();
    installation = std::make_unique<ShellInstallation>();
    StartSavedGame(*installation, "MirrorObjects", TempFolder::Read(VYR_TEST_DATA_DIR "/MirrorObjects.txt"),
                   &saved);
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
    mirror = NamedItem("mirror_bryn");
    GameModule->GetItemXYZ(mirror, cell.x, cell.y, cell.level, 0, 0, 0, false);
  }

  ObjectDefinition* Type(const char* id) const {
    return TableRecord(GameData->objects, GameData->converter->GetObjectFromUniqueID(id));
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
  // A standard object's place on the wall: its display offsets.
  std::pair<int8_t, int8_t> Offsets(int16_t item) const {
    const StandardItemData* data = GameModule->items[item].Standard();
    return data != nullptr ? std::pair{data->pixelX, data->pixelY} : std::pair<int8_t, int8_t>{};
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
        int16_t* places = module.ItemHoldings(item, count);
        EXPECT_GT(count, 0) << object.type;
        if (count > 0) places[0] = module.CreateNewItem(Type(object.content));
      }
      module.AddItemToTile(item, cell.x, cell.y, cell.level, position, false);
      items.push_back(item);
    }
    module.DestroyItem(spacer, true);
    return items;
  }

  // A warden trapped in the wall ahead, in a dungeon the fuse ends.
  void TrapAWardenAhead() {
    GameModule->endOfGame = 1;
    const int16_t warden = GameModule->CreateNewItem(Type("WARDEN_TRAPPED"));
    ASSERT_GT(warden, 0);
    GameModule->AddItemToTile(warden, cell.x, cell.y, cell.level, TilePositionCentre, false);
  }
  // The stone laid second before the mirror examined on the mirror screen.
  void ExamineSecondObject() {
    PressBox(11);
    PressBox(EyePoint);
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
        EXPECT_TRUE(ItemTableHolds());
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
    std::vector<std::pair<int8_t, int8_t>> offsets;
    for (const int16_t item : laid) offsets.push_back(Offsets(item));
    ASSERT_TRUE(ItemTableHolds());
    if (ending != Ending::Join) {
      PressMirror();
      ASSERT_EQ(Shell.CurrentProgState, StateInMirror);
      EXPECT_TRUE(ItemTableHolds());
      EXPECT_EQ(Holdings(Shell.SheetMember), road.seated);
      for (const int32_t box : road.boxes) {
        PressBox(box);
        EXPECT_TRUE(ItemTableHolds()) << "after box " << box;
      }
      EXPECT_EQ(Holdings(Shell.SheetMember), road.held != nullptr ? road.held : road.seated);
    }
    End(ending);
    EXPECT_EQ(Shell.CurrentProgState, StateInDungeon);
    EXPECT_TRUE(ItemTableHolds());
    EXPECT_EQ(MirrorSeatingCandidate(), nullptr);
    const CharacterRecord* bryn = GameModule->party.members[1];
    EXPECT_EQ(GameModule->party.members[2], nullptr) << "nobody else joined";
    if (Cancels(ending)) {
      EXPECT_EQ(bryn, nullptr);
      EXPECT_GE(GameModule->items[mirror].Wall()->mirrorCharacter, 0);
      EXPECT_EQ(BeforeMirror(), road.cancelled != nullptr ? road.cancelled : before);
      if (road.cancelled == nullptr) {
        EXPECT_EQ(Chain(), chainBefore);
        // Each lies where it lay on the wall.
        for (size_t i = 0; i < laid.size(); ++i) {
          EXPECT_EQ(Offsets(laid[i]), offsets[i]) << road.laid[i].type << " " << i;
        }
      }
    } else {
      ASSERT_NE(bryn, nullptr);
      EXPECT_EQ(GameModule->items[mirror].Wall()->mirrorCharacter, -1);
      EXPECT_EQ(BeforeMirror(), road.chosen);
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
      {"more arrows than Bryn has places for, the last refused",
       std::vector<Laid>(22, Laid{"WEAPON_ARROW", nullptr}),
       "9:WEAPON_ARROW 10:WEAPON_ARROW 11:WEAPON_ARROW 12:WEAPON_ARROW 13:WEAPON_ARROW "
       "14:WEAPON_ARROW 15:WEAPON_ARROW 16:WEAPON_ARROW 17:WEAPON_ARROW 18:WEAPON_ARROW 19:WEAPON_ARROW 20:WEAPON_ARROW 21:WEAPON_ARROW "
       "22:WEAPON_ARROW 23:WEAPON_ARROW 24:WEAPON_ARROW 25:WEAPON_ARROW 26:WEAPON_ARROW "
       "27:WEAPON_ARROW 28:WEAPON_ARROW 29:WEAPON_ARROW",
       {}, nullptr, ChoiceJoinCancel, nullptr, "WEAPON_ARROW"},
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
      // What an examined object's action does to the mouse hand, the tile
      // ahead, the examiner's holdings or the party's tile stays done; the
      // rest goes back.
      {"the mouse hand swapped by an examined object",
       {{"STONE_SWAPPING", nullptr}},
       "10:STONE_SWAPPING", {10, Eye, 13}, "13:STONE_BRIGHT", ScreenEndings, "STONE_BRIGHT"},
      {"the mouse hand robbed by an examined object",
       {{"STONE_STEALING", nullptr}},
       "10:STONE_STEALING", {10, Eye, 13}, "13:STONE_BRIGHT", ScreenEndings, "STONE_BRIGHT"},
      {"the tile ahead swapped by an examined object",
       {{"WEAPON_ARROW", nullptr}, {"STONE_SWAPPING_AHEAD", nullptr}},
       "10:WEAPON_ARROW 11:STONE_SWAPPING_AHEAD", {11, Eye, 13}, "10:WEAPON_ARROW 13:STONE_BRIGHT",
       ScreenEndings, "WEAPON_ARROW STONE_BRIGHT"},
      {"everything put down ahead by an examined object",
       {{"WEAPON_ARROW", nullptr}, {"STONE_DROPPING_AHEAD", nullptr}},
       "10:WEAPON_ARROW 11:STONE_DROPPING_AHEAD", {11, Eye, 13}, "13:STONE_BRIGHT",
       ScreenEndings, "WEAPON_ARROW STONE_BRIGHT", "WEAPON_ARROW"},
      {"an arrow put down on the party's tile by an examined object",
       {{"WEAPON_ARROW", nullptr}, {"STONE_DROPPING", nullptr}},
       "10:WEAPON_ARROW 11:STONE_DROPPING", {11, Eye, 13}, "13:STONE_BRIGHT", ScreenEndings,
       "STONE_BRIGHT"},
      {"the examiner robbed by an examined object",
       {{"WEAPON_ARROW", nullptr}, {"STONE_ROBBING", nullptr}},
       "10:WEAPON_ARROW 11:STONE_ROBBING", {11, Eye, 13}, "13:STONE_BRIGHT", ScreenEndings,
       "STONE_BRIGHT"},
      {"arrows gathered from ahead by an examined object",
       {{"WEAPON_ARROW", nullptr}, {"STONE_GATHERING", nullptr}},
       "10:WEAPON_ARROW 11:STONE_GATHERING", {11, Eye, 13}, "10:WEAPON_ARROW 13:STONE_BRIGHT",
       ScreenEndings, "WEAPON_ARROW STONE_BRIGHT"},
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

// Every road off the mirror screens ends the seating before the game goes on
// anywhere: the next frame (or the save, or the snapshot) finds a saving,
// quitting or ending action's state, Bryn dead, or a second champion seated,
// and cancels. Bryn is in the mirror alone, and the arrow and what the
// examined stone became lie before it, in the game and in what is saved.
TEST_F(ShellMirrorObjectsTest, EveryRoadOffTheMirrorScreensEndsTheSeatingFirst) {
  const std::string savedAt = (*installation) / "Modules/MirrorObjects.SV1";
  const std::string snapshotAt = (*installation) / "snapshot";
  const auto examine = [this] { ExamineSecondObject(); };
  const struct {
    const char* name;
    const char* stone;
    std::function<void()> road;  // taken on the mirror screen
    int32_t state;               // where the road leads
    std::string saved;           // the saved game it writes; empty: none
  } departures[] = {
      {"a saving action, then the menu's save", "STONE_SAVING",
       [&] {
         examine();
         SetOwnedText(&Shell.SaveFilePath, savedAt.c_str());
         ProgStateSaving();
       },
       StateSaved, savedAt},
      {"a quitting action", "STONE_QUITTING", examine, StateQuitCredits, ""},
      {"the fuse's ending", "STONE_FUSING",
       [&] {
         TrapAWardenAhead();
         examine();
       },
       StateEndGameFuseUmbrak, ""},
      {"Bryn's death", "STONE_WOUNDING", examine, StateInDungeon, ""},
      {"a second seating", "STONE_DULL",
       [&] {
         Roster.MirrorSlot = GetSparePartySlot();
         PrepareCharacterFromMirror(NamedItem("mirror_calla"));
         EXPECT_NE(MirrorSeatingCandidate(), nullptr) << "Calla is seated";
         EXPECT_TRUE(ItemTableHolds());
       },
       StateInDungeon, ""},
      {"the snapshot at the end of a run", "STONE_DULL",
       [&] {
         ShellHooks.snapshotFolder = snapshotAt;
         WriteShellSnapshot();
         ShellHooks.snapshotFolder.clear();
       },
       StateInDungeon, snapshotAt + "/state.sav"},
  };
  for (const auto& departure : departures) {
    SCOPED_TRACE(departure.name);
    Fresh();
    Lay({{"WEAPON_ARROW", nullptr}, {departure.stone, nullptr}});
    const std::string before = BeforeMirror();
    PressMirror();
    ASSERT_EQ(Shell.CurrentProgState, StateInMirror);
    departure.road();
    EXPECT_TRUE(ItemTableHolds());
    // What the next frame does first.
    SettleMirrorSeating();
    EXPECT_EQ(Shell.CurrentProgState, departure.state);
    EXPECT_EQ(MirrorSeatingCandidate(), nullptr);
    EXPECT_EQ(Shell.SheetMember, nullptr);
    const auto inTheMirror = [&] {
      EXPECT_TRUE(ItemTableHolds());
      EXPECT_EQ(GameModule->party.members[1], nullptr);
      EXPECT_EQ(GameModule->party.members[2], nullptr);
      EXPECT_GE(GameModule->items[mirror].Wall()->mirrorCharacter, 0);
      const bool examined = std::string(departure.stone) != "STONE_DULL";
      EXPECT_EQ(BeforeMirror(), examined ? "WEAPON_ARROW STONE_BRIGHT" : before);
    };
    inTheMirror();
    if (!departure.saved.empty()) {
      SCOPED_TRACE("the saved game");
      ASSERT_EQ(LD(departure.saved.c_str(), true), 0);
      inTheMirror();
    }
  }
}

// Arden, the one real member, dies while Bryn waits at the mirror. The
// next frame's settle ends the dead party where nothing else would: after a
// saving action's road to the menu, which could save a game with no living
// member, and after Bryn's own death, heard and counted as every death is.
// The fuse's win and a quit go on as they would.
TEST_F(ShellMirrorObjectsTest, ADeadPartyEndsAtTheCancelUnlessTheGameEndsItsOwnWay) {
  const struct {
    const char* stone;
    bool fuse;           // a warden is trapped ahead for the fuse to win
    int32_t state;       // after the settle
    bool deadPartyEnds;
    int32_t killed;      // deaths counted
  } roads[] = {
      {"STONE_SAVING", false, StateEndOfGameLoseText, true, 1},
      {"STONE_WOUNDING", false, StateEndOfGameLoseText, true, 2},
      {"STONE_QUITTING", false, StateQuitCredits, false, 1},
      {"STONE_FUSING", true, StateEndGameFuseUmbrak, false, 1},
  };
  for (const auto& road : roads) {
    SCOPED_TRACE(road.stone);
    Fresh();
    World.EndGameResult = 0;
    const int32_t killedBefore = GameModule->party.counters[CounterMembersKilled];
    Lay({{"WEAPON_ARROW", nullptr}, {road.stone, nullptr}});
    if (road.fuse) TrapAWardenAhead();
    PressMirror();
    ASSERT_EQ(Shell.CurrentProgState, StateInMirror);
    CharacterRecord* arden = GameModule->party.members[0];
    ASSERT_NE(arden, nullptr);
    DamageMemberHealth(arden, 100000, DamageInternal, nullptr);
    ASSERT_EQ(arden->health, 0);
    ASSERT_EQ(Shell.CurrentProgState, StateInMirror) << "Bryn lives, the game goes on";
    ExamineSecondObject();
    EXPECT_TRUE(ItemTableHolds());
    SettleMirrorSeating();
    EXPECT_EQ(MirrorSeatingCandidate(), nullptr);
    EXPECT_EQ(Shell.CurrentProgState, road.state);
    EXPECT_EQ(World.EndGameResult == EndGameAllDead, road.deadPartyEnds);
    EXPECT_EQ(GameModule->party.counters[CounterMembersKilled] - killedBefore, road.killed);
    EXPECT_TRUE(ItemTableHolds());
  }
}

// A conversion whose action sends its own member into a mirror: the
// member's record is freed in the middle of the operation that ran it. The
// object goes where the member's objects went, or back where it lay, and
// every object lies in one place.
TEST_F(ShellMirrorObjectsTest, AConversionThatSendsItsMemberIntoAMirrorLeavesNothingBehind) {
  const struct {
    const char* name;
    std::function<void(CharacterRecord* arden)> road;
    const char* partysTile;  // what then lies where the party stands
  } roads[] = {
      {"a leaving helm stowed as the party enters",
       [this](CharacterRecord* arden) {
         const int16_t helm = GameModule->CreateNewItem(Type("HELM_LEAVING"));
         const PartyRecord& at = GameModule->party;
         GameModule->AddItemToTile(helm, at.x, at.y, at.level,
                                   static_cast<uint8_t>(GameModule->GetMemberTilePosition(arden)),
                                   false);
         AddItemsToBackpacks();
       },
       "HELM_PLAIN"},
      {"a leaving helm put on through the sheet",
       [this](CharacterRecord* arden) {
         ChangeProgState(StateInCharacter);
         Shell.SheetMember = arden;
         GameModule->party.mouseItem = GameModule->CreateNewItem(Type("HELM_LEAVING"));
         PressBox(SlotHead);
       },
       "HELM_PLAIN"},
      {"a parting stone converted in the backpack",
       [this](CharacterRecord* arden) {
         int16_t& slot = arden->slots[SlotBackpack + 9];
         slot = GameModule->CreateNewItem(Type("STONE_PARTING"));
         const ObjectDefinition* stone = GameModule->ItemObject(slot);
         const PartyRecord& at = GameModule->party;
         ConvertItem(slot, stone->conversions[ConvertExamine], 0, 0, 0, &slot, &slot, at.x, at.y,
                     at.level, TilePositionCentre, at.facing, PlaceOnPartysTile, nullptr);
       },
       "STONE_BRIGHT"},
  };
  for (const auto& road : roads) {
    SCOPED_TRACE(road.name);
    Fresh();
    CharacterRecord* arden = GameModule->party.members[0];
    ASSERT_NE(arden, nullptr);
    road.road(arden);
    EXPECT_TRUE(ItemTableHolds());
    EXPECT_EQ(GameModule->party.members[0], nullptr);
    EXPECT_GE(GameModule->items[NamedItem("mirror_spare")].Wall()->mirrorCharacter, 0);
    const PartyRecord& at = GameModule->party;
    std::string lying;
    int steps = 0;
    for (int16_t item = GameModule->FirstItemOnTile(at.x, at.y, at.level); item != 0;
         item = GameModule->NextOnChain(item, steps)) {
      lying += (lying.empty() ? "" : " ") + Describe(item);
    }
    EXPECT_EQ(lying, road.partysTile);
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
  module.ItemHoldings(quiver, count)[0] = module.CreateNewItem(Type("WEAPON_ARROW"));
  arden->slots[SlotSheath] = quiver;
  arden->slots[SlotSheath + 1] = module.CreateNewItem(Type("WEAPON_ARROW"));
  ASSERT_TRUE(ItemTableHolds());
  const int16_t spare = NamedItem("mirror_spare");
  ActionRemoveCharacterFromParty(arden, Type("MIRROR_SPARE"), true);
  ASSERT_EQ(module.party.members[0], nullptr);
  EXPECT_TRUE(ItemTableHolds());
  ActionAddCharacterToParty(Type("MIRROR_SPARE"), 100);
  ASSERT_NE(module.party.members[0], nullptr);
  EXPECT_TRUE(ItemTableHolds());
  EXPECT_EQ(Holdings(module.party.members[0]), "9:CONTAINER_QUIVER(WEAPON_ARROW,WEAPON_ARROW)");
  module.GetItemXYZ(spare, cell.x, cell.y, cell.level, 0, 0, 0, false);
  EXPECT_EQ(Chain(), std::vector<int16_t>{spare});
}

}  // namespace
