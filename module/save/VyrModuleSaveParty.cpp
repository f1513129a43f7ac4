/*
 * Stores the party of a running game in a memory block and loads it back, from the current file
 * version or an older one. WriteParty puts out the party's own values, the statistics lists and
 * then the members, each ending with two portraits from WTMP; DIOLP reads the same sequence,
 * handing each member to ReadPartyMember, which ends in RFMP. The block has no field names, so the
 * order of the calls is the format, and writer and reader must change together. Pointers to
 * members travel as slot numbers and become pointers again only when the slots are filled.
 * StoredIn decides which fields a version holds; absent ones get fixed values.
 */
#include <cerrno>
#include <climits>
#include <cstdint>
#include <cstring>
#include <vector>

#include "data/convert/VyrConvertText.h"
#include "module/VyrModule.h"
#include "module/save/VyrModuleFile.h"
#include "module/save/VyrModuleOldFileValues.h"
#include "support/utilText.h"

VYR_TRACE_MODULE("VyrModuleSaveParty")

namespace {

// Room for the ID text that MemberUniqueID has the converter build; the size is passed along with
// the buffer.
constexpr int uniqueIdTextSize = 256;

// The member's slot in the party, -1 for none.
int8_t MemberIndex(const PartyRecord& party, const CharacterRecord* member) {
  // Without this test a null pointer would match the first empty slot: with members only in slot
  // 0, a party without a leader would store 1 instead of -1.
  if (member == nullptr) return -1;
  for (int slot = 0; slot < PartySlotCount; ++slot) {
    if (party.members[slot] == member) return static_cast<int8_t>(slot);
  }
  // A pointer to a character outside the party also ends here, and so comes back as null after
  // loading.
  return -1;
}

// A stored member index: -1 or a party slot.
// A member index: a byte, in older files a 32-bit value (or 16-bit where said).
constexpr int32_t oldHiddenRate = 100;

// Reads one index that WriteParty made with MemberIndex and leaves it in index only when it is in
// range. shortBefore picks the width for older files; DIOLP sets it just for the position change
// member. Whether the block ran out is left for the caller to ask.
bool ReadMemberIndex(utilMemBlock& block, int version, bool shortBefore, int8_t& index) {
  int32_t value = 0;
  if (StoredIn(VersionedField::PartyMemberIndexBytes, version)) {
    value = block.ReadByte();
  } else {
    value = shortBefore ? block.ReadShort() : block.ReadInt();
  }
  // Tested at full width, before the cast: an older 32-bit value of 257 would narrow to 1 and pass
  // for a real slot.
  if (value < -1 || value >= PartySlotCount) return false;
  index = static_cast<int8_t>(value);
  return true;
}

// Rune counts stored as four decimal digits, the first rune's count highest.
int32_t RuneCountsOfDigits(int32_t number) {
  int32_t counts = 0;
  // The last digit goes to the lowest four bits. 1234 puts 4 in bits 0 to 3, 3 in bits 4 to 7, 2
  // in bits 8 to 11 and 1 in bits 12 to 15, giving 0x1234. Digits above the fourth are dropped.
  // The number must not be negative, as its remainders would then set unrelated bits;
  // ReadPartyMember refuses such values first.
  for (int shift = 0; shift < 16; shift += 4) {
    counts |= (number % 10) << shift;
    number /= 10;
  }
  return counts;
}

// The reverse of MemberIndex. The upper bound is not tested, so the index must have passed
// ReadMemberIndex, and the members must be loaded already: an empty slot gives null.
CharacterRecord* MemberAt(const PartyRecord& party, int8_t index) {
  return index < 0 ? nullptr : party.members[index];
}

// Objects are stored as the text of their unique ID, which the readers look up again. The none
// text is chosen by the caller: NoneHyphen for the party's objects and statistics, None for a
// member's hands, methods and bones.
void WriteObjectUid(utilMemBlock& block, const VyrData& data, const ObjectDefinition* object,
                    const char* none) {
  WriteUid(block, data, UidOfRecord(object), none);
}

// A statistics list: count, then the nodes in list order.
template <typename Node, typename WriteNode>
void WriteStatList(utilMemBlock& block, const Node* head, WriteNode writeNode) {
  VYR_TRACE(&block);
  // The length is known only after the walk, so its place is held here and filled in afterwards.
  // An empty list stores a lone 0.
  const uint32_t countAt = block.ReserveInt();
  int32_t count = 0;
  // Head first, while ReadStatList pushes at the head: a list A, B, C loads as C, B, A, and a
  // second save and load turns it back.
  for (const Node* node = head; node != nullptr; node = node->next, ++count) writeNode(*node);
  block.WriteIntAt(countAt, count);
}

// Reads a statistics list, pushing each node at the head: the list comes
// back in the reverse of its stored order.
template <typename Node, typename ReadNode>
bool ReadStatList(utilMemBlock& block, Node*& head, ReadNode readNode) {
  VYR_TRACE(&block);
  // The largest count handed to ReadCount follows from the block's length: 1000 bytes allow 200
  // nodes. It keeps a corrupt count from asking for memory out of proportion to the file.
  int32_t count = 0;
  // Every node takes at least five bytes.
  if (!ReadCount(block, count, static_cast<int32_t>(block.GetLength() / 5))) return false;
  for (int32_t i = 0; i < count; ++i) {
    Node* node = nullptr;
    VYR_MALLOC(node, sizeof(Node), VyrCategoryQueue);
    if (node == nullptr) return false;
    memset(node, 0, sizeof(Node));
    // The new node goes in front of whatever the list holds, so head must come in as null or as a
    // valid list. Linking before readNode keeps a node whose read fails reachable from head, where
    // the list's owner can release it.
    node->next = head;
    head = node;
    readNode(*node);
    // Asked after each node, so a block that ends early stops the loop instead of filling the
    // remaining count with empty nodes.
    if (block.Failed()) return false;
  }
  return true;
}

// One portrait: the image as the host makes it, then the tile's values.
// The host's error number when it cannot make the image, else 0. The image
// comes from memory, not from a temporary file the host writes and the
// save reads back: a write of that file that failed or was cut short (a
// full disk, a size limit, a temporary folder that takes no file) was read
// back as the portrait, and the save reported success with it lost.
int WritePortrait(utilMemBlock& block, VyrData& data, const TilePointer* portrait) {
  VYR_TRACE(&block, portrait);
  const TileDefinition* tile = portrait != nullptr ? portrait->tile : nullptr;
  std::vector<uint8_t> image;
  // A missing portrait, tile or handle leaves the image empty. The size is then stored as 0 and
  // the values still follow, so a portrait has the same fields in either case.
  if (tile != nullptr && tile->handle != nullptr) {
    const int error = data.SaveAsBMP(tile->handle, image);
    // Returning before the first write means a portrait that cannot be made leaves nothing of
    // itself in the block.
    if (error != 0) return error;
    // Its size is stored in 32 bits, which must give its bytes back.
    if (image.size() > static_cast<size_t>(INT32_MAX)) return EFBIG;
  }
  block.WriteInt(static_cast<int32_t>(image.size()));
  block.WriteBytes(image.data(), static_cast<uint32_t>(image.size()));
  // RFMP reads these back as values[0] to values[5] and passes them on in this order: width,
  // height, x, y, cell width, cell height.
  const int16_t values[] = {
      tile ? tile->width : int16_t{0},     tile ? tile->height : int16_t{0},
      tile ? tile->x : int16_t{0},         tile ? tile->y : int16_t{0},
      tile ? tile->cellWidth : int16_t{0}, tile ? tile->cellHeight : int16_t{0},
  };
  for (int16_t value : values) block.WriteShort(value);
  block.WriteBool(tile != nullptr && tile->transparent != 0);
  return 0;
}

}  // namespace

// The mirror portrait goes first and the party portrait second, as RFMP expects. An error number
// lands in saveError before the false return, which tells this failure from one of the block; the
// latter is not tested here but at the end of WriteParty.
bool VyrModule::WTMP(utilMemBlock& block, const CharacterRecord& character) {
  VYR_TRACE(&block, &character);
  for (const TilePointer* portrait : {character.mirrorPortrait, character.partyPortrait}) {
    const int error = WritePortrait(block, *data, portrait);
    if (error != 0) {
      saveError = error;
      return false;
    }
  }
  return true;
}

// Gives the character two new portraits, each with a tile of its own in moduleTiles and a new
// TilePointer to it. When the file stores a single portrait, the second pass reads nothing and
// builds its tile from the bytes and values of the first.
bool VyrModule::RFMP(utilMemBlock& block, CharacterRecord& character, int version) {
  VYR_TRACE(&block, &character, version);
  // Older files store one portrait, which then serves both.
  const bool pair = StoredIn(VersionedField::PortraitPair, version);
  // These outlive one pass of the loop on purpose: for files with one portrait the second pass
  // uses them as the first left them.
  int32_t size = 0;
  const unsigned char* image = nullptr;
  int16_t values[6] = {};
  bool transparent = false;
  for (TilePointer** portrait : {&character.mirrorPortrait, &character.partyPortrait}) {
    if (portrait == &character.mirrorPortrait || pair) {
      size = block.ReadInt();
      // The sign is tested before the cast, since a negative size would turn into a huge unsigned
      // one. Only then is the size given to ReadBytes; running past the end shows in the Failed
      // test below.
      if (block.Failed() || size < 0 || static_cast<uint32_t>(size) > block.GetLength()) {
        return false;
      }
      image = size > 0 ? block.ReadBytes(static_cast<uint32_t>(size)) : nullptr;
      for (int16_t& value : values) {
        value = static_cast<int16_t>(
            ReadNarrowed(block, VersionedField::PortraitNarrowValues, version));
      }
      transparent = block.ReadBool();
    }
    // The place in moduleTiles is checked before the tile is allocated, so a full table ends the
    // load with nothing to release.
    if (block.Failed() || moduleTileCount >= ModuleTileCapacity) return false;
    TileDefinition* tile = nullptr;
    VYR_MALLOC(tile, sizeof(TileDefinition), VyrCategoryModuleText);
    if (tile == nullptr) return false;
    memset(tile, 0, sizeof(TileDefinition));
    tile->uniqueId = -1;
    // The tile enters the table before its image is loaded, so a failure further down does not
    // leave it without an owner.
    moduleTiles[moduleTileCount++] = tile;
    data->LoadTileFromMemory(converter, tile, size, image, values[0], values[1], values[2],
                             values[3], values[4], values[5], transparent);
    // Only the character's old TilePointer is released. The tile it pointed to belongs to the
    // table and is left alone.
    VYR_FREE(*portrait, VyrCategoryTilePointer);
    VYR_MALLOC(*portrait, sizeof(TilePointer), VyrCategoryTilePointer);
    if (*portrait == nullptr) return false;
    (*portrait)->x = 0;
    (*portrait)->y = 0;
    (*portrait)->tile = tile;
  }
  return true;
}

// False means either that a portrait could not be made, with saveError set by WTMP, or that the
// block failed. Both leave an incomplete block behind.
bool VyrModule::WriteParty(utilMemBlock& block) {
  VYR_TRACE(&block);
  const PartyRecord& p = party;
  for (uint8_t value : {p.x, p.y, p.level, p.facing}) block.WriteByte(static_cast<int8_t>(value));
  // A pointer means nothing in a file, so members are named by slot. DIOLP holds these numbers
  // back until it has read the members.
  block.WriteByte(MemberIndex(p, p.leader));
  block.WriteByte(MemberIndex(p, p.caster));
  block.WriteByte(MemberIndex(p, p.weaponMenuMember));
  WriteObjectUid(block, *data, p.weaponMenuObject, ModuleFileText::NoneHyphen);
  block.WriteBool(p.weaponMenuUntilMove != 0);
  // Each version test in DIOLP depends on this sequence: the two ambient timers, for one, are
  // skipped there for older files while their neighbours are read.
  for (int32_t timer : {p.lightTimer, p.darkTimer, p.ambientLightTimer, p.ambientDarkTimer,
                        p.footprintsTimer}) {
    block.WriteInt(timer);
  }
  WriteObjectUid(block, *data, p.footprintsObject, ModuleFileText::NoneHyphen);
  for (int32_t timer : {p.speedTimer, p.slownessTimer, p.freezeLifeTimer, p.invisibilityTimer,
                        p.levitationTimer, p.windowTimer}) {
    block.WriteInt(timer);
  }
  for (int32_t timer : p.mappingTimers) block.WriteInt(timer);
  const MarkedPosition& marked = p.markedPosition;
  for (uint8_t value : {marked.x, marked.y, marked.level, marked.facing}) {
    block.WriteByte(static_cast<int8_t>(value));
  }
  for (int32_t value : {p.gameId, p.scoreFactor, p.steps, p.secondsPlayed}) block.WriteInt(value);
  block.WriteShort(p.mouseItem);
  // Older files hold this index in 16 bits, unlike the three above, which is why DIOLP reads it
  // with shortBefore set.
  block.WriteByte(MemberIndex(p, p.positionChangeMember));

  const VyrData& catalogue = *data;
  // The nodes hold numbers of the catalogue's lists. The ID text is written instead, and loading
  // turns it into the number the object has in the catalogue then in use.
  auto objectUid = [&](int16_t object) {
    WriteUid(block, catalogue, UidOfNumber(catalogue.objects, object), ModuleFileText::NoneHyphen);
  };
  WriteStatList(block, p.monsterStats, [&](const MonsterStat& node) {
    block.WriteInt(node.killed);
    block.WriteInt(node.damageDealt);
    block.WriteInt(node.damageTaken);
    objectUid(node.object);
  });
  WriteStatList(block, p.spellStats, [&](const SpellStat& node) {
    block.WriteInt(node.timesCast);
    WriteUid(block, catalogue, UidOfNumber(catalogue.spells, node.spell),
             ModuleFileText::NoneHyphen);
  });
  // The counts go out whole, with no length before them, so the size of the array is part of the
  // format.
  WriteStatList(block, p.attackStats, [&](const AttackStat& node) {
    for (int32_t count : node.counts) block.WriteInt(count);
    objectUid(node.object);
  });
  for (const ItemStat* list : {p.itemsShotStats, p.itemsThrownStats, p.itemsConsumedStats}) {
    WriteStatList(block, list, [&](const ItemStat& node) {
      block.WriteInt(node.count);
      objectUid(node.object);
    });
  }
  for (int32_t counter : p.counters) block.WriteInt(counter);

  // Each slot stores a flag, and an empty one stores nothing more. Members thus keep their slots,
  // on which the indices stored above depend: with members in 0 and 2, the flag for 1 is false and
  // the second record still loads into slot 2.
  for (const CharacterRecord* member : p.members) {
    block.WriteBool(member != nullptr);
    if (member == nullptr) continue;
    const CharacterRecord& c = *member;
    // DIOLP reads this ID itself, because it needs the slot and the party to settle it.
    // ReadPartyMember starts at the pool index.
    WriteUid(block, catalogue, c.uniqueId, ModuleFileText::NoneHyphen);
    block.WriteShort(c.poolIndex);
    block.WriteString(utilTextOrEmpty(c.name));
    block.WriteString(utilTextOrEmpty(c.title));
    for (int32_t value :
         {c.female, c.health, c.stamina, c.mana, c.strength, c.dexterity, c.wisdom, c.vitality,
          c.antiMagic, c.antiFire, c.healthMax, c.staminaMax, c.manaMax, c.strengthMax,
          c.dexterityMax, c.wisdomMax, c.vitalityMax, c.antiMagicMax, c.antiFireMax}) {
      block.WriteInt(value);
    }
    for (int32_t value : c.experience) block.WriteInt(value);
    // runeCounts is stored in its packed form of four bits a rune, the one RuneCountsOfDigits
    // makes out of the numbers in older files.
    for (int32_t value : {c.food, c.water, c.shieldFire, c.shieldSpell, c.shieldMonster,
                          c.runeCounts, c.partyPosition, c.turn, c.reloadTimer, c.poison,
                          c.injuries, c.antiHunger, c.antiThirst, c.antiPoison, c.luck,
                          c.recoveryAwake, c.recoveryAsleep}) {
      block.WriteInt(value);
    }
    WriteUid(block, catalogue, UidOfNumber(catalogue.bitmaps, c.handWeaponBitmap),
             ModuleFileText::None);
    WriteUid(block, catalogue, UidOfNumber(catalogue.bitmaps, c.handMouseBitmap),
             ModuleFileText::None);
    for (int16_t method : c.methods) {
      WriteUid(block, catalogue, UidOfNumber(catalogue.methods, method), ModuleFileText::None);
    }
    WriteUid(block, catalogue, UidOfNumber(catalogue.objects, c.bones), ModuleFileText::None);
    // Item numbers are stored bare, without a text to look them up by, so they fit only the items
    // of the same saved game.
    for (int16_t slot : c.slots) block.WriteShort(slot);
    for (int32_t value : c.scoreInputs) block.WriteInt(value);
    if (!WTMP(block, c)) return false;
  }
  // The writes above are not tested one by one; the block's own state answers for them here.
  return !block.Failed();
}

// Replaces values of -1 only, so a member's stored choice is kept. The hand shown for the mouse
// has no default and may stay -1. ReadPartyMember calls this after its lookups, so it also covers
// files that never stored these values.
void VyrModule::ApplyCharacterDefaults(CharacterRecord& c) {
  VYR_TRACE(&c);
  if (c.handWeaponBitmap == -1) {
    c.handWeaponBitmap = converter->GetBitmapFromUniqueID(ModuleFileText::DefaultHandBitmap);
  }
  // The first method stands for the whole set: if it is -1, the others are replaced too, and if it
  // is set, a -1 among the others stays.
  if (c.methods[0] == -1) {
    for (int i = 0; i < CharacterMethodCount; ++i) {
      c.methods[i] = converter->GetMethodFromUniqueID(ModuleFileText::DefaultMethods[i]);
    }
  }
  if (c.bones == -1) c.bones = converter->GetObjectFromUniqueID(ModuleFileText::DefaultBones);
}

// Fills a zeroed record whose unique ID DIOLP has already set. With resolve off, ID texts are read
// but not looked up, and the values they would give come from a character of the module instead.
// On false the record is partly filled and stays in its party slot, with the texts read so far.
bool VyrModule::ReadPartyMember(utilMemBlock& block, int version, CharacterRecord& c,
                                bool resolve) {
  VYR_TRACE(&block, version, &c, resolve);
  auto stored = [version](VersionedField field) { return StoredIn(field, version); };
  // Versions that store one more value after the attributes and after their maxima.
  const bool extra = stored(VersionedField::MemberExtraValues) &&
                     !stored(VersionedField::MemberExtraValuesDropped);
  c.poolIndex = ReadPoolIndex(block, version);
  if (!ReadTextCopy(block, c.name, VyrCategoryCharacter) ||
      !ReadTextCopy(block, c.title, VyrCategoryCharacter)) {
    return false;
  }
  for (int32_t* value : {&c.female, &c.health, &c.stamina, &c.mana, &c.strength, &c.dexterity,
                         &c.wisdom, &c.vitality, &c.antiMagic, &c.antiFire}) {
    *value = block.ReadInt();
  }
  // Read and dropped: the value has no field here, but leaving it in the block would shift what
  // follows by four bytes.
  if (extra) block.ReadInt();
  for (int32_t* value : {&c.healthMax, &c.staminaMax, &c.manaMax, &c.strengthMax, &c.dexterityMax,
                         &c.wisdomMax, &c.vitalityMax, &c.antiMagicMax, &c.antiFireMax}) {
    *value = block.ReadInt();
  }
  if (extra) block.ReadInt();
  for (int32_t& value : c.experience) value = block.ReadInt();
  for (int32_t* value : {&c.food, &c.water, &c.shieldFire, &c.shieldSpell, &c.shieldMonster,
                         &c.runeCounts, &c.partyPosition, &c.turn}) {
    *value = block.ReadInt();
  }
  // Must run before the value is used, since older files hold decimal digits where the game
  // expects four bits a rune.
  if (!stored(VersionedField::MemberRuneCounts)) {
    // Decimal digits are never negative: such a member is corrupt.
    if (c.runeCounts < 0) return false;
    c.runeCounts = RuneCountsOfDigits(c.runeCounts);
  }
  c.reloadTimer = stored(VersionedField::MemberReloadTimer) ? block.ReadInt() : 0;
  c.poison = block.ReadInt();
  c.injuries = block.ReadInt();
  // Files without these rates give each of the six the value of oldHiddenRate, not the 0 of the
  // cleared record.
  for (int32_t* value : {&c.antiHunger, &c.antiThirst, &c.antiPoison, &c.luck, &c.recoveryAwake,
                         &c.recoveryAsleep}) {
    *value = stored(VersionedField::MemberHiddenRates) ? block.ReadInt() : oldHiddenRate;
  }
  // The record was cleared to 0, which ApplyCharacterDefaults would take for a real number. -1
  // marks the values as missing.
  c.bones = c.handWeaponBitmap = c.handMouseBitmap = -1;
  for (int16_t& method : c.methods) method = -1;
  if (stored(VersionedField::MemberHandsMethodsBones)) {
    // The texts are read even when resolve is off, to move the block past them. Several are held
    // at once, so this relies on a ReadString result staying valid while the next ones are read.
    const char* weapon = block.ReadString();
    const char* mouse = block.ReadString();
    const char* methods[CharacterMethodCount];
    for (const char*& method : methods) method = block.ReadString();
    const char* bones = block.ReadString();
    if (resolve) {
      c.handWeaponBitmap = converter->GetBitmapFromUniqueID(weapon);
      c.handMouseBitmap = converter->GetBitmapFromUniqueID(mouse);
      for (int i = 0; i < CharacterMethodCount; ++i) {
        c.methods[i] = converter->GetMethodFromUniqueID(methods[i]);
      }
      c.bones = converter->GetObjectFromUniqueID(bones);
    } else {
      // Copies from the first character present in the module's list. If there is none, the values
      // stay -1 and the defaults below take over.
      for (int i = 0; i < characterCount && characters != nullptr; ++i) {
        const CharacterRecord* pooled = characters[i];
        if (pooled == nullptr) continue;
        c.handWeaponBitmap = pooled->handWeaponBitmap;
        c.handMouseBitmap = pooled->handMouseBitmap;
        memcpy(c.methods, pooled->methods, sizeof c.methods);
        c.bones = pooled->bones;
        break;
      }
    }
  }
  ApplyCharacterDefaults(c);
  for (int16_t& slot : c.slots) {
    slot = block.ReadShort();
    if (!ValidItemNumber(slot, false)) return false;
  }
  for (int32_t& value : c.scoreInputs) value = block.ReadInt();
  // Portraits come last in a member, and RFMP is not entered once the block has failed.
  return !block.Failed() && RFMP(block, c, version);
}

// A member of the module's own party keeps its stored ID when no character
// in play holds it: a registered ID is then left over from the module load
// or an earlier load of a saved game, and a game loaded again keeps its
// members' IDs. Any other record (the party maker's reading of saved games)
// and a real clash take the first free numbered variant, so that champions
// of different saved games never share an ID.
int16_t VyrModule::MemberUniqueID(const char* stored, const PartyRecord& reading, int16_t slot) {
  VYR_TRACE(stored, slot);
  // A negative result means that the text is not registered yet.
  const int16_t registered = converter->GetUIDFromString(stored);
  // The address comparison asks whether the running game's own party is being filled, not whether
  // two parties look alike. Members loaded before this one are in the party already, so a second
  // member with the same stored ID counts as a clash and gets a variant.
  if (registered >= 0 && &reading == &party && !CharacterHoldsUniqueID(registered)) {
    return registered;
  }
  char uniqueId[uniqueIdTextSize];
  converter->SuggestUniqueID(stored, uniqueId, sizeof uniqueId);
  return converter->AddUniqueID(uniqueId, slot);
}

// Looks through the module's characters and then the party, passing over empty places. A record
// still being loaded has -1 and therefore does not match itself.
bool VyrModule::CharacterHoldsUniqueID(int16_t uniqueId) const {
  VYR_TRACE(uniqueId);
  auto holds = [uniqueId](const CharacterRecord* c) { return c != nullptr && c->uniqueId == uniqueId; };
  for (int16_t i = 0; characters != nullptr && i < characterCount; ++i) {
    if (holds(characters[i])) return true;
  }
  for (const CharacterRecord* member : party.members) {
    if (holds(member)) return true;
  }
  return false;
}

// Expects a cleared party: the statistics are pushed onto whatever lists are there, and slots
// stored as empty are not reset. A false return leaves p partly filled for the caller to release.
// With resolve off, object pointers stay null and statistics get -1, for a reading that does not
// look up the catalogue.
bool VyrModule::DIOLP(utilMemBlock& block, int version, PartyRecord& p, bool resolve) {
  VYR_TRACE(&block, version, &p, resolve);
  for (uint8_t* value : {&p.x, &p.y, &p.level, &p.facing}) {
    *value = static_cast<uint8_t>(block.ReadByte());
  }
  // Held as numbers until the end, because the members they point to come much later in the block.
  int8_t leader = -1;
  int8_t caster = -1;
  int8_t weaponMember = -1;
  int8_t positionChange = -1;
  if (!ReadMemberIndex(block, version, false, leader) ||
      !ReadMemberIndex(block, version, false, caster) ||
      !ReadMemberIndex(block, version, false, weaponMember)) {
    return false;
  }
  auto readObject = [&]() -> ObjectDefinition* {
    // Read before the test of resolve, so the block moves on by the same amount either way.
    const char* text = block.ReadString();
    if (!resolve) return nullptr;
    return RecordOfNumber(data->objects, converter->GetObjectFromUniqueID(text));
  };
  auto stored = [version](VersionedField field) { return StoredIn(field, version); };
  // For a version without the field nothing is read, and the value becomes the one given as
  // before.
  auto readIf = [&](VersionedField field, int32_t& value, int32_t before) {
    value = stored(field) ? block.ReadInt() : before;
  };
  p.weaponMenuObject = stored(VersionedField::PartyWeaponMenuObject) ? readObject() : nullptr;
  // The flag is read only if the version stores it; the && keeps ReadBool from taking a byte of
  // the next field.
  p.weaponMenuUntilMove =
      stored(VersionedField::PartyWeaponMenuUntilMove) && block.ReadBool() ? 1 : 0;
  p.lightTimer = block.ReadInt();
  p.darkTimer = block.ReadInt();
  readIf(VersionedField::PartyAmbientAndLevitation, p.ambientLightTimer, 0);
  readIf(VersionedField::PartyAmbientAndLevitation, p.ambientDarkTimer, 0);
  p.footprintsTimer = block.ReadInt();
  if (stored(VersionedField::PartyFootprintsAndSpeed)) {
    p.footprintsObject = readObject();
  } else {
    // Versions without this object get the default one by its ID, so footprints still running in
    // an old game have an object.
    p.footprintsObject = resolve ? RecordOfNumber(data->objects, converter->GetObjectFromUniqueID(
                                                                     ModuleFileText::DefaultFootprints))
                                 : nullptr;
  }
  readIf(VersionedField::PartyFootprintsAndSpeed, p.speedTimer, 0);
  readIf(VersionedField::PartyFootprintsAndSpeed, p.slownessTimer, 0);
  p.freezeLifeTimer = block.ReadInt();
  p.invisibilityTimer = block.ReadInt();
  readIf(VersionedField::PartyAmbientAndLevitation, p.levitationTimer, 0);
  p.windowTimer = block.ReadInt();
  for (int32_t& timer : p.mappingTimers) timer = block.ReadInt();
  MarkedPosition& marked = p.markedPosition;
  for (uint8_t* value : {&marked.x, &marked.y, &marked.level, &marked.facing}) {
    *value = static_cast<uint8_t>(block.ReadByte());
  }
  p.gameId = block.ReadInt();
  readIf(VersionedField::PartyScoreFactor, p.scoreFactor, OldScoreFactor);
  p.steps = block.ReadInt();
  p.secondsPlayed = block.ReadInt();
  p.mouseItem = block.ReadShort();
  if (!ValidItemNumber(p.mouseItem, true) || !ReadMemberIndex(block, version, true, positionChange)) {
    return false;
  }

  auto objectNumber = [&](const char* text) -> int16_t {
    return resolve ? converter->GetObjectFromUniqueID(text) : int16_t{-1};
  };
  const bool full = stored(VersionedField::PartyFullStatistics);
  // The && chain reads the lists in file order and stops at the first that fails. Older files have
  // only the monster list, with kills and object, so the other lists stay as they came in.
  const bool statsRead =
      ReadStatList(block, p.monsterStats,
                   [&](MonsterStat& node) {
                     node.killed = block.ReadInt();
                     readIf(VersionedField::PartyFullStatistics, node.damageDealt, 0);
                     readIf(VersionedField::PartyFullStatistics, node.damageTaken, 0);
                     node.object = objectNumber(block.ReadString());
                   }) &&
      (!full || ReadStatList(block, p.spellStats,
                             [&](SpellStat& node) {
                               node.timesCast = block.ReadInt();
                               const char* text = block.ReadString();
                               node.spell =
                                   resolve ? converter->GetSpellFromUniqueID(text) : int16_t{-1};
                             })) &&
      (!full || ReadStatList(block, p.attackStats, [&](AttackStat& node) {
         for (int32_t& count : node.counts) count = block.ReadInt();
         node.object = objectNumber(block.ReadString());
       }));
  if (!statsRead) return false;
  for (ItemStat** list : {&p.itemsShotStats, &p.itemsThrownStats, &p.itemsConsumedStats}) {
    const bool read = !full || ReadStatList(block, *list, [&](ItemStat& node) {
      node.count = block.ReadInt();
      node.object = objectNumber(block.ReadString());
    });
    if (!read) return false;
  }
  for (int32_t& counter : p.counters) counter = full ? block.ReadInt() : 0;
  // Older files count the members present from slot 0 instead.
  int32_t memberCount = PartySlotCount;
  // A count of 3 means that slots 0, 1 and 2 are filled and the rest are empty, with no flags in
  // the block. The range is tested because the loop below compares slots with it.
  if (!stored(VersionedField::PartyMemberPresence)) {
    memberCount = block.ReadInt();
    if (memberCount < 0 || memberCount > PartySlotCount) return false;
  }

  p.hasLeader = 0;
  for (int slot = 0; slot < PartySlotCount; ++slot) {
    const bool present =
        stored(VersionedField::PartyMemberPresence) ? block.ReadBool() : slot < memberCount;
    if (block.Failed()) return false;
    // Nothing more is stored for an empty slot, so the next read is the following slot's flag.
    if (!present) continue;
    CharacterRecord* member = nullptr;
    VYR_MALLOC(member, sizeof(CharacterRecord), VyrCategoryCharacter);
    if (member == nullptr) return false;
    memset(member, 0, sizeof(CharacterRecord));
    // The record joins the party before it is read, so that a failure on the way leaves it where
    // the party's owner can find it.
    p.members[slot] = member;
    // One member is enough to set this; the stored leader index plays no part.
    p.hasLeader = 1;
    // Clearing left 0, which is a possible ID. Without -1 here, CharacterHoldsUniqueID would find
    // this very record when the stored text is registered as 0.
    member->uniqueId = -1;
    const char* stored = block.ReadString();
    if (block.Failed()) return false;
    member->uniqueId = MemberUniqueID(stored, p, static_cast<int16_t>(slot));
    if (!ReadPartyMember(block, version, *member, resolve)) return false;
  }
  // Only now are the slots filled. An index that names an empty slot gives null, the same as a
  // stored -1.
  p.leader = MemberAt(p, leader);
  p.caster = MemberAt(p, caster);
  p.weaponMenuMember = MemberAt(p, weaponMember);
  p.positionChangeMember = MemberAt(p, positionChange);
  return !block.Failed();
}
