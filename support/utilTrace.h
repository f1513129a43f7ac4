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

void utilTraceEnter(const char* module, int32_t reserved, const char* function);
int utilTracePush();
int utilTracePop();
void utilTraceExit();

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
inline void Record(bool v) { utilTraceParamBool(v ? 1 : 0); }
inline void Record(char v) { utilTraceParamChar(static_cast<signed char>(v)); }
inline void Record(signed char v) { utilTraceParamChar(v); }
inline void Record(unsigned char v) { utilTraceParamInt(v); }
inline void Record(short v) { utilTraceParamWord(v); }
inline void Record(unsigned short v) { utilTraceParamWord(static_cast<int16_t>(v)); }
inline void Record(float v) { utilTraceParamFloat(v); }
inline void Record(double v) { utilTraceParamDouble(v); }
inline void Record(const char* v) { utilTraceParamString(v); }
inline void Record(char* v) { utilTraceParamString(v); }
inline void Record(const std::string& v) { utilTraceParamString(v.c_str()); }
inline void Record(std::nullptr_t) { utilTraceParamPointer(nullptr); }
template <typename T>
inline void Record(T* v) { utilTraceParamPointer(static_cast<const void*>(v)); }
template <typename T, typename = std::enable_if_t<std::is_integral_v<T> || std::is_enum_v<T>>>
inline void Record(T v) { utilTraceParamInt(static_cast<int32_t>(v)); }
}  // namespace utilTraceDetail

// Enters on construction and leaves on every return path.
class utilTraceGuard {
 public:
  template <typename... Args>
  utilTraceGuard(const char* module, const char* function, const Args&... args) {
    utilTraceEnter(module, 0, function);
    utilTracePush();
    static_assert(sizeof...(Args) <= utilTraceMaxParams, "at most 20 traced parameters");
    (utilTraceDetail::Record(args), ...);
  }
  ~utilTraceGuard() {
    utilTracePop();
    utilTraceExit();
  }
  utilTraceGuard(const utilTraceGuard&) = delete;
  utilTraceGuard& operator=(const utilTraceGuard&) = delete;
};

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
