/*
 * Turns stored codes, numbers and references into the words the dungeon text uses, and aligns them
 * on tabbed lines. Section writers append SMTOption pieces to a string and call SMTPad where a
 * column must be met, while SMTOptionLine makes a dotted line of its own. References pass through
 * SMTSafeId, which picks the lookup for the kind and repeats it with a larger buffer until the
 * whole ID fits. The functions keep no state between calls beyond one table of padded words, built
 * on first use.
 */
#include "editor/textwriter/VyrTextWriterHelpers.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <cstring>
#include <iterator>
#include <vector>

#include "data/VyrData.h"
#include "data/convert/TilePositionWords.h"
#include "module/VyrModule.h"
#include "module/save/VyrModuleFile.h"
#include "support/utilText.h"
#include "support/utilTrace.h"

VYR_TRACE_MODULE("VyrTextWriterHelpers")

namespace {

constexpr const char* noneText = "NULL";

// Indexed by the stored code, so the order matters: 0 is NORTH and 3 is WEST.
constexpr const char* directionWords[] = {"NORTH", "EAST", "SOUTH", "WEST"};
// Each position's word with its padding: corners and the centre are one
// tab stop wide, the sides two.
const std::array<std::string, TilePositionWordCount>& PaddedPositionWords() {
  // Built once and not changed afterwards, so the pointers SMTGetPosition hands out stay valid.
  static const std::array<std::string, TilePositionWordCount> padded = [] {
    std::array<std::string, TilePositionWordCount> words;
    for (size_t position = 0; position < TilePositionWordCount; ++position) {
      const bool side = position >= TilePositionFirstSide &&
                        position < TilePositionFirstSide + TilePositionSideCount;
      words[position] = std::string(TilePositionWords[position]) + (side ? "\t\t" : "\t");
    }
    return words;
  }();
  return padded;
}
// By code 1 to 9; every other code is no change.
constexpr const char* reincarnateWords[] = {"HALF",           "LARGE_DECREASE", "MEDIUM_DECREASE",
                                            "SMALL_DECREASE", "NO_CHANGE",      "SMALL_INCREASE",
                                            "MEDIUM_INCREASE", "LARGE_INCREASE", "DOUBLE"};
constexpr int reincarnateNoChange = 5;

constexpr int runeGroups = 4;
constexpr int runesPerGroup = 6;
// Added to interpolated levels only; 0 points and the top level are given exactly.
constexpr double expRounding = 0.001;
constexpr int initialIdBuffer = 64;

// snprintf ends the text within size, cutting it if needed, and a null or zero-sized buffer is
// left alone. The text itself must not be null, so callers put noneText in its place first.
char* CopyInto(char* buffer, size_t size, const char* text) {
  if (buffer == nullptr || size == 0) return buffer;
  snprintf(buffer, size, "%s", text);
  return buffer;
}

template <typename Record, int Capacity>
char* CatalogueId(const VyrData& data, const VyrDataTable<Record, Capacity>& table, char* buffer,
                  size_t size, int16_t number) {
  // The bound is the table's filled count, not its Capacity. A number outside it, an empty slot
  // and an ID without registry text all end as "NULL".
  const Record* record =
      number >= 0 && number < table.count ? table.records[number] : nullptr;
  const char* text = record != nullptr ? RegistryText(data, record->uniqueId) : nullptr;
  return CopyInto(buffer, size, text != nullptr ? text : noneText);
}

// A buffer-filling helper's whole text: the buffer grows until the text
// leaves room to spare, so it cannot have been cut.
template <typename Fill>
std::string WholeText(Fill fill) {
  std::vector<char> buffer(initialIdBuffer);
  for (;;) {
    fill(buffer.data(), buffer.size());
    // A text that exactly fills the buffer looks the same as a cut one, so it counts as cut: 62
    // characters pass in the first 64 bytes, 63 cause another round with 128. The fill runs once
    // per round, so it must give the same text each time and end it with a zero.
    if (strlen(buffer.data()) + 1 < buffer.size()) return buffer.data();
    buffer.resize(buffer.size() * 2);
  }
}

}  // namespace

int SMTVisualWidth(const std::string& line) {
  int width = 0;
  // A tab moves on even from a tab stop: width 4 becomes 6, and width 6 becomes 12.
  for (const char c : line) width = c == '\t' ? (width / SMTTabWidth + 1) * SMTTabWidth : width + 1;
  return width;
}

void SMTPad(std::string& line, int column) {
  VYR_TRACE(column);
  const int width = SMTVisualWidth(line);
  if (width >= column) return;
  // Rounds up, because the first tab may cover less than a full stop: from width 10 to column 42,
  // (32 + 5) / 6 gives 6 tabs, reaching 12, 18 and so on to 42. The column should be a multiple of
  // SMTTabWidth, otherwise the line can end short of it.
  line.append(static_cast<size_t>((column - width + SMTTabWidth - 1) / SMTTabWidth), '\t');
}

std::string SMTFreeText(const char* text) {
  std::string value = utilTextOrEmpty(text);
  for (char& c : value) {
    // Replaced one for one, so the length stays the same and a CR LF pair becomes two blanks.
    if (c == '\t' || c == '\r' || c == '\n') c = ' ';
  }
  return value;
}

std::string SMTKeyValue(const char* key, const std::string& value) {
  return std::string(key) + "=(" + value + ")";
}

std::string SMTOptionLine(const char* key, int width, const std::string& value) {
  std::string line = key;
  // A four-letter key at width 7 gets three dots; a key as long as the width gets none, so width 0
  // means no dots.
  if (static_cast<int>(line.size()) < width) line.append(static_cast<size_t>(width) - line.size(), '.');
  return SMTKeyValue(line.c_str(), value);
}

std::string SMTOption(const char* key, const std::string& value) {
  return SMTKeyValue(key, value) + "\t";
}

// Finds the first table entry above the points and interpolates from the entry before it, which
// relies on ascending entries. If levels 3 and 4 began at 1000 and 2000 points, 1500 would give
// 0.5 + 3 + 0.001 = 3.501.
double SMTGetExp(const VyrData& data, int32_t points) {
  VYR_TRACE(points);
  if (points == 0) return 0.0;
  const ExperienceLevel* table = data.experience;
  // Caps the result at the last level, which has no next entry to interpolate towards.
  if (points >= table[ExperienceLevelCount - 1].points) return ExperienceLevelCount - 1;
  for (int i = 1; i < ExperienceLevelCount; ++i) {
    if (points >= table[i].points) continue;
    const double below = table[i - 1].points;
    const double span = static_cast<double>(table[i].points) - below;
    return (points - below) / span + (i - 1) + expRounding;
  }
  return ExperienceLevelCount - 1;
}

int32_t SMTWithin(int32_t value, const ConvertRange& range) { return std::clamp(value, range.least, range.most); }

// A stored value below the border turns negative here, and the clamp then settles what is written.
int SMTPlaceCoordinate(uint8_t stored) { return SMTWithin(stored - LevelBorder, ConvertPlaceRange); }

int SMTPlaceLevel(uint8_t stored) { return SMTWithin(stored, ConvertPlaceRange); }

const char* SMTGetDirection(uint8_t direction) {
  return direction < std::size(directionWords) ? directionWords[direction] : "";
}

const char* SMTGetPosition(uint8_t position) {
  return position < TilePositionWordCount ? PaddedPositionWords()[position].c_str() : "";
}

const char* SMTGetReincarnate(int32_t code) {
  // Code 1 picks HALF and 9 picks DOUBLE; 0 or 12 is replaced by 5 before the shift to a
  // zero-based index, giving NO_CHANGE.
  const bool listed = code >= 1 && code <= static_cast<int32_t>(std::size(reincarnateWords));
  return reincarnateWords[(listed ? code : reincarnateNoChange) - 1];
}

std::string SMTGetRuneGroups(int32_t runes) {
  std::string text;
  for (int group = 0; group < runeGroups; ++group) {
    if (group > 0) text += ',';
    for (int digit = 0; digit < runesPerGroup; ++digit) {
      // With only bits 0 and 6 set, the text is "100000,100000,000000,000000". Bits from 24 up are
      // not looked at.
      const int bit = group * runesPerGroup + digit;
      text += (runes >> bit & 1) != 0 ? '1' : '0';
    }
  }
  return text;
}

bool SMTIsItemExcluded(const VyrModule& module, int16_t item) { return module.IsItemExcluded(item); }

char* SMTGetSafeSoundNo(const VyrModule& module, char* buffer, size_t size, int16_t number) {
  VYR_TRACE(buffer, number);
  return CatalogueId(*module.data, module.data->sounds, buffer, size, number);
}

char* SMTGetSafeActionNo(const VyrModule& module, char* buffer, size_t size, int16_t number) {
  VYR_TRACE(buffer, number);
  return CatalogueId(*module.data, module.data->actions, buffer, size, number);
}

char* SMTGetSafeCharacterNo(const VyrModule& module, char* buffer, size_t size, int16_t index) {
  VYR_TRACE(buffer, index);
  // The pool pointer and the index are tested before the slot is read, since a module may have no
  // pool at all.
  const bool inPool = module.characters != nullptr && index >= 0 && index < module.characterCount;
  const CharacterRecord* character = inPool ? module.characters[index] : nullptr;
  const char* text = character != nullptr ? RegistryText(*module.data, character->uniqueId) : nullptr;
  return CopyInto(buffer, size, text != nullptr ? text : noneText);
}

char* SMTGetSafeItemNo(const VyrModule& module, char* buffer, size_t size, int16_t item) {
  VYR_TRACE(buffer, item);
  // Item 0 stands for no item, so the valid numbers start at 1. The identifier comes from the
  // item's own record, not from the registry.
  const char* text = item > 0 && item < ItemTableSize ? module.items[item].identifier : nullptr;
  return CopyInto(buffer, size, text != nullptr ? text : noneText);
}

std::string SMTIdText(const VyrModule& module, int16_t uniqueId) {
  const char* text = RegistryText(*module.data, uniqueId);
  // The null test must stay, as a std::string cannot be made from a null pointer.
  return text != nullptr ? text : noneText;
}

const char* SMTTrueFalse(int flag) { return flag != 0 ? "TRUE" : "FALSE"; }

std::string SMTSafeId(const VyrModule& module, SMTRef kind, int16_t number) {
  // WholeText ignores the pointer each branch returns and reads the buffer, so every path through
  // the switch has to fill it.
  return WholeText([&](char* buffer, size_t size) {
    switch (kind) {
      case SMTRef::Sound:
        return SMTGetSafeSoundNo(module, buffer, size, number);
      case SMTRef::Bitmap:
        return module.SMTGetSafeBitmapNo(buffer, size, number);
      case SMTRef::Object:
        return module.SMTGetSafeObjectNo(buffer, size, number);
      case SMTRef::Wallset:
        return module.SMTGetSafeWallsetNo(buffer, size, number);
      case SMTRef::Method:
        return module.SMTGetSafeMethodNo(buffer, size, number);
      case SMTRef::Action:
        return SMTGetSafeActionNo(module, buffer, size, number);
      case SMTRef::Character:
        return SMTGetSafeCharacterNo(module, buffer, size, number);
      case SMTRef::Item:
        return SMTGetSafeItemNo(module, buffer, size, number);
    }
    // A kind outside the listed ones still leaves an ended text in the buffer for WholeText to
    // measure.
    return CopyInto(buffer, size, noneText);
  });
}

// Takes the definition itself instead of a catalogue number, and leaves the lookup to the module.
std::string SMTSafeSound(const VyrModule& module, const SoundDefinition* sound) {
  return WholeText(
      [&](char* buffer, size_t size) { return module.SMTGetSafeSound(buffer, size, sound); });
}

std::string SMTSafeBitmap(const VyrModule& module, const BitmapDefinition* bitmap) {
  return WholeText(
      [&](char* buffer, size_t size) { return module.SMTGetSafeBitmap(buffer, size, bitmap); });
}
