// A module compiled from a dungeon text written by the test, with the
// compile log recorded.
#pragma once

#include <string>
#include <vector>

#include "module/VyrModuleParse.h"
#include "module/tests/VyrModuleFixture.h"
#include "support/tests/TempFolder.h"

class VyrModuleParseFixture : public VyrModuleFixture {
 protected:
  // Writes the text and compiles it into the module with the log open.
  uint8_t Compile(const std::string& text) {
    const std::string path = folder.Write("dungeon.txt", text);
    OpenLog();
    host.Clear();
    return ParseDungeonTextFile(module.get(), path.c_str());
  }

  // Every message of one severity as "line: text".
  std::vector<std::string> Lines(int severity) const {
    std::vector<std::string> lines;
    for (const auto& message : host.messages) {
      if (message.severity == severity) {
        lines.push_back(std::to_string(message.line) + ": " + message.text);
      }
    }
    return lines;
  }

  TempFolder folder;
};
