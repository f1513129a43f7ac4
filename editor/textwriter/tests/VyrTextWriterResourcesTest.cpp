// The sections of the resources a module adds: sounds, playlists, bitmaps,
// animations, wallsets, methods and spells.
#include <gtest/gtest.h>

#include <cstring>
#include <deque>
#include <string>
#include <vector>

#include "editor/textwriter/VyrTextWriter.h"
#include "editor/textwriter/VyrTextWriterHelpers.h"
#include "editor/textwriter/tests/VyrTextWriterFixture.h"

namespace {

using Lines = std::vector<std::string>;

// The module borrows the records of the test: its lists are taken back
// before it is freed, so it never hands them to the catalogue.
class VyrTextWriterResourcesTest : public VyrTextWriterFixture {
 protected:
  // The body of this destructor runs before the vectors and deques below are destroyed and before
  // the base class lets go of the module, so at no time does the module list records that are
  // gone.
  ~VyrTextWriterResourcesTest() override {
    module->addedSounds = module->addedPlaylists = nullptr;
    module->addedSoundCount = module->addedPlaylistCount = 0;
    module->addedBitmaps = module->addedAnimations = nullptr;
    module->addedBitmapCount = module->addedAnimationCount = 0;
    module->addedWallsets = nullptr;
    module->addedWallsetCount = 0;
    module->addedMethods = nullptr;
    module->addedMethodCount = 0;
    module->addedSpells = nullptr;
    module->addedSpellCount = 0;
  }

  template <typename Record>
  Record* New(std::deque<Record>& store) {
    // A deque doesn't move its elements when it grows at the end, so the pointers handed out
    // earlier stay valid.
    store.emplace_back();
    // Fields that a test doesn't set are 0. For a reference to a sound, bitmap or object that is a
    // real number and not "none", so the tests set -1 where they want NULL.
    memset(&store.back(), 0, sizeof(Record));
    return &store.back();
  }
  // Points the module's list at the records (null entries allowed).
  template <typename Record>
  void Lend(Record**& list, int16_t& count, std::vector<Record*>& records) {
    // Nothing is copied: the module reads the vector's own buffer. The tests therefore fill a
    // vector first and lend it last, as growing it afterwards could move the buffer.
    list = records.data();
    count = static_cast<int16_t>(records.size());
  }

  // The writer appends to an empty string, and SectionBody gives back the lines below the header.
  // The empty string that ends the expected lists is the blank line that closes a section.
  template <typename Write>
  Lines Written(Write write) {
    std::string out;
    write(*module, out);
    return SectionBody(out);
  }

  // The column at which the option starts on the line.
  static int ColumnOf(const std::string& line, const std::string& option) {
    // Measures the text in front of the option, with its tabs widened to their stops. An option
    // that is not on the line gives the width of the whole line, since substr then takes
    // everything.
    return SMTVisualWidth(line.substr(0, line.find(option)));
  }

  // The deques own the records; the vectors further down hold only pointers to them, in the order
  // in which the module lists them.
  std::deque<ModuleSoundRecord> sounds;
  std::deque<ModuleBitmapRecord> bitmaps;
  std::deque<ModuleWallsetRecord> wallsets;
  std::deque<ModuleMethodRecord> methods;
  std::deque<ModuleSpellRecord> spells;
  std::vector<ModuleSoundRecord*> soundList;
  std::vector<ModuleBitmapRecord*> bitmapList;
  std::vector<ModuleWallsetRecord*> wallsetList;
  std::vector<ModuleMethodRecord*> methodList;
  std::vector<ModuleSpellRecord*> spellList;
  // The records take a pointer to writable characters, so the path is a string of the fixture,
  // which lives as long as the records do.
  std::string dripPath = "media/drip.wav";
};

TEST_F(VyrTextWriterResourcesTest, SoundsAlignTheirBuffersWithOrWithoutAFile) {
  ModuleSoundRecord* drip = New(sounds);
  drip->add = 1;
  drip->uniqueId = Id("SOUND_DRIP");
  drip->path = dripPath.data();
  drip->bufferCount = 2;
  ModuleSoundRecord* pathless = New(sounds);
  pathless->uniqueId = Id("SOUND_A_NAME_LONG_ENOUGH_TO_PASS_42");
  pathless->bufferCount = 1;
  // The null entry in the middle must leave no trace: three entries give two lines and the closing
  // blank.
  soundList = {drip, nullptr, pathless};
  Lend(module->addedSounds, module->addedSoundCount, soundList);
  const Lines lines = Written(SMTSounds);
  ASSERT_EQ(lines.size(), 3u);
  EXPECT_EQ(lines[0], "ADD\t\tSOUND_DRIP\t\t\t\tFILE=(media/drip.wav)\t\t\t\t\tBUFFERS=(2)\t");
  // A replacing line starts one tab narrower, and an ID past column 42 gets its one tab only.
  EXPECT_EQ(lines[1], "REPLACE\tSOUND_A_NAME_LONG_ENOUGH_TO_PASS_42\tFILE=(?)\t\t\t\t\t\tBUFFERS=(1)\t");
  // Tab stops are 6 wide. ADD and two tabs reach 12, SOUND_DRIP ends at 22 and four tabs lead to
  // 42; FILE=(media/drip.wav) ends at 63 and five tabs lead to 90. The long ID ends at 47, so its
  // FILE starts at 48, and after the 8 characters of FILE=(?) six tabs lead to 90 again.
  for (const std::string& line : {lines[0], lines[1]}) EXPECT_EQ(ColumnOf(line, "BUFFERS"), 90) << line;
  EXPECT_EQ(ColumnOf(lines[0], "FILE"), 42);
  EXPECT_EQ(lines[2], "");
}

TEST_F(VyrTextWriterResourcesTest, PlaylistsNameTheirSoundsInOrder) {
  const int16_t a = Sound("SOUND_A");
  const int16_t b = Sound("SOUND_B");
  ModuleSoundRecord* three = New(sounds);
  three->add = 1;
  three->uniqueId = Id("PLAYLIST_THREE");
  three->playlist = 1;
  // The later sound comes first, so a writer that sorted by number would fail. The -1 between them
  // keeps its place in the list as NULL.
  three->playlistSounds[0] = b;
  three->playlistSounds[1] = -1;
  three->playlistSounds[2] = a;
  three->playlistLength = 3;
  ModuleSoundRecord* empty = New(sounds);
  empty->add = 1;
  empty->uniqueId = Id("PLAYLIST_EMPTY");
  empty->playlist = 1;
  // The length of this playlist is still 0, so none of its zeroed places is written and the
  // brackets stay empty.
  soundList = {three, empty};
  Lend(module->addedPlaylists, module->addedPlaylistCount, soundList);
  EXPECT_EQ(Written(SMTPlaylists), (Lines{"ADD\t\tPLAYLIST_THREE\t\t\tSOUNDS=(SOUND_B,NULL,SOUND_A)\t",
                                          "ADD\t\tPLAYLIST_EMPTY\t\t\tSOUNDS=()\t", ""}));
}

TEST_F(VyrTextWriterResourcesTest, BitmapsEndWithTheirShadingAndAnimationsWriteDurations) {
  ModuleBitmapRecord* gem = New(bitmaps);
  gem->add = 1;
  gem->uniqueId = Id("BITMAP_GEM");
  gem->path = dripPath.data();
  gem->width = 32;
  gem->height = 16;
  gem->x = -4;
  gem->y = 2;
  gem->scalings = 6;
  gem->transparent = 1;
  bitmapList = {gem};
  Lend(module->addedBitmaps, module->addedBitmapCount, bitmapList);
  const Lines lines = Written(SMTBitmaps);
  EXPECT_EQ(lines[0],
            "ADD\t\tBITMAP_GEM\t\t\t\tFILE=(media/drip.wav)\t\t\t\t\tSIZE=(32,16)\tPOSITION=(-4,2)\t"
            "SCALINGS=(6)\tTRANSPARENT=(TRUE)\tSHADED=(FALSE)");

  // Read before the two bitmaps are made: a new bitmap takes the next number, so BITMAP_ONE is
  // first and BITMAP_TWO is first + 1.
  const int16_t first = static_cast<int16_t>(data->bitmaps.count);
  data->CreateNewBitmap(Id("BITMAP_ONE"));
  data->CreateNewBitmap(Id("BITMAP_TWO"));
  ModuleBitmapRecord* sparkle = New(bitmaps);
  sparkle->uniqueId = Id("ANIMATION_SPARKLE");
  sparkle->animation = 1;
  sparkle->frameCount = 3;
  const int16_t frames[] = {first, static_cast<int16_t>(first + 1), -1};
  // Each end is counted from the start of the animation, while the text gives each frame's own
  // duration: 100, then 250 - 100 = 150, then 300 - 250 = 50.
  const int16_t ends[] = {100, 250, 300};
  std::copy(std::begin(frames), std::end(frames), sparkle->frames);
  std::copy(std::begin(ends), std::end(ends), sparkle->frameEnds);
  // The ends are 16-bit sums: a wrapped end still gives the duration it was made of.
  ModuleBitmapRecord* slow = New(bitmaps);
  slow->add = 1;
  slow->uniqueId = Id("ANIMATION_SLOW");
  // The frames themselves stay 0, which is the number of BITMAP_ONE here, so both are written with
  // that name.
  slow->frameCount = 2;
  slow->frameEnds[0] = 30000;
  // 60000 - 65536 = -5536 in 16 bits. The difference to the end before is -5536 - 30000 = -35536,
  // which is 30000 again once it is cut to 16 bits.
  slow->frameEnds[1] = static_cast<int16_t>(-5536);  // 60000
  // With a frame count of 0 no FRAME option is written, and the line ends after the tabs that pad
  // its ID.
  ModuleBitmapRecord* still = New(bitmaps);
  still->add = 1;
  still->uniqueId = Id("ANIMATION_STILL");
  bitmapList = {sparkle, slow, still};
  Lend(module->addedAnimations, module->addedAnimationCount, bitmapList);
  EXPECT_EQ(Written(SMTAnimations),
            (Lines{"REPLACE\tANIMATION_SPARKLE\t\t\tFRAME=(BITMAP_ONE,100)\tFRAME=(BITMAP_TWO,150)\t"
                   "FRAME=(NULL,50)\t",
                   "ADD\t\tANIMATION_SLOW\t\t\tFRAME=(BITMAP_ONE,30000)\tFRAME=(BITMAP_ONE,30000)\t",
                   "ADD\t\tANIMATION_STILL\t\t\t", ""}));
}

TEST_F(VyrTextWriterResourcesTest, WallsetsAreBlocksEachEndedByOneBlankLine) {
  const int16_t wall = static_cast<int16_t>(data->bitmaps.count);
  data->CreateNewBitmap(Id("BITMAP_WALL"));
  for (const char* name : {"WALLSET_ONE", "WALLSET_TWO"}) {
    ModuleWallsetRecord* wallset = New(wallsets);
    // 0 would be the number of a bitmap, so every slot is set to -1 first; the slots left that way
    // are written as NULL.
    for (int16_t& slot : wallset->slots) slot = -1;
    // Slot 0 holds the ID of the wallset's name, not a bitmap.
    wallset->slots[0] = Id(name);
    wallset->slots[14] = wall;  // WALL_FRONT1, main
    // The third of the four places in the FLOOR line.
    wallset->slots[WallsetSlotFloors + 2] = wall;
    // This slot holds a plain number, which is written as it is: SHADE ends with 200.
    wallset->slots[WallsetSlotShadePercent] = 200;
    wallsetList.push_back(wallset);
  }
  // An empty entry between the two must give neither a block nor a blank line of its own. It is
  // put in before the list is lent, because the insertion may move the buffer.
  wallsetList.insert(wallsetList.begin() + 1, nullptr);
  Lend(module->addedWallsets, module->addedWallsetCount, wallsetList);
  const Lines lines = Written(SMTWallSets);
  // Each of the two blocks has 19 lines and its blank: 2 * 20 = 40. The second block therefore
  // starts at index 20, and its blank is the last line, at 39.
  ASSERT_EQ(lines.size(), 40u);
  EXPECT_EQ(Lines(lines.begin(), lines.begin() + 3),
            (Lines{"NAME=(WALLSET_ONE)", "WALL_FRONT1...=(BITMAP_WALL,NULL)", "WALL_FRONT2...=(NULL,NULL)"}));
  EXPECT_EQ(Lines(lines.begin() + 12, lines.begin() + 20),
            (Lines{"WINDOW........=(NULL)", "ROOF..........=(NULL,NULL,NULL,NULL)",
                   "FLOOR.........=(NULL,NULL,BITMAP_WALL,NULL)", "SHADE.........=(NULL,200)",
                   "FONT..........=(NULL)", "MAP_ICON_WALL.=(NULL)", "MAP_ICON_FLOOR=(NULL)", ""}));
  EXPECT_EQ(lines[20], "NAME=(WALLSET_TWO)");
  EXPECT_EQ(lines[39], "");
}

TEST_F(VyrTextWriterResourcesTest, MethodsAndSpellsWriteEveryOptionInOrder) {
  const int16_t zap = Sound("SOUND_ZAP");
  ModuleMethodRecord* method = New(methods);
  method->uniqueId = Id("ATTACK_METHOD_ZAP");
  std::string name = "ZAP";
  method->name = name.data();
  // Type 0 has no word for a method and comes out as question marks, while the references set to
  // -1 below come out as NULL.
  method->type = 0;
  method->action = -1;
  method->actionObject1 = -1;
  // The action takes two objects, and only the second is set, so the gem must appear in the third
  // place of ACTION and not move up.
  method->actionObject2 = Number(Named("MISC_GEM", ObjectKindStandard));
  method->strength = 25;
  method->level = 3;
  method->energy = -4;
  method->time = 12;
  method->chargesUsed = 1;
  method->manaUsed = 6;
  method->successSound = zap;
  method->failureSound = -1;
  methodList = {method};
  Lend(module->addedMethods, module->addedMethodCount, methodList);
  EXPECT_EQ(Written(SMTMethods),
            (Lines{"ADD\t\tATTACK_METHOD_ZAP\t\t\tNAME=(ZAP)\tTYPE=(?\?\?)\tACTION=(NULL,NULL,MISC_GEM)\t"
                   "STRENGTH=(25)\tLEVEL=(3)\tENERGY=(-4)\tTIME=(12)\tCHARGES_USED=(1)\tMANA_USED=(6)\t"
                   "SOUNDS=(SUCCESS:SOUND_ZAP,FAILURE:NULL)\t",
                   ""}));

  // By runes: element, form and alignment codes of 4 bits each; 0 is none.
  const struct {
    // The lowest digit comes first: 0x654 is 4, 5, 6 and gives TIR, FEL, KIV. An empty first place
    // still leaves its comma when a rune follows, as in 0x020, but an empty second place leaves
    // none. In 0x307 the element 7 has no word and the form is 0, so only the comma and SURA,
    // alignment 3, remain.
    int32_t runes;
    const char* option;
  } runeCases[] = {{0x021, "RUNES=(KE,NI)"}, {0x020, "RUNES=(,NI)"}, {0x654, "RUNES=(TIR,FEL,KIV)"},
                   {0x307, "RUNES=(,SURA)"}, {0x000, "RUNES=()"}};
  const int16_t castAny = Id("CAST_ANY");
  for (const auto& runeCase : runeCases) {
    // This destroys the record of the case before, which the module lists until Lend is called
    // below; nothing reads the module's list in between.
    spells.clear();
    ModuleSpellRecord* spell = New(spells);
    spell->add = 1;
    spell->uniqueId = castAny;
    spell->name = name.data();
    spell->runes = runeCase.runes;
    spell->type = 4;
    spell->action = -1;
    spell->actionObject1 = spell->actionObject2 = -1;
    for (int i = 0; i < SpellSoundCount; ++i) {
      // The first two of six cast sounds are set, so the line shows both a sound and the NULL of
      // an empty place.
      spell->castSounds[i] = i < 2 ? zap : -1;
      spell->failureSounds[i] = -1;
      // A different time for each place, 0 to 50 in steps of 10, shows that they are written in
      // order.
      spell->times[i] = static_cast<int16_t>(10 * i);
    }
    spellList = {spell};
    Lend(module->addedSpells, module->addedSpellCount, spellList);
    // Spell lines have one tab after ADD where the other sections have two, so the ID starts at 6,
    // ends at 14, and takes five tabs to column 42. On a failure the runes are printed in decimal:
    // 0x021 shows as 33.
    EXPECT_EQ(Written(SMTSpells)[0],
              std::string("ADD\tCAST_ANY\t\t\t\t\tNAME=(ZAP)\t") + runeCase.option +
                  "\tTYPE=(WIZARD)\tACTION=(NULL,NULL,NULL)\t"
                  "CAST_SOUNDS=(SOUND_ZAP,SOUND_ZAP,NULL,NULL,NULL,NULL)\t"
                  "FAIL_SOUNDS=(NULL,NULL,NULL,NULL,NULL,NULL)\tTIME=(0,10,20,30,40,50)\t")
        << runeCase.runes;
  }
}

}  // namespace
