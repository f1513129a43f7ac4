// Images and sounds made on first use, playing sounds and playlists, and the
// used-ID marks CommonInit sets.
#include "editor/core/media/VyrEditRestore.h"

#include <gtest/gtest.h>

#include <cstring>

#include "data/VyrData.h"
#include "editor/core/media/VyrEditSound.h"
#include "editor/core/tests/EditCoreFixture.h"
#include "support/tests/TempFolder.h"
#include "support/utilMemBlock.h"

namespace {

using VyrEditRestoreTest = EditCoreFixture;

// A real sound, because the tests that play it need bytes the audio can decode.
std::string WavBytes() { return TempFolder::Read(std::string(VYR_TEST_DATA_DIR) + "/media/drip.wav"); }

TEST_F(VyrEditRestoreTest, PackedBytesBecomeTheImageOnFirstUseAndAreFreed) {
  EditPixmap* wide = Picture(64, 32, red);
  const std::vector<unsigned char> bmp = wide->EncodeBMP();
  // Just the encoded bytes are needed from here on, and no record has taken the picture over, so
  // the test deletes it.
  utilDeleteTracked(wide);
  utilMemBlock block;
  block.CreateFromMemory(bmp.data(), static_cast<uint32_t>(bmp.size()));
  // From here the block's start and length describe the packed bytes, which is what the record is
  // given.
  ASSERT_TRUE(block.Pack());
  BitmapDefinition* bitmap = data->CreateNewBitmap(Id("BITMAP_PACKED"));
  // The true after the bytes marks them as packed. The size given is 32 x 32 on purpose, against
  // the image's 64 x 32, so that the restore has something to report.
  data->LoadBitmapFromMemory(convert, bitmap, static_cast<int32_t>(block.GetLength()), block.GetStart(), true, 32, 32,
                             0, 0, true, false, false, 1);
  VyrEditCommon::RestoreBitmap(bitmap);
  ASSERT_NE(bitmap->surfaces[0], nullptr);
  // The last pixel of the last row, which is right only if the image was unpacked to its end.
  EXPECT_EQ(static_cast<EditPixmap*>(bitmap->surfaces[0])->GetPixel(63, 31), red);
  EXPECT_EQ(bitmap->packedBytes, nullptr);
  EXPECT_EQ(bitmap->packedSize, 0);
  EXPECT_EQ(prompt.Texts(),
            std::vector<std::string>{"Bitmap size mismatch for \"BITMAP_PACKED\". Given 32,32. Expecting 64,32."});
  // Made once: a second use changes nothing and says nothing.
  void* made = bitmap->surfaces[0];
  VyrEditCommon::RestoreBitmap(bitmap);
  EXPECT_EQ(bitmap->surfaces[0], made);
  // Still the one message from the first restore.
  EXPECT_EQ(prompt.shown.size(), 1u);
}

TEST_F(VyrEditRestoreTest, BytesThatHoldNoImageAreFreedWithoutAWord) {
  const uint8_t junk[] = {'B', 'M', 1, 2, 3};
  BitmapDefinition* bitmap = data->CreateNewBitmap(-1);
  // Given as plain bytes, so they go to the decoder directly and not through unpacking.
  data->LoadBitmapFromMemory(convert, bitmap, 5, junk, false, 32, 32, 0, 0, true, false, false, 1);
  VyrEditCommon::RestoreBitmap(bitmap);
  VyrEditCommon::RestoreBitmap(nullptr);
  EXPECT_EQ(bitmap->surfaces[0], nullptr);
  // The bytes go even though no picture came of them, so a later restore finds nothing to try
  // again.
  EXPECT_EQ(bitmap->plainBytes, nullptr);
  EXPECT_TRUE(prompt.shown.empty());
}

TEST_F(VyrEditRestoreTest, AnAnimationIsDrawnAsItsFirstFrame) {
  BitmapDefinition* frame = Bitmap(Picture(4, 4, red));
  BitmapDefinition* animation = data->CreateNewBitmap(-1);
  animation->animation = 1;
  animation->frames[0] = Number(frame);
  EXPECT_EQ(EditFirstFrame(animation), frame);
  // With no record behind the first frame, the animation itself is the answer. It has no bytes of
  // its own, so restoring it changes nothing.
  animation->frames[0] = -1;
  EXPECT_EQ(EditFirstFrame(animation), animation);
  EXPECT_EQ(EditFirstFrame(nullptr), nullptr);
}

TEST_F(VyrEditRestoreTest, ASoundIsMadeOnceFromItsBytesAndAFailureIsReportedOnce) {
  // Without an open device the loads below could not succeed, so the test stops here with the
  // reason.
  ASSERT_TRUE(media->AudioOpen()) << "the dummy audio driver opens";
  const std::string wav = WavBytes();
  SoundDefinition* sound = data->CreateNewSound(-1);
  data->LoadSoundFromMemory(convert, sound, static_cast<int32_t>(wav.size()), reinterpret_cast<const uint8_t*>(wav.data()), 1);
  // Loading only kept the bytes; this first play makes the handle and frees them.
  VyrEditCommon::SoundPlay(sound);
  ASSERT_NE(sound->handles[0], nullptr);
  EXPECT_EQ(sound->keptBytes, nullptr);
  auto* handle = static_cast<JkFModSound*>(sound->handles[0]);
  EXPECT_TRUE(JkFModSoundPlaying(handle));
  EXPECT_EQ(JkFModSoundGetVolume(handle), 1.0f);
  VyrEditCommon::SoundStop(sound);
  EXPECT_FALSE(JkFModSoundPlaying(handle));

  const uint8_t junk[] = {1, 2, 3};
  SoundDefinition* broken = data->CreateNewSound(-1);
  data->LoadSoundFromMemory(convert, broken, 3, junk, 1);
  // The first call fails to make the sound, frees its bytes and reports. The second finds no bytes
  // and a null handle, so it plays nothing and adds no message.
  VyrEditCommon::SoundPlay(broken);
  VyrEditCommon::SoundPlay(broken);
  EXPECT_EQ(prompt.Texts(), std::vector<std::string>{"Failed to load sound\n\nVyr directory must not be write protected"});
  EXPECT_EQ(broken->keptBytes, nullptr);
}

TEST_F(VyrEditRestoreTest, APlaylistPlaysOneMemberDrawnAndAnEmptyOneDrawsNothing) {
  const std::string wav = WavBytes();
  SoundDefinition* member = data->CreateNewSound(-1);
  data->LoadSoundFromMemory(convert, member, static_cast<int32_t>(wav.size()), reinterpret_cast<const uint8_t*>(wav.data()), 1);
  SoundDefinition* playlist = data->CreateNewSound(-1);
  playlist->playlist = 1;
  playlist->playlistLength = 0;
  // A known seed makes a draw visible: the empty playlist has to return before RandLinear, which
  // leaves the seed at 77.
  RandSetSeed(77);
  VyrEditCommon::SoundPlay(playlist);
  EXPECT_EQ(RandGetSeed(), 77u);

  playlist->playlistLength = 2;
  // Both places hold the same sound, so the result does not depend on which one is drawn.
  playlist->playlistSounds[0] = data->GetSoundNo(member);
  playlist->playlistSounds[1] = data->GetSoundNo(member);
  VyrEditCommon::SoundPlay(playlist);
  // Choosing between the two members takes exactly one step of the shared sequence.
  EXPECT_EQ(DrawsSince(77), 1);
  EXPECT_NE(member->handles[0], nullptr);
  // A member that is none plays nothing; stopping passes it by.
  playlist->playlistSounds[0] = playlist->playlistSounds[1] = -1;
  VyrEditCommon::SoundPlay(playlist);
  VyrEditCommon::SoundStop(playlist);
  VyrEditCommon::SoundPlay(nullptr);
  VyrEditCommon::SoundStop(nullptr);
  // Takes no sound and has to run quietly after the calls that played nothing.
  VyrEditCommon::SoundUpdate();
}

TEST_F(VyrEditRestoreTest, CommonInitMarksWhatTheDungeonUsesAndClearsTheRest) {
  const uint8_t level = AddLevel(12, 12);
  // Two objects that differ in one respect: the first is placed on the level and the second is
  // not, so just the first may be marked.
  ObjectDefinition* placed = MakeObject(ObjectKindStandard);
  placed->uniqueId = Id("MISC_PLACED");
  ObjectDefinition* unused = MakeObject(ObjectKindStandard);
  unused->uniqueId = Id("MISC_UNUSED");
  Place(placed, 6, 6, level);
  const int16_t addedSound = Id("SOUND_ADDED");
  ModuleSoundRecord* record = nullptr;
  Allocate(record, sizeof(ModuleSoundRecord), VyrCategorySound);
  // Clears the new record, so that the ID set next is its one field that is not zero.
  memset(record, 0, sizeof(ModuleSoundRecord));
  record->uniqueId = addedSound;
  // A table with room for one pointer, matching the count of 1 set below.
  Allocate(module->addedSounds, sizeof(ModuleSoundRecord*), VyrCategorySound);
  module->addedSounds[0] = record;
  module->addedSoundCount = 1;
  const int16_t picked = Id("BITMAP_PICKED");
  // A mark from before, for an ID the dungeon does not use. CommonInit has to clear it and not
  // merely add its own marks.
  data->uniqueIds.editorMarks[picked] = 1;

  CommonInit(data.get(), media, module.get(), nullptr);
  uint8_t* marks = data->uniqueIds.editorMarks;
  EXPECT_EQ(marks[placed->uniqueId], 1);
  EXPECT_EQ(marks[addedSound], 1);
  EXPECT_EQ(marks[unused->uniqueId], 0);
  EXPECT_EQ(marks[picked], 0);

  // Without a module nothing counts as used, so the marks set by the call above must be gone
  // again.
  CommonInit(data.get(), media, nullptr, nullptr);
  EXPECT_EQ(EditCommonContext.module, nullptr);
  EXPECT_EQ(marks[placed->uniqueId], 0);
  EXPECT_EQ(marks[addedSound], 0);
}

}  // namespace
