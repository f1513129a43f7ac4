// What every section writer of the dungeon text shares: the alignment of
// table lines, the words of stored codes and the unique-ID texts of
// references. Lines are built in strings, so no text is ever cut.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

#include "data/convert/VyrConvertText.h"

class VyrData;
class VyrModule;
struct BitmapDefinition;
struct SoundDefinition;

// Columns are counted with a tab advancing to the next multiple of this.
constexpr int SMTTabWidth = 6;
// The column of a table line's first option.
constexpr int SMTFirstOptionColumn = 42;
// Two tab stops where a kind without a tile position has none.
constexpr const char* SMTNoPosition = "\t\t";

// The width of the line as shown: a tab advances to the next tab stop,
// any other character by one.
int SMTVisualWidth(const std::string& line);
// Appends tabs until the next field starts at column (nothing when the
// line already reaches it).
void SMTPad(std::string& line, int column);

// A free text as the file holds it: no escapes, so a tab or line end
// becomes a blank and the value reads back as written; none is empty.
std::string SMTFreeText(const char* text);
// An option alone on its line: the key padded with dots to width, then
// "=(value)".
std::string SMTOptionLine(const char* key, int width, const std::string& value);
// An option within a line, "KEY=(value)" and its tab.
std::string SMTOption(const char* key, const std::string& value);
// An option with nothing after it: "KEY=(value)".
std::string SMTKeyValue(const char* key, const std::string& value);

// Stored codes of fittings: a shooter's type, a damager's kind of damage,
// who a speech speaks as (any other code as the party).
enum ShooterType : uint8_t { ShooterSingle = 0, ShooterLeft = 1, ShooterRight = 2, ShooterDouble = 3 };
enum FloorDamage : uint8_t {
  FloorDamagePoison = 7,
  FloorDamageHealth = 10,
  FloorDamageStamina = 11,
  FloorDamageMana = 12
};
enum SpeechType : uint8_t { SpeechParty = 1, SpeechSystem = 2, SpeechInfo = 3 };
// The kinds of damage a damager's line names.
constexpr bool SMTNamedDamage(uint8_t kind) {
  return kind == FloorDamageHealth || kind == FloorDamageStamina || kind == FloorDamageMana ||
         kind == FloorDamagePoison;
}

// A value as the text gives it, kept within the range its reader takes, so
// that it reads back as it is written.
int32_t SMTWithin(int32_t value, const ConvertRange& range);
// A tile coordinate or a level number of a LOCATION, a DESTINATION or a
// party's place as the text gives it: the stored coordinate less the
// border, the level as stored, each within the reader's range.
int SMTPlaceCoordinate(uint8_t stored);
int SMTPlaceLevel(uint8_t stored);

// Experience points as a fractional level, 0.0 to 15.0.
double SMTGetExp(const VyrData& data, int32_t points);

// The words of stored codes; the empty text for a value without a word.
// A tile position's word carries the tabs that bring the next field two
// tab stops on.
const char* SMTGetDirection(uint8_t direction);
const char* SMTGetPosition(uint8_t position);
const char* SMTGetReincarnate(int32_t code);
// The 24 rune flags as four comma-separated groups of six digits, each
// group from its lowest bit: the first digit is bit 0.
std::string SMTGetRuneGroups(int32_t runes);

// Visits each entry of a list of the module that is not empty, in list order.
template <typename Record, typename Count, typename Visit>
void SMTForEachEntry(Record* const* entries, Count count, Visit visit) {
  for (Count i = 0; entries != nullptr && i < count; ++i) {
    if (entries[i] != nullptr) visit(*entries[i]);
  }
}

// Whether the item is in the exclusion list the module holds while it is saved.
bool SMTIsItemExcluded(const VyrModule& module, int16_t item);

// The unique-ID family of the writer, beside the module's own: each copies
// the referenced entry's unique-ID text, or "NULL" for none, into the
// buffer of that size (cut short to fit) and answers the buffer.
char* SMTGetSafeSoundNo(const VyrModule& module, char* buffer, size_t size, int16_t number);
char* SMTGetSafeActionNo(const VyrModule& module, char* buffer, size_t size, int16_t number);
// A pool index: "NULL" also for an empty pool slot.
char* SMTGetSafeCharacterNo(const VyrModule& module, char* buffer, size_t size, int16_t index);
// An item's own identifier; "NULL" for 0, -1 and an item without one.
char* SMTGetSafeItemNo(const VyrModule& module, char* buffer, size_t size, int16_t item);

// The registry text of a unique-ID index, "NULL" for none.
std::string SMTIdText(const VyrModule& module, int16_t uniqueId);
// "TRUE" or "FALSE".
const char* SMTTrueFalse(int flag);

// What a reference names: the catalogue table, the pool or the item table.
enum class SMTRef { Sound, Bitmap, Object, Wallset, Method, Action, Character, Item };
// The text of the family member for that kind of reference, whole.
std::string SMTSafeId(const VyrModule& module, SMTRef kind, int16_t number);
std::string SMTSafeSound(const VyrModule& module, const SoundDefinition* sound);
std::string SMTSafeBitmap(const VyrModule& module, const BitmapDefinition* bitmap);
