/*
 * Checks the path from catalogue data to the editor's records: the error log, the decoding of
 * pictures, and the loads of bitmaps, tiles and sounds. Images are encoded in memory or written to
 * a temporary folder, then loaded either straight through the media object or through VyrData with
 * the fixture's converter. Messages that would reach the user are collected by the fixture's
 * prompt, so the tests can tell a reported failure from a silent one. The last test stands apart
 * from the fixture because it calls CallbackInit and CallbackDeInit itself.
 */
#include "editor/core/media/VyrEditCallback.h"

#include <gtest/gtest.h>

#include "data/VyrData.h"
#include "editor/core/checks/EditErrorLog.h"
#include "editor/core/tests/EditCoreFixture.h"
#include "platform/PlatformSnapshot.h"
#include "support/VyrErrorLog.h"
#include "support/tests/RunLengthBmp.h"
#include "support/tests/TempFolder.h"

namespace {

using VyrEditCallbackTest = EditCoreFixture;

// Built from the range, so zero bytes inside the data do not end the string.
std::string Bytes(const std::vector<unsigned char>& bytes) { return std::string(bytes.begin(), bytes.end()); }

// A 64 x 32 picture with a different colour in each quarter of its width.
const EditPixmap& Striped() {
  // Static, so the returned reference stays good after the call; a later call paints the same
  // picture again.
  static EditPixmap picture;
  picture.Make(64, 32);
  const uint32_t colours[4] = {0x102030, 0xFF00FF, 0x00FF00, 0xABCDEF};
  // Column x takes colour x / 16: columns 0 to 15 the first, 48 to 63 the last.
  for (int32_t x = 0; x < 64; ++x) picture.FillRect(x, 0, x + 1, 32, colours[x / 16]);
  return picture;
}

TEST_F(VyrEditCallbackTest, TheLogKeepsTheFirstThousandWarningsAndErrorsAndCountsThemAll) {
  {
    // The block destroys the log object before anything is read, so the checks see what remains
    // after it is gone.
    VyrErrorLog log(EditOpenErrorLog, EditMakeErrorLog, EditCloseErrorLog, nullptr, true);
    log.WarningReadingFile("dungeon.txt");
    log.ErrorLogSetLineNumber(12);
    // Too large for 16 bits: 70007 is kept as 70007 - 65536 = 4471.
    log.ErrorLogSetItemNumber(70000 + 7);
    log.WriteToErrorLogCritical("first");
    for (int i = 0; i < 1200; ++i) log.WriteToErrorLogWarning("more");
  }
  EditLogEntry* const* entries = nullptr;
  int32_t count = 0, errors = 0, warnings = 0;
  EditGetLogs(&entries, &count, &errors, &warnings);
  // The critical entry came first, which leaves room for 999 of the 1200 warnings. The two
  // counters go on after the list is full.
  EXPECT_EQ(count, EditLogCapacity);
  EXPECT_EQ(warnings, 1200);
  EXPECT_EQ(errors, 1);
  // The banner and its blank lines are not kept; the item is cut to 16 bits.
  EXPECT_STREQ(entries[0]->text, "first");
  EXPECT_EQ(entries[0]->type, VyrErrorLogCritical);
  EXPECT_EQ(entries[0]->item, static_cast<int16_t>(70007));
  EXPECT_EQ(entries[0]->x, 0);
  EXPECT_EQ(entries[999]->type, VyrErrorLogWarning);

  // Opening again empties the log.
  EditOpenErrorLog("ignored");
  EditOpenErrorLog(nullptr);
  EditGetLogs(&entries, &count, &errors, &warnings);
  EXPECT_EQ(count, 0);
  EXPECT_EQ(errors + warnings, 0);
}

TEST_F(VyrEditCallbackTest, APngAndABmpOfOnePictureGiveTheSamePixels) {
  const EditPixmap& source = Striped();
  const std::string png = Bytes(PlatformSurfaceEncodePNG(source));
  const std::string bmp = Bytes(source.EncodeBMP());
  EditPixmap* fromPng = nullptr;
  EditPixmap* fromBmp = nullptr;
  int32_t width = 0, height = 0;
  ASSERT_EQ(media->LoadBitmapFromMemory(&fromPng, png.size(), reinterpret_cast<const uint8_t*>(png.data()), &width,
                                        &height),
            EditImageOk);
  EXPECT_EQ(width, 64);
  EXPECT_EQ(height, 32);
  // Without its file header too.
  ASSERT_EQ(media->LoadTileFromMemory(&fromBmp, bmp.size() - 14, reinterpret_cast<const uint8_t*>(bmp.data()) + 14,
                                      &width, &height),
            EditImageOk);
  for (int32_t y = 0; y < 32; ++y) {
    for (int32_t x = 0; x < 64; ++x) {
      ASSERT_EQ(fromPng->GetPixel(x, y), source.GetPixel(x, y)) << x << "," << y;
      ASSERT_EQ(fromBmp->GetPixel(x, y), source.GetPixel(x, y)) << x << "," << y;
    }
  }
  media->DeleteTile(&fromPng);
  media->DeleteTile(&fromBmp);
  EXPECT_EQ(fromPng, nullptr);

  // Run-length compressed at either depth, as paint programs may save it.
  std::vector<std::vector<uint32_t>> rows(32, std::vector<uint32_t>(64));
  for (int32_t y = 0; y < 32; ++y) {
    // Cuts the value to its 24 colour bits for the encoder.
    for (int32_t x = 0; x < 64; ++x) rows[y][x] = source.GetPixel(x, y) & 0xFFFFFF;
  }
  // The picture has just four colours, so its palette fits the smaller depth as well as the larger
  // one and both must give back the same pixels.
  for (const bool four : {false, true}) {
    const std::string packed = Bytes(RunLengthBmp(rows, four));
    EditPixmap* fromPacked = nullptr;
    ASSERT_EQ(media->LoadBitmapFromMemory(&fromPacked, packed.size(),
                                          reinterpret_cast<const uint8_t*>(packed.data()), &width, &height),
              EditImageOk);
    EXPECT_EQ(width, 64);
    EXPECT_EQ(height, 32);
    for (int32_t y = 0; y < 32; ++y) {
      for (int32_t x = 0; x < 64; ++x) {
        ASSERT_EQ(fromPacked->GetPixel(x, y), source.GetPixel(x, y)) << four << " " << x << "," << y;
      }
    }
    media->DeleteTile(&fromPacked);
  }
}

// A one-bit picture of one row, width pixels wide: its rows fit in a few bytes.
std::string OneBitRow(uint32_t width) {
  // BMP rows are padded to a multiple of four bytes: 8192 pixels take 1024 bytes, and 8193 take
  // 1028.
  const uint32_t row = (width + 31) / 32 * 4;
  // The file header, the info header and two palette entries of four bytes come to 62 bytes before
  // the pixels. All bytes start as zero, so fields not set below are zero.
  std::string bytes(14 + 40 + 8 + row, '\0');
  // Writes a value with its lowest byte first, as BMP headers need. A file size of 62 + 1024 =
  // 1086, or 0x43E, becomes 3E 04 00 00.
  auto put = [&bytes](size_t at, uint32_t value) {
    for (int i = 0; i < 4; ++i) bytes[at + i] = static_cast<char>(value >> (8 * i));
  };
  bytes[0] = 'B';
  bytes[1] = 'M';
  put(2, static_cast<uint32_t>(bytes.size()));
  put(10, 14 + 40 + 8);
  put(14, 40);
  put(18, width);
  put(22, 1);
  bytes[26] = 1;  // planes
  bytes[28] = 1;  // bits per pixel
  put(34, row);
  put(46, 2);  // colours used
  return bytes;
}

TEST_F(VyrEditCallbackTest, BytesThatAreNoPictureGiveNoImageAndResultOne) {
  std::string bmp = Bytes(Striped().EncodeBMP());
  std::string huge = bmp;
  // The width is stored from byte 18 with its lowest byte first, so a 1 in byte 20 adds 65536 to
  // the 64 already there.
  huge[20] = '\x01';  // 65600 pixels wide, rows past the end
  const std::string png = Bytes(PlatformSurfaceEncodePNG(Striped()));
  EditPixmap* image = nullptr;
  int32_t width = 0, height = 0;
  const std::string fits = OneBitRow(8192);
  // The widest picture that is accepted. It shows that the 8193 case below fails for its width and
  // not for the way OneBitRow builds it.
  ASSERT_EQ(media->LoadBitmapFromMemory(&image, fits.size(), reinterpret_cast<const uint8_t*>(fits.data()), &width,
                                        &height),
            EditImageOk);
  EXPECT_EQ(width, 8192);
  media->DeleteTile(&image);
  // Nothing at all, a bare signature, files cut short, a width the data cannot fill, plain text,
  // and a whole picture one pixel too wide.
  const std::string cases[] = {"",   "BM", bmp.substr(0, 60), huge, png.substr(0, png.size() / 2), "not a picture",
                               OneBitRow(8193)};
  for (const std::string& bytes : cases) {
    // Set to something other than 0, so that a load that left the sizes alone would be noticed.
    width = height = 7;
    EXPECT_EQ(media->LoadBitmapFromMemory(&image, bytes.size(), reinterpret_cast<const uint8_t*>(bytes.data()),
                                          &width, &height),
              EditImageBad)
        << bytes.size();
    EXPECT_EQ(image, nullptr);
    EXPECT_EQ(width + height, 0);
  }
}

TEST_F(VyrEditCallbackTest, ABitmapFileOfAnotherSizeThanGivenIsReportedAndKeepsItsGivenSize) {
  TempFolder folder;
  const std::string path = folder.Write("wide.bmp", Bytes(Striped().EncodeBMP()));
  BitmapDefinition* given = data->CreateNewBitmap(Id("BITMAP_WIDE"));
  // A wrong size is reported, yet the load still answers 0 and makes the picture. The record goes
  // on saying 32 while the picture is 64 wide.
  EXPECT_EQ(data->LoadBitmapFromFile(convert, given, path.c_str(), 32, 32, 0, 0, true, false, false, 1), 0);
  EXPECT_EQ(prompt.Texts(),
            std::vector<std::string>{"Bitmap size mismatch for \"BITMAP_WIDE\". Given 32,32. Expecting 64,32.\n"});
  EXPECT_EQ(prompt.shown[0].caption, "Vyr Editor - Error");
  EXPECT_EQ(given->widths[0], 32);
  ASSERT_NE(given->surfaces[0], nullptr);
  EXPECT_EQ(static_cast<EditPixmap*>(given->surfaces[0])->Width(), 64);
  // The bytes stay with the record, as plain bytes.
  EXPECT_NE(given->plainBytes, nullptr);

  // A record whose size is not given takes the file's.
  BitmapDefinition* free = data->CreateNewBitmap(Id("BITMAP_FREE"));
  // A given size of 0 x 0 means there is nothing to compare with, so no second message appears.
  EXPECT_EQ(data->LoadBitmapFromFile(convert, free, path.c_str(), 0, 0, 0, 0, false, false, false, 1), 0);
  EXPECT_EQ(free->widths[0], 64);
  EXPECT_EQ(free->heights[0], 32);
  EXPECT_EQ(prompt.shown.size(), 1u);
}

TEST_F(VyrEditCallbackTest, ABitmapFileThatCannotBeReadOrDecodedFails) {
  TempFolder folder;
  BitmapDefinition* bitmap = data->CreateNewBitmap(Id("BITMAP_GONE"));
  const std::string missing = folder / "missing.bmp";
  // A missing file fails with 1 and is named in a message.
  EXPECT_EQ(data->LoadBitmapFromFile(convert, bitmap, missing.c_str(), 32, 32, 0, 0, true, false, false, 1), 1);
  EXPECT_EQ(prompt.Texts(), std::vector<std::string>{"Can't find file: " + missing});
  EXPECT_EQ(bitmap->surfaces[0], nullptr);

  // The signature is right but no headers follow. The load fails with 1 as well, this time without
  // a message, so the count of one below is still the missing file's.
  const std::string junk = folder.Write("junk.bmp", "BM not really");
  EXPECT_EQ(data->LoadBitmapFromFile(convert, bitmap, junk.c_str(), 32, 32, 0, 0, true, false, false, 1), 1);
  EXPECT_EQ(bitmap->surfaces[0], nullptr);
  EXPECT_EQ(prompt.shown.size(), 1u);
}

TEST_F(VyrEditCallbackTest, ATileOfAnotherSizeThanExpectedIsReported) {
  const std::string bmp = Bytes(Striped().EncodeBMP());
  TileDefinition* tile = data->CreateNewTile(Id("TILE_SMALL"));
  // The size given is 32 x 32 and the image is 64 x 32. As with bitmaps, the picture is made in
  // its real size and the difference is reported.
  data->LoadTileFromMemory(convert, tile, static_cast<int32_t>(bmp.size()), reinterpret_cast<const uint8_t*>(bmp.data()),
                           32, 32, 0, 0, 32, 32, false);
  EXPECT_EQ(prompt.Texts(), std::vector<std::string>{"Dimensions invalid for tile:\nTILE_SMALL\nGiven 32,32\nShould be 64,32?"});
  ASSERT_NE(tile->handle, nullptr);
  EXPECT_EQ(static_cast<EditPixmap*>(tile->handle)->Width(), 64);
  // Tiles cut from bitmaps get no image in the editor.
  data->LoadTileFromBitmap(convert, tile, data->CreateNewBitmap(-1), 32, 32);
  EXPECT_EQ(tile->handle, nullptr);
}

TEST_F(VyrEditCallbackTest, SoundsAndBitmapsGivenAsBytesAreKeptUntilFirstUse) {
  const uint8_t bytes[] = {1, 2, 3, 4};
  SoundDefinition* sound = data->CreateNewSound(-1);
  // These four bytes are no sound, so the answer 0 shows that nothing is decoded yet.
  EXPECT_EQ(data->LoadSoundFromMemory(convert, sound, 4, bytes, 2), 0);
  ASSERT_EQ(sound->keptSize, 4);
  // The record has a copy of its own and does not depend on the caller's array.
  EXPECT_NE(sound->keptBytes, bytes);
  EXPECT_EQ(sound->handles[0], nullptr);

  BitmapDefinition* bitmap = data->CreateNewBitmap(-1);
  EXPECT_EQ(data->LoadBitmapFromMemory(convert, bitmap, 4, bytes, true, 32, 32, 0, 0, true, false, false, 1), 0);
  EXPECT_EQ(bitmap->packedSize, 4);
  EXPECT_EQ(bitmap->plainBytes, nullptr);
  // The same record is loaded again, now with plain bytes. The packed ones must go, because
  // RestoreBitmap prefers packed bytes when a record has both.
  EXPECT_EQ(data->LoadBitmapFromMemory(convert, bitmap, 4, bytes, false, 32, 32, 0, 0, true, false, false, 1), 0);
  EXPECT_EQ(bitmap->packedBytes, nullptr);
  EXPECT_EQ(bitmap->plainSize, 4);
  EXPECT_EQ(bitmap->surfaces[0], nullptr);
}

TEST(VyrEditCallbackInitTest, CallbackInitStartsAnEmptyLogAndDeInitEmptiesIt) {
  // Puts an entry in the log beforehand; without it an empty log after CallbackInit would prove
  // nothing.
  EditMakeErrorLog(VyrErrorLogWarning, 1, 0, "left over");
  VyrData* data = nullptr;
  VyrEditMedia* media = nullptr;
  CallbackInit(&data, &media);
  ASSERT_NE(data, nullptr);
  ASSERT_NE(media, nullptr);
  EditLogEntry* const* entries = nullptr;
  // Start at 1 so that the zeros below must have been written by EditGetLogs.
  int32_t count = 1, errors = 1, warnings = 1;
  EditGetLogs(&entries, &count, &errors, &warnings);
  EXPECT_EQ(count + errors + warnings, 0);
  EditMakeErrorLog(VyrErrorLogCritical, 1, 0, "kept");
  // Ends the life of what CallbackInit gave out, so data and media must not be used after this.
  CallbackDeInit();
  EditGetLogs(&entries, &count, &errors, &warnings);
  EXPECT_EQ(count, 0);
}

}  // namespace
