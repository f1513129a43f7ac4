// The states of play on the sample: the tick clock and the play time
// through the state handlers, the timed states, and clicks on the view,
// the alcove and a mirror, and the way back from the game menu.
#include <gtest/gtest.h>

#include <cstring>
#include <functional>

#include "data/ObjectRoles.h"
#include "data/VyrDataSlots.h"
#include "game/media/VyrMediaBitmaps.h"
#include "game/media/view/VyrMediaView.h"
#include "game/media/view/VyrMediaViewTile.h"
#include "game/shell/states/ProgState.h"
#include "game/shell/states/ProgStates.h"
#include "game/shell/states/ProgStatesDungeon.h"
#include "game/shell/panels/ScreenLayout.h"
#include "game/shell/input/ShellDungeonClicks.h"
#include "game/shell/input/ShellKeyboard.h"
#include "game/shell/ShellGlobals.h"
#include "game/shell/input/ShellMouse.h"
#include "game/shell/panels/ShellPanelDrawing.h"
#include "game/shell/screens/ShellMenus.h"
#include "game/shell/ShellConfig.h"
#include "game/shell/input/ShellWorldClicks.h"
#include "game/shell/tests/ShellItemLookup.h"
#include "game/shell/tests/ShellSampleFixture.h"
#include "game/world/InputQueue.h"
#include "game/world/party/WorldRoster.h"
#include "game/world/WorldPlacement.h"
#include "game/world/WorldState.h"
#include "game/world/WorldTileWalk.h"
#include "module/VyrModuleItemFields.h"
#include "module/tests/NewTestRecord.h"

namespace {

// Runs the states of play on the sample module with clocks moved by hand, so that no real time
// enters the results. Tests place the party, point the mouse and call the state and click handlers
// directly, then read the party, the world and the current state. DoFrame is not used, so nothing
// is flipped or settled between steps.
class ShellDungeonStatesTest : public ShellSampleFixture {
 protected:
  void SetUp() override {
    ShellSampleFixture::SetUp();
    ASSERT_NE(GameModule, nullptr);
    DungeonClock = DungeonClockValues();
    Shell.FrameClock = 100000;
    // Equal clocks mean that no time is owed to the tick clock when a test begins.
    DungeonClock.LastTickClock = Shell.FrameClock;
    ChangeProgState(StateInDungeon);
    Mouse = MouseValues();
    InputQueueClear();
    // The text's cells are the module's less its border.
    border = GameModule->party.x - 3;
  }
  // One frame of the state, ms long.
  void Frame(int32_t state, uint32_t ms) {
    // The state is entered through ChangeProgState only when it is not current yet, so repeated
    // frames do not set off the effects of a change again.
    if (Shell.CurrentProgState != state) ChangeProgState(state);
    // These steps do by hand what MainLoopTimeUpdate does from the real clock, apart from the
    // frame rate. StateTimer is advanced before the handler runs, so the handler sees this frame's
    // time included.
    Shell.LastFrameClock = Shell.FrameClock;
    Shell.FrameClock += ms;
    Shell.FrameDelta = ms;
    Shell.StateTimer += ms;
    RunProgStateHandler(state);
  }
  // The party on the text's cell (x, y) of the first level, facing f.
  void PlaceParty(int32_t x, int32_t y, uint8_t f) {
    // With a border of 1, text cell (3, 2) becomes module cell (4, 3). The level is left alone, so
    // a test that has changed floors must reset it itself.
    PartyRecord& party = GameModule->party;
    party.x = static_cast<uint8_t>(x + border);
    party.y = static_cast<uint8_t>(y + border);
    party.facing = f;
  }
  // A left press at (x, y) of the view, measured from the front face's top.
  void ClickView(int32_t x, int32_t y) {
    // A y of 0 is the face's top row and a y of front.height lies just below it, on the floor. The
    // handler found is called at once, so the current state must have one for a left press.
    const ViewWall front = ViewWallRecord(ViewFrontFace);
    Mouse.PointerX = ScreenLayout.DungeonView.x + x;
    Mouse.PointerY = ScreenLayout.DungeonView.y + front.y + y;
    FindClickHandler(MouseLeftPress, Shell.CurrentProgState)(nullptr);
  }
  ViewWall Front() const { return ViewWallRecord(ViewFrontFace); }
  // Zero stands for an empty hand.
  int16_t Hand() const { return GameModule->party.mouseItem; }

  // A new trigger that counts the sample's counter down at once, each time.
  TriggerRecord* CountingDown(int16_t counter) {
    // Starts as a copy of the counter's own trigger, which must therefore exist, and then
    // overrides what could delay, prevent or redirect it. With no delay, a probability of 100 and
    // the counter as sole target, a single activation shows as exactly one step of the count.
    TriggerRecord* trigger = NewTestTrigger();
    *trigger = *GameModule->items[counter].Wall()->trigger;
    trigger->operation = TriggerActivate;
    trigger->constantWeight = 0;
    trigger->delay = 0;
    trigger->probability = 100;
    trigger->sound = -1;
    ItemFields::SetDefaultCondition(*trigger);
    for (int16_t& target : trigger->targets) target = 0;
    trigger->targets[0] = counter;
    return trigger;
  }

  int32_t border = 0;
};

// Asleep, 42 ms count as 168 and tick, while 41 ms count as 164 and do not; awake, 160 ms are too
// few as well. A long frame of 400 ms still gives one tick.
TEST_F(ShellDungeonStatesTest, TheTickClockRunsInTheTickingStatesOnly) {
  const struct {
    int32_t state;
    int32_t moveCountdown;
    uint32_t ms;
    int32_t ticks;
    int32_t countdownAfter;
  } cases[] = {
      {StateInDungeon, -1, 400, 1, -1},  // one tick, the rest dropped
      {StateInDungeon, -1, 160, 0, -1},
      {StateInDungeon, 1, 10, 1, 0},     // a due move ticks at once
      {StateInCharacter, 5, 400, 1, 5},  // no movement step on the sheet
      {StateSleep, 5, 42, 1, 5},         // four times as fast asleep
      {StateSleep, 5, 41, 0, 5},
      {StateInMirror, -1, 400, 0, -1},
      {StateInReincarnate, -1, 400, 0, -1},
      {StateSound, -1, 400, 0, -1},
      {StatePauseDungeon, -1, 400, 0, -1},
      {StatePauseCharacter, -1, 400, 0, -1},
      {StatePauseSleep, -1, 400, 0, -1},
  };
  Shell.SheetMember = Arden();
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << "state " << c.state << ", " << c.ms << " ms");
    // Emptied for each row, so that time left over from the row before cannot bring on a tick.
    DungeonClock.TickAccumulator = 0;
    DungeonClock.LastTickClock = Shell.FrameClock;
    World.MoveCountdown = c.moveCountdown;
    const uint8_t before = World.TickCounter;
    Frame(c.state, c.ms);
    // The counter is one byte and wraps. Casting the difference back to a byte keeps it right:
    // from 255 to 0 is still 1.
    EXPECT_EQ(static_cast<uint8_t>(World.TickCounter - before), c.ticks);
    EXPECT_EQ(World.MoveCountdown, c.countdownAfter);
    // After a tick nothing is carried over, not even from the 400 ms rows.
    if (c.ticks == 1) {
      EXPECT_EQ(DungeonClock.TickAccumulator, 0u);
    }
  }
}

TEST_F(ShellDungeonStatesTest, TheFirstFrameBackFromTheMenuTicksOnce) {
  Frame(StateMenu, 5000);
  const uint8_t before = World.TickCounter;
  // Sixteen milliseconds alone are too short for a tick, so this one comes from the time spent in
  // the menu. The next frame shows that the rest of the 5000 ms was dropped and not caught up.
  Frame(StateInDungeon, 16);
  EXPECT_EQ(static_cast<uint8_t>(World.TickCounter - before), 1);
  Frame(StateInDungeon, 16);
  EXPECT_EQ(static_cast<uint8_t>(World.TickCounter - before), 1);
}

TEST_F(ShellDungeonStatesTest, PlayTimeRunsTwiceAsFastAsleep) {
  PartyRecord& party = GameModule->party;
  const int32_t seconds = party.secondsPlayed, slept = party.counters[CounterTimeAsleep];
  for (int k = 0; k < 50; ++k) Frame(StateSleep, 100);
  // Fifty frames of 100 ms count double asleep, 10000 ms, yet give 9 seconds. That fits a second
  // being counted only once more than 1000 ms have gathered, with the remainder kept: the tenth
  // would need one more frame.
  EXPECT_EQ(party.secondsPlayed - seconds, 9);
  EXPECT_EQ(party.counters[CounterTimeAsleep] - slept, 9);
  // Clears what sleep left over, so that the awake part starts even. Its 5000 ms add 4 seconds to
  // the 9, hence 13 below.
  DungeonClock.PlayTimeAccumulator = 0;
  for (int k = 0; k < 50; ++k) Frame(StateInDungeon, 100);
  EXPECT_EQ(party.secondsPlayed - seconds, 13);
}

TEST_F(ShellDungeonStatesTest, APauseKeepsTheQueuedMove) {
  ArrowKeyPressed(1);
  ASSERT_TRUE(InputQueueHoldsEntries());
  ChangeProgState(StatePauseDungeon);
  Frame(StatePauseDungeon, 500);
  ChangeProgState(StateInDungeon);
  // No dungeon frame runs before this check, since one could take the move from the queue.
  EXPECT_TRUE(InputQueueHoldsEntries());
}

TEST_F(ShellDungeonStatesTest, EatingActsAfterEightHundredMillisecondsDrinkingAtOnce) {
  Shell.SheetMember = Arden();
  const int16_t bread = NewItem("FOOD_BREAD");
  GameModule->party.mouseItem = bread;
  ChangeProgState(StateConsumeFood);
  // The animation is timed by StateTimer, so it starts from zero here whatever the earlier steps
  // added.
  Shell.StateTimer = 0;
  // Eight frames bring the timer to exactly 800 ms, which is not yet enough. The ninth, at 900,
  // eats the bread and returns to the sheet.
  for (int k = 0; k < 8; ++k) Frame(StateConsumeFood, 100);
  EXPECT_EQ(Hand(), bread);
  EXPECT_EQ(ConsumeAnimationStep, 8);
  Frame(StateConsumeFood, 100);
  EXPECT_EQ(Hand(), 0);
  EXPECT_EQ(Shell.CurrentProgState, StateInCharacter);
  EXPECT_EQ(ConsumeAnimationStep, 0);

  const int16_t potion = NewItem("FLASK_POTION_HOV");
  GameModule->party.mouseItem = potion;
  Shell.StateTimer = 0;
  // A single short frame is enough for drinking, where eating had to wait.
  Frame(StateConsumeWater, 16);
  // The potion is drunk: the hand is empty or holds what it left.
  EXPECT_TRUE(Hand() == 0 || GameModule->ItemObject(Hand()) != Type("FLASK_POTION_HOV"));
  EXPECT_EQ(Shell.CurrentProgState, StateInCharacter);
}

TEST_F(ShellDungeonStatesTest, AnInformationScreenLeavesByItsTimeOutOrAClick) {
  // Any wall item carries the screen's data.
  int16_t screen = 0;
  // Item 0 means none, so the search starts at 1 and a screen still at 0 afterwards means that
  // nothing was found.
  for (int16_t item = 1; item < ItemTableSize && screen == 0; ++item) {
    const ObjectDefinition* type = GameModule->ItemObject(item);
    if (type != nullptr && type->kind == ObjectKindWall) screen = item;
  }
  ASSERT_NE(screen, 0);
  WallItemData& data = *GameModule->items[screen].Wall();
  // Without fades, the moment of leaving depends on the time-out or the click alone.
  data.fadeIn = 0;
  data.fadeOut = 0;
  // A time-out of -1 means none: the 10 seconds of frames that follow leave the screen standing.
  data.timeout = -1;
  World.InfoScreenItem = &GameModule->items[screen];
  World.InfoScreenReturnState = StateInDungeon;
  Frame(StateInfoScreenInit, 16);
  EXPECT_EQ(Shell.CurrentProgState, StateInfoScreen);
  for (int k = 0; k < 100; ++k) Frame(StateInfoScreen, 100);
  EXPECT_EQ(Shell.CurrentProgState, StateInfoScreen);

  // The unit is a sixth of a second, so 6 is 1000 ms. Ten frames reach exactly that and the screen
  // stays; the eleventh passes it.
  data.timeout = 6;  // a second
  Shell.StateTimer = 0;
  for (int k = 0; k < 10; ++k) Frame(StateInfoScreen, 100);
  EXPECT_EQ(Shell.CurrentProgState, StateInfoScreen);
  Frame(StateInfoScreen, 100);
  EXPECT_EQ(Shell.CurrentProgState, StateInfoScreenExit);
  Frame(StateInfoScreenExit, 16);
  EXPECT_EQ(Shell.CurrentProgState, StateInDungeon);

  // Two button pictures apart from each other, and a place on neither.
  struct Point {
    int32_t x, y;
  };
  const ScreenPoint area = ScreenLayout.GameArea;
  // Pictures stand at the game area's origin plus their own offset. The right and bottom edges are
  // excluded, so a picture 4 wide at left 10 holds x from 10 to 13.
  auto holds = [&](const BitmapDefinition* b, int32_t x, int32_t y) {
    const int32_t left = area.x + b->offsetAX[0], top = area.y + b->offsetAY[0];
    return x >= left && x < left + b->widths[0] && y >= top && y < top + b->heights[0];
  };
  auto middle = [&](const BitmapDefinition* b) {
    return Point{area.x + b->offsetAX[0] + b->widths[0] / 2,
                 area.y + b->offsetAY[0] + b->heights[0] / 2};
  };
  int16_t first = -1, second = -1;
  for (int16_t n = 0; n < GameData->bitmaps.count && second == -1; ++n) {
    const BitmapDefinition* b = BitmapNumbered(n);
    // Animated pictures and those under 4 pixels are passed over, to get plain still targets of a
    // usable size.
    if (b == nullptr || b->animation != 0 || b->widths[0] < 4 || b->heights[0] < 4) continue;
    if (first == -1) {
      first = n;
    } else if (!holds(BitmapNumbered(first), middle(b).x, middle(b).y)) {
      second = n;
    }
  }
  // The second is sought only after the first has been found, so this one check covers both.
  ASSERT_NE(second, -1);
  const Point onSecond = middle(BitmapNumbered(second));
  Point beside{-1, -1};
  // Tries the 640 by 400 area in steps of 8 and stops at the first point on neither picture; an x
  // of -1 marks that none has been found yet.
  for (int32_t y = area.y; y < area.y + 400 && beside.x == -1; y += 8) {
    for (int32_t x = area.x; x < area.x + 640 && beside.x == -1; x += 8) {
      if (!holds(BitmapNumbered(first), x, y) && !holds(BitmapNumbered(second), x, y)) {
        beside = Point{x, y};
      }
    }
  }
  ASSERT_NE(beside.x, -1);
  // Button 1 darkens, button 2 lights; the time-out does nothing.
  for (int32_t slot = 0; slot < WallActionSlotCount; ++slot) {
    data.actions[slot] = -1;
    data.buttonBitmaps[slot] = -1;
  }
  // Goes from keyword to slot, and from the slot's action to its number in the action table. An
  // unknown keyword leaves slot at ActionSlotCount, which skips the second loop and gives -1.
  auto actionNumber = [](const char* keyword) -> int16_t {
    int slot = 0;
    while (slot < ActionSlotCount && strcmp(ActionSlotNames[slot], keyword) != 0) ++slot;
    for (int16_t n = 0; slot < ActionSlotCount && n < GameData->actions.count; ++n) {
      if (GameData->actions.records[n] == GameData->actionSlots[slot]) return n;
    }
    return -1;
  };
  data.actions[1] = actionNumber("ACTION_DARK");
  data.actions[2] = actionNumber("ACTION_LIGHT");
  ASSERT_NE(data.actions[1], -1);
  ASSERT_NE(data.actions[2], -1);
  data.actionStrengths[1] = data.actionStrengths[2] = 50;

  const struct {
    const char* name;
    bool buttons;
    int16_t timeout;
    Point click;
    int32_t exit;  // -1: the screen stays
  } cases[] = {
      {"a click beside both buttons", true, 6, beside, -1},
      {"a click on the second button", true, 6, onSecond, 2},
      {"any click on a screen without buttons", false, 6, beside, 0},
      {"a click on a screen without buttons or time-out", false, -1, onSecond, 0},
  };
  PartyRecord& party = GameModule->party;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    data.buttonBitmaps[1] = c.buttons ? first : -1;
    data.buttonBitmaps[2] = c.buttons ? second : -1;
    data.timeout = c.timeout;
    // Zeroed for each row, so a running light timer can only come from the button clicked in that
    // row.
    party.lightTimer = party.darkTimer = 0;
    // Set to a value that no expected exit has, so a result left by the previous row cannot pass
    // for this one's.
    DungeonClock.InfoScreenExit = -1;
    ChangeProgState(StateInDungeon);
    Frame(StateInfoScreenInit, 16);
    // The two frames take 32 ms, far below the one-second time-out, so leaving the screen is the
    // click's doing.
    Frame(StateInfoScreen, 16);
    Mouse.PointerX = c.click.x;
    Mouse.PointerY = c.click.y;
    OnLMouseButtonDown(nullptr, 0, 0);
    OnLMouseButtonUp(nullptr, 0, 0);
    if (c.exit == -1) {
      EXPECT_EQ(Shell.CurrentProgState, StateInfoScreen);
      continue;
    }
    ASSERT_EQ(Shell.CurrentProgState, StateInfoScreenExit);
    EXPECT_EQ(DungeonClock.InfoScreenExit, c.exit);
    // The timer restarts for the exit state, which measures its own time from here.
    EXPECT_EQ(Shell.StateTimer, 0u);
    // Run without advancing the clock: with fadeOut at 0 the first call already leaves.
    RunProgStateHandler(StateInfoScreenExit);
    EXPECT_EQ(Shell.CurrentProgState, StateInDungeon);
    // Only exit 2 may light. The dark timer stays 0 in all rows because no row clicks button 1.
    EXPECT_EQ(party.lightTimer > 0, c.exit == 2);
    EXPECT_EQ(party.darkTimer, 0);
  }
}

TEST_F(ShellDungeonStatesTest, TheHandPicksNothingFromTheAirAndThrowsAheadFromTheFace) {
  PlaceParty(3, 2, 1);  // east, the hall open ahead
  const ViewWall front = Front();
  // Two pixels below the face's top, in open air: an empty hand must come away empty.
  ClickView(ViewWidth / 2, 2);
  EXPECT_EQ(Hand(), 0);

  const int16_t bread = NewItem("FOOD_BREAD");
  GameModule->party.mouseItem = bread;
  ClickView(ViewWidth / 2, front.height / 8);
  EXPECT_EQ(Hand(), 0);
  // A range still left to travel marks the bread as in flight and not merely put down.
  EXPECT_NE(GameModule->items[bread].Standard()->rangeLeft, 0) << "the bread flies";
}

TEST_F(ShellDungeonStatesTest, AWallAheadTakesNothingFromTheHandButTheFloorBelowDoes) {
  PlaceParty(1, 1, 0);  // north, against the border wall
  const ViewWall front = Front();
  const int16_t bread = NewItem("FOOD_BREAD");
  GameModule->party.mouseItem = bread;
  // The face's top, middle and last row: the wall refuses the bread over its whole height.
  for (int32_t y : {1, front.height / 2, front.height - 1}) {
    ClickView(ViewWidth / 2, y);
    EXPECT_EQ(Hand(), bread) << y;
  }
  ClickView(ViewWidth / 2, front.height + 4);
  EXPECT_EQ(Hand(), 0);
  uint8_t x = 0, y = 0, level = 0;
  // Four pixels below the face is the floor on the party's own side of the wall, so the bread must
  // lie in the party's cell and not in the one ahead.
  GameModule->GetItemXYZ(bread, x, y, level, 0, 0, 0, false);
  EXPECT_EQ(x, GameModule->party.x);
  EXPECT_EQ(y, GameModule->party.y);
}

TEST_F(ShellDungeonStatesTest, TheAlcoveGivesTheKeyAndTakesItBack) {
  PlaceParty(13, 2, 1);  // east, facing the guard's alcove
  const ViewWall front = Front();
  // The item spot is given from the top of the view, while ClickView adds front.y itself, so it is
  // taken off here.
  ClickView(front.itemX, front.itemY - front.y);
  ASSERT_NE(Hand(), 0);
  EXPECT_EQ(GameModule->ItemObject(Hand()), Type("MISC_KEY_IRON"));
  ClickView(front.itemX, front.itemY - front.y);
  EXPECT_EQ(Hand(), 0);
}

// Whatever a fitting does by its kind, its trigger is worked afterwards:
// the guard's alcove made each kind in turn, its trigger counting a counter
// down.
TEST_F(ShellDungeonStatesTest, AClickedFittingGoesOnToItsTrigger) {
  const int16_t alcove = NamedItem("guard_alcove"), key = NamedItem("iron_key");
  const int16_t counter = NamedItem("creak_counter");
  ASSERT_NE(alcove, 0);
  TriggerRecord* counting = GameModule->items[counter].Wall()->trigger;
  ASSERT_NE(counting, nullptr);
  // High enough that six rows and the altar case cannot bring the counter down to zero, where it
  // would act itself.
  counting->count = 100;
  TriggerRecord* trigger = CountingDown(counter);
  GameModule->items[alcove].Wall()->trigger = trigger;
  ObjectDefinition* type = GameModule->ItemObject(alcove);
  const int16_t keyType = GameData->GetObjectNo(Type("MISC_KEY_IRON"));
  const int16_t hand = GameData->GetObjectNo(GameData->specialObjects[SpecialObjectHand]);
  // The roles tried in turn. Each row sets one of them on the alcove's type and clears the others,
  // so that the click meets one kind of fitting at a time.
  const ObjectRole kinds[] = {ObjectRole::Alcove, ObjectRole::LadderDown, ObjectRole::ShopNext,
                              ObjectRole::ShopPrevious};
  PartyRecord& party = GameModule->party;
  const struct {
    const char* name;
    ObjectRole kind;
    int16_t operatedBy;
    bool destroys;
    bool keyInHand;  // else the key lies in the alcove
    bool fires;
    int16_t handAfter;
    bool keyInAlcoveAfter;
  } cases[] = {
      {"an empty hand takes the key and does not work it", ObjectRole::Alcove, keyType, false,
       false, false, key, false},
      {"the key put in works it", ObjectRole::Alcove, keyType, false, true, true, 0, true},
      {"a ladder down", ObjectRole::LadderDown, hand, false, false, true, 0, true},
      {"a shop's next button", ObjectRole::ShopNext, hand, false, false, true, 0, true},
      {"a shop's previous button", ObjectRole::ShopPrevious, hand, false, false, true, 0, true},
      {"the key put into a destroying alcove vanishes", ObjectRole::Alcove, keyType, true, true,
       true, 0, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    for (ObjectRole kind : kinds) type->flags[RoleDefinition(kind).indices[0]] = kind == c.kind;
    trigger->operatedBy = c.operatedBy;
    trigger->destroyItem = c.destroys;
    uint8_t x = 0, y = 0, level = 0;
    GameModule->GetItemXYZ(alcove, x, y, level, 0, 0, 0, false);
    // Rows follow on from what the last one left, so the key is moved only when it is in the wrong
    // place. It leaves the tile before it enters the hand, and the hand before it joins the tile,
    // so it is not in two places at once.
    if (c.keyInHand && Hand() != key) {
      Vyr::RemoveItemFromTile(key, x, y, level);
      party.mouseItem = key;
    } else if (!c.keyInHand && Hand() == key) {
      party.mouseItem = 0;
      Vyr::AddItemToTile(key, x, y, level, TilePositionWest);
    }
    // The ladder row takes the party down to level 1, and PlaceParty does not set the level.
    party.level = 0;
    PlaceParty(13, 2, 1);  // east, facing the guard's alcove
    const int32_t count = counting->count;
    const int32_t pitsDown = party.counters[CounterPitsClimbedDown];
    const int32_t laddersDown = party.counters[CounterLaddersDescended];

    ClickView(Front().itemX, Front().itemY - Front().y);
    // A trigger that fires lowers the count by exactly one, so a click that worked it twice would
    // fail here as well.
    EXPECT_EQ(counting->count, c.fires ? count - 1 : count);
    EXPECT_EQ(Hand(), c.handAfter);
    EXPECT_EQ(IsItemOnTile(key, x, y, level), c.keyInAlcoveAfter);
    if (c.destroys) {
      // A negative object number marks a destroyed item; being gone from both hand and tile would
      // not prove that.
      EXPECT_LT(GameModule->items[key].object, 0) << "the key is no more";
    }
    const bool ladder = c.kind == ObjectRole::LadderDown;
    EXPECT_EQ(party.level, ladder ? 1 : 0);
    EXPECT_EQ(party.counters[CounterLaddersDescended], laddersDown + (ladder ? 1 : 0));
    EXPECT_EQ(party.counters[CounterPitsClimbedDown], pitsDown) << "a ladder is no pit";
  }

  // Remains laid on an altar stay the hand's for the altar's sequence: a
  // destroying trigger they work fires and leaves them lying there.
  for (ObjectRole kind : kinds) type->flags[RoleDefinition(kind).indices[0]] = 0;
  type->flags[RoleDefinition(ObjectRole::Alcove).indices[0]] = 1;
  // The altar role is added to the alcove role and is not in the list of kinds, which is why the
  // loop above does not touch it.
  type->flags[RoleDefinition(ObjectRole::Altar).indices[0]] = 1;
  const int16_t bones = NewItem("MISC_BONES");
  GameModule->items[bones].Standard()->spare = 1;
  party.mouseItem = bones;
  trigger->operatedBy = GameData->GetObjectNo(Type("MISC_BONES"));
  trigger->destroyItem = 1;
  party.level = 0;
  PlaceParty(13, 2, 1);
  const int32_t count = counting->count;
  ClickView(Front().itemX, Front().itemY - Front().y);
  EXPECT_EQ(Shell.CurrentProgState, StateDUAltarLightning);
  EXPECT_EQ(counting->count, count - 1);
  // The bones are in the hand and on the tile at the same time here, unlike the key, which is
  // either in one place or gone.
  EXPECT_EQ(Hand(), bones);
  uint8_t x = 0, y = 0, level = 0;
  GameModule->GetItemXYZ(alcove, x, y, level, 0, 0, 0, false);
  EXPECT_TRUE(IsItemOnTile(bones, x, y, level));
}

// The alcove hands over the key that follows it on the tile: the switch
// after the key on the same face still takes the click.
TEST_F(ShellDungeonStatesTest, TakingTheKeyFromTheAlcoveStillWorksTheSwitchAfterIt) {
  const int16_t alcove = NamedItem("guard_alcove"), key = NamedItem("iron_key");
  const int16_t counter = NamedItem("creak_counter");
  TriggerRecord* counting = GameModule->items[counter].Wall()->trigger;
  ASSERT_NE(counting, nullptr);
  counting->count = 100;
  uint8_t x = 0, y = 0, level = 0;
  GameModule->GetItemXYZ(alcove, x, y, level, 0, 0, 0, false);
  // The order on the tile is the point of the test: alcove, key, switch. Taking the key unlinks
  // the item between the other two, and the click must still find its way on to the switch.
  ASSERT_EQ(GameModule->items[alcove].next, key);
  const int16_t lever = NewItem("WALLITEM_SWITCH");
  GameModule->AddItemToTile(lever, x, y, level, TilePositionWest, false);
  ASSERT_EQ(GameModule->items[key].next, lever);
  TriggerRecord* trigger = CountingDown(counter);
  trigger->operatedBy = GameData->GetObjectNo(GameData->specialObjects[SpecialObjectMouse]);
  GameModule->items[lever].Wall()->trigger = trigger;

  PlaceParty(13, 2, 1);  // east, facing the guard's alcove
  ClickView(Front().itemX, Front().itemY - Front().y);
  EXPECT_EQ(Hand(), key);
  // One step down from 100: the switch was worked once by the click that also took the key.
  EXPECT_EQ(counting->count, 99) << "the switch was worked";
}

TEST_F(ShellDungeonStatesTest, AMirrorSeatsItsChampionUntilTheChoice) {
  PlaceParty(2, 1, 0);  // north, facing Bryn's mirror
  const ViewWall front = Front();
  PartyRecord& party = GameModule->party;
  const int16_t bread = NewItem("FOOD_BREAD");
  party.mouseItem = bread;
  // A click with something in the hand must leave both the state and the hand unchanged.
  ClickView(front.itemX, front.itemY - front.y);
  EXPECT_EQ(Shell.CurrentProgState, StateInDungeon) << "a full hand only counts as handled";
  EXPECT_EQ(Hand(), bread);
  party.mouseItem = 0;

  ClickView(front.itemX, front.itemY - front.y);
  ASSERT_EQ(Shell.CurrentProgState, StateInMirror);
  // The champion takes a place in the party as soon as the mirror opens, before the player has
  // decided; place 1 is the one filled here.
  ASSERT_NE(party.members[1], nullptr);
  EXPECT_EQ(Shell.SheetMember, party.members[1]);
  ItemRecord* mirror = Roster.MirrorItem;
  ASSERT_NE(mirror, nullptr);

  // The exit icon leaves the mirror as it was.
  BitmapDefinition* exit = InventoryBitmap(InventoryIconExit);
  ASSERT_NE(exit, nullptr);
  // Two pixels inside the icon's upper left corner, so the point is on the icon and not on its
  // edge.
  Mouse.PointerX = ScreenLayout.DungeonView.x + BitmapOffsetX(exit) + 2;
  Mouse.PointerY = ScreenLayout.DungeonView.y + BitmapOffsetY(exit) + 2;
  FindClickHandler(MouseLeftPress, StateInMirror)(nullptr);
  EXPECT_EQ(Shell.CurrentProgState, StateInDungeon);
  EXPECT_EQ(party.members[1], nullptr);
  // A number of 0 or more means that the champion is still in the mirror, so the second visit
  // below can seat the same one.
  EXPECT_GE(mirror->Wall()->mirrorCharacter, 0);

  // The upper left of the area resurrects.
  ClickView(front.itemX, front.itemY - front.y);
  ASSERT_EQ(Shell.CurrentProgState, StateInMirror);
  BitmapDefinition* area = InventoryBitmap(InventoryViewStats);
  Mouse.PointerX = ScreenLayout.DungeonView.x + BitmapOffsetX(area) + 10;
  Mouse.PointerY = ScreenLayout.DungeonView.y + BitmapOffsetY(area) + 10;
  FindClickHandler(MouseLeftPress, StateInMirror)(nullptr);
  EXPECT_EQ(Shell.CurrentProgState, StateInDungeon);
  ASSERT_NE(party.members[1], nullptr);
  EXPECT_STREQ(party.members[1]->name, "BRYN");
}

TEST_F(ShellDungeonStatesTest, RightClicksTurnAMarchingFigureOrOpenTheLeadersSheet) {
  PartyRecord& party = GameModule->party;
  CharacterRecord* arden = Arden();
  const int32_t turn = arden->turn;
  bool right = false;
  // Arden's place, its right half.
  const InterfaceDefinition* figure = GameData->furtherElements[0];
  ASSERT_NE(figure, nullptr);
  // The marching order is two cells wide: place 3 is column 1, row 1. Adding the cell width less 2
  // puts the pointer near the cell's right edge, in its right half.
  const int32_t d = figure->cell->tile->cellWidth, e = figure->cell->tile->cellHeight;
  const int32_t place = arden->partyPosition;
  Mouse.PointerX = ScreenLayout.MarchingOrder.x + (place % 2) * d + d - 2;
  Mouse.PointerY = ScreenLayout.MarchingOrder.y + (place / 2) * e + 2;
  // Makes sure that the computed point hits Arden's cell before the press is judged by its effect.
  ASSERT_EQ(MarchingCellUnderPointer(&right), place);
  MouseRButtonDownInDungeon(nullptr);
  // Turns run from 0 to 3 and wrap, so one step on from 3 is 0.
  EXPECT_EQ(arden->turn, (turn + 1) & 3);
  EXPECT_EQ(Shell.CurrentProgState, StateInDungeon);

  // Without the figures' tile the click does nothing.
  InterfaceDefinition* kept = GameData->furtherElements[0];
  GameData->furtherElements[0] = nullptr;
  MouseRButtonDownInDungeon(nullptr);
  // Put back before the checks, since the definition belongs to the loaded data and the rest of
  // the test needs it.
  GameData->furtherElements[0] = kept;
  EXPECT_EQ(arden->turn, (turn + 1) & 3);
  EXPECT_EQ(Shell.CurrentProgState, StateInDungeon);

  Mouse.PointerX = ScreenLayout.DungeonView.x + 200;
  Mouse.PointerY = ScreenLayout.DungeonView.y + 100;
  MouseRButtonDownInDungeon(nullptr);
  EXPECT_EQ(Shell.CurrentProgState, StateInCharacter);
  EXPECT_EQ(Shell.SheetMember, party.leader);
}

TEST_F(ShellDungeonStatesTest, AMonsterIsClickedWhereItIsDrawn) {
  PlaceParty(9, 3, 1);  // east, the beetles ahead
  PartyRecord& party = GameModule->party;
  uint8_t x = party.x, y = party.y;
  // One cell east is the cell ahead, because the party faces east.
  ++x;
  int16_t beetle = 0;
  int steps = 0;
  for (int16_t item = GameModule->FirstItemOnTile(x, y, 0); item > 0 && beetle == 0;
       item = GameModule->NextOnChain(item, steps)) {
    if (GameModule->ItemObject(item) == Type("MONSTER_BEETLE")) beetle = item;
  }
  ASSERT_NE(beetle, 0);
  // A click conversion to tell a click that hits.
  ObjectDefinition* type = Type("MONSTER_BEETLE");
  // A reference into the type's own record, shared by all beetles, so the original is kept aside
  // and restored before the last check.
  ConversionRecord& conversion = type->conversions[ConvertClick1];
  const ConversionRecord kept = conversion;
  conversion = type->conversions[ConvertDeath];
  conversion.newObject = GameData->GetObjectNo(Type("FOOD_BREAD"));
  conversion.action = -1;
  conversion.sound = -1;
  // Turns the position on the tile into one seen from the party: position 0 with facing 1 gives (0
  // - 1) & 3, which is 3.
  const int32_t slot = (GameModule->items[beetle].position - party.facing) & 3;
  // Asks for the rectangle the view would draw for this item, so the clicks below are measured
  // against the picture and not against fixed numbers.
  const ViewPlacement drawn = PlaceDungeonItem(beetle, ViewAheadTile, slot, false);
  ASSERT_NE(drawn.bitmap, nullptr);
  const int32_t middleY = ScreenLayout.DungeonView.y + drawn.y + drawn.height / 2;
  bool reacted = false;
  // Just right of the drawn rectangle: nothing.
  Mouse.PointerX = ScreenLayout.DungeonView.x + drawn.x + drawn.width + 1;
  Mouse.PointerY = middleY;
  ClickOnMonsterItem(beetle, x, y, 0, &reacted);
  EXPECT_EQ(GameModule->ItemObject(beetle), type);
  // Its left half: the beetle turns into bread.
  Mouse.PointerX = ScreenLayout.DungeonView.x + drawn.x + 1;
  ClickOnMonsterItem(beetle, x, y, 0, &reacted);
  conversion = kept;
  EXPECT_NE(GameModule->ItemObject(beetle), type);
}

// The game menu returns to the sheet only when it was opened from there: a
// sheet closed before the menu opened stays closed, whichever way it was
// closed and whichever way the menu is left.
TEST_F(ShellDungeonStatesTest, TheGameMenuReturnsToTheSheetOnlyWhenOpenedFromIt) {
  const ScreenPoint view = ScreenLayout.DungeonView, area = ScreenLayout.GameArea;
  auto pointAt = [](int32_t x, int32_t y) {
    Mouse.PointerX = x;
    Mouse.PointerY = y;
  };
  auto click = [] {
    OnLMouseButtonDown(nullptr, 0, 0);
    OnLMouseButtonUp(nullptr, 0, 0);
  };
  auto press = [](uint32_t key) { KeyPressed(nullptr, key); };
  auto clickIcon = [&](InventoryGraphic which) {
    const BitmapDefinition* icon = InventoryBitmap(which);
    ASSERT_NE(icon, nullptr);
    pointAt(view.x + BitmapOffsetX(icon) + 2, view.y + BitmapOffsetY(icon) + 2);
    click();
  };
  // The middle of a menu button in the box over the view.
  auto clickButton = [&](int32_t button) {
    const ScreenPoint origin = MenuOrigin(MenuPlacementView);
    // The positions are the buttons' middles within the box: upper (224, 151), left (118, 225) and
    // single (224, 225). The check below confirms that the pointer is over the intended button,
    // because a miss would otherwise look like a menu that does not react.
    const int32_t x = button == MenuButtonLeft ? 118 : 224, y = button == MenuButtonUpper ? 151 : 225;
    pointAt(origin.x + x, origin.y + y);
    ASSERT_TRUE(MouseOverMenuButton(button, MenuPlacementView));
    click();
  };
  // Ctrl is held, S pressed and Ctrl released again; without the release, the name typed later
  // would arrive as Ctrl with a letter.
  auto ctrlS = [&] {
    press(17);
    press('S');
    OnWMKeyUp(nullptr, 17);
  };
  const struct {
    const char* leave;
    std::function<void()> toMenu;
    // The sheet must come back only for the last road, the one that never closed it.
    int32_t back;  // the state either way back from the menu ends in
  } roads[] = {
      {"its F-key", [&] { press(GameSettings.keys[KeyViewChar1]); }, StateInDungeon},
      {"Tab past the last member", [&] { press(GameSettings.keys[KeyViewCycle]); }, StateInDungeon},
      {"the exit icon", [&] { clickIcon(InventoryIconExit); }, StateInDungeon},
      {"the member's portrait box",
       [&] {
         pointAt(area.x + PortraitFrom + 10, area.y + 10);
         click();
       },
       StateInDungeon},
      {"a right press",
       [&] {
         pointAt(view.x + 200, view.y + 100);
         OnRMouseButtonDown(nullptr, 0, 0);
       },
       StateInDungeon},
      {"sleep, then a key that wakes",
       [&] {
         clickIcon(InventoryIconSleep);
         ASSERT_EQ(Shell.CurrentProgState, StateSleep);
         press(' ');
       },
       StateInDungeon},
      {"none: the menu opens from the sheet's save icon", nullptr, StateInCharacter},
  };
  const struct {
    const char* name;
    std::function<void()> leave;
  } backs[] = {
      {"CANCEL", [&] { clickButton(MenuButtonUpper); }},
      {"SAVE GAME, a name, OK",
       [&] {
         clickButton(MenuButtonLeft);
         ASSERT_EQ(Shell.CurrentProgState, StateSavingDisplay);
         press('A');
         press(13);
         // Two handler runs finish the save: the first draws the box, the second writes the file
         // and moves on to StateSaved.
         for (int frame = 0; frame < 2; ++frame) RunProgStateHandler(Shell.CurrentProgState);
         ASSERT_EQ(Shell.CurrentProgState, StateSaved);
         clickButton(MenuButtonSingle);
       }},
  };
  // Seven roads with two ways back make 14 runs. Each starts in the dungeon and opens the sheet
  // anew, so nothing remembered from one run can decide the next.
  for (const auto& road : roads) {
    for (const auto& back : backs) {
      SCOPED_TRACE(std::string("sheet left by ") + road.leave + ", menu left by " + back.name);
      ChangeProgState(StateInDungeon);
      press(GameSettings.keys[KeyViewChar1]);
      ASSERT_EQ(Shell.CurrentProgState, StateInCharacter);
      // A road without a step of its own keeps the sheet open and uses its save icon; the others
      // close the sheet first and then open the menu by key.
      if (road.toMenu != nullptr) {
        road.toMenu();
        ASSERT_EQ(Shell.CurrentProgState, StateInDungeon);
        ctrlS();
      } else {
        clickIcon(InventoryIconSave);
      }
      ASSERT_EQ(Shell.CurrentProgState, StateMenu);
      back.leave();
      EXPECT_EQ(Shell.CurrentProgState, road.back);
      // The state alone is not enough: a member still set after a return to the dungeon would mean
      // that the closed sheet had been remembered.
      EXPECT_EQ(Shell.SheetMember, road.back == StateInCharacter ? Arden() : nullptr);
    }
  }
}

}  // namespace
