// Every item a dungeon's levels hold, field by field, keyed by identifier:
// the items on each tile in chain order, then what they carry, hold or
// name. Two snapshots, of the module the editor holds and of the one its
// saved text reads back as, are compared item by item. Catalogue records
// read as unique IDs, items as identifiers and pool characters as theirs,
// so that neither numbering shows. What the compile draws at random (a
// standard item's offset on its tile) and what the reader works out from
// what the text carries (a monster's full health from its health, a wall
// text's lines and their lengths from its text) are left out.
#pragma once

#include <cstring>
#include <deque>
#include <map>
#include <string>
#include <vector>

#include "data/VyrData.h"
#include "module/save/VyrModuleFile.h"
#include "module/VyrModule.h"
#include "module/VyrModuleItemFields.h"

struct EditItemSnapshot {
  // Per identifier: its type and place, then the stored fields of its kind.
  std::map<std::string, std::vector<std::string>> items;
  // Items without an identifier or sharing one.
  std::vector<std::string> faults;
};

namespace edit_item_snapshot {

inline bool Live(const VyrModule& module, int16_t item) {
  return item > 0 && item < ItemTableSize && module.items[item].object != -1;
}

inline std::string Identifier(const VyrModule& module, int16_t item) {
  if (!Live(module, item)) return item == 0 ? "0" : "#" + std::to_string(item);
  const char* identifier = module.items[item].identifier;
  return identifier != nullptr ? identifier : "(item " + std::to_string(item) + ")";
}

inline std::string Uid(const VyrData& data, int16_t uniqueId) {
  const char* text = RegistryText(data, uniqueId);
  return text != nullptr ? text : "-";
}

inline std::string Character(const VyrModule& module, int32_t index) {
  const bool pooled = index >= 0 && index < module.characterCount && module.characters[index] != nullptr;
  return pooled ? Uid(*module.data, module.characters[index]->uniqueId) : "-";
}

// Prints each stored field, noting the items it names.
class Fields {
 public:
  static constexpr bool reading = false;
  static bool Stored(VersionedField field) { return ItemFields::CurrentVersionFields::Stored(field); }

  explicit Fields(const VyrModule& module) : module_(module), data_(*module.data) {}

  void Byte(uint8_t& value) { Add(std::to_string(value)); }
  void SignedByte(int8_t& value) { Add(std::to_string(value)); }
  void Bool(uint8_t& value) { Add(value != 0 ? "true" : "false"); }
  void Short(int16_t& value) { Add(std::to_string(value)); }
  void Int(int32_t& value) { Add(std::to_string(value)); }
  // None and empty alike, as a line and the compiled file keep them.
  void Text(char*& text) { Add("\"" + std::string(text != nullptr ? text : "") + "\""); }
  void Item(int16_t& value) {
    Add("item " + Identifier(module_, value));
    if (Live(module_, value)) named.push_back(value);
  }
  bool Flag(bool value) { return value; }
  template <typename Record>
  bool Allocate(Record*& record) {
    return record != nullptr;
  }
  void Fail() { Add("(unreadable)"); }
  void Ref(int16_t& number, ItemFields::RefKind kind) {
    using ItemFields::RefKind;
    switch (kind) {
      case RefKind::Object:
        Add(Uid(data_, UidOfNumber(data_.objects, number)));
        break;
      case RefKind::Sound:
        Add(Uid(data_, UidOfNumber(data_.sounds, number)));
        break;
      case RefKind::Bitmap:
        Add(Uid(data_, UidOfNumber(data_.bitmaps, number)));
        break;
      case RefKind::Action:
        Add(Uid(data_, UidOfNumber(data_.actions, number)));
        break;
      case RefKind::Wallset:
        Add(Uid(data_, UidOfNumber(data_.wallsets, number)));
        break;
      case RefKind::Character:
        Add(Character(module_, number));
        break;
    }
  }
  void Add(const std::string& field) { fields.push_back(field); }

  std::vector<std::string> fields;
  std::vector<int16_t> named;

 private:
  const VyrModule& module_;
  const VyrData& data_;
};

// While it lives, the fields that keep an item number or a pool index as a
// plain number (a shop counter's or a shop wall's shop, a condition on an
// item's value or on a character) are 0, what they named listed by name
// instead; and so are those that are left out.
class NumbersAside {
 public:
  NumbersAside(VyrModule& module, int16_t item, Fields& fields) {
    const ObjectDefinition* object = module.ItemObject(item);
    ItemRecord& record = module.items[item];
    if (object == nullptr || record.data == nullptr) return;
    if (object->kind == ObjectKindStandard) {
      Aside(record.Standard()->pixelX);
      Aside(record.Standard()->pixelY);
      return;
    }
    if (object->kind == ObjectKindMonster) {
      Aside(record.Monster()->healthMax);
      return;
    }
    TriggerRecord* trigger = nullptr;
    if (object->kind == ObjectKindFloor) {
      fields.Add("shop " + Identifier(module, record.Floor()->shop));
      Aside(record.Floor()->shop);
      trigger = record.Floor()->trigger;
    } else if (object->kind == ObjectKindWall) {
      fields.Add("shop " + Identifier(module, record.Wall()->shop));
      Aside(record.Wall()->shop);
      for (uint8_t& state : record.Wall()->textState) Aside(state);
      trigger = record.Wall()->trigger;
    }
    if (trigger == nullptr) return;
    for (const auto& operand : {std::make_pair(trigger->conditionKindA, &trigger->conditionValueA),
                                std::make_pair(trigger->conditionKindB, &trigger->conditionValueB)}) {
      if (operand.first == OperandValue) {
        fields.Add("condition on item " + Identifier(module, static_cast<int16_t>(*operand.second)));
        Aside(*operand.second);
      } else if (operand.first == OperandCharacter) {
        fields.Add("condition on " + Character(module, *operand.second));
        Aside(*operand.second);
      }
    }
  }
  ~NumbersAside() {
    for (const Kept& kept : kept_) std::memcpy(kept.place, &kept.value, kept.size);
  }
  NumbersAside(const NumbersAside&) = delete;
  NumbersAside& operator=(const NumbersAside&) = delete;

 private:
  struct Kept {
    void* place;
    int32_t value;
    size_t size;
  };
  template <typename Number>
  void Aside(Number& number) {
    Kept kept{&number, 0, sizeof number};
    std::memcpy(&kept.value, &number, sizeof number);
    kept_.push_back(kept);
    number = 0;
  }
  std::vector<Kept> kept_;
};

}  // namespace edit_item_snapshot

inline EditItemSnapshot TakeItemSnapshot(VyrModule& module) {
  using namespace edit_item_snapshot;
  EditItemSnapshot snapshot;
  std::vector<bool> seen(ItemTableSize, false);
  std::deque<std::pair<int16_t, std::string>> queue;
  for (int32_t number = 0; module.levels != nullptr && number < module.levelCount; ++number) {
    const LevelRecord& level = *module.levels[number];
    for (int32_t cell = 0; cell < level.width * level.height; ++cell) {
      int32_t place = 0;
      for (int16_t item = level.firstItem[cell]; Live(module, item) && !seen[item]; item = module.items[item].next) {
        seen[item] = true;
        queue.emplace_back(item, "tile " + std::to_string(cell % level.width) + "," +
                                     std::to_string(cell / level.width) + "," + std::to_string(number) + " #" +
                                     std::to_string(place++));
      }
    }
  }
  while (!queue.empty()) {
    const auto [item, place] = queue.front();
    queue.pop_front();
    const ItemRecord& record = module.items[item];
    const ObjectDefinition* object = module.ItemObject(item);
    Fields fields(module);
    fields.Add(object != nullptr ? Uid(*module.data, object->uniqueId) : "(no type)");
    fields.Add(place);
    fields.Add("position " + std::to_string(record.position));
    if (object != nullptr && record.data != nullptr) {
      NumbersAside aside(module, item, fields);
      ItemFields::ItemDataFields(fields, *object, module.items[item]);
    }
    for (int16_t named : fields.named) {
      if (seen[named]) continue;
      seen[named] = true;
      queue.emplace_back(named, "on no tile");
    }
    const std::string identifier = Identifier(module, item);
    if (record.identifier == nullptr) snapshot.faults.push_back(identifier + " has no identifier");
    if (!snapshot.items.emplace(identifier, fields.fields).second) {
      snapshot.faults.push_back(identifier + " names two items");
    }
  }
  return snapshot;
}

// Each item that differs between the two, with the first field that does
// and both whole lists; empty when every item is the same.
inline std::vector<std::string> ItemSnapshotDifferences(const EditItemSnapshot& held, const EditItemSnapshot& read) {
  const auto joined = [](const std::vector<std::string>& fields) {
    std::string text;
    for (const std::string& field : fields) text += (text.empty() ? "" : " | ") + field;
    return text;
  };
  std::vector<std::string> differences;
  for (const auto& [identifier, fields] : held.items) {
    const auto found = read.items.find(identifier);
    if (found == read.items.end()) {
      differences.push_back(identifier + " (" + fields.front() + ") does not read back");
      continue;
    }
    const std::vector<std::string>& other = found->second;
    if (other == fields) continue;
    size_t first = 0;
    while (first < fields.size() && first < other.size() && fields[first] == other[first]) ++first;
    differences.push_back(identifier + " (" + fields.front() + "): field " + std::to_string(first) + " held " +
                          (first < fields.size() ? fields[first] : "(nothing)") + ", reads back " +
                          (first < other.size() ? other[first] : "(nothing)") + "\n  held:       " +
                          joined(fields) + "\n  reads back: " + joined(other));
  }
  for (const auto& [identifier, fields] : read.items) {
    if (held.items.count(identifier) == 0) differences.push_back(identifier + " (" + fields.front() + ") is new");
  }
  return differences;
}
