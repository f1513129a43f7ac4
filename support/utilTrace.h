// Call tracing: every function records itself on a process-wide shadow stack
// so that a crash report can show where the program was.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <type_traits>

constexpr int utilTraceMaxFrames = 1000;
constexpr int utilTraceMaxParams = 20;

enum utilTraceParamKind : int32_t {
  utilTraceKindInt = 1,
  utilTraceKindWord = 2,
  utilTraceKindChar = 3,
  utilTraceKindBool = 4,
  utilTraceKindString = 5,
  utilTraceKindPointer = 6,
  utilTraceKindDouble = 7,
  utilTraceKindFloat = 8,
};

struct utilTraceFrame {
  int32_t reserved;
  const char* module;
  const char* function;
  int32_t paramCount;
  int32_t kinds[utilTraceMaxParams];
  int32_t ints[utilTraceMaxParams];
  int16_t words[utilTraceMaxParams];
  signed char chars[utilTraceMaxParams];
  unsigned char bools[utilTraceMaxParams];
  const char* strings[utilTraceMaxParams];
  const void* pointers[utilTraceMaxParams];
  double doubles[utilTraceMaxParams];
  float floats[utilTraceMaxParams];
};

// The shadow stack; the guard below works on it inline, since it runs on
// every call of every traced function.
namespace utilTraceDetail {
extern utilTraceFrame stack[utilTraceMaxFrames];
extern int depth;
extern bool overflow;
}  // namespace utilTraceDetail

inline void utilTraceEnter(const char* module, int32_t reserved, const char* function) {
  utilTraceFrame& frame = utilTraceDetail::stack[utilTraceDetail::depth];
  frame.reserved = reserved;
  frame.module = module;
  frame.function = function;
  frame.paramCount = 0;
}
inline int utilTracePush() {
  if (utilTraceDetail::depth > utilTraceMaxFrames - 2) {
    utilTraceDetail::overflow = true;
  } else {
    ++utilTraceDetail::depth;
  }
  return utilTraceDetail::depth;
}
inline int utilTracePop() {
  if (utilTraceDetail::depth > 0) --utilTraceDetail::depth;
  return utilTraceDetail::depth;
}
inline void utilTraceExit() {}

void utilTraceParamInt(int32_t value);
void utilTraceParamWord(int16_t value);
void utilTraceParamChar(signed char value);
void utilTraceParamBool(unsigned char value);
void utilTraceParamString(const char* value);
void utilTraceParamPointer(const void* value);
void utilTraceParamDouble(double value);
void utilTraceParamFloat(float value);

bool utilTraceOverflowed();
int utilTraceGetDepth();
const utilTraceFrame& utilTraceGetFrame(int index);

// Renders one frame into buf (always terminated, truncated to fit); returns buf.
char* utilTraceFormatFrame(const utilTraceFrame& frame, char* buf, size_t capacity);
// One malloc'ed line per active frame, outermost first; the caller frees
// each line and the array. Returns nullptr with count 0 for an empty stack.
char** utilTraceGetStack(int* count);
const char* utilTraceEscapeString(const char* text);

// The faults a crash report can name.
enum class utilExceptionCode {
  GuardPage, DatatypeMisalignment, Breakpoint, SingleStep, AccessViolation, InPageError,
  InvalidHandle, IllegalInstruction, NonContinuable, InvalidDisposition, ArrayBoundsExceeded,
  FloatDenormalOperand, FloatDivideByZero, FloatInexactResult, FloatInvalidOperation,
  FloatOverflow, FloatStackCheck, FloatUnderflow, IntegerDivideByZero, IntegerOverflow,
  PrivilegedInstruction, StackOverflow, Unknown,
};
const char* utilTraceExceptionName(utilExceptionCode code);

// The developer trace-level file comes from this environment variable.
constexpr const char* utilTraceModulesVariable = "VYR_TRACE_MODULES";
int utilTraceRegisterModule(const char* moduleName);
// Forgets what was read from the developer file (tests only).
void utilTraceResetRegistry();

// --- Recording parameters by their C++ type ---------------------------------
namespace utilTraceDetail {
// The parameters of the innermost frame, counted here and stored once at the
// end, so that the count is not read back after every parameter.
class Params {
 public:
  Params() : frame_(stack[depth > 0 ? depth - 1 : 0]), count_(frame_.paramCount) {}
  ~Params() { frame_.paramCount = count_; }
  Params(const Params&) = delete;
  Params& operator=(const Params&) = delete;

  // Past the frame's last slot a parameter is dropped.
  template <typename Field, typename Value>
  void Put(int32_t kind, Field (utilTraceFrame::*array)[utilTraceMaxParams], Value value) {
    if (count_ >= utilTraceMaxParams) return;
    frame_.kinds[count_] = kind;
    (frame_.*array)[count_] = static_cast<Field>(value);
    ++count_;
  }

 private:
  utilTraceFrame& frame_;
  int32_t count_;
};

inline void Record(Params& p, bool v) { p.Put(utilTraceKindBool, &utilTraceFrame::bools, v ? 1 : 0); }
inline void Record(Params& p, char v) { p.Put(utilTraceKindChar, &utilTraceFrame::chars, v); }
inline void Record(Params& p, signed char v) { p.Put(utilTraceKindChar, &utilTraceFrame::chars, v); }
inline void Record(Params& p, unsigned char v) { p.Put(utilTraceKindInt, &utilTraceFrame::ints, v); }
inline void Record(Params& p, short v) { p.Put(utilTraceKindWord, &utilTraceFrame::words, v); }
inline void Record(Params& p, unsigned short v) { p.Put(utilTraceKindWord, &utilTraceFrame::words, v); }
inline void Record(Params& p, float v) { p.Put(utilTraceKindFloat, &utilTraceFrame::floats, v); }
inline void Record(Params& p, double v) { p.Put(utilTraceKindDouble, &utilTraceFrame::doubles, v); }
inline void Record(Params& p, const char* v) { p.Put(utilTraceKindString, &utilTraceFrame::strings, v); }
inline void Record(Params& p, char* v) { p.Put(utilTraceKindString, &utilTraceFrame::strings, v); }
inline void Record(Params& p, const std::string& v) {
  p.Put(utilTraceKindString, &utilTraceFrame::strings, v.c_str());
}
inline void Record(Params& p, std::nullptr_t) {
  p.Put(utilTraceKindPointer, &utilTraceFrame::pointers, static_cast<const void*>(nullptr));
}
template <typename T>
inline void Record(Params& p, T* v) {
  p.Put(utilTraceKindPointer, &utilTraceFrame::pointers, static_cast<const void*>(v));
}
template <typename T, typename = std::enable_if_t<std::is_integral_v<T> || std::is_enum_v<T>>>
inline void Record(Params& p, T v) {
  p.Put(utilTraceKindInt, &utilTraceFrame::ints, static_cast<int32_t>(v));
}
}  // namespace utilTraceDetail

// Enters on construction and leaves on every return path.
class utilTraceGuard {
 public:
  template <typename... Args>
  utilTraceGuard(const char* module, const char* function, const Args&... args) {
    utilTraceEnter(module, 0, function);
    utilTracePush();
    static_assert(sizeof...(Args) <= utilTraceMaxParams, "at most 20 traced parameters");
    if constexpr (sizeof...(Args) > 0) {
      utilTraceDetail::Params params;
      (utilTraceDetail::Record(params, args), ...);
    }
  }
  ~utilTraceGuard() {
    utilTracePop();
    utilTraceExit();
  }
  utilTraceGuard(const utilTraceGuard&) = delete;
  utilTraceGuard& operator=(const utilTraceGuard&) = delete;
};

// In a combined (unity) compile several sources share one translation unit;
// the build defines VYR_UNITY_ID anew before each of them, which gives each
// source's module name a name of its own.
#if defined(VYR_UNITY_ID)
#define VYR_TRACE_CAT2(a, b) a##b
#define VYR_TRACE_CAT(a, b) VYR_TRACE_CAT2(a, b)
#define vyrTraceModuleName VYR_TRACE_CAT(vyrTraceModuleName_, VYR_UNITY_ID)
#define vyrTraceModuleLevel VYR_TRACE_CAT(vyrTraceModuleLevel_, VYR_UNITY_ID)
#endif

// Each source file names its trace module once, at file scope.
#define VYR_TRACE_MODULE(name)                                     \
  namespace {                                                      \
  [[maybe_unused]] constexpr const char* vyrTraceModuleName = name; \
  [[maybe_unused]] const int vyrTraceModuleLevel =                 \
      utilTraceRegisterModule(vyrTraceModuleName);                 \
  }

// First line of every traced function: VYR_TRACE(); or VYR_TRACE(a, b).
#define VYR_TRACE(...) \
  const utilTraceGuard vyrTraceGuard(vyrTraceModuleName, __func__ __VA_OPT__(, ) __VA_ARGS__)
