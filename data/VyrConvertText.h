// The converter of the dungeon text: the one object through which every
// reader of dungeon text (and every reader of unique IDs in binary files)
// turns text into numbers and reports what is wrong with it. It keeps no
// reader of its own: the token stream works on the caller's open reader.
#pragma once

#include <cstddef>
#include <cstdint>

class VyrData;
class VyrErrorLog;
class utilFileConfig;
class ConvertModuleQueries;
struct ConvertKeyword;

constexpr int ConvertValueCount = 16;
constexpr int ConvertBufferSize = 10000;

// Targets of a trigger, items a monster carries, items a container holds.
constexpr int ConvertTargetCount = 8;
constexpr int ConvertCarriedCount = 8;
constexpr int ConvertHeldCount = 16;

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

  // --- Places and sizes: x and y stored plus 5, 255 for none ------------------
  // DESTINATION=(x,y,level) and LOCATION=(x,y,level); outputs unchanged on
  // a wrong count.
  void CTDestination(const char* token, uint8_t* x, uint8_t* y, uint8_t* level);
  void CTLocation(const char* token, uint8_t* x, uint8_t* y, uint8_t* level);
  // The plain list x,y,level,DIRECTION.
  void CTPartyLocation(const char* text, uint8_t* x, uint8_t* y, uint8_t* level,
                       uint8_t* direction);
  // The next three tokens of an item line, -1 for none. A place outside the
  // dungeon is reported and stored as none (255), so the item is not placed.
  void CTDungeonCoordinates(utilFileConfig* file, const ConvertModuleQueries& module, uint8_t* x,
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
  // The value's sound when it is SOUND:id (SOUND:NULL none, silently).
  bool SoundOption(const char* value, int16_t* sound);
  // Item numbers of the values 0 .. count-1, none for a full item table.
  void ItemNumbers(int count, ConvertModuleQueries& module, int16_t* numbers);
  // Splits a one-value attribute; reports any other count.
  bool SplitSingleValue(const char* name, const char* token);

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
