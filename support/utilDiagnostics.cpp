/*
 * Builds the crash report from static buffers, writes it with plain file descriptors and then
 * tells the user where it went. A host set beforehand with utilDiagnosticsSetHost can replace the
 * window hiding, the heading, the closing message and the way it is shown; each hook left null
 * falls back to the default here. The buffers are shared by all calls, so returned text lasts only
 * until the next one.
 */
#include "support/utilDiagnostics.h"

#include <fcntl.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>

#include "support/utilTrace.h"

VYR_TRACE_MODULE("utilDiagnostics")

namespace {

utilDiagnosticsHost diagnosticsHost;
// Preallocated: the report may be written on a signal stack with a broken heap.
char reportPath[4096];
char lineBuffer[10000];
char frameBuffer[10000];
char headingBuffer[512];

// write may take fewer bytes than asked, so the loop goes on from where it stopped. The first
// error or zero ends it and the rest of the text is dropped.
void WriteText(int fd, const char* text) {
  size_t left = strlen(text);
  while (left > 0) {
    ssize_t written = write(fd, text, left);
    if (written <= 0) return;
    text += written;
    left -= static_cast<size_t>(written);
  }
}

void ShowMessage(const char* text) {
  if (diagnosticsHost.showMessage != nullptr) {
    diagnosticsHost.showMessage(text);
  } else {
    WriteText(STDERR_FILENO, text);
    WriteText(STDERR_FILENO, "\n");
  }
}

}  // namespace

void utilDiagnosticsSetHost(const utilDiagnosticsHost& host) { diagnosticsHost = host; }

std::string utilDiagnosticsLastReportPath() { return reportPath; }

const char* utilDiagnosticsHeading(const char* programName, const char* faultPhrase, const struct tm& local) {
  char when[64];
  // asctime_r ends its text with a newline, which is why the format below has none between the
  // time and "Error:".
  if (asctime_r(&local, when) == nullptr) when[0] = '\0';
  // The phrase is cut to 200 characters, and snprintf cuts the whole heading to the buffer.
  snprintf(headingBuffer, sizeof headingBuffer,
           "%s (V" VYR_VERSION ") Diagnostic file - %s\nError:\n  %.200s exception.\n\n", programName, when,
           faultPhrase);
  return headingBuffer;
}

void ExceptionReport(const char* faultPhrase) {
  if (diagnosticsHost.hideWindow != nullptr) diagnosticsHost.hideWindow();
  const char* phrase = utilTraceOverflowed() ? "a recursion" : faultPhrase;

  time_t now = time(nullptr);
  struct tm local;
  localtime_r(&now, &local);
  const char* folder = getenv(utilDiagnosticsFolderVariable);
  bool hasFolder = folder != nullptr && *folder != '\0';
  // "/tmp/d" needs a slash before the file name and "/tmp/d/" does not; with no folder the name
  // stands alone and lands in the current directory. The length is only taken when the folder is
  // not empty, so the index cannot fall below 0.
  bool needsSlash = hasFolder && folder[strlen(folder) - 1] != '/';
  snprintf(reportPath, sizeof(reportPath), "%s%sDiags-%04i%02i%02i%02i%02i%02i.txt",
           hasFolder ? folder : "", needsSlash ? "/" : "", local.tm_year + 1900, local.tm_mon + 1,
           local.tm_mday, local.tm_hour, local.tm_min, local.tm_sec);

  // The name is exact to the second, so a second report within the same second replaces the first.
  int fd = open(reportPath, O_WRONLY | O_CREAT | O_TRUNC, 0644);
  if (fd >= 0) {
    if (diagnosticsHost.reportHeading != nullptr) {
      WriteText(fd, diagnosticsHost.reportHeading(phrase, local));
    } else {
      snprintf(lineBuffer, sizeof(lineBuffer),
               "%s V" VYR_VERSION " diagnostics, %04i-%02i-%02i %02i:%02i:%02i\n",
               diagnosticsHost.programName, local.tm_year + 1900, local.tm_mon + 1, local.tm_mday,
               local.tm_hour, local.tm_min, local.tm_sec);
      WriteText(fd, lineBuffer);
      WriteText(fd, "Error:\n");
      snprintf(lineBuffer, sizeof(lineBuffer), "%s exception.\n", phrase);
      WriteText(fd, lineBuffer);
    }
    WriteText(fd, "Stack Dump:\n");
    // Frames go out from the highest index down: a depth of 3 prints 2, 1, 0, and a depth of 0
    // leaves only the title.
    for (int i = utilTraceGetDepth() - 1; i >= 0; --i) {
      utilTraceFormatFrame(utilTraceGetFrame(i), frameBuffer, sizeof(frameBuffer));
      WriteText(fd, "  ");
      WriteText(fd, frameBuffer);
      WriteText(fd, "\n");
    }
    close(fd);
    // lineBuffer is free again here, since the heading lines are already written out.
    snprintf(lineBuffer, sizeof(lineBuffer),
             "%s has stopped after %s exception.\nA report was written to \"%s\".",
             diagnosticsHost.programName, phrase, reportPath);
  } else {
    snprintf(lineBuffer, sizeof(lineBuffer),
             "%s has stopped after %s exception.\nThe report \"%s\" could not be written.",
             diagnosticsHost.programName, phrase, reportPath);
  }
  if (diagnosticsHost.closingMessage != nullptr) {
    // The host's message gets the bare file name: the part after the last slash, or the whole path
    // when there is none.
    const char* slash = strrchr(reportPath, '/');
    ShowMessage(diagnosticsHost.closingMessage(phrase, slash != nullptr ? slash + 1 : reportPath));
    return;
  }
  ShowMessage(lineBuffer);
}

void utilFatalFault(const char* faultPhrase) {
  ExceptionReport(faultPhrase);
  // _exit skips the exit handlers and static destructors, which might touch state the fault has
  // damaged.
  _exit(utilFatalExitCode);
}
