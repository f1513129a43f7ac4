// The audio and graphics assignment sections: which catalogue sound or
// bitmap each of the game's own screens uses. Every key names one slot of
// the module.
#include <vector>

#include "data/convert/VyrConvertText.h"
#include "data/VyrData.h"
#include "module/VyrModule.h"
#include "module/parse/VyrModuleParse.h"
#include "module/parse/VyrModuleParseCommon.h"

// Fills the module's sound and bitmap slots from text lines of the form KEY=(id). Each public
// parser only picks its section; ParseAudio and ParseGraphics do the work through
// ParseKeyedSection, which matches a line to a key and hands back that key's index, and the same
// index picks the slot. The slots point at records owned by the module's catalogues, so the
// catalogue sections have to be read before these. A missing id leaves null in its slot and the
// parse goes on.
VYR_TRACE_MODULE("VyrModuleParseAssign")

namespace {

constexpr const char* messageNoBitmap = "No bitmap specified for interface element \"%s\".";

// --- Audio ------------------------------------------------------------------------

// Reads a sound section into its slots; the two entrance keys of the misc
// section also say whether the sound loops.
void ParseAudio(VyrModule* module, utilFileConfig* reader, int section, const char* prefix,
                const char* const* keys, int count, SoundDefinition** slots) {
  VYR_TRACE(section, prefix);
  // Returns before a line is read, so a repeated section keeps the first one's slots and its body
  // stays unread here.
  if (ParseAlreadyDefined(module, section, prefix)) return;
  VyrConvertText* converter = module->converter;
  // Key indexes start at 0 in each audio section, so the index alone could equal AudioMiscEntrance
  // while reading party or rune sounds; the section has to be tested too.
  const bool misc = section == SectionAudioMisc;
  // The handler stores on each match, so when a key stands twice in the section the later line
  // replaces the earlier one. The null report names make each missing key be reported under its
  // own name.
  ParseKeyedSection(module, reader, prefix, keys, nullptr, count,
                    [&](int key, const char* token) {
                      if (misc && key == AudioMiscEntrance) {
                        converter->CTSoundEx(keys[key], token, &slots[key], &module->entranceLoops);
                      } else if (misc && key == AudioMiscEntranceDoor) {
                        converter->CTSoundEx(keys[key], token, &slots[key],
                                             &module->entranceDoorLoops);
                      } else {
                        slots[key] = GetSoundPtrFromUniqueID(
                            module, converter->CTOptionString(keys[key], token));
                      }
                    });
  // Set even when lines drew messages: the flag says that the section was read, not that it was
  // free of errors.
  module->sectionDefined[section] = 1;
}

// --- Graphics ---------------------------------------------------------------------

// Reads a graphics section into its slots, each key as its row says.
void ParseGraphics(VyrModule* module, utilFileConfig* reader, DungeonSection section) {
  VYR_TRACE(section);
  const char* prefix = SectionHeaders[section];
  if (ParseAlreadyDefined(module, section, prefix)) return;
  VyrConvertText* converter = module->converter;
  // The key rows, the names passed to the reader and the slots run in the same order, so one index
  // serves them all. Reordering the rows moves each bitmap to another slot.
  const GraphicsSectionKeys& keys = GraphicsKeysOf(section);
  std::vector<const char*> names;
  std::vector<const char*> reportNames;
  for (int k = 0; k < keys.count; ++k) {
    const GraphicsKey& key = keys.keys[k];
    names.push_back(key.key);
    // ParseReportKeys groups neighbours by comparing the name pointers, so the rows of one group
    // must stand together and share the same reportedAs pointer. A row without one is reported by
    // its key.
    reportNames.push_back(key.reportedAs != nullptr ? key.reportedAs : key.key);
  }
  // The graphics sections share one array and each starts at its own offset: with a start of 12,
  // the key at index 3 fills graphics[15].
  BitmapDefinition** slots = module->graphics + GraphicsStart(section);
  ParseKeyedSection(module, reader, prefix, names.data(), reportNames.data(), keys.count,
                    [&](int index, const char* token) {
                      const GraphicsKey& key = keys.keys[index];
                      // LookUp rows take the bitmap as it is. The other rows go through the checks
                      // of scaling and size, and a Required row also reports a missing bitmap.
                      if (key.need == GraphicsNeed::LookUp) {
                        slots[index] = GetBitmapPtrFromUniqueID(
                            module, converter->CTOptionString(key.key, token));
                      } else {
                        // A width of 0 in the row means that no size is prescribed, which turns
                        // the size check off.
                        slots[index] = ParseGraphicsInterfaceGetBitmap(
                            module, key.key, token, key.need == GraphicsNeed::Required, key.width,
                            key.height, key.width != 0);
                      }
                    });
  module->sectionDefined[section] = 1;
}

}  // namespace

SoundDefinition* GetSoundPtrFromUniqueID(VyrModule* module, const char* text) {
  VYR_TRACE(text);
  const int16_t number = module->converter->GetSoundFromUniqueID(text);
  // The number is the record's position in the catalogue, so 0 is a real sound and just negative
  // numbers mean none.
  return number >= 0 ? module->data->sounds.records[number] : nullptr;
}

BitmapDefinition* GetBitmapPtrFromUniqueID(VyrModule* module, const char* text) {
  VYR_TRACE(text);
  const int16_t number = module->converter->GetBitmapFromUniqueID(text);
  return number >= 0 ? module->data->bitmaps.records[number] : nullptr;
}

BitmapDefinition* ParseGraphicsInterfaceGetBitmap(VyrModule* module, const char* key,
                                                  const char* token, bool required, int width,
                                                  int height, bool checkSize) {
  VYR_TRACE(key, token, required, width, height, checkSize);
  const int16_t number =
      module->converter->GetBitmapFromUniqueID(module->converter->CTOptionString(key, token));
  // Comes before the test for a missing bitmap, so it is also called with a negative number. It is
  // given the whole KEY=(id) token as the name, not the bare id.
  module->VerfiyGraphicScalings(token, number, 1);
  BitmapDefinition* bitmap = number >= 0 ? module->data->bitmaps.records[number] : nullptr;
  if (bitmap != nullptr) {
    // The result of the size check is not used: a bitmap of the wrong size is still returned and
    // ends up in the slot.
    if (checkSize) module->VerifyGraphicSize(bitmap, width, height, key, true);
    return bitmap;
  }
  // An optional element without a bitmap gives null with no message from here.
  if (required) ParseCritical(module, messageNoBitmap, key);
  return nullptr;
}

void ParseAudioParty(VyrModule* module, utilFileConfig* reader) {
  VYR_TRACE(reader);
  // The slot array must hold at least as many entries as the key count passed with it, since
  // ParseAudio indexes both with the same number.
  ParseAudio(module, reader, SectionAudioParty, SectionHeaders[SectionAudioParty], AudioPartyKeys,
             AudioPartyCount, module->audioParty);
}

void ParseAudioRunes(VyrModule* module, utilFileConfig* reader) {
  VYR_TRACE(reader);
  ParseAudio(module, reader, SectionAudioRunes, SectionHeaders[SectionAudioRunes], AudioRuneKeys, AudioRuneCount,
             module->audioRunes);
}

void ParseAudioMisc(VyrModule* module, utilFileConfig* reader) {
  VYR_TRACE(reader);
  ParseAudio(module, reader, SectionAudioMisc, SectionHeaders[SectionAudioMisc], AudioMiscKeys, AudioMiscCount,
             module->audioMisc);
}

void ParseGraphicsMenus(VyrModule* module, utilFileConfig* reader) {
  VYR_TRACE(reader);
  ParseGraphics(module, reader, SectionGraphicsMenus);
}

void ParseGraphicsFonts(VyrModule* module, utilFileConfig* reader) {
  VYR_TRACE(reader);
  ParseGraphics(module, reader, SectionGraphicsFonts);
}

void ParseGraphicsUtility(VyrModule* module, utilFileConfig* reader) {
  VYR_TRACE(reader);
  ParseGraphics(module, reader, SectionGraphicsUtility);
}

void ParseGraphicsEntrance(VyrModule* module, utilFileConfig* reader) {
  VYR_TRACE(reader);
  ParseGraphics(module, reader, SectionGraphicsEntrance);
}

void ParseGraphicsInterface(VyrModule* module, utilFileConfig* reader) {
  VYR_TRACE(reader);
  ParseGraphics(module, reader, SectionGraphicsInterface);
}

void ParseGraphicsInvent(VyrModule* module, utilFileConfig* reader) {
  VYR_TRACE(reader);
  ParseGraphics(module, reader, SectionGraphicsInventory);
}

void ParseGraphicsInventBoxes(VyrModule* module, utilFileConfig* reader) {
  VYR_TRACE(reader);
  ParseGraphics(module, reader, SectionGraphicsInventoryBoxes);
}

void ParseGraphicsMisc(VyrModule* module, utilFileConfig* reader) {
  VYR_TRACE(reader);
  ParseGraphics(module, reader, SectionGraphicsMisc);
}
