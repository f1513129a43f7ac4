// The sections every module writes: its main data, description and text
// strings, and the sounds and bitmaps its screens use. The text strings and
// each audio section are a table of key groups over a run of the module's
// slots; each graphics section is written from its keys' rows. Either way
// one loop writes a section in the order of the module's arrays.
#include <string>
#include <utility>

#include "data/convert/ConvertOptionKeys.h"
#include "editor/textwriter/VyrTextWriter.h"
#include "editor/textwriter/VyrTextWriterHelpers.h"
#include "module/VyrModule.h"
#include "module/parse/VyrModuleSectionKeys.h"
#include "support/utilFormat.h"
#include "support/utilTrace.h"

VYR_TRACE_MODULE("VyrTextWriterSettings")

namespace {

constexpr int mainDataWidth = 17;
constexpr int descriptionWidth = 6;
constexpr int lastQuestNumber = 9999;

// A run of keys of one dot width: keys[first] to keys[first + count - 1]
// name the slots from first on; a blank line may follow the run.
struct KeyGroup {
  int first;
  int count;
  int width;
  bool blankAfter;
};

constexpr KeyGroup textStringGroups[] = {
    {TextSkillFighter, 4, 13, false}, {TextLevel0, 16, 8, false},
    {TextStatHealth, 9, 14, false},   {TextCharacterReincarnated, 6, 22, false},
    {TextSpellUnknown, 4, 14, false},
};

constexpr KeyGroup audioPartyGroups[] = {{0, AudioPartyCount, 14, false}};
// The runes in four groups of six, then the sound of taking one back.
constexpr KeyGroup audioRuneGroups[] = {
    {0, 6, 4, true}, {6, 6, 4, true}, {12, 6, 4, true}, {18, 6, 4, true}, {24, 1, 4, false},
};
constexpr KeyGroup audioMiscGroups[] = {{0, AudioMiscCount, 17, false}};

// Whether the groups follow one another from slot 0 to the last of count slots.
template <size_t Count>
constexpr bool Covers(const KeyGroup (&groups)[Count], int count) {
  int next = 0;
  for (const KeyGroup& group : groups) {
    if (group.first != next) return false;
    next += group.count;
  }
  return next == count;
}
static_assert(Covers(textStringGroups, TextStringKeyCount));
static_assert(Covers(audioPartyGroups, AudioPartyKeyCount));
static_assert(Covers(audioRuneGroups, AudioRuneKeyCount));
static_assert(Covers(audioMiscGroups, AudioMiscKeyCount));

// A section of key groups: the value of slot i comes from valueOf(i).
template <size_t Count, typename ValueOf>
void WriteKeyGroups(std::string& out, DungeonSection section, const char* const* keys,
                    const KeyGroup (&groups)[Count], ValueOf valueOf) {
  VYR_TRACE(section);
  SMTPrintHeader(out, section);
  for (const KeyGroup& group : groups) {
    for (int slot = group.first; slot < group.first + group.count; ++slot) {
      SMTWriteLine(out, SMTOptionLine(keys[slot], group.width, valueOf(slot)));
    }
    if (group.blankAfter) SMTWriteLine(out, "");
  }
  SMTWriteLine(out, "");
}

// The reader wants a picture for every key it meets, and takes a group of
// keys reported as one (the interface's damage bars) as there when one of
// them is: so an empty key beside a set one of its group is left out, and
// the text reads back without a critical error, as it did before it was
// saved.
bool GraphicsKeyWritten(const VyrModule& module, const GraphicsSectionKeys& keys,
                        BitmapDefinition* const* slots, int index) {
  const char* group = keys.keys[index].reportedAs;
  const std::string empty = SMTSafeBitmap(module, nullptr);
  if (group == nullptr || SMTSafeBitmap(module, slots[index]) != empty) return true;
  for (int k = 0; k < keys.count; ++k) {
    if (keys.keys[k].reportedAs == group && SMTSafeBitmap(module, slots[k]) != empty) return false;
  }
  return true;
}

// A graphics section, each key at its row's dot width.
void WriteGraphics(VyrModule& module, std::string& out, DungeonSection section) {
  VYR_TRACE(section);
  const GraphicsSectionKeys& keys = GraphicsKeysOf(section);
  BitmapDefinition* const* slots = module.graphics + GraphicsStart(section);
  SMTPrintHeader(out, section);
  for (int k = 0; k < keys.count; ++k) {
    const GraphicsKey& key = keys.keys[k];
    if (GraphicsKeyWritten(module, keys, slots, k)) {
      SMTWriteLine(out, SMTOptionLine(key.key, key.column, SMTSafeBitmap(module, slots[k])));
    }
    if (key.blankAfter) SMTWriteLine(out, "");
  }
  SMTWriteLine(out, "");
}

template <size_t Count>
void WriteSounds(VyrModule& module, std::string& out, DungeonSection section, const char* const* keys,
                 const KeyGroup (&groups)[Count], SoundDefinition* const* sounds) {
  WriteKeyGroups(out, section, keys, groups,
                 [&](int slot) { return SMTSafeSound(module, sounds[slot]); });
}

// A party's place as "x,y,level,facing", the coordinates inside the border.
std::string Place(uint8_t x, uint8_t y, uint8_t level, uint8_t facing) {
  return utilFormat("%i,%i,%i,%s", SMTPlaceCoordinate(x), SMTPlaceCoordinate(y), SMTPlaceLevel(level),
                    SMTGetDirection(facing));
}

const char* EndOfGameWord(int32_t condition) {
  switch (condition) {
    case 1:
      return "FUSE_UMBRAK";
    case 2:
      return "ESCAPE";
    default:
      return "NONE";
  }
}

// The name as the reader takes it apart again: a quest module's name
// carries its quest number in front.
std::string NameWithQuest(const VyrModule& module) {
  const std::string name = SMTFreeText(module.name);
  if (module.questNumber < 1 || module.questNumber > lastQuestNumber) return name;
  return utilFormat("%s%0*i", QuestNamePrefix, QuestNameDigits, module.questNumber) + name;
}

}  // namespace

void SMTMainData(VyrModule& module, std::string& out) {
  VYR_TRACE(module.questNumber);
  SMTPrintHeader(out, SectionMainData);
  const PartyRecord& party = module.party;
  const ImportLocation& import = module.importTo;
  const std::pair<const char*, std::string> options[] = {
      {OptionKey::Name, NameWithQuest(module)},
      {OptionKey::Author, SMTFreeText(module.author)},
      {OptionKey::Date, SMTFreeText(module.date)},
      {OptionKey::Entrance, Place(party.x, party.y, party.level, party.facing)},
      {OptionKey::ImportTo, Place(import.x, import.y, import.level, import.facing)},
      {OptionKey::EndOfGame, EndOfGameWord(module.endOfGame)},
      {OptionKey::RestrictRunes, SMTTrueFalse(module.restrictRunes)},
      {OptionKey::RestrictSaves, SMTTrueFalse(module.restrictSaves)},
      {OptionKey::MaxPartySize, std::to_string(module.maxPartySize)},
      {OptionKey::AutoEquip, SMTTrueFalse(module.autoEquip)},
      {OptionKey::MaxTime, std::to_string(module.maxTime)},
      {OptionKey::ReincarnateStats, SMTGetReincarnate(module.reincarnateStats)},
      {OptionKey::ReincarnateAttrs, SMTGetReincarnate(module.reincarnateAttrs)},
  };
  for (const auto& [key, value] : options)
    SMTWriteLine(out, SMTOptionLine(key, mainDataWidth, value));
  SMTWriteLine(out, "");
}

void SMTDescription(VyrModule& module, std::string& out) {
  VYR_TRACE();
  SMTPrintHeader(out, SectionDescription);
  SMTWriteLine(out, SMTOptionLine(OptionKey::Title, descriptionWidth, SMTFreeText(module.title)));
  SMTWriteLine(out, SMTOptionLine(OptionKey::Body, descriptionWidth, SMTFreeText(module.body)));
  SMTWriteLine(out, SMTOptionLine(OptionKey::Credit, descriptionWidth, SMTFreeText(module.credit)));
  SMTWriteLine(out, "");
}

void SMTTextStrings(VyrModule& module, std::string& out) {
  VYR_TRACE();
  WriteKeyGroups(out, SectionTextStrings, TextStringKeys, textStringGroups,
                 [&](int slot) { return SMTFreeText(module.textStrings[slot]); });
}

void SMTAudioParty(VyrModule& module, std::string& out) {
  WriteSounds(module, out, SectionAudioParty, AudioPartyKeys, audioPartyGroups, module.audioParty);
}

void SMTAudioRunes(VyrModule& module, std::string& out) {
  WriteSounds(module, out, SectionAudioRunes, AudioRuneKeys, audioRuneGroups, module.audioRunes);
}

void SMTAudioMisc(VyrModule& module, std::string& out) {
  VYR_TRACE(module.entranceLoops, module.entranceDoorLoops);
  WriteKeyGroups(out, SectionAudioMisc, AudioMiscKeys, audioMiscGroups, [&](int slot) {
    std::string value = SMTSafeSound(module, module.audioMisc[slot]);
    // The two entrance sounds say whether they loop.
    if (slot == AudioMiscEntrance) value += std::string(",") + SMTTrueFalse(module.entranceLoops);
    if (slot == AudioMiscEntranceDoor) {
      value += std::string(",") + SMTTrueFalse(module.entranceDoorLoops);
    }
    return value;
  });
}

void SMTGraphicsMenus(VyrModule& module, std::string& out) { WriteGraphics(module, out, SectionGraphicsMenus); }
void SMTGraphicsFonts(VyrModule& module, std::string& out) { WriteGraphics(module, out, SectionGraphicsFonts); }
void SMTGraphicsutility(VyrModule& module, std::string& out) { WriteGraphics(module, out, SectionGraphicsUtility); }
void SMTGraphicsEntrance(VyrModule& module, std::string& out) { WriteGraphics(module, out, SectionGraphicsEntrance); }
void SMTGraphicsInterface(VyrModule& module, std::string& out) { WriteGraphics(module, out, SectionGraphicsInterface); }
void SMTGraphicsInvent(VyrModule& module, std::string& out) { WriteGraphics(module, out, SectionGraphicsInventory); }
void SMTGraphicsInventBoxes(VyrModule& module, std::string& out) { WriteGraphics(module, out, SectionGraphicsInventoryBoxes); }
void SMTGraphicsMisc(VyrModule& module, std::string& out) { WriteGraphics(module, out, SectionGraphicsMisc); }
