// The converter of the dungeon text: the one object through which every
// reader of dungeon text (and every reader of unique IDs in binary files)
// turns text into numbers and reports what is wrong with it. It keeps no
// reader of its own: the token stream works on the caller's open reader.
#pragma once

#include <cstddef>
#include <cstdint>

#include "data/VyrDataFoodWater.h"
#include "data/VyrDataInjuries.h"

class VyrData;
class VyrErrorLog;
class utilFileConfig;
class ConvertModuleQueries;
struct ConvertKeyword;
struct ConvertOption;
struct ConversionRecord;
struct ConversionRefTexts;
struct ExperienceLevel;
struct ConditionKeyword;
struct ObjectDefinition;
struct ObjectRefTexts;
struct SoundDefinition;

constexpr int ConvertValueCount = 16;
constexpr int ConvertBufferSize = 10000;

// Frames of an animation, sounds of a playlist, the six spell sounds and
// times, the methods of one attribute, the bitmaps of an info screen.
constexpr int ConvertFrameCount = 32;
constexpr int ConvertPlaylistCount = 16;
constexpr int ConvertSpellSoundCount = 6;
constexpr int ConvertMethodCount = 3;
constexpr int ConvertInfoScreenBitmapCount = 5;

// Targets of a trigger, items a monster carries, items a container holds.
constexpr int ConvertTargetCount = 8;
constexpr int ConvertCarriedCount = 8;
constexpr int ConvertHeldCount = 16;

// The ranges of the values the converters take; what is outside is
// clamped. The editor's text writer keeps to them, so that what it writes
// reads back as written.
struct ConvertRange {
  int32_t least;
  int32_t most;
};
// The most inner cells a level has a side: the dungeon text's, the editor's
// and vyrtool's limit.
constexpr int32_t ConvertLevelSideMost = 200;
// A coordinate of a LOCATION, a DESTINATION or a party's place, and its level.
constexpr ConvertRange ConvertPlaceRange = {0, ConvertLevelSideMost};
// The solid cells a level is stored with on every side.
constexpr int32_t ConvertLevelBorder = 5;
// A level's OFFSET as written: stored with the border added in 16 bits, so
// a short's top less the border is the most that comes back as written.
constexpr ConvertRange ConvertLevelOffsetRange = {-32767, 32767 - ConvertLevelBorder};
// A character's STATS (whole points), ATTRS, HIDDEN rates and OTHER values.
constexpr ConvertRange ConvertHealthRange = {1, 999};
constexpr ConvertRange ConvertStaminaRange = {1, 999};
constexpr ConvertRange ConvertManaRange = {0, 999};
constexpr ConvertRange ConvertAttributeRange = {1, 255};
constexpr ConvertRange ConvertRateRange = {1, 9999};
constexpr ConvertRange ConvertFoodRange = {-1, FoodAndWaterMost};
constexpr ConvertRange ConvertInjuryRange = {0, InjuryAll};

// The options of a wall, hidden or floor trigger, handed on to the trigger
// the items section builds. The caller sets the defaults; an option that is
// absent leaves its field alone.
struct ConvertTriggerOptions {
  uint8_t destroyItem;
  uint8_t storeItem;
  uint8_t disableSelf;
  uint8_t constantWeight;
  int16_t delay;
  uint8_t probability;
  uint8_t alterLocation;  // 0 none
  int16_t sound;          // -1 none
  uint8_t state;
  // Floor triggers: the text after DIRECTION:, valid until the next split.
  const char* direction;
};

// The five condition fields of a trigger: operand kinds 1 number, 2 item
// value, 3 triggering member, 4 party, 5 character, 6 object definition.
struct ConvertCondition {
  uint8_t kindA;
  int32_t valueA;
  uint8_t operation;  // code of the operator keyword table
  uint8_t kindB;
  int32_t valueB;
};

// The experience classes of a character.
constexpr int ConvertSkillCount = 4;
constexpr int ConvertCharacterAttributeCount = 6;

// Returned in place of a token; constant texts the caller must not change.
extern const char* const ConvertNoMoreStrings;
extern const char* const ConvertEndOfSection;

class VyrConvertText {
 public:
  explicit VyrConvertText(VyrData* owner);
  virtual ~VyrConvertText();
  VyrConvertText(const VyrConvertText&) = delete;
  VyrConvertText& operator=(const VyrConvertText&) = delete;

  // --- Error log ---------------------------------------------------------
  // Closes any open log, then opens one over the owner's log callbacks.
  void OpenErrorLog(const char* argument, bool enabled);
  void CloseErrorLog();
  // Both drop the message while no log is open.
  void WriteToErrorLogCritical(const char* text);
  void WriteToErrorLogWarning(const char* text);
  void ErrorLogSetLineNumber(int line);
  void ErrorLogSetItemNumber(int item);
  void ErrorCantOpenFile(const char* path);
  void WarningReadingFile(const char* path);
  int ErrorLogGetCriticals() const;

  // --- Token stream over the caller's open reader --------------------------
  // Tokens on the next line, 0 for none (with a warning), -1 at the end.
  int GetNextLine(utilFileConfig* file);
  const char* PeekNextString(utilFileConfig* file);
  const char* GetNextString(utilFileConfig* file);
  // Reports the first surplus token of the line.
  void EndOfLine(utilFileConfig* file);
  // The single token of the next line, or a sentinel.
  const char* GetNextLineString(utilFileConfig* file);
  // The next line is missing or begins with '['.
  bool IsEndOfSection(utilFileConfig* file);
  // The next line is missing or does not begin with "TEXT".
  bool IsEndOfText(utilFileConfig* file);

  // --- Unique-ID registry ----------------------------------------------------
  // The index of the new ID; a duplicate is reported and its index returned;
  // a full registry is reported and gives -1.
  int16_t AddUniqueID(const char* text, int16_t number);
  // Withdraws a module's ID: its slot keeps an empty text, so every other ID
  // keeps its index and the slot is never given again. An unknown ID, or
  // one of the installation's (their sorted order is searched), stays.
  void RemoveUniqueID(const char* text);
  // The ID's index (legacy names included), -1 when absent; reports nothing.
  int16_t GetUIDFromString(const char* text);
  // Fills out with text, or text_2, text_3 ... whichever is free first.
  void SuggestUniqueID(const char* text, char* out, size_t outSize);
  // Catalogue numbers by unique ID: -1 for "-" and "NULL" silently, -1 with
  // a critical message for any other unknown ID.
  int16_t GetBitmapFromUniqueID(const char* text);
  int16_t GetTileFromUniqueID(const char* text);
  int16_t GetObjectFromUniqueID(const char* text);
  int16_t GetMethodFromUniqueID(const char* text);
  int16_t GetSoundFromUniqueID(const char* text);
  int16_t GetSpellFromUniqueID(const char* text);
  int16_t GetActionFromUniqueID(const char* text);
  // No legacy names and no number cache.
  int16_t GetWallsetFromUniqueID(const char* text);

  // --- Attribute syntax: NAME....=(value,value,...) --------------------------
  // The token begins with the name followed by '.' or '='.
  bool CTMatchIdentifier(const char* name, const char* token);
  // Splits the attribute into up to 16 trimmed values (Value(0) ..); the count.
  int CTOptionParseStrings(const char* name, const char* token);
  // The raw text between the brackets (valid until the next call), or
  // "NULL_STRING" for a malformed attribute.
  const char* CTOptionString(const char* name, const char* token);
  // Warns about each pair of equal keys among the first count values.
  void CTCheckForDuplicates(int count);
  // Value i of the last split; the empty text when not filled.
  const char* Value(int index) const;

  // --- Numbers: report a text that is not the number's own form --------------
  int CTInteger(const char* text);
  int16_t CTShort(const char* text);
  uint8_t CTByte(const char* text);
  double CTDouble(const char* text);
  // Clamped into the range.
  int CTIntegerRange(const char* text, int lowest, int highest);
  int16_t CTShortRange(const char* text, int16_t lowest, int16_t highest);
  uint8_t CTByteRange(const char* text, uint8_t lowest, uint8_t highest);
  // Negative values are reported and kept.
  int CTIntegerPositive(const char* text);
  int16_t CTShortPositive(const char* text);
  // CTInteger, CTShort and CTShortPositive, answering whether the text was
  // accepted, so that a caller adds no message of its own to a refused one.
  bool ReadInteger(const char* text, int* value);
  bool ReadShort(const char* text, int16_t* value);
  bool ReadShortPositive(const char* text, int16_t* value);
  // A single-value attribute NAME=(n); 0 for any other count.
  int CTOptionInteger(const char* name, const char* token);
  int16_t CTOptionShort(const char* name, const char* token);
  uint8_t CTOptionByte(const char* name, const char* token);
  int CTOptionIntegerRange(const char* name, const char* token, int lowest, int highest);
  int16_t CTOptionShortRange(const char* name, const char* token, int16_t lowest, int16_t highest);

  // --- Keywords: an unknown text is reported and gives the fallback ----------
  bool CTTrueFalse(const char* text);
  uint8_t CTDirection(const char* text);
  uint8_t CTTilePos(const char* text);
  uint8_t CTDoorState(const char* text);
  bool CTInvisible(const char* text);
  uint8_t CTEndGameCondition(const char* text);
  uint8_t CTReincarnateType(const char* text);
  // TYPE=(x) attributes.
  uint8_t CTShooterDouble(const char* token);
  uint8_t CTSpeechType(const char* token);
  uint8_t CTDamageType(const char* token);
  // Leave the output unchanged on failure.
  void CTSoundScope(const char* name, const char* token, uint8_t* scope);
  void CTActionType(const char* token, uint8_t* type);

  // --- Trigger conditions: CONDITION=(operand,operator,operand) ---------------
  // Fills all five fields, or none on a wrong count.
  void CTCondition(const char* token, ConvertModuleQueries& module, ConvertCondition* condition);
  // One operand: kind and value, kind 1 and value 1 when it is not understood.
  void CTConditionType(const char* operand, ConvertModuleQueries& module, uint8_t* kind,
                       int32_t* value);
  // Each leaves the value as it was when the text names nothing.
  void CTConditionTypeTriggering(const char* text, int32_t* value);
  void CTConditionTypeParty(const char* text, int32_t* value);
  void CTConditionTypeCharacter(const ConvertModuleQueries& module, const char* text,
                                int32_t* value);
  void CTConditionTypeObject(const char* text, int32_t* value);
  // An unknown operator is EQUAL_TO (0), silently.
  uint8_t CTConditionOperation(const char* text);

  // --- Characters: statistics and attributes in tenths, experience in points ---
  // Each leaves its outputs as they were on a wrong count.
  void CTCharStats(const char* token, int32_t* health, int32_t* stamina, int32_t* mana);
  void CTCharExp(const char* token, const ExperienceLevel* table,
                 int32_t experience[ConvertSkillCount]);
  // A level 0.0 .. 15.0 in points; 0 for a level outside.
  int32_t CTExperience(const char* text, const ExperienceLevel* table);
  // A fractional level in points, interpolated in the 16-entry table.
  static int32_t CTConvLogExp(double level, const ExperienceLevel* table);
  // Strength, dexterity, wisdom, vitality, anti-magic, anti-fire.
  void CTCharAttrs(const char* token, int32_t* const attributes[ConvertCharacterAttributeCount]);
  // Anti-hunger, anti-thirst, anti-poison, luck, recovery awake and asleep.
  void CTCharHidden(const char* token, int32_t* const rates[ConvertCharacterAttributeCount]);
  void CTCharOther(const char* token, int32_t* food, int32_t* water, int32_t* poison,
                   int32_t* injuries);
  // All four -1 first unless the count is wrong.
  void CTCharBitmaps(const char* token, int16_t* mirrorPortrait, int16_t* partyPortrait,
                     int16_t* handWeapon, int16_t* handMouse);

  // --- Resources: animations, playlists, wallsets, sounds --------------------
  // Unknown IDs are reported by the lookups and stored as -1.
  // BITMAPS=(b,...) with DELAYS=(BITMAP:n,LOOP:n): frames (-1 for an empty
  // value, which is not counted) and their cumulative end times; times that
  // do not fit are reported naming the animation (ConvertFrameEnds).
  void CTOptionAnimBitmaps(const char* animation, const char* bitmapsToken,
                           const char* delaysToken, int16_t frames[ConvertFrameCount],
                           int16_t frameEnds[ConvertFrameCount], int16_t* frameCount);
  // FRAME=(bitmap,duration), the duration as written; false when the
  // duration was not read as written (the token or its number refused).
  bool CTOptionAnimFrames(const char* token, int16_t* bitmap, int32_t* duration);
  // The end times of frames lasting the durations one after the other, as
  // AnimationFrameEnds stores them; a negative duration or frames lasting
  // longer in all than the end times hold are critical, naming the animation,
  // unless a duration's own reading was refused (refused set): its message
  // already fails the compile, and the rule would name a number the author
  // never wrote.
  void ConvertFrameEnds(const char* animation, const int32_t* durations, int count,
                        int16_t* frameEnds, bool refused);
  // SOUNDS=(s,...): all sixteen set, -1 beyond the list.
  void CTOptionPlaylistSounds(const char* token, int16_t sounds[ConvertPlaylistCount],
                              int16_t* count);
  // WALL_xxx=(main,alternate), ROOF=(4) or FLOOR=(4), SHADE=(bitmap,percent).
  void CTWallSetPair(const char* name, const char* token, int16_t* main, int16_t* alternate);
  void CTWallSetQuad(const char* name, const char* token, int16_t bitmaps[4]);
  void CTWallSetShade(const char* token, int16_t* bitmap, uint8_t* percent);
  // NAME=(sound) or NAME=(sound,TRUE|FALSE): the sound's record (null for
  // none) and whether it loops (by default it does).
  void CTSoundEx(const char* name, const char* token, SoundDefinition** sound, uint8_t* loop);

  // --- Spells and methods ------------------------------------------------------
  // RUNES=(up to three runes): r1 + 16 r2 + 256 r3.
  int32_t CTRunes(const char* token);
  // NAME=(4 digit strings): the 24-bit set of inscribed runes; 0 on a wrong count.
  int32_t CTOptionRunes(const char* name, const char* token);
  // METHODS...=(up to three methods): all three set, -1 beyond the list;
  // untouched for more than three.
  void CTMethods(const char* token, int16_t methods[ConvertMethodCount]);
  void CTMethodsClose(const char* token, int16_t methods[ConvertMethodCount]);
  void CTMethodsRanged(const char* token, int16_t methods[ConvertMethodCount]);
  void CTMethodsMovement(const char* token, int16_t methods[ConvertMethodCount]);
  // SOUNDS=(SUCCESS:s,FAILURE:s).
  void CTMethodSounds(const char* token, int16_t* success, int16_t* failure);
  // CAST_SOUNDS=(6), FAIL_SOUNDS=(6), TIME=(6).
  void CTSpellCastSounds(const char* token, int16_t sounds[ConvertSpellSoundCount]);
  void CTSpellFailSounds(const char* token, int16_t sounds[ConvertSpellSoundCount]);
  void CTSpellTime(const char* token, int16_t times[ConvertSpellSoundCount]);
  // ACTION=(action,object,object). The Ex form keeps the object IDs as texts
  // (tracked, replacing any held) to be resolved once all objects exist.
  void CTAction(const char* token, int16_t* action, int16_t* object1, int16_t* object2);
  void CTActionEx(const char* token, int16_t* action, char** object1, char** object2);

  // --- Info screens ---------------------------------------------------------------
  // BITMAPS=(5 bitmaps) or BITMAP=(b), the other four then -1.
  void CTInfoScreenBitmaps(const char* token, int16_t bitmaps[ConvertInfoScreenBitmapCount]);
  // TIMEOUT=(time,action,object,object,n) and BUTTON=(bitmap,action,object,object,n).
  void CTInfoScreenTimeout(const char* token, int16_t* timeout, int16_t* action, int16_t* object1,
                           int16_t* object2, int32_t* strength);
  void CTInfoScreenButton(const char* token, int16_t* bitmap, int16_t* action, int16_t* object1,
                          int16_t* object2, int32_t* strength);
  // OPTIONS=(FADE_IN:t,FADE_OUT:t,SHOW_MOUSE:b): all three cleared first.
  void CTInfoScreenOptions(const char* token, uint8_t* showMouse, int16_t* fadeIn,
                           int16_t* fadeOut);

  // --- New objects: each writes into a cloned definition ---------------------------
  // Absent attributes leave the cloned values; object IDs that may name
  // objects defined further on are kept as texts in the side record.
  void CTOptionCloneName(const char* token, ObjectDefinition* definition);
  void CTOptionCloneTextInfo1(const char* token, ObjectDefinition* definition);
  void CTOptionCloneTextInfo2(const char* token, ObjectDefinition* definition);
  void CTOptionCloneIcons(const char* token, ObjectDefinition* definition);
  void CTMapIcons(const char* token, ObjectDefinition* definition);
  void CTOptionCloneMonsterBitmaps(const char* token, ObjectDefinition* definition);
  void CTOptionCloneMonsterBitmapsAttackClose(const char* token, ObjectDefinition* definition);
  void CTOptionCloneMonsterBitmapsAttackRanged(const char* token, ObjectDefinition* definition);
  void CTOptionCloneMonsterBitmapsAttackMovement(const char* token, ObjectDefinition* definition);
  void CTOptionCloneDoorBitmaps(const char* token, ObjectDefinition* definition);
  void CTOptionCloneCloudBitmaps(const char* token, ObjectDefinition* definition);
  void CTOptionCloneSpellBitmaps(const char* token, ObjectDefinition* definition);
  void CTOptionCloneStandardBitmaps(const char* token, ObjectDefinition* definition);
  void CTOptionCloneWallBitmaps(const char* token, ObjectDefinition* definition);
  void CTOptionCloneFloorBitmaps(const char* token, ObjectDefinition* definition);
  // BITMAPS_NORTH .. BITMAPS_WEST into that facing's set of 15.
  void CTOptionCloneFloorBitmapsAsymmetric(const char* name, const char* token, int16_t* set);
  void CTOptionCloneDoorSound(const char* token, ObjectDefinition* definition);
  void CTOptionCloneMonsterSounds(const char* token, ObjectDefinition* definition);
  void CTOptionCloneStandardSounds(const char* token, ObjectDefinition* definition);
  void CTOptionCloneSpellSounds(const char* token, ObjectDefinition* definition);
  void CTOptionCloneDoorStyle(const char* token, ObjectDefinition* definition);
  void CTOptionCloneDoorProperties(const char* token, ObjectDefinition* definition);
  void CTOptionCloneFloorProperties(const char* token, ObjectDefinition* definition,
                                    ObjectRefTexts* texts);
  void CTOptionCloneWallProperties(const char* token, ObjectDefinition* definition);
  void CTOptionCloneStandardProperties(const char* token, ObjectDefinition* definition);
  void CTOptionCloneMonsterProperties(const char* token, ObjectDefinition* definition);
  void CTOptionCloneCloudProperties(const char* token, ObjectDefinition* definition);
  void CTOptionCloneSpellProperties(const char* token, ObjectDefinition* definition);
  void CTOptionCloneMonsterDamagedBy(const char* token, ObjectDefinition* definition);
  void CTOptionCloneMonsterStats(const char* token, ObjectDefinition* definition);
  void CTOptionCloneMonsterBody(const char* token, ObjectDefinition* definition,
                                ObjectRefTexts* texts);
  void CTShape(const char* token, ObjectDefinition* definition);
  void CTBonusStats(const char* token, ObjectDefinition* definition);
  void CTBonusExp(const char* token, ObjectDefinition* definition);
  void CTBonusAttrs(const char* token, ObjectDefinition* definition);
  void CTBonusOther(const char* token, ObjectDefinition* definition);
  // NAME=(NEW_OBJECT:o,SOUND:s,ACTION:a,ACTION_OBJECT1:o,...) into one conversion.
  void CTObjectConvert(const char* name, const char* token, ConversionRecord* conversion,
                       ConversionRefTexts* texts);

  // --- Places and sizes: x and y stored plus 5, 255 for none ------------------
  // DESTINATION=(x,y,level) and LOCATION=(x,y,level); outputs unchanged on
  // a wrong count.
  void CTDestination(const char* token, uint8_t* x, uint8_t* y, uint8_t* level);
  void CTLocation(const char* token, uint8_t* x, uint8_t* y, uint8_t* level);
  // The plain list x,y,level,DIRECTION.
  void CTPartyLocation(const char* text, uint8_t* x, uint8_t* y, uint8_t* level,
                       uint8_t* direction);
  // The next three tokens of an item line, -1 for none. A place outside the
  // dungeon is reported and stored as none (255), so the item is not placed;
  // false then, so that the caller can tell it from a line written as none.
  bool CTDungeonCoordinates(utilFileConfig* file, const ConvertModuleQueries& module, uint8_t* x,
                            uint8_t* y, uint8_t* level);
  // OFFSET=(x,y), stored plus 5.
  void CTLevelOffset(const char* token, int16_t* x, int16_t* y);
  // SIZE=(width,height), stored plus 10; the smallest level on a wrong count.
  void CTLevelSize(const char* token, uint8_t* width, uint8_t* height);
  void CTBitmapSize(const char* token, int16_t* width, int16_t* height);
  void CTBitmapPosition(const char* token, int16_t* x, int16_t* y);

  // --- Triggers, teleporters and item lists ------------------------------------
  // TARGET=(id,...): all eight cleared, then up to eight item numbers.
  void CTTargets(const char* token, ConvertModuleQueries& module,
                 int16_t targets[ConvertTargetCount]);
  // OPBY=(object) or OPBY=(object,ON_ONLY|OVER_ONLY|ON_AND_OVER).
  void CTOpBy(const char* token, int16_t* operatedBy, uint8_t* on, uint8_t* over);
  void CTOptionWallTrigger(const char* name, const char* token, ConvertTriggerOptions* options);
  void CTOptionHiddenTrigger(const char* name, const char* token, ConvertTriggerOptions* options);
  void CTOptionFloorTrigger(const char* name, const char* token, ConvertTriggerOptions* options);
  void CTOptionShooter(const char* name, const char* token, int16_t* charge, int16_t* sound,
                       int16_t* rechargeTime);
  void CTOptionTeleporter(const char* name, const char* token, int16_t* sound, uint8_t* rotation,
                          uint8_t* probability);
  void CTOptionMonGen(const char* name, const char* token, int16_t* rechargeTime, int16_t* sound);
  // NUMBERS=(n,...): bit n-1 set for each n; 0 on a wrong count.
  uint8_t CTOptionMonGenNumbers(const char* token);
  // CARRYING=(id,...) and HOLDS=(id,...): the item numbers, outputs beyond
  // the count untouched.
  void CTOptionCarrying(const char* token, ConvertModuleQueries& module,
                        int16_t carried[ConvertCarriedCount]);
  void CTOptionHolds(const char* token, ConvertModuleQueries& module, int capacity,
                     int16_t* contents);
  // STRENGTH=(BASH:n,FIRE:n).
  void CTDoorStrength(const char* token, uint8_t* bash, uint8_t* fire);
  // HEALTH=(n): in tenths, a health of 1 kept at 1.
  int32_t CTOptionHealth(const char* token);

  VyrData* const data;

 private:
  // Splits a value list (the text between the brackets) into the value
  // buffers, keeping at most limit values; the count. Sets overflow when the
  // list held more.
  int SplitValues(const char* list, size_t length, int limit, bool trim, bool* overflow);

  // The code of the keyword equal to text; otherwise reports message (its %s
  // being named) and gives the fallback.
  uint8_t KeywordCode(const ConvertKeyword* words, size_t count, const char* text,
                      const char* message, const char* named, uint8_t fallback);
  // x, y and level of NAME=(x,y,level); reports message on a wrong count.
  void ConvertPlace(const char* name, const char* token, const char* message, uint8_t* x,
                    uint8_t* y, uint8_t* level);
  // Splits an option list and warns about repeated keys; the count.
  int SplitOptionList(const char* name, const char* token);
  // Applies one option of a trigger list when it is one of the allowed ones.
  bool TriggerOption(const char* value, unsigned allowed, ConvertTriggerOptions* options);
  // Splits the list and applies each allowed option; message reports any other.
  void TriggerOptionList(const char* name, const char* token, unsigned allowed,
                         const char* message, ConvertTriggerOptions* options);
  // The value's sound when it is SOUND:id (SOUND:NULL none, silently).
  bool SoundOption(const char* value, int16_t* sound);
  // Item numbers of the values 0 .. count-1, none for a full item table.
  void ItemNumbers(int count, ConvertModuleQueries& module, int16_t* numbers);
  // Splits a one-value attribute; reports any other count.
  bool SplitSingleValue(const char* name, const char* token);

  // Applies each of the first count values as one of the options; a value
  // matching none is reported with unknownMessage naming it.
  void ApplyOptions(int count, const ConvertOption* options, size_t optionCount,
                    const char* unknownMessage);
  // Splits under name, warns about repeated keys, then applies the options.
  void ApplyOptionList(const char* name, const char* token, const ConvertOption* options,
                       size_t optionCount, const char* unknownMessage);
  // The splits of the fixed-count attributes: true with exactly count values,
  // otherwise false after reporting message (its %s, if any, the token).
  bool SplitExactly(const char* name, const char* token, int count, const char* message);
  // Exactly count integers into out; out untouched on another count.
  void IntegersExactly(const char* name, const char* token, int count, const char* message,
                       int32_t* out);
  // Values first .. first+count-1 as bitmaps or sounds.
  void BitmapValues(int first, int count, int16_t* out);
  void SoundValues(int first, int count, int16_t* out);
  // Up to three methods under name.
  void MethodList(const char* name, const char* token, int16_t methods[ConvertMethodCount]);
  // Three bitmaps under name into slots first .. first+2 of the main set.
  void MonsterAttackBitmaps(const char* name, const char* token, ObjectDefinition* definition,
                            int first);
  // The code of the first keyword of a condition table equal to text.
  static bool ConditionKeywordCode(const ConditionKeyword* table, int count, const char* text,
                                   int32_t* code);
  // Six values, each clamped into lowest .. highest and scaled.
  void CharacterSix(const char* name, const char* token, int lowest, int highest, int scale,
                    const char* message, int32_t* const outputs[ConvertCharacterAttributeCount]);
  // Replaces a held text by a tracked copy of text.
  void KeepText(char** held, const char* text);

  template <typename Table>
  int16_t LookUpCached(const char* text, Table& records, const char* notFound);
  // Formats a message of any length and passes it on.
  void ReportCritical(const char* format, ...) __attribute__((format(printf, 2, 3)));
  void ReportWarning(const char* format, ...) __attribute__((format(printf, 2, 3)));

  VyrErrorLog* errorLog;
  char valueBuffers[ConvertValueCount][ConvertBufferSize];
  char* values[ConvertValueCount];
  char workBuffer[ConvertBufferSize];
};
