#include <gtest/gtest.h>

#include <sys/resource.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <memory>
#include <string>

#include "game/shell/load/ShellCompileLog.h"
#include "game/shell/tests/ShellFixture.h"
#include "module/VyrModuleCompileLog.h"
#include "support/tests/FileSizeLimit.h"
#include "support/utilVersion.h"

namespace {

const char* const when = "Mon Jan  1 10:00:00 2024\n";

class ShellCompileLogTest : public ShellFixture {
 protected:
  void SetUp() override {
    ShellFixture::SetUp();
    SetCompileLogTime(when);
  }
  void TearDown() override {
    SetCompileLogTime(nullptr);
    ShellFixture::TearDown();
  }
  TempFolder folder;
};

TEST_F(ShellCompileLogTest, TheLogIsWrittenBesideTheTextAndTheResultsAreBuilt) {
  const std::string path = folder / "Pit.log";
  Vyr::OpenErrorLog(path.c_str());
  Vyr::MakeErrorLog(0, 0, 0, "---- Reading file \"Pit.txt\" ----");
  Vyr::MakeErrorLog(1, 12, 0, "Unknown key %s");
  Vyr::MakeErrorLog(2, 0, 0, "No party");
  Vyr::CloseErrorLog(1, 1);
  const std::string dashes32(32, '-');
  const std::string dashes30(30, '-');
  EXPECT_EQ("VYR V" VYR_VERSION " Error Log\nStarts: Mon Jan  1 10:00:00 2024\n\n" + dashes32 + "\n" +
                "---- Reading file \"Pit.txt\" ----\n"
                "Warning (line 12): Unknown key %s\n"
                "*** CRITICAL ERROR : No party\n"
                "\n" +
                dashes30 +
                "\nSummary\n\nCritical Errors: 1\nWarnings       : 1\n"
                "\n**** VYR FILE HAS NOT BEEN CREATED ****\n"
                "\n" +
                dashes30 + "\nEnds: Mon Jan  1 10:00:00 2024\n",
            TempFolder::Read(path));
  EXPECT_EQ(
      "COMPILE RESULTS\\---------------\\\\CRITICAL ERRORS:     1\\       WARNINGS:     1"
      "\\\\PLEASE SEE LOG FILE FOR DETAILS\\\\TOO MANY ERRORS\\VYR FILE HAS NOT BEEN CREATED",
      Shell.ResultsText);
}

// The module the compile made could not be written: the log, after its
// closing, and the results say so in the same words, naming the file and
// the system's reason; a compile without a log of its own leaves the last
// one as it was.
TEST_F(ShellCompileLogTest, AModuleNotWrittenIsToldInTheLogAndTheResults) {
  const std::string path = folder / "Pit.log";
  Vyr::OpenErrorLog(path.c_str());
  Vyr::CloseErrorLog(2, 0);
  const std::string closed = TempFolder::Read(path);
  TellCompiledModuleNotWritten("Modules/Pit.VYR", ENOSPC);
  const std::string notWritten = std::string("Modules/Pit.VYR:\n") + strerror(ENOSPC);
  const std::string told = closed + CompileLogNotWritten(notWritten);
  EXPECT_EQ(told, TempFolder::Read(path));
  EXPECT_EQ(CompileResultsText(2, 0, notWritten), Shell.ResultsText);
  EXPECT_EQ(std::string::npos, Shell.ResultsText.find("SUCCESSFULLY")) << Shell.ResultsText;

  Vyr::OpenErrorLog(nullptr);
  Vyr::CloseErrorLog(0, 0);
  TellCompiledModuleNotWritten("Modules/Pit.VYR", 0);
  EXPECT_EQ(CompileResultsText(0, 0, "Modules/Pit.VYR:\ncannot be written"), Shell.ResultsText);
  EXPECT_EQ(told, TempFolder::Read(path));
}

// What stands at the log's place, and what becomes of the log there.
struct LogPlace {
  const char* name;
  void (*make)(const std::string& log);
  rlim_t fileLimit;  // a full disk: no file grows past it; 0 none
  int error;         // why it was not written; 0: it was
  const char* words;  // null: the system's words for the error
};

const LogPlace logPlaces[] = {
    {"Written", [](const std::string&) {}, 0, 0, nullptr},
    {"AFolder", [](const std::string& log) { ASSERT_TRUE(std::filesystem::create_directory(log)); }, 0,
     EISDIR, nullptr},
    {"ALinkToADevice", [](const std::string& log) { ASSERT_EQ(symlink("/dev/full", log.c_str()), 0); }, 0,
     EINVAL, "Not a regular file"},
    {"ALinkIntoAMissingFolder",
     [](const std::string& log) { ASSERT_EQ(symlink("missing/Pit.log", log.c_str()), 0); }, 0, ENOENT,
     nullptr},
    {"AFullDisk", [](const std::string&) {}, 64, EFBIG, nullptr},
};

class ShellCompileLogPlaceTest : public ShellCompileLogTest,
                                 public ::testing::WithParamInterface<LogPlace> {};

// Mended: a log the game could not open or write was still the place the
// results sent the player to, and the writer kept no reason for an open
// that failed. The results now name the log and why instead, whatever the
// counts; a log written whole is pointed at as before.
TEST_P(ShellCompileLogPlaceTest, ResultsNeverPointAtALogThatWasNotWritten) {
  const LogPlace& place = GetParam();
  const std::string log = folder / "Pit.log";
  place.make(log);
  {
    std::unique_ptr<FileSizeLimit> full;
    if (place.fileLimit > 0) full = std::make_unique<FileSizeLimit>(place.fileLimit);
    Vyr::OpenErrorLog(log.c_str());
    Vyr::MakeErrorLog(1, 12, 0, "Unknown key");
    Vyr::CloseErrorLog(1, 0);
  }
  const CompileLogSummary last = LastCompileLog();
  EXPECT_EQ(last.written, place.error == 0);
  EXPECT_EQ(last.error, place.error);
  const bool seeLog = Shell.ResultsText.find("PLEASE SEE LOG FILE FOR DETAILS") != std::string::npos;
  if (place.error == 0) {
    EXPECT_TRUE(seeLog) << Shell.ResultsText;
    EXPECT_NE(TempFolder::Read(log).find("Warning (line 12): Unknown key"), std::string::npos);
    return;
  }
  EXPECT_FALSE(seeLog) << Shell.ResultsText;
  const std::string reason = place.words != nullptr ? place.words : strerror(place.error);
  const std::string told = "LOG FILE COULD NOT BE WRITTEN\\" + BitmapFontText(log + ":\n" + reason);
  EXPECT_NE(Shell.ResultsText.find(told), std::string::npos) << Shell.ResultsText;
  EXPECT_NE(Shell.ResultsText.find("VYR FILE SUCCESSFULLY CREATED"), std::string::npos);
  // A module not written later keeps the log's words beside its own.
  TellCompiledModuleNotWritten("Modules/Pit.VYR", ENOSPC);
  EXPECT_NE(Shell.ResultsText.find(told), std::string::npos) << Shell.ResultsText;
  EXPECT_NE(Shell.ResultsText.find("VYR FILE HAS NOT BEEN CREATED"), std::string::npos);
}

INSTANTIATE_TEST_SUITE_P(Places, ShellCompileLogPlaceTest, ::testing::ValuesIn(logPlaces),
                         [](const ::testing::TestParamInfo<LogPlace>& info) { return info.param.name; });

TEST_F(ShellCompileLogTest, WithoutALogTheResultsAreStillBuilt) {
  Vyr::OpenErrorLog(nullptr);
  Vyr::MakeErrorLog(1, 3, 0, "nowhere");
  const struct {
    int32_t warnings, criticals;
    const char* ending;
  } cases[] = {
      {0, 0, "CRITICAL ERRORS:     0\\       WARNINGS:     0\\\\VYR FILE SUCCESSFULLY CREATED"},
      {4, 0, "WARNINGS:     4\\\\PLEASE SEE LOG FILE FOR DETAILS\\\\VYR FILE SUCCESSFULLY CREATED"},
      {0, 2, "PLEASE SEE LOG FILE FOR DETAILS\\\\TOO MANY ERRORS\\VYR FILE HAS NOT BEEN CREATED"},
  };
  for (const auto& c : cases) {
    Vyr::CloseErrorLog(c.warnings, c.criticals);
    EXPECT_EQ(CompileResultsText(c.warnings, c.criticals), Shell.ResultsText);
    EXPECT_NE(std::string::npos, Shell.ResultsText.find(c.ending)) << Shell.ResultsText;
  }
  Vyr::OpenErrorLog((folder / "missing/Pit.log").c_str());  // cannot be created
  Vyr::CloseErrorLog(0, 0);
  EXPECT_FALSE(std::filesystem::exists(folder / "missing"));
}

}  // namespace
