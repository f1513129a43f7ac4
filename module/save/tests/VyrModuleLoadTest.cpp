/*
 * Checks the saving and loading of modules and games by round trips: a scene is built, dumped as
 * text, written to a temporary folder, read into a fresh module and dumped again, and the two
 * dumps are compared. Damaged, foreign and unreadable files are made from good ones, and each load
 * must give its result code: 1 for a file that is not there, 3 for corrupt contents, 8 for a wrong
 * type or version. Two further fixtures build on the first, one for champions' portraits made by
 * the host and one for a module's added resources. A game file is loaded over a module loaded
 * before it, except in the portrait tests.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <sstream>

#include "module/save/VyrModuleFile.h"
#include "module/tests/VyrModuleFileFixture.h"
#include "support/utilB.h"
#include "support/utilText.h"

VYR_TRACE_MODULE("VyrModuleLoadTest")

namespace {

// The identifiers of this build's version and of the next one, which no
// build before it may accept.
std::string Identifier(const char* prefix, int version) { return prefix + std::to_string(version); }
const std::string currentModule = Identifier(ModuleFileText::ModulePrefix, ModuleFileVersion);
const std::string currentSave = Identifier(ModuleFileText::SavePrefix, ModuleFileVersion);
const std::string nextModule = Identifier(ModuleFileText::ModulePrefix, ModuleFileVersion + 1);

// Sorting makes two dumps compare equal whatever the order of their lines, while a line that is
// lost or doubled still shows, because duplicates are kept: the lines b, a, b give a, b, b.
std::vector<std::string> SortedLines(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  std::sort(lines.begin(), lines.end());
  return lines;
}

class VyrModuleLoadTest : public VyrModuleFileFixture {
 protected:
  // A failed save is recorded with EXPECT, since ASSERT cannot be used in a function that returns
  // a value. The path is returned even then, so the caller's load runs on whatever lies there.
  std::string SaveModule(VyrModule& from, const char* name) {
    const std::string path = folder / name;
    EXPECT_EQ(0, from.SaveModuleFile(path.c_str()));
    return path;
  }
  // Besides writing the file, a successful save changes the module it is given: loadedFromSave is
  // 1 afterwards. Tests that check that mark must allow for it.
  std::string SaveGame(VyrModule& from, const char* name) {
    const std::string path = folder / name;
    EXPECT_EQ(0, from.SaveGameFile(path.c_str()));
    return path;
  }

  // Rewrites one block of a saved file through the callback, packed again when it was.
  template <typename Change>
  void RewriteBlock(const std::string& path, const char* name, bool packed, Change change) {
    utilB original;
    // A failed ASSERT leaves only this helper, not the test that called it. As the file is written
    // in the last step, a failure before that leaves it as it was.
    ASSERT_EQ(0, original.Create(path.c_str()));
    utilB rewritten;
    // The identifier has to be carried over. The callers expect result 3 for the block's contents,
    // and a file with another identifier would be refused earlier with 8.
    rewritten.SetIdentifier(original.GetIdentifier());
    for (int slot = 0; slot < original.GetCount(); ++slot) {
      utilMemBlock* block = original.GetBlock(slot);
      // Blocks that do not match are copied as they are and in their old order. A name that
      // matches no block leaves the contents unchanged and reports nothing, so callers must spell
      // it exactly.
      if (strcmp(original.GetName(slot), name) == 0) {
        if (packed) {
          ASSERT_TRUE(block->Expand());
        }
        // The bytes are taken only after Expand, so the callback works on plain contents at known
        // offsets. They go into a string because the callback may shorten or replace them, not
        // just overwrite single bytes.
        std::string bytes(reinterpret_cast<const char*>(block->GetStart()), block->GetLength());
        change(bytes);
        utilMemBlock changed;
        changed.CreateFromMemory(bytes.data(), static_cast<uint32_t>(bytes.size()));
        // Packing again keeps the block in the form the loader expects, so that the damage is met
        // while the contents are read and not while they are unpacked.
        if (packed) {
          ASSERT_TRUE(changed.Pack());
        }
        rewritten.AddBlock(changed, name);
      } else {
        rewritten.AddBlock(*block, original.GetName(slot));
      }
    }
    ASSERT_EQ(0, rewritten.SaveToFile(path.c_str()));
  }
};

TEST_F(VyrModuleLoadTest, ModuleFileRestoresEveryStoredRecord) {
  BuildScene();
  const std::string original = DumpModule(*module);
  Loaded once = Fresh();
  ASSERT_EQ(0, once.module->LoadModule(SaveModule(*module, "Test.VYR").c_str()));
  EXPECT_EQ(0, once.module->loadedFromSave);
  // Statistics and the two sound queues come back reversed, so only a
  // second round trip restores their order.
  EXPECT_EQ(SortedLines(original), SortedLines(DumpModule(*once.module)));
  Loaded twice = Fresh();
  // This saves the module that was read, not the first one. A list A, B, C is C, B, A after the
  // first trip and A, B, C after the second, so the dumps can now be compared without sorting.
  ASSERT_EQ(0, twice.module->LoadModule(SaveModule(*once.module, "Again.VYR").c_str()));
  EXPECT_EQ(original, DumpModule(*twice.module));
}

TEST_F(VyrModuleLoadTest, SavedGameRestoresTheGameAfterPlay) {
  BuildScene();
  // The module is written before anything is played. The changes below are therefore not in this
  // file, and a load that shows them must have taken them from the saved game.
  const std::string modulePath = SaveModule(*module, "Test.VYR");
  VyrModule& m = *module;
  uint8_t x = 7, y = 8, level = 0;
  // The rock is taken off its old tile at 7, 8 before it is put on the tile at 10, 9, so that it
  // never lies in two places at once.
  m.RemoveItemFromTile(rock, x, y, level);
  m.AddItemToTile(rock, 10, 9, 0, TilePositionSoutheast, false);
  m.items[lever].Wall()->switched = 1;
  m.items[lever].Wall()->inactive = 1;
  m.items[mirror].Wall()->mirrorCharacter = 2;
  TriggerQueueNode* queued = Zeroed<TriggerQueueNode>(VyrCategoryQueue);
  queued->kind = TriggerQueueShooter;
  queued->target = &m.items[lever];
  queued->contextTarget = &m.items[rock];
  // The node goes behind the second one of the queue, so the scene has to provide at least two
  // nodes here.
  m.triggerQueue->next->next = queued;
  // Each Push is followed by lines that fill the new node through the list's head pointer, so
  // nothing may be pushed to the same list in between.
  Push(m.soundQueue);
  m.soundQueue->sound = data->sounds.records[Sound("SOUND_B")];
  Push(m.playingQueue);
  m.playingQueue->playing = data->sounds.records[Sound("SOUND_A")];
  m.playingQueue->stop = 1;
  Push(m.party.attackStats);
  m.party.attackStats->object = Number("MONSTER");
  m.party.attackStats->counts[2] = 8;
  m.party.secondsPlayed = 3600;
  m.saveDescription = Copy("By the lever", VyrCategoryModuleText);
  const std::string played = DumpModule(m);

  Loaded game = Fresh();
  ASSERT_EQ(0, game.module->LoadModule(modulePath.c_str()));
  ASSERT_EQ(0, game.module->LoadSavedGame(SaveGame(m, "Game.SAV").c_str()));
  EXPECT_EQ(1, game.module->loadedFromSave);
  EXPECT_EQ(1, game.module->items[lever].Wall()->switched);
  EXPECT_EQ(SortedLines(played), SortedLines(DumpModule(*game.module)));

  Loaded again = Fresh();
  ASSERT_EQ(0, again.module->LoadModule(modulePath.c_str()));
  // The game that was read is saved and read once more over a fresh module. Lists reversed by the
  // first load are turned back by the second, which allows the exact comparison.
  ASSERT_EQ(0, again.module->LoadSavedGame(SaveGame(*game.module, "Again.SAV").c_str()));
  EXPECT_EQ(played, DumpModule(*again.module));
}

TEST_F(VyrModuleLoadTest, SavedGameOfItsOwnModuleKeepsTheModulesData) {
  BuildScene();
  const std::string modulePath = SaveModule(*module, "Test.VYR");
  Loaded game = Fresh();
  ASSERT_EQ(0, game.module->LoadModule(modulePath.c_str()));
  const std::string savePath = SaveGame(*game.module, "Game.SAV");
  EXPECT_EQ(1, game.module->loadedFromSave);
  ASSERT_EQ(0, game.module->LoadSavedGame(savePath.c_str()));
  // The second load runs over what the first one left. Data added instead of replaced would show
  // here, for example as two object hints where one is expected.
  ASSERT_EQ(0, game.module->LoadSavedGame(savePath.c_str()));
  EXPECT_STREQ("The Test Crypt", game.module->name);
  EXPECT_EQ(1, game.module->objectHintCount);
  // These are the factors of difficulty 600 in the table of DifficultyGivesTheDamageFactors, so
  // the difficulty must survive the loads too.
  EXPECT_EQ(55, game.module->damageDealtFactor);
  EXPECT_EQ(181, game.module->damageTakenFactor);
}

// A game loaded again keeps its members' IDs; a party read into a record of
// its own always gets free numbered variants.
TEST_F(VyrModuleLoadTest, ALoadedGameKeepsItsMembersIDs) {
  BuildScene();
  Loaded game = Fresh();
  ASSERT_EQ(0, game.module->LoadModule(SaveModule(*module, "Test.VYR").c_str()));
  const std::string savePath = SaveGame(*game.module, "Game.SAV");
  VyrModule& m = *game.module;
  // IDs are compared as text, because a variant such as HERO_2 is a different ID and its text
  // shows which one was given.
  auto idText = [&](const CharacterRecord* c) { return std::string(m.VerifyIdText(c->uniqueId)); };
  // Repeating the load shows that the party being replaced does not block its own IDs. If it did,
  // a later turn would read HERO_2 instead of HERO.
  for (int load = 0; load < 3; ++load) {
    ASSERT_EQ(0, m.LoadSavedGame(savePath.c_str()));
    EXPECT_EQ("HERO", idText(m.party.members[0])) << load;
    EXPECT_EQ("ROGUE", idText(m.party.members[2])) << load;
    EXPECT_EQ("SAGE", idText(m.characters[0])) << load;
  }

  // Read into records of their own (as the party maker reads saved games),
  // the champions of each reading are characters of their own.
  utilB bundle;
  ASSERT_EQ(0, bundle.Create(savePath.c_str()));
  // The first reading gets _2 and the second _3, although the characters of the first are freed
  // before the second begins. A variant once given out is not used again here.
  for (const char* variant : {"_2", "_3"}) {
    PartyRecord other{};
    ASSERT_TRUE(m.DIOLPP(bundle, other));
    EXPECT_EQ(std::string("HERO") + variant, idText(other.members[0]));
    EXPECT_EQ(std::string("ROGUE") + variant, idText(other.members[2]));
    // A party read into a separate record belongs to the caller. Its characters and its statistics
    // lists are released by separate calls, and both are needed.
    for (CharacterRecord*& member : other.members) m.FreeCharacter(member);
    m.FreeStatsData(other);
  }

  // Two members of one ID are two characters after the load (the second
  // takes the first free variant).
  m.party.members[2]->uniqueId = m.party.members[0]->uniqueId;
  ASSERT_EQ(0, m.LoadSavedGame(SaveGame(m, "Twins.SAV").c_str()));
  EXPECT_EQ("HERO", idText(m.party.members[0]));
  // HERO is held by member 0, and _2 and _3 were used up by the two readings above, so the first
  // free variant is _4. Changing the number of readings changes this expectation.
  EXPECT_EQ("HERO_4", idText(m.party.members[2]));
}

TEST_F(VyrModuleLoadTest, AStatisticsListReadsBackReversed) {
  BuildScene();
  utilB bundle;
  ASSERT_EQ(0, bundle.Create(SaveGame(*module, "Game.SAV").c_str()));
  // Read without resolving, the nodes are told apart by their counts.
  std::vector<int32_t> stored;
  for (const MonsterStat* node = module->party.monsterStats; node != nullptr; node = node->next) {
    stored.push_back(node->killed);
  }
  // The counts must differ, or a reversed list could not be told from an unchanged one. Pinning
  // them to 0 and 2 stops the test at once if the scene changes; the list read back must then be
  // 2, 0.
  ASSERT_EQ(stored, (std::vector<int32_t>{0, 2}));
  PartyRecord read{};
  ASSERT_TRUE(module->DIOLPP(bundle, read));
  std::vector<int32_t> back;
  for (const MonsterStat* node = read.monsterStats; node != nullptr; node = node->next) back.push_back(node->killed);
  EXPECT_EQ(back, std::vector<int32_t>(stored.rbegin(), stored.rend()));
  for (CharacterRecord*& member : read.members) module->FreeCharacter(member);
  module->FreeStatsData(read);
}

TEST_F(VyrModuleLoadTest, WrongTypeVersionOrChecksumIsRefused) {
  BuildScene();
  const std::string modulePath = SaveModule(*module, "Test.VYR");
  const std::string gamePath = SaveGame(*module, "Game.SAV");
  Loaded loaded = Fresh();
  EXPECT_EQ(8, loaded.module->LoadModule(gamePath.c_str()));
  EXPECT_EQ(8, loaded.module->LoadSavedGame(modulePath.c_str()));
  EXPECT_EQ(1, loaded.module->LoadModule((folder / "Missing.VYR").c_str()));

  // The bundle is read anew for each identifier, so nothing but the identifier differs from a good
  // file. The last one is the current identifier with a digit added, which a comparison of only
  // the leading characters would accept.
  for (const std::string& identifier : {nextModule, std::string("VYRMV21"), std::string("VYRMV23"),
                                        std::string("VYRMV34"), currentModule + "0"}) {
    SCOPED_TRACE(identifier);
    utilB bundle;
    ASSERT_EQ(0, bundle.Create(modulePath.c_str()));
    bundle.SetIdentifier(identifier.c_str());
    const std::string path = folder / "Other.VYR";
    ASSERT_EQ(0, bundle.SaveToFile(path.c_str()));
    EXPECT_EQ(8, loaded.module->LoadModule(path.c_str()));
  }

  std::string bytes = TempFolder::Read(modulePath);
  // Flipping all eight bits guarantees that the byte changes, whatever its value was.
  bytes[bytes.size() / 2] = static_cast<char>(bytes[bytes.size() / 2] ^ 0xFF);
  EXPECT_EQ(3, loaded.module->LoadModule(folder.Write("Bad.VYR", bytes).c_str()));
  // No load has succeeded on this module, and after the failed one it must still be empty: no
  // levels and no party member.
  EXPECT_EQ(0, loaded.module->levelCount);
  EXPECT_EQ(nullptr, loaded.module->party.members[0]);
}

TEST_F(VyrModuleLoadTest, TruncatedOrMissingBlocksGiveTheCorruptResult) {
  BuildScene();
  const std::string modulePath = SaveModule(*module, "Test.VYR");
  const std::string saved = TempFolder::Read(modulePath);
  struct Case {
    const char* block;
    bool packed;
  };
  for (const Case& c : {Case{"PTY", true}, Case{"MOD", true}, Case{"SAV", true}}) {
    utilB bundle;
    ASSERT_EQ(0, bundle.Create(modulePath.c_str()));
    utilMemBlock* block = bundle.FindBlock(c.block);
    ASSERT_NE(nullptr, block);
    // This bundle only serves to measure. The cuts are made in the unpacked contents, so the
    // length has to be taken after Expand.
    ASSERT_TRUE(block->Expand());
    const size_t length = block->GetLength();
    // A block of 300 bytes would be cut to 0, 1, 100, 150 and 299 bytes. The last cut loses a
    // single byte, so the loader has to notice even a block that is almost whole.
    for (size_t cut : {size_t{0}, size_t{1}, length / 3, length / 2, length - 1}) {
      SCOPED_TRACE(std::string(c.block) + " cut at " + std::to_string(cut));
      // RewriteBlock changes the file in place, so each cut starts from a new copy of the good
      // file.
      const std::string path = folder.Write("Cut.VYR", saved);
      RewriteBlock(path, c.block, c.packed, [&](std::string& bytes) { bytes.resize(cut); });
      Loaded loaded = Fresh();
      EXPECT_EQ(3, loaded.module->LoadModule(path.c_str()));
      // The name must be null after the failure, even when the damaged block is not the one read
      // first: a load that fails leaves no partly read module behind.
      EXPECT_EQ(nullptr, loaded.module->name);
    }
  }
  const std::string path = folder.Write("NoParty.VYR", saved);
  RewriteBlock(path, "PTY", true, [](std::string& bytes) { bytes = "x"; });
  Loaded loaded = Fresh();
  EXPECT_EQ(3, loaded.module->LoadModule(path.c_str()));
}

TEST_F(VyrModuleLoadTest, OutOfRangeNumbersInBlocksGiveTheCorruptResult) {
  BuildScene();
  const std::string modulePath = SaveModule(*module, "Test.VYR");
  const std::string saved = TempFolder::Read(modulePath);
  // The items section ends with the last item: overwrite its slot number,
  // found by searching for the number written little-endian after the count.
  struct Case {
    const char* name;
    std::function<void(std::string&)> change;
  };
  // The changes go to fixed offsets in the unpacked block: 4 bytes of level count, 6 of three
  // 16-bit numbers, 10 for the wallset's name with its terminator and 4 for two 16-bit offsets,
  // which puts the width at 24. A new field in the level's layout or a wallset name of another
  // length moves these places.
  const std::vector<Case> cases = {
      {"level count", [](std::string& b) { b[0] = '\x7f'; }},
      {"level width zero", [](std::string& b) { b[4 + 6 + 10 + 4] = 0; }},
      {"first item past the table",
       [](std::string& b) {
         // After the width come the height and two flags, so the first cell starts at 28. Its
         // first byte is the cell's own, and the 16-bit number of its first item follows.
         const size_t cells = 4 + 6 + 10 + 4 + 4;
         // Low byte first, 0x30 and 0x75 make 0x7530, which is 30000 and far more items than the
         // scene has.
         b[cells + 1] = '\x30';
         b[cells + 2] = '\x75';
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const std::string path = folder.Write("Bad.VYR", saved);
    RewriteBlock(path, "SAV", true, c.change);
    Loaded loaded = Fresh();
    EXPECT_EQ(3, loaded.module->LoadModule(path.c_str()));
  }
}

// A place that holds items may name an object of any kind: a saved game or
// a compiled module whose slot, mouse hand, content place or carried place
// names a cloud or a monster loads with it there, as the dump shows, and
// the file stays as it was. (The files keep no slots for the champions in
// mirrors.)
TEST_F(VyrModuleLoadTest, APlaceHoldingAnObjectOfAnyKindLoads) {
  BuildScene();
  const std::string modulePath = SaveModule(*module, "Test.VYR");
  VyrModule& m = *module;
  struct Case {
    const char* place;
    // Points into the live scene, so the loop below can put an item in the place and clear it
    // again. The pointers are taken once and used after new items are made.
    int16_t* slot;
  };
  const Case places[] = {
      {"member slot", &m.party.members[0]->slots[13]},
      {"mouse hand", &m.party.mouseItem},
      {"chest content", &m.items[chest].Standard()->contents[6]},
      {"monster carried", &m.items[monster].Monster()->carried[3]},
  };
  for (const Case& c : places) {
    for (const char* type : {"CLOUD", "MONSTER", "ROCK"}) {
      SCOPED_TRACE(std::string(c.place) + " holds " + type);
      // The new item lies on no tile; the place under test is the only thing that names it.
      const int16_t held = m.CreateNewItem(Object(type));
      *c.slot = held;
      const std::string played = DumpModule(m);
      const std::string game = SaveGame(m, "Game.SAV");
      // Read before the loads, so that the comparison below shows that loading a game does not
      // write to its file.
      const std::string gameBytes = TempFolder::Read(game);
      Loaded loaded = Fresh();
      // This module file was written before the held item was made, so the item can only come from
      // the saved game.
      ASSERT_EQ(0, loaded.module->LoadModule(modulePath.c_str()));
      ASSERT_EQ(0, loaded.module->LoadSavedGame(game.c_str()));
      EXPECT_EQ(SortedLines(played), SortedLines(DumpModule(*loaded.module)));
      EXPECT_EQ(gameBytes, TempFolder::Read(game));
      Loaded compiled = Fresh();
      ASSERT_EQ(0, compiled.module->LoadModule(SaveModule(m, "Held.VYR").c_str()));
      // The item must keep its number through the module file, since the place that holds it
      // refers to it by that number.
      EXPECT_EQ(compiled.module->items[held].object, m.items[held].object);
      *c.slot = 0;
      // The place has been cleared before the item is destroyed, so nothing names the number any
      // more and the next turn starts from the same scene.
      m.DestroyItem(held, false);
    }
  }
}

TEST_F(VyrModuleLoadTest, FailedSaveLeavesTheOldFile) {
  BuildScene();
  const std::string path = SaveModule(*module, "Test.VYR");
  const std::string before = TempFolder::Read(path);
  // Level numbers are bytes in the files: more levels cannot be written.
  while (module->levelCount <= 255) AddLevel(11, 11);
  // The loop ends with 256 levels, one more than the largest byte value 255 can count.
  EXPECT_EQ(1, module->SaveModuleFile(path.c_str()));
  // The game is saved to the module's path on purpose: the comparison below then covers both kinds
  // of save with one file.
  EXPECT_EQ(1, module->SaveGameFile(path.c_str()));
  EXPECT_EQ(before, TempFolder::Read(path));
  EXPECT_EQ(1, module->SaveModuleFile((folder / "missing/Test.VYR").c_str()));
}

TEST_F(VyrModuleLoadTest, OnlyAGameThatWasWrittenCountsAsSaved) {
  BuildScene();
  ASSERT_EQ(0, module->loadedFromSave);
  // The folder does not exist, so the file cannot be written, and the failed save must not set the
  // mark.
  EXPECT_EQ(1, module->SaveGameFile((folder / "missing/Game.SAV").c_str()));
  EXPECT_EQ(0, module->loadedFromSave);
  SaveGame(*module, "Game.SAV");
  EXPECT_EQ(1, module->loadedFromSave);
  // A later failed save keeps the mark of the earlier one.
  EXPECT_EQ(1, module->SaveGameFile((folder / "missing/Game.SAV").c_str()));
  EXPECT_EQ(1, module->loadedFromSave);
}

TEST_F(VyrModuleLoadTest, TextNamesAndVersionsOfIdentifiers) {
  // The ending is compared without regard to case, and only the last three characters count, so a
  // bare txt without a dot is accepted too.
  for (const char* name : {"a.txt", "Dungeon.TxT", "x.TXT", "txt"}) EXPECT_TRUE(IsFileText(name)) << name;
  for (const char* name : {"a.VYR", "tx", "", "a.txt.bak"}) EXPECT_FALSE(IsFileText(name)) << name;
  // The files beside a dungeon's own take its path but the last three characters.
  const struct {
    const char* path;
    const char* ending;
    const char* named;
  } endings[] = {{"Modules/Pit.txt", "VYR", "Modules/Pit.VYR"},
                 {"Modules/Pit.TXT", "log", "Modules/Pit.log"},
                 {"Modules/Pit.VYR", "SV3", "Modules/Pit.SV3"},
                 {"ab", "log", "log"},
                 {nullptr, "VYR", "VYR"}};
  // The last three characters are replaced and the dot stays: Modules/Pit.txt becomes Modules/Pit.
  // and then Modules/Pit.VYR. A path of fewer than three characters, or none, gives the ending
  // alone.
  for (const auto& e : endings) {
    EXPECT_EQ(FilePathWithEnding(e.path, e.ending), e.named) << utilTextOrEmpty(e.path);
  }
  struct Case {
    std::string identifier;
    int version;
  };
  const std::string number = std::to_string(ModuleFileVersion);
  // Not every number between 22 and the current version is known: 23 and 34 give -1, just as 21
  // and the next version do. Both prefixes are accepted, but only in capitals.
  for (const Case& c : {Case{"VYRSV22", 22}, Case{"VYRMV41", 41}, Case{"VYRSV41", 41},
                        Case{currentModule, ModuleFileVersion}, Case{currentSave, ModuleFileVersion},
                        Case{"VYRMV36", 36}, Case{currentModule + "0", -1}, Case{nextModule, -1},
                        Case{"VYRMV21", -1}, Case{"VYRMV23", -1}, Case{"VYRMV34", -1},
                        Case{"VYRXV" + number, -1}, Case{"vyrmv" + number, -1}}) {
    EXPECT_EQ(c.version, GetFileVersion(c.identifier.c_str())) << c.identifier;
    // An unknown version is -1 and so falls below 22, the lowest version accepted. The two
    // functions must therefore agree on each identifier.
    EXPECT_EQ(c.version >= 22, IsFileVersionSupported(c.identifier.c_str())) << c.identifier;
  }
}

TEST_F(VyrModuleLoadTest, DifficultyGivesTheDamageFactors) {
  struct Case {
    int32_t difficulty;
    int32_t dealt;
    int32_t taken;
  };
  // The expected numbers fit dealt = 100 - 90 * difficulty / 1200 and taken = 10000 / dealt,
  // rounded down: 600 gives 100 - 45 = 55 and 10000 / 55 = 181.
  for (const Case& c : {Case{0, 100, 100}, Case{1200, 10, 1000}, Case{600, 55, 181}}) {
    utilMemBlock block;
    block.WriteString("Module");
    block.WriteString("Saved");
    block.WriteInt(500);
    block.WriteInt(c.difficulty);
    // Writing leaves the position at the end of the block, so it has to go back to the start
    // before the header is read.
    block.SetPosition(0);
    ASSERT_TRUE(module->DIOLSH(block, ModuleFileVersion));
    EXPECT_EQ(c.dealt, module->damageDealtFactor);
    EXPECT_EQ(c.taken, module->damageTakenFactor);
    EXPECT_EQ(500, module->rating);
  }
  utilMemBlock bad;
  bad.WriteString("Module");
  bad.WriteString("Saved");
  bad.WriteInt(500);
  // A difficulty of 5000 must be refused and not clamped; the largest one accepted above is 1200.
  bad.WriteInt(5000);
  bad.SetPosition(0);
  EXPECT_FALSE(module->DIOLSH(bad, ModuleFileVersion));
}

TEST_F(VyrModuleLoadTest, ModuleHeaderWithoutDifficultyLoadsWithNone) {
  utilMemBlock block;
  block.WriteString("Old");
  block.WriteInt(3);
  block.WriteInt(250);
  block.SetPosition(0);
  // Set to a value other than zero first, so that the 0 expected below must come from the load and
  // not from a field left alone.
  module->difficulty = 99;
  ASSERT_TRUE(module->DIOLRH(block, ModuleFileVersion));
  EXPECT_STREQ("Old", module->name);
  EXPECT_EQ(250, module->rating);
  EXPECT_EQ(0, module->difficulty);
}

}  // namespace

namespace {

// What the test host makes of every portrait's surface: these bytes, or
// this error instead when it is set.
const std::vector<uint8_t> portraitImage = {'B', 'M', 'i', 'm', 'a', 'g', 'e'};
// The host's callback is a plain function without a place for state, so the tests steer and watch
// it through these variables. They outlive each test, which is why SetUp resets them.
int portraitError = 0;
int portraitsAsked = 0;

// The call is counted before the error is returned, so a refused portrait counts as asked. On an
// error the bytes are left untouched.
int MakePortraitImage(void*, std::vector<uint8_t>& bytes) {
  ++portraitsAsked;
  if (portraitError != 0) return portraitError;
  bytes = portraitImage;
  return 0;
}

// A game whose one champion, in the party or only in the pool, has both
// portraits on one tile with a surface, over a catalogue whose host makes
// its images with the function given.
class VyrModulePortraitTest : public VyrModuleLoadTest {
 protected:
  void SetUp() override {
    portraitError = 0;
    portraitsAsked = 0;
  }
  Loaded Game(int (*saveAsBMP)(void*, std::vector<uint8_t>&), bool inPool) {
    VyrDataCallbacks callbacks = VyrDataRecordingHost::Callbacks();
    callbacks.SaveAsBMP = saveAsBMP;
    Loaded game = Fresh(callbacks);
    VyrData& painter = *game.data;
    CharacterRecord* hero = Zeroed<CharacterRecord>(VyrCategoryCharacter);
    hero->uniqueId = painter.converter->AddUniqueID("HERO", -1);
    hero->poolIndex = -1;
    TileDefinition* tile = Zeroed<TileDefinition>(VyrCategoryModuleText);
    const uint8_t image[] = {1, 2, 3};
    painter.LoadTileFromMemory(painter.converter, tile, 3, image, 32, 40, 0, 0, 32, 40, true);
    game.module->moduleTiles[game.module->moduleTileCount++] = tile;
    // Each portrait gets a pointer of its own to the same tile. The save still asks the host once
    // for each portrait, so a whole save counts two.
    for (TilePointer** portrait : {&hero->mirrorPortrait, &hero->partyPortrait}) {
      *portrait = Zeroed<TilePointer>(VyrCategoryTilePointer);
      (*portrait)->tile = tile;
    }
    if (inPool) {
      Allocate(game.module->characters, sizeof(CharacterRecord*), VyrCategoryCharacter);
      game.module->characters[0] = hero;
      game.module->characterCount = 1;
    } else {
      // Slot 1 and not 0, so that a member loaded into the wrong slot would be noticed.
      game.module->party.members[1] = hero;
    }
    return game;
  }
};

// Not through a file: a temporary folder that takes no file changes nothing.
TEST_F(VyrModulePortraitTest, PortraitsAreTheHostsImagesMadeInMemory) {
  const char* before = getenv("TMPDIR");
  // Copied into a string, because the text getenv points to may change when setenv is called.
  const std::string kept = before != nullptr ? before : "";
  setenv("TMPDIR", "/proc/self", 1);
  Loaded game = Game(MakePortraitImage, false);
  const std::string path = folder / "Game.SAV";
  const int saved = game.module->SaveGameFile(path.c_str());
  // The variable is restored before the result is checked. A failing ASSERT leaves the test at
  // once and would otherwise keep the changed folder for later tests.
  if (before != nullptr) {
    setenv("TMPDIR", kept.c_str(), 1);
  } else {
    unsetenv("TMPDIR");
  }
  ASSERT_EQ(0, saved);
  EXPECT_EQ(2, portraitsAsked);

  Loaded loaded = Fresh();
  host.Clear();
  ASSERT_EQ(0, loaded.module->LoadSavedGame(path.c_str()));
  // Both portraits reach the host with the 7 bytes of portraitImage. The 3 bytes the tile was made
  // from must not appear, and Clear has removed the calls made before the load.
  EXPECT_EQ(2, host.CountCalls("LoadTileFromMemory " + std::to_string(portraitImage.size())));
  const TileDefinition* read = loaded.module->party.members[1]->partyPortrait->tile;
  EXPECT_EQ(32, read->width);
  EXPECT_EQ(40, read->cellHeight);
  EXPECT_EQ(1, read->transparent);
}

// The save stops at the first portrait, says why and leaves the old file
// as it was, with nothing beside it: whether the champion is a member of
// the party or only of the pool, in a compiled module or a saved game.
TEST_F(VyrModulePortraitTest, APortraitTheHostCannotMakeFailsTheSaveWithItsReason) {
  struct Save {
    const char* name;
    int (VyrModule::*save)(const char*);
  };
  const Save saves[] = {{"Game.VYR", &VyrModule::SaveModuleFile}, {"Game.SAV", &VyrModule::SaveGameFile}};
  for (const Save& save : saves) {
    for (bool inPool : {false, true}) {
      SCOPED_TRACE(std::string(save.name) + (inPool ? " pool" : " party"));
      const std::string path = folder.Write(save.name, "old");
      Loaded game = Game(MakePortraitImage, inPool);
      portraitError = ENOMEM;
      portraitsAsked = 0;
      EXPECT_EQ(1, (game.module.get()->*save.save)(path.c_str()));
      EXPECT_EQ(ENOMEM, game.module->saveError);
      // Both portraits use the host, so a count of 1 shows that the save gave up after the first
      // failure.
      EXPECT_EQ(1, portraitsAsked);
      EXPECT_EQ(0, game.module->loadedFromSave);
      EXPECT_EQ("old", TempFolder::Read(path));
      // The old file must be the only entry, so a save may not leave a half-written one beside it.
      EXPECT_EQ(1, std::distance(std::filesystem::directory_iterator(folder.Path()), {}));

      // The same game saves once the host makes its images again.
      portraitError = 0;
      EXPECT_EQ(0, (game.module.get()->*save.save)(path.c_str()));
      EXPECT_EQ(0, game.module->saveError);
      // Removed so that the next turn again finds only its own file; the count of one above
      // depends on it.
      std::filesystem::remove(path);
    }
  }
}

// A host that makes no image (the null host of the tools that save
// without pictures) stores empty portraits, which load back without one.
TEST_F(VyrModulePortraitTest, AHostThatMakesNoImageStoresEmptyPortraits) {
  Loaded game = Game(VyrDataRecordingHost::Callbacks().SaveAsBMP, false);
  const std::string path = folder / "Game.SAV";
  ASSERT_EQ(0, game.module->SaveGameFile(path.c_str()));
  Loaded loaded = Fresh();
  host.Clear();
  ASSERT_EQ(0, loaded.module->LoadSavedGame(path.c_str()));
  // An empty portrait must not reach the host at all, yet its tile is still made and keeps its
  // size and transparency.
  EXPECT_EQ(0, host.CountCalls("LoadTileFromMemory"));
  const TileDefinition* read = loaded.module->party.members[1]->mirrorPortrait->tile;
  EXPECT_EQ(nullptr, read->handle);
  EXPECT_EQ(32, read->width);
  EXPECT_EQ(1, read->transparent);
}

}  // namespace

namespace {

class VyrModuleFileResourcesTest : public VyrModuleLoadTest {
 protected:
  template <typename Record>
  static Record** List(int count, utilMemoryCategory category) {
    Record** list = nullptr;
    Allocate(list, sizeof(Record*) * static_cast<size_t>(count), category);
    return list;
  }
  // The copy has no terminating zero, so the length has to be stored beside it: 8 for both
  // RIFFsame and BMpixels.
  uint8_t* Bytes(const char* text, utilMemoryCategory category) {
    uint8_t* bytes = nullptr;
    Allocate(bytes, strlen(text), category);
    memcpy(bytes, text, strlen(text));
    return bytes;
  }

  // The order matters. The playlist names a new sound by number, and the animation and the wallset
  // name the new bitmap, so those come first. The method and the spell name the new object before
  // it exists, so they keep its ID as text until FixTempObjectRefs runs at the end.
  void AddResources() {
    VyrModule& m = *module;
    m.addedSounds = List<ModuleSoundRecord>(2, VyrCategorySound);
    for (const char* name : {"SOUND_NEW1", "SOUND_NEW2"}) {
      ModuleSoundRecord* sound = Zeroed<ModuleSoundRecord>(VyrCategorySound);
      // The second argument is the sound's place in the list, read before the count goes up: 0 for
      // the first sound and 1 for the second.
      sound->uniqueId = convert->AddUniqueID(name, m.addedSoundCount);
      sound->bytes = Bytes("RIFFsame", VyrCategorySound);
      sound->size = 8;
      sound->bufferCount = 3;
      sound->add = 1;
      m.AddModuleSound(sound);
      m.addedSounds[m.addedSoundCount++] = sound;
    }
    m.addedPlaylists = List<ModuleSoundRecord>(1, VyrCategorySound);
    ModuleSoundRecord* playlist = Zeroed<ModuleSoundRecord>(VyrCategorySound);
    playlist->uniqueId = convert->AddUniqueID("PLAYLIST_NEW", 0);
    playlist->add = playlist->playlist = 1;
    // The record starts zeroed, but 0 is a number like any other here. Unused entries must be -1
    // to mean none.
    for (int16_t& sound : playlist->playlistSounds) sound = -1;
    playlist->playlistSounds[0] = Sound("SOUND_A");
    playlist->playlistSounds[1] = Sound("SOUND_NEW2");
    playlist->playlistLength = 2;
    m.AddModulePlaylist(playlist);
    m.addedPlaylists[m.addedPlaylistCount++] = playlist;

    m.addedBitmaps = List<ModuleBitmapRecord>(1, VyrCategoryBitmap);
    ModuleBitmapRecord* bitmap = Zeroed<ModuleBitmapRecord>(VyrCategoryBitmap);
    bitmap->uniqueId = convert->AddUniqueID("BITMAP_NEW", 0);
    bitmap->add = bitmap->alwaysSet = bitmap->shaded = 1;
    bitmap->bytes = Bytes("BMpixels", VyrCategoryBitmap);
    bitmap->size = 8;
    bitmap->scalings = 3;
    bitmap->width = 16;
    bitmap->height = 24;
    bitmap->y = -2;
    m.AddModuleBitmap(bitmap);
    m.addedBitmaps[m.addedBitmapCount++] = bitmap;
    m.addedAnimations = List<ModuleBitmapRecord>(1, VyrCategoryBitmap);
    ModuleBitmapRecord* animation = Zeroed<ModuleBitmapRecord>(VyrCategoryBitmap);
    animation->uniqueId = convert->AddUniqueID("ANIMATION_NEW", 0);
    animation->add = animation->animation = 1;
    for (int16_t& frame : animation->frames) frame = -1;
    animation->frameCount = 2;
    animation->frames[0] = convert->GetBitmapFromUniqueID("BITMAP_NEW");
    animation->frames[1] = convert->GetBitmapFromUniqueID("BITMAP_A");
    animation->frameEnds[0] = 5;
    animation->frameEnds[1] = 12;
    m.AddModuleAnimation(animation);
    m.addedAnimations[m.addedAnimationCount++] = animation;

    m.addedWallsets = List<ModuleWallsetRecord>(1, VyrCategoryWallset);
    ModuleWallsetRecord* wallset = Zeroed<ModuleWallsetRecord>(VyrCategoryWallset);
    for (int16_t& slot : wallset->slots) slot = -1;
    wallset->slots[0] = convert->AddUniqueID("WALLSET_NEW", 0);
    wallset->slots[3] = wallset->slots[20] = convert->GetBitmapFromUniqueID("BITMAP_NEW");
    wallset->slots[39] = 60;
    m.AddModuleWallset(wallset);
    m.addedWallsets[m.addedWallsetCount++] = wallset;

    m.addedMethods = List<ModuleMethodRecord>(1, VyrCategoryMethod);
    ModuleMethodRecord* method = Zeroed<ModuleMethodRecord>(VyrCategoryMethod);
    method->uniqueId = convert->AddUniqueID("METHOD_NEW", 0);
    method->name = Copy("Jab", VyrCategoryMethod);
    method->action = convert->GetActionFromUniqueID("ACTION_A");
    method->actionObject1Id = Copy("OBJECT_NEW", VyrCategoryObject);
    method->actionObject2 = -1;
    method->strength = 40;
    method->level = 3;
    method->type = 2;
    method->manaUsed = 6;
    method->successSound = Sound("SOUND_NEW1");
    method->failureSound = -1;
    m.AddModuleMethod(method);
    m.addedMethods[m.addedMethodCount++] = method;

    m.addedSpells = List<ModuleSpellRecord>(1, VyrCategorySpell);
    ModuleSpellRecord* spell = Zeroed<ModuleSpellRecord>(VyrCategorySpell);
    spell->uniqueId = convert->AddUniqueID("SPELL_NEW", 0);
    spell->name = Copy("Glow", VyrCategorySpell);
    spell->add = 1;
    spell->runes = 0x321;
    spell->action = -1;
    spell->actionObject2Id = Copy("OBJECT_NEW", VyrCategoryObject);
    spell->actionObject1 = -1;
    for (int16_t& sound : spell->castSounds) sound = -1;
    for (int16_t& sound : spell->failureSounds) sound = Sound("SOUND_B");
    spell->times[5] = 55;
    m.AddModuleSpell(spell);
    m.addedSpells[m.addedSpellCount++] = spell;

    m.addedObjects = List<ModuleObjectRecord>(1, VyrCategoryObject);
    ModuleObjectRecord* object = Zeroed<ModuleObjectRecord>(VyrCategoryObject);
    object->baseObject = Number("ROCK");
    // Copying the definition also copies its pointers, so the ID and the name are replaced before
    // the object is added; otherwise it would share them with ROCK.
    object->definition = *Object("ROCK");
    object->definition.uniqueId = convert->AddUniqueID("OBJECT_NEW", 0);
    object->definition.name = Copy("Pebble", VyrCategoryObject);
    object->definition.weight = 3;
    m.AddModuleObject(object);
    m.addedObjects[m.addedObjectCount++] = object;
    m.FixTempObjectRefs();
  }
};

TEST_F(VyrModuleFileResourcesTest, ModuleResourcesComeBackIntoTheCatalogue) {
  BuildScene();
  AddResources();
  const std::string original = DumpModule(*module);
  const std::string path = SaveModule(*module, "Test.VYR");
  // The two sounds of equal bytes store them once.
  utilB bundle;
  ASSERT_EQ(0, bundle.Create(path.c_str()));
  utilMemBlock* resources = bundle.FindBlock("MOD");
  ASSERT_TRUE(resources->Expand());
  const std::string text(reinterpret_cast<const char*>(resources->GetStart()), resources->GetLength());
  // Needed beside the next check: if the bytes were missing, find and rfind would both give npos
  // and count as equal.
  EXPECT_NE(std::string::npos, text.find("RIFFsame"));
  EXPECT_EQ(text.find("RIFFsame"), text.rfind("RIFFsame"));

  Loaded loaded = Fresh();
  ASSERT_EQ(0, loaded.module->LoadModule(path.c_str()));
  EXPECT_EQ(SortedLines(original), SortedLines(DumpModule(*loaded.module)));
  VyrConvertText& c = *loaded.data->converter;
  const int16_t pebble = c.GetObjectFromUniqueID("OBJECT_NEW");
  ASSERT_GE(pebble, 0);
  EXPECT_EQ(3, loaded.data->objects.records[pebble]->weight);
  const MethodDefinition* jab = loaded.data->methods.records[c.GetMethodFromUniqueID("METHOD_NEW")];
  // The method stored the object's ID as text; after the load it must hold the number the object
  // has in this catalogue.
  EXPECT_EQ(pebble, jab->actionObject1);
  EXPECT_EQ(8, loaded.module->addedSounds[1]->size);
  // The bytes lie in the file once, but each sound gets a copy of its own when loaded, so that
  // neither depends on the other.
  EXPECT_NE(loaded.module->addedSounds[0]->bytes, loaded.module->addedSounds[1]->bytes);
}

TEST_F(VyrModuleFileResourcesTest, AnObjectDeletedInTheEditorIsLeftOutOfTheFileAndTheDump) {
  BuildScene();
  AddResources();
  const std::string original = DumpModule(*module);
  // The editor's delete leaves an empty place before the object.
  ModuleObjectRecord** places = List<ModuleObjectRecord>(2, VyrCategoryObject);
  places[0] = nullptr;
  places[1] = module->addedObjects[0];
  // Only the old list is freed. The record itself lives on in the new list, at place 1.
  utilFree(module->addedObjects, VyrCategoryObject);
  module->addedObjects = places;
  // The count covers the empty place too, so code that walks the list has to skip null entries.
  module->addedObjectCount = 2;
  EXPECT_EQ(original, DumpModule(*module));
  Loaded loaded = Fresh();
  ASSERT_EQ(0, loaded.module->LoadModule(SaveModule(*module, "Test.VYR").c_str()));
  EXPECT_EQ(SortedLines(original), SortedLines(DumpModule(*loaded.module)));
}

}  // namespace

namespace {

TEST_F(VyrModuleLoadTest, ACompiledTextLoadsAsTheTextDid) {
  const std::string text = folder.Write(
      "Crypt.TxT",
      "[Main Data]\nNAME=(The Crypt)\nMAX_PARTY_SIZE=(3)\nAUTHOR=(Someone)\n"
      "[Description]\nTITLE=(T)\nBODY=(B)\nCREDIT=(C)\n"
      "[End Game Text - Lose Time]\nTEXT=(Too late)\nTEXT=(Really)\n"
      "[Hint Oracle - Locations]\nLOCATION=(2,3,0)\tRADIUS=(4)\nTITLE=(Well)\nTEXT=(Deep)\n"
      "[Hint Oracle - Objects]\nOBJECT=(LEVER)\tRADIUS=(2)\nTITLE=(Levers)\nTEXT=(Pull)\n");
  Loaded compiled = Fresh();
  host.Clear();
  ASSERT_EQ(0, compiled.module->LoadModule(text.c_str()));
  // Whatever the case of the extension, the log takes "log" in its place.
  EXPECT_EQ(1, host.CountCalls("OpenErrorLog " + (folder / "Crypt.log")));
  const std::string fromText = DumpModule(*compiled.module);
  EXPECT_NE(std::string::npos, fromText.find("hint object LEVER radius=2 \"Levers\""));
  Loaded loaded = Fresh();
  ASSERT_EQ(0, loaded.module->LoadModule(SaveModule(*compiled.module, "Crypt.VYR").c_str()));
  // Compared without sorting after a single trip, so nothing this text creates may come back in
  // another order.
  EXPECT_EQ(fromText, DumpModule(*loaded.module));
}

}  // namespace
