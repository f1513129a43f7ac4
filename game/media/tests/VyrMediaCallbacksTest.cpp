/*
 * Runs the callbacks that load tiles, bitmaps and sounds, from a file or from bytes in memory, and
 * checks the record they fill in. Images and sounds are built in memory and written to temporary
 * files where a path is needed. Tiles get their surface at once, whereas bitmaps keep their bytes
 * until they are realised, and sounds loaded from memory keep theirs until they first play.
 * Failures are seen through the fixture, which collects terminal errors and critical messages so
 * that the test can carry on.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <string>
#include <vector>

#include "game/media/VyrMediaSound.h"
#include "game/media/tests/MediaCatalogueFixture.h"
#include "platform/PlatformBmp.h"
#include "platform/tests/WavBuilder.h"
#include "support/utilFile.h"

namespace {

class VyrMediaCallbacksTest : public MediaCatalogueFixture {
 protected:
  void TearDown() override {
    // A name used several times in one test is listed as often; the later unlinks find nothing and
    // their result is ignored.
    for (const std::string& path : files) unlink(path.c_str());
    MediaCatalogueFixture::TearDown();
  }

  // A file of the bytes in the temporary folder, removed after the test.
  std::string File(const std::string& name, const std::vector<unsigned char>& bytes) {
    std::string path = testing::TempDir() + "/" + name;
    // Opening for writing truncates, so a loop can reuse one name for different contents.
    FILE* file = fopen(path.c_str(), "wb");
    fwrite(bytes.data(), 1, bytes.size(), file);
    fclose(file);
    files.push_back(path);
    return path;
  }

  // A tile record of the size, named as given ("" for none).
  TileDefinition* Tile(const char* id, int16_t width, int16_t height) {
    // An identifier of -1 stands for a tile without a name.
    TileDefinition* tile = data->CreateNewTile(id[0] != '\0' ? Id(id) : int16_t{-1});
    // The cell is as large as the tile, so the whole image is a single cell.
    tile->width = tile->cellWidth = width;
    tile->height = tile->cellHeight = height;
    return tile;
  }

  std::vector<std::string> files;
};

// The swatch's top row: the transparent colour, then 17 more.
const std::vector<std::string> swatch = {"..kwrgbycmokwrgbyc", "kkkkkkkkkkkkkkkkkk"};

TEST_F(VyrMediaCallbacksTest, OnlyTheTileNamedTileSwatchFillsTheColourTable) {
  struct Case {
    const char* id;
    bool fromFile;
    bool fills;
  };
  // The same name in lower case must not count, whichever way the image arrives; the comparison is
  // case sensitive.
  for (const Case& c : {Case{"TILE_SWATCH", true, true}, Case{"TILE_SWATCH", false, true},
                        Case{"tile_swatch", true, false}, Case{"tile_swatch", false, false}}) {
    SCOPED_TRACE(std::string(c.id) + (c.fromFile ? " from a file" : " from memory"));
    // A marker value, set again for each case because the graphics object outlives the loop. If it
    // is still there after the load, the table was not filled.
    graphics.ColourTable[4] = 0x123456;
    const std::vector<unsigned char> image = Bmp(swatch);
    // The size has to match the 18 by 2 swatch, or the load would raise the size error checked in
    // the next test.
    TileDefinition* tile = Tile(c.id, 18, 2);
    const int result = c.fromFile
                           ? Vyr::LoadTileFromFile(convert, tile, File("swatch.bmp", image).c_str())
                           : Vyr::LoadTileFromMemory(
                                 convert, tile, static_cast<int32_t>(image.size()), image.data());
    EXPECT_EQ(result, 0);
    ASSERT_NE(tile->handle, nullptr);
    // Counting from 0, the swatch's entry 4 is 'r'.
    EXPECT_EQ(graphics.ColourTable[4], c.fills ? MediaPalette().at('r') : 0x123456u);
    EXPECT_TRUE(terminalErrors.empty());
  }
}

TEST_F(VyrMediaCallbacksTest, ATileOfAnotherSizeIsTerminalErrorNine) {
  const std::vector<unsigned char> image = Bmp(4, 3, 'g');
  TileDefinition* tile = Tile("TILE_PANEL", 5, 3);
  Vyr::LoadTileFromMemory(convert, tile, static_cast<int32_t>(image.size()), image.data());
  const std::string path = File("panel.bmp", image);
  Vyr::LoadTileFromFile(convert, tile, path.c_str());
  ASSERT_EQ(terminalErrors.size(), 2u);
  EXPECT_EQ(terminalErrors[0].number, 9);
  // "Given" is the size in the tile's record and "Should be" the size of the image. From memory
  // the message names the tile; from a file, below, it names the path.
  EXPECT_EQ(terminalErrors[0].text,
            "Dimensions invalid for tile:\nTILE_PANEL\nGiven 5,3\nShould be 4,3?");
  EXPECT_EQ(terminalErrors[1].number, 9);
  EXPECT_EQ(terminalErrors[1].text,
            "Dimensions invalid for file:\n" + path + "\nGiven 5,3\nShould be 4,3?");
}

TEST_F(VyrMediaCallbacksTest, ABitmapFileOfAnotherSizeIsOneCriticalMessageAndKeepsItsBytes) {
  OpenLog();
  struct Case {
    const char* id;
    std::vector<unsigned char> image;
    std::vector<std::string> criticals;
  };
  // The records are all 4 by 3. Here "Given" is again the record's size and "Expecting" the
  // image's. The run-length image has the right size and passes without a message.
  const Case cases[] = {
      {"BITMAP_RIGHT", Bmp(4, 3, 'r'), {}},
      {"BITMAP_WIDE",
       Bmp(5, 3, 'r'),
       {"Bitmap size mismatch for \"BITMAP_WIDE\". Given 4,3. Expecting 5,3.\n"}},
      {"BITMAP_PACKED", MediaRunLengthBmp({"rrgg", "rrgg", "rrgg"}, false), {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.id);
    // Drops the messages of the previous case, so that each case is compared with its own only.
    host.Clear();
    BitmapDefinition* bitmap = MakeBitmap({"gggg", "gggg", "gggg"}, 1, c.id);
    EXPECT_EQ(Vyr::LoadBitmapFromFile(convert, bitmap, File("bitmap.bmp", c.image).c_str()), 0);
    ASSERT_NE(bitmap->plainBytes, nullptr);
    // The size equals that of the file even for the run-length image, so the bytes are kept as
    // read and not unpacked. They go to the plain slot.
    EXPECT_EQ(bitmap->plainSize, static_cast<int32_t>(c.image.size()));
    EXPECT_EQ(bitmap->packedBytes, nullptr);
    EXPECT_EQ(Criticals(), c.criticals);
  }
  EXPECT_TRUE(terminalErrors.empty());
}

// The terminal error ends the game; the callback itself answers 0.
TEST_F(VyrMediaCallbacksTest, AMissingBitmapFileIsReportedAndEndsTheGame) {
  OpenLog();
  BitmapDefinition* bitmap = MakeBitmap({"g"});
  const std::string path = testing::TempDir() + "/no such bitmap.bmp";
  EXPECT_EQ(Vyr::LoadBitmapFromFile(convert, bitmap, path.c_str()), 0);
  EXPECT_EQ(Criticals().size(), 1u);
  ASSERT_EQ(terminalErrors.size(), 1u);
  // A missing file is number 1 with the bare path as its text, unlike the worded number 9 for a
  // wrong tile size.
  EXPECT_EQ(terminalErrors[0].number, 1);
  EXPECT_EQ(terminalErrors[0].text, path);
}

TEST_F(VyrMediaCallbacksTest, BitmapBytesGoToThePackedOrThePlainSlotAlone) {
  const std::vector<unsigned char> image = Bmp(2, 2, 'b');
  const int32_t size = static_cast<int32_t>(image.size());
  BitmapDefinition* bitmap = MakeBitmap({"gg", "gg"});
  // The same uncompressed image goes in both times, so the last argument alone picks the slot.
  // Filling one slot empties the other, and a bitmap never holds both.
  EXPECT_EQ(Vyr::LoadBitmapFromMemory(convert, bitmap, size, image.data(), true), 0);
  EXPECT_NE(bitmap->packedBytes, nullptr);
  EXPECT_EQ(bitmap->packedSize, size);
  EXPECT_EQ(bitmap->plainBytes, nullptr);
  EXPECT_EQ(Vyr::LoadBitmapFromMemory(convert, bitmap, size, image.data(), false), 0);
  EXPECT_EQ(bitmap->packedBytes, nullptr);
  EXPECT_EQ(bitmap->packedSize, 0);
  ASSERT_NE(bitmap->plainBytes, nullptr);
  EXPECT_EQ(bitmap->plainSize, size);
}

TEST_F(VyrMediaCallbacksTest, SoundBytesAreKeptUntilTheSoundFirstPlays) {
  OpenAudio();
  const std::vector<uint8_t> wav = WavOfFrames(4410);
  SoundDefinition* sound = data->CreateNewSound(-1);
  // The 3 is the number of buffers to make later; for now the record holds only the bytes and no
  // handle.
  EXPECT_EQ(
      data->LoadSoundFromMemory(convert, sound, static_cast<int32_t>(wav.size()), wav.data(), 3),
      0);
  EXPECT_EQ(sound->keptSize, static_cast<int32_t>(wav.size()));
  for (void* handle : sound->handles) EXPECT_EQ(handle, nullptr);
  // The first play turns the kept bytes into three buffers, drops the bytes and starts the sound
  // on handle 0.
  MakeSoundCentre(sound);
  EXPECT_EQ(sound->keptBytes, nullptr);
  for (int buffer = 0; buffer < SoundHandleCount; ++buffer) {
    EXPECT_EQ(sound->handles[buffer] != nullptr, buffer < 3) << buffer;
  }
  EXPECT_TRUE(audio.SoundPlaying(static_cast<JkFModSound*>(sound->handles[0])));
}

TEST_F(VyrMediaCallbacksTest, ASoundFileMakesEveryBuffer) {
  OpenAudio();
  SoundDefinition* sound = data->CreateNewSound(-1);
  sound->bufferCount = 2;
  // Loading from a file makes the buffers straight away, as many as bufferCount says, so handle 2
  // stays null.
  EXPECT_EQ(Vyr::LoadSoundFromFile(convert, sound, File("sound.wav", WavOfFrames(441)).c_str()), 0);
  EXPECT_NE(sound->handles[0], nullptr);
  EXPECT_NE(sound->handles[1], nullptr);
  EXPECT_EQ(sound->handles[2], nullptr);
  // With no buffers wanted, even a name that leads to no file answers 0.
  sound->bufferCount = 0;
  EXPECT_EQ(Vyr::LoadSoundFromFile(convert, sound, "no such sound.wav"), 0);
}

// A portrait tile is wider than its bitmap; the bitmap is copied into its
// left part, and the tile's image is a BMP of the tile's size, the bytes
// the graphics write as its file.
TEST_F(VyrMediaCallbacksTest, ATileFromABitmapCopiesItAndSavesAtTheTileSize) {
  BitmapDefinition* bitmap = MakeBitmap({"rg", "bw"});
  TileDefinition* tile = data->CreateNewTile(-1);
  data->LoadTileFromBitmap(convert, tile, bitmap, 4, 2);
  // Copying from the bitmap realises its first slot, after which the plain bytes are gone.
  EXPECT_EQ(bitmap->realised[0], 1);
  EXPECT_EQ(bitmap->plainBytes, nullptr);
  auto* surface = static_cast<MediaSurface*>(tile->handle);
  ASSERT_NE(surface, nullptr);
  // The two columns to the right of the bitmap come out as 'k'.
  EXPECT_EQ(MediaPicture(surface), (std::vector<std::string>{"rgkk", "bwkk"}));
  std::vector<uint8_t> image;
  ASSERT_EQ(data->SaveAsBMP(tile->handle, image), 0);
  EXPECT_EQ(image.size(), PlatformBmpFileSize(4, 2));
  const std::string path = testing::TempDir() + "/portrait.bmp";
  // Listed before the file is written, so it is removed even if a later assertion ends the test.
  files.push_back(path);
  ASSERT_TRUE(graphics.SurfaceSaveAsBMP(surface, path.c_str()));
  uint8_t* bytes = nullptr;
  uint32_t size = 0;
  ASSERT_TRUE(FileReadAll(path.c_str(), &bytes, &size, 0));
  EXPECT_EQ(std::vector<uint8_t>(bytes, bytes + size), image);
  // FileReadAll hands over a buffer that the caller must free.
  utilFree(bytes, 0);
}

}  // namespace
