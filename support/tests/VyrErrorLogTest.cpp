/*
 * Checks what VyrErrorLog passes to its host by giving it three recording functions, which append
 * one line for each call to the shared vector calls. Each test keeps its log in an inner block, so
 * that the destructor's close call is recorded before the lines are compared.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/VyrErrorLog.h"

namespace {

// The recording host: every call as one line of text.
std::vector<std::string> calls;

void RecordOpen(const char* argument) {
  // A std::string cannot be built from a null pointer, so null gets a text of its own.
  calls.push_back(std::string("open ") + (argument != nullptr ? argument : "(null)"));
}
void RecordWrite(int32_t severity, int32_t line, int32_t item, const char* text) {
  calls.push_back("write " + std::to_string(severity) + " " + std::to_string(line) + " " +
                  std::to_string(item) + " " + text);
}
void RecordClose(int32_t warnings, int32_t criticals) {
  calls.push_back("close " + std::to_string(warnings) + " " + std::to_string(criticals));
}

class VyrErrorLogTest : public ::testing::Test {
 protected:
  // The vector is global and would otherwise carry one test's calls into the next.
  void SetUp() override { calls.clear(); }
};

TEST_F(VyrErrorLogTest, EnabledLogWritesThroughTheHostInOrder) {
  {
    VyrErrorLog log(RecordOpen, RecordWrite, RecordClose, "dungeon.log", true);
    log.WarningReadingFile("dungeon.txt");
    log.WriteToErrorLogWarning("w1");
    // Both numbers stay in force until set again: c1 and the later "Can't open file" carry 12 and
    // 7, and c3 carries 12 and 0.
    log.ErrorLogSetLineNumber(12);
    log.ErrorLogSetItemNumber(7);
    log.WriteToErrorLogCritical("c1");
    log.WarningReadingFile("other.txt");  // banners carry no numbers
    log.ErrorCantOpenFile("Data/x.bmp");
    log.ErrorLogSetItemNumber(0);
    log.WriteToErrorLogCritical("c3");
    EXPECT_EQ(log.ErrorLogGetCriticals(), 3);
  }
  const std::vector<std::string> expected = {
      "open dungeon.log",
      "write 0 0 0 ",
      "write 0 0 0 ---- Reading file \"dungeon.txt\" ----",
      "write 0 0 0 ",
      "write 1 0 0 w1",
      "write 2 12 7 c1",
      "write 0 0 0 ",
      "write 0 0 0 ---- Reading file \"other.txt\" ----",
      "write 0 0 0 ",
      "write 2 12 7 Can't open file \"Data/x.bmp\".",
      "write 2 12 0 c3",
      "close 1 3",
  };
  EXPECT_EQ(calls, expected);
}

TEST_F(VyrErrorLogTest, DisabledLogCountsButNeverCallsTheHost) {
  {
    VyrErrorLog log(RecordOpen, RecordWrite, RecordClose, nullptr, false);
    log.WarningReadingFile("dungeon.txt");
    log.WriteToErrorLogWarning("w");
    log.WriteToErrorLogCritical("c");
    log.ErrorCantOpenFile("x");
    // The two are "c" and the file that could not be opened; the warning and the banner do not
    // count as criticals.
    EXPECT_EQ(log.ErrorLogGetCriticals(), 2);
  }
  EXPECT_TRUE(calls.empty());
}

TEST_F(VyrErrorLogTest, NullArgumentAndLongMessages) {
  {
    VyrErrorLog log(RecordOpen, RecordWrite, RecordClose, nullptr, true);
    std::string path(20000, 'p');
    log.ErrorCantOpenFile(path.c_str());
  }
  ASSERT_EQ(calls.size(), 3u);
  // The three calls are the open, one write and the close.
  EXPECT_EQ(calls[0], "open (null)");
  // Cut to the message buffer: "write 2 0 0 " and 9999 characters.
  EXPECT_EQ(calls[1].size(), 12u + VyrErrorLog::messageCapacity - 1);
  // The 29 characters are the 12 of "write 2 0 0 " and the 17 up to the opening quote; the cut
  // takes the path's end and the closing quote.
  EXPECT_EQ(calls[1].compare(0, 29, "write 2 0 0 Can't open file \""), 0);
  EXPECT_EQ(calls[2], "close 0 1");
}

}  // namespace
