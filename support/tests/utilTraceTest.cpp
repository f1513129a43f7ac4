/*
 * Checks the call trace: how a frame is rendered as text, how nested calls stack up and unwind,
 * how modules get their trace level, and how signals map to phrases. A frame is entered, pushed,
 * given its parameters and then formatted, and the tests drive these steps either by hand or
 * through the VYR_TRACE guard. The tests share the frame stack and the module registry, so each
 * one must leave the depth as it found it and reset the registry after changing its source. The
 * overflow case runs in a child process for the same reason.
 */
#include <gtest/gtest.h>

#include <csignal>
#include <cstdlib>
#include <string>

#include "support/tests/TempFolder.h"
#include "support/utilCrashHandler.h"
#include "support/utilTrace.h"

// This name is what VYR_TRACE frames carry before the dot, so the lines expected in TracedLeaf
// depend on it.
VYR_TRACE_MODULE("utilTraceTest")

namespace {

// Pushes a frame, lets the case record its parameters, renders and pops it.
template <typename Recorder>
std::string RenderFrame(const char* module, const char* function, Recorder record) {
  utilTraceEnter(module, 0, function);
  utilTracePush();
  record();
  char text[10000];
  // The depth counts pushed frames, so the one just pushed sits at depth - 1. It must be formatted
  // before the pop; the text is a copy and outlives it.
  utilTraceFormatFrame(utilTraceGetFrame(utilTraceGetDepth() - 1), text, sizeof(text));
  utilTracePop();
  return text;
}

TEST(utilTrace, FrameLines) {
  struct Case {
    const char* name;
    std::string line;
    std::string expected;
  };
  // Each line is rendered while the array is being built, and its frame is popped before the next
  // case starts, so no case sees another's parameters.
  const Case cases[] = {
      {"no parameters", RenderFrame("VyrData", "InitPart1", [] {}), "VyrData.InitPart1();"},
      {"string escapes", RenderFrame("m", "f", [] { utilTraceParamString("a\tb\"c'd\\e\n"); }),
       "m.f(string \"a\\tb\\\"c\\'d\\\\e\\n\");"},
      {"null string", RenderFrame("m", "f", [] { utilTraceParamString(nullptr); }),
       "m.f(string NULL);"},
      {"bool stored as 2", RenderFrame("m", "f", [] { utilTraceParamBool(2); }), "m.f(bool TRUE);"},
      {"bool false", RenderFrame("m", "f", [] { utilTraceParamBool(0); }), "m.f(bool FALSE);"},
      {"pointer and char",
       RenderFrame("utilMemory", "utilFree",
                   [] {
                     utilTraceParamPointer(reinterpret_cast<void*>(0xABCDEFu));
                     utilTraceParamChar(3);
                   }),
       "utilMemory.utilFree(pointer 0x0000000000ABCDEF, char 3);"},
      {"null pointer", RenderFrame("m", "f", [] { utilTraceParamPointer(nullptr); }),
       "m.f(pointer 0x0000000000000000);"},
      {"numbers in order",
       RenderFrame("m", "f",
                   [] {
                     utilTraceParamInt(-7);
                     utilTraceParamWord(-2);
                     utilTraceParamChar(-1);
                     // 2.5 and 0.25 are exact in binary, so the expected text holds no rounding.
                     utilTraceParamDouble(2.5);
                     utilTraceParamFloat(0.25f);
                   }),
       "m.f(int -7, word -2, char -1, double 2.5, float 0.25);"},
  };
  for (const Case& c : cases) EXPECT_EQ(c.line, c.expected) << c.name;
}

TEST(utilTrace, LongTextIsTruncatedNotOverrun) {
  // Static, so that the lambda can use it without a capture.
  static std::string longText(9000, 'x');
  std::string line = RenderFrame("m", "f", [] {
    for (int i = 0; i < 20; ++i) utilTraceParamString(longText.c_str());
  });
  // The buffer in RenderFrame holds 10000 bytes: 9999 characters and the terminating null.
  EXPECT_EQ(line.size(), 9999u);
  EXPECT_EQ(line.rfind("m.f(string \"", 0), 0u);
}

TEST(utilTrace, EscapedStringStopsAtItsBuffer) {
  std::string quotes(400, '"');
  // Each quote becomes two characters, so 400 would need 800. 249 pairs make 498; the one place
  // left cannot hold a whole escape.
  std::string escaped = utilTraceEscapeString(quotes.c_str());
  EXPECT_EQ(escaped.size(), 498u);  // whole escapes only, within 499 characters
}

void TracedLeaf(int value, const char* name) {
  VYR_TRACE(value, name);
  int count = 0;
  char** lines = utilTraceGetStack(&count);
  ASSERT_GE(count, 2);
  // The innermost call is last, its caller just before it.
  EXPECT_STREQ(lines[count - 1], "utilTraceTest.TracedLeaf(int 42, string \"leaf\");");
  EXPECT_STREQ(lines[count - 2], "utilTraceTest.TracedOuter(bool TRUE);");
  // The caller owns both the lines and the array that holds them.
  for (int i = 0; i < count; ++i) free(lines[i]);
  free(lines);
}

void TracedOuter(bool flag) {
  VYR_TRACE(flag);
  TracedLeaf(42, "leaf");
}

TEST(utilTrace, GuardKeepsDepthAndStackOutermostFirst) {
  int before = utilTraceGetDepth();
  TracedOuter(true);
  EXPECT_EQ(utilTraceGetDepth(), before);
}

TEST(utilTrace, PopAtDepthZeroIsIgnored) {
  ASSERT_EQ(utilTraceGetDepth(), 0);
  EXPECT_EQ(utilTracePop(), 0);
  // Starts at -1 so that the 0 below proves the count was written.
  int count = -1;
  EXPECT_EQ(utilTraceGetStack(&count), nullptr);
  EXPECT_EQ(count, 0);
}

TEST(utilTraceDeathTest, ThousandthNestedCallSetsTheOverflowFlag) {
  // The flag is sticky for the process, so it is set in a child.
  EXPECT_EXIT(
      {
        for (int call = 1; call < 1000; ++call) {
          // Calls 1 to 999 bring the depth from 0 to 999 with the flag still clear; the thousandth
          // sets it and the depth stays at 999.
          utilTraceEnter("m", 0, "f");
          utilTracePush();
        }
        bool before = utilTraceOverflowed();
        utilTraceEnter("m", 0, "f");
        utilTracePush();
        _exit(!before && utilTraceOverflowed() && utilTraceGetDepth() == 999 ? 0 : 1);
      },
      ::testing::ExitedWithCode(0), "");
}

TEST(utilTrace, RegisterModuleLevels) {
  TempFolder folder;
  std::string path = folder.Write("trcmods.txt",
                                  "; developer levels\n"
                                  "utilB\tNRM\tYES\n"
                                  "utilP\t\tERR\tNO\n"
                                  "VyrData\tDBG\tNO\n"
                                  "utilB\tERR\tNO\n"
                                  "lonely line\n");
  setenv(utilTraceModulesVariable, path.c_str(), 1);
  utilTraceResetRegistry();
  // utilB is listed twice and its first line counts: the later ERR and NO would give 4, as they do
  // for utilP, whose doubled tab does no harm. Names are case-sensitive, so utilb is unlisted and
  // gets 1.
  EXPECT_EQ(utilTraceRegisterModule("utilB"), 14);
  EXPECT_EQ(utilTraceRegisterModule("utilP"), 4);
  EXPECT_EQ(utilTraceRegisterModule("VyrData"), 7);
  EXPECT_EQ(utilTraceRegisterModule("utilb"), 1);

  // With no file to read, a module gets the same 1 as an unlisted one. Without the reset, utilB
  // could still answer with its earlier 14.
  setenv(utilTraceModulesVariable, (folder / "missing.txt").c_str(), 1);
  utilTraceResetRegistry();
  EXPECT_EQ(utilTraceRegisterModule("utilB"), 1);
  unsetenv(utilTraceModulesVariable);
  utilTraceResetRegistry();
}

TEST(utilTrace, ExceptionPhrasesOfSignals) {
  struct Case {
    int signal;
    int code;
    const char* phrase;
  };
  const Case cases[] = {
      {SIGSEGV, SEGV_MAPERR, "an access violation"},
      {SIGBUS, BUS_ADRALN, "a data type misalignment"},
      {SIGBUS, BUS_ADRERR, "an in page error"},
      {SIGFPE, FPE_INTDIV, "an integer divide by zero"},
      {SIGFPE, FPE_FLTDIV, "a floating point divide by zero"},
      {SIGFPE, FPE_FLTINV, "a floating point invalid operation"},
      {SIGILL, ILL_ILLOPC, "an illegal instruction"},
      {SIGILL, ILL_PRVOPC, "a privilidged instruction"},
      {SIGABRT, 0, "an unknown"},
  };
  for (const Case& c : cases) {
    // The signal alone does not decide: SIGBUS gives two phrases by its code. SIGABRT has no
    // phrase of its own.
    EXPECT_STREQ(utilTraceExceptionName(utilExceptionFromSignal(c.signal, c.code)), c.phrase)
        << c.signal << "/" << c.code;
  }
}

}  // namespace
