/*
 * Checks the text shown and written when the game crashes. The message is built from the fault,
 * the diagnostic file's name and the current dungeon name, whose ending selects the wording. The
 * last test installs the real handler and crashes a child process, then reads the report that it
 * left.
 */
#include <gtest/gtest.h>

#include <csignal>
#include <ctime>
#include <string>

#include "game/shell/ShellCrashReport.h"
#include "game/shell/tests/ShellFixture.h"
#include "support/tests/DiagnosticsCapture.h"
#include "support/utilTrace.h"
#include "support/utilVersion.h"

// This name leads the module's entries in the stack dump, as in "ShellCrashReportTest.CrashIn".
VYR_TRACE_MODULE("ShellCrashReportTest")

namespace {

class ShellCrashReportTest : public ShellFixture {
 protected:
  void TearDown() override {
    // The dungeon name outlives a test, so it is cleared for the next one.
    SetDungeonFileName("");
    ShellFixture::TearDown();
  }
  // Fault and diagnostic name are fixed, so the dungeon name alone decides which message comes
  // back.
  static std::string Message(const char* dungeon) {
    SetDungeonFileName(dungeon);
    return CrashMessage("an access violation", "Diags-20240101100000.txt");
  }
};

TEST_F(ShellCrashReportTest, ADungeonTextNamesItsLogAndItself) {
  // The ending is matched whatever its case. "Modules/x." is kept and the last three letters
  // become LOG for the log and TXT for the source.
  EXPECT_EQ(
      "VYR has detected an access violation exception.\n"
      "\n"
      "This may be a result of an error in your dungeon text file.\n"
      "Please check the log file\n"
      "\n"
      "           \"Modules/x.LOG\"\n"
      "\n"
      "for errors and correct them before taking any further action.\n"
      "\n"
      "If there are no errors in your log file and the exception still\n"
      "occurs, please send the diagnostic and dungeon source files\n"
      "\n"
      "           \"Diags-20240101100000.txt\"\n"
      "           \"Modules/x.TXT\"\n"
      "\n"
      "together with a brief description of what happened before the\n"
      "exception to the Vyr project's issue tracker\n"
      "\n"
      "Thankyou!",
      Message("Modules/x.TxT"));
}

TEST_F(ShellCrashReportTest, AnyOtherDungeonGetsTheGeneralMessageAndNoneTheConfigurationOne) {
  const std::string detected = "VYR has detected an access violation exception.\n\n";
  const std::string general =
      "Details of the error have been written to the diagnostic file\n"
      "\n"
      "           \"Diags-20240101100000.txt\"\n"
      "\n"
      "which can be found in your VYR directory.\n"
      "\n"
      "Please send this file together with a brief description of\n"
      "what happened before the exception to the Vyr project's issue tracker\n"
      "\n"
      "Thankyou!";
  EXPECT_EQ(detected + general, Message("Modules/Sample.VYR"));
  EXPECT_EQ(detected + general, Message("txt"));  // too short to have a "txt" ending
  EXPECT_EQ(detected +
                "This may be a result of an error in your configuration file or\n"
                "that VYR has not been installed correctly.\n" +
                general,
            Message(""));
}

TEST_F(ShellCrashReportTest, ALongNameIsQuotedWhole) {
  // The stem is 20009 characters long, so a message cut to a small fixed size would fail.
  const std::string stem = "Modules/" + std::string(20000, 'd') + ".";
  const std::string message = Message((stem + "txt").c_str());
  EXPECT_NE(std::string::npos, message.find("\"" + stem + "LOG\""));
  // Searching on into "together" shows that the text after the long name is kept too.
  EXPECT_NE(std::string::npos, message.find("\"" + stem + "TXT\"\n\ntogether"));
}

TEST_F(ShellCrashReportTest, TheReportHeadingNamesTheVersionTimeAndFault) {
  struct tm when {};
  // Years count from 1900 and months from 0, so 124 and 0 mean January 2024. The weekday is set by
  // hand because nothing here works it out from the date.
  when.tm_year = 124;
  when.tm_mon = 0;
  when.tm_mday = 1;
  when.tm_hour = 10;
  when.tm_wday = 1;
  EXPECT_STREQ(
      "VYR (V" VYR_VERSION ") Diagnostic file - Mon Jan  1 10:00:00 2024\n\n"
      "Error:\n  a recursion exception.\n\n",
      CrashReportHeading("a recursion", when));
}

// The trace entry has to be made before the signal is raised, so that the dump can list this call
// with its argument.
void CrashIn(const char* where) {
  VYR_TRACE(where);
  raise(SIGSEGV);
}

TEST_F(ShellCrashReportTest, ACrashWritesTheReportAndShowsTheMessage) {
  // Made before the child process starts, so that the parent can read the child's report
  // afterwards.
  DiagnosticsCapture capture;
  // The handler must let the process still die of SIGSEGV once the message is out; a normal exit
  // would fail here. The "(.*\n)*" part skips the lines between the heading and the log's name.
  EXPECT_EXIT(
      {
        InstallCrashReport();
        SetDungeonFileName("Modules/Pit.txt");
        CrashIn("the pit");
      },
      ::testing::KilledBySignal(SIGSEGV),
      "Vyrhold - Terminal Error\nVYR has detected an access violation exception.(.*\n)*"
      "           \"Modules/Pit.LOG\"");
  const std::string report = capture.Report();
  // Position 0 means that the report begins with the heading. Its time is left out of the
  // comparison because it changes with each run.
  EXPECT_EQ(0u, report.find("VYR (V" VYR_VERSION ") Diagnostic file - ")) << report;
  EXPECT_NE(std::string::npos,
            report.find("\n\nError:\n  an access violation exception.\n\nStack Dump:\n"
                        "  ShellCrashReportTest.CrashIn(string \"the pit\");\n"))
      << report;
}

}  // namespace
