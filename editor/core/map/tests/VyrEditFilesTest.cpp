/*
 * Checks how the editor names and makes the backup of a dungeon text, what it asks of the file
 * dialogs, how it words a new dungeon's date and how it writes a level as a bitmap. The backup
 * tests put real files, links and pipes in a temporary folder and compare MakeBackup's result:
 * empty for success, the whole message for a refusal. The export test needs a level, so it runs on
 * the editor's fixture, and it reads the written file back byte by byte.
 */
#include "editor/core/map/VyrEditFiles.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <functional>

#include "editor/core/tests/EditCoreFixture.h"
#include "support/tests/TempFolder.h"
#include "support/tests/TestFifo.h"

namespace {

// Reads four bytes as a little-endian number, starting with the highest at offset 3. The cast
// matters from 0x80 up: the bitmap's size of 38918 is stored as 06 98 00 00, and a signed 0x98
// would fill the upper bits with ones. The string must reach at least to at + 3.
uint32_t U32(const std::string& bytes, size_t at) {
  uint32_t value = 0;
  for (int i = 3; i >= 0; --i) value = value << 8 | static_cast<unsigned char>(bytes[at + i]);
  return value;
}

// Only a final ".txt", dot included and in either case, is replaced. "Castletxt" has no dot and so
// gains ".bak", while ".txt" alone becomes ".bak".
TEST(VyrEditFilesTest, ATextBacksUpInPlaceOfItsExtensionAnythingElseGainsOne) {
  const struct {
    const char* path;
    const char* backup;
  } cases[] = {{"D:/Mods/Castle.TXT", "D:/Mods/Castle.bak"},
               {"Castle.txt", "Castle.bak"},
               {"Castle.tXt", "Castle.bak"},
               {"Castle.dng", "Castle.dng.bak"},
               {"Castletxt", "Castletxt.bak"},
               {"txt", "txt.bak"},
               {".txt", ".bak"},
               {"a", "a.bak"}};
  for (const auto& c : cases) EXPECT_EQ(EditBackupName(c.path), c.backup) << c.path;
}

TEST(VyrEditFilesTest, TheBackupCopiesAnExistingFileWholeOrNotAtAll) {
  TempFolder folder;
  // A missing file counts as success: the result is empty, as after a copy, and no empty backup is
  // left behind.
  EXPECT_EQ(MakeBackup((folder / "none.txt").c_str()), "");
  EXPECT_TRUE(std::filesystem::is_empty(folder.Path()));  // nothing to back up

  // The distinct tail at the end of 25003 bytes shows a copy that stops early.
  const std::string text = folder.Write("Castle.txt", std::string(25000, 'x') + "end");
  EXPECT_EQ(MakeBackup(text.c_str()), "");
  EXPECT_EQ(TempFolder::Read(folder / "Castle.bak"), TempFolder::Read(text));
}

// The reason is passed without its full stop, which is added here.
std::string BackupMessage(const std::string& backup, const std::string& reason) {
  return "Cannot make the backup\n\"" + backup + "\":\n" + reason + ".\n\nThe dungeon was not saved.";
}

// Mended: a backup that could not be made was passed over in silence (and
// the save went on without one), and the file to copy was read whatever it
// was: a FIFO hung the editor, a link to /dev/zero filled its memory. The
// message names the backup and why; what stands there stays as it was.
TEST(VyrEditFilesTest, ABackupThatCannotBeMadeNamesTheBackupAndWhy) {
  TempFolder folder;
  const std::string text = folder.Write("Castle.txt", "new");
  const std::string backup = folder / "Castle.bak";
  // Each case puts something else where the backup should go. The text to copy stays an ordinary
  // file, so the refusal can only come from the backup's side.
  const struct {
    const char* what;
    std::function<void()> make;
    const char* reason;
  } cases[] = {
      {"a folder", [&] { std::filesystem::create_directory(backup); }, "it is a folder"},
      {"a FIFO", [&] { mkfifo(backup.c_str(), 0644); }, "it is a FIFO"},
      {"a link to nothing", [&] { symlink("nowhere.bak", backup.c_str()); },
       "it is a symbolic link to \"nowhere.bak\", which does not exist"},
      {"a link to a folder", [&] { symlink(folder.Path().c_str(), backup.c_str()); },
       "it is a symbolic link to a folder"},
      {"a link to a device", [&] { symlink("/dev/null", backup.c_str()); }, "it is a symbolic link to a device"},
      {"a loop of links", [&] { symlink("Castle.bak", backup.c_str()); }, "it is a loop of symbolic links"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    // Clears what the case before left. A link is removed itself, not what it points to, so the
    // folder survives the case that links to it.
    std::filesystem::remove_all(backup);
    c.make();
    // lstat looks at the link itself; stat would fail on the link to nothing and on the loop, and
    // would describe the target of the others.
    struct stat before {};
    ASSERT_EQ(lstat(backup.c_str(), &before), 0);
    EXPECT_EQ(MakeBackup(text.c_str()), BackupMessage(backup, c.reason));
    struct stat after {};
    ASSERT_EQ(lstat(backup.c_str(), &after), 0);
    // The mode holds the kind of file as well as its permissions, so together with the inode it
    // shows a link or FIFO replaced by a plain file.
    EXPECT_EQ(after.st_mode, before.st_mode);
    EXPECT_EQ(after.st_ino, before.st_ino);
  }
  // The last case leaves a link to itself, which must go before a plain file can be written under
  // that name.
  std::filesystem::remove_all(backup);
  if (geteuid() != 0) {  // the superuser may write anything
    const std::string kept = folder.Write("Castle.bak", "older");
    chmod(kept.c_str(), 0444);
    EXPECT_EQ(MakeBackup(text.c_str()), BackupMessage(backup, "Permission denied"));
    EXPECT_EQ(TempFolder::Read(kept), "older");
  }
}

TEST(VyrEditFilesTest, TheFileToCopyIsReadOnlyWhenItIsADungeonTextsFile) {
  TempFolder folder;
  const TestFifo fifo(folder / "Pipe.txt");
  ASSERT_TRUE(fifo.Made());
  ASSERT_EQ(symlink("/dev/zero", (folder / "Zero.txt").c_str()), 0);
  const std::string huge = folder / "Huge.txt";
  const int fd = open(huge.c_str(), O_WRONLY | O_CREAT, 0644);
  ASSERT_GE(fd, 0);
  // One byte over the limit, the smallest size that must be refused.
  ASSERT_EQ(ftruncate(fd, static_cast<off_t>(EditDungeonTextLimit + 1)), 0);  // sparse: no room taken
  close(fd);
  const struct {
    const char* file;
    const char* reason;
  } cases[] = {{"Pipe.txt", "the file it copies is a FIFO"},
               {"Zero.txt", "the file it copies is a symbolic link to a device"},
               {"Huge.txt", "the file it copies is larger than a dungeon text can be"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.file);
    const std::string path = folder / c.file;
    // The message still names the backup, so the reason has to say that the trouble lies with the
    // file being copied.
    EXPECT_EQ(MakeBackup(path.c_str()), BackupMessage(EditBackupName(path), c.reason));
    EXPECT_FALSE(std::filesystem::exists(EditBackupName(path)));
  }
  EXPECT_FALSE(fifo.Rescued());
}

TEST(VyrEditFilesTest, TheDialogsStartInModulesAndSaveAsOffersTheNamedFile) {
  const EditFileRequest open = EditOpenRequest();
  EXPECT_FALSE(open.save);
  EXPECT_EQ(open.title, "Open Vyr text file");
  ASSERT_EQ(open.filters.size(), 2u);
  EXPECT_EQ(open.filters[0].name, "Vyr Text Files *.txt");
  EXPECT_EQ(open.filters[0].pattern, "*.txt");
  EXPECT_EQ(open.filters[1].name, "All Files *.*");
  EXPECT_EQ(open.filters[1].pattern, "*.*");
  EXPECT_EQ(open.folder, "Modules");
  EXPECT_EQ(open.defaultExtension, "txt");

  // "NewDungeon.txt" comes back as an empty name, so the dialog offers none; any other path, as
  // below, is offered whole with its folder.
  const EditFileRequest fresh = EditSaveRequest("NewDungeon.txt");
  EXPECT_TRUE(fresh.save);
  EXPECT_EQ(fresh.title, "Save Vyr text file");
  EXPECT_EQ(fresh.folder, "Modules");
  EXPECT_EQ(fresh.name, "");
  const EditFileRequest named = EditSaveRequest("Modules/Castle.txt");
  EXPECT_EQ(named.name, "Modules/Castle.txt");

  const EditFileRequest exported = EditExportRequest();
  EXPECT_TRUE(exported.save);
  EXPECT_EQ(exported.title, "Export Level As BMP");
  EXPECT_EQ(exported.filters[0].name, "Bitmap Files *.bmp");
  EXPECT_EQ(exported.filters[0].pattern, "*.bmp");
  EXPECT_EQ(exported.folder, "Modules");
  EXPECT_EQ(exported.defaultExtension, "bmp");
}

TEST(VyrEditFilesTest, ANewDungeonIsDatedByMonthAndYear) {
  // tm_mon counts from 0 and tm_year from 1900, so 2 and 109 give March 2009.
  struct tm when {};
  when.tm_mon = 2;
  when.tm_year = 109;
  EXPECT_EQ(EditDateText(when), "MARCH 2009");
  when.tm_mon = 11;
  when.tm_year = 124;
  EXPECT_EQ(EditDateText(when), "DECEMBER 2024");
}

class VyrEditExportTest : public EditCoreFixture {};

TEST_F(VyrEditExportTest, ALevelIsA24BitBitmapOf14PixelsATileWithPaddedRows) {
  // The ten extra cells each way are the level's border, which the picture leaves out: 33 by 2
  // tiles of 14 pixels make 462 by 28. A row takes 462 * 3 = 1386 bytes, padded to 1388 as bitmap
  // rows end on a multiple of four; an even number of tiles would need no padding.
  const uint8_t level = AddLevel(33 + 10, 2 + 10);
  TempFolder folder;
  ASSERT_TRUE(EditExportLevel(level, (folder / "level.bmp").c_str()));
  const std::string bmp = TempFolder::Read(folder / "level.bmp");
  // Asserted, as the reads below rely on the bytes being there.
  ASSERT_EQ(bmp.size(), 54u + 1388u * 28u);
  EXPECT_EQ(bmp.substr(0, 2), "BM");
  EXPECT_EQ(U32(bmp, 2), bmp.size());
  EXPECT_EQ(U32(bmp, 10), 54u);       // the pixels follow the headers
  EXPECT_EQ(U32(bmp, 18), 462u);      // width
  EXPECT_EQ(U32(bmp, 22), 28u);       // height, positive: bottom-up
  // The field has two bytes; the mask drops the start of the compression field that follows it.
  EXPECT_EQ(U32(bmp, 28) & 0xFFFF, 24u);  // bits per pixel
  EXPECT_EQ(U32(bmp, 34), 1388u * 28u);
  EXPECT_EQ(U32(bmp, 38), 23621u);
  EXPECT_EQ(bmp.substr(54 + 1386, 2), std::string(2, '\0'));  // a row's padding

  // A folder that does not exist makes the export fail, and it is not created on the way.
  EXPECT_FALSE(EditExportLevel(level, (folder / "missing/level.bmp").c_str()));
  EXPECT_FALSE(std::filesystem::exists(folder / "missing"));
}

}  // namespace
