// A module over a catalogue that already holds a few installation entries
// (made before the module, so the module's baseline lies after them), with
// helpers to make the module's resource records.
#pragma once

#include <cstring>
#include <string>
#include <vector>

#include "data/VyrDataNullHost.h"
#include "module/tests/VyrModuleFixture.h"

// Gives resource tests a starting state of one bitmap, one sound and one spell in the catalogue,
// with bytes, sizes and actions unlike those of the module records made here, so that a test can
// tell whose data is in place. The record makers allocate from the tracked allocator, zero the
// block and fill in the fields the tests look at. A test passes a record to the module's add
// method, then either removes it through the module or puts it in a module list with SetList for
// FreeModuleData to deal with.
class VyrModuleResourceFixture : public VyrModuleFixture {
 protected:
  VyrModuleResourceFixture() {
    // Whatever module the base set up has to go first, so that the three entries below are in the
    // catalogue before the new module is constructed over it.
    module.reset();
    OpenLog();
    builtInBitmap = MakeBuiltInBitmap("BITMAP_BUILTIN");
    builtInSound = MakeBuiltInSound("SOUND_BUILTIN");
    builtInSpell = MakeBuiltInSpell("SPELL_BUILTIN", 0x123);
    module.reset(utilNewTracked<VyrModule>("test", "fixture", __LINE__, data.get(), uint8_t{1}));
  }

  // An installation bitmap with an image and realised drawing copies.
  BitmapDefinition* MakeBuiltInBitmap(const char* id) {
    BitmapDefinition* bitmap = data->CreateNewBitmap(Id(id));
    Allocate(bitmap->plainBytes, 8, VyrCategoryBitmapBytes);
    // No text used for a module image starts with 7, so the first byte is enough to tell this
    // image from a module's.
    memset(bitmap->plainBytes, 7, 8);
    for (int slot = 0; slot < 3; ++slot) {
      bitmap->surfaces[slot] = VyrDataNullHost::MakeSurface(10 + slot, 10);
      bitmap->realised[slot] = 1;
    }
    // Only slot 0 gets a size and offsets; an animation that uses this bitmap as its first frame
    // takes over exactly these values.
    bitmap->widths[0] = 40;
    bitmap->heights[0] = 30;
    bitmap->offsetAX[0] = 3;
    bitmap->offsetBY[0] = 4;
    bitmap->colourKeyed = 1;
    bitmap->shaded = 1;
    bitmap->slotCount = 3;
    return bitmap;
  }

  SoundDefinition* MakeBuiltInSound(const char* id) {
    SoundDefinition* sound = data->CreateNewSound(Id(id));
    sound->bufferCount = 2;
    Allocate(sound->keptBytes, 4, VyrCategorySoundBytes);
    sound->keptSize = 4;
    VyrDataNullHost::MakeSoundHandles(sound, 4);
    return sound;
  }

  SpellDefinition* MakeBuiltInSpell(const char* id, int32_t runes) {
    SpellDefinition* spell = data->CreateNewSpell(Id(id));
    spell->name = Text("BUILT IN", VyrCategorySpell);
    spell->runes = runes;
    spell->action = 5;
    return spell;
  }

  // The receiver has to free the copy under the same category. Tests do this themselves with
  // utilFree where the text hangs on a record from the stack.
  static char* Text(const char* text, utilMemoryCategory category) {
    char* copy = nullptr;
    utilStralloc(&copy, text, category, "VyrModuleResourceFixture", __func__, __LINE__);
    return copy;
  }

  // A tracked block holding the text.
  static uint8_t* Bytes(const std::string& text, utilMemoryCategory category) {
    uint8_t* bytes = nullptr;
    Allocate(bytes, text.size(), category);
    memcpy(bytes, text.data(), text.size());
    return bytes;
  }

  // Null bytes leave the image pointer null and the size 0, as needed for an image read from a
  // path and for an animation.
  ModuleBitmapRecord* BitmapRecord(int16_t uniqueId, bool add, const char* bytes = "IMAGE") {
    ModuleBitmapRecord* record = nullptr;
    Allocate(record, sizeof(ModuleBitmapRecord), VyrCategoryBitmap);
    memset(record, 0, sizeof(ModuleBitmapRecord));
    if (bytes != nullptr) {
      record->bytes = Bytes(bytes, VyrCategoryBitmap);
      record->size = static_cast<int32_t>(strlen(bytes));
    }
    record->uniqueId = uniqueId;
    record->width = 64;
    record->height = 32;
    record->scalings = 1;
    record->alwaysSet = 1;
    record->shaded = 1;
    record->add = add ? 1 : 0;
    return record;
  }

  // A playlist record gets no bytes and keeps a buffer count of 0.
  ModuleSoundRecord* SoundRecord(int16_t uniqueId, bool add, bool playlist) {
    ModuleSoundRecord* record = nullptr;
    Allocate(record, sizeof(ModuleSoundRecord), VyrCategorySound);
    memset(record, 0, sizeof(ModuleSoundRecord));
    record->uniqueId = uniqueId;
    record->add = add ? 1 : 0;
    record->playlist = playlist ? 1 : 0;
    if (!playlist) {
      record->bytes = Bytes("RIFF", VyrCategorySound);
      record->size = 4;
      record->bufferCount = 3;
    }
    return record;
  }

  ModuleSpellRecord* SpellRecord(int16_t uniqueId, bool add, int32_t runes) {
    ModuleSpellRecord* record = nullptr;
    Allocate(record, sizeof(ModuleSpellRecord), VyrCategorySpell);
    memset(record, 0, sizeof(ModuleSpellRecord));
    record->uniqueId = uniqueId;
    record->add = add ? 1 : 0;
    record->runes = runes;
    record->name = Text("MODULE SPELL", VyrCategorySpell);
    record->action = 9;
    record->actionObject1 = -1;
    record->actionObject2 = -1;
    return record;
  }

  // The records become the module's list of that kind.
  template <typename Record>
  static void SetList(Record**& list, int16_t& count, const std::vector<Record*>& records,
                      utilMemoryCategory category) {
    // The extra place keeps the block from having size zero when there are no records. Only the
    // pointers are copied, so the list refers to the same records the test holds.
    Allocate(list, sizeof(Record*) * (records.size() + 1), category);
    for (size_t i = 0; i < records.size(); ++i) list[i] = records[i];
    count = static_cast<int16_t>(records.size());
  }

  BitmapDefinition* builtInBitmap = nullptr;
  SoundDefinition* builtInSound = nullptr;
  SpellDefinition* builtInSpell = nullptr;
};
