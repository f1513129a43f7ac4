#include <gtest/gtest.h>

#include <cerrno>
#include <cstring>
#include <string>

#include "game/shell/load/ShellCompileLog.h"
#include "game/shell/tests/ShellFixture.h"
#include "module/VyrModuleCompileLog.h"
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
