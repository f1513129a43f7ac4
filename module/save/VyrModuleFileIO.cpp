#include <cstring>

#include "module/VyrModule.h"
#include "module/save/VyrModuleFile.h"

VYR_TRACE_MODULE("VyrModuleFileIO")

namespace {

// The first version that stores each field, by VersionedField.
constexpr int storedFrom[] = {
    39,  // HeaderRating
    38,  // HeaderFullDifficulty
    49,  // OptionsReincarnation
    29,  // OptionsSavesAndPartySize
    33,  // OptionsAutoEquip
    35,  // OptionsMaxTime
    47,  // OptionsTextStrings
    35,  // OptionsAudio
    40,  // OptionsLoopFlags
    35,  // OptionsLoseTexts
    35,  // OptionsExtraTextDropped
    35,  // OptionsWallsetBitmaps
    27,  // OptionsWallsetEightTexts
    29,  // OptionsWallsetLastText
    39,  // WallsetMapIcons
    41,  // LevelShortNumbers
    45,  // LevelLightRange
    41,  // LevelPlacementFlags
    41,  // LevelSolidAsStored
    38,  // HighScoreFactor
    41,  // HighScoreSecretsAndMethods
    41,  // HintNarrowNumbers
    41,  // TriggerNarrowNumbers
    39,  // TriggerSource
    36,  // TriggerContext
    41,  // SoundQueueNarrowDelay
    35,  // PlayingQueue
    41,  // PlayingReachAndBuffer
    39,  // PlayingMusicAndStop
    47,  // PoolPresence
    38,  // PoolIndex
    41,  // PoolIndexNarrow
    38,  // PoolRatesAndNeeds
    35,  // PoolHandsMethodsBones
    41,  // PortraitNarrowValues
    39,  // PortraitPair
    45,  // ResourceSharedData
    41,  // SoundBuffersNarrow
    35,  // PlaylistList
    41,  // PlaylistLengthNarrow
    41,  // BitmapNarrowNumbers
    35,  // BitmapShaded
    46,  // AnimationFramePairs
    41,  // AnimationNarrowTimes
    39,  // WallsetList
    41,  // WallsetShadeAndFont
    35,  // MethodAndSpellLists
    38,  // MethodNarrowNumbers
    41,  // SpellNarrowNumbers
    36,  // SpellTimes
    41,  // PartyMemberIndexBytes
    38,  // PartyWeaponMenuObject
    39,  // PartyWeaponMenuUntilMove
    38,  // PartyAmbientAndLevitation
    35,  // PartyFootprintsAndSpeed
    38,  // PartyScoreFactor
    44,  // PartyFullStatistics
    47,  // PartyMemberPresence
    29,  // MemberExtraValues
    38,  // MemberExtraValuesDropped
    35,  // MemberRuneCounts
    39,  // MemberReloadTimer
    38,  // MemberHiddenRates
    35,  // MemberHandsMethodsBones
    40,  // ItemPlace
    46,  // ItemRandomValue
    38,  // ItemIdentifier
    41,  // ItemNarrowData
    35,  // MonsterHealthMaxAndTimers
    38,  // MonsterAttackMethod
    27,  // GeneratorTotal
    44,  // GeneratorHealthWide
    41,  // ItemSoundBuffer
    41,  // FloorAttractor
    35,  // FloorDiscovery
    41,  // WallTextStateGated
    27,  // ShooterSound
    37,  // ShooterRecharge
    45,  // ShooterTypeByte
    46,  // InfoScreenBitmaps
    47,  // InfoScreenSlots
    41,  // ShopHaggle
    35,  // StandardLifetime
    36,  // FlightMember
    44,  // FlightSource
    35,  // ItemSoundIds
    39,  // TriggerStoreAndAlter
    38,  // TriggerCondition
    41,  // TriggerConditionFlag
    43,  // TriggerConditionObjectIds
};
static_assert(sizeof storedFrom / sizeof storedFrom[0] ==
              static_cast<size_t>(VersionedField::Count));

}  // namespace

bool StoredIn(VersionedField field, int version) {
  return version >= storedFrom[static_cast<int>(field)];
}

int32_t ReadNarrowed(utilMemBlock& block, VersionedField field, int version) {
  return StoredIn(field, version) ? block.ReadShort() : block.ReadInt();
}

bool ReadNarrowedShort(utilMemBlock& block, VersionedField field, int version, int16_t& value) {
  const int32_t read = ReadNarrowed(block, field, version);
  value = static_cast<int16_t>(read);
  return read >= INT16_MIN && read <= INT16_MAX;
}

int16_t ReadPoolIndex(utilMemBlock& block, int version) {
  if (!StoredIn(VersionedField::PoolIndex, version)) return -1;
  return static_cast<int16_t>(ReadNarrowed(block, VersionedField::PoolIndexNarrow, version));
}

int32_t ReadNarrowByte(utilMemBlock& block, VersionedField field, int version) {
  return StoredIn(field, version) ? block.ReadByte() : block.ReadInt();
}

const char* RegistryText(const VyrData& data, int16_t uniqueId) {
  if (uniqueId < 0 || uniqueId >= data.uniqueIds.count) return nullptr;
  return data.uniqueIds.texts[uniqueId];
}

void WriteUid(utilMemBlock& block, const VyrData& data, int16_t uniqueId, const char* none) {
  const char* text = RegistryText(data, uniqueId);
  block.WriteString(text != nullptr ? text : none);
}

bool ReadTextCopy(utilMemBlock& block, char*& out, utilMemoryCategory category) {
  VYR_TRACE(category);
  const char* text = block.ReadString();
  if (block.Failed()) return false;
  VYR_STRALLOC(out, text, category);
  return out != nullptr;
}

void WriteOptionalText(utilMemBlock& block, const char* text) {
  VYR_TRACE(text);
  block.WriteBool(text != nullptr);
  if (text != nullptr) block.WriteString(text);
}

bool ReadOptionalText(utilMemBlock& block, char*& out, utilMemoryCategory category) {
  VYR_TRACE(category);
  if (!block.ReadBool()) return !block.Failed();
  return ReadTextCopy(block, out, category);
}

bool ReadCount(utilMemBlock& block, int32_t& count, int32_t limit) {
  VYR_TRACE(limit);
  count = block.ReadInt();
  return !block.Failed() && count >= 0 && count <= limit;
}

bool ValidItemNumber(int32_t item, bool noneAllowed) {
  return (item >= 0 && item < ItemTableSize) || (noneAllowed && item == -1);
}
