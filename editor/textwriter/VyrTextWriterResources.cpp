// The sections of the resources a module adds or puts in place of the
// installation's: one table line per sound, playlist, bitmap, animation,
// method and spell, one block of option lines per wallset.
#include <algorithm>
#include <iterator>
#include <string>

#include "data/convert/ConvertAnimationTimes.h"
#include "data/convert/ConvertOptionKeys.h"
#include "editor/textwriter/VyrTextWriter.h"
#include "editor/textwriter/VyrTextWriterHelpers.h"
#include "module/VyrModule.h"
#include "module/parse/VyrModuleSectionKeys.h"
#include "support/utilTrace.h"

VYR_TRACE_MODULE("VyrTextWriterResources")

namespace {

// Sound and bitmap lines are padded to this column after the path, so the options behind paths of
// different length line up. The other tables have no path and do not use it.
constexpr int afterFileColumn = 90;
constexpr int wallsetWidth = 14;
constexpr int quadCount = 4;
// Written as it stands when a record has no path at all, without going through SMTFreeText.
constexpr const char* noPath = "?";

// By skill code 1 to 4.
constexpr const char* skillWords[] = {"FIGHTER", "NINJA", "PRIEST", "WIZARD"};
constexpr const char* unknownSkill = "???";

// The three rune positions of a spell, each a code 1 to 6 in four bits.
constexpr int runePositions = 3;
constexpr int runeBits = 4;
constexpr int runesPerPosition = 6;
// Indexed by position and then by code minus 1, so the order of the words is what ties them to the
// codes. Moving a word would change the runes written for every spell that uses it.
constexpr const char* runeWords[runePositions][runesPerPosition] = {
    {"KE", "DU", "SY", "TIR", "WAM", "BU"},
    {"HOV", "NI", "SOLM", "UG", "FEL", "TUV"},
    {"PY", "NEM", "SURA", "WOLK", "JE", "KIV"},
};

// The start of a table line: the leading word, the unique ID, and the tabs
// that bring the first option to its column. Spells are one tab narrower.
enum class Leading { Wide, Narrow };
std::string LineStart(const VyrModule& module, uint8_t add, int16_t uniqueId, Leading leading) {
  std::string line;
  // Any nonzero add counts as an addition. The leading width matters only for ADD: with tab stops
  // of four, ADD and two tabs end at column 8, just where REPLACE and its one tab end.
  if (add != 0) {
    line = leading == Leading::Wide ? "ADD\t\t" : "ADD\t";
  } else {
    line = "REPLACE\t";
  }
  line += SMTIdText(module, uniqueId) + "\t";
  // The padding has to follow the ID, because the ID's length decides how much space is left to
  // fill.
  SMTPad(line, SMTFirstOptionColumn);
  return line;
}

// The null test must come first, since only a path that is there may be handed to SMTFreeText. An
// empty path is not null and still takes that way.
std::string FileOption(const char* path) {
  return SMTOption(OptionKey::File, path != nullptr ? SMTFreeText(path) : std::string(noPath));
}

std::string Skill(uint8_t type) {
  const bool listed = type >= 1 && type <= std::size(skillWords);
  return SMTOption(OptionKey::Type, listed ? skillWords[type - 1] : unknownSkill);
}

// Packs the action and its two objects into a single option, in that fixed order. Methods and
// spells share it, so a change here alters both sections.
std::string Action(const VyrModule& module, int16_t action, int16_t object1, int16_t object2) {
  return SMTOption(OptionKey::Action, SMTSafeId(module, SMTRef::Action, action) + "," +
                                          SMTSafeId(module, SMTRef::Object, object1) + "," +
                                          SMTSafeId(module, SMTRef::Object, object2));
}

// Two numbers as "a,b".
std::string Pair(int a, int b) { return std::to_string(a) + "," + std::to_string(b); }

// The unique IDs of the list's entries, comma-separated.
std::string IdList(const VyrModule& module, SMTRef kind, const int16_t* numbers, int count) {
  std::string list;
  for (int i = 0; i < count; ++i) {
    // The comma goes before every entry but the first, so a count of 0 gives an empty list. The
    // count is trusted as given: the caller must keep it within the array.
    if (i > 0) list += ',';
    list += SMTSafeId(module, kind, numbers[i]);
  }
  return list;
}

std::string Runes(int32_t runes) {
  std::string words;
  for (int position = 0; position < runePositions; ++position) {
    // The shift is done before the mask, which keeps the low four bits. For runes 0x231 the codes
    // are 1, 3 and 2 from the lowest position up, which gives KE,SOLM,NEM.
    const int code = runes >> (position * runeBits) & ((1 << runeBits) - 1);
    // Four bits can hold 0 to 15, but the table has words for 1 to 6 only. A position with any
    // other code is skipped, which also keeps the index below inside its row.
    if (code < 1 || code > runesPerPosition) continue;
    // Only the first position goes without a comma before it.
    if (position > 0) words += ',';
    words += runeWords[position][code - 1];
  }
  return SMTOption(OptionKey::Runes, words);
}

// Writes one wallset as a block of lines from its flat array of slots. Slot 0 holds the unique ID
// and the shade percent slot holds a number; the other slots read here are bitmap numbers that go
// through SMTSafeId.
void WriteWallset(const VyrModule& module, std::string& out, const ModuleWallsetRecord& record) {
  VYR_TRACE(record.slots[0]);
  const int16_t* slots = record.slots;
  auto bitmap = [&](int slot) { return SMTSafeId(module, SMTRef::Bitmap, slots[slot]); };
  auto option = [&](const char* key, const std::string& value) {
    SMTWriteLine(out, SMTOptionLine(key, wallsetWidth, value));
  };
  SMTWriteLine(out, SMTKeyValue(OptionKey::Name, SMTIdText(module, slots[0])));
  // The table supplies both the key and the two slots of each line, so its order is the order of
  // the lines in the text.
  for (const WallsetPairKey& pair : WallsetPairKeys) {
    option(pair.key, bitmap(pair.main) + "," + bitmap(pair.alternate));
  }
  option(OptionKey::Window, bitmap(WallsetSlotWindow));
  // The four roofs lie in neighbouring slots, as do the four floors, so a pointer to the first one
  // serves IdList as an array of quadCount entries.
  option(OptionKey::Roof, IdList(module, SMTRef::Bitmap, slots + WallsetSlotRoofs, quadCount));
  option(OptionKey::Floor, IdList(module, SMTRef::Bitmap, slots + WallsetSlotFloors, quadCount));
  // The percent shares the 16-bit slots with the bitmap numbers, and only its low byte is written:
  // 50 stays 50, while 300 would come out as 44.
  const auto shadePercent = static_cast<uint8_t>(slots[WallsetSlotShadePercent]);
  option(OptionKey::Shade, bitmap(WallsetSlotShadeBitmap) + "," + std::to_string(shadePercent));
  option(OptionKey::Font, bitmap(WallsetSlotFont));
  option(OptionKey::MapIconWall, bitmap(WallsetSlotMapIconWall));
  option(OptionKey::MapIconFloor, bitmap(WallsetSlotMapIconFloor));
  SMTWriteLine(out, "");
}

}  // namespace

// The header and the closing blank line are written whatever the count, so a module without added
// sounds still gets the section. Playlists, bitmaps, animations, methods and spells follow the
// same pattern.
void SMTSounds(VyrModule& module, std::string& out) {
  VYR_TRACE(module.addedSoundCount);
  SMTPrintHeader(out, SectionNewSounds);
  SMTForEachEntry(module.addedSounds, module.addedSoundCount, [&](const ModuleSoundRecord& sound) {
    std::string line = LineStart(module, sound.add, sound.uniqueId, Leading::Wide);
    line += FileOption(sound.path);
    SMTPad(line, afterFileColumn);
    line += SMTOption(OptionKey::Buffers, std::to_string(sound.bufferCount));
    SMTWriteLine(out, line);
  });
  SMTWriteLine(out, "");
}

void SMTPlaylists(VyrModule& module, std::string& out) {
  VYR_TRACE(module.addedPlaylistCount);
  SMTPrintHeader(out, SectionNewPlaylists);
  SMTForEachEntry(
      module.addedPlaylists, module.addedPlaylistCount, [&](const ModuleSoundRecord& list) {
        // IdList does not check bounds, so the length is limited here before it is used. A
        // negative length becomes 0 and leaves SOUNDS with an empty list.
        const int count = std::clamp<int>(list.playlistLength, 0, ModulePlaylistCapacity);
        std::string line = LineStart(module, list.add, list.uniqueId, Leading::Wide);
        line +=
            SMTOption(OptionKey::Sounds, IdList(module, SMTRef::Sound, list.playlistSounds, count));
        SMTWriteLine(out, line);
      });
  SMTWriteLine(out, "");
}

void SMTBitmaps(VyrModule& module, std::string& out) {
  VYR_TRACE(module.addedBitmapCount);
  SMTPrintHeader(out, SectionNewBitmaps);
  SMTForEachEntry(
      module.addedBitmaps, module.addedBitmapCount, [&](const ModuleBitmapRecord& bitmap) {
        std::string line = LineStart(module, bitmap.add, bitmap.uniqueId, Leading::Wide);
        line += FileOption(bitmap.path);
        SMTPad(line, afterFileColumn);
        line += SMTOption(OptionKey::Size, Pair(bitmap.width, bitmap.height));
        line += SMTOption(OptionKey::Position, Pair(bitmap.x, bitmap.y));
        line += SMTOption(OptionKey::Scalings, std::to_string(bitmap.scalings));
        line += SMTOption(OptionKey::Transparent, SMTTrueFalse(bitmap.transparent));
        line += SMTKeyValue(OptionKey::Shaded, SMTTrueFalse(bitmap.shaded));
        SMTWriteLine(out, line);
      });
  SMTWriteLine(out, "");
}

void SMTAnimations(VyrModule& module, std::string& out) {
  VYR_TRACE(module.addedAnimationCount);
  SMTPrintHeader(out, SectionNewAnimations);
  SMTForEachEntry(
      module.addedAnimations, module.addedAnimationCount, [&](const ModuleBitmapRecord& animation) {
        std::string line = LineStart(module, animation.add, animation.uniqueId, Leading::Wide);
        // The frame count is limited before the loop, which uses it to index the record's frames.
        // A negative count gives a line without any frame.
        const int frames = std::clamp<int>(animation.frameCount, 0, ModuleAnimationFrameCount);
        for (int frame = 0; frame < frames; ++frame) {
          // Each frame is an option of its own, so the key repeats along the line in playing
          // order. The record keeps frame ends, while the text carries a duration, which
          // AnimationFrameDuration works out from them.
          line += SMTOption(OptionKey::Frame,
                            SMTSafeId(module, SMTRef::Bitmap, animation.frames[frame]) + "," +
                                std::to_string(AnimationFrameDuration(animation.frameEnds, frame)));
        }
        SMTWriteLine(out, line);
      });
  SMTWriteLine(out, "");
}

void SMTWallSets(VyrModule& module, std::string& out) {
  VYR_TRACE(module.addedWallsetCount);
  SMTPrintHeader(out, SectionNewWallsets);
  // Each wallset ends with its blank line, which also ends the section.
  SMTForEachEntry(module.addedWallsets, module.addedWallsetCount,
                  [&](const ModuleWallsetRecord& wallset) { WriteWallset(module, out, wallset); });
}

void SMTMethods(VyrModule& module, std::string& out) {
  VYR_TRACE(module.addedMethodCount);
  SMTPrintHeader(out, SectionNewMethods);
  SMTForEachEntry(
      module.addedMethods, module.addedMethodCount, [&](const ModuleMethodRecord& method) {
        // A module only adds methods.
        std::string line = LineStart(module, 1, method.uniqueId, Leading::Wide);
        line += SMTOption(OptionKey::Name, SMTFreeText(method.name));
        line += Skill(method.type);
        line += Action(module, method.action, method.actionObject1, method.actionObject2);
        line += SMTOption(OptionKey::Strength, std::to_string(method.strength));
        line += SMTOption(OptionKey::Level, std::to_string(method.level));
        line += SMTOption(OptionKey::Energy, std::to_string(method.energy));
        line += SMTOption(OptionKey::Time, std::to_string(method.time));
        line += SMTOption(OptionKey::ChargesUsed, std::to_string(method.chargesUsed));
        line += SMTOption(OptionKey::ManaUsed, std::to_string(method.manaUsed));
        // The same key as in a playlist line, but here each sound carries a label in place of a
        // bare list, so IdList does not fit.
        line += SMTOption(OptionKey::Sounds,
                          "SUCCESS:" + SMTSafeId(module, SMTRef::Sound, method.successSound) +
                              ",FAILURE:" + SMTSafeId(module, SMTRef::Sound, method.failureSound));
        SMTWriteLine(out, line);
      });
  SMTWriteLine(out, "");
}

void SMTSpells(VyrModule& module, std::string& out) {
  VYR_TRACE(module.addedSpellCount);
  SMTPrintHeader(out, SectionNewSpells);
  SMTForEachEntry(module.addedSpells, module.addedSpellCount, [&](const ModuleSpellRecord& spell) {
    std::string line = LineStart(module, spell.add, spell.uniqueId, Leading::Narrow);
    line += SMTOption(OptionKey::Name, SMTFreeText(spell.name));
    line += Runes(spell.runes);
    line += Skill(spell.type);
    line += Action(module, spell.action, spell.actionObject1, spell.actionObject2);
    // Spell sounds have no length field: all SpellSoundCount positions are written, so an ID's
    // place in the list tells which sound it is.
    line += SMTOption(OptionKey::CastSounds,
                      IdList(module, SMTRef::Sound, spell.castSounds, SpellSoundCount));
    line += SMTOption(OptionKey::FailSounds,
                      IdList(module, SMTRef::Sound, spell.failureSounds, SpellSoundCount));
    std::string times;
    for (int i = 0; i < SpellSoundCount; ++i) {
      // The times cover the same number of positions as the sound lists. The number is turned into
      // a std::string first, which is what lets the comma literal be joined to it with a plus.
      times += (i > 0 ? "," : "") + std::to_string(spell.times[i]);
    }
    line += SMTOption(OptionKey::Time, times);
    SMTWriteLine(out, line);
  });
  SMTWriteLine(out, "");
}
