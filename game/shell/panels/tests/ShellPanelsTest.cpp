/*
 * Checks the panels' arithmetic directly, and their drawing through the log of draw calls on the
 * sample game. A drawing test sets up the party, the held runes, the input queue or the attack
 * result, draws one panel, and looks for bitmaps by picture and place and for texts by content and
 * colour slot. The log is cleared before a second drawing, or calls of the first would be found
 * again.
 */
#include "game/shell/panels/ShellPanels.h"

#include "game/shell/panels/ScreenLayout.h"
#include "game/shell/panels/ShellPanelDrawing.h"
#include "game/shell/tests/ShellSampleFixture.h"
#include "game/world/InputQueue.h"
#include "game/world/WorldState.h"

namespace {

TEST(ShellPanels, HitsAreShownOnABurstOfHalfToFullSize) {
  // Between 100 and 1000 the scale grows evenly: 550 is halfway, so it gives 0.5 + 0.5 * 450 / 900
  // = 0.75.
  const struct {
    int32_t stored;
    float scale;
  } cases[] = {{0, 0.5f}, {99, 0.5f}, {100, 0.5f}, {550, 0.75f}, {1000, 1.0f}, {1001, 1.0f}};
  for (const auto& c : cases) EXPECT_FLOAT_EQ(HitBurstScale(c.stored), c.scale) << c.stored;
}

TEST(ShellPanels, BarsAreAtLeastTwoPixelsAndAtMostFifty) {
  // 10 of 1000 would be half a pixel of 50 and is raised to 2, while 1500 of 1000 is held at 50.
  // Without a maximum to divide by, a current value above 0 fills the bar and 0 leaves it empty.
  const struct {
    int32_t current, maximum, height;
  } cases[] = {
      {10, 1000, 2},   // 1 % still shows
      {0, 1000, 0},    // nothing left
      {500, 1000, 25}, {1000, 1000, 50}, {1500, 1000, 50},
      {9, 1000, 0},    // below one shown unit
      {5, 5, 50},      // a maximum below 10 counts as none
      {0, 5, 0},       {7, 0, 50}, {0, 0, 0},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(PartyBarHeight(c.current, c.maximum), c.height) << c.current << " of " << c.maximum;
  }
}

TEST(ShellPanels, TheMethodListFitsItsMethods) {
  // Each method takes 24 pixels on top of a fixed 18, so two need 66. An empty list keeps the
  // height of one method.
  const int32_t heights[] = {42, 42, 66, 90};
  for (int32_t methods = 0; methods <= 3; ++methods) {
    EXPECT_EQ(MethodPanelHeight(methods), heights[methods]) << methods;
  }
}

using ShellPanelsSampleTest = ShellSampleFixture;

TEST_F(ShellPanelsSampleTest, TabsOfAbsentMembersStillTakeTheirPlace) {
  PartyRecord& party = GameModule->party;
  party.caster = Arden();
  party.members[3] = GameModule->characters[1];  // slots 1 and 2 stay empty
  party.members[3]->health = 100;
  DrawSpellsView();
  party.members[3] = nullptr;
  BitmapDefinition* selector = InterfaceBitmap(InterfaceRuneSelector);
  const int32_t sx = ScreenLayout.SpellPanel.x, sy = ScreenLayout.SpellPanel.y;
  std::vector<int32_t> tabs;
  for (const MediaDrawCall& call : Drawn(MediaDrawKind::Bitmap)) {
    if (call.record == selector && call.y == sy) tabs.push_back(call.x - sx);
  }
  // The caster's tab is 94 pixels wide and the empty slots 1 and 2 take 28 each, so the last
  // member's tab starts at 150.
  EXPECT_EQ(tabs, (std::vector<int32_t>{0, 94 + 28 + 28}));
}

TEST_F(ShellPanelsSampleTest, TheRunesShownAreThoseOfTheNextPosition) {
  PartyRecord& party = GameModule->party;
  party.caster = Arden();
  Arden()->runeCounts = 0x32;  // rune 2 then rune 3
  World.HeldRuneMask = 1 << (6 * 2 + 0);  // the first rune of the third position
  World.PressedRune = 0;
  DrawSpellsView();
  const int32_t sx = ScreenLayout.SpellPanel.x, sy = ScreenLayout.SpellPanel.y;
  // Position 2's runes: glyphs 96 + 12 + r; the first offered, the others not.
  ASSERT_NE(Text("m"), nullptr);
  EXPECT_EQ(Text("m")->slot, 37);
  EXPECT_EQ(Text("m")->x, sx + 12);
  EXPECT_EQ(Text("n")->slot, 38);
  // The runes entered below: rune 2 of position 0 and rune 3 of position 1.
  const MediaDrawCall* first = Text("b");
  const MediaDrawCall* second = Text("i");
  ASSERT_NE(first, nullptr);
  ASSERT_NE(second, nullptr);
  EXPECT_EQ(first->x, sx + 18);
  EXPECT_EQ(second->x, sx + 34);
  EXPECT_EQ(second->y, sy + 48);
}

TEST_F(ShellPanelsSampleTest, AnArrowIsDownWhileItsOneMoveWaits) {
  InputQueueClear();
  InputQueueAppend(InputMove, MoveRight, 0);
  DrawArrowsView();
  BitmapDefinition* down = InterfaceBitmap(InterfaceArrowsDown);
  // The arrow for moving right is the third in the second row: two columns of 58 across, 45 down.
  EXPECT_TRUE(DrewBitmap(down, ScreenLayout.MovementArrows.x + 2 * 58,
                         ScreenLayout.MovementArrows.y + 45));
  log.clear();
  InputQueueAppend(InputMove, MoveRight, 0);  // two waiting: none is down
  DrawArrowsView();
  EXPECT_FALSE(DrewBitmap(down));
  InputQueueClear();
}

TEST_F(ShellPanelsSampleTest, ThePanelShowsTheFirstDamageInsteadOfTheName) {
  // Index 1 is stamina and 2 is mana. The plain panel has room for one damage and takes the lower
  // index.
  Arden()->damageShownTicks[1] = 5;
  Arden()->damageShown[1] = 37;
  Arden()->damageShownTicks[2] = 5;
  Arden()->damageShown[2] = 12;
  DrawPartyView(nullptr);
  EXPECT_TRUE(DrewBitmap(InterfaceBitmap(InterfaceCharStatsDamageStamina), ScreenLayout.GameArea.x,
                         ScreenLayout.GameArea.y));
  EXPECT_NE(Text("37"), nullptr);
  EXPECT_EQ(Text("12"), nullptr);
  EXPECT_EQ(Text(Arden()->name), nullptr);
  // On the sheet member's portrait every damage shows, mana first.
  log.clear();
  DrawPartyView(Arden());
  ASSERT_NE(Text("37"), nullptr);
  ASSERT_NE(Text("12"), nullptr);
  // Both pointers lead into the same log, so the lower one was drawn earlier.
  EXPECT_LT(Text("12") - log.data(), Text("37") - log.data());
}

TEST_F(ShellPanelsSampleTest, TheActionPanelShowsAttackResults) {
  World.AttackResult = -1;
  DrawHandsView();
  EXPECT_NE(Text("CANT REACH"), nullptr);
  log.clear();
  // Results are stored as ten times the damage, so 550 is shown as 55.
  World.AttackResult = 550;
  DrawHandsView();
  ASSERT_NE(Text("55"), nullptr);
  EXPECT_EQ(Text("55")->slot, 35);
  World.AttackResult = 0;
}

}  // namespace
