// [Layout]: each level's settings and its map of solid and open cells,
// inside the five-cell border every level is stored with.
#include <string>

#include "data/convert/ConvertOptionKeys.h"
#include "editor/textwriter/VyrTextWriter.h"
#include "editor/textwriter/VyrTextWriterHelpers.h"
#include "module/VyrModule.h"
#include "support/utilFormat.h"
#include "support/utilTrace.h"

VYR_TRACE_MODULE("VyrTextWriterLayout")

namespace {

constexpr int keyWidth = 13;
constexpr char solidCell = '0';
constexpr char openCell = '1';

void WriteLevel(VyrModule& module, std::string& out, int number) {
  VYR_TRACE(number);
  const LevelRecord& level = *module.levels[number];
  auto option = [&out](const char* key, const std::string& value) {
    SMTWriteLine(out, SMTOptionLine(key, keyWidth, value));
  };
  option(OptionKey::Wallset, SMTSafeId(module, SMTRef::Wallset, level.wallset));
  option(OptionKey::LightAmbient, std::to_string(level.lightAmbient));
  option(OptionKey::LightMinimum, std::to_string(level.lightMinimum));
  option(OptionKey::LightMaximum, std::to_string(level.lightMaximum));
  option(OptionKey::Offset, utilFormat("%i,%i", level.offsetX - LevelBorder, level.offsetY - LevelBorder));
  option(OptionKey::Size, utilFormat("%i,%i", level.width - 2 * LevelBorder, level.height - 2 * LevelBorder));
  option(OptionKey::ItemPrefix, SMTFreeText(level.itemPrefix));
  option(OptionKey::Description, SMTFreeText(level.description));
  if (level.width <= 2 * LevelBorder || level.height <= 2 * LevelBorder) return;
  for (int y = LevelBorder; y < level.height - LevelBorder; ++y) {
    std::string row;
    for (int x = LevelBorder; x < level.width - LevelBorder; ++x) {
      // As the author drew it: the editor's load keeps the cells under
      // fake, illusory and invisible walls as the text draws them.
      const bool solid = level.solid == nullptr || level.solid[y * level.width + x] == 1;
      row += solid ? solidCell : openCell;
    }
    SMTWriteLine(out, row);
  }
}

}  // namespace

void SMTDungeonLayout(VyrModule& module, std::string& out) {
  VYR_TRACE(module.levelCount);
  SMTPrintHeader(out, SectionLayout);
  for (int number = 0; module.levels != nullptr && number < module.levelCount; ++number) {
    SMTWriteLine(out, "");
    SMTWriteLine(out, utilFormat("; Level %i", number));
    if (module.levels[number] != nullptr) WriteLevel(module, out, number);
  }
  SMTWriteLine(out, "");
}
