/*
 * Checks how the converter counts and forwards log messages, and how it splits a tab-separated
 * text into lines and tokens. The tests drive convert and compare what reached the recording host:
 * open and close calls in host.calls, messages with their line and item numbers in host.messages.
 * The stream tests write a text to a temporary file, open a log, then read a line before taking
 * its tokens.
 */
#include <gtest/gtest.h>

#include <string>

#include "data/tests/VyrDataFixture.h"
#include "support/tests/TempFolder.h"
#include "support/utilFileConfig.h"

VYR_TRACE_MODULE("VyrConvertTextTest")

namespace {

using VyrConvertTextLog = VyrDataFixture;

// Without an open log a critical is not even counted, and the extra close reaches the host no more
// than the messages do.
TEST_F(VyrConvertTextLog, MessagesWithoutALogAreDropped) {
  convert->WriteToErrorLogCritical("lost");
  convert->WriteToErrorLogWarning("lost");
  convert->ErrorCantOpenFile("lost.txt");
  convert->CloseErrorLog();  // none open
  EXPECT_EQ(convert->ErrorLogGetCriticals(), 0);
  EXPECT_TRUE(host.calls.empty());
  EXPECT_TRUE(host.messages.empty());
}

TEST_F(VyrConvertTextLog, OpeningASecondLogClosesTheFirstWithItsCounts) {
  convert->OpenErrorLog("first.log", true);
  convert->ErrorLogSetLineNumber(12);
  convert->ErrorLogSetItemNumber(3);
  convert->WriteToErrorLogWarning("careful");
  convert->WriteToErrorLogCritical("broken");
  convert->ErrorCantOpenFile("Data/none.txt");
  EXPECT_EQ(convert->ErrorLogGetCriticals(), 2);
  // Opening while first.log is open closes that one first, giving warnings before criticals: 1 for
  // "careful", 2 for "broken" and the file error. The new log then counts from zero.
  convert->OpenErrorLog(nullptr, true);
  EXPECT_EQ(convert->ErrorLogGetCriticals(), 0);
  // This banner is sent as a message but not counted, so the second close reports 0 0.
  convert->WarningReadingFile("dungeon.txt");
  convert->CloseErrorLog();
  EXPECT_EQ(host.calls, (std::vector<std::string>{"OpenErrorLog first.log", "CloseErrorLog 1 2",
                                                  "OpenErrorLog (null)", "CloseErrorLog 0 0"}));
  ASSERT_EQ(host.messages.size(), 6u);
  EXPECT_EQ(host.messages[0].severity, VyrErrorLogWarning);
  EXPECT_EQ(host.messages[0].line, 12);
  EXPECT_EQ(host.messages[0].item, 3);
  EXPECT_EQ(host.messages[2].text, "Can't open file \"Data/none.txt\".");
  EXPECT_EQ(host.messages[4].text, "---- Reading file \"dungeon.txt\" ----");
}

TEST_F(VyrConvertTextLog, DisabledLogCountsButWritesNothing) {
  // The false flag keeps the host out of it, down to the close, while the critical count still
  // rises.
  convert->OpenErrorLog(nullptr, false);
  convert->WriteToErrorLogCritical("one");
  convert->WriteToErrorLogCritical("two");
  EXPECT_EQ(convert->ErrorLogGetCriticals(), 2);
  convert->CloseErrorLog();
  EXPECT_TRUE(host.calls.empty());
  EXPECT_TRUE(host.messages.empty());
}

TEST(VyrConvertTextLifetime, DestroyingTheCatalogueClosesTheLog) {
  // The host is declared outside the inner block, so it is still there to record the close made
  // when data goes out of scope.
  VyrDataRecordingHost host;
  {
    utilTrackedPtr<VyrData> data(VYR_NEW(VyrData, VyrDataRecordingHost::Callbacks()));
    data->converter->OpenErrorLog("x.log", true);
    data->converter->WriteToErrorLogWarning("w");
  }
  EXPECT_EQ(host.calls.back(), "CloseErrorLog 1 0");
}

// A dungeon text read through the converter's token stream.
class VyrConvertTextStream : public VyrDataFixture {
 protected:
  // The log must be open before a test reads, or the messages it checks would be dropped. A failed
  // ASSERT_EQ leaves only this function, so the calling test still runs on.
  void Read(const std::string& text) {
    std::string path = folder.Write("dungeon.txt", text);
    ASSERT_EQ(file.Open(path.c_str(), "\t"), 0);
    OpenLog();
  }
  TempFolder folder;
  utilFileConfig file;
};

TEST_F(VyrConvertTextStream, TooShortLineNamesTheMissingParameter) {
  Read("; comment\nSIZE\t32\n");
  EXPECT_EQ(convert->GetNextLine(&file), 2);
  EXPECT_STREQ(convert->PeekNextString(&file), "SIZE");
  EXPECT_STREQ(convert->GetNextString(&file), "SIZE");
  EXPECT_STREQ(convert->GetNextString(&file), "32");
  EXPECT_TRUE(Criticals().empty());
  // The end marker is compared by address, not by text. Peeking past the end reports the missing
  // token just as taking it does, hence two equal messages; parameter 3 is the one after the two
  // already taken.
  EXPECT_EQ(convert->PeekNextString(&file), ConvertNoMoreStrings);
  EXPECT_EQ(convert->GetNextString(&file), ConvertNoMoreStrings);
  EXPECT_STREQ(ConvertNoMoreStrings, "@@@NO-MORE-STRINGS@@@");
  const std::string missing =
      "Could not get parameter 3 on line number 2. Line begins with \"SIZE\t32\"";
  EXPECT_EQ(Criticals(), (std::vector<std::string>{missing, missing}));
  EXPECT_EQ(host.messages.back().line, 2);
  EXPECT_EQ(convert->ErrorLogGetCriticals(), 2);
}

TEST_F(VyrConvertTextStream, SurplusTokenIsNamedOnce) {
  Read("SIZE\t32\t32\t9\t9\nNEXT\n");
  EXPECT_EQ(convert->GetNextLine(&file), 5);
  convert->GetNextString(&file);
  convert->GetNextString(&file);
  // Two of five tokens are taken, so the first unread one is named and the two after it are not.
  // The expected number leaves out the leading keyword: 2 taken gives 1.
  convert->EndOfLine(&file);
  EXPECT_EQ(Criticals(), std::vector<std::string>{
                             "Found additional parameter \"32\" on line number 1. Expecting "
                             "only 1 parameters. Line begins with \"SIZE\t32\t32\t9\t9\""});
  // The rest of the line goes with the next line.
  EXPECT_EQ(convert->GetNextLine(&file), 1);
  EXPECT_STREQ(convert->GetNextString(&file), "NEXT");
  convert->EndOfLine(&file);
  EXPECT_EQ(Criticals().size(), 1u);
}

TEST_F(VyrConvertTextStream, LineWithoutTokensIsAWarning) {
  Read("A\t1\n\t\t\n");
  convert->GetNextLine(&file);
  convert->ErrorLogSetItemNumber(7);
  // A line of only tabs gives 0 and a warning, whereas the end of the file gives -1 and no
  // message. Reading the line also clears the item number 7 before the warning goes out.
  EXPECT_EQ(convert->GetNextLine(&file), 0);
  EXPECT_EQ(Warnings(), std::vector<std::string>{
                            "No strings found on current line. Line begins with \"\t\t\""});
  EXPECT_EQ(host.messages.back().item, 0);
  EXPECT_EQ(convert->GetNextLine(&file), -1);
  EXPECT_EQ(Warnings().size(), 1u);
}

TEST_F(VyrConvertTextStream, SectionHeaderEndsTheSection) {
  Read("[Description]\nA short text\n// note\n[Layout]\n");
  // The check looks at the line still to be read, so it is already true before the first header is
  // taken.
  EXPECT_TRUE(convert->IsEndOfSection(&file));
  EXPECT_EQ(convert->GetNextLine(&file), 1);
  EXPECT_FALSE(convert->IsEndOfSection(&file));
  EXPECT_STREQ(convert->GetNextLineString(&file), "A short text");
  EXPECT_TRUE(Criticals().empty());
  EXPECT_TRUE(convert->IsEndOfSection(&file));  // past the comment
  EXPECT_EQ(convert->GetNextLineString(&file), ConvertEndOfSection);
  EXPECT_STREQ(ConvertEndOfSection, "@@@END-OF-SECTION@@@");
  EXPECT_EQ(Criticals(), std::vector<std::string>{"Unexpected end of section."});
  // The header stays for the section driver.
  EXPECT_EQ(convert->GetNextLine(&file), 1);
  EXPECT_STREQ(convert->GetNextString(&file), "[Layout]");
  EXPECT_TRUE(convert->IsEndOfSection(&file));  // end of the file
  EXPECT_EQ(convert->GetNextLineString(&file), ConvertEndOfSection);
}

TEST_F(VyrConvertTextStream, LineStringReportsBothProblemsOfAnEmptyOrLongLine) {
  Read("\t\nONE\tTWO\n");
  EXPECT_EQ(convert->GetNextLineString(&file), ConvertNoMoreStrings);
  EXPECT_EQ(Warnings().size(), 1u);
  EXPECT_EQ(Criticals(),
            std::vector<std::string>{
                "Could not get parameter 1 on line number 1. Line begins with \"\t\""});
  EXPECT_STREQ(convert->GetNextLineString(&file), "ONE");
  EXPECT_EQ(Criticals().back(),
            "Found additional parameter \"TWO\" on line number 2. Expecting only 0 parameters. "
            "Line begins with \"ONE\tTWO\"");
}

TEST_F(VyrConvertTextStream, TextBlockRunsWhileLinesBeginWithTEXT) {
  Read("TEXT\tone\nTEXTURE\tstill\ntext\tlower\nTEXT\tlast\n");
  // Each check concerns the next line, and GetNextLine moves on by one. The match is
  // case-sensitive, so "text" ends the block, as does the end of the file.
  EXPECT_FALSE(convert->IsEndOfText(&file));
  convert->GetNextLine(&file);
  EXPECT_FALSE(convert->IsEndOfText(&file));  // a prefix is enough
  convert->GetNextLine(&file);
  EXPECT_TRUE(convert->IsEndOfText(&file));
  convert->GetNextLine(&file);
  EXPECT_FALSE(convert->IsEndOfText(&file));
  convert->GetNextLine(&file);
  EXPECT_TRUE(convert->IsEndOfText(&file));
  EXPECT_TRUE(host.messages.empty());
}

TEST_F(VyrConvertTextStream, LongTokenAndLineFitTheirMessage) {
  // The longest line the reader gives, nearly all of it one surplus token:
  // the message is longer than any fixed buffer of line size twice.
  std::string token(4996, 'x');
  // The line has 2 + 4996 = 4998 characters; with the token quoted as well, the message carries
  // 9994 before its own wording.
  std::string line = "K\t" + token;
  Read(line + "\n");
  convert->GetNextLine(&file);
  convert->GetNextString(&file);
  convert->EndOfLine(&file);
  EXPECT_EQ(Criticals(), std::vector<std::string>{"Found additional parameter \"" + token +
                                                  "\" on line number 1. Expecting only 0 "
                                                  "parameters. Line begins with \"" +
                                                  line + "\""});
}

}  // namespace
