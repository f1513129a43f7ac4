/*
 * Builds whole module files and saved games in older formats, writes them to disk and loads them
 * back through the module. WriteFile gathers header, party, resource and state blocks into one
 * bundle; ExpectStateOfTheFile then checks what both kinds of file have in common, and the tests
 * add what is particular to each kind. The header's difficulty comes from storedDifficulty, so a
 * test that wants another value sets it before calling WriteFile. Expected values depend on the
 * version, because older files lack some fields or hold them in another form.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <cstring>
#include <string>

#include "data/convert/VyrConvertText.h"
#include "module/save/VyrModuleFile.h"
#include "module/save/tests/VyrModuleOldFileFixture.h"
#include "support/utilB.h"

VYR_TRACE_MODULE("VyrModuleOldFileLoadTest")

namespace {

// Both whole-file tests walk this list. The gaps, such as 23 to 26, are versions these loops do
// not try.
constexpr int acceptedVersions[] = {22, 27, 29, 33, 35, 36, 37, 38, 39, 40,
                                    41, 42, 43, 44, 45, 46, 47, 48, 49};

// Whole files of older versions, built block by block from the writers the
// block tests use, loaded through the same entry the game uses.
class VyrModuleOldFileLoadTest : public VyrModuleOldFileFixture {
 protected:
  using Writer = void (*)(utilMemBlock&, int);

  VyrModuleOldFileLoadTest() {
    for (const char* name : ModuleFileText::OldPlaylistSounds) {
      data->CreateNewSound(convert->AddUniqueID(name, -1));
    }
  }

  // Gives the writer an empty block of its own and copies the result behind what the target
  // already holds, so several writers can share one block of the bundle in call order.
  static void Append(utilMemBlock& to, Writer write, int version) {
    utilMemBlock part;
    write(part, version);
    to.WriteBytes(part.GetStart(), part.GetLength());
  }

  // The header of either form: the difficulty as the version stores it (3
  // unless a test says otherwise), rating 7 from 39.
  void WriteHeader(utilMemBlock& block, int version, bool isSave) const {
    block.WriteString("Old crypt");
    if (isSave) {
      block.WriteString("Before the stairs");
    } else {
      block.WriteInt(4);
    }
    // The rating sits before the difficulty, so a reader that misjudges the version would take the
    // 7 for the difficulty.
    if (version >= 39) block.WriteInt(7);
    block.WriteInt(storedDifficulty);
  }

  std::string WriteFile(int version, bool isSave) {
    utilMemBlock header;
    WriteHeader(header, version, isSave);
    utilMemBlock party;
    WriteOldParty(party, version);
    utilMemBlock resources;
    // The order of both writer lists is the order of the bytes in the block; there are no names
    // between the parts to find them by.
    for (Writer write : {WriteOldResources, WriteOldHighScores, WriteOldHints, WriteOldOptions}) {
      Append(resources, write, version);
    }
    utilMemBlock state;
    for (Writer write : {WriteOldLevel, WriteOldPool, WriteOldQueues}) {
      Append(state, write, version);
    }
    utilMemBlock items;
    // The count of 2 has to match the records WriteStandards produces: the chest, item 9, and the
    // rock, item 10.
    WriteOldItems(items, version, *convert, 2, WriteStandards);
    state.WriteBytes(items.GetStart(), items.GetLength());

    utilB bundle;
    bundle.AddBlock(header, ModuleFileText::BlockHeader);
    // The pairs hold pointers so that Pack works on the blocks built above and not on copies. The
    // header is added without packing, and a saved game leaves out the resources.
    for (auto [block, name] : {std::pair{&party, ModuleFileText::BlockParty},
                               std::pair{&resources, ModuleFileText::BlockModule},
                               std::pair{&state, ModuleFileText::BlockState}}) {
      if (isSave && block == &resources) continue;
      EXPECT_TRUE(block->Pack());
      bundle.AddBlock(*block, name);
    }
    char identifier[8];
    // Eight bytes hold a prefix of up to five characters, two version digits and the terminator; a
    // longer prefix would cut the version short.
    snprintf(identifier, sizeof identifier, "%s%02d",
             isSave ? ModuleFileText::SavePrefix : ModuleFileText::ModulePrefix, version);
    bundle.SetIdentifier(identifier);
    const std::string path = folder / (std::string(identifier) + (isSave ? ".SAV" : ".VYR"));
    // An ASSERT needs a function returning void, so this one, which returns the path, uses EXPECT
    // and carries on after a failure.
    EXPECT_EQ(0, bundle.SaveToFile(path.c_str()));
    return path;
  }

  int32_t storedDifficulty = 3;

  // What every block of the file left in the module, as the version stores it.
  void ExpectStateOfTheFile(int version) {
    // Before 38 the stored difficulty is doubled: 3 becomes 6. Before 39 the rating takes the
    // loaded difficulty, so version 37 gives a rating of 6 and version 38 gives 3.
    EXPECT_EQ(version >= 38 ? 3 : 6, module->difficulty);
    EXPECT_EQ(version >= 39 ? 7 : module->difficulty, module->rating);
    // A failed ASSERT leaves this helper but not the test that called it, which goes on with its
    // own checks.
    ASSERT_EQ(1, module->levelCount);
    EXPECT_EQ(10, module->levels[0]->firstItem[1]);
    EXPECT_EQ(Number("ROCK"), module->items[10].object);
    EXPECT_EQ(Number("CHEST"), module->items[9].object);
    ASSERT_NE(nullptr, module->party.members[0]);
    EXPECT_STREQ("Ann", module->party.members[0]->name);
    // Members store their bones from 35; older ones take the default.
    EXPECT_EQ(Number(version >= 35 ? "ROCK" : "MISC_BONES"), module->party.members[0]->bones);
    EXPECT_EQ(1, module->characterCount);
  }
};

TEST_F(VyrModuleOldFileLoadTest, ModuleOfEveryAcceptedVersionLoads) {
  for (int version : acceptedVersions) {
    SCOPED_TRACE(version);
    const std::string path = WriteFile(version, false);
    ASSERT_EQ(0, module->LoadModule(path.c_str()));
    EXPECT_EQ(0, module->loadedFromSave);
    EXPECT_STREQ("Old crypt", module->name);
    EXPECT_EQ(4, module->questNumber);
    ExpectStateOfTheFile(version);
    // High scores, hints and options come from the resource block, which a saved game lacks, so
    // they are checked in this test alone.
    EXPECT_EQ(1000, module->highScores[0].score);
    EXPECT_EQ(version >= 38 ? 80 : 100, module->highScores[0].scoreFactor);
    EXPECT_EQ(1, module->locationHintCount);
    EXPECT_STREQ("Crypt", module->title);
    EXPECT_EQ(version >= 49 ? 4 : 5, module->reincarnateStats);
    ASSERT_EQ(1, module->addedPlaylistCount);
    EXPECT_EQ(version >= 35 ? 2 : 4, module->addedPlaylists[0]->playlistLength);
  }
}

TEST_F(VyrModuleOldFileLoadTest, SavedGameOfEveryAcceptedVersionLoadsAndPeeks) {
  for (int version : acceptedVersions) {
    SCOPED_TRACE(version);
    const std::string path = WriteFile(version, true);
    ASSERT_EQ(0, module->LoadSavedGame(path.c_str()));
    EXPECT_EQ(1, module->loadedFromSave);
    EXPECT_STREQ("Before the stairs", module->saveDescription);
    ExpectStateOfTheFile(version);

    // The second half opens the same file again and reads its party into a record outside the
    // module. Zeroing the record first makes its member pointers start as null, and the test
    // itself releases what was read.
    utilB bundle;
    ASSERT_EQ(0, bundle.Create(path.c_str()));
    PartyRecord peeked;
    memset(&peeked, 0, sizeof peeked);
    ASSERT_TRUE(module->DIOLPP(bundle, peeked));
    ASSERT_NE(nullptr, peeked.members[0]);
    EXPECT_STREQ("Ann", peeked.members[0]->name);
    for (CharacterRecord*& member : peeked.members) module->FreeCharacter(member);
    module->FreeStatsData(peeked);
  }
}

// Files older than the full difficulty store it halved; one that does not
// double within the field is corrupt, like the other out-of-range fields.
TEST_F(VyrModuleOldFileLoadTest, HalvedDifficultyThatCannotDoubleIsCorrupt) {
  // Twice 1291780607 is 2583561214, above INT32_MAX; wrapped to 32 bits it would be -1711406082.
  // The negative values go past INT32_MIN in the same way.
  for (int32_t stored : {1291780607, INT32_MAX, -1291780607, INT32_MIN}) {
    SCOPED_TRACE(stored);
    storedDifficulty = stored;
    EXPECT_EQ(utilBCorrupt, module->LoadModule(WriteFile(37, false).c_str()));
    EXPECT_EQ(utilBCorrupt, module->LoadSavedGame(WriteFile(37, true).c_str()));
  }
  // The largest that doubles still loads; a saved game holds only the range
  // the damage factors allow.
  storedDifficulty = INT32_MAX / 2;
  // INT32_MAX / 2 is 1073741823, which doubles to 2147483646, one below the limit. The module
  // accepts that, the saved game does not.
  ASSERT_EQ(utilBLoaded, module->LoadModule(WriteFile(37, false).c_str()));
  EXPECT_EQ(INT32_MAX - 1, module->difficulty);
  EXPECT_EQ(utilBCorrupt, module->LoadSavedGame(WriteFile(37, true).c_str()));
  storedDifficulty = 600;
  ASSERT_EQ(utilBLoaded, module->LoadSavedGame(WriteFile(37, true).c_str()));
  EXPECT_EQ(1200, module->difficulty);
}

}  // namespace
