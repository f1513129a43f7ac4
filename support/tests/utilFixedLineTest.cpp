#include <gtest/gtest.h>

#include <string>

#include "support/utilFixedLine.h"

namespace {

// What a line writes on standard error.
template <size_t Size, typename Build>
std::string Written(Build build) {
  ::testing::internal::CaptureStderr();
  utilFixedLine<Size> line;
  build(line);
  line.Write();
  return ::testing::internal::GetCapturedStderr();
}

TEST(utilFixedLineTest, ControlCharactersShowAsEscapesAndTheRestAsTheyAre) {
  EXPECT_EQ(Written<64>([](auto& line) { line.Text("file ").Shown("a\tb\nc\rd\x01\x1F\x7F \xC3\xA9~"); }),
            "file a\\tb\\nc\\rd\\x01\\x1F\\x7F \xC3\xA9~\n");
  EXPECT_EQ(Written<64>([](auto& line) { line.Number(0).Text(" ").Number(18446744073709551615u); }),
            "0 18446744073709551615\n");
}

// A line longer than its room is cut, an escape left out whole, and the
// line still ends.
TEST(utilFixedLineTest, ALineTooLongIsCutAndStillEnds) {
  EXPECT_EQ(Written<8>([](auto& line) { line.Text("0123456789"); }), "01234567\n");
  EXPECT_EQ(Written<8>([](auto& line) { line.Text("01234").Number(98765); }), "01234987\n");
  EXPECT_EQ(Written<8>([](auto& line) { line.Text("01234").Shown("\n\x02"); }), "01234\\n\n");
}

}  // namespace
