/*
 * Drives the data catalogue through a fixture, with a recording host standing in for real drawing
 * and sound, so a test can check both the record fields and the calls that reached the host. The
 * tests follow a record's life: it is created in the next slot of its table, filled by a load
 * call, looked up by address, and then deleted, reverted or freed with the catalogue. Leak checks
 * compare counts of tracked memory taken before and after a step, so the order of snapshot, change
 * and comparison matters. In the creation and load calls, an ID of -1 means a record without one.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "data/VyrDataNullHost.h"
#include "data/tests/VyrDataFixture.h"
#include "support/tests/TempFolder.h"

VYR_TRACE_MODULE("VyrDataTest")

namespace {

// The tracked categories the catalogue allocates in.
constexpr utilMemoryCategory catalogueCategories[] = {
    VyrCategoryTilePointer, VyrCategoryObject,     VyrCategoryBitmap,   VyrCategoryBitmapBytes,
    VyrCategorySound,       VyrCategorySoundBytes, VyrCategoryUniqueID, VyrCategoryKeyword,
    VyrCategoryMethod,      VyrCategoryAction,     VyrCategorySpell,    VyrCategoryWallset,
};

// A snapshot taken by the constructor: the blocks held in each listed category and the number of
// tracked objects. Build one before the step under test and compare it with a fresh one
// afterwards.
struct TrackedSizes {
  TrackedSizes() {
    for (size_t i = 0; i < std::size(catalogueCategories); ++i) {
      blocks[i] = utilMemoryCountBlocks(catalogueCategories[i]);
    }
    // This count takes no category, so the snapshot also notices objects that belong to none of
    // the listed ones.
    objects = utilMemoryCountObjects();
  }
  bool operator==(const TrackedSizes& other) const {
    // Each category must match on its own. A block leaked in one category cannot be hidden by a
    // block released too often in another, as it could be with a single total.
    return memcmp(blocks, other.blocks, sizeof(blocks)) == 0 && objects == other.objects;
  }
  int blocks[std::size(catalogueCategories)];
  int objects;
};

// Tells whether a record is zero in every byte but its ID. It compares raw memory, so a field
// added to a record type later is covered without a change here. The record must not be null.
template <typename Record>
bool IsZeroAfterId(const Record* record) {
  Record blank;
  // Clears the padding between the fields too, because memcmp reads it along with them.
  memset(&blank, 0, sizeof(blank));
  blank.uniqueId = record->uniqueId;
  return memcmp(&blank, record, sizeof(Record)) == 0;
}

using VyrDataTest = VyrDataFixture;

TEST_F(VyrDataTest, StartsEmptyWithItsFixedTables) {
  EXPECT_EQ(data->bitmaps.count, 0);
  EXPECT_EQ(data->wallsets.count, 0);
  EXPECT_EQ(data->uniqueIds.count, 0);
  // -1 in the cache marks an ID that no record carries yet. Zero could not serve, since it is the
  // number of the first record in a table. The first and last entries are checked to show that the
  // fill reaches both ends.
  EXPECT_EQ(data->uniqueIds.numberCache[0], -1);
  EXPECT_EQ(data->uniqueIds.numberCache[UniqueIDCapacity - 1], -1);
  EXPECT_EQ(data->actionSlots[0], nullptr);
  EXPECT_EQ(data->converter->data, data.get());

  EXPECT_EQ(data->experience[0].points, 0);
  EXPECT_EQ(data->experience[1].points, 500);
  // Nine tenths of the points beside it: 500 * 9 / 10 = 450. The checked points fit a doubling
  // from entry 1 on, so entry 15 holds 500 * 2^14 = 8192000 and nine tenths of that is 7372800.
  EXPECT_EQ(data->experience[1].nineTenths, 450);
  EXPECT_EQ(data->experience[2].nineTenths, 900);
  EXPECT_EQ(data->experience[15].points, 8192000);
  EXPECT_EQ(data->experience[15].nineTenths, 7372800);

  // Codes do not follow the table order.
  EXPECT_STREQ(data->memberKeywords[36].text, "MEMBER_OBJECT_ON_HEAD");
  EXPECT_EQ(data->memberKeywords[36].code, 28);
  EXPECT_STREQ(data->memberKeywords[43].text, "CHARACTER");
  EXPECT_EQ(data->memberKeywords[43].code, 27);
  EXPECT_STREQ(data->partyKeywords[3].text, "DIRECTION");
  EXPECT_EQ(data->partyKeywords[3].code, 23);
  EXPECT_STREQ(data->partyKeywords[32].text, "OBJECT_ON_MOUSE");
  EXPECT_STREQ(data->operatorKeywords[10].text, "NAND");
  EXPECT_EQ(data->operatorKeywords[10].code, 10);
}

TEST_F(VyrDataTest, NewRecordsAreZeroFilledAndNumbered) {
  int16_t id = Id("BITMAP_A");
  BitmapDefinition* bitmap = data->CreateNewBitmap(id);
  ASSERT_NE(bitmap, nullptr);
  EXPECT_EQ(bitmap->uniqueId, id);
  EXPECT_TRUE(IsZeroAfterId(bitmap));
  // Creating the record also enters its number in the cache under its ID. This is the first
  // bitmap, so the entry goes from -1 to 0.
  EXPECT_EQ(data->uniqueIds.numberCache[id], 0);
  // From here on the ID is -1, which is not zero in memory; IsZeroAfterId copies it into its blank
  // record before comparing.
  EXPECT_TRUE(IsZeroAfterId(data->CreateNewSound(-1)));
  EXPECT_TRUE(IsZeroAfterId(data->CreateNewSpell(-1)));
  EXPECT_TRUE(IsZeroAfterId(data->CreateNewObject(-1)));
  EXPECT_TRUE(IsZeroAfterId(data->CreateNewMethod(-1)));
  EXPECT_TRUE(IsZeroAfterId(data->CreateNewAction(-1)));
  EXPECT_TRUE(IsZeroAfterId(data->CreateNewWallset(-1)));
  EXPECT_TRUE(IsZeroAfterId(data->CreateNewInterf(-1)));

  // A tile without an ID leaves the number cache alone.
  int16_t tileId = Id("TILE_A");
  data->CreateNewTile(tileId);
  data->CreateNewTile(-1);
  EXPECT_EQ(data->tiles.count, 2);
  // Still the first tile's number. The second tile took slot 1, but with -1 for an ID it has no
  // cache entry to write.
  EXPECT_EQ(data->uniqueIds.numberCache[tileId], 0);
  EXPECT_EQ(data->tiles.records[1]->uniqueId, -1);
}

TEST_F(VyrDataTest, FullTableRefusesANewRecord) {
  // Fills the table to its limit of 300. ASSERT ends the test at the first null, so the refusal
  // below can only come from the 301st request.
  for (int i = 0; i < 300; ++i) ASSERT_NE(data->CreateNewAction(-1), nullptr);
  EXPECT_EQ(data->CreateNewAction(-1), nullptr);
  // The refused request must not have raised the count, or loops over the table would run past its
  // last slot.
  EXPECT_EQ(data->actions.count, 300);
}

TEST_F(VyrDataTest, RevertDropsEverythingAddedSinceFix) {
  // Installation data: one bitmap, one tile.
  data->CreateNewBitmap(Id("BITMAP_BUILTIN"));
  TileDefinition* tile = data->CreateNewTile(Id("TILE_BUILTIN"));
  const uint8_t image[4] = {1, 2, 3, 4};
  data->LoadTileFromMemory(convert, tile, 4, image, 32, 16, 0, 0, 8, 8, false);
  // Marks the present contents as the state that DataDefinitionRevert returns to. Whatever is
  // created before this call survives a revert.
  data->DataDefinitionFix();
  // Taken after the fix, so that memory the fix itself may hold belongs to the baseline.
  TrackedSizes baseline;
  // Drops the calls made while setting up, so that the DeleteTile count below covers the module's
  // surfaces alone.
  host.Clear();

  // The module adds three bitmaps (with surfaces and kept bytes) and a wallset.
  int surfaces = 0;
  for (const char* name : {"BITMAP_M1", "BITMAP_M2", "BITMAP_M3"}) {
    BitmapDefinition* bitmap = data->CreateNewBitmap(Id(name));
    ASSERT_NE(bitmap, nullptr);
    data->LoadBitmapFromMemory(convert, bitmap, 4, image, true, 10, 10, 0, 0, true, false, true, 3);
    // Two surfaces for each of three bitmaps, so `surfaces` ends at 6, the number of DeleteTile
    // calls expected from the revert.
    for (int slot = 0; slot < 2; ++slot, ++surfaces) {
      bitmap->surfaces[slot] = VyrDataNullHost::MakeSurface(10 - slot, 10 - slot);
    }
  }
  ASSERT_NE(data->CreateNewWallset(Id("WALLSET_M")), nullptr);
  EXPECT_EQ(data->bitmaps.count, 4);
  // Two IDs from the installation data, three for the module's bitmaps and one for its wallset.
  EXPECT_EQ(data->uniqueIds.count, 6);
  // Shows that the snapshot does react to the module's records. Without this, the equality after
  // the revert would prove little.
  EXPECT_FALSE(TrackedSizes() == baseline);

  data->DataDefinitionRevert();
  EXPECT_EQ(data->bitmaps.count, 1);
  EXPECT_EQ(data->tiles.count, 1);
  EXPECT_EQ(data->wallsets.count, 0);
  EXPECT_EQ(data->uniqueIds.count, 2);
  EXPECT_EQ(host.CountCalls("DeleteTile"), surfaces);
  EXPECT_TRUE(TrackedSizes() == baseline);
  EXPECT_NE(data->bitmaps.records[0], nullptr);
  // The installed tile must keep its surface; a revert that released it would leave a record with
  // nothing to draw.
  EXPECT_NE(data->tiles.records[0]->handle, nullptr);

  // The freed numbers are given out again after a revert.
  EXPECT_EQ(data->GetBitmapNo(data->CreateNewBitmap(-1)), 1);
}

TEST_F(VyrDataTest, DeletedBitmapKeepsLaterNumbers) {
  for (int i = 0; i < 7; ++i) data->CreateNewBitmap(-1);
  BitmapDefinition* five = data->bitmaps.records[5];
  BitmapDefinition* six = data->bitmaps.records[6];
  // Deletion empties the slot and moves nothing, because other data may refer to a bitmap by its
  // number. Repeating it, or naming a number beyond the count, changes nothing.
  data->DeleteBitmapNo(5);
  data->DeleteBitmapNo(5);  // already empty
  data->DeleteBitmapNo(99);
  EXPECT_EQ(data->bitmaps.records[5], nullptr);
  // The count is the next number to give out, not the number of live records: six are left, yet it
  // stays at 7.
  EXPECT_EQ(data->bitmaps.count, 7);
  EXPECT_EQ(data->GetBitmapNo(six), 6);
  EXPECT_EQ(data->GetBitmapNo(five), -1);
  // Slot 5 holds null by now, so a plain search for a null pointer would stop there and answer 5.
  // Null has to give -1 on its own account.
  EXPECT_EQ(data->GetBitmapNo(nullptr), -1);
  // Numbers are never reused.
  EXPECT_EQ(data->GetBitmapNo(data->CreateNewBitmap(-1)), 7);

  // Lives on the stack and was never entered in a table, so a lookup by address cannot find it.
  ObjectDefinition stranger{};
  data->CreateNewObject(-1);
  EXPECT_EQ(data->GetObjectNo(&stranger), -1);
  EXPECT_EQ(data->GetObjectNo(data->objects.records[0]), 0);

  // An object type goes with its texts and leaves its slot empty.
  ObjectDefinition* named = data->CreateNewObject(-1);
  // The texts are separate blocks owned by the object, so deleting the object has to release them
  // as well as the record.
  utilStralloc(&named->name, "LANTERN", VyrCategoryObject, "VyrDataTest", __func__, __LINE__);
  utilStralloc(&named->firstInfoText, "LIT", VyrCategoryObject, "VyrDataTest", __func__, __LINE__);
  data->DeleteObjectNo(1);
  data->DeleteObjectNo(1);
  data->DeleteObjectNo(-1);
  EXPECT_EQ(data->objects.records[1], nullptr);
  EXPECT_EQ(data->objects.count, 2);
  // The next object gets number 2, although slot 1 is empty.
  EXPECT_EQ(data->GetObjectNo(data->CreateNewObject(-1)), 2);
}

TEST_F(VyrDataTest, DeletingABitmapReleasesItsBackupToo) {
  BitmapDefinition* bitmap = data->CreateNewBitmap(-1);
  bitmap->surfaces[0] = VyrDataNullHost::MakeSurface(4, 4);
  // A module replaces it: the old contents move to the backup.
  BitmapDefinition* backup = nullptr;
  VYR_MALLOC(backup, sizeof(BitmapDefinition), VyrCategoryBitmap);
  // Set before the copy, so the backup's own `backup` field points to itself. A delete that
  // followed these pointers as a chain would come back to the same block.
  bitmap->backup = backup;
  memcpy(backup, bitmap, sizeof(BitmapDefinition));
  // The first surface now belongs to the backup alone, as the copy still names it. Overwriting the
  // slot therefore loses nothing.
  bitmap->surfaces[0] = VyrDataNullHost::MakeSurface(4, 4);
  bitmap->surfaces[5] = VyrDataNullHost::MakeSurface(1, 1);
  // Counted after the setup, so the differences below come from the delete alone.
  int records = utilMemoryCountBlocks(VyrCategoryBitmap);
  int surfaces = utilMemoryCountObjects();

  data->DeleteBitmapNo(0);
  // One surface from the backup and two from the record, slots 0 and 5. Slot 5 shows that the
  // release does not stop at the first empty slot.
  EXPECT_EQ(host.CountCalls("DeleteTile"), 3);
  EXPECT_EQ(utilMemoryCountBlocks(VyrCategoryBitmap), records - 2);
  EXPECT_EQ(utilMemoryCountObjects(), surfaces - 3);
}

TEST_F(VyrDataTest, TilePointers) {
  TileDefinition* tile = data->CreateNewTile(-1);
  tile->cellWidth = 16;
  tile->cellHeight = 24;
  // A marker address that is compared but never followed. It shows that a failed call leaves the
  // caller's pointer as it was instead of setting it to null.
  TilePointer* untouched = reinterpret_cast<TilePointer*>(0x1);
  data->MakeNewTilePointer(&untouched, -1, 3, 2);
  EXPECT_EQ(untouched, reinterpret_cast<TilePointer*>(0x1));
  data->MakeNewTilePointer(&untouched, 7, 3, 2);  // no such tile
  EXPECT_EQ(untouched, reinterpret_cast<TilePointer*>(0x1));

  TilePointer* cell = nullptr;
  data->MakeNewTilePointer(&cell, 0, 3, 2);
  ASSERT_NE(cell, nullptr);
  EXPECT_EQ(cell->tile, tile);
  // The column times the cell width, 3 * 16 = 48; the row below gives 2 * 24 = 48. Swapped cell
  // sizes would show up as 72 and 32.
  EXPECT_EQ(cell->x, 48);
  EXPECT_EQ(cell->y, 48);
  TilePointer* copy = nullptr;
  data->CopyTilePointer(&copy, cell);
  ASSERT_NE(copy, nullptr);
  // The copy is a block of its own but shares the tile, so each pointer can be freed by its own
  // holder.
  EXPECT_NE(copy, cell);
  EXPECT_EQ(copy->tile, tile);
  EXPECT_EQ(copy->x, 48);
  // The catalogue frees what its records hold.
  data->CreateNewInterf(-1)->cell = cell;
  data->view.walls[15].tile = copy;
}

TEST_F(VyrDataTest, MediaForwardersFillTheRecordThenCallTheHost) {
  const uint8_t bytes[3] = {7, 8, 9};
  SoundDefinition* sound = data->CreateNewSound(-1);
  // Without bytes the call fails before it reaches the host, yet the settings passed in are
  // already stored in the record.
  EXPECT_EQ(data->LoadSoundFromMemory(convert, sound, 3, nullptr, 4), -1);
  EXPECT_EQ(sound->bufferCount, 4);
  EXPECT_TRUE(host.calls.empty());
  EXPECT_EQ(data->LoadSoundFromMemory(convert, sound, 3, bytes, 2), 0);
  EXPECT_EQ(host.calls.back(), "LoadSoundFromMemory 3");
  ASSERT_NE(sound->keptBytes, nullptr);
  // The record keeps the bytes it was loaded from, and their size, beside what the host makes of
  // them.
  EXPECT_EQ(sound->keptSize, 3);
  VyrDataNullHost::MakeSoundHandles(sound, 3);

  TileDefinition* tile = data->CreateNewTile(-1);
  EXPECT_EQ(data->LoadTileFromMemory(convert, tile, 3, nullptr, 64, 32, 1, 2, 16, 8, true), -1);
  EXPECT_EQ(tile->width, 64);
  EXPECT_EQ(tile->cellHeight, 8);
  EXPECT_EQ(tile->transparent, 1);
  // The failed load made no surface, so the handle is still the null it was created with.
  EXPECT_EQ(tile->handle, nullptr);
  EXPECT_EQ(data->LoadTileFromMemory(convert, tile, 3, bytes, 64, 32, 1, 2, 16, 8, true), 0);
  ASSERT_NE(tile->handle, nullptr);
  // The cast holds only because the surfaces here come from the null host.
  EXPECT_EQ(static_cast<VyrDataNullSurface*>(tile->handle)->width, 64);

  BitmapDefinition* bitmap = data->CreateNewBitmap(-1);
  // After the bytes come the packed flag, the size 20 by 30, the offsets 5 and 6, the flags for
  // colour key, half transparency and shading, and the slot count.
  EXPECT_EQ(data->LoadBitmapFromMemory(convert, bitmap, 3, nullptr, false, 20, 30, 5, 6, true, true,
                                       false, 6),
            -1);
  EXPECT_EQ(bitmap->widths[0], 20);
  EXPECT_EQ(bitmap->heights[0], 30);
  // One pair of offsets is passed in and serves both the A and the B side.
  EXPECT_EQ(bitmap->offsetBX[0], 5);
  EXPECT_EQ(bitmap->offsetAY[0], 6);
  EXPECT_EQ(bitmap->slotCount, 6);
  EXPECT_EQ(bitmap->shaded, 0);
  EXPECT_EQ(data->LoadBitmapFromMemory(convert, bitmap, 3, bytes, false, 20, 30, 5, 6, true, true,
                                       false, 6),
            0);
  EXPECT_EQ(host.calls.back(), "LoadBitmapFromMemory 3 plain");
  ASSERT_NE(bitmap->plainBytes, nullptr);
  // The packed flag picks which of the two fields keeps the bytes. The other stays null, so a
  // bitmap loaded this way has one kept copy.
  EXPECT_EQ(bitmap->packedBytes, nullptr);
  EXPECT_EQ(bitmap->plainBytes[2], 9);

  TileDefinition* cut = data->CreateNewTile(-1);
  // The sheet size comes from the arguments, while the position and cell size come from the
  // bitmap's offsets and first width and height. A sheet of 40 by 60 with cells of 20 by 30 gives
  // two columns and two rows.
  EXPECT_EQ(data->LoadTileFromBitmap(convert, cut, bitmap, 40, 60), 0);
  EXPECT_EQ(cut->width, 40);
  EXPECT_EQ(cut->x, 5);
  EXPECT_EQ(cut->y, 6);
  EXPECT_EQ(cut->cellWidth, 20);
  EXPECT_EQ(cut->cellHeight, 30);
  EXPECT_EQ(cut->transparent, 1);
  EXPECT_EQ(host.calls.back(), "LoadTileFromBitmap 40 60");

  // Starts with a byte in it, so that finding it empty afterwards shows that the call cleared it.
  std::vector<uint8_t> image = {1};
  EXPECT_EQ(data->SaveAsBMP(tile->handle, image), 0);
  EXPECT_EQ(host.calls.back(), "SaveAsBMP");
  EXPECT_TRUE(image.empty());
}

TEST_F(VyrDataTest, RecordsAreNumberedByTheirPlaceInTheirOwnTable) {
  // Each lookup: the table's record of a number, the number of a record.
  struct Lookup {
    const char* kind;
    std::function<void*()> create;
    std::function<int16_t(const void*)> number;
  };
  VyrData& d = *data;
  const Lookup lookups[] = {
      {"method", [&] { return static_cast<void*>(d.CreateNewMethod(-1)); },
       [&](const void* r) { return d.GetMethodNo(static_cast<const MethodDefinition*>(r)); }},
      {"action", [&] { return static_cast<void*>(d.CreateNewAction(-1)); },
       [&](const void* r) { return d.GetActionNo(static_cast<const ActionDefinition*>(r)); }},
      {"sound", [&] { return static_cast<void*>(d.CreateNewSound(-1)); },
       [&](const void* r) { return d.GetSoundNo(static_cast<const SoundDefinition*>(r)); }},
      {"wallset", [&] { return static_cast<void*>(d.CreateNewWallset(-1)); },
       [&](const void* r) { return d.GetWallsetNo(static_cast<const WallsetDefinition*>(r)); }},
  };
  // A record of another table, at the same place as the first of each.
  BitmapDefinition* stranger = data->CreateNewBitmap(-1);
  // The stranger is number 0 in the bitmap table. A lookup that went by place instead of by
  // address would take it for the first record here.
  for (const Lookup& lookup : lookups) {
    SCOPED_TRACE(lookup.kind);
    EXPECT_EQ(lookup.number(stranger), -1);  // empty table
    EXPECT_EQ(lookup.number(nullptr), -1);
    // Created only after the empty-table checks above; moving this up would leave that case
    // untested.
    void* first = lookup.create();
    void* second = lookup.create();
    EXPECT_EQ(lookup.number(first), 0);
    EXPECT_EQ(lookup.number(second), 1);
    EXPECT_EQ(lookup.number(stranger), -1);
    EXPECT_EQ(lookup.number(nullptr), -1);
  }
}

TEST_F(VyrDataTest, BitmapFromFileForgetsItsImagesBeforeTheHostRuns) {
  TempFolder folder;
  const std::string path = folder.Write("picture.bmp", "BMx");
  struct Case {
    std::string path;
    int result;
  };
  const Case cases[] = {{path, 0}, {folder / "missing.bmp", 1}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.path);
    BitmapDefinition* bitmap = data->CreateNewBitmap(-1);
    // Images the caller has released already, still named by the record.
    int stale[BitmapSlotCount];
    for (int slot = 0; slot < BitmapSlotCount; ++slot) {
      // Addresses of plain integers, not surfaces. They die with this loop pass while the record
      // lives on in the catalogue, so the load has to clear them.
      bitmap->surfaces[slot] = &stale[slot];
      bitmap->realised[slot] = 1;
    }
    host.Clear();
    EXPECT_EQ(data->LoadBitmapFromFile(convert, bitmap, c.path.c_str(), 20, 30, 5, 6, true, false,
                                       true, 3),
              c.result);
    // The whole list is compared: the load is the one call made, and no DeleteTile was sent for
    // the stale images.
    EXPECT_EQ(host.calls, std::vector<std::string>{"LoadBitmapFromFile " + c.path});
    for (int slot = 0; slot < BitmapSlotCount; ++slot) {
      EXPECT_EQ(bitmap->surfaces[slot], nullptr);
      EXPECT_EQ(bitmap->realised[slot], 0);
    }
    // The layout is stored in both cases, so a record whose file is missing still knows its size
    // and offsets.
    EXPECT_EQ(bitmap->widths[0], 20);
    EXPECT_EQ(bitmap->heights[0], 30);
    EXPECT_EQ(bitmap->offsetAX[0], 5);
    EXPECT_EQ(bitmap->offsetBX[0], 5);
    EXPECT_EQ(bitmap->offsetAY[0], 6);
    EXPECT_EQ(bitmap->offsetBY[0], 6);
    EXPECT_EQ(bitmap->colourKeyed, 1);
    EXPECT_EQ(bitmap->halfTransparent, 0);
    EXPECT_EQ(bitmap->shaded, 1);
    EXPECT_EQ(bitmap->slotCount, 3);
    // Bytes are kept only when the file could be read.
    EXPECT_EQ(bitmap->plainBytes != nullptr, c.result == 0);
  }
}

// Uses no fixture, because the catalogue has to be destroyed inside the test body, between the two
// snapshots.
TEST(VyrDataLifetime, DestructorFreesEveryRecordKind) {
  TrackedSizes before;
  {
    // Declared before the catalogue and so destroyed after it: the catalogue's destructor can
    // still call the host.
    VyrDataRecordingHost host;
    utilTrackedPtr<VyrData> data(VYR_NEW(VyrData, VyrDataRecordingHost::Callbacks()));
    VyrConvertText* convert = data->converter;
    const uint8_t bytes[2] = {1, 2};

    SpellDefinition* spell = data->CreateNewSpell(convert->AddUniqueID("SPELL_A", 0));
    VYR_STRALLOC(spell->name, "Old", VyrCategorySpell);
    VYR_MALLOC(spell->backup, sizeof(SpellDefinition), VyrCategorySpell);
    memcpy(spell->backup, spell, sizeof(SpellDefinition));
    // The backup's copy still names "Old". Clearing the field leaves that text with one owner
    // before "New" is allocated for the record.
    spell->name = nullptr;
    VYR_STRALLOC(spell->name, "New", VyrCategorySpell);

    ObjectDefinition* object = data->CreateNewObject(-1);
    VYR_STRALLOC(object->name, "Torch", VyrCategoryObject);
    VYR_STRALLOC(object->secondInfoText, "Bright", VyrCategoryObject);
    VYR_STRALLOC(data->CreateNewMethod(-1)->name, "Swing", VyrCategoryMethod);
    data->CreateNewAction(-1);

    SoundDefinition* sound = data->CreateNewSound(-1);
    data->LoadSoundFromMemory(convert, sound, 2, bytes, 2);
    VyrDataNullHost::MakeSoundHandles(sound, 2);
    VYR_MALLOC(sound->backup, sizeof(SoundDefinition), VyrCategorySound);
    memcpy(sound->backup, sound, sizeof(SoundDefinition));
    // The kept bytes and the handles now belong to the backup alone. The handles are made anew
    // below but the bytes are not, so the destructor also meets a record with null bytes beside a
    // backup that has them.
    sound->keptBytes = nullptr;
    std::fill(std::begin(sound->handles), std::end(sound->handles), nullptr);
    VyrDataNullHost::MakeSoundHandles(sound, 2);

    BitmapDefinition* bitmap = data->CreateNewBitmap(-1);
    data->LoadBitmapFromMemory(convert, bitmap, 2, bytes, true, 4, 4, 0, 0, true, false, true, 1);
    bitmap->surfaces[0] = VyrDataNullHost::MakeSurface(4, 4);

    TileDefinition* tile = data->CreateNewTile(-1);
    data->LoadTileFromMemory(convert, tile, 2, bytes, 8, 8, 0, 0, 8, 8, false);
    // Tile 0 must exist by now, since MakeNewTilePointer does nothing for an unknown number and
    // the cell would stay null.
    data->MakeNewTilePointer(&data->CreateNewInterf(-1)->cell, 0, 0, 0);
    data->MakeNewTilePointer(&data->view.walls[1].tile, 0, 0, 0);
    data->CreateNewWallset(-1);  // left behind without a revert
    convert->OpenErrorLog(nullptr, false);
  }
  // Compared after the inner scope has closed, when both the catalogue and the host are gone.
  EXPECT_TRUE(TrackedSizes() == before);
}

}  // namespace
