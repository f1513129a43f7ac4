#include <gtest/gtest.h>

#include <sys/stat.h>

#include <filesystem>
#include <string>

#include "support/tests/TempFolder.h"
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

TEST(utilSafeFile, MissingFolderCannotBeOpened) {
  TempFolder folder;
  utilSafeFile file;
  EXPECT_FALSE(file.Open((folder / "missing/out.txt").c_str()));
  EXPECT_FALSE(file.Write("x", 1));
  EXPECT_FALSE(file.Commit());
}

}  // namespace
