/*
 * Checks the file helpers against real files, links, folders and FIFOs made in a TempFolder local
 * to the test; the suffix matching alone needs no disk. Whole-file reads count their buffers in
 * memory category 5, so a block left behind by one test would upset a later count. Outputs are
 * often set to a wrong value before a call, which shows that the helper itself wrote the result.
 */
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <string>
#include <vector>

#include "support/tests/TempFolder.h"
#include "support/tests/TestFifo.h"
#include "support/utilB.h"
#include "support/utilFile.h"
#include "support/utilFileConfig.h"

namespace {

TEST(utilFile, Queries) {
  TempFolder folder;
  std::string path = folder.Write("a.txt", "12345");
  EXPECT_TRUE(FileExists(path.c_str()));
  EXPECT_FALSE(FileExists((folder / "none").c_str()));
  EXPECT_EQ(FileSize(path.c_str()), 5u);
  EXPECT_EQ(FileSize((folder / "none").c_str()), 0u);
  EXPECT_FALSE(FileIsReadOnly(path.c_str()));
  chmod(path.c_str(), 0444);
  EXPECT_TRUE(FileIsReadOnly(path.c_str()));
  EXPECT_FALSE(FileIsReadOnly((folder / "none").c_str()));
}

// Two paths name one file when they reach the same file, however spelled;
// a file of the same bytes elsewhere, or one not made yet, is another.
TEST(utilFile, SameFileIsTheFileItselfNotItsName) {
  TempFolder folder;
  const std::string file = folder.Write("sub/a.txt", "12345");
  const std::string copy = folder.Write("b.txt", "12345");
  ASSERT_EQ(symlink(file.c_str(), (folder / "link.txt").c_str()), 0);
  ASSERT_EQ(link(file.c_str(), (folder / "hard.txt").c_str()), 0);
  struct Case {
    std::string other;
    bool same;
  };
  const Case cases[] = {{file, true},
                        {folder / "sub/../sub/./a.txt", true},
                        {folder / "link.txt", true},
                        {folder / "hard.txt", true},
                        {copy, false},
                        {folder / "sub", false},
                        {folder / "none.txt", false}};
  for (const Case& c : cases) {
    EXPECT_EQ(FileIsSameFile(file.c_str(), c.other.c_str()), c.same) << c.other;
    EXPECT_EQ(FileIsSameFile(c.other.c_str(), file.c_str()), c.same) << c.other;
  }
  // A path with nothing at it is not even the same as itself: with no file to compare, equal
  // spelling counts for nothing.
  EXPECT_FALSE(FileIsSameFile((folder / "none.txt").c_str(), (folder / "none.txt").c_str()));
}

TEST(utilFile, ReadAll) {
  TempFolder folder;
  uint8_t* bytes = nullptr;
  uint32_t size = 7;
  // The length given to std::string keeps the NUL in the middle; without it the text would end
  // after "ab". The last argument is the memory category the buffer is counted in and must be
  // freed from.
  ASSERT_TRUE(FileReadAll(folder.Write("a.bin", std::string("ab\0cd", 5)).c_str(), &bytes, &size, 5));
  ASSERT_EQ(size, 5u);
  EXPECT_EQ(std::string(reinterpret_cast<char*>(bytes), size), std::string("ab\0cd", 5));
  EXPECT_EQ(utilMemoryCountBlocks(5), 1);
  utilFree(bytes, 5);

  // An empty file is a successful read that hands back no buffer: null bytes, size 0. A missing
  // file gives the same two outputs, so only the return value tells them apart.
  EXPECT_TRUE(FileReadAll(folder.Write("empty", "").c_str(), &bytes, &size, 5));
  EXPECT_EQ(bytes, nullptr);
  EXPECT_EQ(size, 0u);
  size = 7;
  EXPECT_FALSE(FileReadAll((folder / "none").c_str(), &bytes, &size, 5));
  EXPECT_EQ(bytes, nullptr);
  EXPECT_EQ(size, 0u);
}

TEST(utilFile, ReadAllRefusesAFileLongerThanTheLimit) {
  TempFolder folder;
  const std::string path = folder.Write("four.bin", "abcd");
  uint8_t* bytes = nullptr;
  uint32_t size = 7;
  // The limit is the longest size still accepted: four bytes are refused at 3 and read at 4. A
  // refusal must leave no block in category 5, since the caller gets nothing to free.
  EXPECT_FALSE(FileReadAll(path.c_str(), &bytes, &size, 5, 3));
  EXPECT_EQ(bytes, nullptr);
  EXPECT_EQ(size, 0u);
  EXPECT_EQ(utilMemoryCountBlocks(5), 0);
  ASSERT_TRUE(FileReadAll(path.c_str(), &bytes, &size, 5, 4));
  EXPECT_EQ(size, 4u);
  utilFree(bytes, 5);
}

TEST(utilFile, AFolderHasNoBytesAndDoesNotRead) {
  TempFolder folder;
  const std::string inner = folder / "inner";
  ASSERT_EQ(mkdir(inner.c_str(), 0755), 0);
  EXPECT_EQ(FileSize(inner.c_str()), 0u);
  uint8_t* bytes = nullptr;
  uint32_t size = 7;
  // On Linux a folder can be opened for reading and only the read itself fails, so a successful
  // open is no proof of a file.
  EXPECT_FALSE(FileReadAll(inner.c_str(), &bytes, &size, 5));
  EXPECT_EQ(bytes, nullptr);
  EXPECT_EQ(size, 0u);
  EXPECT_EQ(utilMemoryCountBlocks(5), 0);
}

// Mended: FileExists and the readers opened a FIFO (a save slot, a
// config.txt, a portrait) and waited for a writer for good. A FIFO, or a
// link to one, is there, but holds nothing any reader takes.
TEST(utilFile, NoReaderWaitsOnAFifo) {
  TempFolder folder;
  // Each row boils a reader down to one yes or no, so that a single loop can drive them all. The
  // lambdas capture nothing, which lets them convert to the plain function pointer in answer.
  const struct {
    const char* reader;
    bool (*answer)(const char* path);
    bool expected;
  } readers[] = {
      {"FileExists", [](const char* path) { return FileExists(path); }, true},
      {"FileSize", [](const char* path) { return FileSize(path) != 0; }, false},
      {"FileOpenRegular",
       [](const char* path) {
         FILE* file = FileOpenRegular(path);
         if (file != nullptr) fclose(file);
         return file != nullptr;
       },
       false},
      {"FileReadAllRegular",
       [](const char* path) {
         uint8_t* bytes = nullptr;
         uint32_t size = 0;
         const bool read = FileReadAllRegular(path, &bytes, &size, 5);
         utilFree(bytes, 5);
         return read;
       },
       false},
      {"utilB::Create", [](const char* path) { return utilB().Create(path) != utilBCannotOpen; }, false},
      {"utilFileConfig::OpenRegular",
       [](const char* path) { return utilFileConfig().OpenRegular(path, "\t") == 0; }, false},
  };
  for (const auto& r : readers) {
    for (const bool linked : {false, true}) {
      SCOPED_TRACE(std::string(r.reader) + (linked ? " through a link" : ""));
      const std::string path = folder / "slot.SV0";
      const std::string link = folder / "link.SV0";
      TestFifo fifo(path);
      ASSERT_TRUE(fifo.Made());
      if (linked) {
        ASSERT_EQ(symlink(path.c_str(), link.c_str()), 0);
      }
      EXPECT_EQ(r.answer((linked ? link : path).c_str()), r.expected);
      EXPECT_FALSE(fifo.Rescued());
      // Both names are used again in the next round, where symlink would fail on a leftover link.
      // Without a link this first unlink finds nothing, which does no harm.
      unlink(link.c_str());
      unlink(path.c_str());
    }
  }
}

// What stands at a path, told without opening it: each kind a save or a
// reader must refuse by name.
TEST(utilFile, KindOfWhatStandsAtAPath) {
  TempFolder folder;
  const std::string file = folder.Write("a.txt", "12345");
  ASSERT_EQ(mkdir((folder / "dir").c_str(), 0755), 0);
  ASSERT_EQ(mkfifo((folder / "fifo").c_str(), 0644), 0);
  const struct {
    const char* name;
    const char* linkTo;  // null: made above, or nothing there
    FileKind kind;
  } cases[] = {{"a.txt", nullptr, FileKind::Regular},      {"dir", nullptr, FileKind::Folder},
               {"fifo", nullptr, FileKind::Fifo},          {"none", nullptr, FileKind::Missing},
               {"none/deeper", nullptr, FileKind::Missing}, {"to-file", "a.txt", FileKind::Regular},
               {"to-dir", "dir", FileKind::Folder},        {"to-fifo", "fifo", FileKind::Fifo},
               {"to-null", "/dev/null", FileKind::Device}, {"to-nothing", "gone", FileKind::LinkToNothing},
               {"loop", "loop", FileKind::LinkLoop}};
  for (const auto& c : cases) {
    const std::string path = folder / c.name;
    if (c.linkTo != nullptr) {
      // The short targets are relative, and the system resolves them from the folder that holds
      // the link, so "a.txt" reaches the file written above.
      ASSERT_EQ(symlink(c.linkTo, path.c_str()), 0) << c.name;
    }
    // Starts true so that the rows without a link, the missing ones included, prove that
    // FileKindOf clears it.
    bool link = true;
    EXPECT_EQ(FileKindOf(path.c_str(), &link), c.kind) << c.name;
    EXPECT_EQ(link, c.linkTo != nullptr) << c.name;
  }
}

TEST(utilFile, SuffixMatching) {
  struct Case {
    const char* name;
    const char* suffix;
    bool matches;
  };
  // Case is ignored, ? stands for one character and no dot is needed, but the name must be longer
  // than the suffix: "mytxt" matches "txt" while "txt" does not. "game.SV" fails against "SV?"
  // because its last three characters are ".SV".
  const Case cases[] = {
      {"dungeon.TXT", "txt", true}, {"mytxt", "txt", true},   {"txt", "txt", false},
      {"game.SV0", "SV?", true},    {"game.sv7", "SV?", true}, {"game.SVX", "SV?", true},
      {"game.SV", "SV?", false},    {".", "", true},           {"x.vyr", "VYR", true},
      {"x.vyb", "VYR", false},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(FileNameMatchesSuffix(c.name, c.suffix), c.matches) << c.name << " / " << c.suffix;
  }
}

TEST(utilFile, SearchWalksSubfoldersButNotDotFolders) {
  TempFolder folder;
  folder.Write("one.txt", "");
  folder.Write("skip.dat", "");
  folder.Write("sub/two.TXT", "");
  folder.Write("sub/deeper/three.txt", "");
  folder.Write(".hidden/four.txt", "");
  // Files go into both lists and folders only into order, which keeps the sequence of calls; seen
  // is sorted before its check because a folder's entries come in no fixed order.
  std::vector<std::string> seen;
  std::vector<std::string> order;
  FileSearch((folder.Path() + "/").c_str(), "txt",
             [&](const char* path, int isFolder) {
               std::string relative = std::string(path).substr(folder.Path().size());
               (isFolder ? order : seen).push_back(relative);
               if (!isFolder) order.push_back(relative);
             },
             true);
  std::sort(seen.begin(), seen.end());
  EXPECT_EQ(seen, (std::vector<std::string>{"/one.txt", "/sub/deeper/three.txt", "/sub/two.TXT"}));
  ASSERT_FALSE(order.empty());
  EXPECT_EQ(order.front(), "/");
  // Every file comes after the announcement of its own folder.
  auto position = [&](const std::string& s) { return std::find(order.begin(), order.end(), s) - order.begin(); };
  EXPECT_LT(position("/sub/"), position("/sub/two.TXT"));
  EXPECT_LT(position("/sub/deeper/"), position("/sub/deeper/three.txt"));
  // std::find gives end() for an absent entry, so a position equal to the size means the hidden
  // folder was never announced.
  EXPECT_EQ(position("/.hidden/"), static_cast<long>(order.size()));
}

TEST(utilFile, EmptySuffixReportsDotEntriesAndMissingFolderOnlyAnnounces) {
  TempFolder folder;
  folder.Write("a", "");
  std::vector<std::string> seen;
  FileSearch(folder.Path().c_str(), "", [&](const char* path, int) { seen.push_back(path); }, false);
  std::sort(seen.begin(), seen.end());
  EXPECT_EQ(seen, (std::vector<std::string>{folder / ".", folder / "..", folder / "a"}));

  seen.clear();
  // A missing folder is no error to the search: its path is announced as it was passed in, and
  // nothing follows.
  FileSearch((folder / "missing/").c_str(), "", [&](const char* path, int) { seen.push_back(path); },
             true);
  EXPECT_EQ(seen, (std::vector<std::string>{folder / "missing/"}));
}

}  // namespace
