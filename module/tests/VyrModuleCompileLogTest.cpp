#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <string>
#include <vector>

#include "module/VyrModuleCompileLog.h"
#include "module/tests/VyrModuleFixture.h"
#include "support/tests/TempFolder.h"
#include "support/utilVersion.h"

VYR_TRACE_MODULE("VyrModuleCompileLogTest")

namespace {

class VyrModuleCompileLogTest : public VyrModuleFixture {
 protected:
  int16_t Named(int16_t item, const char* identifier) {
    VYR_STRALLOC(module->items[item].identifier, identifier, VyrCategoryItemData);
    return item;
  }
};

TEST_F(VyrModuleCompileLogTest, MessagesArePlacedByLineAndItem) {
  ObjectDefinition* torch = MakeObject(ObjectKindStandard);
  torch->uniqueId = Id("TORCH");
  AddLevel(20, 20);
  const int16_t lying = Named(Place(torch, 8, 9), "ref00_001");
  const int16_t carried = Named(module->CreateNewItem(torch), "ref00_002");
  const int16_t free = Named(300, "ref00_003");
  VyrModule* m = module.get();
  struct Case {
    int severity;
    int line;
    int item;
    std::string expected;
  };
  const Case cases[] = {
      {2, 7, free, "*** CRITICAL ERROR (line 7, item reference ref00_003): T\n"},
      {2, 7, lying, "*** CRITICAL ERROR (line 7, item reference ref00_001 - TORCH, position 3,4,0): T\n"},
      {1, 7, carried, "Warning (line 7, item reference ref00_002 - TORCH): T\n"},
      {1, 7, 0, "Warning (line 7): T\n"},
      {2, 0, free, "*** CRITICAL ERROR (item reference ref00_003): T\n"},
      {1, 0, lying, "Warning (item reference ref00_001 - TORCH, position 3,4,0): T\n"},
      {2, 0, carried, "*** CRITICAL ERROR (item reference ref00_002 - TORCH): T\n"},
      {2, 0, 0, "*** CRITICAL ERROR : T\n"},
      {0, 7, lying, "T\n"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(c.expected, CompileLogLine(m, c.severity, c.line, c.item, "T"));
  }
}

TEST_F(VyrModuleCompileLogTest, TextIsWrittenAsItIs) {
  EXPECT_EQ("Warning (line 2): 100% %s %n\n",
            CompileLogLine(module.get(), 1, 2, 0, "100% %s %n"));
}

TEST(VyrCompileLogTexts, OpeningSummaryAndResults) {
  // The calendar text brings its own new line, so an empty line follows.
  EXPECT_EQ("VYR V" VYR_VERSION " Error Log\nStarts: NOW\n\n" + std::string(32, '-') + "\n",
            CompileLogOpening("NOW\n"));
  const std::string rule = "\n" + std::string(30, '-') + "\n";
  EXPECT_EQ(rule + "Summary\n\nCritical Errors: 0\nWarnings       : 2\n" + rule + "Ends: LATER\n",
            CompileLogClosing(2, 0, "LATER\n"));
  EXPECT_EQ(rule + "Summary\n\nCritical Errors: 3\nWarnings       : 0\n\n**** VYR FILE HAS NOT BEEN "
                   "CREATED ****\n" + rule + "Ends: LATER\n",
            CompileLogClosing(0, 3, "LATER\n"));
  EXPECT_EQ("COMPILE RESULTS\\---------------\\\\CRITICAL ERRORS:     0\\       WARNINGS:     0"
            "\\\\VYR FILE SUCCESSFULLY CREATED",
            CompileResultsText(0, 0));
  EXPECT_EQ("COMPILE RESULTS\\---------------\\\\CRITICAL ERRORS:     1\\       WARNINGS:    12"
            "\\\\PLEASE SEE LOG FILE FOR DETAILS\\\\TOO MANY ERRORS\\VYR FILE HAS NOT BEEN CREATED",
            CompileResultsText(12, 1));
  EXPECT_EQ("Modules/Pit.log", CompileLogPath("Modules/Pit.txt"));
}

// A module the compile made but that could not be written has no success
// words: the log and the results tell the file and why, in the same words.
TEST(VyrCompileLogTexts, AModuleNotWrittenIsToldInTheLogAndTheResults) {
  const std::string notWritten = "Modules\\Pit.VYR:\nNo space left";
  EXPECT_EQ("\n**** VYR FILE HAS NOT BEEN CREATED ****\nModules\\Pit.VYR:\nNo space left\n",
            CompileLogNotWritten(notWritten));
  const std::string counts = "COMPILE RESULTS\\---------------\\\\CRITICAL ERRORS:     0\\       WARNINGS:";
  const struct {
    int32_t warnings;
    const char* ending;
  } cases[] = {
      {0, "     0\\\\VYR FILE HAS NOT BEEN CREATED\\MODULES/PIT.VYR:\\NO SPACE LEFT"},
      {3, "     3\\\\PLEASE SEE LOG FILE FOR DETAILS\\\\VYR FILE HAS NOT BEEN CREATED\\MODULES/PIT.VYR:"
          "\\NO SPACE LEFT"},
  };
  for (const auto& c : cases) EXPECT_EQ(counts + c.ending, CompileResultsText(c.warnings, 0, notWritten));
  // Nothing to tell: the usual results.
  EXPECT_EQ(CompileResultsText(2, 0), CompileResultsText(2, 0, ""));
  EXPECT_EQ("LINE ONE\\A/B 100%", BitmapFontText("line one\na\\b 100%"));
}

// A log that could not be written is named with why in place of the words
// that send the player to it, whatever the counts.
TEST(VyrCompileLogTexts, ALogNotWrittenIsToldInPlaceOfThePointerToIt) {
  const std::string log = "Modules/Pit.log:\nNot a regular file";
  const std::string counts = "COMPILE RESULTS\\---------------\\\\CRITICAL ERRORS:";
  const std::string told = "\\\\LOG FILE COULD NOT BE WRITTEN\\MODULES/PIT.LOG:\\NOT A REGULAR FILE";
  const struct {
    int32_t warnings, criticals;
    const char* module;
    std::string expected;
  } cases[] = {
      {0, 0, "", counts + "     0\\       WARNINGS:     0" + told + "\\\\VYR FILE SUCCESSFULLY CREATED"},
      {3, 0, "", counts + "     0\\       WARNINGS:     3" + told + "\\\\VYR FILE SUCCESSFULLY CREATED"},
      {0, 1, "", counts + "     1\\       WARNINGS:     0" + told +
                     "\\\\TOO MANY ERRORS\\VYR FILE HAS NOT BEEN CREATED"},
      {3, 0, "Modules/Pit.VYR:\nNo space left",
       counts + "     0\\       WARNINGS:     3" + told +
           "\\\\VYR FILE HAS NOT BEEN CREATED\\MODULES/PIT.VYR:\\NO SPACE LEFT"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(c.expected, CompileResultsText(c.warnings, c.criticals, c.module, log));
  }
}

TEST_F(VyrModuleCompileLogTest, TheWriterKeepsEachLineAsItIsWritten) {
  TempFolder folder;
  const std::string path = folder.Path() + "/Pit.log";
  CompileLogWriter writer;
  writer.fixedTime = "Mon Jan  1 10:00:00 2024\n";
  ASSERT_TRUE(writer.Open(path.c_str()));
  writer.Line(module.get(), 1, 3, 0, "Odd %s");
  const std::string opening =
      "VYR V" VYR_VERSION " Error Log\nStarts: Mon Jan  1 10:00:00 2024\n\n" + std::string(32, '-') + "\n";
  // On disk before the close: a crash would keep it.
  EXPECT_EQ(opening + "Warning (line 3): Odd %s\n", TempFolder::Read(path));
  EXPECT_TRUE(writer.Close(1, 0));
  EXPECT_FALSE(writer.IsOpen());
  EXPECT_EQ(opening + "Warning (line 3): Odd %s\n" +
                CompileLogClosing(1, 0, "Mon Jan  1 10:00:00 2024\n"),
            TempFolder::Read(path));
  // What became of the module after the compile goes after the closing.
  EXPECT_TRUE(writer.Append("after\n"));
  EXPECT_EQ(opening + "Warning (line 3): Odd %s\n" +
                CompileLogClosing(1, 0, "Mon Jan  1 10:00:00 2024\n") + "after\n",
            TempFolder::Read(path));
  // Closing again, or a log that cannot be created, reports nothing written.
  EXPECT_FALSE(writer.Close(1, 0));
  EXPECT_FALSE(writer.Open((folder.Path() + "/missing/Pit.log").c_str()));
  EXPECT_EQ(writer.Error(), ENOENT);
  writer.Line(module.get(), 1, 3, 0, "lost");
  EXPECT_FALSE(writer.Close(0, 0));
  EXPECT_FALSE(writer.Append("lost"));
  EXPECT_FALSE(std::filesystem::exists(folder.Path() + "/missing"));
  // A log taken away after its close is not made again by a note.
  ASSERT_TRUE(writer.Open(path.c_str()));
  EXPECT_TRUE(writer.Close(0, 0));
  std::filesystem::remove(path);
  EXPECT_FALSE(writer.Append("lost"));
  EXPECT_FALSE(std::filesystem::exists(path));
}

// The log is written in place through a link, as the game opens it, but
// never into what is no regular file: a FIFO without a reader is refused
// at once rather than waited on, and stays.
TEST(VyrCompileLogWriter, WritesThroughLinksIntoRegularFilesOnly) {
  TempFolder folder;
  const std::string target = folder.Write("logs/Pit.log", "old");
  const std::string link = folder.Path() + "/Pit.log";
  const std::string fifo = folder.Path() + "/Fifo.log";
  const std::string fifoLink = folder.Path() + "/ToFifo.log";
  ASSERT_EQ(0, symlink(target.c_str(), link.c_str()));
  ASSERT_EQ(0, mkfifo(fifo.c_str(), 0666));
  ASSERT_EQ(0, symlink(fifo.c_str(), fifoLink.c_str()));
  CompileLogWriter writer;
  ASSERT_TRUE(writer.Open(link.c_str()));
  EXPECT_TRUE(writer.Close(0, 0));
  EXPECT_TRUE(std::filesystem::is_symlink(link));
  EXPECT_EQ(0u, TempFolder::Read(target).find("VYR V"));
  for (const std::string& path : {fifo, fifoLink, std::string("/dev/null")}) {
    EXPECT_FALSE(writer.Open(path.c_str())) << path;
    EXPECT_EQ(writer.Error(), EINVAL) << path;
    EXPECT_FALSE(writer.Close(0, 0));
  }
  EXPECT_TRUE(std::filesystem::is_fifo(fifo));
}

// Staged, as the tools write it, the log that was there (here through a
// link) stays as it was until Place: a run that ends before removes only
// its own temporary file beside the link's target.
TEST(VyrCompileLogWriter, StagedTheLogGoesInPlaceOnlyWhenPlaced) {
  TempFolder folder;
  const std::string target = folder.Write("logs/Pit.log", "old");
  const std::string link = folder.Path() + "/Pit.log";
  ASSERT_EQ(0, symlink(target.c_str(), link.c_str()));
  const auto besideTarget = [&folder] {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(folder.Path() + "/logs")) {
      names.push_back(entry.path().filename().string());
    }
    return names;
  };
  {
    CompileLogWriter writer;
    writer.staged = true;
    ASSERT_TRUE(writer.Open(link.c_str()));
    writer.Line(nullptr, 0, 0, 0, "a line");
    EXPECT_TRUE(writer.Close(0, 0));
    EXPECT_EQ(TempFolder::Read(target), "old");
    EXPECT_EQ(besideTarget().size(), 2u);  // the log and its temporary
  }
  EXPECT_EQ(TempFolder::Read(target), "old");
  EXPECT_EQ(besideTarget(), std::vector<std::string>{"Pit.log"});

  CompileLogWriter writer;
  writer.staged = true;
  ASSERT_TRUE(writer.Open(link.c_str()));
  EXPECT_TRUE(writer.Close(0, 0));
  // A staged log takes no note: a run whose module was not written fails
  // and never places it.
  EXPECT_FALSE(writer.Append("after"));
  EXPECT_TRUE(writer.Place());
  EXPECT_TRUE(std::filesystem::is_symlink(link));
  EXPECT_EQ(0u, TempFolder::Read(target).find("VYR V"));
  EXPECT_EQ(std::string::npos, TempFolder::Read(target).find("after"));
  EXPECT_EQ(besideTarget(), std::vector<std::string>{"Pit.log"});
  EXPECT_TRUE(writer.Place());  // nothing more to place
  // A FIFO is refused as an output, with the system's reason.
  const std::string fifo = folder.Path() + "/Fifo.log";
  ASSERT_EQ(0, mkfifo(fifo.c_str(), 0666));
  EXPECT_FALSE(writer.Open(fifo.c_str()));
  EXPECT_NE(writer.Error(), 0);
  EXPECT_FALSE(writer.Close(0, 0));
  EXPECT_TRUE(std::filesystem::is_fifo(fifo));
  // A log that could not be written is a failure to place, not no log.
  EXPECT_TRUE(writer.StagedFailed());
  EXPECT_FALSE(writer.Place());
  EXPECT_NE(writer.Error(), 0);
  EXPECT_FALSE(writer.StagedFailed());
  EXPECT_TRUE(writer.Place());  // nothing more to place
}

TEST(VyrCompileLogTexts, TheClockTextEndsTheLine) {
  const std::string now = CompileLogNow();
  ASSERT_EQ(25u, now.size()) << now;
  EXPECT_EQ('\n', now.back());
}

}  // namespace
