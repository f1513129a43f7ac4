// A module compiled from a dungeon text written by the test, with the
// compile log recorded.
#pragma once

#include <algorithm>
#include <string>
#include <vector>

#include "module/parse/VyrModuleParse.h"
#include "module/tests/VyrModuleFixture.h"
#include "support/tests/TempFolder.h"

class VyrModuleParseFixture : public VyrModuleFixture {
 protected:
  // Writes the text and compiles it into the module with the log open.
  uint8_t Compile(const std::string& text, TextCells cells = TextCells::Compiled) {
    const std::string path = folder.Write("dungeon.txt", text);
    OpenLog();
    host.Clear();
    return ParseDungeonTextFile(module.get(), path.c_str(), cells);
  }

  // Every message of one severity about a line of the text, as "line:
  // text"; the checks after the text (line 0) are left to their own tests.
  std::vector<std::string> Lines(int severity) const {
    std::vector<std::string> lines;
    for (const auto& message : host.messages) {
      if (message.severity == severity && message.line != 0) {
        lines.push_back(std::to_string(message.line) + ": " + message.text);
      }
    }
    return lines;
  }

  // Every message of one severity, about a line or not.
  std::vector<std::string> AllTexts(int severity) const { return host.Texts(severity); }

  bool Logged(int severity, const std::string& text) const {
    const std::vector<std::string> texts = host.Texts(severity);
    return std::find(texts.begin(), texts.end(), text) != texts.end();
  }

  TempFolder folder;
};
