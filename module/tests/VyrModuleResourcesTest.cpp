/*
 * Checks how a module's bitmaps, animations, sounds, playlists, spells, objects, methods and
 * wallsets enter the catalogue, and how the removable ones leave it. A replacement writes over the
 * existing definition in place and keeps the earlier state behind its backup pointer, so several
 * replacements form a chain that is undone newest first. An addition takes a new entry at the end
 * of the table, and its removal sets that slot to null. Tests remove single records directly or
 * put them in the module's lists and call FreeModuleData. Reports are read back through Criticals,
 * while host calls and memory counts show what was released.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <climits>
#include <cstring>
#include <string>

#include "module/tests/VyrModuleResourceFixture.h"
#include "support/tests/MemoryCounts.h"
#include "support/tests/TempFolder.h"

VYR_TRACE_MODULE("VyrModuleResourcesTest")

namespace {

// The fields a drawing of the bitmap depends on.
void ExpectSameBitmap(const BitmapDefinition& actual, const BitmapDefinition& expected) {
  // Image bytes and surfaces are compared by pointer, so a restored bitmap has to own the very
  // same blocks as before; an equal copy would fail.
  EXPECT_EQ(actual.uniqueId, expected.uniqueId);
  EXPECT_EQ(actual.packedBytes, expected.packedBytes);
  EXPECT_EQ(actual.packedSize, expected.packedSize);
  EXPECT_EQ(actual.plainBytes, expected.plainBytes);
  for (int slot = 0; slot < BitmapSlotCount; ++slot) {
    EXPECT_EQ(actual.surfaces[slot], expected.surfaces[slot]) << "slot " << slot;
    EXPECT_EQ(actual.realised[slot], expected.realised[slot]) << "slot " << slot;
  }
  // The size and offset arrays are compared over their whole length, so values a replacement left
  // in a higher slot are noticed too.
  EXPECT_EQ(0, memcmp(actual.widths, expected.widths, sizeof actual.widths));
  EXPECT_EQ(0, memcmp(actual.heights, expected.heights, sizeof actual.heights));
  EXPECT_EQ(0, memcmp(actual.offsetAX, expected.offsetAX, sizeof actual.offsetAX));
  EXPECT_EQ(0, memcmp(actual.offsetBY, expected.offsetBY, sizeof actual.offsetBY));
  EXPECT_EQ(actual.colourKeyed, expected.colourKeyed);
  EXPECT_EQ(actual.halfTransparent, expected.halfTransparent);
  EXPECT_EQ(actual.shaded, expected.shaded);
  EXPECT_EQ(actual.slotCount, expected.slotCount);
  EXPECT_EQ(actual.animation, expected.animation);
  EXPECT_EQ(actual.frameCount, expected.frameCount);
  // For an entry that was not replaced when the snapshot was taken, this also demands that no
  // backup is left hanging on it.
  EXPECT_EQ(actual.backup, expected.backup);
}

class VyrModuleResourcesTest : public VyrModuleResourceFixture {
 protected:
  // What the host's first drawing of a bitmap leaves in it.
  static void Realise(BitmapDefinition* bitmap) {
    // Two surfaces for each call is where the factor 2 in the count of DeleteTile calls comes
    // from.
    for (int slot = 0; slot < 2; ++slot) {
      bitmap->surfaces[slot] = VyrDataNullHost::MakeSurface(64, 32);
      bitmap->realised[slot] = 1;
    }
  }
};

// Replacing the built-in bitmap once or twice and freeing the module's data
// gives back the built-in record as it was, its drawing copies included,
// and frees everything the replacements made.
TEST_F(VyrModuleResourcesTest, ReplacedBitmapComesBackWhenTheModuleIsFreed) {
  // The rounds share one fixture, so each starts from what the round before restored, and anything
  // left behind there would show up here.
  for (int replacements : {1, 2, 3}) {
    SCOPED_TRACE(replacements);
    // This is a shallow copy: it remembers the pointers without owning the blocks, which is enough
    // because the backup has to keep those blocks alive.
    const BitmapDefinition before = *builtInBitmap;
    const auto memory = MemoryCounts();
    std::vector<ModuleBitmapRecord*> records;
    for (int i = 0; i < replacements; ++i) {
      records.push_back(BitmapRecord(builtInBitmap->uniqueId, false));
      module->AddModuleBitmap(records.back());
      // The definition is overwritten where it lies, so its address and its number in the table
      // stay the same throughout the replacement.
      EXPECT_EQ(data->bitmaps.records[0], builtInBitmap);
      ASSERT_NE(builtInBitmap->backup, nullptr);
      ASSERT_NE(builtInBitmap->plainBytes, nullptr);
      // This is the first letter of "IMAGE"; the built-in image would give 7.
      EXPECT_EQ(builtInBitmap->plainBytes[0], 'I');
      // The earlier drawing copies belong to the backup now. If the replacement still pointed at
      // them, they would be drawn with the wrong image and deleted with the replacement.
      EXPECT_EQ(builtInBitmap->surfaces[0], nullptr);
      EXPECT_EQ(builtInBitmap->widths[0], 64);
      // Gives this replacement copies of its own, so that the next replacement has to back them up
      // and the final free has to delete them.
      Realise(builtInBitmap);
    }
    SetList(module->addedBitmaps, module->addedBitmapCount, records, VyrCategoryBitmap);
    const int deletes = host.CountCalls("DeleteTile");
    module->FreeModuleData();
    ExpectSameBitmap(*builtInBitmap, before);
    // Three replacements with two surfaces each make six deletions. The three surfaces of the
    // built-in bitmap must not be among them, since they are in use again.
    EXPECT_EQ(host.CountCalls("DeleteTile") - deletes, 2 * replacements);
    // The records, their list and the backups were allocated after the first count, so equal
    // counts mean that FreeModuleData released those as well.
    EXPECT_EQ(MemoryCounts(), memory);
    EXPECT_TRUE(Criticals().empty());
  }
}

// Removing the newer of two replacements brings back the older one.
TEST_F(VyrModuleResourcesTest, RemovingTheNewerReplacementBringsBackTheOlder) {
  // The two texts start with different letters, so the first byte shows which replacement is in
  // place.
  ModuleBitmapRecord* first = BitmapRecord(builtInBitmap->uniqueId, false, "FIRST");
  ModuleBitmapRecord* second = BitmapRecord(builtInBitmap->uniqueId, false, "SECOND");
  module->AddModuleBitmap(first);
  module->AddModuleBitmap(second);
  EXPECT_EQ(builtInBitmap->plainBytes[0], 'S');
  module->RemoveModuleBitmap(second);
  ASSERT_NE(builtInBitmap->plainBytes, nullptr);
  EXPECT_EQ(builtInBitmap->plainBytes[0], 'F');
  // One backup is still needed here: it holds the built-in state, to which removing the first
  // record returns.
  ASSERT_NE(builtInBitmap->backup, nullptr);
  module->RemoveModuleBitmap(first);
  EXPECT_EQ(builtInBitmap->plainBytes[0], 7);
  EXPECT_EQ(builtInBitmap->backup, nullptr);
}

TEST_F(VyrModuleResourcesTest, RemovingAnAddedBitmapEmptiesItsSlot) {
  const int16_t id = Id("BITMAP_NEW");
  ModuleBitmapRecord* record = BitmapRecord(id, true);
  record->transparent = 1;
  // Differs from the 1 that the helper sets, so the slot count of 3 below can only come from this
  // record.
  record->scalings = 3;
  module->AddModuleBitmap(record);
  // New entries go to the end of the table, so the last number is the one just added.
  const int16_t number = static_cast<int16_t>(data->bitmaps.count - 1);
  const BitmapDefinition* added = data->bitmaps.records[number];
  ASSERT_NE(added, nullptr);
  EXPECT_EQ(added->uniqueId, id);
  EXPECT_EQ(added->halfTransparent, 1);
  EXPECT_EQ(added->colourKeyed, 1);
  EXPECT_EQ(added->slotCount, 3);
  // The 5 is the length of "IMAGE", the size the helper stored in the record.
  EXPECT_EQ(host.CountCalls("LoadBitmapFromMemory 5 plain"), 1);
  char buffer[64];
  EXPECT_STREQ(module->SMTGetSafeBitmapNo(buffer, sizeof buffer, number), "BITMAP_NEW");

  // The record is put in the module's list so that its removal can be seen there too: the list
  // place becomes null and no longer points at a removed record.
  SetList(module->addedBitmaps, module->addedBitmapCount, {record}, VyrCategoryBitmap);
  module->RemoveModuleBitmap(record);
  EXPECT_EQ(module->addedBitmaps[0], nullptr);
  EXPECT_EQ(data->bitmaps.records[number], nullptr);
  // Looking up the name of an emptied number has to give a text and must not follow the null
  // entry.
  EXPECT_STREQ(module->SMTGetSafeBitmapNo(buffer, sizeof buffer, number), "NULL");
}

// An added bitmap under an ID the installation already uses (reported as a
// duplicate by the registry) goes alone: the installation's entry stays.
TEST_F(VyrModuleResourcesTest, RemovingAnAddedDuplicateLeavesTheInstallationEntry) {
  const BitmapDefinition before = *builtInBitmap;
  ModuleBitmapRecord* record = BitmapRecord(builtInBitmap->uniqueId, true);
  module->AddModuleBitmap(record);
  const int16_t number = static_cast<int16_t>(data->bitmaps.count - 1);
  // Two entries now share one unique ID, and the built-in one comes first. A removal that simply
  // took the first match would empty index 0, so the record's own entry has to be told apart from
  // it.
  module->RemoveModuleBitmap(record);
  EXPECT_EQ(data->bitmaps.records[0], builtInBitmap);
  ExpectSameBitmap(*builtInBitmap, before);
  EXPECT_EQ(data->bitmaps.records[number], nullptr);
}

TEST_F(VyrModuleResourcesTest, ReplacingAnUnknownBitmapDoesNothing) {
  const int16_t count = data->bitmaps.count;
  // No entry has the unique ID -1, so there is nothing to replace. For a plain bitmap this passes
  // without a report, whereas animations, sounds and playlists each report it.
  ModuleBitmapRecord* record = BitmapRecord(-1, false);
  module->AddModuleBitmap(record);
  // The removal must also cope with a record that never changed the catalogue, and must not
  // mistake another entry for its own.
  module->RemoveModuleBitmap(record);
  EXPECT_EQ(data->bitmaps.count, count);
  EXPECT_EQ(data->bitmaps.records[0], builtInBitmap);
  EXPECT_TRUE(Criticals().empty());
}

// FILE paths are relative to the installation folder (the current one) or
// absolute, written with either separator.
TEST_F(VyrModuleResourcesTest, BitmapFileIsReadWithEitherSeparator) {
  TempFolder folder;
  folder.Write("Art/Sub/wall.bmp", "BMPDATA");
  std::string absolute = folder / "Art/Sub/wall.bmp";
  std::string backslashed = absolute;
  std::replace(backslashed.begin(), backslashed.end(), '/', '\\');
  // The current folder belongs to the whole process, so it is remembered here and set back after
  // the loop; the relative paths below resolve only while the temporary folder is current.
  char previous[PATH_MAX];
  ASSERT_NE(getcwd(previous, sizeof previous), nullptr);
  ASSERT_EQ(chdir(folder.Path().c_str()), 0);
  for (const std::string& path : {std::string("Art/Sub/wall.bmp"),
                                  std::string("Art\\Sub\\wall.bmp"), absolute, backslashed}) {
    SCOPED_TRACE(path);
    // Putting the path in the name gives each round a unique ID of its own. With null bytes the
    // image has to come from the path.
    ModuleBitmapRecord* record = BitmapRecord(Id(("BITMAP_" + path).c_str()), true, nullptr);
    record->path = Text(path.c_str(), VyrCategoryBitmap);
    module->AddModuleBitmap(record);
    // The bytes read are stored in the record itself, and 7 is the length of "BMPDATA". This is an
    // assertion because the next line reads seven bytes from the block.
    ASSERT_EQ(record->size, 7);
    EXPECT_EQ(std::string(reinterpret_cast<char*>(record->bytes), 7), "BMPDATA");
    module->RemoveModuleBitmap(record);
  }
  ASSERT_EQ(chdir(previous), 0);
  EXPECT_TRUE(Criticals().empty());
}

TEST_F(VyrModuleResourcesTest, BitmapFileThatCannotBeReadIsReportedAndTheBitmapStillMade) {
  TempFolder folder;
  // A file that opens but holds nothing counts as unreadable, with the same message as a missing
  // one.
  const std::string empty = folder.Write("empty.bmp", "");
  // Not regular files: refused at once, never waited on or read for ever.
  const std::string fifo = folder.Path() + "/fifo.bmp";
  // Opening a pipe for reading normally blocks until something opens it for writing, so a reader
  // that did not check the kind of file would hang the test here.
  ASSERT_EQ(mkfifo(fifo.c_str(), 0666), 0);
  struct Case {
    const char* path;
    // The message quotes the path as the record spells it, backslashes included, even though the
    // separators are changed for opening.
    std::string message;
  } cases[] = {
      {"Missing\\none.bmp", "Could not open bitmap file \"Missing\\none.bmp\"."},
      {empty.c_str(), "Could not open bitmap file \"" + empty + "\"."},
      {fifo.c_str(), "Could not open bitmap file \"" + fifo + "\"."},
      {"/dev/zero", "Could not open bitmap file \"/dev/zero\"."},
      {folder.Path().c_str(), "Could not open bitmap file \"" + folder.Path() + "\"."},
      {nullptr, "Could not open bitmap file"},
  };
  for (const Case& c : cases) {
    // Clears the reports of the case before, so that the comparison below can demand exactly one
    // message.
    host.Clear();
    // The message serves as a name that differs from case to case, which gives each bitmap its own
    // unique ID.
    ModuleBitmapRecord* record = BitmapRecord(Id(c.message.c_str()), true, nullptr);
    // The last case has no path at all, and its message then ends without a quoted name.
    if (c.path != nullptr) record->path = Text(c.path, VyrCategoryBitmap);
    const int16_t count = data->bitmaps.count;
    module->AddModuleBitmap(record);
    EXPECT_EQ(Criticals(), std::vector<std::string>{c.message});
    EXPECT_EQ(record->bytes, nullptr);
    // The entry is made even without an image, so its unique ID still leads to a bitmap; only the
    // loading is left out.
    EXPECT_EQ(data->bitmaps.count, count + 1);
    EXPECT_EQ(host.CountCalls("LoadBitmapFromMemory"), 0);
    module->RemoveModuleBitmap(record);
  }
}

TEST_F(VyrModuleResourcesTest, AnimationTakesItsFirstFramesSizeAndPlace) {
  ModuleBitmapRecord* record = BitmapRecord(Id("BITMAP_ANIMATED"), true, nullptr);
  record->animation = 1;
  record->frameCount = 2;
  // The helper zeroes the record, but 0 is the number of the built-in bitmap, so unused frames
  // have to be marked with -1.
  std::fill(std::begin(record->frames), std::end(record->frames), int16_t{-1});
  // Both frames show the built-in bitmap, the one at index 0.
  record->frames[0] = 0;
  record->frames[1] = 0;
  record->frameEnds[0] = 5;
  record->frameEnds[1] = 10;
  module->AddModuleAnimation(record);
  const BitmapDefinition* animation = data->bitmaps.records[data->bitmaps.count - 1];
  EXPECT_EQ(animation->animation, 1);
  EXPECT_EQ(animation->frameCount, 2);
  EXPECT_EQ(animation->frames[1], 0);
  EXPECT_EQ(animation->frames[2], -1);
  EXPECT_EQ(animation->frameEnds[1], 10);
  // The record itself says 64 by 32 with one scaling. The values 40, 30, 3, 4 and a slot count of
  // 3 therefore come from the bitmap of the first frame.
  EXPECT_EQ(animation->widths[0], 40);
  EXPECT_EQ(animation->heights[0], 30);
  EXPECT_EQ(animation->offsetAX[0], 3);
  EXPECT_EQ(animation->offsetBY[0], 4);
  EXPECT_EQ(animation->colourKeyed, 1);
  EXPECT_EQ(animation->slotCount, 3);
  // The animation shares no surface with its frame. Otherwise removing the animation would delete
  // a copy that the built-in bitmap still uses.
  EXPECT_EQ(animation->surfaces[0], nullptr);
  EXPECT_EQ(host.CountCalls("LoadBitmapFromMemory"), 0);
  module->RemoveModuleBitmap(record);
}

TEST_F(VyrModuleResourcesTest, AnimationReplacingARealisedBitmapLeavesItsImageToTheBackup) {
  const BitmapDefinition before = *builtInBitmap;
  ModuleBitmapRecord* record = BitmapRecord(builtInBitmap->uniqueId, false, nullptr);
  record->animation = 1;
  // The zero left by the helper would name bitmap 0, the very one being replaced, as the first
  // frame; -1 means there is none.
  record->frames[0] = -1;
  module->AddModuleAnimation(record);
  EXPECT_EQ(builtInBitmap->animation, 1);
  // An animation has no image of its own, so the pointer is cleared here while the block lives on
  // in the backup.
  EXPECT_EQ(builtInBitmap->plainBytes, nullptr);
  EXPECT_EQ(builtInBitmap->surfaces[0], nullptr);
  // The flag has to go together with the surface, or the slot would claim a drawing copy it does
  // not hold.
  EXPECT_EQ(builtInBitmap->realised[0], 0);
  SetList(module->addedAnimations, module->addedAnimationCount, {record}, VyrCategoryBitmap);
  module->FreeModuleData();
  ExpectSameBitmap(*builtInBitmap, before);
}

// Bitmaps are read before animations and given back after them, so a
// bitmap replaced by both kinds comes back whole.
TEST_F(VyrModuleResourcesTest, BitmapReplacedByABitmapAndAnAnimationComesBack) {
  const BitmapDefinition before = *builtInBitmap;
  ModuleBitmapRecord* bitmap = BitmapRecord(builtInBitmap->uniqueId, false);
  module->AddModuleBitmap(bitmap);
  // Gives the module's bitmap drawing copies before the animation covers it, so the second backup
  // has surfaces of its own to look after.
  Realise(builtInBitmap);
  ModuleBitmapRecord* animation = BitmapRecord(builtInBitmap->uniqueId, false, nullptr);
  animation->animation = 1;
  animation->frames[0] = -1;
  module->AddModuleAnimation(animation);
  SetList(module->addedBitmaps, module->addedBitmapCount, {bitmap}, VyrCategoryBitmap);
  SetList(module->addedAnimations, module->addedAnimationCount, {animation}, VyrCategoryBitmap);
  // The chain is built-in, bitmap, animation. Undoing the animation first brings the module's
  // bitmap back, and undoing the bitmap then brings the built-in one back; the other way round,
  // the backups would not match the records.
  module->FreeModuleData();
  ExpectSameBitmap(*builtInBitmap, before);
}

TEST_F(VyrModuleResourcesTest, ReplacedSoundComesBackAndAPlaylistOverItKeepsNoBytes) {
  const SoundDefinition before = *builtInSound;
  const auto memory = MemoryCounts();
  ModuleSoundRecord* sound = SoundRecord(builtInSound->uniqueId, false, false);
  module->AddModuleSound(sound);
  EXPECT_EQ(builtInSound->bufferCount, 3);
  ASSERT_NE(builtInSound->keptBytes, nullptr);
  // The replacement holds its own block, and the built-in bytes wait untouched in the backup.
  EXPECT_NE(builtInSound->keptBytes, before.keptBytes);
  EXPECT_EQ(builtInSound->handles[0], nullptr);
  // A handle made after the replacement belongs to the replacing sound. It has to be released with
  // that sound, or the memory counts at the end would differ.
  builtInSound->handles[1] = VYR_NEW(VyrDataNullSound, VyrDataNullSound{4});  // played once
  ModuleSoundRecord* playlist = SoundRecord(builtInSound->uniqueId, false, true);
  // Number 0 is the built-in sound's own entry, so this playlist names the entry it replaces.
  playlist->playlistSounds[0] = 0;
  playlist->playlistLength = 1;
  module->AddModulePlaylist(playlist);
  EXPECT_EQ(builtInSound->playlist, 1);
  EXPECT_EQ(builtInSound->playlistLength, 1);
  // Number 0 is a real sound, so -1 has to stand for nothing played yet.
  EXPECT_EQ(builtInSound->lastPlayed, -1);
  EXPECT_EQ(builtInSound->keptBytes, nullptr);
  SetList(module->addedSounds, module->addedSoundCount, {sound}, VyrCategorySound);
  SetList(module->addedPlaylists, module->addedPlaylistCount, {playlist}, VyrCategorySound);
  module->FreeModuleData();
  EXPECT_EQ(builtInSound->keptBytes, before.keptBytes);
  EXPECT_EQ(builtInSound->handles[0], before.handles[0]);
  EXPECT_EQ(builtInSound->handles[1], before.handles[1]);
  // Makes sure that the comparison before it was not merely between two null pointers.
  EXPECT_NE(before.handles[1], nullptr);
  EXPECT_EQ(builtInSound->bufferCount, 2);
  EXPECT_EQ(builtInSound->playlist, 0);
  EXPECT_EQ(builtInSound->backup, nullptr);
  EXPECT_EQ(MemoryCounts(), memory);
}

TEST_F(VyrModuleResourcesTest, SoundsWithoutBuffersAreNotAddedAndUnreadableSoundsAreReported) {
  const int16_t count = data->sounds.count;
  ModuleSoundRecord* silent = SoundRecord(Id("SOUND_SILENT"), true, false);
  // A sound without buffers gets no entry and no report: the list of messages checked further
  // down, which is not cleared in between, holds only those of the second sound.
  silent->bufferCount = 0;
  module->AddModuleSound(silent);
  EXPECT_EQ(data->sounds.count, count);
  module->RemoveModuleSound(silent);

  ModuleSoundRecord* missing = SoundRecord(Id("SOUND_MISSING"), true, false);
  // The helper gave the record bytes, which would be used in place of the path, so they are freed
  // and the pointer cleared.
  utilFree(missing->bytes, VyrCategorySound);
  missing->bytes = nullptr;
  missing->path = Text("Sounds\\none.wav", VyrCategorySound);
  module->AddModuleSound(missing);
  // One unreadable file leads to two messages: the first quotes the path, the second names the
  // sound by its ID once there are no bytes to interpret.
  EXPECT_EQ(Criticals(), (std::vector<std::string>{
                             "Could not open sound file \"Sounds\\none.wav\".",
                             "Could not interpret sound file for SOUND_MISSING.",
                         }));
  EXPECT_EQ(data->sounds.count, count + 1);
  module->RemoveModuleSound(missing);
  // The old count is the number that the unreadable sound received, since new entries go to the
  // end.
  EXPECT_EQ(data->sounds.records[count], nullptr);
}

TEST_F(VyrModuleResourcesTest, ReplacingWithoutAnEntryIsReportedPerKind) {
  // The ID -1 matches no entry in either table. The removals at the end must accept records whose
  // add was refused.
  ModuleBitmapRecord* animation = BitmapRecord(-1, false, nullptr);
  module->AddModuleAnimation(animation);
  ModuleSoundRecord* sound = SoundRecord(-1, false, false);
  module->AddModuleSound(sound);
  ModuleSoundRecord* playlist = SoundRecord(-1, false, true);
  module->AddModulePlaylist(playlist);
  EXPECT_EQ(Criticals(), (std::vector<std::string>{"Could not add new animation.",
                                                   "Could not add new sound file.",
                                                   "Could not add new playlist."}));
  module->RemoveModuleBitmap(animation);
  module->RemoveModuleSound(sound);
  module->RemoveModuleSound(playlist);
}

// Every add reports a full catalogue and adds nothing.
TEST_F(VyrModuleResourcesTest, FullCatalogueIsReportedForEveryKind) {
  const int16_t id = Id("RESOURCE_NEW");
  ModuleBitmapRecord* bitmap = BitmapRecord(id, true);
  ModuleBitmapRecord* animation = BitmapRecord(id, true, nullptr);
  ModuleSoundRecord* sound = SoundRecord(id, true, false);
  ModuleSoundRecord* playlist = SoundRecord(id, true, true);
  ModuleSpellRecord* spell = SpellRecord(id, true, 0x456);
  // These three records live on the stack and hold no tracked texts, so unlike the five above they
  // need no removal.
  ModuleObjectRecord object = {};
  object.definition.uniqueId = id;
  ModuleMethodRecord method = {};
  method.uniqueId = id;
  ModuleWallsetRecord wallset = {};
  // A wallset record has no separate ID field; slot 0 carries its unique ID.
  wallset.slots[0] = id;

  // Makes a table look full by raising its count to its capacity without creating an entry, and
  // returns the true count for restoring it later.
  auto fill = [](auto& table) {
    const int16_t count = table.count;
    table.count = static_cast<int16_t>(table.capacity);
    return count;
  };
  const int16_t bitmaps = fill(data->bitmaps), sounds = fill(data->sounds);
  const int16_t spells = fill(data->spells), objects = fill(data->objects);
  const int16_t methods = fill(data->methods), wallsets = fill(data->wallsets);
  module->AddModuleBitmap(bitmap);
  module->AddModuleAnimation(animation);
  module->AddModuleSound(sound);
  module->AddModulePlaylist(playlist);
  module->AddModuleSpell(spell);
  module->AddModuleObject(&object);
  module->AddModuleMethod(&method);
  module->AddModuleWallset(&wallset);
  // The true counts go back before the removals below, which would otherwise be told that the
  // unused slots are entries.
  data->bitmaps.count = bitmaps;
  data->sounds.count = sounds;
  data->spells.count = spells;
  data->objects.count = objects;
  data->methods.count = methods;
  data->wallsets.count = wallsets;

  // Eight adds give exactly eight messages in the order of the calls, so each add reports once and
  // none stops the next.
  EXPECT_EQ(Criticals(), (std::vector<std::string>{
                             "Could not add new bitmap.",
                             "Could not add new animation.",
                             "Could not add new sound file.",
                             "Could not add new playlist.",
                             "Could not add new spell file.",
                             "Could not add new object.",
                             "Could not add new method.",
                             "Could not add new wallset.",
                         }));
  module->RemoveModuleBitmap(bitmap);
  module->RemoveModuleBitmap(animation);
  module->RemoveModuleSound(sound);
  module->RemoveModuleSound(playlist);
  module->RemoveModuleSpell(spell);
}

TEST_F(VyrModuleResourcesTest, SpellsWithTakenRunesOrReplacingNoneAreReportedAndStillMade) {
  // These are the runes 0x123 of the built-in spell, so two spells now answer to the same runes;
  // this is reported but not refused.
  ModuleSpellRecord* same = SpellRecord(Id("SPELL_SAME"), true, builtInSpell->runes);
  module->AddModuleSpell(same);
  EXPECT_EQ(Criticals(), std::vector<std::string>{"New spell \"SPELL_SAME\" has the same runes "
                                                  "as the existing spell \"SPELL_BUILTIN\"."});
  const SpellDefinition* added = data->spells.records[data->spells.count - 1];
  EXPECT_STREQ(added->name, "MODULE SPELL");
  EXPECT_EQ(added->runes, builtInSpell->runes);

  host.Clear();
  // The pointer is kept, not the text, so the check at the end can tell the original name block
  // from a copy.
  char* builtInName = builtInSpell->name;
  // The unique ID is that of the built-in spell, but no spell has the runes 0x999. The module
  // reports this and still writes over the entry that the ID leads to.
  ModuleSpellRecord* replacing = SpellRecord(builtInSpell->uniqueId, false, 0x999);
  module->AddModuleSpell(replacing);
  EXPECT_EQ(Criticals(), std::vector<std::string>{
                             "New spell \"SPELL_BUILTIN\" does not replace any existing spell."});
  EXPECT_STREQ(builtInSpell->name, "MODULE SPELL");
  EXPECT_EQ(builtInSpell->runes, 0x999);
  EXPECT_EQ(builtInSpell->action, 9);

  // One list holds an added and a replacing record, so a single call has to empty one slot and
  // restore the other.
  SetList(module->addedSpells, module->addedSpellCount, {same, replacing}, VyrCategorySpell);
  // The replacement made no new entry, so the last number still belongs to the added spell. It is
  // read before the free, while the table is unchanged.
  const int16_t last = static_cast<int16_t>(data->spells.count - 1);
  module->FreeModuleData();
  EXPECT_EQ(builtInSpell->name, builtInName);
  EXPECT_EQ(builtInSpell->runes, 0x123);
  EXPECT_EQ(builtInSpell->action, 5);
  EXPECT_EQ(builtInSpell->backup, nullptr);
  EXPECT_EQ(data->spells.records[last], nullptr);
}

TEST_F(VyrModuleResourcesTest, ObjectMethodAndWallsetAreCopiedIntoTheCatalogue) {
  // The first info text stays null, and the copy has to carry a null text over as null.
  ModuleObjectRecord object = {};
  object.definition.uniqueId = Id("OBJECT_NEW");
  object.definition.kind = ObjectKindStandard;
  object.definition.weight = 25;
  object.definition.name = Text("NEW THING", VyrCategoryObject);
  object.definition.secondInfoText = Text("SECOND", VyrCategoryObject);
  module->AddModuleObject(&object);
  ObjectDefinition* copy = data->objects.records[data->objects.count - 1];
  EXPECT_EQ(copy->uniqueId, object.definition.uniqueId);
  EXPECT_EQ(copy->weight, 25);
  ASSERT_NE(copy->name, nullptr);
  // The catalogue needs a text block of its own, because the record's texts are freed right after
  // these checks.
  EXPECT_NE(copy->name, object.definition.name);
  EXPECT_STREQ(copy->name, "NEW THING");
  EXPECT_EQ(copy->firstInfoText, nullptr);
  EXPECT_STREQ(copy->secondInfoText, "SECOND");
  utilFree(object.definition.name, VyrCategoryObject);
  utilFree(object.definition.secondInfoText, VyrCategoryObject);

  ModuleMethodRecord method = {};
  method.uniqueId = Id("METHOD_NEW");
  method.name = Text("SLASH", VyrCategoryMethod);
  // The value is too large for 16 bits, where 70000 would shrink to 4464, so a narrowing step on
  // the way would be noticed.
  method.strength = 70000;
  method.manaUsed = 12;
  method.failureSound = -1;
  module->AddModuleMethod(&method);
  const MethodDefinition* methodCopy = data->methods.records[data->methods.count - 1];
  EXPECT_STREQ(methodCopy->name, "SLASH");
  EXPECT_NE(methodCopy->name, method.name);
  EXPECT_EQ(methodCopy->strength, 70000);
  EXPECT_EQ(methodCopy->manaUsed, 12);
  EXPECT_EQ(methodCopy->failureSound, -1);
  utilFree(method.name, VyrCategoryMethod);

  ModuleWallsetRecord wallset = {};
  for (int slot = 0; slot < ModuleWallsetSlotCount; ++slot) {
    // Each slot holds 100 plus its number, so an expected value tells its slot: 114 in the last
    // main wall is slot 14.
    wallset.slots[slot] = static_cast<int16_t>(100 + slot);
  }
  wallset.slots[0] = Id("WALLSET_NEW");
  module->AddModuleWallset(&wallset);
  const WallsetDefinition* set = data->wallsets.records[data->wallsets.count - 1];
  EXPECT_EQ(set->uniqueId, wallset.slots[0]);
  // The slots are laid out in a row: main walls in 1 to 14, alternate walls in 15 to 28, the
  // window in 29, roofs ending at 33 and floors starting at 34, then the single values from 38 to
  // 42. A shift by one anywhere changes the values after it.
  EXPECT_EQ(set->mainWalls[0], 101);
  EXPECT_EQ(set->mainWalls[13], 114);
  EXPECT_EQ(set->alternateWalls[0], 115);
  EXPECT_EQ(set->alternateWalls[13], 128);
  EXPECT_EQ(set->window, 129);
  EXPECT_EQ(set->roofs[3], 133);
  EXPECT_EQ(set->floors[0], 134);
  EXPECT_EQ(set->shadeBitmap, 138);
  EXPECT_EQ(set->shadePercent, 139);
  EXPECT_EQ(set->fontBitmap, 140);
  EXPECT_EQ(set->mapIconWalls, 141);
  EXPECT_EQ(set->mapIconFloors, 142);
}

}  // namespace
