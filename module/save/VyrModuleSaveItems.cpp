/*
 * Stores a module's items in a block and loads them back. ItemWriter and ItemReader offer the same
 * operations, so ItemDataFields can run the per-kind data through either. Writing takes two passes
 * over the item table: the first goes to a scratch block and marks the unique IDs in use, then the
 * table of those IDs is written, and the second pass writes the items with indexes into it.
 * Reading loads that table first and then fills the slots the section names. Items keep their slot
 * numbers, so links between them need no translation.
 */
#include <cstring>
#include <vector>

#include "data/convert/VyrConvertText.h"
#include "module/VyrModule.h"
#include "module/save/VyrModuleFile.h"
#include "module/VyrModuleItemFields.h"

VYR_TRACE_MODULE("VyrModuleSaveItems")

namespace {

using namespace ItemFields;

// The writer of the item section's fields. A first pass marks the unique IDs
// the items name; the second writes them as indexes into the table.
class ItemWriter : public CurrentVersionFields {
 public:
  static constexpr bool reading = false;

  // Marks into the scratch block until StartWriting names the real one.
  ItemWriter(VyrModule& module, utilMemBlock& scratch)
      : module_(module), block_(&scratch), marked_(UniqueIDCapacity, 0),
        tableIndex_(UniqueIDCapacity, -1) {}

  // The cast keeps the bits: 200 goes out as -56, and the reader's cast back to uint8_t gives 200
  // again.
  void Byte(uint8_t& value) { block_->WriteByte(static_cast<int8_t>(value)); }
  void SignedByte(int8_t& value) { block_->WriteByte(value); }
  void Bool(uint8_t& value) { block_->WriteBool(value != 0); }
  void Short(int16_t& value) { block_->WriteShort(value); }
  void Int(int32_t& value) { block_->WriteInt(value); }
  void Item(int16_t& value) { block_->WriteShort(value); }
  void Text(char*& text) { WriteOptionalText(*block_, text); }
  // Returns the value it was given, while the reader's Flag ignores its argument and returns the
  // stored one; code shared by both must therefore branch on the result.
  bool Flag(bool value) {
    block_->WriteBool(value);
    return value;
  }
  template <typename Record>
  bool Allocate(Record*& record) {
    // Nothing is created while writing: the result only tells whether there is a record whose
    // fields can be written.
    return record != nullptr;
  }
  void Fail() {}
  utilMemBlock& Block() { return *block_; }

  // In the marking pass this notes the unique ID and writes -1 to the scratch block as a
  // placeholder. In the second pass it writes the ID's table index: if IDs 4, 9 and 57 are marked
  // and have texts, a reference to 57 is written as 2. A number without a usable unique ID becomes
  // -1 in both passes.
  void Ref(int16_t& number, RefKind kind) {
    const int16_t uniqueId = UniqueIdOf(number, kind);
    if (marking_) {
      if (uniqueId >= 0 && uniqueId < UniqueIDCapacity) marked_[uniqueId] = 1;
      block_->WriteShort(-1);
      return;
    }
    block_->WriteShort(uniqueId >= 0 && uniqueId < UniqueIDCapacity ? tableIndex_[uniqueId]
                                                                   : int16_t{-1});
  }

  // Writes the table of marked unique IDs in registry order and numbers them.
  void WriteTable(utilMemBlock& block) {
    VYR_TRACE(&block);
    const VyrData& data = *module_.data;
    // The count is known only after the scan, so its place is reserved here and filled in at the
    // end.
    const uint32_t countAt = block.ReserveInt();
    int16_t count = 0;
    for (int16_t uniqueId = 0; uniqueId < data.uniqueIds.count; ++uniqueId) {
      // A marked ID without a text gets no entry and keeps index -1, so references to it are
      // written as none.
      if (marked_[uniqueId] == 0 || data.uniqueIds.texts[uniqueId] == nullptr) continue;
      tableIndex_[uniqueId] = count++;
      block.WriteString(data.uniqueIds.texts[uniqueId]);
    }
    block.WriteIntAt(countAt, count);
  }
  // Call this after WriteTable: the indexes are assigned there, and before that each reference
  // would be written as -1.
  void StartWriting(utilMemBlock& block) {
    marking_ = false;
    block_ = &block;
  }

 private:
  int16_t UniqueIdOf(int16_t number, RefKind kind) const {
    const VyrData& data = *module_.data;
    switch (kind) {
      case RefKind::Object:
        return UidOfNumber(data.objects, number);
      case RefKind::Sound:
        return UidOfNumber(data.sounds, number);
      case RefKind::Bitmap:
        return UidOfNumber(data.bitmaps, number);
      case RefKind::Action:
        return UidOfNumber(data.actions, number);
      case RefKind::Wallset:
        return UidOfNumber(data.wallsets, number);
      case RefKind::Character:
        // The number may be out of range, the list may be missing and a place in it may be empty;
        // each case counts as no reference.
        if (number < 0 || number >= module_.characterCount || module_.characters == nullptr ||
            module_.characters[number] == nullptr) {
          return -1;
        }
        return module_.characters[number]->uniqueId;
    }
    return -1;
  }

  VyrModule& module_;
  utilMemBlock* block_;
  bool marking_ = true;
  std::vector<uint8_t> marked_;
  std::vector<int16_t> tableIndex_;
};

// The reader of the item section's fields as the file's version stores them;
// any field out of range marks the section malformed.
class ItemReader {
 public:
  static constexpr bool reading = true;

  ItemReader(VyrModule& module, utilMemBlock& block, int version)
      : module_(module), block_(block), version_(version) {}

  bool Stored(VersionedField field) const { return StoredIn(field, version_); }

  void Byte(uint8_t& value) { value = static_cast<uint8_t>(Narrow()); }
  void SignedByte(int8_t& value) { value = static_cast<int8_t>(Narrow()); }
  void Bool(uint8_t& value) { value = block_.ReadBool() ? 1 : 0; }
  void Short(int16_t& value) {
    value = static_cast<int16_t>(ReadNarrowed(block_, VersionedField::ItemNarrowData, version_));
  }
  void Int(int32_t& value) { value = block_.ReadInt(); }
  void Item(int16_t& value) {
    const int32_t stored = ReadNarrowed(block_, VersionedField::ItemNarrowData, version_);
    // The check sees the full 32-bit value. After the cast a stored 65537 would be 1 and could
    // pass for a real item.
    if (!ValidItemNumber(stored, false)) Fail();
    value = static_cast<int16_t>(stored);
  }
  void Text(char*& text) {
    VYR_FREE(text, VyrCategoryItemData);
    if (!ReadOptionalText(block_, text, VyrCategoryItemData)) Fail();
  }
  bool Flag(bool) { return block_.ReadBool(); }
  template <typename Record>
  bool Allocate(Record*& record) {
    VYR_MALLOC(record, sizeof(Record), VyrCategoryItemData);
    if (record == nullptr) {
      Fail();
      return false;
    }
    // Clearing the record leaves its pointers null until their fields are read, so a load that
    // stops halfway leaves no stray pointers in it.
    memset(record, 0, sizeof(Record));
    return true;
  }
  // The mark is never taken back. Reading may run on with harmless values, and ReadOneItem finds
  // the failure through Valid.
  void Fail() { valid_ = false; }
  bool Valid() const { return valid_ && !block_.Failed(); }

  void Ref(int16_t& number, RefKind kind) {
    // Older files store a sound as a 32-bit catalogue number, not as a 16-bit table index, so this
    // must branch before anything is read.
    if (kind == RefKind::Sound && !Stored(VersionedField::ItemSoundIds)) {
      number = OlderSound(block_.ReadInt());
      return;
    }
    number = Resolve(GetSavedUniqueID(block_.ReadShort()), kind);
  }

  // The table of unique IDs the items name.
  bool ReadTable() {
    VYR_TRACE();
    int32_t count = 0;
    if (!ReadCount(block_, count, UniqueIDCapacity)) return false;
    texts_.reserve(static_cast<size_t>(count));
    // Only the pointers from ReadString are kept, without a copy of the texts, so they must stay
    // usable until the last item is read.
    for (int32_t i = 0; i < count; ++i) texts_.push_back(block_.ReadString());
    return !block_.Failed();
  }

  // The text of a table entry; "-" for -1; an index outside the table is malformed.
  const char* GetSavedUniqueID(int16_t index) {
    if (index == -1) return ModuleFileText::NoneHyphen;
    if (index < 0 || static_cast<size_t>(index) >= texts_.size()) {
      Fail();
      return ModuleFileText::NoneHyphen;
    }
    return texts_[static_cast<size_t>(index)];
  }

  // A catalogue sound number of an older file; -1 when the catalogue lacks it.
  int16_t OlderSound(int32_t number) const {
    const VyrData& data = *module_.data;
    const bool known = number >= 0 && number < data.sounds.count &&
                       data.sounds.records[number] != nullptr;
    return known ? static_cast<int16_t>(number) : int16_t{-1};
  }

  int16_t Resolve(const char* text, RefKind kind) {
    VyrConvertText* converter = module_.converter;
    switch (kind) {
      case RefKind::Object:
        return converter->GetObjectFromUniqueID(text);
      case RefKind::Sound:
        return converter->GetSoundFromUniqueID(text);
      case RefKind::Bitmap:
        return converter->GetBitmapFromUniqueID(text);
      case RefKind::Action:
        return converter->GetActionFromUniqueID(text);
      case RefKind::Wallset:
        return converter->GetWallsetFromUniqueID(text);
      case RefKind::Character:
        return module_.GetCharFromUniqueID(text, false);
    }
    return -1;
  }

 private:
  int32_t Narrow() { return ReadNarrowByte(block_, VersionedField::ItemNarrowData, version_); }

  VyrModule& module_;
  utilMemBlock& block_;
  const int version_;
  std::vector<const char*> texts_;
  bool valid_ = true;
};

// An item the section can hold: a known object type with its per-kind data.
bool IsWritableItem(const VyrModule& module, int16_t item) {
  const ObjectDefinition* object = module.ItemObject(item);
  if (object == nullptr) return false;
  // Kinds from ObjectKindMonster to ObjectKindCloud need a data record; an item of such a kind
  // without one is left out of the section and of its count.
  const bool kindWithoutData = object->kind < ObjectKindMonster || object->kind > ObjectKindCloud;
  return kindWithoutData || module.items[item].data != nullptr;
}

// Runs once per pass for each item. Both passes must take the same path through the fields, or the
// second would meet a reference that the first did not mark.
void WriteOneItem(VyrModule& module, ItemWriter& io, int16_t number) {
  utilMemBlock& block = io.Block();
  ItemRecord& item = module.items[number];
  const ObjectDefinition& object = *module.ItemObject(number);
  // The slot number is stored because next and other item links are plain slot numbers; the reader
  // puts the item back in the same slot.
  block.WriteShort(number);
  int16_t objectNumber = item.object;
  io.Ref(objectNumber, RefKind::Object);
  for (uint8_t value : {item.x, item.y, item.level, item.position}) {
    block.WriteByte(static_cast<int8_t>(value));
  }
  block.WriteShort(item.randomValue);
  block.WriteShort(item.next);
  WriteOptionalText(block, item.identifier);
  if (item.data != nullptr) ItemDataFields(io, object, item);
}

bool ReadOneItem(VyrModule& module, ItemReader& io, utilMemBlock& block) {
  VYR_TRACE(&block);
  const int16_t number = block.ReadShort();
  // Slot 0 is refused, as WriteItems starts at slot 1.
  if (block.Failed() || number < 1 || number >= ItemTableSize) return false;
  ItemRecord& item = module.items[number];
  // A slot named twice would lose the first item's records.
  if (item.object != -1) return false;
  int16_t objectNumber = -1;
  io.Ref(objectNumber, RefKind::Object);
  // Without its object type the item's data cannot be told apart.
  if (objectNumber < 0 || !io.Valid()) return false;
  // Set before CreateNewItemData, which gets only the slot number and so has to find the object
  // type in the record.
  item.object = objectNumber;
  if (io.Stored(VersionedField::ItemPlace)) {
    for (uint8_t* value : {&item.x, &item.y, &item.level}) {
      *value = static_cast<uint8_t>(block.ReadByte());
    }
  } else {
    item.x = item.y = item.level = 0;
  }
  item.position = static_cast<uint8_t>(block.ReadByte());
  const bool storesRandom = io.Stored(VersionedField::ItemRandomValue);
  // Read here to keep the place in the block, but assigned only after CreateNewItemData, so the
  // stored value wins over one set there.
  const int16_t randomValue = storesRandom ? block.ReadShort() : int16_t{0};
  item.next = block.ReadShort();
  // Only the number is checked: the item it names may come later in the section.
  if (!ValidItemNumber(item.next, false)) return false;
  if (io.Stored(VersionedField::ItemIdentifier) &&
      !ReadOptionalText(block, item.identifier, VyrCategoryItemData)) {
    return false;
  }
  module.CreateNewItemData(number);
  if (storesRandom) item.randomValue = randomValue;
  const ObjectDefinition* object = module.ItemObject(number);
  if (object == nullptr) return false;
  if (item.data != nullptr) ItemDataFields(io, *object, item);
  module.SetItemRequiresUpdate(number);
  return io.Valid();
}

}  // namespace

// The order matters: mark with the scratch block, write the table, then switch to the real block
// and write the items. The scratch block's contents are dropped. IsWritableItem picks the items in
// both passes, so the table covers exactly the items that follow.
void VyrModule::WriteItems(utilMemBlock& block) {
  VYR_TRACE(&block);
  utilMemBlock scratch;
  ItemWriter io(*this, scratch);
  for (int16_t item = 1; item < ItemTableSize; ++item) {
    if (IsWritableItem(*this, item)) WriteOneItem(*this, io, item);
  }
  io.WriteTable(block);
  io.StartWriting(block);
  const uint32_t countAt = block.ReserveInt();
  int32_t count = 0;
  for (int16_t item = 1; item < ItemTableSize; ++item) {
    if (!IsWritableItem(*this, item)) continue;
    WriteOneItem(*this, io, item);
    ++count;
  }
  block.WriteIntAt(countAt, count);
}

bool VyrModule::DIOLI(utilMemBlock& block, int version) {
  VYR_TRACE(&block, version);
  ItemReader io(*this, block, version);
  if (!io.ReadTable()) return false;
  int32_t count = 0;
  // Slot 0 is not used, so at most ItemTableSize - 1 items can follow.
  if (!ReadCount(block, count, ItemTableSize - 1)) return false;
  for (int32_t i = 0; i < count; ++i) {
    // Stops at the first malformed item; those read before it stay in the item table.
    if (!ReadOneItem(*this, io, block)) return false;
  }
  return !block.Failed();
}
