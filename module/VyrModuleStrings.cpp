/*
 * Looks up the game's texts by number and fills their placeholders. ModuleGetString first tries
 * the ranges that map into the module's textStrings, then the two fixed tables, and falls back to
 * ErrorText; ModuleGetLevelString turns a level into such a number. ModuleFormatString is
 * independent of the lookup and works on whatever format the caller passes.
 */
#include "module/VyrModuleStrings.h"

#include "data/VyrDataRecords.h"
#include "module/VyrModule.h"
#include "support/utilText.h"
#include "support/utilTrace.h"

VYR_TRACE_MODULE("VyrModuleStrings")

namespace {

const char* const ErrorText = "ERROR";

// A range of text numbers and where the range starts among the module's texts.
struct ModuleRange {
  int first;
  int last;
  int index;
};
// Both ends are inclusive, and the position is index + number - first: number 13 lies in 10 to 25
// and gives TextLevel0 + 3.
constexpr ModuleRange ModuleRanges[] = {
    {1, 4, TextSkillFighter},
    {10, 25, TextLevel0},
    {30, 38, TextStatHealth},
    {40, 45, TextCharacterReincarnated},
    {50, 53, TextSpellUnknown},
};

const char* const GameTexts[] = {
    "THE PARTY CANNOT SLEEP HERE", "IT COMES UP HEADS.", "IT COMES UP TAILS.",
    "THE %s CANNOT BE REMOVED.",   "LOAD",               "WEIGHS",
    "KG",                          "CANT REACH",         "NO AMMO",
};
constexpr int GameTextFirst = 100;

const char* const ShellTexts[] = {
    "PRINTED SCREEN TO: %s",
    "RECORDING TO %s",
    "RECORDING STOPPED.",
    "PLAYBACK STOPPED. NORMAL GAME RESUMES.",
    "YOUR PARTY IS TOO STRONG FOR THIS DUNGEON...",
    "  DUNGEON DIFFICULTY ADJUSTED TO %s",
    "...AND FURTHER INCREASED TO %s.",
    "...AND YOUR SCORE WILL BE REDUCED BY A FACTOR OF %i.",
    "DUNGEON DIFFICULTY SET TO %s.",
};
constexpr int ShellTextFirst = 500;
constexpr int LevelTextFirst = 10;

template <size_t Count>
const char* FixedText(const char* const (&texts)[Count], int first, int number) {
  // The bound comes from the array's own size, so adding a text extends the range: nine texts from
  // 100 on cover 100 to 108.
  if (number < first || number >= first + static_cast<int>(Count)) return nullptr;
  return texts[number - first];
}

}  // namespace

const char* ModuleGetString(const VyrModule* module, int number) {
  VYR_TRACE(module, number);
  for (const ModuleRange& range : ModuleRanges) {
    if (number < range.first || number > range.last) continue;
    if (module == nullptr) return ErrorText;
    const char* text = module->textStrings[range.index + number - range.first];
    return utilTextOrEmpty(text);
  }
  if (const char* text = FixedText(GameTexts, GameTextFirst, number)) return text;
  if (const char* text = FixedText(ShellTexts, ShellTextFirst, number)) return text;
  return ErrorText;
}

const char* ModuleGetLevelString(const VyrModule* module, int level) {
  VYR_TRACE(module, level);
  if (level < 0 || level >= ExperienceLevelCount) return ErrorText;
  return ModuleGetString(module, LevelTextFirst + level);
}

std::string ModuleFormatString(const char* format, std::initializer_list<std::string> values) {
  VYR_TRACE(format);
  std::string text;
  if (format == nullptr) return text;
  const std::string* next = values.begin();
  for (const char* at = format; *at != '\0'; ++at) {
    if (*at != '%') {
      text += *at;
      continue;
    }
    // Reading one past the % stays within the string, as it is at worst the terminator; a lone %
    // at the end is then copied as written.
    const char conversion = at[1];
    if (conversion == '%') {
      text += '%';
      ++at;
    } else if (conversion == 's' || conversion == 'i' || conversion == 'd') {
      // The value goes in unread, so a % within it is not taken as a placeholder.
      if (next != values.end()) text += *next++;
      ++at;
    } else {
      text += '%';
    }
  }
  return text;
}
