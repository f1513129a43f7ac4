// Table tests of the converter: each row runs one converter on one input and
// names the expected result and the exact messages it reports.
#pragma once

#include <gtest/gtest.h>

#include <charconv>
#include <functional>
#include <string>
#include <vector>

#include "data/tests/VyrDataFixture.h"

struct ConvertCase {
  struct Converter {
    const char* name;
    std::function<std::string(const char* input)> run;
  };
  const Converter& converter;
  const char* input;
  std::string expected;
  std::vector<std::string> criticals;
  std::vector<std::string> warnings = {};
};

class ConvertCaseTable : public VyrDataFixture {
 protected:
  void SetUp() override { OpenLog(); }

  void RunCases(const std::vector<ConvertCase>& cases) {
    for (const ConvertCase& row : cases) {
      SCOPED_TRACE(std::string(row.converter.name) + " of \"" + row.input + "\"");
      host.Clear();
      EXPECT_EQ(row.converter.run(row.input), row.expected);
      EXPECT_EQ(Criticals(), row.criticals);
      EXPECT_EQ(Warnings(), row.warnings);
    }
  }

  static std::string Text(int value) { return std::to_string(value); }
  static std::string Text(double value) {
    char buffer[64];
    std::to_chars_result end = std::to_chars(buffer, buffer + sizeof buffer, value);
    return std::string(buffer, end.ptr);
  }
  // The values of the last split: "count:[value][value]...".
  std::string Values(int count) const {
    std::string text = std::to_string(count) + ":";
    for (int i = 0; i < count; ++i) text += "[" + std::string(convert->Value(i)) + "]";
    return text;
  }
};
