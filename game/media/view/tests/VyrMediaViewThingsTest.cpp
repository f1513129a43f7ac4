// What the view places on its tiles, checked through the draw log: the
// depth order of a tile's positions, which things show at which distance,
// monsters' views, flights, spells, doors, clouds, hazes, the party's-tile
// cell, the ceiling below a pit, derived floor pictures, and the faults the
// placements stay clear of.
#include <algorithm>
#include <cstdint>
#include <tuple>
#include <vector>

#include "data/VyrData.h"
#include "game/media/VyrMediaBitmaps.h"
#include "game/media/VyrMediaPrepare.h"
#include "game/media/view/VyrMediaView.h"
#include "game/media/view/VyrMediaViewTile.h"
#include "game/media/view/tests/ViewFixture.h"

namespace {

// Puts items on chosen cells, draws a scene through the fixture's shot and compares the recorded
// ViewPlacement entries with expected values, or the view's pixels where the question is what was
// really painted. Placed gives one view's placements in drawing order and Of narrows them to a
// single item, so counts and order can both be checked. The tests change the loaded records in
// place, so a loop that must start each case from the same hall takes its item away again at the
// end. Scene and Put coordinates leave the level border out. This constant is the last of a tile's
// nine positions, 0 to 8.
constexpr uint8_t centre = 8;

// SetUp loads the things data anew for each test, after the base's own set-up, which an override
// replaces unless it is called. A test may therefore rewrite types, settings or items without
// putting them back for the next one.
class VyrMediaViewThingsTest : public ViewFixture {
 protected:
  void SetUp() override {
    ViewFixture::SetUp();
    LoadThings();
  }

  // The placements of one view, in drawing order.
  std::vector<ViewPlacement> Placed(const ViewShotScene& scene) {
    // Logged draws the scene while it records, so the view surface afterwards holds this same
    // picture; the strong spell test reads its pixels straight after this call.
    std::vector<MediaDrawCall> log = Logged(scene);
    std::vector<ViewPlacement> placed;
    // The log also holds bitmap, tile and text calls; only Placement entries carry a filled
    // placement to compare.
    for (const MediaDrawCall& call : log) {
      if (call.kind == MediaDrawKind::Placement) placed.push_back(call.placement);
    }
    return placed;
  }
  // The placements of one item.
  std::vector<ViewPlacement> Of(const std::vector<ViewPlacement>& placed, int16_t item) const {
    // Keeps the drawing order and repeats: an item drawn in two passes gives two entries. An item
    // that was not drawn gives an empty list, on which the callers' at(0) throws instead of
    // reading past the end.
    std::vector<ViewPlacement> found;
    std::copy_if(placed.begin(), placed.end(), std::back_inserter(found),
                 [item](const ViewPlacement& p) { return p.item == item; });
    return found;
  }
  // Reads the type's list at the time of the call, so a test that rewrites an entry, as the
  // troll's does, is compared with the rewritten picture.
  BitmapDefinition* Picture(const char* type, int index) const {
    return BitmapNumbered(Type(type)->bitmaps[BitmapsMain][index]);
  }

  // The hall seen from its south end: one tile ahead is (3, 4).
  const ViewShotScene hall = At(3, 5, 0, north);
};

TEST_F(VyrMediaViewThingsTest, ATilesPositionsAreDrawnFarToNearWithTheCentresMonstersLast) {
  for (const int32_t facing : {north, east}) {
    SCOPED_TRACE(facing);
    // One tile ahead of the party standing at the hall's middle.
    ViewShotScene scene = At(3, 3, 0, facing);
    const int32_t x = facing == north ? 3 : 4, y = facing == north ? 2 : 3;
    // Corners 0 to 3 hold only bread, 4 to 7 only a skeleton, and the centre both. That makes ten
    // items but eleven placements, since the centre's monster is placed once with the centre's
    // things and once more at the end.
    std::vector<int16_t> things(9), monsters(9);
    for (uint8_t position = 0; position < 9; ++position) {
      if (position < 4 || position == centre) things[position] = Put("FOOD_BREAD", x, y, 0, position);
      if (position >= 4) monsters[position] = Put("MONSTER_SKELETON", x, y, 0, position);
    }
    std::vector<std::pair<int32_t, bool>> order;  // view slot, monster
    for (const ViewPlacement& p : Placed(scene)) {
      if (p.view != ViewAheadTile) continue;
      const bool monster = std::find(monsters.begin(), monsters.end(), p.item) != monsters.end();
      order.emplace_back(p.viewSlot, monster);
      // The view slot is counted from where the party looks, the item's position from the tile
      // itself. Turning the slot back into a position shows that the right item stands there,
      // while one expected order serves both facings.
      EXPECT_EQ(p.item, monster ? monsters[PositionOfViewSlot(p.viewSlot, facing)]
                                : things[PositionOfViewSlot(p.viewSlot, facing)]);
    }
    const std::vector<std::pair<int32_t, bool>> expected = {
        {0, false}, {1, false}, {4, true}, {8, false}, {8, true}, {3, false},
        {2, false}, {7, true},  {5, true}, {6, true},  {8, true}};
    EXPECT_EQ(order, expected);
  }
}

TEST_F(VyrMediaViewThingsTest, ThingsBesideThePartyAndOnTheFarRowShowOnlyWhereTheyFit) {
  // Bread in every corner of the tiles beside the party and of the far row.
  const ViewShotScene scene = At(3, 4, 0, north);
  // From (3, 4) facing north, row y = 1 is three tiles ahead, and x = 1 to 5 fill its views 1 to
  // 5. The tiles beside the party, (2, 4) and (4, 4), are views 12 and 14.
  for (int32_t x = 1; x <= 5; ++x) {
    for (uint8_t corner = 0; corner < 4; ++corner) {
      Put("FOOD_BREAD", x, 1, 0, corner);
      if (x == 2 || x == 4) Put("FOOD_BREAD", x, 4, 0, corner);
    }
  }
  std::vector<std::pair<int32_t, int32_t>> beside, far;  // view slot, distance slot
  for (const ViewPlacement& p : Placed(scene)) {
    if (p.view == 12 || p.view == 14) beside.emplace_back(p.viewSlot, p.slot);
    if (p.view >= 1 && p.view <= 5) far.emplace_back(p.viewSlot, p.slot);
  }
  // Beside the party only the far corners that lie in view.
  std::vector<std::pair<int32_t, int32_t>> farCorners;
  // The expected list comes from the slot points themselves, where a slot of -1 marks a point that
  // is not shown. View slots 0 and 1 are a tile's far corners; the near ones, 2 and 3, must not
  // appear beside the party at all.
  for (const int32_t v : {12, 14}) {
    for (const int32_t viewSlot : {0, 1}) {
      if (ViewSlotPoint(v, viewSlot).slot != -1) farCorners.emplace_back(viewSlot, 0);
    }
  }
  ASSERT_FALSE(farCorners.empty());
  EXPECT_EQ(beside, farCorners);
  // Without this check an empty far row would pass the loop below unseen. On that row the rule is
  // the reverse: only the near corners show, at distance slot 5.
  ASSERT_FALSE(far.empty());
  for (const auto& [viewSlot, slot] : far) {
    EXPECT_TRUE(viewSlot == 2 || viewSlot == 3) << viewSlot;
    EXPECT_EQ(slot, 5);
  }
}

TEST_F(VyrMediaViewThingsTest, AMonsterShowsTheViewOfItsFacingAndItsAttack) {
  const int16_t item = Put("MONSTER_TROLL", 3, 4, 0, centre);
  MonsterItemData& troll = *compiled->items[item].Monster();
  // Gives attack method 2 a picture of its own at index 4 + 2 by lending it the back view. A troll
  // facing the party would otherwise show picture 0 or 3, so the back view in that case can only
  // have come through this entry.
  Type("MONSTER_TROLL")->bitmaps[BitmapsMain][4 + 2] = Type("MONSTER_TROLL")->bitmaps[BitmapsMain][1];
  struct Case {
    uint8_t facing;
    int16_t attackTimer;
    uint8_t attackMethod;
    uint8_t flipped;
    int bitmap;
    bool mirrored;
  };
  // With no attack running, the facing relative to the party picks the back (1), the side (2) or
  // the front (0). The item's own flag mirrors back and front, while for the side view west is
  // mirrored and east is not. A running attack shows 4 + method if that entry exists, else 3:
  // method 2 gives 6, method 1 finds no entry at 5 and gives 3.
  const Case cases[] = {
      {north, 0, 255, 0, 1, false},  // going away: its back
      {north, 0, 255, 1, 1, true},   {east, 0, 255, 0, 2, false}, {west, 0, 255, 0, 2, true},
      {south, 0, 255, 0, 0, false},  // facing the party
      {south, 0, 255, 1, 0, true},   {south, 6, 255, 0, 3, false},  // attacking
      {south, 6, 2, 1, 4 + 2, true},  // with the attack method's own picture
      {south, 6, 1, 0, 3, false},     // whose picture is missing
  };
  for (const Case& test : cases) {
    SCOPED_TRACE(testing::Message() << int{test.facing} << " " << test.attackTimer << " "
                                    << int{test.attackMethod} << " " << int{test.flipped});
    troll.facing = test.facing;
    troll.attackTimer = test.attackTimer;
    troll.attackMethod = test.attackMethod;
    troll.mirrored = test.flipped;
    const std::vector<ViewPlacement> placed = Of(Placed(hall), item);
    ASSERT_EQ(placed.size(), 2u) << "drawn in the first centre call and again last";
    EXPECT_EQ(placed[0].bitmap, Picture("MONSTER_TROLL", test.bitmap));
    EXPECT_EQ(placed[0].mirrored, test.mirrored);
    EXPECT_EQ(placed[0].alpha, -1);
  }
  troll.invisibleTimer = 3;
  // An alpha of -1 in the cases above means that no blending is asked for; an invisible monster is
  // still placed, with a blend value.
  EXPECT_EQ(Of(Placed(hall), item)[0].alpha, 245);
}

TEST_F(VyrMediaViewThingsTest, MonstersAndThingsScaleByRowAndOffsetsShrinkWithDistance) {
  struct Case {
    int32_t y;
    uint8_t position;
    int32_t monsterSlot;
    int32_t offsetDivisor;
  };
  // From (3, 5): one, two and three tiles ahead.
  const Case cases[] = {{4, 0, 1, 1}, {4, 3, 0, 1}, {3, 0, 3, 2}, {3, 2, 2, 2}, {2, 1, 5, 4}};
  for (const Case& test : cases) {
    SCOPED_TRACE(testing::Message() << test.y << " " << int{test.position});
    const int16_t item = Put("MONSTER_BEETLE", 3, test.y, 0, test.position);
    MonsterItemData& beetle = *compiled->items[item].Monster();
    beetle.facing = south;
    beetle.idleOffsetX = 8;
    beetle.idleOffsetY = -8;
    const std::vector<ViewPlacement> placed = Of(Placed(hall), item);
    ASSERT_EQ(placed.size(), 1u);
    const ViewPlacement& p = placed[0];
    EXPECT_EQ(p.slot, test.monsterSlot);
    const ViewPoint point = ViewSlotPoint(p.view, p.viewSlot);
    const BitmapDefinition* b = p.bitmap;
    // The picture is centred on the slot's point, then moved by the idle offset divided for its
    // row: 8 becomes 8, 4 or 2 pixels at one, two or three tiles. The y offset of -8 shrinks
    // likewise and lifts the beetle.
    EXPECT_EQ(p.x, point.x - b->offsetAX[p.slot] - b->widths[p.slot] / 2 + 8 / test.offsetDivisor);
    EXPECT_EQ(p.y, point.y - b->offsetAY[p.slot] - 8 / test.offsetDivisor);
    EXPECT_EQ(p.width, b->widths[p.slot]);
    Take({item});
  }
}

TEST_F(VyrMediaViewThingsTest, AThingOnATableLiesBetweenTheFloorAndTheFlightHeight) {
  // The flag on the type is what makes it a table. The counter stands at the centre and the key at
  // corner 0, so the height applies to things elsewhere on the tile too.
  Type("FLOORITEM_SHOP_COUNTER_BUY")->flags[FlagTable] = 1;
  Put("FLOORITEM_SHOP_COUNTER_BUY", 3, 4, 0, centre);
  const int16_t key = Put("MISC_KEY_IRON", 3, 4, 0, 0);
  compiled->items[key].Standard()->pixelX = 8;
  compiled->items[key].Standard()->pixelY = 8;
  const ViewPlacement p = Of(Placed(hall), key).at(0);
  const ViewPoint point = ViewSlotPoint(ViewAheadTile, 0);
  const int32_t flight = ViewFlightHeight();
  EXPECT_EQ(p.slot, 2);
  // The height is 36 parts floor point to 64 parts flight height, each product cut to whole pixels
  // before they are added. With 201 and 101 that is 72 + 64 = 136, where one division of the sum
  // would give 137. The key's pixel offset of 8 counts as 2 at this distance.
  EXPECT_EQ(p.y, point.y * 36 / 100 + flight * 64 / 100 - p.bitmap->offsetAY[2] + 8 / 4);
  EXPECT_EQ(p.x, point.x - p.bitmap->offsetAX[2] - p.width / 2 + 8 / 4);
}

TEST_F(VyrMediaViewThingsTest, AThrownThingFliesLevelOrFallsOnAnArc) {
  const int16_t item = Put("WEAPON_ARROW", 3, 3, 0, 3);
  StandardItemData& arrow = *compiled->items[item].Standard();
  arrow.flightDirection = north;
  arrow.pixelX = 8;  // not used in flight
  const int32_t flight = ViewFlightHeight();
  const ViewPoint point = ViewSlotPoint(7, 3);
  struct Case {
    bool arc;
    int16_t left, initial;
  };
  // Without the arc, range 2 of 8 still flies at full height. With it, a full range is at flight
  // height, and 20 left of 8 must not rise above that. At 1 of 1000 the arrow is all but on the
  // floor, hence the tolerance of one pixel for rounding.
  for (const Case& test : {Case{false, 2, 8}, Case{true, 8, 8}, Case{true, 20, 8}, Case{true, 1, 1000}}) {
    SCOPED_TRACE(testing::Message() << test.arc << " " << test.left << "/" << test.initial);
    shot->settings.flightArc = test.arc;
    arrow.rangeLeft = test.left;
    arrow.rangeInitial = test.initial;
    const ViewPlacement p = Of(Placed(hall), item).at(0);
    const int32_t top = p.bitmap->offsetAY[p.slot];
    EXPECT_EQ(p.x, point.x - p.bitmap->offsetAX[p.slot] - p.width / 2);
    if (test.left == 1) {
      EXPECT_NEAR(p.y, point.y - top, 1) << "run down: on the floor";
    } else {
      EXPECT_EQ(p.y, flight - top) << "level, or just thrown";
    }
  }
}

// A spell is drawn at (power x 0.0075 + 0.25) times its slot's size, with no
// bound, centred on its box about the flight height.
TEST_F(VyrMediaViewThingsTest, ASpellGrowsWithItsPowerWithoutBound) {
  const int16_t item = Put("SPELL_FIREBALL", 3, 4, 0, centre);
  SpellItemData& spell = *compiled->items[item].Spell();
  spell.direction = south;
  const BitmapDefinition* fireball = Picture("SPELL_FIREBALL", 1);
  const int32_t w = fireball->widths[2], h = fireball->heights[2];
  // Works in single precision and cuts towards zero, as the expected sizes must match to the
  // pixel; the same sum in double could land one pixel off.
  const auto grown = [](int32_t power, int32_t size) {
    return static_cast<int32_t>((static_cast<float>(power) * 0.0075f + 0.25f) * static_cast<float>(size));
  };
  // Power 100 gives 0.75 + 0.25 = 1, the slot's own size; 0 gives a quarter and 300 two and a half
  // times. Power -200 would give a factor of -1.25, and the size is then 0, not negative.
  for (const auto& [power, width, height] :
       {std::tuple{0, grown(0, w), grown(0, h)}, std::tuple{100, w, h}, std::tuple{300, grown(300, w), grown(300, h)},
        std::tuple{32767, grown(32767, w), grown(32767, h)}, std::tuple{-200, 0, 0}}) {
    SCOPED_TRACE(power);
    spell.power = static_cast<int16_t>(power);
    const ViewPlacement p = Of(Placed(hall), item).at(0);
    EXPECT_EQ(p.bitmap, fireball) << "the missing view falls back to bitmap 1";
    EXPECT_EQ(p.slot, 2);
    EXPECT_EQ(p.width, width);
    // The box's top is h / 2 above the flight height, and a larger picture moves up by half of
    // what it gains. With h = 40 and power 300 the height is 100, so the top lies 20 + 30 = 50
    // above, again half the height.
    EXPECT_EQ(p.height, height);
    // Centred on its box about the flight height.
    EXPECT_EQ(p.y, ViewFlightHeight() - h / 2 + (h - p.height) / 2);
  }
  // Checks the helper itself against plain figures, so that a mistake in it cannot silently become
  // the expected value.
  EXPECT_EQ(grown(0, w), static_cast<int32_t>(0.25f * static_cast<float>(w)));
  EXPECT_GT(grown(300, w), 2 * w);
}

// A strong spell shows larger than its box, and draws nothing outside the
// part of its picture that lies in the view, mirrored or not, near or far,
// however far its picture reaches beyond the view and the working surfaces.
TEST_F(VyrMediaViewThingsTest, AStrongSpellDrawsWhereItsPictureLiesInTheViewOnly) {
  const auto view = [&] {
    const PlatformSurface& pixels = *graphics.ViewSurface->Pixels();
    std::vector<uint32_t> all;
    for (int32_t y = 0; y < ViewHeight; ++y) {
      for (int32_t x = 0; x < ViewWidth; ++x) all.push_back(pixels.GetPixel(x, y) & PlatformColourMask);
    }
    return all;
  };
  struct Case {
    int32_t x, y;
    uint8_t position;
    int32_t direction;
  };
  // These record what the cases really covered; the checks after the loop fail if no mirrored, no
  // plain or no wholly visible larger spell was among them.
  bool mirroredSeen = false, plainSeen = false, largerSeen = false;
  // Ahead, over the view's left and right edges, two ahead, and far.
  for (const Case& c : {Case{3, 4, centre, south}, Case{2, 4, 2, north}, Case{2, 3, 3, north},
                        Case{4, 3, 2, north}, Case{3, 3, 1, north}, Case{4, 2, 3, north}}) {
    for (const int32_t power : {300, 1000, 32767}) {
      SCOPED_TRACE(testing::Message() << c.x << "," << c.y << " at " << int{c.position} << ", power " << power);
      // The hall is drawn first without the spell, so a pixel that differs afterwards was painted
      // by it. The spell has to be taken away before the next round, or it would be part of that
      // round's baseline.
      ASSERT_TRUE(shot->Draw(hall));
      const std::vector<uint32_t> without = view();
      const int16_t item = Put("SPELL_FIREBALL", c.x, c.y, 0, c.position);
      SpellItemData& spell = *compiled->items[item].Spell();
      spell.direction = static_cast<uint8_t>(c.direction);
      spell.power = static_cast<int16_t>(power);
      const std::vector<ViewPlacement> placed = Of(Placed(hall), item);
      const std::vector<uint32_t> with = view();
      Take({item});
      ASSERT_EQ(placed.size(), 1u);
      const ViewPlacement& p = placed[0];
      (p.mirrored ? mirroredSeen : plainSeen) = true;
      // Starting values the wrong way round: if no pixel changed, right stays below left and the
      // check after the loops reports it.
      int32_t left = ViewWidth, right = -1;
      for (int32_t y = 0; y < ViewHeight; ++y) {
        for (int32_t x = 0; x < ViewWidth; ++x) {
          const size_t at = static_cast<size_t>(y) * ViewWidth + static_cast<size_t>(x);
          if (with[at] == without[at]) continue;
          // The far edges are added in 64 bits, since power 32767 makes a picture about 246 times
          // its slot's size and the bound must not wrap.
          ASSERT_TRUE(x >= p.x && x < int64_t{p.x} + p.width && y >= p.y && y < int64_t{p.y} + p.height)
              << "drawn at " << x << "," << y;
          left = std::min(left, x);
          right = std::max(right, x);
        }
      }
      ASSERT_GE(right, left) << "nothing drawn";
      // Only a picture whose whole width lies in the view can show its size by the changed
      // columns; a clipped one may cover fewer than its slot's width.
      if (p.x >= 0 && p.x + p.width <= ViewWidth) {
        EXPECT_GT(right - left + 1, p.bitmap->widths[p.slot]) << "larger than its box";
        largerSeen = true;
      }
    }
  }
  EXPECT_TRUE(mirroredSeen);
  EXPECT_TRUE(plainSeen);
  EXPECT_TRUE(largerSeen);
}

// The button at (2, 2) is left out, while its counterpart across the middle, at (4, 2), is placed.
// That one lies on the right and still comes unmirrored.
TEST_F(VyrMediaViewThingsTest, AFloorButtonIsNeverDrawnSecondFromTheLeftOfTheFarRow) {
  const int16_t left = Put("FLOORITEM_DOORBUTTON", 2, 2, 0, centre);
  const int16_t middle = Put("FLOORITEM_DOORBUTTON", 3, 2, 0, centre);
  const int16_t right = Put("FLOORITEM_DOORBUTTON", 4, 2, 0, centre);
  const std::vector<ViewPlacement> placed = Placed(hall);
  EXPECT_TRUE(Of(placed, left).empty());
  ASSERT_EQ(Of(placed, middle).size(), 1u);
  ASSERT_EQ(Of(placed, right).size(), 1u);
  EXPECT_FALSE(Of(placed, right)[0].mirrored) << "buttons are never mirrored";
}

TEST_F(VyrMediaViewThingsTest, AFarFloorPictureIsDerivedOnceThenReused) {
  int16_t* list = Type("FLOORITEM_PLATE")->bitmaps[BitmapsMain];
  ASSERT_EQ(list[3], -1);
  // The count before drawing is also the index the next appended record gets, so this one number
  // checks both the growth of the table and the entries written to the type's list.
  const int32_t before = data->bitmaps.count;
  const ViewShotScene corridor = At(11, 5, 0, north);
  const ViewPlacement first = Of(Placed(corridor), Item("plate_far")).at(0);
  EXPECT_EQ(data->bitmaps.count, before + 1);
  EXPECT_EQ(first.bitmap, data->bitmaps.records[before]);
  EXPECT_EQ(list[2], before);
  EXPECT_EQ(list[3], before);
  EXPECT_EQ(list[4], before);
  // The first draw filled entries 2, 3 and 4, so the second finds a picture and adds no record.
  // Drawing thus changes the loaded data, and code that counts bitmaps must expect it.
  const ViewPlacement again = Of(Placed(corridor), Item("plate_far")).at(0);
  EXPECT_EQ(data->bitmaps.count, before + 1);
  EXPECT_EQ(again.bitmap, first.bitmap);
  // One tile ahead the type's own picture shows.
  EXPECT_EQ(Of(Placed(corridor), Item("plate_near")).at(0).bitmap,
            BitmapNumbered(list[ViewAheadTile]));
}

TEST_F(VyrMediaViewThingsTest, ADoorSeenEdgeOnIsNotDrawnUntilThePartyTurns) {
  // A door in the open hall, its axis across the way north.
  const int16_t item = Put("DOOR_WOODEN", 3, 2, 0, centre);
  compiled->items[item].Door()->axis = 0;
  // Both scenes have the door's cell directly ahead; only the facing differs. With axis 0 it is
  // left out looking north and placed looking west.
  EXPECT_TRUE(Of(Placed(At(3, 3, 0, north)), item).empty());
  const std::vector<ViewPlacement> placed = Of(Placed(At(4, 2, 0, west)), item);
  ASSERT_EQ(placed.size(), 1u);
  EXPECT_EQ(placed[0].view, ViewAheadTile);
  compiled->items[item].Door()->state = DoorStateOpen;
  EXPECT_TRUE(Of(Placed(At(4, 2, 0, west)), item).empty()) << "an open door";
}

TEST_F(VyrMediaViewThingsTest, AFadingDoorIsOpaqueClosedAndHalfSeenHalfOpen) {
  ObjectDefinition* wooden = Type("DOOR_WOODEN");
  DoorItemData& door = *compiled->items[Item("door")].Door();
  const ViewShotScene corridor = At(7, 4, 0, north);
  // Taken before the style is changed, as the reference for the last check: a closed door of the
  // fading style must give the same picture as the style it had when loaded.
  const uint64_t rising = Shot(corridor);
  wooden->style = 7;
  // The expected alphas fit 32 times a number of steps, less one, and not below 0. The steps are
  // the state itself for 0 and 4, and 16 less the state for the others: 4 gives 127, 9 gives 7 x
  // 32 - 1 = 223, 12 gives 127 and 255 falls to 0, which is opaque.
  for (const auto& [state, alpha] : {std::pair{0, 0}, std::pair{4, 127}, std::pair{12, 127},
                                     std::pair{255, 0}, std::pair{9, 223}}) {
    SCOPED_TRACE(state);
    door.state = static_cast<uint8_t>(state);
    EXPECT_EQ(Of(Placed(corridor), Item("door")).at(0).alpha, alpha);
  }
  door.state = 0;
  EXPECT_EQ(Shot(corridor), rising) << "closed, it looks like any closed door";
}

TEST_F(VyrMediaViewThingsTest, ADoorWindowNeedsTheWindowPicture) {
  ViewShotScene corridor = At(7, 4, 0, north);
  corridor.windowTimer = 5;
  BitmapDefinition* window = SpellWindowDoor();
  ASSERT_NE(window, nullptr);
  auto windowDrawn = [&]() {
    const std::vector<MediaDrawCall> log = Logged(corridor);
    return std::count_if(log.begin(), log.end(), [window](const MediaDrawCall& call) {
      return call.kind == MediaDrawKind::Bitmap && call.record == window;
    });
  };
  EXPECT_EQ(windowDrawn(), 1);
  const uint64_t through = Shot(corridor);
  corridor.windowTimer = 0;
  const uint64_t closed = Shot(corridor);
  EXPECT_NE(through, closed);
  // A module whose window picture is empty, or missing, shows the door alone.
  corridor.windowTimer = 5;
  const int16_t width = window->widths[0];
  window->widths[0] = 0;
  EXPECT_EQ(windowDrawn(), 0);
  EXPECT_EQ(Shot(corridor), closed);
  // The width is restored before the entry is cleared, so the next check fails or passes on the
  // missing picture alone.
  window->widths[0] = width;
  compiled->graphicsMisc()[3] = nullptr;
  EXPECT_EQ(Shot(corridor), closed);
  compiled->graphicsMisc()[3] = window;
}

TEST_F(VyrMediaViewThingsTest, StandingInACloudShowsAPictureByItsStrength) {
  ObjectDefinition* poison = Type("CLOUD_POISON");
  const int16_t item = Put("CLOUD_POISON", 3, 5, 0, centre);
  CloudItemData& cloud = *compiled->items[item].Cloud();
  struct Case {
    int32_t kind;
    int16_t strength;
    int bitmap;
  };
  // Lower pictures stand for stronger clouds, and kind 8 counts on a shorter scale than kind 1: 31
  // already gives picture 0 there, while 33 gives only picture 3 here. Strengths beyond either
  // end, such as 1000 or -40, stay at pictures 0 and 3.
  const Case cases[] = {{8, 31, 0},   {8, 0, 3},    {8, 1000, 0}, {8, 11, 2},  {8, -40, 3},
                        {1, 101, 0}, {1, 50, 2},   {1, 3000, 0}, {1, 33, 3}};
  for (const Case& test : cases) {
    SCOPED_TRACE(testing::Message() << test.kind << " " << test.strength);
    poison->subType = test.kind;
    cloud.strength = test.strength;
    const std::vector<ViewPlacement> placed = Of(Placed(hall), item);
    ASSERT_EQ(placed.size(), 2u) << "the centre's clouds come twice";
    EXPECT_EQ(placed[0].bitmap, Picture("CLOUD_POISON", test.bitmap));
    EXPECT_EQ(placed[0].width, ViewWidth);
  }
}

TEST_F(VyrMediaViewThingsTest, AnUnscaledCloudIsDrawnSmallerWhenWeakButNeverBeyondTheLastSlot) {
  shot->settings.scaleClouds = false;
  Type("CLOUD_POISON")->subType = 8;
  const int16_t near = Put("CLOUD_POISON", 3, 4, 0, centre);
  const int16_t far = Put("CLOUD_POISON", 3, 2, 0, centre);
  struct Case {
    int16_t strength;
    int32_t nearSlot, farSlot;
  };
  // A weaker cloud moves to a smaller slot, up to four further for strength 5. Three tiles ahead
  // the count starts at 4 and stops at 5, the last slot: strength 24 gives 0 + 4 = 4, strength 23
  // would give 1 + 4 and strength 5 would give 4 + 4, both shown at 5.
  for (const Case& test : {Case{5, 4, 5}, Case{6, 3, 5}, Case{17, 2, 5}, Case{23, 1, 5},
                           Case{24, 0, 4}, Case{500, 0, 4}}) {
    SCOPED_TRACE(test.strength);
    compiled->items[near].Cloud()->strength = test.strength;
    compiled->items[far].Cloud()->strength = test.strength;
    const std::vector<ViewPlacement> placed = Placed(hall);
    EXPECT_EQ(Of(placed, near).at(0).slot, test.nearSlot);
    EXPECT_EQ(Of(placed, far).at(0).slot, test.farSlot);
  }
}

TEST_F(VyrMediaViewThingsTest, ACloudAgainstTheWallAheadHangsBelowTheFittingsPoint) {
  const int16_t item = Put("CLOUD_FIREBALL", 3, 0, 0, centre);
  // The cloud's cell is the wall's: seen as the tile's, then over the wall.
  std::vector<ViewPlacement> placed = Of(Placed(At(3, 1, 0, north)), item);
  // The placement over the wall has view slot -1, as it belongs to no point of a tile; the ones
  // drawn for the cell itself are dropped here.
  placed.erase(std::remove_if(placed.begin(), placed.end(),
                              [](const ViewPlacement& p) { return p.viewSlot != -1; }),
               placed.end());
  ASSERT_EQ(placed.size(), 1u);
  const ViewWall wall = ViewWallRecord(13);
  EXPECT_EQ(placed[0].view, 13);
  EXPECT_EQ(placed[0].slot, 1);
  EXPECT_EQ(placed[0].x, wall.itemX - placed[0].width / 2);
  EXPECT_EQ(placed[0].y, wall.itemY - wall.height / 8 - placed[0].height / 2);
  EXPECT_FALSE(PlaceDungeonWallCloud(item, 13).bitmap == nullptr);
  // A placement with a null bitmap is how the function says that there is nothing to draw.
  EXPECT_EQ(PlaceDungeonWallCloud(item, 6).bitmap, nullptr) << "a side face has none";
}

TEST_F(VyrMediaViewThingsTest, AHazeTintsTheFacesOfItsTileOrTheWholeView) {
  struct Case {
    int32_t x, y;
    std::vector<int32_t> faces;
  };
  // Hazes are placed by wall face, not by tile point. Faces of tiles to the right carry the
  // left-hand number negated and are mirrored, so (4, 3) gives -4 and -10. The tile ahead gives
  // face 13, and the party's own gives 0, the whole view.
  const Case cases[] = {{2, 2, {2, 8}}, {4, 3, {-4, -10}}, {3, 4, {13}}, {3, 5, {0}}, {4, 5, {-6}}};
  for (const Case& test : cases) {
    SCOPED_TRACE(testing::Message() << test.x << "," << test.y);
    const int16_t item = Put("FLOORITEM_HAZE", test.x, test.y, 0, centre);
    std::vector<int32_t> faces;
    for (const ViewPlacement& p : Of(Placed(hall), item)) {
      faces.push_back(p.view);
      EXPECT_EQ(p.mirrored, p.view < 0);
    }
    EXPECT_EQ(faces, test.faces);
    compiled->items[item].Floor()->inactive = 1;
    EXPECT_TRUE(Of(Placed(hall), item).empty()) << "an inactive haze";
    Take({item});
  }
}

// Rows of haze start at shifts drawn from the last by cubing, in 32 bits;
// the first drawn tile of each row shows the shift.
TEST_F(VyrMediaViewThingsTest, AHazeOfAWidePictureShiftsItsRowsWithoutOverflow) {
  const int16_t item = Put("FLOORITEM_HAZE", 3, 5, 0, centre);
  compiled->items[item].Floor()->driftX = 200;
  BitmapDefinition* haze = Picture("FLOORITEM_HAZE", 0);
  const int16_t width = 2000;
  haze->widths[0] = width;
  std::vector<int32_t> rowStarts;
  // A value no row can have, so the first tile of the first row counts as a new row. The later
  // tiles of a row share its y and are passed over.
  int32_t lastY = INT32_MIN;
  for (const MediaDrawCall& call : Logged(hall)) {
    if (call.kind != MediaDrawKind::Bitmap || call.record != haze) continue;
    if (call.y != lastY) rowStarts.push_back(call.x);
    lastY = call.y;
  }
  // Rows shifted out of the view draw nothing.
  std::vector<int32_t> expected;
  int64_t shift = 200;
  for (int32_t y = 0; y < ViewHeight; y += haze->heights[0]) {
    // The square is reduced before the last multiplication to stay within 64 bits. From 200 the
    // cube is 8000000, less one 7999999, whose remainder by 2000 is 1999, so the row starts at
    // -1999. From 1999 the wrapped value is negative as a signed number and leaves -594: that row
    // starts at 594, and is skipped if this is past the view.
    const uint32_t cube = static_cast<uint32_t>(shift * shift % (int64_t{1} << 32) * shift);
    shift = static_cast<int32_t>(cube - 1u) % width;
    if (-shift < ViewWidth) expected.push_back(static_cast<int32_t>(-shift));
  }
  EXPECT_EQ(rowStarts, expected);
  EXPECT_EQ(rowStarts.at(0), -1999);
}

TEST_F(VyrMediaViewThingsTest, PicturesWithoutWidthOrHeightAreNotTiled) {
  const int16_t cloud = Put("CLOUD_POISON", 3, 5, 0, centre);
  compiled->items[cloud].Cloud()->strength = 100;  // the densest wisps
  Put("FLOORITEM_HAZE", 3, 5, 0, centre);
  BitmapDefinition* inside = Picture("CLOUD_POISON", 0 + 1);
  BitmapDefinition* tint = Picture("FLOORITEM_HAZE", 0);
  // Both pictures get a full size again in each round, so just one of them is without height. A
  // loop that steps down the view by the picture's height, like the one computing the haze rows
  // above, would never end on 0.
  for (BitmapDefinition* flat : {inside, tint}) {
    inside->widths[0] = inside->heights[0] = 64;
    tint->widths[0] = tint->heights[0] = 64;
    flat->heights[0] = 0;
    const std::vector<MediaDrawCall> log = Logged(hall);
    EXPECT_EQ(std::count_if(log.begin(), log.end(),
                            [flat](const MediaDrawCall& call) {
                              return call.kind == MediaDrawKind::Bitmap && call.record == flat;
                            }),
              0);
  }
}

TEST_F(VyrMediaViewThingsTest, TheOwnTileIsLeftOutOnTheCharacterSheetOfALedParty) {
  const int16_t item = Put("FOOD_BREAD", 3, 5, 0, 0);
  ViewShotScene sheet = hall;
  // The state and the leader are both needed to leave the own tile out: the same state without a
  // leader shows the bread, and so does the ordinary scene with one.
  sheet.progState = 51;
  compiled->party.hasLeader = 1;
  EXPECT_TRUE(Of(Placed(sheet), item).empty());
  compiled->party.hasLeader = 0;
  EXPECT_EQ(Of(Placed(sheet), item).size(), 1u);
  compiled->party.hasLeader = 1;
  EXPECT_EQ(Of(Placed(hall), item).size(), 1u) << "in the dungeon it is always drawn";
}

TEST_F(VyrMediaViewThingsTest, ThePartysTileCellIsDrawnOnTheOwnTileBeforeItsOwnThings) {
  uint8_t x = 0, y = 0, level = 0;
  MediaHost host = MediaHostInstalled();
  // The host keeps pointers to these three bytes, so the assignments further down take effect
  // without installing it again. At 0, 0 no cell is drawn in.
  host.PartysTileX = &x;
  host.PartysTileY = &y;
  host.PartysTileLevel = &level;
  MediaHostInstall(host);
  const int16_t there = Put("FOOD_BREAD", 1, 1, 0, 0);
  const int16_t there2 = Put("MONSTER_SKELETON", 1, 1, 0, 5);
  const int16_t here = Put("MISC_KEY_IRON", 3, 5, 0, 0);
  auto ownTile = [&]() {
    std::vector<int16_t> items;
    for (const ViewPlacement& p : Placed(hall)) {
      if (p.view == ViewOwnTile) items.push_back(p.item);
    }
    return items;
  };
  EXPECT_EQ(ownTile(), std::vector<int16_t>{here}) << "no party's-tile cell";
  // The host's coordinates include the level border, unlike those given to Put and At, so this is
  // the cell (1, 1) where the bread and the skeleton lie.
  x = 1 + LevelBorder;
  y = 1 + LevelBorder;
  // The two cells are merged position by position: at corner 0 the other cell's bread comes before
  // the key, and its skeleton at position 5 follows when that position's turn comes.
  EXPECT_EQ(ownTile(), (std::vector<int16_t>{there, here, there2}));
  Take({here});
  EXPECT_EQ(ownTile(), (std::vector<int16_t>{there, there2})) << "an empty own tile";
}

TEST_F(VyrMediaViewThingsTest, APitShowsOnTheCeilingOfTheLevelBelowWhileItIsOpen) {
  const ObjectDefinition* ceiling = data->objects.records[Type("FLOORITEM_PIT")->ceilingObject];
  ASSERT_NE(ceiling, nullptr);
  struct Case {
    ViewShotScene scene;
    int32_t view;
  };
  // The pit lies at (9, 2) on level 0, and the party stands on level 1 beneath or beside it. The
  // picture comes from the ceiling object named by the pit's type, at the index of the view.
  for (const Case& test : {Case{At(9, 3, 1, north), ViewAheadTile}, Case{At(9, 2, 1, north), ViewOwnTile},
                           Case{At(9, 1, 1, south), ViewAheadTile}}) {
    const std::vector<ViewPlacement> placed = Of(Placed(test.scene), Item("pit"));
    ASSERT_EQ(placed.size(), 1u);
    EXPECT_EQ(placed[0].view, test.view);
    EXPECT_EQ(placed[0].bitmap, BitmapNumbered(ceiling->bitmaps[BitmapsMain][test.view]));
    const ViewPoint point = ViewSlotPoint(test.view, centre);
    EXPECT_EQ(placed[0].y, point.y - placed[0].bitmap->offsetAY[0]);
  }
  // Back on the pit's own level, two tiles ahead is view 7, and the pit type's own list is used
  // instead of the ceiling object's.
  const BitmapDefinition* hole = Of(Placed(At(9, 4, 0, north)), Item("pit")).at(0).bitmap;
  EXPECT_EQ(hole, BitmapNumbered(Type("FLOORITEM_PIT")->bitmaps[BitmapsMain][7]))
      << "on its own level, the floor's hole";
  compiled->items[Item("pit")].Floor()->inactive = 1;
  EXPECT_TRUE(Of(Placed(At(9, 3, 1, north)), Item("pit")).empty()) << "a closed pit";
}

// Every open cell of both levels of the sample, in every facing.
using VyrMediaViewSampleTest = ViewFixture;
TEST_F(VyrMediaViewSampleTest, DrawsFromEveryPlace) {
  LoadSample();
  int32_t drawn = 0;
  for (int32_t level = 0; level < compiled->levelCount; ++level) {
    const LevelRecord& record = *compiled->levels[level];
    // Scene coordinates leave the border out, so both loops stop two borders short and the cell
    // index adds one on each axis: x = 0, y = 0 is cell LevelBorder * width + LevelBorder.
    for (int32_t y = 0; y < record.height - 2 * LevelBorder; ++y) {
      for (int32_t x = 0; x < record.width - 2 * LevelBorder; ++x) {
        const int32_t cell = (y + LevelBorder) * record.width + x + LevelBorder;
        if (record.solid[cell] != 0) continue;
        for (int32_t facing = north; facing <= west; ++facing) {
          ASSERT_TRUE(shot->Draw(At(x, y, level, facing)));
          ++drawn;
        }
      }
    }
  }
  // Guards against passing on a sample with hardly any open cells: at four facings each, more than
  // 100 of them are needed.
  EXPECT_GT(drawn, 400);
}

}  // namespace
