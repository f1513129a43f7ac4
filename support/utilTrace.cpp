/*
 * Keeps the process-wide shadow call stack and turns it into readable text, and looks up each
 * module's trace level. Guards in traced functions push and pop frames inline, and parameters land
 * in the innermost frame through Params. The formatting functions later read those frames and
 * build one line per active call. Separately, modules register by name during static
 * initialization, and the first registration that can open the developer file loads its levels
 * into a table. Formatting and escaping share static buffers, so a returned escape text must be
 * used before the next call.
 */
#include "support/utilTrace.h"

#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <cstring>

// Runs utilTraceRegisterModule while the program starts, before main. The level table further down
// is already usable then, because its count has a constant initializer.
VYR_TRACE_MODULE("utilTrace")

namespace {


// Appends formatted text at an offset, never past the capacity.
class BoundedText {
 public:
  BoundedText(char* buf, size_t capacity) : buf_(buf), capacity_(capacity) {
    // With capacity 0 there is no room even for the terminator, so buf stays untouched; Append
    // then returns at once too, since 0 + 1 >= 0.
    if (capacity_ > 0) buf_[0] = '\0';
  }
  // The format attribute counts the hidden this pointer as argument 1, hence 2 and 3.
  void Append(const char* format, ...) __attribute__((format(printf, 2, 3))) {
    // Only the terminator's byte is left, or none. Stopping here also keeps capacity_ - length_
    // from wrapping around below.
    if (length_ + 1 >= capacity_) return;
    va_list args;
    va_start(args, format);
    int written = vsnprintf(buf_ + length_, capacity_ - length_, format, args);
    va_end(args);
    if (written < 0) return;
    length_ += static_cast<size_t>(written);
    // vsnprintf returns the length the whole text would have had, not what fitted. With capacity
    // 10 and length 4, appending 8 characters stores 5 and returns 8; the sum 12 is brought back
    // to 9, the terminator's place.
    if (length_ >= capacity_) length_ = capacity_ - 1;
  }
  // Writes a fixed number of upper-case digits, two per pointer byte, because the output of %p
  // differs between platforms. The digits are filled from the last to the first: with 8-byte
  // pointers, 0x1F gives 0x000000000000001F.
  void AppendPointer(const void* pointer) {
    char digits[2 * sizeof(void*) + 1];
    uintptr_t value = reinterpret_cast<uintptr_t>(pointer);
    for (int i = static_cast<int>(2 * sizeof(void*)) - 1; i >= 0; --i) {
      digits[i] = "0123456789ABCDEF"[value & 0xF];
      value >>= 4;
    }
    digits[2 * sizeof(void*)] = '\0';
    Append("0x%s", digits);
  }

 private:
  char* buf_;
  size_t capacity_;
  size_t length_ = 0;
};

}  // namespace

namespace utilTraceDetail {
// Slot 0 is the outermost call and slot depth - 1 the innermost. utilTraceEnter fills slot depth
// before utilTracePush counts it as active.
utilTraceFrame stack[utilTraceMaxFrames];
// Stops at utilTraceMaxFrames - 1, that is 999, so that the slot utilTraceEnter writes next is
// still inside the array.
int depth = 0;
// Set when a push finds the stack full; pops do not clear it.
bool overflow = false;
}  // namespace utilTraceDetail

namespace {

// One parameter for the innermost frame, outside a guard.
template <typename Field, typename Value>
void RecordOne(int32_t kind, Field (utilTraceFrame::*array)[utilTraceMaxParams], Value value) {
  // The constructor picks up the frame's present count and the destructor stores the new one, so
  // successive calls fill successive slots. With no active frame the value goes to slot 0.
  utilTraceDetail::Params params;
  params.Put(kind, array, value);
}

}  // namespace

void utilTraceParamInt(int32_t value) { RecordOne(utilTraceKindInt, &utilTraceFrame::ints, value); }
void utilTraceParamWord(int16_t value) {
  RecordOne(utilTraceKindWord, &utilTraceFrame::words, value);
}
void utilTraceParamChar(signed char value) {
  RecordOne(utilTraceKindChar, &utilTraceFrame::chars, value);
}
void utilTraceParamBool(unsigned char value) {
  RecordOne(utilTraceKindBool, &utilTraceFrame::bools, value);
}
void utilTraceParamString(const char* value) {
  RecordOne(utilTraceKindString, &utilTraceFrame::strings, value);
}
void utilTraceParamPointer(const void* value) {
  RecordOne(utilTraceKindPointer, &utilTraceFrame::pointers, value);
}
void utilTraceParamDouble(double value) {
  RecordOne(utilTraceKindDouble, &utilTraceFrame::doubles, value);
}
void utilTraceParamFloat(float value) {
  RecordOne(utilTraceKindFloat, &utilTraceFrame::floats, value);
}

bool utilTraceOverflowed() { return utilTraceDetail::overflow; }

int utilTraceGetDepth() { return utilTraceDetail::depth; }

// The index runs from 0, the outermost call, and must stay within the array. The reference is to
// the live slot, which a later call at the same depth overwrites.
const utilTraceFrame& utilTraceGetFrame(int index) { return utilTraceDetail::stack[index]; }

// The text must not be null; utilTraceFormatFrame tests for that first. The result lies in a
// static buffer that the next call overwrites.
const char* utilTraceEscapeString(const char* text) {
  static char escaped[500];
  size_t out = 0;
  const size_t limit = sizeof(escaped) - 1;
  for (const char* p = text; *p != '\0'; ++p) {
    const char* escape = nullptr;
    switch (*p) {
      case '\a': escape = "\\a"; break;
      case '\b': escape = "\\b"; break;
      case '\t': escape = "\\t"; break;
      case '\n': escape = "\\n"; break;
      case '\v': escape = "\\v"; break;
      case '\f': escape = "\\f"; break;
      case '\r': escape = "\\r"; break;
      case '"': escape = "\\\""; break;
      case '\'': escape = "\\'"; break;
      case '\\': escape = "\\\\"; break;
      default: break;
    }
    size_t needed = escape ? 2 : 1;
    // Stops before a character that does not fit whole, so an escape is never cut in half: at 498
    // of 499 a plain letter still fits, a newline does not.
    if (out + needed > limit) break;
    if (escape) {
      escaped[out++] = escape[0];
      escaped[out++] = escape[1];
    } else {
      escaped[out++] = *p;
    }
  }
  escaped[out] = '\0';
  return escaped;
}

// Gives text such as mod.func(int 5, string "a\n"); with missing names shown as a question mark.
// Strings were recorded as pointers only, so their characters are read now and must still exist.
char* utilTraceFormatFrame(const utilTraceFrame& frame, char* buf, size_t capacity) {
  BoundedText text(buf, capacity);
  text.Append("%s.%s(", frame.module ? frame.module : "?", frame.function ? frame.function : "?");
  int count = frame.paramCount < utilTraceMaxParams ? frame.paramCount : utilTraceMaxParams;
  for (int i = 0; i < count; ++i) {
    switch (frame.kinds[i]) {
      case utilTraceKindInt: text.Append("int %i", frame.ints[i]); break;
      case utilTraceKindWord: text.Append("word %i", frame.words[i]); break;
      case utilTraceKindChar: text.Append("char %i", frame.chars[i]); break;
      case utilTraceKindBool: text.Append("bool %s", frame.bools[i] ? "TRUE" : "FALSE"); break;
      case utilTraceKindString:
        if (frame.strings[i] == nullptr) {
          text.Append("string NULL");
        } else {
          text.Append("string \"%s\"", utilTraceEscapeString(frame.strings[i]));
        }
        break;
      case utilTraceKindPointer:
        text.Append("pointer ");
        text.AppendPointer(frame.pointers[i]);
        break;
      case utilTraceKindDouble: text.Append("double %g", frame.doubles[i]); break;
      case utilTraceKindFloat: text.Append("float %g", static_cast<double>(frame.floats[i])); break;
      default: text.Append("unknown"); break;
    }
    if (i + 1 < count) text.Append(", ");
  }
  text.Append(");");
  return buf;
}

char** utilTraceGetStack(int* count) {
  *count = 0;
  if (utilTraceDetail::depth == 0) return nullptr;
  char** lines =
      static_cast<char**>(calloc(static_cast<size_t>(utilTraceDetail::depth), sizeof(char*)));
  if (lines == nullptr) return nullptr;
  static char frameText[10000];
  for (int i = 0; i < utilTraceDetail::depth; ++i) {
    // One static buffer serves every frame, so each line is duplicated before the next frame
    // overwrites it.
    utilTraceFormatFrame(utilTraceDetail::stack[i], frameText, sizeof(frameText));
    lines[i] = strdup(frameText);
  }
  *count = utilTraceDetail::depth;
  return lines;
}

// Each phrase carries its own article so that it can stand inside a sentence. The switch has no
// default, which lets compilers warn when a new code is not handled.
const char* utilTraceExceptionName(utilExceptionCode code) {
  switch (code) {
    case utilExceptionCode::GuardPage: return "a guard page";
    case utilExceptionCode::DatatypeMisalignment: return "a data type misalignment";
    case utilExceptionCode::Breakpoint: return "a break point";
    case utilExceptionCode::SingleStep: return "a single step";
    case utilExceptionCode::AccessViolation: return "an access violation";
    case utilExceptionCode::InPageError: return "an in page error";
    case utilExceptionCode::InvalidHandle: return "an invalid handle";
    case utilExceptionCode::IllegalInstruction: return "an illegal instruction";
    case utilExceptionCode::NonContinuable: return "a non-continuable exception";
    case utilExceptionCode::InvalidDisposition: return "an invalid disposition";
    case utilExceptionCode::ArrayBoundsExceeded: return "an array bounds exceeded";
    case utilExceptionCode::FloatDenormalOperand: return "a denormal operand";
    case utilExceptionCode::FloatDivideByZero: return "a floating point divide by zero";
    case utilExceptionCode::FloatInexactResult: return "a floating point inexact result";
    case utilExceptionCode::FloatInvalidOperation: return "a floating point invalid operation";
    case utilExceptionCode::FloatOverflow: return "a floating point overflow";
    case utilExceptionCode::FloatStackCheck: return "a floating point stack check";
    case utilExceptionCode::FloatUnderflow: return "a floating point underflow";
    case utilExceptionCode::IntegerDivideByZero: return "an integer divide by zero";
    case utilExceptionCode::IntegerOverflow: return "an integer overflow";
    case utilExceptionCode::PrivilegedInstruction: return "a privilidged instruction";
    case utilExceptionCode::StackOverflow: return "a stack overflow";
    case utilExceptionCode::Unknown: break;
  }
  return "an unknown";
}

// --- Developer trace levels ---------------------------------------------------

namespace {

struct TraceLevelEntry {
  char name[64];
  int level;
};

TraceLevelEntry traceLevels[utilTraceMaxFrames];
int traceLevelCount = -1;  // -1: the developer file has not been read

// Matches the words exactly, including case; an unrecognized level word counts as 0. The flag adds
// 8 to the level: NRM with YES gives 6 | 8 = 14.
int LevelOfWord(const char* levelWord, const char* flagWord) {
  int level = 0;
  if (strcmp(levelWord, "DBG") == 0) level |= 7;
  else if (strcmp(levelWord, "NRM") == 0) level |= 6;
  else if (strcmp(levelWord, "ERR") == 0) level |= 4;
  if (strcmp(flagWord, "YES") == 0) level |= 8;
  return level;
}

void ReadDeveloperFile() {
  const char* path = getenv(utilTraceModulesVariable);
  // Leaving here, or when the file does not open, keeps the count at -1, so the next registration
  // tries again.
  if (path == nullptr || *path == '\0') return;
  FILE* file = fopen(path, "r");
  if (file == nullptr) return;
  traceLevelCount = 0;
  char line[1001];
  while (fgets(line, sizeof(line), file) != nullptr) {
    char first = line[0];
    if (first == '\0' || first == '\t' || first == '\n' || first == '/' || first == ';') continue;
    // Removes a Windows line end as well; otherwise the last word would be "YES\r" and never
    // match.
    line[strcspn(line, "\r\n")] = '\0';
    char* save = nullptr;
    char* name = strtok_r(line, "\t", &save);
    char* levelWord = strtok_r(nullptr, "\t", &save);
    char* flagWord = strtok_r(nullptr, "\t", &save);
    // Lines need three tab-separated fields. Runs of tabs count as one separator, so an empty
    // field cannot be expressed.
    if (name == nullptr || levelWord == nullptr || flagWord == nullptr) continue;
    if (traceLevelCount >= utilTraceMaxFrames) break;
    TraceLevelEntry& entry = traceLevels[traceLevelCount++];
    snprintf(entry.name, sizeof(entry.name), "%s", name);
    entry.level = LevelOfWord(levelWord, flagWord);
  }
  fclose(file);
}

}  // namespace

// The first matching entry wins when a name is listed twice; a module not listed, or no file at
// all, gives level 1.
int utilTraceRegisterModule(const char* moduleName) {
  if (traceLevelCount == -1) ReadDeveloperFile();
  for (int i = 0; i < traceLevelCount; ++i) {
    if (strcmp(traceLevels[i].name, moduleName) == 0) return traceLevels[i].level;
  }
  return 1;
}

// The next registration reads the file again and refills the table from its start. Levels that
// modules already stored keep their values.
void utilTraceResetRegistry() { traceLevelCount = -1; }
