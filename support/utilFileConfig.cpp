#include "support/utilFileConfig.h"

#include <cstring>

#include "support/utilFile.h"
#include "support/utilMemory.h"
#include "support/utilText.h"

VYR_TRACE_MODULE("utilFileConfig")

utilFileConfig::utilFileConfig() {
  VYR_TRACE();
  VYR_MALLOC(tokens, sizeof(char*) * tokenSlots, 0);
  if (tokens != nullptr) memset(tokens, 0, sizeof(char*) * tokenSlots);
}

utilFileConfig::~utilFileConfig() {
  VYR_TRACE();
  Destroy();
  VYR_FREE(tokens, 0);
}

void utilFileConfig::Destroy() {
  VYR_TRACE();
  Close();
}

int utilFileConfig::Open(const char* path, const char* delimiterSet) {
  VYR_TRACE(path, delimiterSet);
  if (file != nullptr) return 0;
  if (path == nullptr) return 1;
  // Binary: the reader ends lines itself, so a CR LF file reads like an LF one.
  return Start(fopen(path, "rb"), delimiterSet);
}

int utilFileConfig::OpenRegular(const char* path, const char* delimiterSet) {
  VYR_TRACE(path, delimiterSet);
  if (file != nullptr) return 0;
  return Start(FileOpenRegular(path), delimiterSet);
}

int utilFileConfig::Start(FILE* opened, const char* delimiterSet) {
  VYR_TRACE(opened, delimiterSet);
  file = opened;
  if (file == nullptr) return 1;
  VYR_STRALLOC(delimiters, utilTextOrEmpty(delimiterSet), 0);
  tabMode = delimiters != nullptr && strcmp(delimiters, "\t") == 0;
  lineNumber = 0;
  return 0;
}

void utilFileConfig::Close() {
  VYR_TRACE();
  FreeTokens();
  VYR_FREE(lineCopy, 0);
  peekHeld = false;
  VYR_FREE(delimiters, 0);
  tabMode = false;
  if (file != nullptr) fclose(file);
  file = nullptr;
}

// Reads the next line that is not skipped into buffer (maxLineLength + 1
// bytes); false at the end of the file. Every physical line counts.
bool utilFileConfig::ReadNextLine(char* buffer) {
  VYR_TRACE(buffer);
  if (file == nullptr) return false;
  for (;;) {
    int length = 0;
    bool readAny = false;
    int c = 0;
    while (length < maxLineLength && (c = getc(file)) != EOF) {
      readAny = true;
      if (c == '\n') break;
      if (c == '\r') {
        // One CR before the line end goes with it and never counts toward
        // the length, so CR LF and LF files give the same lines.
        int next = getc(file);
        if (next == '\n' || next == EOF) break;
        ungetc(next, file);
      }
      buffer[length++] = static_cast<char>(c);
    }
    if (!readAny) return false;
    buffer[length] = '\0';
    ++lineNumber;
    if (buffer[0] == '\0' || buffer[0] == '/' || buffer[0] == ';') continue;
    return true;
  }
}

bool utilFileConfig::IsDelimiter(char c) const {
  if (tabMode) return c == '\t';
  return c != '\0' && delimiters != nullptr && strchr(delimiters, c) != nullptr;
}

void utilFileConfig::FreeTokens() {
  VYR_TRACE();
  // Last first: the newest tracked blocks are found first when freed.
  for (; tokenCount > 0; --tokenCount) VYR_FREE(tokens[tokenCount], 0);
  currentToken = 0;
}

void utilFileConfig::AllocateStrings(const char* line) {
  VYR_TRACE(line);
  FreeTokens();
  VYR_FREE(lineCopy, 0);
  VYR_STRALLOC(lineCopy, line, 0);
  if (tokens == nullptr) return;
  const char* cursor = line;
  while (tokenCount < tokenSlots - 1) {
    while (*cursor != '\0' && IsDelimiter(*cursor)) ++cursor;
    if (*cursor == '\0') break;
    const char* start = cursor;
    while (*cursor != '\0' && !IsDelimiter(*cursor)) ++cursor;
    size_t length = static_cast<size_t>(cursor - start);
    char* token = nullptr;
    VYR_MALLOC(token, length + 1, 0);
    if (token == nullptr) break;
    memcpy(token, start, length);
    token[length] = '\0';
    tokens[++tokenCount] = token;
  }
  currentToken = 0;
}

int32_t utilFileConfig::GetNextLine() {
  VYR_TRACE();
  if (peekHeld) {
    // The line was read ahead: it is taken as it was read.
    peekHeld = false;
    lineNumber += peekedLineCount;
    if (!peekFound) return -1;
    AllocateStrings(heldLine);
    return tokenCount;
  }
  char buffer[maxLineLength + 1];
  if (!ReadNextLine(buffer)) return -1;
  AllocateStrings(buffer);
  return tokenCount;
}

const char* utilFileConfig::PeekNextLine() {
  VYR_TRACE();
  // Read ahead and held for the next GetNextLine, rather than read again
  // after a seek back (which costs the file's buffer). The held line is
  // only read over by the next peek, so it is handed out as it is.
  if (file == nullptr) return nullptr;
  if (!peekHeld) {
    const int32_t savedLineNumber = lineNumber;
    peekFound = ReadNextLine(heldLine);
    peekedLineCount = lineNumber - savedLineNumber;
    lineNumber = savedLineNumber;
    peekHeld = true;
  }
  return peekFound ? heldLine : nullptr;
}

const char* utilFileConfig::GetNextString() {
  VYR_TRACE();
  if (currentToken < INT32_MAX) ++currentToken;
  if (currentToken > tokenCount) return nullptr;
  return tokens[currentToken];
}

const char* utilFileConfig::PeekNextString() const {
  VYR_TRACE();
  if (currentToken >= tokenCount) return nullptr;
  return tokens[currentToken + 1];
}

bool utilFileConfig::HasMoreStrings() const {
  VYR_TRACE();
  return currentToken < tokenCount;
}

const char* utilFileConfig::GetCurrentLine() const {
  VYR_TRACE();
  return utilTextOrEmpty(lineCopy);
}
