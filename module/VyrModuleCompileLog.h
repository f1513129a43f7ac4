// The compile log and the compile results: an opening, one line per message
// (placing an item message by the item's identifier, type and cell), and a
// summary; and the writer of the log file that the game's compile-log
// callbacks and vyrtool share.
#pragma once

#include <cstdint>
#include <cstdio>
#include <string>

#include "support/utilSafeFile.h"

class VyrModule;

// The log's path: the text's path with "log" in place of its last three
// characters.
std::string CompileLogPath(const char* textPath);

// The local time in the 24-character calendar form, with its new line.
std::string CompileLogNow();

// when: the local time in the 24-character calendar form with its new line.
std::string CompileLogOpening(const char* when);
// One message with its new line; module may be null (no item is placed then).
std::string CompileLogLine(VyrModule* module, int32_t severity, int32_t line, int32_t item,
                           const char* text);
// The summary's two lines of counts, each with its new line.
std::string CompileLogCounts(int32_t warnings, int32_t criticals);
std::string CompileLogClosing(int32_t warnings, int32_t criticals, const char* when);
// The results shown after a compile; a backslash starts a new line.
std::string CompileResultsText(int32_t warnings, int32_t criticals);

// A compiled module that could not be written after its compile, told by
// the file and why (utilFileNotWritten): the log adds it after its closing,
// under the words its summary gives a module not created; the results show
// it in place of the success words. A log that could not be written, told
// the same way (logNotWritten), the results show in place of the words
// that send the player to it.
std::string CompileLogNotWritten(const std::string& notWritten);
std::string CompileResultsText(int32_t warnings, int32_t criticals, const std::string& notWritten,
                               const std::string& logNotWritten = std::string());

// A text as the game's bitmap font draws it (the results text, a terminal
// error's box): a new line becomes the font's line break (a backslash), a
// backslash shows as a slash, and letters are capitals.
std::string BitmapFontText(const std::string& text);

// The log file of one compile. In place (the game's way) it is written as
// the compile goes, each line flushed at once, so that the lines before a
// crash are kept; a run ended by a signal removes it unfinished. Staged (the
// tools' way) it is an output like their others: written to a temporary
// file beside it (beside a link's target), finished by Close and put in
// place only by Place, once the run's other writes are done; until then the
// file that was there stays as it was.
class CompileLogWriter {
 public:
  CompileLogWriter() = default;
  ~CompileLogWriter();
  CompileLogWriter(const CompileLogWriter&) = delete;
  CompileLogWriter& operator=(const CompileLogWriter&) = delete;

  // Creates the file (an old one is replaced) and writes the opening; false
  // when it cannot be created (Error tells why: a place that is no regular
  // file, or the open's error), and nothing is written for this compile.
  bool Open(const char* path);
  bool IsOpen() const { return file_ != nullptr || stagedOpen_; }
  // Nothing happens while no file is open. module places item messages.
  void Line(VyrModule* module, int32_t severity, int32_t line, int32_t item, const char* text);
  // Writes the summary and closes; false when no file was open or any
  // write failed.
  bool Close(int32_t warnings, int32_t criticals);
  // Closes without the summary, the log as far as it got: a staged one is
  // never placed.
  void Abandon();
  // In place: adds text at the end of the log the last Close finished
  // whole, for what became of the compiled module after the compile. False
  // when there is no such log (none opened, one not written whole, or a
  // staged one, which a run that fails never puts in place) or the write
  // failed.
  bool Append(const std::string& text);
  // Staged: puts the log Close finished in place, with SIGINT and SIGTERM
  // held; true when none was opened since the last Place, false (Error
  // tells why) when one was but could not be written whole or placed. A
  // log never placed is removed with the writer or the next Open.
  bool Place();
  // Staged: a log was opened since the last Place and could not be written
  // whole.
  bool StagedFailed() const { return stagedPending_ && !stagedOpen_ && !stagedFinished_; }
  // The system's error number of the step that failed, 0 when none.
  int Error() const { return error_; }

  // Stamps this text instead of the local time (tests).
  const char* fixedTime = nullptr;
  // Written staged from the next Open on.
  bool staged = false;

 private:
  void Write(const std::string& text);
  std::string When() const;

  FILE* file_ = nullptr;
  // In place: the log's path, and whether the last Close finished it whole.
  std::string path_;
  bool closedWhole_ = false;
  utilUnfinishedFile unfinished_;
  utilSafeFile staged_;
  bool stagedOpen_ = false;
  bool stagedFinished_ = false;
  // A staged log was opened and not placed yet.
  bool stagedPending_ = false;
  bool failed_ = false;
  int error_ = 0;
};
