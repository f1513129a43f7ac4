// The layout section: each level's wallset, light, offset, size, item
// prefix, description and its map of solid and open cells.
#include <cstdio>
#include <cstring>
#include <vector>

#include "data/convert/ConvertOptionKeys.h"
#include "data/convert/VyrConvertText.h"
#include "module/parse/CellFillLog.h"
#include "module/VyrModule.h"
#include "module/parse/VyrModuleParse.h"
#include "module/parse/VyrModuleParseCommon.h"
#include "support/utilFileConfig.h"

// Turns the text of the layout section into an array of LevelRecords on the module.
// ParseDungeonLayout reads levels until the section ends or no further entry is allowed, and
// ParseLevel reads one level's lines in a fixed order: wallset, light, offset, size, optional item
// prefix, optional description, map rows. The size has to come before the rows because it sets how
// large the cell maps are and how many rows are read. Temp_Populate then opens cells in a map that
// starts out solid.
VYR_TRACE_MODULE("VyrModuleParseLayout")

namespace {

// The compile log's name of the section, not its header.
constexpr const char* prefixLayout = "[Dungeon Layout]";
constexpr const char* messageUnsupportedCharacter =
    "Layout row \"%s\" contains unsupported character \"%c\". Expecting row to contain 0s and or "
    "1s only.";
constexpr const char* messageShortRow =
    "Layout row \"%s\" is short: it has %i of the level's %i cells. The cells it leaves out stay "
    "solid.";

// Levels are numbered from 0 in reading order, so the first level without its own prefix gets
// "ref00" and the eleventh gets "ref10".
constexpr const char* itemPrefixFormat = "ref%02i";

constexpr int16_t lightLowest = 0;
constexpr int16_t lightHighest = 1000;
constexpr int16_t lightLevelMinimum = 5;

int16_t Light(VyrConvertText* converter, const char* key, const char* token) {
  return converter->CTOptionShortRange(key, token, lightLowest, lightHighest);
}

uint8_t* NewCells(size_t count, uint8_t fill) {
  VYR_TRACE(count, fill);
  uint8_t* cells = nullptr;
  VYR_MALLOC(cells, count, VyrCategoryLevel);
  memset(cells, fill, count);
  return cells;
}

LevelRecord* ParseLevel(VyrModule* module, utilFileConfig* reader, int number) {
  VYR_TRACE(number);
  VyrConvertText* converter = module->converter;
  LevelRecord* level = nullptr;
  VYR_MALLOC(level, sizeof(LevelRecord), VyrCategoryLevel);
  // The text and map pointers start as null and the numbers as 0, so nothing below works on raw
  // memory.
  memset(level, 0, sizeof(LevelRecord));

  level->wallset = converter->GetWallsetFromUniqueID(
      converter->CTOptionString(OptionKey::Wallset, converter->GetNextLineString(reader)));
  const char* token = converter->GetNextLineString(reader);
  // A single light level line replaces the three separate ones: it sets the ambient light, and the
  // limits become 5 and 1000.
  if (Begins(token, OptionKey::LightLevel)) {
    level->lightAmbient = Light(converter, OptionKey::LightLevel, token);
    level->lightMinimum = lightLevelMinimum;
    level->lightMaximum = lightHighest;
  } else {
    level->lightAmbient = Light(converter, OptionKey::LightAmbient, token);
    level->lightMinimum = Light(converter, OptionKey::LightMinimum, converter->GetNextLineString(reader));
    level->lightMaximum = Light(converter, OptionKey::LightMaximum, converter->GetNextLineString(reader));
  }
  converter->CTLevelOffset(converter->GetNextLineString(reader), &level->offsetX, &level->offsetY);
  converter->CTLevelSize(converter->GetNextLineString(reader), &level->width, &level->height);

  // From here one token is read ahead. An optional line that is absent leaves the token unconsumed
  // for the next test, and what remains after both tests is the first map row.
  token = converter->GetNextLineString(reader);
  if (Begins(token, OptionKey::ItemPrefix)) {
    ParseSetText(level->itemPrefix, converter->CTOptionString(OptionKey::ItemPrefix, token),
                 VyrCategoryLevel);
    token = converter->GetNextLineString(reader);
  } else {
    // The buffer is local, so this relies on ParseSetText taking a copy. Sixteen bytes hold "ref",
    // the longest int and the terminator.
    char prefix[16];
    snprintf(prefix, sizeof prefix, itemPrefixFormat, number);
    ParseSetText(level->itemPrefix, prefix, VyrCategoryLevel);
  }
  if (Begins(token, OptionKey::Description)) {
    ParseSetText(level->description, converter->CTOptionString(OptionKey::Description, token),
                 VyrCategoryLevel);
    token = converter->GetNextLineString(reader);
  } else {
    ParseSetText(level->description, "", VyrCategoryLevel);
  }

  const size_t cells = static_cast<size_t>(level->width) * level->height;
  // Each cell begins solid (1), so the border and any cell no row covers need no further work.
  level->solid = NewCells(cells, 1);
  level->drawn = NewCells(cells, 1);
  VYR_MALLOC(level->firstItem, cells * sizeof(int16_t), VyrCategoryLevel);
  memset(level->firstItem, 0, cells * sizeof(int16_t));
  ++CellMapsReplaced;

  for (int y = LevelBorder; y < level->height - LevelBorder; ++y) {
    // The first inner row is already in token from the optional lines above. Reading again for it
    // would drop that row and shift the map up by one.
    if (y > LevelBorder) token = converter->GetNextLineString(reader);
    // A missing row has been reported by the token stream and stays solid.
    if (token == ConvertEndOfSection || token == ConvertNoMoreStrings) continue;
    Temp_Populate(module, level, y, token);
  }
  level->hasAttractor = 0;
  level->hasHolder = 0;
  return level;
}

}  // namespace

void Temp_Populate(VyrModule* module, LevelRecord* level, int y, const char* row) {
  VYR_TRACE(y, row);
  // Rows describe only the cells inside the border: character i belongs to column LevelBorder + i,
  // and the border columns never appear in the text.
  const int inner = level->width - 2 * LevelBorder;
  const int length = static_cast<int>(strlen(row));
  // A short row leaves the rest of its cells solid and is never read past.
  const int covered = length < inner ? length : inner;
  uint8_t* cells = level->solid + static_cast<size_t>(y) * level->width;
  for (int i = 0; i < covered; ++i) {
    const char cell = row[i];
    // The text and the map use opposite values: "0110" is stored as 1, 0, 0, 1, so its two middle
    // cells are open.
    if (cell == '0') {
      cells[LevelBorder + i] = 1;
    } else if (cell == '1') {
      cells[LevelBorder + i] = 0;
    } else {
      ParseCritical(module, messageUnsupportedCharacter, row, cell);
    }
  }
  if (length < inner) ParseCritical(module, messageShortRow, row, length, inner);
}

void ParseDungeonLayout(VyrModule* module, utilFileConfig* reader) {
  VYR_TRACE(reader);
  if (ParseAlreadyDefined(module, SectionLayout, prefixLayout)) return;
  VyrConvertText* converter = module->converter;
  std::vector<LevelRecord*> levels;
  while (!converter->IsEndOfSection(reader) &&
         ParseRoomForEntry(module, reader, prefixLayout, static_cast<int>(levels.size()))) {
    // The count before the push is the new level's number, which ParseLevel needs for the default
    // prefix.
    levels.push_back(ParseLevel(module, reader, static_cast<int>(levels.size())));
  }
  module->levels = PARSE_MOVE_TO_ARRAY(levels, VyrCategoryLevel);
  // The size is read after the move, so PARSE_MOVE_TO_ARRAY has to leave the vector's length as it
  // was.
  module->levelCount = static_cast<int32_t>(levels.size());
  module->sectionDefined[SectionLayout] = 1;
}
