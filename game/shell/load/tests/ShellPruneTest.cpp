// The pruning of the catalogue on a catalogue and module built in code.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/shell/load/ShellPrune.h"
#include "module/GameGlobals.h"
#include "module/tests/VyrModuleFixture.h"

namespace {

// Points the globals GameData and GameModule at the fixture's own catalogue and module, since the
// pruning calls take no arguments. The level added here gives Place somewhere to put items.
class ShellPruneTest : public VyrModuleFixture {
 protected:
  ShellPruneTest() {
    GameData = data.get();
    GameModule = module.get();
    AddLevel(16, 16);
  }
  // Runs before the base class is destroyed, so the globals are null again before its catalogue
  // and module go.
  ~ShellPruneTest() override {
    GameData = nullptr;
    GameModule = nullptr;
  }
  // A type naming no other type.
  ObjectDefinition* Named(ObjectKind kind, const std::string& name) {
    ObjectDefinition* type = MakeObject(kind);
    // A reference is a number, with -1 for none. Clearing these leaves a new type linked to
    // nothing but what the test sets.
    type->ceilingObject = -1;
    for (int16_t& part : type->bodyParts) part = -1;
    // The number is taken now, because a freed type could not be asked for it after the pruning.
    names.emplace_back(data->GetObjectNo(type), name);
    return type;
  }
  int16_t Number(const ObjectDefinition* type) const { return data->GetObjectNo(type); }
  int16_t NewBitmap(bool animation = false) {
    BitmapDefinition* bitmap = data->CreateNewBitmap(-1);
    bitmap->animation = animation ? 1 : 0;
    for (int16_t& frame : bitmap->frames) frame = -1;
    return data->GetBitmapNo(bitmap);
  }
  std::vector<std::pair<int16_t, std::string>> names;
};

TEST_F(ShellPruneTest, TypesAndBitmapsNothingKeepsAreFreed) {
  ObjectDefinition* placed = Named(ObjectKindStandard, "placed");
  // Kept although nothing places it: its conversion makes a kept type, which is enough to keep the
  // converting type.
  ObjectDefinition* convertsIntoPlaced = Named(ObjectKindStandard, "converts into a kept type");
  convertsIntoPlaced->conversions[ConvertUse].newObject = Number(placed);
  // Neither end of this conversion is placed or otherwise kept, so both go.
  ObjectDefinition* unplaced = Named(ObjectKindStandard, "unplaced, converts");
  ObjectDefinition* onlyConvertedTo = Named(ObjectKindStandard, "named by an unkept conversion");
  unplaced->conversions[ConvertBreak].actionObject1 = Number(onlyConvertedTo);
  ObjectDefinition* carried = Named(ObjectKindStandard, "carried by a kept monster");
  ObjectDefinition* monster = Named(ObjectKindMonster, "monster placed");
  monster->bodyParts[2] = Number(carried);
  // Carrying works one way: a kept monster keeps what it carries, but a kept object does not keep
  // a monster that carries it.
  ObjectDefinition* lonely = Named(ObjectKindMonster, "monster carrying a kept type");
  lonely->bodyParts[0] = Number(placed);
  ObjectDefinition* ceiling = Named(ObjectKindFloor, "ceiling of a placed floor item");
  ObjectDefinition* floor = Named(ObjectKindFloor, "floor placed");
  floor->ceilingObject = Number(ceiling);
  ObjectDefinition* shot = Named(ObjectKindSpell, "shot by a placed shooter");
  ObjectDefinition* shooter = Named(ObjectKindWall, "shooter placed");
  ObjectDefinition* role = Named(ObjectKindOperatedBy, "a fixed role");
  data->specialObjects[SpecialObjectMonster] = role;

  // Bitmaps: one of a placed type, an animation it shows and a frame of
  // it; an animation nothing shows and its frame; a bitmap of no one.
  const int16_t icon = NewBitmap();
  const int16_t shownAnimation = NewBitmap(true);
  const int16_t shownFrame = NewBitmap();
  const int16_t lostAnimation = NewBitmap(true);
  const int16_t lostFrame = NewBitmap();
  const int16_t nobodys = NewBitmap();
  // A frame shares its animation's fate: the shown pair stays through the placed type, the lost
  // pair goes although its animation still names its frame.
  for (auto [animation, frame] :
       {std::pair{shownAnimation, shownFrame}, {lostAnimation, lostFrame}}) {
    data->bitmaps.records[animation]->frameCount = 1;
    data->bitmaps.records[animation]->frames[0] = frame;
  }
  placed->icon = icon;
  placed->bitmaps[BitmapsMain][4] = shownAnimation;

  Place(placed, 6, 6);
  Place(monster, 7, 6);
  Place(floor, 8, 6);
  const int16_t shooterItem = Place(shooter, 9, 6);
  // This link sits in the placed item's record rather than in its type, so the pruning has to look
  // at items as well.
  module->items[shooterItem].Wall()->shoots = Number(shot);

  UnLoadObjects();
  UnLoadBitmaps();
  const std::vector<std::string> kept = {"placed",
                                         "converts into a kept type",
                                         "carried by a kept monster",
                                         "monster placed",
                                         "ceiling of a placed floor item",
                                         "floor placed",
                                         "shot by a placed shooter",
                                         "shooter placed",
                                         "a fixed role"};
  // Numbers stay valid as indexes after the pruning: a freed record leaves a null at its place.
  for (const auto& [number, name] : names) {
    const bool expected = std::find(kept.begin(), kept.end(), name) != kept.end();
    EXPECT_EQ(data->objects.records[number] != nullptr, expected) << name;
  }
  const struct {
    int16_t bitmap;
    bool kept;
    const char* what;
  } bitmaps[] = {{icon, true, "icon"},
                 {shownAnimation, true, "shown animation"},
                 {shownFrame, true, "its frame"},
                 {lostAnimation, false, "animation nothing shows"},
                 {lostFrame, false, "its frame"},
                 {nobodys, false, "nobody's"}};
  for (const auto& b : bitmaps) {
    EXPECT_EQ(data->bitmaps.records[b.bitmap] != nullptr, b.kept) << b.what;
  }
  // Three of the twelve types go (the unplaced converter, the type it names and the lonely
  // monster) and three of the six bitmaps.
  EXPECT_EQ(LastPrune.objectsBefore - LastPrune.objectsAfter, 3);
  EXPECT_EQ(LastPrune.bitmapsBefore - LastPrune.bitmapsAfter, 3);
}

}  // namespace
