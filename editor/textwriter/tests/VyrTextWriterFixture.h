// A module with one 20 by 20 level, built in code for the writer's tests: named object types and
// sounds, items with identifiers, and the writer's output of them.
#pragma once

#include <sstream>
#include <string>
#include <vector>

#include "editor/textwriter/VyrTextWriter.h"
#include "editor/textwriter/VyrTextWriterItems.h"
#include "module/tests/VyrPartyFixture.h"

// The lines of a text, without their line ends.
inline std::vector<std::string> TextLines(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

// The lines a section writer wrote after its header block.
inline std::vector<std::string> SectionBody(const std::string& out) {
  const std::vector<std::string> lines = TextLines(out);
  return lines.size() >= 4 ? std::vector<std::string>(lines.begin() + 4, lines.end())
                           : std::vector<std::string>{};
}

class VyrTextWriterFixture : public VyrPartyFixture {
 protected:
  VyrTextWriterFixture() {
    // The catalogue's click, which wall triggers sound unless they say otherwise.
    data->wellKnownSounds[SoundClick] = data->CreateNewSound(Id("SOUND_OTHER_CLICK"));
    clickSound = static_cast<int16_t>(data->sounds.count - 1);
  }

  ObjectDefinition* Named(const char* id, ObjectKind kind, int flag = -1) {
    ObjectDefinition* object = flag < 0 ? MakeObject(kind) : MakeObject(kind, flag);
    object->uniqueId = Id(id);
    return object;
  }
  int16_t Number(const ObjectDefinition* object) const { return data->GetObjectNo(object); }

  int16_t Sound(const char* id) {
    data->CreateNewSound(Id(id));
    return static_cast<int16_t>(data->sounds.count - 1);
  }

  void Identify(int16_t item, const char* identifier) {
    utilStralloc(&module->items[item].identifier, identifier, VyrCategoryItemData, "VyrTextWriterFixture",
                 __func__, __LINE__);
  }
  // A new item with an identifier, on a cell (stored coordinates) or on none.
  int16_t Item(ObjectDefinition* object, const char* identifier, uint8_t x = 255, uint8_t y = 255,
               uint8_t position = TilePositionNorthwest) {
    const int16_t item = module->CreateNewItem(object);
    Identify(item, identifier);
    module->AddItemToTile(item, x, y, 0, position, false);
    return item;
  }

  // The lines of [Items] after the level comment, without the blank line that ends them.
  std::vector<std::string> ItemLines() {
    std::string out;
    SMTDungeonItems(*module, out);
    std::vector<std::string> lines;
    bool inLevel = false;
    for (const std::string& line : TextLines(out)) {
      if (line.rfind("; Level", 0) == 0) {
        inLevel = true;
      } else if (inLevel && !line.empty()) {
        lines.push_back(line);
      }
    }
    return lines;
  }

  // The options of one item line: its fields after the identifier, type and coordinates.
  static std::vector<std::string> Fields(const std::string& line) {
    std::vector<std::string> fields;
    std::string field;
    for (const char c : line + "\t") {
      if (c != '\t') {
        field += c;
      } else if (!field.empty()) {
        fields.push_back(field);
        field.clear();
      }
    }
    return fields;
  }

  // A pool character with a unique ID and the pool index conditions name it by.
  CharacterRecord* Character(const char* id, int16_t poolIndex) {
    CharacterRecord* character = MakeCharacter(id);
    character->uniqueId = Id(id);
    character->poolIndex = poolIndex;
    return character;
  }

  int16_t clickSound = -1;
};
