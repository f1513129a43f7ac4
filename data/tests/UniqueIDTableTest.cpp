/*
 * Checks the registry of unique IDs and the record lookups built on it. Each test starts with ten
 * sorted IDs at indices 0 to 9 and an open log, so that critical messages reach the recording
 * host; IDs added later follow from index 10. A record lookup goes from text to an index in the
 * registry and from there to a record number, for which numberCache holds a guess that has to be
 * checked. The tests therefore set the cache, the texts and the count by hand where they need a
 * stale or full state.
 */
#include <gtest/gtest.h>

#include <cstdio>

#include "data/tests/VyrDataFixture.h"

VYR_TRACE_MODULE("UniqueIDTableTest")

namespace {

// The installation's IDs, in ascending byte order.
constexpr const char* installedIds[] = {
    "ACTION_CREATE_HAZE_ON_TILE_INFRONT",
    "ACTION_NONE",
    "ACTION_SHIELD_PARTY_FIRE",
    "ACTION_SWAP_TILE_LOCAL",
    "BITMAP_DUNGEON_FLASK_POTION_HOV",
    "BITMAP_WALL",
    "BITMAP_WALL_ROOF",
    "MISC_SCROLL_MAP_MAGIC",
    "SOUND_OTHER_CLICK",
    "TILE_DEFAULT_MENU",
};

class UniqueIDTableTest : public VyrDataFixture {
 protected:
  UniqueIDTableTest() {
    // Added in list order to an empty registry, so an ID's place in installedIds is also its
    // index. The sorted count is set afterwards and marks these ten as the range that may be
    // searched by halving.
    for (const char* id : installedIds) Id(id);
    data->uniqueIds.sortedCount = data->uniqueIds.count;
    OpenLog();
  }
  // Gives the expected index without asking the code under test. A name outside the list gives -1,
  // the same as a failed lookup, so callers must pass listed IDs.
  int16_t Installed(const char* id) {
    for (int16_t i = 0; i < static_cast<int16_t>(std::size(installedIds)); ++i) {
      if (strcmp(installedIds[i], id) == 0) return i;
    }
    return -1;
  }
};

TEST_F(UniqueIDTableTest, ResolvesIdsAndLegacyNames) {
  struct Case {
    const char* text;
    const char* expected;  // null: not found
  };
  // The cases cover both ends of the sorted range, an ID that is the beginning of the next one,
  // and legacy names. The misses are a wrong case, a cut ID, an empty text and a text sorting
  // after the last ID.
  const Case cases[] = {
      {"ACTION_CREATE_HAZE_ON_TILE_INFRONT", "ACTION_CREATE_HAZE_ON_TILE_INFRONT"},  // first
      {"TILE_DEFAULT_MENU", "TILE_DEFAULT_MENU"},                                    // last
      {"BITMAP_WALL", "BITMAP_WALL"},
      {"BITMAP_WALL_ROOF", "BITMAP_WALL_ROOF"},
      {"ACTION_SWAP_LOCAL", "ACTION_SWAP_TILE_LOCAL"},
      {"ACTION_QUORNET", "ACTION_CREATE_HAZE_ON_TILE_INFRONT"},
      {"ACTION_PARTYSHIELD_FIRE", "ACTION_SHIELD_PARTY_FIRE"},
      {"BITMAP_DUNGEON_FLASK_HOV_POTION", "BITMAP_DUNGEON_FLASK_POTION_HOV"},
      {"MISC_SCROLL_MAP", "MISC_SCROLL_MAP_MAGIC"},
      {"action_none", nullptr},
      {"BITMAP_WAL", nullptr},
      {"", nullptr},
      {"ZZZ", nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    int16_t expected = c.expected != nullptr ? Installed(c.expected) : -1;
    EXPECT_EQ(convert->GetUIDFromString(c.text), expected);
  }
  // GetUIDFromString leaves reporting to its callers: even the misses above write no message.
  EXPECT_TRUE(Criticals().empty());
}

TEST_F(UniqueIDTableTest, ModuleIdsAreFoundByTheLinearSearch) {
  // In byte order this ID belongs before TILE_DEFAULT_MENU, but it is appended at 10, past the
  // sorted range, where halving would not find it.
  int16_t added = Id("BITMAP_MODULE");
  EXPECT_EQ(added, 10);
  EXPECT_EQ(convert->GetUIDFromString("BITMAP_MODULE"), 10);
  // A second copy (as left by an editor) is found newest first.
  VYR_STRALLOC(data->uniqueIds.texts[11], "BITMAP_MODULE", VyrCategoryUniqueID);
  // The copy is stored by hand because AddUniqueID would share the first one; raising the count
  // brings slot 11 into the search.
  data->uniqueIds.count = 12;
  EXPECT_EQ(convert->GetUIDFromString("BITMAP_MODULE"), 11);
}

TEST_F(UniqueIDTableTest, DuplicateIsReportedAndShared) {
  // The legacy name is resolved before the duplicate check, so the existing index 3 comes back and
  // nothing is added. The message still quotes the text as it was given.
  EXPECT_EQ(convert->AddUniqueID("ACTION_SWAP_LOCAL", 3), Installed("ACTION_SWAP_TILE_LOCAL"));
  EXPECT_EQ(data->uniqueIds.count, 10);
  EXPECT_EQ(Criticals(), std::vector<std::string>{
                             "ID already exists and therefore not unique - ACTION_SWAP_LOCAL"});
}

TEST_F(UniqueIDTableTest, FullRegistryRefusesWithoutWritingPastIt) {
  UniqueIDTable& table = data->uniqueIds;
  char name[32];
  // The texts are written straight into the table, from 10 up to its end, which avoids a duplicate
  // search for every filler ID.
  for (int i = table.count; i < UniqueIDCapacity; ++i) {
    snprintf(name, sizeof(name), "ID_%05d", i);
    VYR_STRALLOC(table.texts[i], name, VyrCategoryUniqueID);
  }
  table.count = UniqueIDCapacity;
  // The refusal must leave the count alone, as a count above the capacity would send later
  // searches past the table.
  EXPECT_EQ(convert->AddUniqueID("ONE_TOO_MANY", 4), -1);
  EXPECT_EQ(table.count, UniqueIDCapacity);
  EXPECT_EQ(Criticals(),
            std::vector<std::string>{"Too many unique IDs. Expecting a total of 10000 or fewer."});
}

TEST_F(UniqueIDTableTest, SuggestsAFreeId) {
  char out[64];
  convert->SuggestUniqueID("BITMAP_X", out, sizeof(out));
  EXPECT_STREQ(out, "BITMAP_X");
  Id("BITMAP_X");
  Id("BITMAP_X_2");
  // The plain name and the suffix _2 are both taken now, so 3 is the first free number.
  convert->SuggestUniqueID("BITMAP_X", out, sizeof(out));
  EXPECT_STREQ(out, "BITMAP_X_3");
  // The buffer's size bounds the suggestion.
  char small[6];
  // Six bytes hold five characters and the terminator, which cuts BITMAP_X to BITMA.
  convert->SuggestUniqueID("BITMAP_X", small, sizeof(small));
  EXPECT_STREQ(small, "BITMA");
}

TEST_F(UniqueIDTableTest, NoneTextsAreSilentAndUnknownIdsReported) {
  using Lookup = int16_t (*)(VyrConvertText*, const char*);
  struct Kind {
    // The lambdas capture nothing and so convert to plain function pointers, which lets one loop
    // run all the lookups.
    Lookup lookup;
    const char* message;
  };
  const Kind kinds[] = {
      {[](VyrConvertText* c, const char* t) { return c->GetBitmapFromUniqueID(t); },
       "Bitmap not found - Null"},
      {[](VyrConvertText* c, const char* t) { return c->GetTileFromUniqueID(t); },
       "Tile not found - Null"},
      {[](VyrConvertText* c, const char* t) { return c->GetObjectFromUniqueID(t); },
       "Object not found - Null"},
      {[](VyrConvertText* c, const char* t) { return c->GetMethodFromUniqueID(t); },
       "Method not found - Null"},
      {[](VyrConvertText* c, const char* t) { return c->GetSoundFromUniqueID(t); },
       "Sound not found - Null"},
      {[](VyrConvertText* c, const char* t) { return c->GetSpellFromUniqueID(t); },
       "Spell not found - Null"},
      {[](VyrConvertText* c, const char* t) { return c->GetActionFromUniqueID(t); },
       "Action not found - Null"},
      {[](VyrConvertText* c, const char* t) { return c->GetWallsetFromUniqueID(t); },
       "Wallset not found - Null"},
  };
  for (const Kind& kind : kinds) {
    SCOPED_TRACE(kind.message);
    // Drops the message of the kind before, so that the comparisons see only this lookup's own.
    host.Clear();
    EXPECT_EQ(kind.lookup(convert, "-"), -1);
    EXPECT_EQ(kind.lookup(convert, "NULL"), -1);
    EXPECT_TRUE(Criticals().empty());
    // Only the exact spelling NULL means none; in another case it is an ordinary unknown ID.
    EXPECT_EQ(kind.lookup(convert, "Null"), -1);
    EXPECT_EQ(Criticals(), std::vector<std::string>{kind.message});
  }
}

TEST_F(UniqueIDTableTest, CachedLookupsRepairAStaleEntry) {
  int16_t wall = Installed("BITMAP_WALL");
  // Bitmap 0 has no ID, so a right answer cannot be mistaken for a zero left in the cache.
  data->CreateNewBitmap(-1);
  data->CreateNewBitmap(wall);
  data->CreateNewBitmap(wall);  // the cache now names bitmap 2
  EXPECT_EQ(data->uniqueIds.numberCache[wall], 2);
  EXPECT_EQ(convert->GetBitmapFromUniqueID("BITMAP_WALL"), 2);
  data->DeleteBitmapNo(2);
  // The cached number 2 is gone, so the lookup searches the records, finds bitmap 1 and writes it
  // back to the cache.
  EXPECT_EQ(convert->GetBitmapFromUniqueID("BITMAP_WALL"), 1);
  EXPECT_EQ(data->uniqueIds.numberCache[wall], 1);

  // A cache naming a record of another ID is not trusted either.
  int16_t menu = Installed("TILE_DEFAULT_MENU");
  data->CreateNewTile(-1);
  data->CreateNewTile(menu);
  // Tile 0 exists but carries no ID, so the lookup has to compare the record's ID and not only the
  // range of the number.
  data->uniqueIds.numberCache[menu] = 0;
  EXPECT_EQ(convert->GetTileFromUniqueID("TILE_DEFAULT_MENU"), 1);
  // A legacy name finds the record of its new ID.
  data->CreateNewAction(Installed("ACTION_SWAP_TILE_LOCAL"));
  EXPECT_EQ(convert->GetActionFromUniqueID("ACTION_SWAP_LOCAL"), 0);
  EXPECT_TRUE(Criticals().empty());

  // An ID without a record keeps its cache and is reported.
  data->uniqueIds.numberCache[Installed("ACTION_NONE")] = 40;
  EXPECT_EQ(convert->GetActionFromUniqueID("ACTION_NONE"), -1);
  EXPECT_EQ(data->uniqueIds.numberCache[Installed("ACTION_NONE")], 40);
  EXPECT_EQ(Criticals(), std::vector<std::string>{"Action not found - ACTION_NONE"});
}

TEST_F(UniqueIDTableTest, WallsetsUseNeitherLegacyNamesNorTheCache) {
  int16_t local = Installed("ACTION_SWAP_TILE_LOCAL");
  data->CreateNewWallset(-1);
  data->CreateNewWallset(local);
  // Wallset 0 exists without an ID, so following the cache blindly would give 0 instead of 1.
  data->uniqueIds.numberCache[local] = 0;
  EXPECT_EQ(convert->GetWallsetFromUniqueID("ACTION_SWAP_TILE_LOCAL"), 1);
  // The same legacy name finds an action in the cached lookups but is unknown to the wallset
  // lookup.
  EXPECT_EQ(convert->GetWallsetFromUniqueID("ACTION_SWAP_LOCAL"), -1);
  EXPECT_EQ(Criticals(), std::vector<std::string>{"Wallset not found - ACTION_SWAP_LOCAL"});
}

TEST_F(UniqueIDTableTest, RemovedModuleIdLeavesAnEmptySlotAndEveryOtherIndex) {
  const int16_t before = Id("BITMAP_MODULE_A");
  const int16_t removed = Id("BITMAP_MODULE_B");
  const int16_t after = Id("BITMAP_MODULE_C");
  // An arbitrary number that shows removal leaves the cache of the slot alone.
  data->uniqueIds.numberCache[removed] = 7;
  convert->RemoveUniqueID("BITMAP_MODULE_B");
  EXPECT_EQ(convert->GetUIDFromString("BITMAP_MODULE_B"), -1);
  EXPECT_STREQ(IdText(removed), "");
  EXPECT_EQ(data->uniqueIds.numberCache[removed], 7);
  // Ten installed and three module IDs: the count keeps the emptied slot, since closing the gap
  // would shift BITMAP_MODULE_C from 12 to 11 and break stored indices.
  EXPECT_EQ(data->uniqueIds.count, 13);
  EXPECT_EQ(convert->GetUIDFromString("BITMAP_MODULE_A"), before);
  EXPECT_EQ(convert->GetUIDFromString("BITMAP_MODULE_C"), after);
  for (const char* id : installedIds) EXPECT_EQ(convert->GetUIDFromString(id), Installed(id)) << id;
  // The emptied slot is not given again.
  EXPECT_EQ(Id("BITMAP_MODULE_B"), 13);
  EXPECT_TRUE(Criticals().empty());
}

TEST_F(UniqueIDTableTest, RemovingAnUnknownOrInstalledIdChangesNothing) {
  Id("BITMAP_MODULE");
  convert->RemoveUniqueID("BITMAP_NOT_THERE");
  // The installation's IDs are found by halving their sorted range, which an
  // empty text would break.
  convert->RemoveUniqueID("BITMAP_WALL");
  // A legacy name leads to an installed ID, which is kept just the same.
  convert->RemoveUniqueID("ACTION_SWAP_LOCAL");
  EXPECT_EQ(data->uniqueIds.count, 11);
  for (const char* id : installedIds) EXPECT_EQ(convert->GetUIDFromString(id), Installed(id)) << id;
  EXPECT_EQ(convert->GetUIDFromString("BITMAP_MODULE"), 10);
  EXPECT_TRUE(Criticals().empty());
}

TEST_F(UniqueIDTableTest, RevertDropsModuleIds) {
  // Fixes the ten IDs as the state to which the revert returns; what is added after this is
  // dropped.
  data->DataDefinitionFix();
  int16_t added = Id("BITMAP_MODULE");
  data->CreateNewBitmap(added);
  data->DataDefinitionRevert();
  EXPECT_EQ(data->uniqueIds.count, 10);
  EXPECT_EQ(convert->GetUIDFromString("BITMAP_MODULE"), -1);
  // The next module gets the same index again.
  EXPECT_EQ(Id("BITMAP_OTHER"), added);
}

}  // namespace
