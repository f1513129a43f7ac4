/*
 * Checks the two hosts that can stand behind the catalogue's callbacks. The recording host reads
 * real files and keeps their bytes and messages, while the null host makes surfaces and sounds
 * with sizes only. Loads go through the callbacks or the catalogue, and a result of 0 means
 * success.
 */
#include <gtest/gtest.h>

#include "data/VyrDataNullHost.h"
#include "data/tests/VyrDataFixture.h"
#include "support/tests/TempFolder.h"

VYR_TRACE_MODULE("VyrDataHostTest")

namespace {

using VyrDataHostTest = VyrDataFixture;

TEST_F(VyrDataHostTest, RecordingHostKeepsFileBytesAndReportsMissingFilesAndFolders) {
  TempFolder folder;
  std::string path = folder.Write("wall.bmp", "BMxyz");
  OpenLog();
  BitmapDefinition* bitmap = data->CreateNewBitmap(-1);
  const VyrDataCallbacks& callbacks = data->callbacks;
  EXPECT_EQ(callbacks.LoadBitmapFromFile(convert, bitmap, path.c_str()), 0);
  ASSERT_NE(bitmap->plainBytes, nullptr);
  EXPECT_EQ(std::string(reinterpret_cast<char*>(bitmap->plainBytes), 5), "BMxyz");

  std::string missing = folder / "none.bmp";
  EXPECT_EQ(callbacks.LoadBitmapFromFile(convert, bitmap, missing.c_str()), 1);
  // A failed load also drops the bytes of the earlier good one, so the bitmap never shows an old
  // picture under a new path.
  EXPECT_EQ(bitmap->plainBytes, nullptr);
  // A folder exists as a path but has no bytes to read, and must fail with the same message as a
  // missing file.
  EXPECT_EQ(callbacks.LoadBitmapFromFile(convert, bitmap, folder.Path().c_str()), 1);
  EXPECT_EQ(bitmap->plainBytes, nullptr);
  EXPECT_EQ(Criticals(), (std::vector<std::string>{"Can't open file \"" + missing + "\".",
                                                   "Can't open file \"" + folder.Path() + "\"."}));
  EXPECT_EQ(host.CountCalls("LoadBitmapFromFile"), 3);

  SoundDefinition* sound = data->CreateNewSound(-1);
  // Three buffers fill handles 0 to 2 and leave handle 3 null.
  sound->bufferCount = 3;
  EXPECT_EQ(callbacks.LoadSoundFromFile(convert, sound, path.c_str()), 0);
  EXPECT_NE(sound->handles[2], nullptr);
  EXPECT_EQ(sound->handles[3], nullptr);
  EXPECT_EQ(static_cast<VyrDataNullSound*>(sound->handles[0])->size, 5);
}

TEST(VyrDataNullHost, TilesGetSurfacesOfTheirSizeAndNoPixelsAreKept) {
  utilTrackedPtr<VyrData> data(VYR_NEW(VyrData, VyrDataNullHost::Callbacks()));
  const uint8_t bytes[2] = {1, 2};
  TileDefinition* tile = data->CreateNewTile(-1);
  data->LoadTileFromMemory(data->converter, tile, 2, bytes, 48, 24, 0, 0, 24, 24, false);
  ASSERT_NE(tile->handle, nullptr);
  EXPECT_EQ(static_cast<VyrDataNullSurface*>(tile->handle)->height, 24);
  // Counted while one surface is alive; the same count after the second load means that surface
  // was replaced, not joined by another.
  int surfaces = utilMemoryCountObjects();
  data->LoadTileFromMemory(data->converter, tile, 2, bytes, 48, 48, 0, 0, 24, 24, false);
  EXPECT_EQ(utilMemoryCountObjects(), surfaces);  // the old surface was released
  EXPECT_EQ(static_cast<VyrDataNullSurface*>(tile->handle)->height, 48);

  BitmapDefinition* bitmap = data->CreateNewBitmap(-1);
  EXPECT_EQ(data->LoadBitmapFromMemory(data->converter, bitmap, 2, bytes, true, 8, 8, 0, 0, true,
                                       false, true, 1),
            0);
  // The load succeeds, yet the null host keeps no copy of the bytes.
  EXPECT_EQ(bitmap->packedBytes, nullptr);
  EXPECT_EQ(data->callbacks.LoadTileFromFile(data->converter, tile, "/no/such/file"), 1);
}

}  // namespace
