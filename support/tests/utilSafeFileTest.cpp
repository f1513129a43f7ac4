#include <gtest/gtest.h>

#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <string>
#include <thread>

#include "support/tests/TempFolder.h"
#include "support/utilCrashHandler.h"
#include "support/utilSafeFile.h"

namespace {

int CountFiles(const TempFolder& folder) {
  int files = 0;
  for (const auto& entry : std::filesystem::directory_iterator(folder.Path())) {
    (void)entry;
    ++files;
  }
  return files;
}

TEST(utilSafeFile, TargetChangesOnlyOnCommit) {
  TempFolder folder;
  std::string path = folder.Write("out.txt", "old");
  {
    utilSafeFile file;
    ASSERT_TRUE(file.Open(path.c_str()));
    EXPECT_TRUE(file.Write("new", 3));
    EXPECT_EQ(TempFolder::Read(path), "old");
    EXPECT_EQ(CountFiles(folder), 2);
  }  // abandoned: the temporary file goes, the target stays
  EXPECT_EQ(TempFolder::Read(path), "old");
  EXPECT_EQ(CountFiles(folder), 1);

  utilSafeFile file;
  ASSERT_TRUE(file.Open(path.c_str()));
  EXPECT_TRUE(file.Write("new", 3));
  EXPECT_TRUE(file.Write("", 0));
  ASSERT_TRUE(file.Commit());
  EXPECT_EQ(TempFolder::Read(path), "new");
  EXPECT_EQ(CountFiles(folder), 1);
  struct stat status;
  ASSERT_EQ(stat(path.c_str(), &status), 0);
  EXPECT_NE(status.st_mode & S_IRGRP, 0u);  // not left private like a temporary file
  EXPECT_FALSE(file.Write("x", 1));         // nothing more after the commit
}

// A link is written through: its final target is replaced, the temporary
// made beside that target, and the link (and a link to the link) stays.
TEST(utilSafeFile, LinksAreWrittenThrough) {
  TempFolder folder;
  const std::string target = folder.Write("elsewhere/target.txt", "old");
  const std::string link = folder / "link.txt";
  const std::string linkToLink = folder / "again.txt";
  ASSERT_EQ(symlink(target.c_str(), link.c_str()), 0);
  ASSERT_EQ(symlink("link.txt", linkToLink.c_str()), 0);
  for (const std::string& path : {link, linkToLink}) {
    utilSafeFile file;
    ASSERT_TRUE(file.Open(path.c_str()));
    EXPECT_EQ(std::filesystem::path(file.TemporaryPath()).parent_path(), std::filesystem::path(target).parent_path());
    EXPECT_TRUE(file.Write(path.data(), path.size()));
    ASSERT_TRUE(file.Commit());
    EXPECT_EQ(TempFolder::Read(target), path);
    EXPECT_TRUE(std::filesystem::is_symlink(link));
    EXPECT_TRUE(std::filesystem::is_symlink(linkToLink));
  }
  EXPECT_EQ(CountFiles(folder), 3);  // the two links and the folder
}

// What a write cannot go through: a link to nothing, and a target that is
// not a regular file, refused at once (a FIFO without a reader would make
// an open for writing wait), leaving what stands there as it was. The
// refusal is told in words that say why.
TEST(utilSafeFile, LinksToNothingOrNoFileAreRefused) {
  TempFolder folder;
  const std::string fifo = folder / "fifo";
  ASSERT_EQ(mkfifo(fifo.c_str(), 0666), 0);
  struct Case {
    const char* name;
    std::string pointsAt;
    int error;
    std::string words;
  };
  const Case cases[] = {{"dangling", folder / "missing.txt", ENOENT, strerror(ENOENT)},
                        {"to-fifo", fifo, EINVAL, "Not a regular file"},
                        {"to-device", "/dev/null", EINVAL, "Not a regular file"},
                        {"to-folder", folder.Path(), EISDIR, strerror(EISDIR)}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const std::string link = folder / c.name;
    ASSERT_EQ(symlink(c.pointsAt.c_str(), link.c_str()), 0);
    utilSafeFile file;
    EXPECT_FALSE(file.Open(link.c_str()));
    EXPECT_EQ(file.Error(), c.error);
    EXPECT_EQ(utilFileNotWritten(link.c_str(), file.Error()), link + ":\n" + c.words);
    EXPECT_FALSE(file.Commit());
    EXPECT_TRUE(std::filesystem::is_symlink(link));
  }
  // The same number from elsewhere, at a regular file, keeps the system's
  // words; a failure without a number is told as such.
  const std::string regular = folder.Write("regular.txt", "x");
  EXPECT_EQ(utilFileNotWritten(regular.c_str(), EINVAL), regular + ":\n" + strerror(EINVAL));
  EXPECT_EQ(utilFileNotWritten("a.VYR", 0), "a.VYR:\ncannot be written");
  ASSERT_TRUE(std::filesystem::remove(regular));
  utilSafeFile file;
  EXPECT_FALSE(file.Open(fifo.c_str()));
  EXPECT_EQ(CountFiles(folder), 5);  // the FIFO and the four links: no temporary
}

TEST(utilSafeFile, MissingFolderCannotBeOpened) {
  TempFolder folder;
  utilSafeFile file;
  EXPECT_FALSE(file.Open((folder / "missing/out.txt").c_str()));
  EXPECT_FALSE(file.Write("x", 1));
  EXPECT_FALSE(file.Commit());
}

TEST(utilSafeFile, AnyNameTheFileSystemTakesCanBeWritten) {
  TempFolder folder;
  const std::string longest = folder / (std::string(251, 'n') + ".txt");
  ASSERT_TRUE(utilSafeFileWriteAll(longest.c_str(), "new", 3));
  EXPECT_EQ(TempFolder::Read(longest), "new");
  EXPECT_EQ(CountFiles(folder), 1);

  // Refused at the start, not at the rename after the writing.
  utilSafeFile file;
  EXPECT_FALSE(file.Open((folder / (std::string(252, 'n') + ".txt")).c_str()));
  EXPECT_EQ(CountFiles(folder), 1);
}

TEST(utilSafeFile, ScratchFileGoesWithItsOwner) {
  TempFolder folder;
  std::string path;
  {
    utilTemporaryFile scratch;
    const int fd = scratch.Create(folder / "out.txt", ".txt");
    ASSERT_GE(fd, 0);
    close(fd);
    path = scratch.Path();
    EXPECT_EQ(std::filesystem::path(path).parent_path(), folder.Path());
    EXPECT_EQ(path.substr(path.size() - 4), ".txt");
    EXPECT_EQ(CountFiles(folder), 1);
  }
  EXPECT_FALSE(std::filesystem::exists(path));
}

// A file of the process's own under its own name: never over another, gone
// with its owner unless kept, and gone at the end the process chose.
TEST(utilSafeFileDeathTest, AFileMadeAtItsNameGoesUnlessKept) {
  TempFolder folder;
  folder.Write("taken.rec", "old");
  {
    utilTemporaryFile taken;
    EXPECT_EQ(taken.CreateAt(folder / "taken.rec"), -1);
    EXPECT_EQ(errno, EEXIST);
  }
  EXPECT_EQ(TempFolder::Read(folder / "taken.rec"), "old");
  {
    utilTemporaryFile dropped;
    const int fd = dropped.CreateAt(folder / "dropped.rec");
    ASSERT_GE(fd, 0);
    close(fd);
    EXPECT_TRUE(std::filesystem::exists(folder / "dropped.rec"));
  }
  EXPECT_FALSE(std::filesystem::exists(folder / "dropped.rec"));
  {
    utilTemporaryFile kept;
    const int fd = kept.CreateAt(folder / "kept.rec");
    ASSERT_GE(fd, 0);
    close(fd);
    kept.Keep();
  }
  EXPECT_TRUE(std::filesystem::exists(folder / "kept.rec"));
  EXPECT_EXIT(
      {
        utilTemporaryFile ending;
        close(ending.CreateAt(folder / "ending.rec"));
        utilSafeFileRemoveTemporaries(false);
        _exit(0);
      },
      ::testing::ExitedWithCode(0), "");
  EXPECT_EQ(CountFiles(folder), 2);
}

// A name claimed before its file is written: nothing is made, and the file
// a safe file then puts there goes with the claim unless kept, and at the
// end the process chose.
TEST(utilSafeFileDeathTest, AFileWrittenAtAClaimedNameGoesUnlessKept) {
  TempFolder folder;
  const auto write = [&folder](const char* name) {
    return utilSafeFileWriteAll((folder / name).c_str(), "game", 4);
  };
  {
    utilTemporaryFile dropped;
    ASSERT_TRUE(dropped.ClaimAt(folder / "dropped.sav"));
    EXPECT_EQ(CountFiles(folder), 0);
    ASSERT_TRUE(write("dropped.sav"));
    EXPECT_EQ(TempFolder::Read(folder / "dropped.sav"), "game");
    EXPECT_EQ(CountFiles(folder), 1);
  }
  EXPECT_EQ(CountFiles(folder), 0);
  {
    utilTemporaryFile kept;
    ASSERT_TRUE(kept.ClaimAt(folder / "kept.sav"));
    ASSERT_TRUE(write("kept.sav"));
    kept.Keep();
  }
  EXPECT_TRUE(std::filesystem::exists(folder / "kept.sav"));
  EXPECT_EXIT(
      {
        utilTemporaryFile ending;
        if (!ending.ClaimAt(folder / "ending.sav") || !write("ending.sav")) _exit(1);
        utilSafeFileRemoveTemporaries(false);
        _exit(0);
      },
      ::testing::ExitedWithCode(0), "");
  EXPECT_EQ(CountFiles(folder), 1);
}

// What a program's handler of SIGINT and SIGTERM does.
void EndOnSignal(int signal) {
  utilSafeFileRemoveTemporaries();
  utilDieOfSignal(signal);
}

// Files being written, as a signal finds them: a target replaced, a new
// one, a scratch file and a log written in place.
struct FilesBeingWritten {
  explicit FilesBeingWritten(const TempFolder& folder) {
    log.Started((folder / "out.log").c_str());
    folder.Write("out.log", "half");
    replaced.Open((folder / "out.txt").c_str());
    replaced.Write("new", 3);
    made.Open((folder / "made.txt").c_str());
    made.Write("new", 3);
    close(scratch.Create(folder / "out.txt", ".txt"));
  }
  utilSafeFile replaced;
  utilSafeFile made;
  utilTemporaryFile scratch;
  utilUnfinishedFile log;
};

TEST(utilSafeFileDeathTest, SignalLeavesNoTemporaryFile) {
  TempFolder folder;
  folder.Write("out.txt", "old");
  EXPECT_EXIT(
      {
        signal(SIGTERM, EndOnSignal);
        FilesBeingWritten files(folder);
        raise(SIGTERM);
      },
      ::testing::KilledBySignal(SIGTERM), "");
  EXPECT_EQ(TempFolder::Read(folder / "out.txt"), "old");
  EXPECT_EQ(CountFiles(folder), 1);
}

TEST(utilSafeFileDeathTest, SignalOnAnotherThreadLeavesNoTemporaryFile) {
  TempFolder folder;
  folder.Write("out.txt", "old");
  EXPECT_EXIT(
      {
        signal(SIGINT, EndOnSignal);
        FilesBeingWritten files(folder);
        std::thread([] { raise(SIGINT); }).join();
      },
      ::testing::KilledBySignal(SIGINT), "");
  EXPECT_EQ(TempFolder::Read(folder / "out.txt"), "old");
  EXPECT_EQ(CountFiles(folder), 1);
}

// An end the program chose that skips the destructors (a terminal error)
// removes the temporaries but keeps the log written so far.
TEST(utilSafeFileDeathTest, AChosenEndKeepsTheLogWrittenSoFar) {
  TempFolder folder;
  folder.Write("out.txt", "old");
  EXPECT_EXIT(
      {
        FilesBeingWritten files(folder);
        utilSafeFileRemoveTemporaries(false);
        _exit(0);
      },
      ::testing::ExitedWithCode(0), "");
  EXPECT_EQ(TempFolder::Read(folder / "out.txt"), "old");
  EXPECT_EQ(TempFolder::Read(folder / "out.log"), "half");
  EXPECT_EQ(CountFiles(folder), 2);
}

TEST(utilSafeFileDeathTest, NothingIsPutInPlaceOnceTheTemporariesWereRemoved) {
  TempFolder folder;
  folder.Write("out.txt", "old");
  EXPECT_EXIT(
      {
        FilesBeingWritten files(folder);
        utilSafeFileRemoveTemporaries();
        const bool committed = files.replaced.Commit() || files.made.Commit();
        const bool opened = utilSafeFileWriteAll((folder / "later.txt").c_str(), "new", 3);
        _exit(committed || opened ? 1 : 0);
      },
      ::testing::ExitedWithCode(0), "");
  EXPECT_EQ(TempFolder::Read(folder / "out.txt"), "old");
  EXPECT_EQ(CountFiles(folder), 1);
}

// Deferred, what is written waits beside its place until the run's end:
// put in place there, in the order written, or removed by an end that
// comes before, which leaves every file as it was.
TEST(utilSafeFileDeathTest, DeferredFilesGoInPlaceOnlyAtTheEnd) {
  TempFolder folder;
  folder.Write("out.txt", "old");
  const auto writeBoth = [&folder] {
    utilSafeFileDeferPlacing(true);
    return utilSafeFileWriteAll((folder / "out.txt").c_str(), "new", 3) &&
           utilSafeFileWriteAll((folder / "made.txt").c_str(), "made", 4);
  };
  EXPECT_EXIT(
      {
        const bool written = writeBoth();
        utilSafeFileRemoveTemporaries();
        _exit(written ? 0 : 1);
      },
      ::testing::ExitedWithCode(0), "");
  EXPECT_EQ(TempFolder::Read(folder / "out.txt"), "old");
  EXPECT_EQ(CountFiles(folder), 1);

  ASSERT_TRUE(writeBoth());
  EXPECT_EQ(TempFolder::Read(folder / "out.txt"), "old");
  EXPECT_FALSE(std::filesystem::exists(folder / "made.txt"));
  EXPECT_EQ(CountFiles(folder), 3);
  std::string target;
  int error = 0;
  EXPECT_TRUE(utilSafeFilePlaceDeferred(&target, &error));
  EXPECT_EQ(TempFolder::Read(folder / "out.txt"), "new");
  EXPECT_EQ(TempFolder::Read(folder / "made.txt"), "made");
  EXPECT_EQ(CountFiles(folder), 2);

  // A file that cannot be put in place is named; those after it go.
  std::filesystem::create_directory(folder / "gone");
  ASSERT_TRUE(utilSafeFileWriteAll((folder / "gone/x.txt").c_str(), "x", 1));
  ASSERT_TRUE(utilSafeFileWriteAll((folder / "out.txt").c_str(), "later", 5));
  std::filesystem::rename(folder / "gone", folder / "moved");
  EXPECT_FALSE(utilSafeFilePlaceDeferred(&target, &error));
  EXPECT_EQ(target, folder / "gone/x.txt");
  EXPECT_EQ(error, ENOENT);
  EXPECT_EQ(TempFolder::Read(folder / "out.txt"), "new");
  EXPECT_EQ(CountFiles(folder), 3);
  utilSafeFileDeferPlacing(false);
}

}  // namespace
