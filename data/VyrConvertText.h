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

constexpr int ConvertValueCount = 16;
constexpr int ConvertBufferSize = 10000;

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

  VyrData* const data;

 private:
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
