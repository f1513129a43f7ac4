/*
 * Checks the line and token reader against small files written to a temporary folder, and once
 * against a pipe. A caller opens a file with a set of delimiters, steps through lines with
 * GetNextLine, which returns the token count, and takes tokens one at a time. Transcript does this
 * for a whole file and gives one string to compare, which covers splitting and line numbers. The
 * other tests call the reader directly to check its state: the token cursor, the line looked at in
 * advance, and opening and closing.
 */
#include <gtest/gtest.h>

#include <string>

#include <unistd.h>

#include "support/tests/TempFolder.h"
#include "support/utilFileConfig.h"
#include "support/utilMemory.h"

namespace {

// Every line the reader returns as "number:token|token|...", one per line.
std::string Transcript(const std::string& path, const char* delimiters) {
  utilFileConfig reader;
  EXPECT_EQ(reader.Open(path.c_str(), delimiters), 0);
  std::string out;
  while (true) {
    int32_t count = reader.GetNextLine();
    // Only a negative count is the end. A line may have 0 tokens, such as one made of tabs, and
    // still appears with its number.
    if (count < 0) break;
    out += std::to_string(reader.GetLineNumber()) + ":";
    for (int32_t i = 0; i < count; ++i) {
      if (i > 0) out += "|";
      // Relies on the count being right: a null token here would be appended to a std::string,
      // which is undefined.
      out += reader.GetNextString();
    }
    EXPECT_EQ(reader.GetNextString(), nullptr);
    out += "\n";
  }
  return out;
}

// Puts a CR before each line feed, so that every case can run with both line ends and expect the
// same result.
std::string WithCrLf(const std::string& text) {
  std::string out;
  for (char c : text) {
    if (c == '\n') out += '\r';
    out += c;
  }
  return out;
}

TEST(utilFileConfig, TabModeLinesAndTokens) {
  struct Case {
    const char* name;
    std::string text;
    std::string expected;
  };
  const std::string a4998(4998, 'a');
  const std::string a4999(4999, 'a');
  const std::string b1001(1001, 'b');
  const Case cases[] = {
      {"skipped lines still count", "\n//x\n;y\nA\tB\n", "4:A|B\n"},
      {"runs of tabs, blanks inside tokens", "A\t\tB C\n", "1:A|B C\n"},
      {"leading and trailing blanks stay", " A \t B\n", "1: A | B\n"},
      {"tab-led line is not a comment", "\tA\t\n", "1:A\n"},
      {"blank-led line is not a comment", " ;A\n", "1: ;A\n"},
      {"line of tabs only has no tokens", "\t\t\nX\n", "1:\n2:X\n"},
      {"last line without line end", "A\nB\tC", "1:A\n2:B|C\n"},
      {"slash anywhere else is text", "A/B\t;C\n", "1:A/B|;C\n"},
      {"line starting with NUL is skipped", std::string("\0x\nY\n", 5), "2:Y\n"},
      {"lone CR inside a line is text", "A\rB\n", "1:A\rB\n"},
      {"long line splits at 4999", std::string(a4999) + b1001 + "\nZ\n",
       "1:" + a4999 + "\n2:" + b1001 + "\n3:Z\n"},
      {"line of 4998 fits", a4998 + "\nZ\n", "1:" + a4998 + "\n2:Z\n"},
      {"line of 4999 leaves an empty line", a4999 + "\nZ\n", "1:" + a4999 + "\n3:Z\n"},
      {"empty file", "", ""},
  };
  TempFolder folder;
  for (const Case& c : cases) {
    std::string lf = folder.Write("lf.txt", c.text);
    EXPECT_EQ(Transcript(lf, "\t"), c.expected) << c.name;
    std::string crlf = folder.Write("crlf.txt", WithCrLf(c.text));
    EXPECT_EQ(Transcript(crlf, "\t"), c.expected) << c.name << " (CR LF)";
  }
}

TEST(utilFileConfig, DelimiterMode) {
  TempFolder folder;
  // Each character of the set separates on its own and runs of them count as one, so ", " and ",,"
  // both split once. The second line holds only delimiters and has no tokens. The tab is ordinary
  // text here.
  std::string path = folder.Write("d.txt", "a, b,,c \n,,\nx\ty z\n");
  EXPECT_EQ(Transcript(path, ", "), "1:a|b|c\n2:\n3:x\ty|z\n");
  EXPECT_EQ(Transcript(path, ""), "1:a, b,,c \n2:,,\n3:x\ty z\n");
  // Two tabs are a delimiter set, not tab mode: the result is the same.
  std::string tabs = folder.Write("t.txt", "A\t\tB C\n");
  EXPECT_EQ(Transcript(tabs, "\t\t"), "1:A|B C\n");
}

TEST(utilFileConfig, TokenCursor) {
  TempFolder folder;
  std::string path = folder.Write("c.txt", "A\tB\n");
  utilFileConfig reader;
  ASSERT_EQ(reader.Open(path.c_str(), "\t"), 0);
  ASSERT_EQ(reader.GetNextLine(), 2);
  EXPECT_STREQ(reader.GetCurrentLine(), "A\tB");
  // The number counts calls of GetNextString, not tokens: peeking leaves it alone, while the two
  // calls past the end below still raise it from 2 to 4.
  EXPECT_EQ(reader.GetStringNumber(), 0);
  EXPECT_TRUE(reader.HasMoreStrings());
  EXPECT_STREQ(reader.PeekNextString(), "A");
  EXPECT_STREQ(reader.GetNextString(), "A");
  EXPECT_STREQ(reader.PeekNextString(), "B");
  EXPECT_STREQ(reader.GetNextString(), "B");
  EXPECT_FALSE(reader.HasMoreStrings());
  EXPECT_EQ(reader.PeekNextString(), nullptr);
  EXPECT_EQ(reader.GetStringNumber(), 2);
  EXPECT_EQ(reader.GetNextString(), nullptr);
  EXPECT_EQ(reader.GetNextString(), nullptr);
  EXPECT_EQ(reader.GetStringNumber(), 4);
  EXPECT_EQ(reader.GetNextLine(), -1);
}

TEST(utilFileConfig, PeekDoesNotConsume) {
  TempFolder folder;
  for (const std::string& text : {std::string("A\n;c\n\nB\tC\nD\n"), WithCrLf("A\n;c\n\nB\tC\nD\n")}) {
    std::string path = folder.Write("p.txt", text);
    utilFileConfig reader;
    ASSERT_EQ(reader.Open(path.c_str(), "\t"), 0);
    ASSERT_EQ(reader.GetNextLine(), 1);
    EXPECT_STREQ(reader.PeekNextLine(), "B\tC");
    const char* peeked = reader.PeekNextLine();
    EXPECT_STREQ(peeked, "B\tC");
    EXPECT_EQ(reader.GetLineNumber(), 1);
    EXPECT_STREQ(reader.GetNextString(), "A");  // the current line is untouched
    ASSERT_EQ(reader.GetNextLine(), 2);
    EXPECT_STREQ(peeked, "B\tC");  // still readable until the next peek
    EXPECT_STREQ(reader.GetCurrentLine(), "B\tC");
    EXPECT_EQ(reader.GetLineNumber(), 4);
    ASSERT_EQ(reader.GetNextLine(), 1);
    EXPECT_EQ(reader.PeekNextLine(), nullptr);
    EXPECT_EQ(reader.GetLineNumber(), 5);
    EXPECT_EQ(reader.GetNextLine(), -1);
  }
}

// A pipe cannot go back: the line looked at is held for the next read.
TEST(utilFileConfig, PeekOnAStreamThatCannotSeek) {
  int ends[2];
  ASSERT_EQ(pipe(ends), 0);
  const std::string text = "A\n;c\nB\tC\n\n";
  ASSERT_EQ(write(ends[1], text.data(), text.size()), static_cast<ssize_t>(text.size()));
  // With the writing end closed the reader meets an end of file after the text; left open, it
  // would wait for more.
  close(ends[1]);
  utilFileConfig reader;
  // Opening by this Linux path gives the reader its own descriptor, so ends[0] is still the test's
  // to close.
  ASSERT_EQ(reader.Open(("/proc/self/fd/" + std::to_string(ends[0])).c_str(), "\t"), 0);
  ASSERT_EQ(reader.GetNextLine(), 1);
  EXPECT_STREQ(reader.PeekNextLine(), "B\tC");
  EXPECT_EQ(reader.GetLineNumber(), 1);
  ASSERT_EQ(reader.GetNextLine(), 2);
  EXPECT_STREQ(reader.GetNextString(), "B");
  EXPECT_EQ(reader.GetLineNumber(), 3);
  EXPECT_EQ(reader.PeekNextLine(), nullptr);
  EXPECT_EQ(reader.GetNextLine(), -1);
  // The empty fourth line is never returned, but it counts once the reader has gone past it.
  EXPECT_EQ(reader.GetLineNumber(), 4);
  reader.Close();
  close(ends[0]);
}

TEST(utilFileConfig, OpenCloseAndReopen) {
  TempFolder folder;
  std::string first = folder.Write("1.txt", "one\ntwo\n");
  std::string second = folder.Write("2.txt", "three\nfour\n");
  int blocksBefore = utilMemoryCountBlocks(0);
  {
    // The inner block destroys the reader before the blocks are counted. It is left open with a
    // line still held from the last peek, so the destructor has to release both.
    utilFileConfig reader;
    EXPECT_EQ(reader.GetNextLine(), -1);  // nothing open
    EXPECT_EQ(reader.PeekNextLine(), nullptr);
    EXPECT_EQ(reader.Open((folder / "missing.txt").c_str(), "\t"), 1);
    EXPECT_EQ(reader.GetNextLine(), -1);

    ASSERT_EQ(reader.Open(first.c_str(), "\t"), 0);
    ASSERT_EQ(reader.GetNextLine(), 1);
    // Returns 0 although nothing new is opened, so success does not prove which file is being
    // read; Close has to come first.
    EXPECT_EQ(reader.Open(second.c_str(), "\t"), 0);  // ignored: still the first file
    ASSERT_EQ(reader.GetNextLine(), 1);
    EXPECT_STREQ(reader.GetNextString(), "two");
    EXPECT_STREQ(reader.PeekNextLine(), nullptr);

    reader.Close();
    EXPECT_EQ(reader.GetNextLine(), -1);
    ASSERT_EQ(reader.Open(second.c_str(), "\t"), 0);
    ASSERT_EQ(reader.GetNextLine(), 1);
    // Numbering starts again with the new file, and nothing of the first one is left.
    EXPECT_EQ(reader.GetLineNumber(), 1);
    EXPECT_STREQ(reader.GetNextString(), "three");
    EXPECT_STREQ(reader.PeekNextLine(), "four");
  }
  EXPECT_EQ(utilMemoryCountBlocks(0), blocksBefore);
}

}  // namespace
