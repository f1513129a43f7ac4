// The dungeon module: the one object that holds a dungeon. Its settings and
// texts, the resources it adds to the catalogue, its levels, the pool of
// mirror characters, the party, the table of 20000 items, the hall of fame,
// the oracle's hints, the end-game texts and the three run-time queues. The
// game and the editor read and write its fields directly.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "data/ObjectDefinition.h"
#include "data/VyrDataRecords.h"
#include "module/ItemReferences.h"
#include "module/TextCells.h"
#include "module/VyrModuleGraphicsKeys.h"
#include "module/VyrModuleItemRecords.h"
#include "module/VyrModuleRecords.h"
#include "module/VyrModuleResourceRecords.h"
#include "module/VyrModuleTriggerRecords.h"

class VyrConvertText;
class VyrData;
class utilB;
class utilHashTable;
class utilMemBlock;
struct VerifyLevelLink;

// [Text Strings] entries, in key order.
enum TextStringIndex {
  TextSkillFighter = 0,  // to TextSkillFighter + 3
  TextLevel0 = 4,        // LEVEL_0 to LEVEL_15
  TextStatHealth = 20,   // the nine statistic names
  TextCharacterReincarnated = 29,
  TextCharacterResurrected = 30,
  TextCharacterJoinedParty = 31,
  TextCharacterLeftParty = 32,
  TextCharacterLevelUp = 33,
  TextCharacterLevelDown = 34,
  TextSpellUnknown = 35,
  TextSpellFizzles = 36,
  TextSpellFlask = 37,
  TextSpellPractice = 38,
  TextStringCount = 39,
};
static_assert(TextStringCount == 39, "a compiled module stores 39 texts in this order");

constexpr int AudioPartyCount = 9;
// The [Audio - Party] sounds, in key order.
enum AudioPartySound {
  AudioFootstep,
  AudioSleep,
  AudioCharacterDies,
  AudioPartyDies,
  AudioFallDownPit,
  AudioKnockOnWall,
  AudioWalkIntoWall,
  AudioHitByMonster,
  AudioHitByDoor,
};
constexpr int AudioRuneCount = 25;  // runes 1 to 24, then BACK
constexpr int AudioMiscCount = 14;

// The bitmap assignments: eight consecutive ranges of one array, one slot
// per row of the graphics keys.
constexpr int GraphicsCount = GraphicsSlotTotal();
constexpr int GraphicsMenusStart = GraphicsStart(SectionGraphicsMenus);
constexpr int GraphicsFontsStart = GraphicsStart(SectionGraphicsFonts);
constexpr int GraphicsEntranceStart = GraphicsStart(SectionGraphicsEntrance);
constexpr int GraphicsUtilityStart = GraphicsStart(SectionGraphicsUtility);
constexpr int GraphicsInterfaceStart = GraphicsStart(SectionGraphicsInterface);
constexpr int GraphicsInventoryStart = GraphicsStart(SectionGraphicsInventory);
constexpr int GraphicsInventoryBoxesStart = GraphicsStart(SectionGraphicsInventoryBoxes);
constexpr int GraphicsMiscStart = GraphicsStart(SectionGraphicsMisc);

constexpr int ModuleTileCapacity = 10000;
constexpr int HighScoreMethodNameCount = CharacterMethodCount;
constexpr int SectionCount = DungeonSectionCount;
// The largest text, terminator included, that a shown text may fill.
constexpr size_t TextSubstituteCapacity = 10000;

// The starting place of imported champions, in stored order.
struct ImportLocation {
  uint8_t y;  // stored form
  uint8_t x;
  uint8_t level;
  uint8_t facing;
};

class VyrModule {
 public:
  VyrModule(VyrData* data, uint8_t isGame);
  virtual ~VyrModule();
  VyrModule(const VyrModule&) = delete;
  VyrModule& operator=(const VyrModule&) = delete;

  // --- Release (VyrModule.cpp) ---------------------------------------------
  // The dynamic state: party statistics, items, members, levels, the pool,
  // portrait tiles and the queues.
  void FreeDungeonData();
  // The static data: texts, end-game texts, hints, hall of fame, added resources.
  void FreeModuleData();
  // The added wallsets' records and list (the catalogue keeps its copies).
  void FreeAddedWallsets();
  // Frees the character and its portrait pointers and nulls the reference.
  void FreeCharacter(CharacterRecord*& character);
  // In play: the record and its blocks wait, retired, for the world to
  // settle (ReleaseRetired), so that an operation that still holds the
  // member reads that it is gone.
  void RetireCharacter(CharacterRecord*& character);
  // Frees what play retired; only where no operation runs.
  static void ReleaseRetired();
  // Empties the six statistics lists and zeroes time, steps and damage totals.
  void FreeStatsData(PartyRecord& party);

  // --- Compile log, forwarded to the converter -------------------------------
  void WriteToErrorLogCritical(const char* text);
  void WriteToErrorLogWarning(const char* text);
  void ErrorLogSetLineNumber(int32_t line);
  void ErrorLogSetItemNumber(int32_t item);
  void ErrorCantOpenFile(const char* path);
  void WarningReadingFile(const char* path);
  int32_t ErrorLogGetCriticals() const;

  // --- Item table (VyrModuleItems.cpp) ---------------------------------------
  // The highest free slot for a new item of the object, -1 when none is free
  // (or the object is not in the catalogue). The item is in no chain.
  int16_t CreateNewItem(ObjectDefinition* object);
  // Draws the item's random value and makes its per-kind data with defaults.
  void CreateNewItemData(int16_t item);
  void SetItemRequiresUpdate(int16_t item);
  // Appends the item to the cell's chain; nothing for x or y 255.
  void AddItemToTile(int16_t item, uint8_t x, uint8_t y, uint8_t level, uint8_t position,
                     bool correct);
  // Links the item into the cell's chain right after `after`: first for 0,
  // last when the chain lacks `after`. Its tile position and its data stay
  // as they are (no display offsets are drawn).
  void LinkItemOnTileAfter(int16_t item, int16_t after, uint8_t x, uint8_t y, uint8_t level);
  void AddItemToTileAddIt(int16_t item, ObjectDefinition* object, uint8_t x, uint8_t y,
                          uint8_t level, uint8_t position, bool correct);
  // Where a standard object may lie on the cell; other kinds keep the position.
  uint8_t GetSafeTpos(ObjectDefinition* object, uint8_t x, uint8_t y, uint8_t level,
                      uint8_t position);
  // Unlinks the item from the cell's chain; when the cell does not hold it,
  // the cell that does is written back and the item unlinked there.
  void RemoveItemFromTile(int16_t item, uint8_t& x, uint8_t& y, uint8_t& level);
  // The cell whose chain holds the item (or a holder of it, with searchInside);
  // 0, 0, 0 when none does.
  void GetItemXYZ(int16_t item, uint8_t& x, uint8_t& y, uint8_t& level, uint8_t hintX,
                  uint8_t hintY, uint8_t hintLevel, bool searchInside);
  // Whether the item is among the holder's contents at any depth. Every walk
  // ends, even over a loop of holders: an item in such a loop holds itself.
  bool IsItemInContainerOrMonster(int16_t item, int16_t holder);
  // An item is in a containment loop when it holds itself.
  bool IsItemInContainmentCycle(int16_t item);
  // The content or carried place at any depth below the holder that holds
  // the item; null when none does.
  int16_t* FindHoldingPlace(int16_t item, int16_t holder);
  // The place anywhere that holds the item: a party member's slot, the mouse
  // hand, or a content or carried place of any item; null when none does (it
  // lies on a cell's chain, or nowhere).
  int16_t* FindHoldingPlace(int16_t item);
  // The item and everything it holds at any depth, each once, holders before
  // what they hold; empty for a number outside the table.
  std::vector<int16_t> ItemAndHoldings(int16_t item);
  // Whether a cell's chain or a place (FindHoldingPlace) holds the item.
  bool IsItemPlaced(int16_t item);
  // The item whose content or carried places the place lies in; 0 for none.
  int16_t HolderOfPlace(const int16_t* place) const;
  // Play begins: what refers to the items is indexed (ItemReferences.h)
  // until the item table is cleared.
  void IndexItemReferences();
  // Frees the item, what it holds and its slot; with clearReferences, trigger
  // targets naming a freed item become 0. The item must be in no chain.
  void DestroyItem(int16_t item, bool clearReferences);
  void DestroyItemData(int16_t item);
  void DestroyItemCrossReference(int16_t item);
  // The trigger of a floor or wall item, null for any other item or none.
  TriggerRecord* ItemTrigger(int16_t item) const;
  // Whether the item is in the exclusion list the module holds now.
  bool IsItemExcluded(int16_t item) const;
  // Frees a level record with its maps and texts, and nulls the pointer.
  static void FreeLevel(LevelRecord*& level);

  // --- Compiled modules and saved games (VyrModuleLoad.cpp) ------------------
  // Loaders answer 0 loaded, 1 cannot open, 2 out of memory, 3 corrupt (a
  // checksum mismatch or a block that does not hold together), 8 a file of
  // the wrong type or an unsupported version. A text module answers what the
  // text compile answers, leaving the cells under its walls as cells says.
  int LoadModule(const char* path, TextCells cells = TextCells::Compiled);
  int LoadSavedGame(const char* path);
  int LoadBinaryFile(const char* path, bool isSave);
  // The same from a bundle already in memory; its packed blocks are expanded in place.
  int LoadBinaryBundle(const utilB& bundle, bool isSave);
  // The blocks of a compiled file, expanded; null where the file lacks one. A
  // saved game has no resources block.
  struct BinaryBlocks {
    utilMemBlock* header = nullptr;
    utilMemBlock* resources = nullptr;
    utilMemBlock* party = nullptr;
    utilMemBlock* state = nullptr;
  };
  // The same from blocks already expanded, each read from its start, for a
  // version that GetFileVersion gives.
  int LoadBinaryBlocks(const BinaryBlocks& blocks, int version, bool isSave);
  // Both answer 0 written, 1 not written (the old file is then untouched,
  // saveError says why).
  int SaveModuleFile(const char* path);
  int SaveGameFile(const char* path);

  // --- Block sections; readers answer false for a malformed section ----------
  // Header (VyrModuleSaveHeader.cpp).
  void WriteModuleHeader(utilMemBlock& block);
  void WriteSaveHeader(utilMemBlock& block);
  bool DIOLRH(utilMemBlock& block, int version);
  bool DIOLSH(utilMemBlock& block, int version);
  // Module-added resources (VyrModuleSaveResources.cpp).
  bool WriteNewResources(utilMemBlock& block);
  bool DIOLAN(utilMemBlock& block, int version);
  // Older modules store no playlists but get one default playlist.
  bool AddOldPlaylist();
  // The wallset list: among the resources, or among the options in older modules.
  bool ReadWallsetList(utilMemBlock& block, int version);
  // Party and portraits (VyrModuleSaveParty.cpp). Without resolve, references
  // stay none and the members take their hand bitmaps, methods and bones from
  // the pool; the record is then the caller's to free (FreeCharacter,
  // FreeStatsData).
  bool WriteParty(utilMemBlock& block);
  bool DIOLP(utilMemBlock& block, int version, PartyRecord& record, bool resolve);
  // The unique ID a member read into the party record gets (party block).
  int16_t MemberUniqueID(const char* stored, const PartyRecord& reading, int16_t slot);
  // Whether a pool character or a member of the module's party holds the unique ID.
  bool CharacterHoldsUniqueID(int16_t uniqueId) const;
  bool WTMP(utilMemBlock& block, const CharacterRecord& character);
  bool RFMP(utilMemBlock& block, CharacterRecord& character, int version);
  // Levels, the pool and the queues (VyrModuleSaveState.cpp).
  bool WriteLevels(utilMemBlock& block);
  bool WriteMirrorCharacters(utilMemBlock& block);
  void WriteQueues(utilMemBlock& block);
  bool DIOLL(utilMemBlock& block, int version);
  bool DIOLM(utilMemBlock& block, int version);
  bool DIOLQ(utilMemBlock& block, int version);
  // Hall of fame, hints and options (VyrModuleSaveOptions.cpp).
  void WriteHighScores(utilMemBlock& block);
  void WriteHints(utilMemBlock& block);
  void WriteOptions(utilMemBlock& block);
  bool DIOLHST(utilMemBlock& block, int version);
  bool DIOLH(utilMemBlock& block, int version);
  bool DIOLO(utilMemBlock& block, int version);
  // Items (VyrModuleSaveItems.cpp).
  void WriteItems(utilMemBlock& block);
  bool DIOLI(utilMemBlock& block, int version);

  // --- Peeks at an opened bundle (VyrModulePeek.cpp) ---------------------------
  // Texts are the caller's (category 1). All answer false for a bundle
  // without the block or with a malformed one.
  bool DIOLPDD(const utilB& bundle, char*& moduleName, int32_t& quest, int32_t& moduleRating);
  bool DIOLPSN(const utilB& bundle, char*& moduleName, char*& description);
  bool DIOLPP(const utilB& bundle, PartyRecord& record);
  // Each array holds one byte per hint of the loaded module, cleared by the caller.
  bool DIOLPHF(const utilB& bundle, uint8_t* creatureFlags, uint8_t* locationFlags,
               uint8_t* objectFlags, int version);
  // Whether the hint applies at the party's cell.
  bool MonsterHintApplies(const MonsterHint& hint) const;
  bool DungeonHintApplies(const LocationHint& hint) const;
  bool ObjectHintApplies(const ObjectHint& hint) const;

  // --- Tile queries (VyrModuleTiles.cpp) -------------------------------------
  bool IsTileARealWall(uint8_t x, uint8_t y, uint8_t level);
  // Whether a wall item of the type stands on the cell where the compile
  // takes it: a cell drawn as a wall, or any cell for a type that changes
  // the wallset. The verifier warns of any other; random content uses it.
  bool MayWallItemStandOn(const ObjectDefinition& object, uint8_t x, uint8_t y, uint8_t level) const;
  bool IsTileAWallOrPillar(uint8_t x, uint8_t y, uint8_t level);
  bool IsTileAWallOrPillarNotReflector(uint8_t x, uint8_t y, uint8_t level);
  bool IsTileBlocked(uint8_t x, uint8_t y, uint8_t level);
  bool IsTileBlockedOrStairs(uint8_t x, uint8_t y, uint8_t level);
  bool IsTileBlockedForRangedAttack(uint8_t x, uint8_t y, uint8_t level);
  bool DoesThisItemBlock(int16_t item);
  bool IsTileBlockedToMonster(ObjectDefinition* monster, uint8_t x, uint8_t y, uint8_t level,
                              uint8_t position, uint8_t numberPerTile, bool doorFlag);
  bool IsSubTileBlockedToMonster(ObjectDefinition* monster, uint8_t x, uint8_t y, uint8_t level,
                                 uint8_t position);
  bool IsTileFreeForMonster(ObjectDefinition* monster, uint8_t x, uint8_t y, uint8_t level,
                            uint8_t position, uint8_t numberPerTile);
  int MonstersOnTile(uint8_t x, uint8_t y, uint8_t level);
  int16_t GetTopStdObject(uint8_t x, uint8_t y, uint8_t level, uint8_t position,
                          bool skipFlying);
  int16_t GetTopStdObjectVisible(uint8_t x, uint8_t y, uint8_t level, uint8_t position,
                                 bool skipFlying);
  int16_t GetTopAlcove(uint8_t x, uint8_t y, uint8_t level, uint8_t position);
  int16_t GetDoor(uint8_t x, uint8_t y, uint8_t level);
  int16_t GetTable(uint8_t x, uint8_t y, uint8_t level);
  int16_t GetPillar(uint8_t x, uint8_t y, uint8_t level);
  int16_t GetHolder(uint8_t x, uint8_t y, uint8_t level);
  int16_t GetTopMonster(uint8_t x, uint8_t y, uint8_t level, uint8_t position, bool skipFlying);
  int16_t GetTallestMonster(uint8_t x, uint8_t y, uint8_t level);
  // The inner cell holding a party's-tile wall item, scanning level by
  // level, column by column; the last such cell wins. False when none does.
  bool FindPartysTile(uint8_t& x, uint8_t& y, uint8_t& level);

  // --- Party members, shops and containers (VyrModuleMembers.cpp, VyrModuleShops.cpp)
  // The living placed members by marching position; the others null.
  void GetMemberPositions(CharacterRecord* out[PartySlotCount]);
  CharacterRecord* GetMemberInTilePos(int corner);
  int GetSafeMemberNo(const CharacterRecord* member) const;
  int GetMemberAttackDirection(const CharacterRecord* member) const;
  int GetMemberAttackPosition(const CharacterRecord* member) const;
  int GetMemberTilePosition(const CharacterRecord* member) const;
  int16_t GetMonsterInFront(const CharacterRecord* member);
  int16_t GetDoorInFront(const CharacterRecord* member);
  int16_t GetPillarOrTableInFront(const CharacterRecord* member);
  void GetTileInFront(const CharacterRecord* member, uint8_t& x, uint8_t& y, uint8_t& level) const;
  bool IsItemThrowable(int16_t item) const;
  bool DoesItemShoot(int16_t item) const;
  // The kinds of monster ahead of the party, written into text (size bytes).
  const char* GetScrollCreatureText(char* text, size_t size);
  void CopyHSTableEntry(HighScoreEntry& destination, const HighScoreEntry& source);
  bool DoesItemFitInContainer(int16_t item, int16_t container) const;
  // Whether a container of the CONTAINER kind (1 tiny to 5 huge, then the
  // special kinds 6 arrows to 16 valuables) takes items of the type.
  static bool DoesObjectFitInContainerKind(const ObjectDefinition& object, int32_t kind);
  int32_t GetStockOnShopCounter(int16_t counter, bool take, uint8_t* position);
  int32_t GetCurrencyOnShopCounter(int16_t counter, bool take, uint8_t* position);
  void PutCurrencyOnShopCounter(int16_t counter, int32_t amount, uint8_t position);

  // --- Statistics, loads and time (VyrModuleStats.cpp) -----------------------
  void CalculateLevel(CharacterRecord* character);
  void CalculateAllStats(CharacterRecord* character);
  void BoostStats(CharacterRecord* character, const ObjectDefinition* object);
  void CalculateLoad(CharacterRecord* character);
  int32_t CalculateLoadItem(int16_t item) const;
  void CalculateMaxLoad(CharacterRecord* character);
  int32_t CalculateRunesHeld() const;
  void CalculateTimeTaken(int32_t& days, int32_t& hours, int32_t& minutes, int32_t& seconds) const;
  void CalculateTimeLeft(int32_t& days, int32_t& hours, int32_t& minutes, int32_t& seconds) const;
  void SetWallState(uint8_t x, uint8_t y, uint8_t level);

  // --- Texts and conditions (VyrModuleText.cpp, VyrModuleConditions.cpp) -----
  // Writes the source with its placeholders replaced into out, at most
  // size bytes with the terminator; answers out.
  char* TextSubstitute(char* out, const char* source, int16_t item, bool placeholderMode,
                       size_t size = TextSubstituteCapacity);
  bool ConditionEvaluate(const TriggerRecord& trigger, int32_t value, uint8_t x, uint8_t y,
                         uint8_t level, uint8_t facing, const CharacterRecord* member);
  int32_t ConditionGetParam(uint8_t kind, int32_t stored, int32_t value, uint8_t x, uint8_t y,
                            uint8_t level, uint8_t facing, const CharacterRecord* member);
  int32_t ConditionGetItemValue(const char* identifier);

  // --- Party rating (VyrModuleRating.cpp) --------------------------------------
  long double CalculatePartyRating(CharacterRecord* a, CharacterRecord* b, CharacterRecord* c,
                                   CharacterRecord* d);
  long double CalculateMirrorCharactersRating();
  long double VaryPartyRating(int& i0, int& i1, int& i2, int& i3);
  // Sets rating after a compile: the mirror characters' best, or the maximum
  // (with a warning in the compile log) when there are none.
  void SetDungeonRating();

  // --- Module resources (VyrModuleResources.cpp) -----------------------------
  // Each puts a module resource into the catalogue: ADD creates an entry,
  // REPLACE keeps the entry of that unique ID's old contents as its newest
  // backup. Bitmaps and sounds first read their file when the record holds no
  // bytes yet. Problems are logged as critical errors.
  void AddModuleBitmap(ModuleBitmapRecord* record);
  void AddModuleAnimation(ModuleBitmapRecord* record);
  void AddModuleSound(ModuleSoundRecord* record);
  void AddModulePlaylist(ModuleSoundRecord* record);
  void AddModuleObject(ModuleObjectRecord* record);
  void AddModuleMethod(ModuleMethodRecord* record);
  void AddModuleWallset(ModuleWallsetRecord* record);
  void AddModuleSpell(ModuleSpellRecord* record);
  // Each undoes its add (the newest backup comes back, or the added entry
  // goes), empties the module's list entries naming the record and frees it.
  void RemoveModuleBitmap(ModuleBitmapRecord* record);
  void RemoveModuleSound(ModuleSoundRecord* record);
  void RemoveModuleSpell(ModuleSpellRecord* record);

  // --- Unique IDs (VyrModuleUniqueIDs.cpp) ------------------------------------
  // The pool index of the character with that unique ID, -1 when none.
  int16_t GetCharFromUniqueID(const char* text, bool report);
  // Each copies the entry's unique-ID text, or "NULL" for none, into the
  // buffer of that size (cut short to fit) and answers the buffer.
  char* SMTGetSafeSound(char* buffer, size_t size, const SoundDefinition* sound) const;
  char* SMTGetSafeBitmap(char* buffer, size_t size, const BitmapDefinition* bitmap) const;
  char* SMTGetSafeBitmapNo(char* buffer, size_t size, int16_t number) const;
  char* SMTGetSafeObjectNo(char* buffer, size_t size, int16_t number) const;
  char* SMTGetSafeWallsetNo(char* buffer, size_t size, int16_t number) const;
  char* SMTGetSafeMethodNo(char* buffer, size_t size, int16_t number) const;

  // --- After a load (VyrModuleFixRefs.cpp) ------------------------------------
  // Resolves the object references the added methods, spells and objects
  // still hold as texts, in the module's records and the catalogue's copies.
  void FixTempObjectRefs();
  // Derives every level's drawn map (and solid map) from the floor items
  // that are fake, illusory or invisible walls.
  void FixRealDrawWalls();

  // --- Helpers shared by the module's parts ----------------------------------
  // The item's object definition, null for a free slot or an unknown object.
  ObjectDefinition* ItemObject(int16_t item) const;
  // The wallset the level is drawn with: its own, or the first wallset when
  // it names none or the level is missing.
  WallsetDefinition* LevelWallset(uint8_t level) const;
  // The cell's first item, 0 outside the levels.
  int16_t FirstItemOnTile(uint8_t x, uint8_t y, uint8_t level) const;
  // The next item of a chain walk: 0 at the end, at a free slot, at a number
  // outside the table, or once the walk has taken as many steps as the table
  // has slots (a looped chain).
  int16_t NextOnChain(int16_t item, int& steps) const;
  // The cell's first-item field, null outside the levels.
  int16_t* CellHead(uint8_t x, uint8_t y, uint8_t level);
  // The content places of a container or the carried places of a monster
  // (0 for an empty place) and their count; null with a count of 0 for any
  // other item.
  int16_t* ItemHoldings(int16_t item, int& count) const;

  // --- Defaults of missing sections (VyrModuleDefaults.cpp) ----------------
  // Each fills its section with the values of a new dungeon and marks the
  // section read. The editor's New command uses them too.
  void DungeonIONewMainData();
  void DungeonIONewWallsets();
  void DungeonIONewDescription();
  void DungeonIONewTextStrings();
  void DungeonIONewAudioParty();
  void DungeonIONewAudioRunes();
  void DungeonIONewAudioMisc();
  void DungeonIONewGraphicsMenus();
  void DungeonIONewGraphicsFonts();
  void DungeonIONewGraphicsUtility();
  void DungeonIONewGraphicsEntrance();
  void DungeonIONewGraphicsInterface();
  void DungeonIONewGraphicsInvent();
  void DungeonIONewGraphicsInventBoxes();
  void DungeonIONewGraphicsMisc();
  // The default wallset's bitmap of a slot (-1 for none), and all its slots
  // but the unique ID and the first element with its alternate; the wallsets
  // of older modules take them where their files store none.
  int16_t DefaultWallsetBitmap(int slot);
  void FillDefaultWallset(int16_t* slots);

  // --- Verifier (VyrModuleVerify*.cpp) ----------------------------------------
  // Every check in its order; what the compile and the editor's Verify run.
  void VerifyDungeon();
  // Missing sections get their defaults or their empty states.
  void VerifyDungeonSections();
  void VerifyDungeonSounds();
  void VerifyDungeonPlaylists();
  void VerifyDungeonBitmaps();
  void VerifyDungeonAnimations();
  void VerifyDungeonMethods();
  void VerifyDungeonSpells();
  void VerifyDungeonObjects();
  void VerifyDungeonObjectsCommon(const ObjectDefinition* object);
  void VerifyDungeonCharacters();
  // Levels, identifiers, the pool, the party's places and every placed item.
  // Moves an entrance or import place outside the dungeon back inside and
  // draws new places in the picture for the contents of containers.
  void VerifyDungeonLayout();
  // Text limits, and the scalings and sizes of the catalogue's graphics.
  void VerifyDungeonOther();
  void VerifyMonster(int16_t item, uint8_t x, uint8_t y, uint8_t level);
  void VerifyDoor(int16_t item, uint8_t x, uint8_t y, uint8_t level);
  void VerifyFloor(int16_t item, uint8_t x, uint8_t y, uint8_t level);
  void VerifyWall(int16_t item, uint8_t x, uint8_t y, uint8_t level);
  // x 255 for an item held by a monster, a container or a release trigger.
  void VerifyStandard(int16_t item, uint8_t x, uint8_t y, uint8_t level);
  void VerifySpell(int16_t item, uint8_t x, uint8_t y, uint8_t level);
  void VerifyCloud(int16_t item, uint8_t x, uint8_t y, uint8_t level);

  // --- Verifier helpers (VyrModuleVerifyChecks.cpp) ---------------------------
  // 0 for a null text, else 1 plus the number of backslashes.
  static int VerifyNumberOfLines(const char* text);
  // The length of the longest line after substitution, copied into line
  // (size bytes); the first wins among equals.
  int VerifyLongestLine(const char* text, char* line, size_t size);
  void VerifyGraphicSizeEx(int16_t bitmap, int width, int height, const char* name,
                           bool critical);
  void VerifyGraphicSize(const BitmapDefinition* bitmap, int width, int height, const char* name,
                         bool critical);
  void VerfiyGraphicScalings(const char* name, int16_t bitmap, int expected);
  // Fills result (size bytes) with what is wrong with the action's objects,
  // the empty text when nothing is.
  void VerifyActionObjectByIndex(char* result, size_t size, int16_t subject, int16_t action,
                                 int16_t primary, int16_t secondary);
  void VerifyActionObject(char* result, size_t size, int16_t subject,
                          const ActionDefinition* action, const ObjectDefinition* primary,
                          const ObjectDefinition* secondary);
  // The same for what the action's handler cannot take alone
  // (data/ActionObjectNeeds.h), which the world refuses in play.
  void VerifyActionObjectTaken(char* result, size_t size, int16_t subject, int16_t action,
                               int16_t primary, int16_t secondary);
  // A finding made from a format of any length.
  void VerifyReport(bool critical, const char* format, ...) __attribute__((format(printf, 3, 4)));
  // The registry text of a unique-ID index, "NULL" for none.
  const char* VerifyIdText(int16_t uniqueId) const;
  const char* VerifyObjectIdText(int16_t object) const;
  const char* VerifyBitmapIdText(int16_t bitmap) const;

  // --- Fields -----------------------------------------------------------------
  VyrData* data;
  VyrConvertText* converter;
  uint8_t isGame;
  char* name;
  char* author;
  char* date;
  char* title;
  char* body;
  char* credit;
  int32_t questNumber;
  int32_t rating;
  int32_t difficulty;
  uint8_t restrictRunes;
  uint8_t restrictSaves;
  int32_t maxPartySize;
  uint8_t autoEquip;
  int32_t maxTime;
  int32_t reincarnateStats;
  int32_t reincarnateAttrs;
  int32_t damageTakenFactor;
  int32_t damageDealtFactor;
  char* saveDescription;
  PartyRecord party;
  ImportLocation importTo;
  char* textStrings[TextStringCount];
  SoundDefinition* audioParty[AudioPartyCount];
  SoundDefinition* audioRunes[AudioRuneCount];
  SoundDefinition* audioMisc[AudioMiscCount];
  uint8_t entranceLoops;
  uint8_t entranceDoorLoops;
  BitmapDefinition* graphics[GraphicsCount];
  ModuleBitmapRecord** addedBitmaps;
  int16_t addedBitmapCount;
  ModuleBitmapRecord** addedAnimations;
  int16_t addedAnimationCount;
  ModuleWallsetRecord** addedWallsets;
  int16_t addedWallsetCount;
  ModuleSoundRecord** addedSounds;
  int16_t addedSoundCount;
  ModuleSoundRecord** addedPlaylists;
  int16_t addedPlaylistCount;
  ModuleMethodRecord** addedMethods;
  int16_t addedMethodCount;
  ModuleObjectRecord** addedObjects;
  int16_t addedObjectCount;
  ModuleSpellRecord** addedSpells;
  int16_t addedSpellCount;
  TileDefinition* moduleTiles[ModuleTileCapacity];
  int16_t moduleTileCount;
  LevelRecord** levels;
  int32_t levelCount;
  CharacterRecord** characters;
  int16_t characterCount;
  ItemRecord items[ItemTableSize];
  // How often each slot has been freed: a number kept across a call that may
  // free items still names the same item only while this is unchanged.
  uint16_t itemGenerations[ItemTableSize] = {};
  // Where the items are referred to from, once play has begun.
  ItemReferences references;
  // Counts every change of any cell's chain (an item linked, unlinked or
  // destroyed): a walk that saw the count unchanged knows its chain is too.
  uint32_t chainChanges = 0;
  int16_t lastIdentifierSlot;
  HighScoreEntry highScores[HighScoreCount];
  int32_t endOfGame;  // 0 none, 1 fuse, 2 escape
  EndGameText endGameTexts[EndGameTextCount];
  HintRecord creatureIntroHint;
  MonsterHint** creatureHints;
  int32_t creatureHintCount;
  LocationHint** locationHints;
  int32_t locationHintCount;
  ObjectHint** objectHints;
  int32_t objectHintCount;
  HintRecord** activeHints;
  int32_t activeHintCount;
  SoundQueueNode* soundQueue;
  PlayingQueueNode* playingQueue;
  TriggerQueueNode* triggerQueue;
  uint8_t loadedFromSave;
  int32_t compileCriticals;
  // Why the last save (SaveModuleFile, SaveGameFile) that failed did: the
  // system's error number of a portrait the host could not make or of the
  // file's write; 0 when none is known.
  int saveError = 0;
  // The compiled module file this module was last read from (LoadModule) or
  // written to (SaveModuleFile), known by the digest of the bytes read or
  // written (FileDigestAdd); unknown after a text compile until its module
  // is written.
  bool moduleFileKnown = false;
  uint64_t moduleFileDigest = 0;
  uint8_t sectionDefined[SectionCount];
  // The editor's cut-and-copy pile while it saves or verifies: items that lie
  // on no tile and are no part of the dungeon (ItemExclusionScope); not owned.
  int16_t* writerExclusions;
  int32_t writerExclusionCount;

  // The named ranges of graphics.
  BitmapDefinition** graphicsMenus() { return graphics + GraphicsMenusStart; }
  BitmapDefinition** graphicsFonts() { return graphics + GraphicsFontsStart; }
  BitmapDefinition** graphicsEntrance() { return graphics + GraphicsEntranceStart; }
  BitmapDefinition** graphicsUtility() { return graphics + GraphicsUtilityStart; }
  BitmapDefinition** graphicsInterface() { return graphics + GraphicsInterfaceStart; }
  BitmapDefinition** graphicsInventory() { return graphics + GraphicsInventoryStart; }
  BitmapDefinition** graphicsInventoryBoxes() { return graphics + GraphicsInventoryBoxesStart; }
  BitmapDefinition** graphicsMisc() { return graphics + GraphicsMiscStart; }

 private:
  // Compiled-file helpers: a member read by the party or pool reader, the
  // hint squares.
  bool ReadPartyMember(utilMemBlock& block, int version, CharacterRecord& character,
                       bool resolve);
  bool ReadPoolCharacter(utilMemBlock& block, int version, CharacterRecord& character);
  // Hand bitmap, methods and bones that are still none get the defaults.
  void ApplyCharacterDefaults(CharacterRecord& character);
  bool ChainHoldsObjectInSquare(int16_t object, int x0, int x1, int y0, int y1,
                                bool wallSides) const;
  // Logs a critical error made from a format of any length.
  void ReportCritical(const char* format, ...) __attribute__((format(printf, 2, 3)));
  // The registry text of a unique-ID index, null for none.
  const char* UniqueIDText(int16_t uniqueId) const;
  // Module resources: the file's bytes into a record that has none yet; the
  // entry a REPLACE names, backed up; giving back the catalogue entry a
  // module resource added or replaced.
  void LoadResourceFile(const char* path, uint8_t*& bytes, int32_t& size,
                        utilMemoryCategory category, const char* cannotOpen, const char* noPath);
  BitmapDefinition* ReplacedBitmap(int16_t uniqueId);
  SoundDefinition* ReplacedSound(int16_t uniqueId);
  SpellDefinition* ReplacedSpell(int16_t uniqueId);
  void GiveBackBitmap(int16_t uniqueId);
  void GiveBackSound(int16_t uniqueId);
  void GiveBackSpell(int16_t uniqueId);
  // Verifier parts (VyrModuleVerifyLayout.cpp, VyrModuleVerifyItems.cpp).
  void VerifyTriggerTargets(int16_t item, const TriggerRecord& trigger, bool floor);
  bool VerifyChainHas(uint8_t x, uint8_t y, uint8_t level, int flag);
  // The matching cell of (x, y) of the level on the other level (stored
  // form, may lie outside it), and whether one of its items has the flag.
  bool VerifyMatchHas(uint8_t x, uint8_t y, uint8_t level, int otherLevel, int flag, int& matchX,
                      int& matchY);
  // Stairs or a ladder of the type on the cell: each way leads to a level
  // that is there, onto its match on that level.
  void VerifyLevelLinks(const ObjectDefinition& object, uint8_t x, uint8_t y, uint8_t level,
                        const VerifyLevelLink& link);
  // The item's identifier text, "NULL" for none.
  const char* VerifyItemIdentifier(int16_t item) const;
  // The standard object's own checks, without its contents.
  void VerifyStandardItself(int16_t item, uint8_t x, uint8_t y, uint8_t level);
  void VerifyPartyPlace(uint8_t& x, uint8_t& y, uint8_t& level, const char* levelFormat,
                        const char* placeFormat);
  // Items in use that lie on no tile and that nothing holds, but for the
  // excluded ones.
  void VerifyItemsOnNoTile();
  void VerifyHeldStandard(int16_t item, int16_t holder);

  class VisitSet;
  // The place below the holder that holds the item, null when none does.
  int16_t* HoldingPlace(int16_t holder, int16_t item, VisitSet& visited);
  // The per-kind parts of destruction: each frees the item's own records.
  void DestroyItemAlone(int16_t item, bool clearReferences);
  void DestroyItemMonster(int16_t item);
  void DestroyItemDoor(int16_t item);
  void DestroyItemFloor(int16_t item);
  void DestroyItemWall(int16_t item);
  void DestroyItemStandard(int16_t item);
  void DestroyItemSpell(int16_t item);
  void DestroyItemCloud(int16_t item);
  // In play a holder may still point into an item's blocks (its places
  // above all) when the item is destroyed: they wait, retired, until the
  // world settles. Out of play they go at once.
  template <typename T>
  void LetItemBlockGo(T*& block);
  bool UnlinkFromCell(int16_t item, uint8_t x, uint8_t y, uint8_t level);
  bool ChainHolds(uint8_t x, uint8_t y, uint8_t level, int16_t item) const;
  // Finds an inner cell of the level whose chain holds the item, or with
  // inside given, holds a holder of it.
  bool LevelHolds(uint8_t level, int16_t item, VisitSet* inside, uint8_t& x, uint8_t& y);
  void FreeHints(HintRecord**& hints, int32_t& count, bool singlePage);
  // Every slot free, owning nothing; what the slots owned is freed before.
  void ClearItemTable();
  // Chain walks of the tile queries (VyrModuleTiles.cpp).
  template <typename Visit>
  int16_t FindOnTile(uint8_t x, uint8_t y, uint8_t level, Visit visit);
  template <typename Accept>
  int16_t FindLastOnTile(uint8_t x, uint8_t y, uint8_t level, Accept accept);
  bool IsPartysTile(uint8_t x, uint8_t y, uint8_t level) const;
  int16_t ActionNumber(int slot) const;
  // Whether one of the monster's ranged methods gets it through a shut door.
  bool OpensDoorOn(const ObjectDefinition* monster, uint8_t x, uint8_t y, uint8_t level);
  bool OperatedByMonsters(int16_t operatedBy, int16_t monsterNumber) const;
};

// The item number of an item identifier of the dungeon text, numbering new
// identifiers on first mention: 0 for "NULL" and "0", -1 (reported) when no
// slot is left. The table lives while the items are read.
int16_t GetItemnoFromIdentifier(VyrConvertText* converter, utilHashTable* table,
                                ItemRecord* items, int16_t& lastIdentifierSlot,
                                const char* identifier);

// Compiled files are named by identifiers of a five-character prefix and two
// digits of the version.
// Asked before a resource file a dungeon text names is read, with the path
// as it is opened; false refuses it, which is then a file that cannot be
// opened. Null, as at start, reads every file. Tools set it to keep their
// outputs from being read as inputs.
using VyrResourceFileCheck = bool (*)(const char* path);
void SetResourceFileCheck(VyrResourceFileCheck check);

// Whether the name ends in "txt", in any case.
bool IsFileText(const char* name);
// The path with its last three characters replaced by the ending, as the
// files beside a dungeon's own are named (the log, the compiled module, the
// saved games); a shorter path is replaced whole.
std::string FilePathWithEnding(const char* path, const char* ending);
// Whether the identifier is a saved game's (of any version).
bool IsSavedGameIdentifier(const char* identifier);
// Whether the file opens as a bundle whose identifier is a saved game's.
bool IsSavedGameFile(const char* path);
// The version of one of the accepted identifiers, else -1.
int GetFileVersion(const char* identifier);
bool IsFileVersionSupported(const char* identifier);
