/*
 * Tests the editor's crash texts word for word, then a real crash from signal to written report.
 * The texts are checked by calling the two functions directly; the crash needs a child process, as
 * the signal ends it.
 */
#include "editor/core/app/VyrEditCrashReport.h"

#include <gtest/gtest.h>

#include <csignal>
#include <ctime>
#include <string>

#include "support/tests/DiagnosticsCapture.h"
#include "support/utilTrace.h"
#include "support/utilVersion.h"

VYR_TRACE_MODULE("VyrEditCrashReportTest")

namespace {

TEST(VyrEditCrashReportTest, TheHeadingNamesTheEditorItsVersionTheTimeAndTheFault) {
  // The fields are set by hand and not normalized: years count from 1900 and months from 0, so 124
  // and 0 are January 2024, and weekday 1 is Monday.
  struct tm when {};
  when.tm_year = 124;
  when.tm_mon = 0;
  when.tm_mday = 1;
  when.tm_hour = 10;
  when.tm_wday = 1;
  EXPECT_STREQ(
      "Vyr Editor (V" VYR_VERSION ") Diagnostic file - Mon Jan  1 10:00:00 2024\n\n"
      "Error:\n  an access violation exception.\n\n",
      EditCrashReportHeading("an access violation", when));
}

TEST(VyrEditCrashReportTest, TheMessageNamesTheFaultTheReportAndWhereToSendIt) {
  EXPECT_STREQ(
      "Vyr Editor has detected an integer divide by zero exception.\n\n"
      "This may be a result of an error in the file you are editing or\n"
      "that Vyr has not been installed correctly.\n"
      "Details of the error have been written to the diagnostic file\n\n"
      "           \"Diags-20240101100000.txt\"\n\n"
      "which can be found in your Vyr directory.\n\n"
      "Please send this file together with a brief description of\n"
      "what happened before the exception to the Vyr project's issue tracker\n\nThankyou!",
      EditCrashMessage("an integer divide by zero", "Diags-20240101100000.txt"));
}

// The trace line records the function and its argument, which the report's stack dump must then
// show.
void CrashIn(const char* where) {
  VYR_TRACE(where);
  raise(SIGSEGV);
}

TEST(VyrEditCrashReportTest, ACrashWritesTheReportAndShowsTheMessage) {
  DiagnosticsCapture capture;
  // The statement runs in a child process that must die of SIGSEGV itself, so the handler may not
  // swallow the signal. The last argument is matched against the child's error output.
  EXPECT_EXIT(
      {
        EditInstallCrashReport();
        CrashIn("the map");
      },
      ::testing::KilledBySignal(SIGSEGV),
      "Vyrhold Editor - Terminal Error: Vyr Editor has detected an access violation exception.");
  const std::string report = capture.Report();
  // Position 0 means the report begins with the heading; the time after it varies and is left out.
  EXPECT_EQ(0u, report.find("Vyr Editor (V" VYR_VERSION ") Diagnostic file - ")) << report;
  EXPECT_NE(std::string::npos, report.find("\n\nError:\n  an access violation exception.\n\nStack Dump:\n"
                                           "  VyrEditCrashReportTest.CrashIn(string \"the map\");\n"))
      << report;
}

}  // namespace
