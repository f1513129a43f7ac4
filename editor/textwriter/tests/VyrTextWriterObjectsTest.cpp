// [New - Objects]: an added type against the type it clones, option form
// by option form and kind by kind.
#include <gtest/gtest.h>

#include <cstring>
#include <deque>
#include <string>
#include <vector>

#include "editor/textwriter/VyrTextWriter.h"
#include "editor/textwriter/VyrTextWriterHelpers.h"
#include "editor/textwriter/tests/VyrTextWriterFixture.h"
#include "module/VyrCharacterFields.h"

namespace {

using Lines = std::vector<std::string>;

// Builds added types and reads back the lines they get. Added makes a record that starts as a copy
// of its base, the test changes fields through the returned reference, and Options or Section
// hands the list to the module and writes the section anew, so a single record can serve for many
// comparisons. What a line holds is the difference between the record and its base, which is why
// the tests set up the base first and copy it afterwards.
class VyrTextWriterObjectsTest : public VyrTextWriterFixture {
 protected:
  // The module borrows the records and gives them back before it is freed.
  ~VyrTextWriterObjectsTest() override {
    // This destructor runs before those of the base classes, so the pointers are gone by the time
    // the fixture frees its module.
    module->addedObjects = nullptr;
    module->addedObjectCount = 0;
  }

  // An added type, at first a copy of its base under a unique ID of its own.
  ObjectDefinition& Added(const char* id, const ObjectDefinition* base) {
    // The deque keeps earlier records in place as it grows, so references returned before and the
    // pointers in the list stay valid.
    records.emplace_back();
    ModuleObjectRecord& record = records.back();
    // Without a base nothing is copied over these zeros, so the definition stays blank apart from
    // its ID.
    memset(&record, 0, sizeof record);
    record.baseObject = base != nullptr ? Number(base) : -1;
    // A plain member copy: text pointers are shared with the base until a test replaces them.
    if (base != nullptr) record.definition = *base;
    // Has to follow the copy, which brings the base's unique ID along.
    record.definition.uniqueId = Id(id);
    list.push_back(&record);
    return record.definition;
  }

  // The section's lines after its header.
  Lines Section() {
    // Set again on each call, since adding a type may move the vector's storage and changes its
    // size.
    module->addedObjects = list.data();
    module->addedObjectCount = static_cast<int16_t>(list.size());
    std::string out;
    SMTObjects(*module, out);
    return SectionBody(out);
  }

  // The options of the last added type: its line from column 90 on.
  std::string Options() {
    // Empty slots get no line, so with n types, e of them empty, the last line has index n - e -
    // 1. This finds the type added last as long as no type of another kind was added before a
    // standard object, because standard objects are moved to the front.
    const std::string line = Section()[list.size() - CountEmpty() - 1];
    // Grows the prefix until it covers 90 columns. Characters can't be counted instead, because
    // one tab may stand for up to six columns. A line that ends sooner gives an empty text.
    size_t at = 0;
    while (at < line.size() && SMTVisualWidth(line.substr(0, at)) < 90) ++at;
    return line.substr(at);
  }
  size_t CountEmpty() const {
    size_t empty = 0;
    for (const ModuleObjectRecord* record : list) empty += record == nullptr ? 1 : 0;
    return empty;
  }

  // A type of the kind whose every reference is none.
  ObjectDefinition* Base(const char* id, ObjectKind kind) {
    ObjectDefinition* object = Named(id, kind);
    // -1 is none, while 0 is a real index: left at zero, these fields would name the first entry
    // of their tables.
    object->icon = object->alternateIcon = object->inventoryView = object->alternateInventoryView = -1;
    for (int16_t& icon : object->mapIcons) icon = -1;
    for (int16_t& sound : object->sounds) sound = -1;
    for (int16_t& part : object->bodyParts) part = -1;
    object->ceilingObject = -1;
    return object;
  }

  int16_t Bitmap(const char* id) {
    // A new entry goes to the end of the table, so its number is the count less one, read right
    // after the creation.
    data->CreateNewBitmap(Id(id));
    return static_cast<int16_t>(data->bitmaps.count - 1);
  }

  std::deque<ModuleObjectRecord> records;
  std::vector<ModuleObjectRecord*> list;
  // A deque as well, because the pointers handed out must survive later additions. In a vector a
  // short string could move together with its characters.
  std::deque<std::string> texts;
  // A text of an added type, which the test keeps.
  char* Text(const char* text) {
    texts.emplace_back(text);
    return texts.back().data();
  }
  // A text of a catalogue type, which the catalogue frees.
  static char* CatalogueText(const char* text) {
    char* copy = nullptr;
    utilStralloc(&copy, text, VyrCategoryObject, "VyrTextWriterObjectsTest", __func__, __LINE__);
    return copy;
  }
};

// The ID begins at column 12, the base at 42 and the options at 90. The 31 characters of the long
// name run to 43, so its base starts at 48, but fewer tabs after it bring the line back to 90. An
// empty line closes the section.
TEST_F(VyrTextWriterObjectsTest, ATypeLikeItsBaseWritesItsIDAndBaseOnly) {
  ObjectDefinition* coin = Base("MISC_COIN", ObjectKindStandard);
  Added("GEM", coin);
  Added("A_VERY_LONG_NAME_FOR_A_GEM_TYPE", coin);
  EXPECT_EQ(Section(), (Lines{"ADD\t\tGEM\t\t\t\t\tCLONES=(MISC_COIN)\t\t\t\t\t",
                              "ADD\t\tA_VERY_LONG_NAME_FOR_A_GEM_TYPE\tCLONES=(MISC_COIN)\t\t\t\t", ""}));
}

TEST_F(VyrTextWriterObjectsTest, StandardObjectsComeFirstAndEmptySlotsAreSkipped) {
  ObjectDefinition* troll = Base("MONSTER_TROLL", ObjectKindMonster);
  ObjectDefinition* coin = Base("MISC_COIN", ObjectKindStandard);
  Added("TROLL_BIG", troll);
  // An empty slot in the middle of the list, which must neither be read nor leave a line.
  list.push_back(nullptr);
  Added("GEM_ONE", coin);
  Added("GEM_TWO", coin);
  // The troll was added first but comes last: standard objects go ahead of the other kinds, and
  // among themselves they keep the order of the list.
  const Lines lines = Section();
  ASSERT_EQ(lines.size(), 4u);
  EXPECT_EQ(lines[0].rfind("ADD\t\tGEM_ONE\t", 0), 0u);
  EXPECT_EQ(lines[1].rfind("ADD\t\tGEM_TWO\t", 0), 0u);
  EXPECT_EQ(lines[2].rfind("ADD\t\tTROLL_BIG\t", 0), 0u);
  EXPECT_EQ(lines[3], "");
}

TEST_F(VyrTextWriterObjectsTest, CommonOptionsNameTextsIconsAndMapIcons) {
  ObjectDefinition* coin = Base("MISC_COIN", ObjectKindStandard);
  coin->name = CatalogueText("COIN");
  coin->firstInfoText = CatalogueText("SHINY");
  coin->secondInfoText = CatalogueText("ROUND");
  ObjectDefinition& gem = Added("GEM", coin);
  gem.name = Text("COIN");  // the same text elsewhere is no change
  // The base has a text and the clone has none, which is written as empty brackets so that the
  // text is taken away and not inherited.
  gem.firstInfoText = nullptr;
  gem.secondInfoText = Text("ROUND");
  EXPECT_EQ(Options(), "TEXT_INFO1=()\t");
  gem.name = Text("GEM");
  gem.firstInfoText = Text("GREEN");
  // One changed icon writes the pair, with the unchanged alternate icon as NULL. The map icons
  // work the same way.
  gem.icon = Bitmap("BITMAP_ICON_GEM");
  gem.mapIcons[1] = gem.icon;
  EXPECT_EQ(Options(),
            "NAME=(GEM)\tTEXT_INFO1=(GREEN)\tICONS=(BITMAP_ICON_GEM,NULL)\tMAP_ICONS=(NULL,BITMAP_ICON_GEM)\t");
  // Neither with a text writes nothing; an own text the base lacks is written.
  utilFree(coin->firstInfoText, VyrCategoryObject);
  utilFree(coin->secondInfoText, VyrCategoryObject);
  // The catalogue frees its texts later, so the freed pointers must not stay in the type. The
  // added type no longer shares them: its three texts were replaced at the top of the test.
  coin->firstInfoText = coin->secondInfoText = nullptr;
  gem.firstInfoText = nullptr;
  // Name and icons still differ, so these checks look for the option in question and not at the
  // whole line.
  EXPECT_EQ(Options().find("TEXT_INFO1"), std::string::npos);
  EXPECT_NE(Options().find("TEXT_INFO2=(ROUND)\t"), std::string::npos);
}

TEST_F(VyrTextWriterObjectsTest, StandardObjectsInEveryOptionForm) {
  ObjectDefinition* coin = Base("MISC_COIN", ObjectKindStandard);
  const int16_t dungeon = Bitmap("BITMAP_COIN");
  const int16_t view = Bitmap("BITMAP_VIEW");
  // Four equal views are written as a single DUNGEON entry. Once one of them differs, the option
  // names all four.
  for (int slot = 0; slot < 4; ++slot) coin->bitmaps[BitmapsMain][slot] = dungeon;
  // The type can be worn on the head, so that a case below can take the bit away and get FALSE.
  coin->shape = ShapeHead | ShapeRemovable;
  coin->size = 1;
  coin->weight = 3;
  ObjectDefinition& gem = Added("GEM", coin);
  // The changes are lambdas without captures, as a plain function pointer requires, so the numbers
  // made at run time reach them through this struct.
  struct Refs {
    int16_t view;
    int16_t click;
    int16_t coin;
  };
  const Refs refs = {view, clickSound, Number(coin)};
  const struct {
    const char* what;
    void (*change)(ObjectDefinition& gem, const Refs& refs);
    const char* options;
  } cases[] = {
      {"one dungeon view, inventory view changed",
       [](ObjectDefinition& o, const Refs& r) { o.inventoryView = r.view; },
       "BITMAPS=(DUNGEON:BITMAP_COIN,INVENTORY_VIEW:BITMAP_VIEW)\t"},
      {"one dungeon view changed everywhere",
       [](ObjectDefinition& o, const Refs& r) {
         // The four still agree with each other, so the short form stays, with the new bitmap.
         for (int slot = 0; slot < 4; ++slot) o.bitmaps[BitmapsMain][slot] = r.view;
       },
       "BITMAPS=(DUNGEON:BITMAP_VIEW,INVENTORY_VIEW:NULL)\t"},
      {"dungeon views that differ",
       [](ObjectDefinition& o, const Refs& r) { o.bitmaps[BitmapsMain][2] = r.view; },
       "BITMAPS=(FRONT:BITMAP_COIN,FLYING_FROM:BITMAP_COIN,FLYING_TO:BITMAP_VIEW,"
       "FLYING_SIDE:BITMAP_COIN,INVENTORY_VIEW:NULL)\t"},
      {"a bonus of a fixed list", [](ObjectDefinition& o, const Refs&) { o.bonuses[BonusExperience + 3] = 9; },
       "BONUS_EXP=(0,0,0,9)\t"},
      {"group members that differ",
       [](ObjectDefinition& o, const Refs&) {
         // A group names just the members that differ, and in the writer's order, not the order of
         // these assignments. A fixed list like BONUS_EXP above writes every place instead, zeros
         // included.
         o.attack = 4;
         o.furtherBonuses[5] = -1;
         o.bonuses[1] = 2;
       },
       "BONUS_OTHER=(WATER:2,ATTACK:4,RECOVERY_ASLEEP:-1)\t"},
      {"a conversion's strength alone",
       [](ObjectDefinition& o, const Refs&) { o.conversions[ConvertThrow].strength = 5; },
       "CONVERT_THROW=(ACTION:NULL,ACTION_OBJECT1:NULL,ACTION_OBJECT2:NULL,ACTION_STRENGTH:5)\t"},
      {"a conversion's new object and sound",
       [](ObjectDefinition& o, const Refs& r) {
         // An object and a sound are written by themselves, whereas one changed part of an action
         // writes all four parts. CONVERT_USE comes first although it is set second.
         o.conversions[ConvertWest].newObject = r.coin;
         o.conversions[ConvertUse].sound = r.click;
       },
       "CONVERT_USE=(SOUND:SOUND_OTHER_CLICK)\tCONVERT_WEST=(NEW_OBJECT:MISC_COIN)\t"},
      {"size and a cleared equip bit",
       [](ObjectDefinition& o, const Refs&) {
         // The base has size 1, and 2 reads SMALL. Of the shape bits, the one that changed is
         // written and the removable bit is not.
         o.size = 2;
         o.shape &= ~ShapeHead;
       },
       "SHAPE=(SIZE:SMALL,EQUIPPED_ON_HEAD:FALSE)\t"},
      {"an equip bit without a keyword", [](ObjectDefinition& o, const Refs&) { o.shape |= 0x20; },
       "SHAPE=()\t"},
      {"a container: its capacity goes with it",
       [](ObjectDefinition& o, const Refs&) {
         // Kind and capacity go out together even if one of them is unchanged: here the capacity
         // is still 0, and in the next case the container is still NONE.
         o.containerKind = 15;
         o.shape |= ShapeLeftHand;
       },
       "SHAPE=(EQUIPPED_ON_HAND_LEFT:TRUE,CONTAINER:GEMS,CAPACITY:0)\t"},
      {"a capacity alone", [](ObjectDefinition& o, const Refs&) { o.capacity = 8; },
       "SHAPE=(CONTAINER:NONE,CAPACITY:8)\t"},
      {"runes", [](ObjectDefinition& o, const Refs&) { o.defaultRunes = 0x800001; },
       "DEFAULT_RUNES=(100000,000000,000000,000001)\t"},
      {"properties close the line",
       [](ObjectDefinition& o, const Refs&) {
         // Weight is in tenths and keeps its decimal, so 15 gives 1.5. As the last option on the
         // line, PROPERTIES has no tab after it.
         o.weight = 15;
         o.lightMaximum = 60;
       },
       "PROPERTIES=(WEIGHT:1.5,LIGHTMAX:60)"},
  };
  const ObjectDefinition original = gem;
  for (const auto& c : cases) {
    // Puts back the unchanged copy, unique ID included, so that no case sees the changes of the
    // one before.
    gem = original;
    c.change(gem, refs);
    EXPECT_EQ(Options(), c.options) << c.what;
  }
}

TEST_F(VyrTextWriterObjectsTest, MonstersWithStatsBodiesAndHealthInTenths) {
  ObjectDefinition* troll = Base("MONSTER_TROLL", ObjectKindMonster);
  troll->defaultStrength = 1200;
  ObjectDefinition* bones = Base("MISC_BONES", ObjectKindStandard);
  ObjectDefinition& big = Added("TROLL_BIG", troll);
  // Health is stored in tenths and cut: 255 gives 25. It is written because the base has 1200.
  big.defaultStrength = 255;
  EXPECT_EQ(Options(), "PROPERTIES=(DEFAULT_HEALTH:25)");
  // Starts over from the base, which also returns the strength to 1200, so no health option
  // follows. The copy overwrites the unique ID, hence the next line.
  big = *troll;
  big.uniqueId = Id("TROLL_BIGGER");
  // Slot 8 is the middle one of the three ranged views, and the option writes the three together.
  big.bitmaps[BitmapsMain][8] = Bitmap("BITMAP_RANGED");
  // 0 is a real sound, the click that the fixture created first. Unlike the bitmaps, the sounds
  // are named one by one.
  big.sounds[1] = 0;
  big.sounds[12] = 0;
  big.methods[6] = -2;  // no method: written as none all the same
  big.damageFactors[2] = 150;
  big.flying = true;
  big.numberPerTile = 2;
  big.bodyParts[1] = Number(bones);
  // BODY is written whole: the parts in their slots and then two numbers, the maximum being the
  // last.
  big.bodyMaximum = 3;
  // Click conversions count from ConvertClick1, so an offset of 7 is CONVERT_CLICK8.
  big.conversions[ConvertClick1 + 7].newObject = Number(bones);
  EXPECT_EQ(Options(),
            "BITMAPS_ATTACK_RANGED=(NULL,BITMAP_RANGED,NULL)\t"
            "SOUNDS=(ATTACK:SOUND_OTHER_CLICK,HIT_BY_WAMNI:SOUND_OTHER_CLICK)\t"
            "METHODS_MOVEMENT=(NULL,NULL,NULL)\tDAMAGEDBY=(FIREBALL:150)\tSTATS=(NUMBER:2,FLYING:TRUE)\t"
            "BODY=(NULL,MISC_BONES,NULL,NULL,NULL,NULL,0,3)\tCONVERT_CLICK8=(NEW_OBJECT:MISC_BONES)\t");
}

TEST_F(VyrTextWriterObjectsTest, DoorsWordsAndTheirMissileFlagTheOtherWayRound) {
  ObjectDefinition* wooden = Base("DOOR_WOODEN", ObjectKindDoor);
  // A type is measured against its base, not against a usual value, so the 100 set below is
  // written, although an item line leaves out strengths of 100.
  wooden->bashStrength = 50;
  wooden->style = 0;
  ObjectDefinition& iron = Added("DOOR_IRON", wooden);
  iron.sounds[1] = clickSound;
  EXPECT_EQ(Options(), "SOUNDS=(OBSTRUCTED:SOUND_OTHER_CLICK)\t");
  iron = *wooden;
  iron.uniqueId = Id("DOOR_BARS");
  iron.bashStrength = 100;
  iron.shape = 2;  // missiles pass
  iron.style = 6;
  iron.doorDefaultState = 7;  // any state but closed and hacked opens
  // Has no action to name, yet differs from the base, so the conversion is written in full with
  // NULL and 0.
  iron.conversions[ConvertBash].action = -2;
  EXPECT_EQ(Options(),
            "OPENS=(QUARTERS)\tCONVERT_BASH=(ACTION:NULL,ACTION_OBJECT1:NULL,ACTION_OBJECT2:NULL,"
            "ACTION_STRENGTH:0)\tPROPERTIES=(BLOCKS_MISSILES:FALSE,DEFAULT_STATE:OPEN,"
            "DEFAULT_STRENGTH_BASH:100)");
  iron = *wooden;
  iron.uniqueId = Id("DOOR_ODD");
  iron.style = 9;  // no word, no option
  // 255 reads HACKED, while the 7 above fell to OPEN.
  iron.doorDefaultState = 255;
  EXPECT_EQ(Options(), "PROPERTIES=(DEFAULT_STATE:HACKED)");
}

TEST_F(VyrTextWriterObjectsTest, WallsWriteTheirBitmapsInPartsAndTheirProperties) {
  ObjectDefinition* lever = Base("WALLITEM_LEVER", ObjectKindWall);
  ObjectDefinition& bent = Added("WALLITEM_BENT", lever);
  const int16_t on = Bitmap("BITMAP_ON");
  // Slots 0 to 3 and the two inventory views form one option: a change to any of them writes all
  // six, with NULL for none.
  bent.bitmaps[BitmapsMain][3] = on;
  bent.alternateInventoryView = on;
  bent.style = 1;
  // Names no wallset, and the expected PROPERTIES has no entry for it.
  bent.defaultWallset = -1;
  bent.conversions[ConvertClick1 + 2].sound = clickSound;
  EXPECT_EQ(Options(),
            "BITMAPS=(FRONT:NULL,SIDE:NULL,FRONTALT:NULL,SIDEALT:BITMAP_ON,INVENTORY_VIEW:NULL,"
            "INVENTORY_VIEW_ALT:BITMAP_ON)\tCONVERT_CLICK3=(SOUND:SOUND_OTHER_CLICK)\t"
            "PROPERTIES=(MIRROR_TYPE:RESURRECT_ONLY)");
  bent = *lever;
  bent.uniqueId = Id("WALLITEM_GULP");
  // The right-hand views are an option of their own under the same keyword, so the six views above
  // are not repeated for this change.
  bent.bitmaps[BitmapsMain][5] = on;
  bent.sounds[0] = clickSound;
  bent.style = 3;  // no word, left out
  EXPECT_EQ(Options(),
            "BITMAPS=(RIGHT:NULL,RIGHTALT:BITMAP_ON)\tPROPERTIES=(FOUNTAIN_GULP:SOUND_OTHER_CLICK)");
}

// A change in a slot makes the option appear, but some slots have no name in it. The nearest
// front's copy and the right side then show eight NULLs, although a bitmap was set. The facing
// views do name left and right apart, so slot 4 turns up as RIGHT3.
TEST_F(VyrTextWriterObjectsTest, FloorViewsCompareEverySlotTheyStandFor) {
  ObjectDefinition* plate = Base("FLOORITEM_PLATE", ObjectKindFloor);
  ObjectDefinition& grate = Added("FLOORITEM_GRATE", plate);
  const int16_t view = Bitmap("BITMAP_GRATE");
  const std::string eightNone =
      "FRONT0:NULL,FRONT1:NULL,FRONT2:NULL,FRONT3:NULL,SIDE0:NULL,SIDE1:NULL,SIDE2:NULL,SIDE3:NULL";
  const struct {
    const char* what;
    int array;
    int slot;
    std::string option;
  } cases[] = {
      {"the copy of the nearest front", BitmapsMain, 0, "BITMAPS=(" + eightNone + ")\t"},
      {"a right side", BitmapsMain, 11, "BITMAPS=(" + eightNone + ")\t"},
      {"a front view", BitmapsMain, 7,
       "BITMAPS=(FRONT0:NULL,FRONT1:NULL,FRONT2:BITMAP_GRATE,FRONT3:NULL,SIDE0:NULL,SIDE1:NULL,SIDE2:NULL,"
       "SIDE3:NULL)\t"},
      {"a left side", BitmapsMain, 6,
       "BITMAPS=(FRONT0:NULL,FRONT1:NULL,FRONT2:NULL,FRONT3:NULL,SIDE0:NULL,SIDE1:NULL,SIDE2:BITMAP_GRATE,"
       "SIDE3:NULL)\t"},
      {"a facing's copy of the nearest front", BitmapsSouth, 0,
       "BITMAPS_SOUTH=(FRONT0:NULL,FRONT1:NULL,FRONT2:NULL,FRONT3:NULL,LEFT0:NULL,LEFT1:NULL,LEFT2:NULL,"
       "LEFT3:NULL,RIGHT0:NULL,RIGHT1:NULL,RIGHT2:NULL,RIGHT3:NULL)\t"},
      {"a facing's right view", BitmapsWest, 4,
       "BITMAPS_WEST=(FRONT0:NULL,FRONT1:NULL,FRONT2:NULL,FRONT3:NULL,LEFT0:NULL,LEFT1:NULL,LEFT2:NULL,"
       "LEFT3:NULL,RIGHT0:NULL,RIGHT1:NULL,RIGHT2:NULL,RIGHT3:BITMAP_GRATE)\t"},
  };
  // The copy keeps each case to a single changed slot, so the expected option shows the effect of
  // that slot alone.
  const ObjectDefinition original = grate;
  for (const auto& c : cases) {
    grate = original;
    grate.bitmaps[c.array][c.slot] = view;
    EXPECT_EQ(Options(), c.option) << c.what;
  }
  grate = original;
  // The flag is a number, and 2 is written as TRUE just as a yes would be.
  grate.flags[FlagMovable] = 2;
  grate.ceilingObject = Number(plate);
  // ConvertDeath carries the keyword CONVERT_DESTROY for a floor item. Here PROPERTIES comes
  // before the conversions and ends with a tab, unlike for walls.
  grate.conversions[ConvertDeath].newObject = Number(plate);
  EXPECT_EQ(Options(),
            "PROPERTIES=(MOVABLE:TRUE,CEILING:FLOORITEM_PLATE)\tCONVERT_DESTROY=(NEW_OBJECT:FLOORITEM_PLATE)\t");
}

TEST_F(VyrTextWriterObjectsTest, SpellsCloudsAndABaseThatIsNotThere) {
  ObjectDefinition* spark = Base("SPELL_SPARK", ObjectKindSpell);
  ObjectDefinition& bolt = Added("SPELL_BOLT", spark);
  // Slot 0 is not among a spell's written views, which are slots 1 to 3. This bitmap is the first
  // in the catalogue, so it gets number 0.
  bolt.bitmaps[BitmapsMain][0] = Bitmap("BITMAP_NOT_A_SPELL_VIEW");
  // Points the last flying view at that same bitmap 0, whose ID must appear and not NULL.
  bolt.bitmaps[BitmapsMain][3] = 0;
  bolt.conversions[ConvertExplode].newObject = Number(spark);
  EXPECT_EQ(Options(),
            "BITMAPS=(FLYING_FROM:NULL,FLYING_TO:NULL,FLYING_SIDE:BITMAP_NOT_A_SPELL_VIEW)\t"
            "CONVERT_EXPLODE=(NEW_OBJECT:SPELL_SPARK)\t");

  ObjectDefinition* haze = Base("CLOUD_HAZE", ObjectKindCloud);
  ObjectDefinition& mist = Added("CLOUD_MIST", haze);
  mist.bitmaps[BitmapsMain][2] = 0;
  EXPECT_EQ(Options(), "BITMAPS=(FRONT:NULL,HAZE_1:NULL,HAZE_2:BITMAP_NOT_A_SPELL_VIEW,HAZE_3:NULL)\t");

  // Without a base every value is compared with zeros: bitmap 0 is a real one.
  ObjectDefinition& orphan = Added("CLOUD_ORPHAN", haze);
  // Set after Added, so the definition still holds the copy of the haze, but the writer has no
  // base to compare it with.
  list.back()->baseObject = -1;
  // The copy's references are -1 and differ from 0, so they are written as NULL, while fields that
  // are 0 stay silent.
  const std::string againstZeros =
      "ICONS=(NULL,NULL)\tMAP_ICONS=(NULL,NULL)\tBITMAPS=(FRONT:NULL,HAZE_1:NULL,HAZE_2:NULL,HAZE_3:NULL)\t";
  EXPECT_EQ(Options(), againstZeros);
  EXPECT_NE(Section()[2].find("\tCLONES=(NULL)\t"), std::string::npos);
  // An emptied catalogue slot is no base either.
  list.back()->baseObject = Number(haze);
  // The number is still within the table but leads to no type, which must end the same way as -1.
  data->objects.records[list.back()->baseObject] = nullptr;
  EXPECT_EQ(Options(), againstZeros);
  EXPECT_NE(Section()[2].find("\tCLONES=(NULL)\t"), std::string::npos);
  // Gives the catalogue its type back, so that the record is in its place again when the fixture
  // is taken down.
  data->objects.records[list.back()->baseObject] = haze;
  (void)orphan;
}

}  // namespace
