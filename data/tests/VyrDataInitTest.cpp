// The installation-data loader on small files built here: what each block
// creates, the fixed numbering, and damaged input that must neither crash
// nor leave half a step behind.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/VyrDataInit.h"
#include "data/VyrDataObjectIO.h"
#include "data/tests/VyrDataFixture.h"
#include "support/tests/TempFolder.h"
#include "support/utilB.h"
#include "support/utilMemBlock.h"

VYR_TRACE_MODULE("VyrDataInitTest")

namespace {

// One named block of a bundle before it is saved; packed tells whether SaveBundle packs its bytes
// first.
struct Block {
  const char* name;
  std::vector<unsigned char> bytes;
  bool packed;
};

// Copies the bytes out, so the result outlives the local block that the builders write into.
std::vector<unsigned char> BytesOf(const utilMemBlock& block) {
  return std::vector<unsigned char>(block.GetStart(), block.GetStart() + block.GetLength());
}

// The fatal assertions need a function returning void, so the path is not returned from here. A
// failure ends this helper only, not the test that called it.
void SaveBundle(const std::string& path, const std::vector<Block>& blocks) {
  utilB bundle;
  for (const Block& b : blocks) {
    utilMemBlock block;
    block.WriteBytes(b.bytes.data(), static_cast<uint32_t>(b.bytes.size()));
    if (b.packed) {
      ASSERT_TRUE(block.Pack());
    }
    bundle.AddBlock(block, b.name);
  }
  ASSERT_EQ(bundle.SaveToFile(path.c_str()), 0);
}

// Writes the number of IDs, the number that claim to be sorted, and then the texts. The claim is
// not checked here, which lets the tests build damaged lists.
std::vector<unsigned char> UidBlock(const std::vector<std::string>& ids, int16_t sorted) {
  utilMemBlock block;
  block.WriteShort(static_cast<int16_t>(ids.size()));
  block.WriteShort(sorted);
  for (const std::string& id : ids) block.WriteString(id.c_str());
  return BytesOf(block);
}

// A 32-bit length and then the bare bytes without a terminator: "swoosh" takes 4 + 6 bytes.
void WriteSized(utilMemBlock& block, const std::string& bytes) {
  block.WriteInt(static_cast<int32_t>(bytes.size()));
  block.WriteBytes(bytes.data(), static_cast<uint32_t>(bytes.size()));
}

// One tile (ID 3, "TILE_DEFAULT_MENU") cut in 16 x 8 cells, then the two sounds.
std::vector<unsigned char> TileBlock() {
  utilMemBlock block;
  // The tile count is 32 bits wide, while the unique ID and the measures after it are shorts.
  block.WriteInt(1);
  block.WriteShort(3);
  WriteSized(block, "tile image");
  // The first two are the width and height and the last two the cell size, so the 64 x 32 tile has
  // four columns and four rows of cells.
  for (int16_t value : {64, 32, 5, 6, 16, 8}) block.WriteShort(value);
  // The two flags come back as transparent and extraFlag.
  block.WriteBool(true);
  block.WriteBool(true);
  // The sounds carry no ID and no count: the loader tells them apart by their order alone, swoosh
  // before click.
  WriteSized(block, "swoosh");
  WriteSized(block, "click!");
  return BytesOf(block);
}

std::vector<unsigned char> InterfaceBlock() {
  utilMemBlock block;
  block.WriteInt(2);
  block.WriteShort(0);  // INTERFACE_INTRO_LOGO1 on cell 2,1 of the tile
  // Position 100, 50 and then the cell as column and row. Column 2 of 16 pixels gives x = 32, and
  // row 1 of 8 pixels gives y = 8.
  for (int16_t value : {100, 50, 2, 1}) block.WriteShort(value);
  // The tile is named by its text and not by a number, so the tile block has to be loaded before
  // this one.
  block.WriteString("TILE_DEFAULT_MENU");
  block.WriteShort(-1);  // no ID, and a tile nobody knows: no cell
  for (int16_t value : {1, 2, 0, 0}) block.WriteShort(value);
  block.WriteString("TILE_NOBODY_KNOWS");
  return BytesOf(block);
}

// In ascending order, so that all four may be declared sorted. The place in the list is the unique
// ID: the element has 0, the sounds 1 and 2, the tile 3.
const std::vector<std::string> ids = {"INTERFACE_INTRO_LOGO1", "SOUND_OTHER_CLICK", "SOUND_OTHER_SWOOSH",
                                      "TILE_DEFAULT_MENU"};

class VyrDataInitTest : public VyrDataFixture {
 protected:
  // Each call writes to the same path and so replaces the file of the call before.
  std::string InitFile(const std::vector<Block>& blocks) {
    std::string path = folder / "Init.dat";
    SaveBundle(path, blocks);
    return path;
  }
  // A fresh copy each time, so a test can replace or drop one block and leave the others whole.
  std::vector<Block> GoodInit() {
    return {{"UID", UidBlock(ids, 4), true}, {"TIL", TileBlock(), true}, {"ITF", InterfaceBlock(), true}};
  }
  TempFolder folder;
};

TEST_F(VyrDataInitTest, StartUpFileCreatesTilesSoundsAndElementsInOrder) {
  // Asserted, because the checks below read records that exist only after a successful load.
  ASSERT_EQ(DF1(*data, InitFile(GoodInit()).c_str()), 0);
  EXPECT_EQ(data->uniqueIds.count, 4);
  EXPECT_EQ(data->uniqueIds.sortedCount, 4);
  ASSERT_EQ(data->tiles.count, 1);
  const TileDefinition& tile = *data->tiles.records[0];
  EXPECT_EQ(tile.uniqueId, 3);
  EXPECT_EQ(tile.width, 64);
  EXPECT_EQ(tile.cellWidth, 16);
  EXPECT_EQ(tile.cellHeight, 8);
  EXPECT_EQ(tile.transparent, 1);
  EXPECT_EQ(tile.extraFlag, 1);
  // The two sounds come first, bound at once, with one and two buffers.
  ASSERT_EQ(data->sounds.count, 2);
  EXPECT_EQ(data->wellKnownSounds[SoundSwoosh], data->sounds.records[0]);
  // The block gives no ID for this sound; 2 is the index of SOUND_OTHER_SWOOSH in the registry.
  EXPECT_EQ(data->sounds.records[0]->uniqueId, 2);
  EXPECT_EQ(data->sounds.records[0]->bufferCount, 1);
  EXPECT_EQ(data->wellKnownSounds[SoundClick]->bufferCount, 2);
  EXPECT_EQ(data->wellKnownSounds[SoundClick]->keptSize, 6);
  ASSERT_EQ(data->interfaces.count, 2);
  const InterfaceDefinition& logo = *data->interfaces.records[0];
  EXPECT_EQ(logo.x, 100);
  ASSERT_NE(logo.cell, nullptr);
  EXPECT_EQ(logo.cell->x, 32);
  EXPECT_EQ(logo.cell->y, 8);
  // A tile name that nobody knows costs the element its cell but does not make the file damaged.
  EXPECT_EQ(data->interfaces.records[1]->cell, nullptr);
  // The named tiles and intro elements are looked at only after this call, while the two sounds
  // were already bound by the load.
  data->TrackPrimary();
  EXPECT_EQ(data->wellKnownTiles[TileDefaultMenu], data->tiles.records[0]);
  EXPECT_EQ(data->introElements[IntroLogo1], data->interfaces.records[0]);
}

TEST_F(VyrDataInitTest, ASortedPartOutOfOrderIsDamage) {
  struct Case {
    std::vector<std::string> ids;
    int16_t sorted;
    bool read;
  };
  // With two sorted IDs only A and C are compared, and B may follow; with three, B after C breaks
  // the order. Equal neighbours are refused too, so the order is strict, and a sorted part of 0
  // asks for no order.
  const Case cases[] = {
      {{"A", "C", "B", "D"}, 2, true},
      {{"A", "C", "B", "D"}, 3, false},
      {{"A", "A", "B"}, 2, false},
      {{"B", "A"}, 0, true},
  };
  for (const Case& c : cases) {
    // A new catalogue for each case, so that no IDs of the case before are in the registry.
    utilTrackedPtr<VyrData> fresh(VYR_NEW(VyrData, VyrDataRecordingHost::Callbacks()));
    utilMemBlock block;
    std::vector<unsigned char> bytes = UidBlock(c.ids, c.sorted);
    block.WriteBytes(bytes.data(), static_cast<uint32_t>(bytes.size()));
    // Writing leaves the position at the end of the block, so it goes back to the start before
    // reading.
    block.SetPosition(0);
    EXPECT_EQ(InitReadUniqueIDs(*fresh, block), c.read) << c.ids[1] << " " << c.sorted;
    if (c.read) {
      EXPECT_EQ(fresh->uniqueIds.sortedCount, c.sorted);
    }
  }
  // A whole file with such a list loads nothing.
  std::vector<Block> blocks = GoodInit();
  // The first two IDs change places while all four still claim to be sorted.
  blocks[0] = {"UID", UidBlock({ids[1], ids[0], ids[2], ids[3]}, 4), true};
  EXPECT_EQ(DF1(*data, InitFile(blocks).c_str()), utilBCorrupt);
}

TEST_F(VyrDataInitTest, MissingFileAndDamagedFilesCreateNothing) {
  // A file that cannot be opened has a result of its own, distinct from damage.
  EXPECT_EQ(DF1(*data, (folder / "none.dat").c_str()), utilBCannotOpen);
  std::vector<Block> noInterfaces = GoodInit();
  // The ID and tile blocks stay good, so this shows that one absent block undoes what the others
  // would have created.
  noInterfaces.pop_back();
  EXPECT_EQ(DF1(*data, InitFile(noInterfaces).c_str()), utilBCorrupt);
  EXPECT_EQ(data->uniqueIds.count, 0);
  EXPECT_EQ(data->tiles.count, 0);
  EXPECT_EQ(data->sounds.count, 0);
  EXPECT_EQ(data->wellKnownSounds[SoundSwoosh], nullptr);
  // After the failure a good file still loads from number 0.
  EXPECT_EQ(DF1(*data, InitFile(GoodInit()).c_str()), 0);
  EXPECT_EQ(data->tiles.records[0]->uniqueId, 3);
}

TEST_F(VyrDataInitTest, EveryCutOfTheTileBlockIsRefused) {
  // First the whole-file path, where empty tile and element blocks count as damage.
  ASSERT_EQ(DF1(*data, InitFile({{"UID", UidBlock(ids, 4), true}, {"TIL", {}, true}, {"ITF", {}, true}}).c_str()),
            utilBCorrupt);
  const std::vector<unsigned char> whole = TileBlock();
  std::vector<unsigned char> uid = UidBlock(ids, 4);
  utilMemBlock uidBlock;
  uidBlock.WriteBytes(uid.data(), static_cast<uint32_t>(uid.size()));
  uidBlock.SetPosition(0);
  // The registry is filled for real so that tile ID 3 is valid; otherwise a cut could be refused
  // for its ID and not for its length.
  ASSERT_TRUE(InitReadUniqueIDs(*data, uidBlock));
  // Fixed after the IDs are read, so the revert in the loop drops what a cut block created and
  // keeps the registry.
  data->DataDefinitionFix();
  // Runs from the empty block to one byte short of the whole, so the complete block is the only
  // length left out.
  for (size_t length = 0; length < whole.size(); ++length) {
    utilMemBlock block;
    block.WriteBytes(whole.data(), static_cast<uint32_t>(length));
    block.SetPosition(0);
    EXPECT_FALSE(InitReadTiles(*data, block)) << length;
    // A cut late in the block may come after the tile was made, so each round goes back to the
    // fixed state.
    data->DataDefinitionRevert();
  }
}

TEST_F(VyrDataInitTest, CountsAndNumbersOutsideTheTablesAreRefused) {
  // With one ID registered, 0 is the only index that the registry accepts, and the 1 in the cases
  // below lies just beyond it.
  Id("A");
  struct Case {
    const char* what;
    std::vector<int16_t> shorts;
    bool (*read)(VyrData&, utilMemBlock&);
  };
  // Fixes the block argument so that the bitmap reader has the same signature as the others.
  auto bitmaps = [](VyrData& d, utilMemBlock& b) { return InitReadBitmaps(d, b, InitBitmapBlock::BMV); };
  // The first two shorts are the low and high half of the count: 1, 0 is one record, and -1, -1 is
  // the count -1.
  const Case cases[] = {
      {"negative bitmap count", {-1, -1}, bitmaps},
      {"bitmap count beyond the table", {0x4000, 0}, bitmaps},
      {"unique-ID index beyond the registry", {1, 0, 1, 0, 0, 0}, bitmaps},
      {"animation of 33 frames", {1, 0, -1, 33}, InitReadAnimations},
      {"animation frame naming no bitmap", {1, 0, -1, 1, 0, 5}, InitReadAnimations},
      {"playlist of 17", {1, 0, -1, 1, 17}, InitReadSounds},
      {"playlist naming no sound", {1, 0, -1, 1, 1, 7}, InitReadSounds},
  };
  for (const Case& c : cases) {
    utilMemBlock block;
    for (int16_t value : c.shorts) block.WriteShort(value);
    // Counts are int32: the first two shorts make one.
    block.SetPosition(0);
    // The playlist flag is a single byte, so a plain run of shorts would put everything after it
    // out of step. The block is built anew, and only the values from the fifth on are taken from
    // the case.
    if (c.read == InitReadSounds && c.shorts.size() > 4) {
      // unique ID, playlist flag as a byte, then the length and entries
      utilMemBlock sound;
      sound.WriteInt(1);
      sound.WriteShort(-1);
      sound.WriteBool(true);
      for (size_t i = 4; i < c.shorts.size(); ++i) sound.WriteShort(c.shorts[i]);
      sound.SetPosition(0);
      EXPECT_FALSE(c.read(*data, sound)) << c.what;
      continue;
    }
    EXPECT_FALSE(c.read(*data, block)) << c.what;
  }
  // The refused reads leave no bitmap behind, although nothing was reverted between the cases.
  EXPECT_EQ(data->bitmaps.count, 0);
}

TEST_F(VyrDataInitTest, AnimationsTakeTheirFirstFramesLookAndContinueTheirEndTimes) {
  Id("PICTURE");
  BitmapDefinition* picture = data->CreateNewBitmap(0);
  // The picture is 40 x 30 with offsets 3 and 4 and six slots, which are the values the animation
  // should copy.
  data->LoadBitmapFromMemory(convert, picture, 0, nullptr, true, 40, 30, 3, 4, true, false, true, 6);
  utilMemBlock block;
  // Two animations follow, each with a unique ID, a frame count and then one pair of bitmap and
  // end time for each frame.
  block.WriteInt(2);
  block.WriteShort(-1);
  block.WriteShort(2);
  // Bitmap 0 until time 10, then bitmap 0 again until 25.
  for (int16_t value : {0, 10, 0, 25}) block.WriteShort(value);
  block.WriteShort(-1);
  block.WriteShort(1);
  // The second animation has one frame that names no bitmap and ends at 7.
  block.WriteShort(-1);
  block.WriteShort(7);
  block.SetPosition(0);
  ASSERT_TRUE(InitReadAnimations(*data, block));
  // The picture is record 0, so the animations become records 1 and 2.
  const BitmapDefinition& walking = *data->bitmaps.records[1];
  EXPECT_EQ(walking.animation, 1);
  EXPECT_EQ(walking.frameCount, 2);
  EXPECT_EQ(walking.frameEnds[1], 25);
  EXPECT_EQ(walking.frames[2], -1);
  // The unused frames go on one step at a time from the last real end: index 2 has 25 + 1 = 26,
  // and index 31 has 25 + 30 = 55.
  EXPECT_EQ(walking.frameEnds[2], 26);
  EXPECT_EQ(walking.frameEnds[31], 55);
  EXPECT_EQ(walking.widths[0], 40);
  EXPECT_EQ(walking.offsetBY[0], 4);
  EXPECT_EQ(walking.slotCount, 6);
  EXPECT_EQ(walking.shaded, 1);
  // A first frame of none leaves the look at zero.
  const BitmapDefinition& empty = *data->bitmaps.records[2];
  EXPECT_EQ(empty.widths[0], 0);
  EXPECT_EQ(empty.slotCount, 0);
}

TEST_F(VyrDataInitTest, AnEmptyPlaylistReadsNoEntriesAndKeepsNoBytes) {
  utilMemBlock block;
  block.WriteInt(2);
  block.WriteShort(-1);
  block.WriteBool(true);
  // A length of 0, with the next sound starting right behind it. A reader that took even one entry
  // would read the second sound from the wrong place.
  block.WriteShort(0);
  block.WriteShort(-1);
  block.WriteBool(false);
  WriteSized(block, "wave");
  // The buffer count follows the wave bytes and is checked on the second sound, which shows that
  // the whole block was read in step.
  block.WriteByte(4);
  block.SetPosition(0);
  ASSERT_TRUE(InitReadSounds(*data, block));
  const SoundDefinition& playlist = *data->sounds.records[0];
  EXPECT_EQ(playlist.playlist, 1);
  EXPECT_EQ(playlist.playlistLength, 0);
  // No entry has been played yet, and -1 keeps that apart from entry 0.
  EXPECT_EQ(playlist.lastPlayed, -1);
  EXPECT_EQ(playlist.keptBytes, nullptr);
  EXPECT_EQ(data->sounds.records[1]->bufferCount, 4);
}

// An "RST" block with zero geometry, one action, one method, two objects
// (the first converting into the second) and one spell.
std::vector<unsigned char> ObjectsBlock(VyrData& source, int16_t methodObject) {
  utilMemBlock block;
  // The geometry is 128 + 378 + 91 + 12 = 609 shorts. Only the first is not zero: the 7 turns up
  // as the x of sheet point 0 and shows that the geometry was read.
  for (int i = 0; i < 64 * 2 + 14 * 9 * 3 + 13 * 7 + 2 * 6; ++i) block.WriteShort(static_cast<int16_t>(i == 0 ? 7 : 0));
  // One action with unique ID 0, of whose flags only number 3 is set.
  block.WriteShort(1);
  block.WriteShort(0);
  for (int f = 0; f < ActionFlagCount; ++f) block.WriteBool(f == 3);
  block.WriteShort(1);
  block.WriteShort(1);
  // The second value is the object the method names, given as an object number; 1 is the second
  // object of the block, and 9 is none.
  for (int16_t value : {int16_t{0}, methodObject, int16_t{-1}}) block.WriteShort(value);
  block.WriteInt(30);
  block.WriteByte(2);
  block.WriteByte(1);
  for (int16_t value : {10, 3, 0, 0, -1, -1}) block.WriteShort(value);
  block.WriteShort(2);
  // The records of both objects come first and their references in a second pass, so the first
  // object can name the second.
  for (int i = 0; i < 2; ++i) {
    block.WriteShort(static_cast<int16_t>(2 + i));
    WTMO(block, *source.objects.records[i]);
  }
  for (int i = 0; i < 2; ++i) WTMOR(source, block, *source.objects.records[i]);
  block.WriteShort(1);
  // Unique ID 4 is CAST_LIGHT in objectIds.
  block.WriteShort(4);
  block.WriteString("LIGHT");
  block.WriteInt(0x21);
  block.WriteByte(4);
  for (int16_t value : {0, -1, -1, 30, 35, 40, 45, 50, 55}) block.WriteShort(value);
  // The method's name comes at the very end, after the spell and apart from the method's own
  // record.
  block.WriteString("HIT");
  return BytesOf(block);
}

// The place in this list is the unique ID that ObjectsBlock writes: the action has 0, the method
// 1, the objects 2 and 3, the spell 4.
const char* const objectIds[] = {"ACTION_NONE", "ATTACK_HIT", "FIRST", "SECOND", "CAST_LIGHT"};

// Registers the IDs of ObjectsBlock and makes its two objects in source, the
// first converting into the second.
void MakeTwoObjects(VyrData& source) {
  // The registry must be empty before this, or the IDs would not get the numbers 0 to 4.
  for (const char* id : objectIds) source.converter->AddUniqueID(id, -1);
  ObjectDefinition* first = source.CreateNewObject(2);
  ObjectDefinition* second = source.CreateNewObject(3);
  for (ObjectDefinition* d : {first, second}) {
    d->kind = ObjectKindStandard;
    VYR_STRALLOC(d->name, "THING", VyrCategoryObject);
    // References are set to -1 for none, since a zero would name record 0 of a table.
    for (auto& array : d->bitmaps) std::fill(std::begin(array), std::end(array), -1);
    d->icon = d->alternateIcon = d->mapIcons[0] = d->mapIcons[1] = d->inventoryView = d->alternateInventoryView = -1;
    std::fill(std::begin(d->methods), std::end(d->methods), -1);
    std::fill(std::begin(d->sounds), std::end(d->sounds), -1);
    std::fill(std::begin(d->bodyParts), std::end(d->bodyParts), -1);
    d->ceilingObject = d->defaultWallset = -1;
    for (ConversionRecord& c : d->conversions) c = ConversionRecord{-1, -1, -1, -1, -1, 0};
  }
  // This is the second object's number in the table, 1, and not its unique ID, 3.
  first->conversions[ConvertConsume].newObject = 1;
}

TEST_F(VyrDataInitTest, ObjectsMayReferToObjectsLaterInTheBlock) {
  VyrData& source = *data;
  MakeTwoObjects(source);
  std::vector<unsigned char> bytes = ObjectsBlock(source, 1);
  // Load into a fresh catalogue with the same registry.
  utilTrackedPtr<VyrData> target(VYR_NEW(VyrData, VyrDataRecordingHost::Callbacks()));
  // Registered in the same order as in the source, because the block stores unique IDs as numbers
  // and not as texts.
  for (const char* id : objectIds) target->converter->AddUniqueID(id, -1);
  utilMemBlock block;
  block.WriteBytes(bytes.data(), static_cast<uint32_t>(bytes.size()));
  block.SetPosition(0);
  ASSERT_TRUE(InitReadObjects(*target, block));
  ASSERT_EQ(target->objects.count, 2);
  // The first object names one that follows it in the block, so the reference must survive being
  // read before or after its target exists.
  EXPECT_EQ(target->objects.records[0]->conversions[ConvertConsume].newObject, 1);
  EXPECT_EQ(target->view.sheetPoints[0].x, 7);
  EXPECT_EQ(target->actions.records[0]->flags[3], 1);
  ASSERT_EQ(target->methods.count, 1);
  EXPECT_STREQ(target->methods.records[0]->name, "HIT");
  EXPECT_EQ(target->methods.records[0]->actionObject1, 1);
  ASSERT_EQ(target->spells.count, 1);
  EXPECT_STREQ(target->spells.records[0]->name, "LIGHT");
  EXPECT_EQ(target->spells.records[0]->runes, 0x21);
  EXPECT_EQ(target->spells.records[0]->castSounds[5], -1);
  EXPECT_EQ(target->spells.records[0]->times[5], 55);

  // A method naming an object the block does not hold is refused.
  utilTrackedPtr<VyrData> refused(VYR_NEW(VyrData, VyrDataRecordingHost::Callbacks()));
  for (const char* id : objectIds) refused->converter->AddUniqueID(id, -1);
  // The block holds objects 0 and 1 only, so a method naming 9 points at nothing.
  std::vector<unsigned char> bad = ObjectsBlock(source, 9);
  utilMemBlock badBlock;
  badBlock.WriteBytes(bad.data(), static_cast<uint32_t>(bad.size()));
  badBlock.SetPosition(0);
  EXPECT_FALSE(InitReadObjects(*refused, badBlock));
}

// One block of a step's file, from whole numbers: shorts, or an int32 where
// a count goes (the first of each block).
std::vector<unsigned char> CountThenShorts(int32_t count, const std::vector<int16_t>& shorts) {
  utilMemBlock block;
  // The count is written as given and need not match the shorts, which allows a negative one.
  block.WriteInt(count);
  for (int16_t value : shorts) block.WriteShort(value);
  return BytesOf(block);
}

// A sound block of one sound: a playlist of the entries, or, without
// entries, a wave of the unique ID.
std::vector<unsigned char> SoundBlock(int16_t uniqueId, const std::vector<int16_t>& playlist) {
  utilMemBlock block;
  block.WriteInt(1);
  block.WriteShort(uniqueId);
  block.WriteBool(!playlist.empty());
  if (playlist.empty()) {
    WriteSized(block, "wave");
    block.WriteByte(1);
  } else {
    block.WriteShort(static_cast<int16_t>(playlist.size()));
    for (int16_t entry : playlist) block.WriteShort(entry);
  }
  return BytesOf(block);
}

// A file read on its own after others failed: a number into a table that a
// failed file fills is taken on trust, one into a table no failed file
// fills is checked, and damage of the file's own counts whatever failed.
TEST_F(VyrDataInitTest, AFileReadAloneTakesOnTrustOnlyWhatAFailedFileFills) {
  Id("A");
  // These are the places of the files in the order of loading, used both as the step to read and
  // as indices into the failed flags.
  constexpr int init = 0, graphics2 = 2, graphics3 = 3, graphics5 = 5, sounds = 6;
  // An animation naming bitmap 5 of the catalogue, which holds none.
  const std::vector<Block> animating = {{"BM6", CountThenShorts(0, {}), false},
                                        {"ANM", CountThenShorts(1, {-1, 1, 5, 1}), true}};
  // A wave of unique ID 7, which the registry (one ID) does not hold.
  const std::vector<Block> unknownId = {{"SND", SoundBlock(7, {}), false}};
  // A playlist naming sound 9, beyond the sounds there are.
  const std::vector<Block> farPlaylist = {{"SND", SoundBlock(-1, {9}), false}};
  const std::vector<Block> noBitmaps = {{"BMV", CountThenShorts(0, {}), false}};
  const std::vector<Block> negativeCount = {{"BMV", CountThenShorts(-1, {}), false}};
  const std::vector<Block> noBlock = {{"BM1", CountThenShorts(0, {}), false}};
  struct Case {
    const char* what;
    int step;
    // Only a reference, so the block lists above have to live as long as the table of cases.
    const std::vector<Block>& blocks;
    std::vector<int> failed;
    bool reads;
  };
  // Bitmap 5 is trusted after a graphics file failed, since such a file could have held it, but
  // not after Init.dat alone. Init.dat brings the unique IDs and sounds, so its failure excuses ID
  // 7 and sound 9, which a failed graphics file does not.
  const Case cases[] = {
      {"an animation's frame, nothing failed", graphics5, animating, {}, false},
      {"an animation's frame after a graphics file failed", graphics5, animating, {graphics2}, true},
      {"an animation's frame after only Init.dat failed", graphics5, animating, {init}, false},
      {"a unique ID, nothing failed", sounds, unknownId, {}, false},
      {"a unique ID after Init.dat failed", sounds, unknownId, {init}, true},
      {"a unique ID after a graphics file failed", sounds, unknownId, {graphics3}, false},
      {"a playlist's sound, nothing failed", sounds, farPlaylist, {}, false},
      {"a playlist's sound after Init.dat failed", sounds, farPlaylist, {init}, true},
      {"a playlist's sound after a graphics file failed", sounds, farPlaylist, {graphics2, graphics3}, false},
      {"a good file", graphics2, noBitmaps, {}, true},
      {"a negative count after every earlier file failed", graphics2, negativeCount, {init, 1}, false},
      {"another step's block after every earlier file failed", graphics2, noBlock, {init, 1}, false},
  };
  for (const Case& c : cases) {
    const std::string path = folder / "file.dat";
    SaveBundle(path, c.blocks);
    // Cleared for each case, so a step marked as failed in one case does not excuse a number in
    // the next.
    bool failed[InitStepCount] = {};
    for (int step : c.failed) failed[step] = true;
    EXPECT_EQ(InitFileReadsAlone(*data, c.step, path.c_str(), failed), c.reads) << c.what;
    // Read or not, the file leaves nothing behind.
    EXPECT_EQ(data->bitmaps.count, 0) << c.what;
    EXPECT_EQ(data->sounds.count, 0) << c.what;
    // The one ID is the "A" registered at the start.
    EXPECT_EQ(data->uniqueIds.count, 1) << c.what;
  }
}

// The objects file, read alone, leaves the catalogue's view geometry and
// its wall masks as they were, as it leaves its tables.
TEST_F(VyrDataInitTest, AnObjectsFileReadAloneLeavesTheViewAsItWas) {
  // The fixture's own catalogue serves only as the source of the block; the file is read into the
  // target.
  MakeTwoObjects(*data);
  const std::string path = folder / "Objects.dat";
  SaveBundle(path, {{"RST", ObjectsBlock(*data, 1), true}});
  utilTrackedPtr<VyrData> target(VYR_NEW(VyrData, VyrDataRecordingHost::Callbacks()));
  for (const char* id : objectIds) target->converter->AddUniqueID(id, -1);
  TileDefinition* tile = target->CreateNewTile(-1);
  // An 8 x 8 tile with one cell of the same size, so cell 0, 0 exists for the mask made next.
  target->LoadTileFromMemory(target->converter, tile, 0, nullptr, 8, 8, 0, 0, 8, 8, false);
  target->MakeNewTilePointer(&target->view.walls[1].tile, 0, 0, 0);
  // The address is kept to compare later, so a mask released and made again with equal contents
  // would normally be noticed too.
  const TilePointer* mask = target->view.walls[1].tile;
  ASSERT_NE(mask, nullptr);
  // Differs from the 7 in the block, so geometry taken over from the file would show.
  target->view.sheetPoints[0].x = 3;
  const bool failed[InitStepCount] = {};
  // The objects file is the last step. Reading it succeeds, and still the geometry, the mask and
  // the four tables must be as before.
  EXPECT_TRUE(InitFileReadsAlone(*target, InitStepCount - 1, path.c_str(), failed));
  EXPECT_EQ(target->view.sheetPoints[0].x, 3);
  EXPECT_EQ(target->view.walls[1].tile, mask);
  EXPECT_EQ(target->objects.count, 0);
  EXPECT_EQ(target->actions.count, 0);
  EXPECT_EQ(target->methods.count, 0);
  EXPECT_EQ(target->spells.count, 0);
}

}  // namespace
