// Line and token reader of the configuration file and the dungeon text: skips
// comment and empty lines, counts every physical line for messages, and splits
// each line into tokens at runs of TABs (tab mode) or at a delimiter set.
#pragma once

#include <cstdint>
#include <cstdio>

class utilFileConfig {
 public:
  // A physical line holds at most this many characters; a longer one
  // continues as the next line.
  static constexpr int maxLineLength = 4999;
  // Token slots; slot 0 stays empty.
  static constexpr int tokenSlots = 5000;

  utilFileConfig();
  virtual ~utilFileConfig();
  utilFileConfig(const utilFileConfig&) = delete;
  utilFileConfig& operator=(const utilFileConfig&) = delete;

  void Destroy();
  // 0 on success (or when a file is already open: nothing changes), 1 when
  // the path cannot be opened. A delimiter set of exactly "\t" selects tab mode.
  int Open(const char* path, const char* delimiters);
  // The same for a file that must be a regular file (a config.txt, a
  // dungeon text): anything else, a FIFO above all, is refused (1) without
  // waiting on it.
  int OpenRegular(const char* path, const char* delimiters);
  void Close();

  // Token count of the next line that is not skipped (0 for a line of
  // delimiters only), -1 at the end of the file or with no file open.
  int32_t GetNextLine();
  // The next line that is not skipped, without consuming it; valid until the
  // next peek or Close. Null at the end of the file.
  const char* PeekNextLine();

  // Advances to the next token; null when the line has no further token.
  const char* GetNextString();
  const char* PeekNextString() const;
  bool HasMoreStrings() const;

  // The current line as read (empty before the first line).
  const char* GetCurrentLine() const;
  int32_t GetLineNumber() const { return lineNumber; }
  // Index of the last token returned on the current line (1 for the first).
  int32_t GetStringNumber() const { return currentToken; }

 private:
  // Takes the opened file (null: 1) and starts reading it.
  int Start(FILE* opened, const char* delimiters);
  bool ReadNextLine(char* buffer);
  void AllocateStrings(const char* line);
  void FreeTokens();
  bool IsDelimiter(char c) const;

  FILE* file = nullptr;
  char* delimiters = nullptr;
  bool tabMode = false;
  char* lineCopy = nullptr;
  int32_t lineNumber = 0;
  // The next line, read ahead by PeekNextLine and not yet taken; the
  // physical lines it spans, and whether there was one.
  bool peekHeld = false;
  bool peekFound = false;
  int32_t peekedLineCount = 0;
  char heldLine[maxLineLength + 1] = {};
  int32_t tokenCount = 0;
  char** tokens = nullptr;
  int32_t currentToken = 0;
};
