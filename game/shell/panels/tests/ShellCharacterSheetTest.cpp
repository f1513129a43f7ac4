/*
 * Checks the character sheet on the sample game: the bitmaps and texts it draws, and what clicks
 * on its boxes do to the object on the pointer, the member's slots and the program state. Drawing
 * tests call DrawCharacterView and search the log of draw calls, which grows until a test clears
 * it. Click tests place the pointer from the screen layout and call the mouse handlers, so objects
 * move between party.mouseItem and the slots or a container's contents as in play. Mouse, Shell,
 * the party and the object types are shared, so the order of setting, drawing and putting back
 * matters.
 */
#include "game/shell/states/ProgStates.h"
#include "game/shell/panels/ScreenLayout.h"
#include "game/shell/panels/ShellCharacterSheet.h"
#include "game/shell/input/ShellMouse.h"
#include "game/shell/panels/ShellPanelDrawing.h"
#include "game/shell/input/ShellSheetClicks.h"
#include "game/shell/tests/ShellSampleFixture.h"

namespace {

TEST(ShellCharacterSheet, TheLoadTurnsHeavyAboveFiveEighths) {
  // Five eighths of 800 is 500, so the limit itself still gives 48 and 501 is the first load to
  // give 49. The full 800 stays at 49; only a load above the maximum gives 50.
  const struct {
    int32_t load, maximum, colour;
  } cases[] = {{500, 800, 48}, {501, 800, 49}, {800, 800, 49}, {801, 800, 50}, {0, 0, 48}};
  for (const auto& c : cases) EXPECT_EQ(LoadColour(c.load, c.maximum), c.colour) << c.load;
}

using ShellCharacterSheetSampleTest = ShellSampleFixture;

TEST_F(ShellCharacterSheetSampleTest, AnAlternateIconShowsOnlyWhereTheObjectIsWorn) {
  const int16_t helmet = NewItem("WEAPON_BOW");
  ObjectDefinition* type = GameModule->ItemObject(helmet);
  // The bow borrows the rune book's icon as its alternate, so the two pictures can be told apart
  // in the log. ShapeHead makes the head a place where the bow counts as worn.
  type->alternateIcon = Type("MISC_RUNE_BOOK")->icon;
  type->shape |= ShapeHead;
  BitmapDefinition* alternate = BitmapNumbered(type->alternateIcon);
  BitmapDefinition* normal = BitmapNumbered(type->icon);
  const int32_t xv = ScreenLayout.DungeonView.x, yv = ScreenLayout.DungeonView.y;
  const auto& points = GameData->view.sheetPoints;
  CharacterRecord* arden = Arden();
  const int16_t worn = arden->slots[SlotHead], packed = arden->slots[SlotBackpack];
  arden->slots[SlotHead] = helmet;
  DrawCharacterView(arden);
  EXPECT_TRUE(DrewBitmap(alternate, xv + points[SlotHead].x, yv + points[SlotHead].y));
  EXPECT_FALSE(DrewBitmap(normal, xv + points[SlotHead].x, yv + points[SlotHead].y));
  log.clear();
  // The same object moves from the head to the backpack, so only its place can change the icon.
  arden->slots[SlotHead] = worn;
  arden->slots[SlotBackpack] = helmet;
  DrawCharacterView(arden);
  EXPECT_TRUE(DrewBitmap(normal, xv + points[SlotBackpack].x, yv + points[SlotBackpack].y));
  EXPECT_FALSE(DrewBitmap(alternate, xv + points[SlotBackpack].x, yv + points[SlotBackpack].y));
  arden->slots[SlotBackpack] = packed;
}

TEST_F(ShellCharacterSheetSampleTest, TheEyeIsFramedByLevelsElseByTheAttributeSums) {
  CharacterRecord* m = Arden();
  // Sets the neutral state, with no level gained or lost and each attribute at its maximum, for
  // which EyeBorder gives -1. The cases begin from it because their changes would otherwise add
  // up.
  auto clear = [&] {
    for (int c = 0; c < SkillCount; ++c) m->levelGained[c] = m->levelLost[c] = 0;
    m->effStrength = m->effStrengthMax;
    m->effDexterity = m->effDexterityMax;
    m->effWisdom = m->effWisdomMax;
    m->effVitality = m->effVitalityMax;
    m->effAntiMagic = m->effAntiMagicMax;
    m->effAntiFire = m->effAntiFireMax;
  };
  clear();
  EXPECT_EQ(EyeBorder(m), -1);
  // A loss in one skill and a gain in another: the loss decides the border.
  m->levelLost[0] = 1;
  m->levelGained[2] = 1;
  EXPECT_EQ(EyeBorder(m), BoxBorderDamage);
  clear();
  m->levelGained[2] = 1;
  // The attributes now sum to 50 below their maxima, which alone would give the damage border, but
  // a gained level is looked at first.
  m->effStrength -= 50;
  EXPECT_EQ(EyeBorder(m), BoxBorderBoost);
  clear();
  m->effStrength -= 50;
  m->effWisdom += 50;  // sums equal again
  EXPECT_EQ(EyeBorder(m), -1);
  // The sum is now 1 below that of the maxima, and even this smallest shortfall gives the damage
  // border.
  m->effWisdom -= 1;
  EXPECT_EQ(EyeBorder(m), BoxBorderDamage);
}

TEST_F(ShellCharacterSheetSampleTest, TheMouthWarnsAtTheMediumBar) {
  CharacterRecord* m = Arden();
  // Without poison and with food at 30000, the water alone decides whether the mouth warns.
  m->poison = 0;
  m->food = 30000;
  const int32_t longest = BitmapWidth(InventoryBitmap(InventoryBarWaterLong));
  const int32_t medium = BitmapWidth(InventoryBitmap(InventoryBarWaterMedium));
  ASSERT_GT(longest, medium);
  // The most water whose bar is no longer than the medium bar, and one more bar pixel.
  m->water = (medium + 1) * 30000 / longest;
  while (int64_t{longest} * m->water / 30000 > medium) --m->water;
  // The bar is cut to whole pixels, so this water still draws a bar of exactly the medium length,
  // which warns. For widths of 100 and 50 the search would start at 15300, a bar of 51, and stop
  // at 15299.
  EXPECT_TRUE(MouthWarns(m));
  // Rounded up, this is the least water whose bar is one pixel longer than the medium one: 15300
  // for widths of 100 and 50.
  m->water = ((medium + 1) * 30000 + longest - 1) / longest;
  EXPECT_FALSE(MouthWarns(m));
  // The water is still enough not to warn, so the poison alone does it.
  m->poison = 1;
  EXPECT_TRUE(MouthWarns(m));
  m->poison = 0;
}

TEST_F(ShellCharacterSheetSampleTest, TheSubViewFollowsEyeMouthHandAndState) {
  CharacterRecord* arden = Arden();
  Shell.CurrentProgState = StateInCharacter;
  DrawCharacterView(arden);
  EXPECT_TRUE(DrewBitmap(InventoryBitmap(InventoryViewFoodWater)));
  log.clear();
  // State and hands are as in the drawing before; the pressed eye alone replaces food and water by
  // the statistics.
  Mouse.ExaminePressed = true;
  DrawCharacterView(arden);
  EXPECT_TRUE(DrewBitmap(InventoryBitmap(InventoryViewStats)));
  Mouse.ExaminePressed = false;
  log.clear();
  // A spell book in the action hand shows the book with its runes.
  const int16_t book = NewItem("MISC_RUNE_BOOK");
  const int16_t held = arden->slots[SlotActionHand];
  arden->slots[SlotActionHand] = book;
  DrawCharacterView(arden);
  EXPECT_TRUE(DrewBitmap(BitmapNumbered(Type("MISC_RUNE_BOOK")->inventoryView)));
  // The runes are drawn as letters, a for the first of the 24 and x for the last, so both ends of
  // the book are checked.
  EXPECT_NE(Text("a"), nullptr);
  EXPECT_NE(Text("x"), nullptr);
  arden->slots[SlotActionHand] = held;
}

TEST_F(ShellCharacterSheetSampleTest, TheStandardViewNamesThePowerOfAGradedObject) {
  const int16_t item = NewItem("MISC_RUNE_BOOK");
  ObjectDefinition* type = GameModule->ItemObject(item);
  // With this flag the name is preceded by a letter that stands for the object's charge; a charge
  // of 50 gives c.
  type->flags[FlagPowerLetter] = 1;
  GameModule->items[item].Standard()->charge = 50;
  DrawCharacterViewViewItemStandard(Arden(), item, ScreenLayout.DungeonView.x,
                                    ScreenLayout.DungeonView.y);
  EXPECT_NE(Text("c RUNE BOOK"), nullptr);
  // The flag belongs to the type, which other objects share, so it is cleared again.
  type->flags[FlagPowerLetter] = 0;
}

// A click on one of the sheet's boxes, as the player makes it.
void ClickSheetBox(int32_t box) {
  const ViewGeometry::Point& point = GameData->view.sheetPoints[box];
  // The box's point is the corner its picture is drawn at; 16 pixels right and down of it lies
  // inside the box.
  Mouse.PointerX = ScreenLayout.DungeonView.x + point.x + 16;
  Mouse.PointerY = ScreenLayout.DungeonView.y + point.y + 16;
  MouseLButtonDownInCharacter(nullptr);
}

TEST_F(ShellCharacterSheetSampleTest, TheMouthTakesTheStarterFoodAndPotion) {
  constexpr int32_t mouth = 31;
  Shell.SheetMember = Arden();
  const struct {
    const char* type;
    int32_t state;
  } cases[] = {{"FOOD_BREAD", StateConsumeFood},
               {"FLASK_POTION_HOV", StateConsumeWater},
               {"MISC_KEY_IRON", StateInCharacter}};
  for (const auto& c : cases) {
    // Bread and potion each leave a consuming state behind, so each case starts over from the
    // sheet. The key is neither food nor drink and must leave the state as it is.
    Shell.CurrentProgState = StateInCharacter;
    GameModule->party.mouseItem = NewItem(c.type);
    ClickSheetBox(mouth);
    EXPECT_EQ(Shell.CurrentProgState, c.state) << c.type;
  }
  GameModule->party.mouseItem = 0;
}

TEST_F(ShellCharacterSheetSampleTest, TheSheetsHandsTakeWhatTheyAreGiven) {
  CharacterRecord* arden = Arden();
  Shell.SheetMember = arden;
  Shell.CurrentProgState = StateInCharacter;
  for (const int32_t hand : {int32_t{SlotLeftHand}, int32_t{SlotActionHand}}) {
    for (const char* type : {"MISC_KEY_IRON", "CONTAINER_CHEST"}) {
      const int16_t before = arden->slots[hand];
      const int16_t item = NewItem(type);
      GameModule->party.mouseItem = item;
      // The click swaps: the object on the pointer goes into the hand, and what the hand held,
      // possibly nothing, goes onto the pointer.
      ClickSheetBox(hand);
      EXPECT_EQ(arden->slots[hand], item) << type << " in slot " << hand;
      EXPECT_EQ(GameModule->party.mouseItem, before);
      // Given back, the hand is as it was.
      ClickSheetBox(hand);
      // The second click has put the new object back on the pointer. It is taken off there, and
      // the slot is set by hand, so that a failed swap does not carry over into the next case.
      GameModule->party.mouseItem = 0;
      arden->slots[hand] = before;
    }
  }
}

// A container in the action hand shows and gives up what it holds whatever
// its kind. An object that is not standard has no display offsets (its
// record is its own kind's): in a free-form container it shows and is
// picked up at the picture's origin, and put in, its record stays as it
// was. Under the eye it shows its standard view; a type without an icon
// shows none.
TEST_F(ShellCharacterSheetSampleTest, AContainerShowsAndGivesUpAnObjectOfAnyKind) {
  // Free-form while the test lasts: the sample's chests hold eight.
  struct Capacity {
    ObjectDefinition* type;
    int32_t kept;
    // A destructor puts the capacity back even when an ASSERT leaves the test early.
    ~Capacity() { type->capacity = kept; }
  } capacity{Type("CONTAINER_CHEST"), Type("CONTAINER_CHEST")->capacity};
  capacity.type->capacity = 12;
  const int16_t chest = NewItem("CONTAINER_CHEST");
  const int16_t troll = NewItem("MONSTER_TROLL");
  const int16_t cloud = NewItem("CLOUD_FIREBALL");
  CloudItemData* drift = GameModule->items[cloud].Cloud();
  // Values other than 0, so that display offsets written into the cloud's record by mistake would
  // show in the checks below.
  drift->driftX = 40;
  drift->driftY = 30;
  int16_t* contents = GameModule->items[chest].Standard()->contents;
  contents[0] = troll;
  contents[1] = cloud;
  CharacterRecord* arden = Arden();
  const int16_t held = arden->slots[SlotActionHand];
  arden->slots[SlotActionHand] = chest;
  Shell.CurrentProgState = StateInCharacter;
  Shell.SheetMember = arden;
  const int32_t xv = ScreenLayout.DungeonView.x, yv = ScreenLayout.DungeonView.y;
  // The picture's origin in a free-form container, where both objects must appear because neither
  // has offsets of its own.
  const int32_t originX = xv + 307, originY = yv + 161;
  DrawCharacterView(arden);
  EXPECT_TRUE(DrewBitmap(BitmapNumbered(Type("MONSTER_TROLL")->icon), originX, originY));
  EXPECT_TRUE(DrewBitmap(BitmapNumbered(Type("CLOUD_FIREBALL")->icon), originX, originY));

  // Troll and cloud lie on the same spot. The click takes the cloud, the later of the two in the
  // contents.
  Mouse.PointerX = originX + 16;
  Mouse.PointerY = originY + 16;
  MouseLButtonDownInContainer(chest);
  ASSERT_EQ(GameModule->party.mouseItem, cloud);
  EXPECT_EQ(contents[1], 0);
  BitmapDefinition* area = InventoryBitmap(InventoryViewStats);
  // The middle of the picture area lies within the open container. The cloud goes back into entry
  // 1, since entry 0 still holds the troll.
  Mouse.PointerX = xv + BitmapOffsetX(area) + BitmapWidth(area) / 2;
  Mouse.PointerY = yv + BitmapOffsetY(area) + BitmapHeight(area) / 2;
  MouseLButtonDownInContainer(chest);
  EXPECT_EQ(GameModule->party.mouseItem, 0);
  EXPECT_EQ(contents[1], cloud);
  EXPECT_EQ(drift->driftX, 40);
  EXPECT_EQ(drift->driftY, 30);

  GameModule->party.mouseItem = cloud;
  // The cloud is on the pointer now, so it leaves the chest and is not in two places at once.
  contents[1] = 0;
  Mouse.ExaminePressed = true;
  log.clear();
  DrawCharacterView(arden);
  EXPECT_NE(Text(Type("CLOUD_FIREBALL")->name), nullptr);
  Mouse.ExaminePressed = false;
  GameModule->party.mouseItem = 0;
  contents[1] = cloud;

  ObjectDefinition* cloudType = Type("CLOUD_FIREBALL");
  // The number is kept for two uses: to look for the picture that must not be drawn, and to
  // restore the type.
  const int16_t icon = cloudType->icon;
  cloudType->icon = -1;
  log.clear();
  DrawCharacterView(arden);
  EXPECT_FALSE(DrewBitmap(BitmapNumbered(icon)));
  cloudType->icon = icon;
  arden->slots[SlotActionHand] = held;
}

// A spell book takes the runes of a standard object let go over it; an
// object of another kind has none (its record is its own kind's), and the
// book stays as it was.
TEST_F(ShellCharacterSheetSampleTest, ASpellBookTakesNoRunesFromAnObjectOfAnotherKind) {
  CharacterRecord* arden = Arden();
  const int16_t book = NewItem("MISC_RUNE_BOOK");
  const int16_t cloud = NewItem("CLOUD_FIREBALL");
  const int16_t held = arden->slots[SlotActionHand];
  arden->slots[SlotActionHand] = book;
  // One rune is already in the book, so both a lost and an added rune would change the value.
  GameModule->items[book].Standard()->runes = 1;
  GameModule->party.mouseItem = cloud;
  Shell.CurrentProgState = StateInCharacter;
  Shell.SheetMember = arden;
  BitmapDefinition* view = InventoryBitmap(InventoryViewItem);
  ASSERT_NE(view, nullptr);
  // The middle of the item view, where the open book is shown, counts as letting the object go
  // over the book.
  Mouse.PointerX = ScreenLayout.DungeonView.x + BitmapOffsetX(view) + BitmapWidth(view) / 2;
  Mouse.PointerY = ScreenLayout.DungeonView.y + BitmapOffsetY(view) + BitmapHeight(view) / 2;
  MouseLButtonDownInCharacter(nullptr);
  EXPECT_EQ(GameModule->items[book].Standard()->runes, 1);
  // The refused object is not used up; it stays on the pointer.
  EXPECT_EQ(GameModule->party.mouseItem, cloud);
  GameModule->party.mouseItem = 0;
  arden->slots[SlotActionHand] = held;
}

}  // namespace
