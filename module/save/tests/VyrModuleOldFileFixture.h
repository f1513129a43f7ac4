// Writers of the blocks of older compiled files, each as a file of the given
// version stores it, for the tests of the readers and of whole-file loads.
#pragma once

#include <cstring>
#include <functional>
#include <iterator>
#include <string>
#include <vector>

#include "data/convert/VyrConvertText.h"
#include "module/VyrModuleGraphicsKeys.h"
#include "module/tests/VyrModuleFileFixture.h"

namespace oldfile {

// The graphics sections in the order the file holds them: the text's order.
struct Section {
  DungeonSection section;
  int start;
  const GraphicsKey* keys;
  int count;
};
inline std::vector<Section> FileSections() {
  std::vector<Section> sections;
  for (int s = SectionGraphicsMenus; s <= SectionGraphicsMisc; ++s) {
    const DungeonSection section = static_cast<DungeonSection>(s);
    sections.push_back({section, GraphicsStart(section), GraphicsKeysOf(section).keys,
                        GraphicsKeysOf(section).count});
  }
  return sections;
}
inline const std::vector<Section> fileSections = FileSections();

// The first version that stores the slot.
inline int StoredFrom(const Section& section, int k) { return section.keys[k].storedFrom; }

// Texts of dropped slots: after the key, in the versions first to last.
struct Dropped {
  DungeonSection section;
  const char* key;
  int first, last, count;
};
inline const Dropped droppedTexts[] = {
    {SectionGraphicsFonts, "MAIN", 35, 40, 1},
    {SectionGraphicsUtility, "SCORES", 35, 43, 2},
    {SectionGraphicsInterface, "CHAR_COLS_4", 33, 34, 10},
    {SectionGraphicsInventory, "ICON_SOUND", 35, 38, 1},
    {SectionGraphicsInventory, "VIEW_ITEM", 35, 38, 2},
    {SectionGraphicsMisc, "MOUSE_POINTER", 35, 38, 2},
};

// The bitmap a test file stores in a slot: the two alternate, so a slot read
// from the wrong place shows.
inline const char* StoredBitmap(int slot) { return slot % 2 == 0 ? "BITMAP_A" : "BITMAP_B"; }

// The unique IDs every test section names, in table order.
inline constexpr const char* TableTexts[] = {"MONSTER", "DOOR",      "PLATE",    "LEVER",   "CHEST",
                                      "ROCK",    "FIREBALL",  "CLOUD",    "SOUND_A", "SOUND_B",
                                      "BITMAP_A", "BITMAP_B", "ACTION_A", "WALLSET_A",
                                      "SHOOTER"};

// Writes item fields as a file of one version stores them: per-kind bytes and
// 16-bit fields 32-bit wide before 41, sounds as catalogue numbers before 35.
class OldItemWriter {
 public:
  OldItemWriter(utilMemBlock& block, int version, VyrConvertText& converter)
      : block_(block), version_(version), converter_(converter) {}

  int Version() const { return version_; }
  bool Narrow() const { return version_ >= 41; }

  void Byte(int32_t value) {
    if (Narrow()) {
      block_.WriteByte(static_cast<int8_t>(value));
    } else {
      block_.WriteInt(value);
    }
  }
  void Short(int32_t value) {
    if (Narrow()) {
      block_.WriteShort(static_cast<int16_t>(value));
    } else {
      block_.WriteInt(value);
    }
  }
  void Int(int32_t value) { block_.WriteInt(value); }
  void Bool(bool value) { block_.WriteBool(value); }
  void Text(const char* text) {
    block_.WriteBool(text != nullptr);
    if (text != nullptr) block_.WriteString(text);
  }
  // A table index; null for none.
  void Idx(const char* uniqueId) {
    int16_t index = -1;
    for (int i = 0; uniqueId != nullptr && i < static_cast<int>(std::size(TableTexts)); ++i) {
      if (strcmp(TableTexts[i], uniqueId) == 0) index = static_cast<int16_t>(i);
    }
    block_.WriteShort(index);
  }
  void Sound(const char* uniqueId) {
    if (version_ >= 35) {
      Idx(uniqueId);
    } else {
      block_.WriteInt(converter_.GetSoundFromUniqueID(uniqueId));
    }
  }

  // The item's common part: at x 8, y 9, level 1, position 2, random value
  // 1234, identifier "THING", each where the version stores it.
  void Header(int16_t number, const char* object, int16_t next) {
    block_.WriteShort(number);
    Idx(object);
    if (version_ >= 40) {
      for (int8_t value : {8, 9, 1}) block_.WriteByte(value);
    }
    block_.WriteByte(2);
    if (version_ >= 46) block_.WriteShort(1234);
    block_.WriteShort(next);
    if (version_ >= 38) Text("THING");
  }

  // A trigger on ROCK firing at items 7 and 3 with sound SOUND_B; its
  // condition, where the version stores one, OBJECT CHEST > NUMBER 5 or the default.
  void Trigger(bool condition, int16_t chest) {
    Bool(true);
    Idx("ROCK");
    Byte(5);
    Byte(3);
    for (bool value : {true, false, true}) Bool(value);
    if (version_ >= 39) {
      Bool(true);
      Short(-3);
    }
    for (bool value : {true, true, false}) Bool(value);
    Int(70000);
    Short(12);
    Byte(80);
    if (version_ >= 39) Byte(9);
    Sound("SOUND_B");
    for (int target = 0; target < TriggerTargetCount; ++target) {
      Short(target == 0 ? 7 : target == 7 ? 3 : 0);
    }
    if (version_ >= 41) {
      Bool(condition);
      if (!condition) return;
    } else if (version_ < 38) {
      return;
    }
    if (!condition) {
      Byte(1);
      Int(1);
      Byte(0);
      Byte(1);
      Int(1);
      return;
    }
    Byte(6);
    if (version_ >= 43) {
      Idx("CHEST");
    } else {
      Int(chest);
    }
    Byte(2);
    Byte(1);
    Int(5);
  }

 private:
  utilMemBlock& block_;
  const int version_;
  VyrConvertText& converter_;
};

}  // namespace oldfile

class VyrModuleOldFileFixture : public VyrModuleFileFixture {
 protected:
  // A 16-bit value in files from the version on, a 32-bit one before.
  static void WriteNarrowByte(utilMemBlock& block, int version, int from, int32_t value) {
    if (version >= from) {
      block.WriteByte(static_cast<int8_t>(value));
    } else {
      block.WriteInt(value);
    }
  }
  static void WriteNarrowed(utilMemBlock& block, int version, int from, int32_t value) {
    if (version >= from) {
      block.WriteShort(static_cast<int16_t>(value));
    } else {
      block.WriteInt(value);
    }
  }

  // One 2 by 1 level as a file of the version stores it: the first cell is
  // written as stored solid, the second as stored open, in that version's sense;
  // the second holds the rock of WriteStandards.
  static void WriteOldLevel(utilMemBlock& block, int version) { WriteOldLevelOffset(block, version, -3); }
  // The same level at another stored x offset.
  static void WriteOldLevelOffset(utilMemBlock& block, int version, int32_t offsetX) {
    block.WriteInt(1);
    WriteNarrowed(block, version, 41, 600);
    if (version >= 45) {
      block.WriteShort(20);
      block.WriteShort(900);
    }
    block.WriteString("WALLSET_A");
    WriteNarrowed(block, version, 41, offsetX);
    WriteNarrowed(block, version, 41, 4);
    block.WriteByte(2);
    block.WriteByte(1);
    if (version >= 41) {
      block.WriteBool(false);
      block.WriteBool(true);
    }
    const bool inverted = version < 41;
    block.WriteByte(inverted ? 0 : 1);
    block.WriteShort(0);
    block.WriteByte(inverted ? 1 : 0);
    block.WriteShort(10);
    block.SetPosition(0);
  }

  // The hall of fame: entry i scored 1000 + i.
  static void WriteOldHighScores(utilMemBlock& block, int version) {
    for (int i = 0; i < HighScoreCount; ++i) {
      block.WriteString("Ann");
      block.WriteInt(i);
      block.WriteInt(1000 + i);
      if (version >= 38) block.WriteInt(80);
      if (version >= 41) {
        block.WriteInt(40);
        for (const char* method : {"METHOD_A", "NULL", "NULL"}) block.WriteString(method);
      }
      for (int input = 0; input < ScoreInputCount; ++input) block.WriteInt(input);
      block.WriteInt(77);
      block.WriteInt(88);
    }
    block.SetPosition(0);
  }

  // One hint of each kind with radius 3; the location hint has two pages.
  static void WriteOldHints(utilMemBlock& block, int version) {
    block.WriteInt(1);
    block.WriteString("Creatures");
    block.WriteString("Intro");
    block.WriteString("MONSTER");
    WriteNarrowByte(block, version, 41, 3);
    block.WriteString("Beware");
    block.WriteInt(1);
    for (int8_t value : {4, 5, 1}) block.WriteByte(value);
    WriteNarrowByte(block, version, 41, 3);
    block.WriteString("Here");
    WriteNarrowed(block, version, 41, 2);
    block.WriteString("one");
    block.WriteString("two");
    block.WriteInt(1);
    block.WriteString("ROCK");
    WriteNarrowByte(block, version, 41, 3);
    block.WriteString("Rock");
    WriteNarrowed(block, version, 41, 1);
    block.WriteString("heavy");
    block.SetPosition(0);
  }

  // One node in each queue the version stores.
  static void WriteOldQueues(utilMemBlock& block, int version) {
    block.WriteInt(1);
    WriteNarrowByte(block, version, 41, 2);
    block.WriteShort(3);
    WriteNarrowByte(block, version, 41, 1);
    block.WriteBool(true);
    WriteNarrowed(block, version, 41, 12);
    if (version >= 39) {
      block.WriteShort(4);
      block.WriteInt(70000);
      for (int value : {5, 6, 1, 2, 3}) WriteNarrowByte(block, version, 41, value);
    }
    if (version >= 36) {
      WriteNarrowByte(block, version, 41, -1);
      block.WriteShort(-1);
      block.WriteInt(90);
      for (int value : {1, 2, 3, 4}) WriteNarrowed(block, version, 41, value);
      for (int value : {7, 8, 1, 0, 3}) WriteNarrowByte(block, version, 41, value);
    }
    block.WriteInt(1);
    for (int8_t value : {9, 10, 1}) block.WriteByte(value);
    WriteNarrowed(block, version, 41, 30);
    block.WriteString("SOUND_A");
    if (version >= 35) {
      block.WriteInt(1);
      for (int8_t value : {11, 12, 0}) block.WriteByte(value);
      block.WriteInt(4410);
      block.WriteBool(true);
      if (version >= 41) {
        block.WriteByte(8);
        block.WriteByte(2);
      } else {
        block.WriteInt(8);
      }
      if (version >= 39) {
        block.WriteBool(true);
        block.WriteBool(true);
      }
      block.WriteString("SOUND_B");
      block.WriteString("NULL");
    }
    block.SetPosition(0);
  }

  // The portraits of a character, empty images, one of them before 39.
  static void WriteOldPortraits(utilMemBlock& block, int version) {
    for (int portrait = 0; portrait < (version >= 39 ? 2 : 1); ++portrait) {
      block.WriteInt(0);
      for (int value = 0; value < 6; ++value) WriteNarrowed(block, version, 41, value);
      block.WriteBool(false);
    }
  }

  // A character's two hand bitmaps, three methods and bones, from 35 on.
  static void WriteOldHandsMethodsBones(utilMemBlock& block, int version) {
    if (version < 35) return;
    for (const char* text : {"BITMAP_A", "BITMAP_B", "METHOD_A", "METHOD_A", "METHOD_A", "ROCK"}) {
      block.WriteString(text);
    }
  }

  // A pool of one character, health 50, every number after the attributes 7.
  static void WriteOldPool(utilMemBlock& block, int version) {
    block.WriteInt(1);
    if (version >= 47) block.WriteBool(true);
    block.WriteString("MIRROR_ANN");
    if (version >= 38) WriteNarrowed(block, version, 41, 9);
    block.WriteString("Ann");
    block.WriteString("the Bold");
    for (int32_t value : {1, 50, 40, 30}) block.WriteInt(value);
    for (int i = 0; i < 4; ++i) block.WriteInt(1000);
    for (int i = 0; i < 6; ++i) block.WriteInt(45);
    if (version >= 38) {
      for (int i = 0; i < 10; ++i) block.WriteInt(7);
    }
    WriteOldHandsMethodsBones(block, version);
    WriteOldPortraits(block, version);
    block.SetPosition(0);
  }

  // Data stored in full, with the shared flag from 45.
  static void WriteOldData(utilMemBlock& block, int version, const char* bytes) {
    if (version >= 45) block.WriteBool(false);
    block.WriteInt(static_cast<int32_t>(strlen(bytes)));
    block.WriteBytes(bytes, static_cast<uint32_t>(strlen(bytes)));
  }

  // One entry in each resource list the version stores, none of wallsets and objects.
  static void WriteOldResources(utilMemBlock& block, int version) {
    WriteOldResourcesWithAnimation(block, version, {2, 3, 10});
  }

  // The same, with the frame count, duration and start that files before 46
  // store for the animation.
  struct OldAnimationTimes {
    int32_t count;
    int32_t duration;
    int32_t start;
  };
  static void WriteOldResourcesWithAnimation(utilMemBlock& block, int version,
                                             OldAnimationTimes times) {
    block.WriteInt(1);
    block.WriteString("SOUND_NEW");
    WriteOldData(block, version, "RIFFdata");
    WriteNarrowByte(block, version, 41, 3);
    block.WriteBool(true);
    if (version >= 35) {
      block.WriteInt(1);
      block.WriteString("PLAYLIST_NEW");
      block.WriteBool(true);
      for (int k = 0; k < 16; ++k) block.WriteString(k < 2 ? "SOUND_B" : "-");
      WriteNarrowed(block, version, 41, 2);
    }
    block.WriteInt(1);
    block.WriteString("BITMAP_NEW");
    block.WriteBool(true);
    WriteOldData(block, version, "BMpixels");
    WriteNarrowByte(block, version, 41, 6);
    for (int value : {64, 32, -2, 5}) WriteNarrowed(block, version, 41, value);
    if (version >= 41) block.WriteBool(false);
    block.WriteBool(true);
    if (version >= 35) block.WriteBool(false);
    block.WriteInt(1);
    block.WriteString("ANIMATION_NEW");
    block.WriteBool(true);
    if (version >= 46) {
      block.WriteShort(2);
      block.WriteString("BITMAP_A");
      block.WriteShort(13);
      block.WriteString("BITMAP_B");
      block.WriteShort(16);
    } else {
      for (int k = 0; k < 16; ++k) block.WriteString(k == 0 ? "BITMAP_A" : "BITMAP_B");
      for (int32_t value : {times.count, times.duration, times.start}) {
        WriteNarrowed(block, version, 41, value);
      }
    }
    if (version >= 39) block.WriteInt(0);
    if (version >= 35) {
      block.WriteInt(1);
      block.WriteString("METHOD_NEW");
      block.WriteString("Jab");
      for (const char* text : {"ACTION_A", "ROCK", "-"}) block.WriteString(text);
      block.WriteInt(40);
      for (int value : {3, 2}) WriteNarrowByte(block, version, 38, value);
      for (int value : {7, 8, 9, 6}) WriteNarrowed(block, version, 38, value);
      block.WriteString("SOUND_A");
      if (version >= 38) block.WriteString("SOUND_B");
      block.WriteInt(1);
      block.WriteString("SPELL_NEW");
      block.WriteString("Glow");
      block.WriteBool(true);
      block.WriteInt(0x321);
      WriteNarrowByte(block, version, 41, 4);
      for (const char* text : {"-", "-", "-"}) block.WriteString(text);
      for (int k = 0; k < 12; ++k) block.WriteString("SOUND_A");
      if (version >= 36) {
        for (int k = 0; k < 6; ++k) WriteNarrowed(block, version, 41, 10 + k);
      }
    }
    block.WriteInt(0);
    block.SetPosition(0);
  }

  static void WriteMemberIndex(utilMemBlock& block, int version, bool shortBefore, int value) {
    if (version >= 41) {
      block.WriteByte(static_cast<int8_t>(value));
    } else if (shortBefore) {
      block.WriteShort(static_cast<int16_t>(value));
    } else {
      block.WriteInt(value);
    }
  }

  // A party of one member in slot 0, its leader; every timer the version stores
  // is 5. Files before 35 store the rune counts as decimal digits, and no hand
  // bitmaps, methods or bones.
  static void WriteOldParty(utilMemBlock& block, int version, int32_t runeDigits = 1234) {
    for (int8_t value : {3, 4, 1, 2}) block.WriteByte(value);
    for (int index : {0, 0, -1}) WriteMemberIndex(block, version, false, index);
    if (version >= 38) block.WriteString("ROCK");
    if (version >= 39) block.WriteBool(true);
    const int timers = 3 + (version >= 38 ? 2 : 0);
    for (int k = 0; k < timers; ++k) block.WriteInt(5);
    if (version >= 35) block.WriteString("CHEST");
    const int moreTimers = 2 + (version >= 35 ? 2 : 0) + (version >= 38 ? 1 : 0) + 5;
    for (int k = 0; k < moreTimers; ++k) block.WriteInt(5);
    for (int8_t value : {1, 2, 3, 0}) block.WriteByte(value);
    block.WriteInt(77);
    if (version >= 38) block.WriteInt(90);
    block.WriteInt(1000);
    block.WriteInt(2000);
    block.WriteShort(-1);
    WriteMemberIndex(block, version, true, -1);
    block.WriteInt(1);
    block.WriteInt(6);
    if (version >= 44) {
      block.WriteInt(20);
      block.WriteInt(30);
    }
    block.WriteString("MONSTER");
    if (version >= 44) {
      for (int list = 0; list < 5; ++list) block.WriteInt(0);
      for (int k = 0; k < 24; ++k) block.WriteInt(k);
    }
    if (version >= 47) {
      block.WriteBool(true);
    } else {
      block.WriteInt(1);
    }
    block.WriteString("ANN");
    if (version >= 38) WriteNarrowed(block, version, 41, 2);
    block.WriteString("Ann");
    block.WriteString("");
    for (int32_t value : {1, 50, 40, 30}) block.WriteInt(value);
    const bool extra = version >= 29 && version < 38;
    for (int k = 0; k < 6; ++k) block.WriteInt(45);
    if (extra) block.WriteInt(-99);
    for (int k = 0; k < 9; ++k) block.WriteInt(60);
    if (extra) block.WriteInt(-99);
    for (int k = 0; k < 4; ++k) block.WriteInt(1000);
    block.WriteInt(500);
    block.WriteInt(600);
    for (int k = 0; k < 3; ++k) block.WriteInt(0);
    block.WriteInt(version >= 35 ? 0x1234 : runeDigits);
    block.WriteInt(2);
    block.WriteInt(0);
    if (version >= 39) block.WriteInt(8);
    block.WriteInt(0);
    block.WriteInt(0);
    if (version >= 38) {
      for (int k = 0; k < 6; ++k) block.WriteInt(7);
    }
    WriteOldHandsMethodsBones(block, version);
    for (int k = 0; k < 30; ++k) block.WriteShort(0);
    for (int k = 0; k < ScoreInputCount; ++k) block.WriteInt(k);
    WriteOldPortraits(block, version);
    for (int slot = 1; slot < PartySlotCount && version >= 47; ++slot) block.WriteBool(false);
    block.SetPosition(0);
  }

  // One wallset as the options of a file before 39 hold it: the 13 views
  // alternate A and B; window A; roofs B, floors none; shade B at 70.
  static void WriteOldWallsetBitmaps(utilMemBlock& block, int version) {
    if (version < 35) {
      const int texts = 26 + (version >= 27 ? 8 : 4) + (version >= 29 ? 1 : 0);
      for (int k = 0; k < texts; ++k) block.WriteString("BITMAP_A");
      return;
    }
    for (int view = 0; view < 13; ++view) {
      block.WriteString("BITMAP_A");
      block.WriteString("BITMAP_B");
    }
    block.WriteString("BITMAP_A");
    for (int k = 0; k < 4; ++k) {
      block.WriteString("BITMAP_B");
      block.WriteString("NULL");
    }
    block.WriteString("BITMAP_B");
  }

  // The options block of the version; wallsets before 39 only.
  static void WriteOldOptions(utilMemBlock& block, int version) {
    block.WriteBool(true);
    if (version >= 29) {
      block.WriteBool(true);
      block.WriteInt(3);
    }
    if (version >= 33) block.WriteBool(true);
    if (version >= 35) block.WriteInt(99);
    if (version >= 49) {
      block.WriteInt(4);
      block.WriteInt(9);
    }
    for (int i = 0; i < TextStringCount && version >= 47; ++i) {
      block.WriteString(("text " + std::to_string(i)).c_str());
    }
    if (version >= 35) {
      for (int i = 0; i < AudioPartyCount + AudioRuneCount; ++i) block.WriteString("SOUND_A");
      for (int i = 0; i < AudioMiscCount; ++i) {
        block.WriteString("SOUND_B");
        if (version >= 40 && (i == AudioMiscEntrance || i == AudioMiscEntranceDoor)) {
          block.WriteBool(false);
        }
      }
    }
    for (const oldfile::Section& section : oldfile::fileSections) {
      if (section.start == GraphicsMiscStart && version < 39) {
        block.WriteInt(1);
        block.WriteString("WALLSET_OLD");
        WriteOldWallsetBitmaps(block, version);
        if (version >= 35) block.WriteInt(70);
      }
      for (int k = 0; k < section.count; ++k) {
        if (version >= oldfile::StoredFrom(section, k)) {
          block.WriteString(oldfile::StoredBitmap(section.start + k));
        }
        for (const oldfile::Dropped& dropped : oldfile::droppedTexts) {
          if (dropped.section == section.section && strcmp(dropped.key, section.keys[k].key) == 0 &&
              version >= dropped.first && version <= dropped.last) {
            for (int t = 0; t < dropped.count; ++t) block.WriteString("DROPPED");
          }
        }
      }
    }
    for (const char* text : {"Someone", "Today", "Crypt", "Go down.", "Thanks"}) {
      block.WriteString(text);
    }
    if (version < 35) block.WriteString("an old extra text");
    block.WriteInt(2);
    block.WriteInt(1);
    block.WriteString("You won.");
    block.WriteInt(0);
    if (version >= 35) {
      block.WriteInt(1);
      block.WriteString("You died.");
      block.WriteInt(2);
      block.WriteString("Too late.");
      block.WriteString("Much too late.");
    }
    for (int8_t value : {12, 7, 1, 2}) block.WriteByte(value);
    block.SetPosition(0);
  }

  // Resources without entries, but for one wallset from 39 holding what the
  // options' wallset of WriteOldWallsetBitmaps holds from 35.
  static void WriteResources(utilMemBlock& block, int version) {
    block.WriteInt(0);
    if (version >= 35) block.WriteInt(0);
    block.WriteInt(0);
    block.WriteInt(0);
    if (version >= 39) {
      block.WriteInt(1);
      block.WriteString("WALLSET_OLD");
      WriteOldWallsetBitmaps(block, version);
      if (version >= 41) {
        block.WriteByte(70);
        block.WriteString("BITMAP_WALL_FONT");
      } else {
        block.WriteInt(70);
      }
      block.WriteString("BITMAP_MAP_ICON_WALL");
      block.WriteString("BITMAP_MAP_ICON_FLOOR");
    }
    if (version >= 35) {
      block.WriteInt(0);
      block.WriteInt(0);
    }
    block.WriteInt(0);
    block.SetPosition(0);
  }

  using Items = std::function<void(oldfile::OldItemWriter&)>;

  // An item section naming the unique IDs of the table, holding count items
  // the callback writes.
  static void WriteOldItems(utilMemBlock& block, int version, VyrConvertText& converter,
                            int32_t count, const Items& items) {
    block.WriteInt(static_cast<int32_t>(std::size(oldfile::TableTexts)));
    for (const char* text : oldfile::TableTexts) block.WriteString(text);
    block.WriteInt(count);
    oldfile::OldItemWriter writer(block, version, converter);
    items(writer);
    block.SetPosition(0);
  }

  // A flying chest holding item 11, and a rock at rest.
  static void WriteStandards(oldfile::OldItemWriter& w) {
    const int v = w.Version();
    auto lifetimeToRunes = [&] {
      if (v >= 35) w.Short(50);
      w.Short(7);
      w.Short(1);
      w.Int(0x10203);
    };
    auto flight = [&] {
      w.Bool(true);
      w.Short(4);
      w.Short(6);
      if (v >= 36) w.Short(2);
      if (v >= 44) w.Idx("LEVER");
      w.Byte(3);
      w.Short(9);
    };
    w.Header(9, "CHEST", 0);
    if (v >= 41) {
      w.Byte(-3);
      w.Byte(2);
      lifetimeToRunes();
      flight();
    } else {
      flight();
      lifetimeToRunes();
    }
    w.Bool(true);
    for (int i = 0; i < 8; ++i) w.Short(i == 5 ? 11 : 0);
    w.Text("Old chest");
    w.Header(10, "ROCK", 0);
    if (v >= 41) {
      w.Byte(0);
      w.Byte(0);
      lifetimeToRunes();
      w.Bool(false);
    } else {
      w.Bool(false);
      lifetimeToRunes();
    }
    w.Text(nullptr);
  }
};
