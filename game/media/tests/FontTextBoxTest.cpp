/*
 * Checks how TextInBox fits a text, whose lines are parted by backslashes, into a box of so many
 * columns and lines. A table gives exact results for wrapping, for dropping empty lines and for
 * cutting the middle out of a line. A second test lengthens a path step by step and checks only
 * what must hold at every length, with Lines splitting the result so that its lines can be counted
 * and measured.
 */
#include "game/media/FontTextBox.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// The result has one line more than the text has backslashes: an empty text gives one empty line,
// and a backslash at the end opens another.
std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> lines(1);
  for (const char c : text) {
    if (c == '\\') {
      lines.emplace_back();
    } else {
      lines.back() += c;
    }
  }
  return lines;
}

TEST(FontTextBoxTest, LongLinesAreWrappedThenShortenedInTheirMiddle) {
  // 58 characters, so it fits 60 columns but not 36, where it breaks after the 35 that end in
  // VAULT/. Shortened to 36 it keeps 16 at the start, three dots and 17 at the end.
  const std::string log = "MODULES/CAMPAIGNS/THE SUNKEN VAULT/SECOND ATTEMPT/WAY.LOG:";
  const struct {
    const char* name;
    std::string text;
    int32_t columns, lines;
    std::string shown;
  } cases[] = {
      {"a text that fits is left as it is", "ONE\\\\" + log, 60, 3, "ONE\\\\" + log},
      {"a path is wrapped after its separators", "WRITTEN\\" + log + "\\IS A DIRECTORY", 36, 9,
       "WRITTEN\\MODULES/CAMPAIGNS/THE SUNKEN VAULT/\\SECOND ATTEMPT/WAY.LOG:\\IS A DIRECTORY"},
      {"words are wrapped at their blanks", "A PLACE IN THE GREAT HALL OF CHAMPIONS,", 20, 9,
       "A PLACE IN THE GREAT\\HALL OF CHAMPIONS,"},
      {"a run without either is wrapped where the box ends",
       "MODULES/ABCDEFGHIJKLMNOPQRST.LOG", 12, 9,
       "MODULES/\\ABCDEFGHIJKL\\MNOPQRST.LOG"},
      {"empty lines give way, the first first, before a line is shortened",
       "LOG\\\\" + log + "\\\\DONE", 36, 4,
       "LOG\\MODULES/CAMPAIGNS/THE SUNKEN VAULT/\\SECOND ATTEMPT/WAY.LOG:\\DONE"},
      {"a path with no room to wrap keeps its start and its file's name",
       "LOG\\\\" + log + "\\\\DONE", 36, 3, "LOG\\MODULES/CAMPAIGN... ATTEMPT/WAY.LOG:\\DONE"},
      {"the first long line is shortened so that the next can be wrapped",
       "LOG\\" + log + "\\" + log, 36, 4,
       "LOG\\MODULES/CAMPAIGN... ATTEMPT/WAY.LOG:\\MODULES/CAMPAIGNS/THE SUNKEN VAULT/\\"
       "SECOND ATTEMPT/WAY.LOG:"},
      {"words are shortened keeping as much of their end as of their start",
       "A PLACE IN THE GREAT HALL OF CHAMPIONS,\\" + log, 25, 2,
       "A PLACE IN ... CHAMPIONS,\\MODULES/CAM...PT/WAY.LOG:"},
      {"a file's name longer than the line keeps its start and end",
       "MODULES/" + std::string(40, 'N') + ".LOG:", 20, 1, "MODULES/...NNNN.LOG:"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(TextInBox(c.text, c.columns, c.lines), c.shown);
  }
}

// However long the path, the text keeps inside the box, and a path that
// can be wrapped loses no character.
TEST(FontTextBoxTest, APathOfAnyLengthStaysInsideTheBox) {
  const int32_t columns = 35, lines = 9;
  std::string path = "MODULES";
  for (int folders = 0; folders < 60; ++folders) {
    // Every third folder has blanks in its name. The path grows to 661 characters while the whole
    // box holds 9 times 35, or 315, so the loop passes from wrapping into shortening.
    path += folders % 3 == 0 ? "/A FOLDER OF THE CAMPAIGN" : "/F" + std::to_string(folders);
    const std::string text =
        "LOG FILE COULD NOT BE WRITTEN\\\\" + path + "/WAY.LOG:\\IS A DIRECTORY";
    const std::string shown = TextInBox(text, columns, lines);
    const std::vector<std::string> shownLines = Lines(shown);
    EXPECT_LE(static_cast<int32_t>(shownLines.size()), lines) << shown;
    for (const std::string& line : shownLines) EXPECT_LE(line.size(), size_t{columns}) << line;
    EXPECT_EQ(shownLines.back(), "IS A DIRECTORY");
    // The end of the path stands just above the last line, and the file's name must survive there
    // whether the path was wrapped or shortened.
    const std::string& named = shownLines[shownLines.size() - 2];
    const std::string name = "WAY.LOG:";
    EXPECT_TRUE(named.size() >= name.size() &&
                named.compare(named.size() - name.size(), name.size(), name) == 0)
        << shown;
    std::string joined;
    for (size_t i = 1; i + 1 < shownLines.size(); ++i) joined += shownLines[i];
    // Without dots the path was only wrapped. A break must not swallow a blank inside a folder's
    // name, so the joined lines give the path back; an empty line that was kept adds nothing.
    if (shown.find("...") == std::string::npos) {
      EXPECT_EQ(joined, path + "/WAY.LOG:");
    }
  }
}

}  // namespace
