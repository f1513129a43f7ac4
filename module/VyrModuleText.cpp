/*
 * Replaces placeholders such as %MEMBER_1% in a text with facts about the party, the clock, an
 * item or a named value. TextSubstitute copies the source into a MarkedText, and a Substitution
 * passes over it once for each table entry; Matches finds an occurrence and Replacement supplies
 * its words. The marks on inserted bytes carry over from pass to pass, which keeps replaced text
 * from being replaced again. In placeholder mode the facts give way to fixed blanks, and the
 * result is cut to the caller's buffer.
 */
#include <algorithm>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "data/VyrData.h"
#include "module/VyrCharacterFields.h"
#include "module/VyrModule.h"
#include "module/verify/VyrModuleRecordChecks.h"
#include "support/utilMaths.h"
#include "support/utilText.h"

VYR_TRACE_MODULE("VyrModuleText")

namespace {

const char* const UnknownMemberName = "KAELUM";
const char* const MemberBlank = "_______";
const char* const NumberBlank = "___";
const char* const DirectionBlank = "_____";
const char* const TimeBlank = "__";
const char* const RuneBlank = "_";
const char* const ValueBlank = "____";
const char* const NotStandardNumber = "???";
const char* const NotStandardRune = "?";
// Unlike the other placeholders this has no closing % of its own: an identifier follows, and
// Matches looks for the % that ends it.
const char* const ValuePrefix = "%VALUE:";
const char* const DirectionNames[4] = {"NORTH", "EAST", "SOUTH", "WEST"};

// What a placeholder stands for.
enum class Fact {
  MemberSlot,
  Leader,
  RandomMember,
  HighestHealth,
  HighestStamina,
  HighestMana,
  HighestLevel,
  HighestAttribute,
  LocationX,
  LocationY,
  LocationZ,
  LocationD,
  // TimePart subtracts enumerators, so days, hours, minutes and seconds must stay adjacent and in
  // this order, here and in the four that end in Left.
  DaysTaken,
  HoursTaken,
  MinutesTaken,
  SecondsTaken,
  DaysLeft,
  HoursLeft,
  MinutesLeft,
  SecondsLeft,
  ChargeNumber,
  ChargeRune,
  Lifetime,
  Value,
};

struct Placeholder {
  const char* text;
  Fact fact;
  int index;  // slot, skill or attribute, where the fact needs one
};

// In the order in which they are replaced.
const Placeholder Placeholders[] = {
    {"%MEMBER_1%", Fact::MemberSlot, 0},
    {"%MEMBER_2%", Fact::MemberSlot, 1},
    {"%MEMBER_3%", Fact::MemberSlot, 2},
    {"%MEMBER_4%", Fact::MemberSlot, 3},
    {"%MEMBER_LEADER%", Fact::Leader, 0},
    {"%MEMBER_RANDOM%", Fact::RandomMember, 0},
    {"%MEMBER_HEALTH%", Fact::HighestHealth, 0},
    {"%MEMBER_STAMINA%", Fact::HighestStamina, 0},
    {"%MEMBER_MANA%", Fact::HighestMana, 0},
    {"%MEMBER_FIGHTER%", Fact::HighestLevel, 0},
    {"%MEMBER_NINJA%", Fact::HighestLevel, 1},
    {"%MEMBER_PRIEST%", Fact::HighestLevel, 2},
    {"%MEMBER_WIZARD%", Fact::HighestLevel, 3},
    {"%MEMBER_STRENGTH%", Fact::HighestAttribute, 0},
    {"%MEMBER_DEXTERITY%", Fact::HighestAttribute, 1},
    {"%MEMBER_WISDOM%", Fact::HighestAttribute, 2},
    {"%MEMBER_VITALITY%", Fact::HighestAttribute, 3},
    {"%MEMBER_ANTI-FIRE%", Fact::HighestAttribute, 5},
    {"%MEMBER_ANTI-MAGIC%", Fact::HighestAttribute, 4},
    {"%LOCATION_X%", Fact::LocationX, 0},
    {"%LOCATION_Y%", Fact::LocationY, 0},
    {"%LOCATION_Z%", Fact::LocationZ, 0},
    {"%LOCATION_D%", Fact::LocationD, 0},
    {"%DAYS_TAKEN%", Fact::DaysTaken, 0},
    {"%HOURS_TAKEN%", Fact::HoursTaken, 0},
    {"%MINUTES_TAKEN%", Fact::MinutesTaken, 0},
    {"%SECONDS_TAKEN%", Fact::SecondsTaken, 0},
    {"%DAYS_LEFT%", Fact::DaysLeft, 0},
    {"%HOURS_LEFT%", Fact::HoursLeft, 0},
    {"%MINUTES_LEFT%", Fact::MinutesLeft, 0},
    {"%SECONDS_LEFT%", Fact::SecondsLeft, 0},
    {"%ITEM_CHARGE_AS_NUMBER%", Fact::ChargeNumber, 0},
    {"%ITEM_CHARGE_AS_RUNE%", Fact::ChargeRune, 0},
    {"%ITEM_LIFETIME%", Fact::Lifetime, 0},
    {ValuePrefix, Fact::Value, 0},
};

// The living member with the greatest value; the first in slot order on a tie.
template <typename Value>
const CharacterRecord* HighestMember(const PartyRecord& party, Value value) {
  const CharacterRecord* best = nullptr;
  for (const CharacterRecord* member : party.members) {
    if (!IsLiving(member)) continue;
    if (best == nullptr || value(*member) > value(*best)) best = member;
  }
  return best;
}

const CharacterRecord* RandomMember(const PartyRecord& party) {
  if (party.hasLeader == 0) return nullptr;
  // Slots are drawn until a living member turns up. The cap of 100 draws ends the loop when nobody
  // is alive, and the null then becomes UnknownMemberName.
  for (int draw = 0; draw < 100; ++draw) {
    const CharacterRecord* member = party.members[RandNext() & 3];
    if (IsLiving(member)) return member;
  }
  return nullptr;
}

std::string Printed(const char* format, int32_t value) {
  // The longest 32-bit number, -2147483648, takes 11 characters and the terminator, so 16 bytes
  // hold it.
  char buffer[16];
  snprintf(buffer, sizeof buffer, format, value);
  return buffer;
}

// Each bound belongs to the lower glyph: a charge of 24 gives a, 25 gives b, and anything above 87
// gives f. Negative charges fall in the first band.
char RuneGlyph(int16_t charge) {
  if (charge <= 24) return 'a';
  if (charge <= 43) return 'b';
  if (charge <= 62) return 'c';
  if (charge <= 74) return 'd';
  if (charge <= 87) return 'e';
  return 'f';
}

// The text being substituted, with a mark on every byte that a replacement
// put there: those bytes are never read as placeholders.
struct MarkedText {
  std::string text;
  // Runs parallel to text, one mark per byte; whoever changes the length of one must change the
  // other.
  std::vector<bool> inserted;

  bool Plain(size_t from, size_t length) const {
    for (size_t i = from; i < from + length; ++i) {
      if (inserted[i]) return false;
    }
    return true;
  }
  bool PlainAt(size_t at, const char* literal) const {
    const size_t length = strlen(literal);
    return at + length <= text.size() && text.compare(at, length, literal) == 0 &&
           Plain(at, length);
  }
};

class Substitution {
 public:
  Substitution(VyrModule& module, int16_t item, bool placeholderMode)
      : module(module), item(item), placeholderMode(placeholderMode) {}

  // Replaces every occurrence of the placeholder, left to right, each with
  // the fact as it stands at that moment.
  void ReplaceAll(MarkedText& marked, const Placeholder& placeholder) {
    VYR_TRACE(placeholder.text);
    MarkedText result;
    const std::string& text = marked.text;
    size_t at = 0;
    while (at < text.size()) {
      size_t end = 0;
      if (Matches(marked, placeholder, at, end)) {
        std::string identifier;
        if (placeholder.fact == Fact::Value) {
          const size_t start = at + strlen(ValuePrefix);
          // end lies past the closing %, hence the - 1: for %VALUE:ABC% at position 0, start is 7
          // and end is 11, which leaves the 3 characters ABC.
          identifier = text.substr(start, end - 1 - start);
        }
        // The fact is asked for anew at each occurrence, so two %MEMBER_RANDOM% in one text may
        // name different members.
        const std::string replacement = Replacement(placeholder, identifier);
        result.text += replacement;
        result.inserted.insert(result.inserted.end(), replacement.size(), true);
        at = end;
      } else {
        result.text += text[at];
        // Copied bytes keep their mark, so what an earlier placeholder inserted stays closed to
        // later ones.
        result.inserted.push_back(marked.inserted[at]);
        ++at;
      }
    }
    marked = std::move(result);
  }

 private:
  // Whether the placeholder starts at the position; end is just past it.
  bool Matches(const MarkedText& marked, const Placeholder& placeholder, size_t at,
               size_t& end) const {
    if (marked.text[at] != '%' || !marked.PlainAt(at, placeholder.text)) return false;
    end = at + strlen(placeholder.text);
    if (placeholder.fact != Fact::Value) return true;
    for (size_t close = end; close < marked.text.size(); ++close) {
      // A % inside inserted text does not close the identifier, while inserted text may be part of
      // it. As Value comes last in the table, %VALUE:%LOCATION_X%% can first become %VALUE:5% and
      // then look up 5.
      if (marked.text[close] == '%' && !marked.inserted[close]) {
        end = close + 1;
        return true;
      }
    }
    return false;
  }

  std::string MemberName(const CharacterRecord* member) const {
    // Tested before the member, so an empty slot also shows the blank; UnknownMemberName appears
    // only outside placeholder mode.
    if (placeholderMode) return MemberBlank;
    if (member == nullptr) return UnknownMemberName;
    return utilTextOrEmpty(member->name);
  }

  const StandardItemData* Standard() const {
    const ObjectDefinition* object = module.ItemObject(item);
    if (object == nullptr || object->kind != ObjectKindStandard) return nullptr;
    return module.items[item].Standard();
  }

  std::string Replacement(const Placeholder& placeholder, const std::string& identifier) {
    VYR_TRACE(placeholder.text);
    const PartyRecord& party = module.party;
    int32_t days = 0;
    int32_t hours = 0;
    int32_t minutes = 0;
    int32_t seconds = 0;
    const int index = placeholder.index;
    switch (placeholder.fact) {
      case Fact::MemberSlot:
        return MemberName(party.members[index]);
      case Fact::Leader:
        return MemberName(party.leader);
      case Fact::RandomMember:
        // The argument is worked out before MemberName looks at the mode, so random numbers can be
        // used up in placeholder mode too.
        return MemberName(RandomMember(party));
      case Fact::HighestHealth:
        return MemberName(HighestMember(party, [](const CharacterRecord& c) { return c.health; }));
      case Fact::HighestStamina:
        return MemberName(HighestMember(party, [](const CharacterRecord& c) { return c.stamina; }));
      case Fact::HighestMana:
        return MemberName(HighestMember(party, [](const CharacterRecord& c) { return c.mana; }));
      case Fact::HighestLevel:
        // Effective levels are compared, so the bonuses of worn items that CalculateAllStats added
        // count towards the choice.
        return MemberName(HighestMember(
            party, [index](const CharacterRecord& c) { return c.effLevels[index]; }));
      case Fact::HighestAttribute:
        return MemberName(HighestMember(
            party, [index](const CharacterRecord& c) { return c.*EffectiveAttributes[index]; }));
      case Fact::LocationX:
        // Party coordinates include the level's border; the text counts from the first cell inside
        // it.
        return placeholderMode ? NumberBlank : Printed("%i", party.x - LevelBorder);
      case Fact::LocationY:
        return placeholderMode ? NumberBlank : Printed("%i", party.y - LevelBorder);
      case Fact::LocationZ:
        return placeholderMode ? NumberBlank : Printed("%i", party.level);
      case Fact::LocationD:
        // The mask keeps the index within the four names.
        return placeholderMode ? DirectionBlank : DirectionNames[party.facing & 3];
      case Fact::DaysTaken:
      case Fact::HoursTaken:
      case Fact::MinutesTaken:
      case Fact::SecondsTaken:
        if (placeholderMode) return TimeBlank;
        module.CalculateTimeTaken(days, hours, minutes, seconds);
        return TimePart(placeholder.fact, Fact::DaysTaken, days, hours, minutes, seconds);
      case Fact::DaysLeft:
      case Fact::HoursLeft:
      case Fact::MinutesLeft:
      case Fact::SecondsLeft:
        if (placeholderMode) return TimeBlank;
        module.CalculateTimeLeft(days, hours, minutes, seconds);
        return TimePart(placeholder.fact, Fact::DaysLeft, days, hours, minutes, seconds);
      case Fact::ChargeNumber:
        if (placeholderMode) return NumberBlank;
        return Standard() != nullptr ? Printed("%i", Standard()->charge) : NotStandardNumber;
      case Fact::ChargeRune:
        if (placeholderMode) return RuneBlank;
        return Standard() != nullptr ? std::string(1, RuneGlyph(Standard()->charge))
                                     : NotStandardRune;
      case Fact::Lifetime:
        if (placeholderMode) return NumberBlank;
        // The division rounds down before the 1 is added, so lifetimes 0 to 5 show 1 and 6 shows
        // 2.
        return Standard() != nullptr ? Printed("%i", Standard()->lifetime / 6 + 1)
                                     : NotStandardNumber;
      case Fact::Value: {
        const int32_t value = module.ConditionGetItemValue(identifier.c_str());
        return placeholderMode ? ValueBlank : Printed("%i", value);
      }
    }
    return std::string();
  }

  // One of days, hours, minutes, seconds, by the fact's distance from the days.
  static std::string TimePart(Fact fact, Fact daysFact, int32_t days, int32_t hours,
                              int32_t minutes, int32_t seconds) {
    // MinutesLeft less DaysLeft is 2, which picks the minutes. Days print bare and the rest with
    // at least two digits, 5 minutes as 05.
    const int part = static_cast<int>(fact) - static_cast<int>(daysFact);
    const int32_t values[] = {days, hours, minutes, seconds};
    return Printed(part == 0 ? "%i" : "%02i", values[part]);
  }

  VyrModule& module;
  int16_t item;
  bool placeholderMode;
};

}  // namespace

// Each placeholder of the table in turn replaces its occurrences left to
// right. A replacement is never read again, so a name that looks like a
// placeholder stays as it is and the text grows only by what is inserted.
char* VyrModule::TextSubstitute(char* out, const char* source, int16_t item,
                                bool placeholderMode, size_t size) {
  VYR_TRACE(source, item, placeholderMode);
  // A size of 0 leaves no room even for the terminator, so out is returned untouched.
  if (out == nullptr || size == 0) return out;
  MarkedText marked;
  // The source is copied before out is written, so both may be the same buffer.
  marked.text = utilTextOrEmpty(source);
  marked.inserted.assign(marked.text.size(), false);
  Substitution substitution(*this, item, placeholderMode);
  for (const Placeholder& placeholder : Placeholders) {
    // Without a % no later entry can match. One inside inserted text also keeps the loop going,
    // which costs some passes but changes nothing.
    if (marked.text.find('%') == std::string::npos) break;
    substitution.ReplaceAll(marked, placeholder);
  }
  // One byte is kept for the terminator: a size of 10 takes at most 9 characters, and the rest is
  // cut off.
  const size_t length = std::min(marked.text.size(), size - 1);
  memcpy(out, marked.text.data(), length);
  out[length] = '\0';
  return out;
}
