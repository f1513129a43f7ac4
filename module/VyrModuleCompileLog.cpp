#include "module/VyrModuleCompileLog.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <ctime>

#include "data/VyrData.h"
#include "module/VyrModule.h"
#include "module/VyrModuleTextSizes.h"
#include "support/VyrErrorLog.h"
#include "support/utilFormat.h"
#include "support/utilText.h"
#include "support/utilVersion.h"

VYR_TRACE_MODULE("VyrModuleCompileLog")

namespace {

constexpr const char* logVersion = "V" VYR_VERSION;
constexpr const char* textOpening = "VYR %s Error Log\n";
constexpr const char* textStarts = "Starts: %s\n";
constexpr const char* textEnds = "Ends: %s";
constexpr const char* textWarning = "Warning %s: %s";
constexpr const char* textCritical = "*** CRITICAL ERROR %s: %s";
constexpr const char* textSummary = "Summary\n\n";
constexpr const char* textCriticalCount = "Critical Errors: %i\n";
constexpr const char* textWarningCount = "Warnings       : %i\n";
constexpr const char* textNotCreated = "\n**** VYR FILE HAS NOT BEEN CREATED ****\n";
constexpr const char* textResults =
    "COMPILE RESULTS\\---------------\\\\CRITICAL ERRORS: %5i\\       WARNINGS: %5i";
constexpr const char* textSeeLog = "\\\\PLEASE SEE LOG FILE FOR DETAILS";
constexpr const char* textResultsFailed = "\\\\TOO MANY ERRORS\\VYR FILE HAS NOT BEEN CREATED";
constexpr const char* textResultsCreated = "\\\\VYR FILE SUCCESSFULLY CREATED";
// A module the compile made but that could not be written: the log's words
// for a module not created, then the file and why.
constexpr const char* textResultsNotWritten = "\\\\VYR FILE HAS NOT BEEN CREATED\\";
// A log that could not be written: these words, then the file and why.
constexpr const char* textResultsLogNotWritten = "\\\\LOG FILE COULD NOT BE WRITTEN\\";

constexpr int openingDashes = 32;
constexpr int summaryDashes = 30;

// Where an item message points: the item's identifier, and for an item of a
// type its type and the cell it lies on or in (text coordinates).
std::string ItemPlace(VyrModule* module, int32_t item) {
  VYR_TRACE(item);
  if (module == nullptr || item <= 0 || item >= ItemTableSize) return std::string();
  const ItemRecord& record = module->items[item];
  const char* identifier = utilTextOrEmpty(record.identifier);
  const ObjectDefinition* object = module->ItemObject(static_cast<int16_t>(item));
  if (record.object == -1 || object == nullptr) return utilFormat("item reference %s", identifier);
  const UniqueIDTable& ids = module->data->uniqueIds;
  const char* type = object->uniqueId >= 0 && object->uniqueId < ids.count &&
                             ids.texts[object->uniqueId] != nullptr
                         ? ids.texts[object->uniqueId]
                         : "";
  uint8_t x = 0;
  uint8_t y = 0;
  uint8_t level = 0;
  module->GetItemXYZ(static_cast<int16_t>(item), x, y, level, 0, 0, 0, true);
  if (x == 0) return utilFormat("item reference %s - %s", identifier, type);
  return utilFormat("item reference %s - %s, position %i,%i,%i", identifier, type, x - LevelBorder,
                    y - LevelBorder, static_cast<int>(level));
}

std::string Location(VyrModule* module, int32_t line, int32_t item) {
  VYR_TRACE(line, item);
  const std::string place = item != 0 ? ItemPlace(module, item) : std::string();
  if (line != 0) {
    return place.empty() ? utilFormat("(line %i)", line)
                         : utilFormat("(line %i, %s)", line, place.c_str());
  }
  return place.empty() ? std::string() : "(" + place + ")";
}

}  // namespace

std::string CompileLogPath(const char* textPath) {
  VYR_TRACE(textPath);
  return FilePathWithEnding(textPath, "log");
}

std::string CompileLogNow() {
  VYR_TRACE();
  const time_t now = time(nullptr);
  struct tm local {};
  localtime_r(&now, &local);
  char text[64];
  if (strftime(text, sizeof text, "%a %b %e %H:%M:%S %Y\n", &local) == 0) return "\n";
  return text;
}

std::string CompileLogOpening(const char* when) {
  VYR_TRACE(when);
  return utilFormat(textOpening, logVersion) + utilFormat(textStarts, when) +
         std::string(openingDashes, '-') + "\n";
}

std::string CompileLogLine(VyrModule* module, int32_t severity, int32_t line, int32_t item,
                           const char* text) {
  VYR_TRACE(severity, line, item);
  const char* message = utilTextOrEmpty(text);
  std::string written;
  if (severity == VyrErrorLogWarning || severity == VyrErrorLogCritical) {
    const std::string location = Location(module, line, item);
    written = utilFormat(severity == VyrErrorLogWarning ? textWarning : textCritical,
                         location.c_str(), message);
  } else {
    written = message;
  }
  return written + "\n";
}

std::string CompileLogCounts(int32_t warnings, int32_t criticals) {
  VYR_TRACE(warnings, criticals);
  return utilFormat(textCriticalCount, criticals) + utilFormat(textWarningCount, warnings);
}

std::string CompileLogClosing(int32_t warnings, int32_t criticals, const char* when) {
  VYR_TRACE(warnings, criticals);
  const std::string rule = "\n" + std::string(summaryDashes, '-') + "\n";
  std::string text = rule + textSummary + CompileLogCounts(warnings, criticals);
  if (criticals > 0) text += textNotCreated;
  return text + rule + utilFormat(textEnds, when);
}

std::string CompileResultsText(int32_t warnings, int32_t criticals) {
  return CompileResultsText(warnings, criticals, std::string());
}

std::string CompileLogNotWritten(const std::string& notWritten) {
  return textNotCreated + notWritten + "\n";
}

std::string CompileResultsText(int32_t warnings, int32_t criticals, const std::string& notWritten,
                               const std::string& logNotWritten) {
  VYR_TRACE(warnings, criticals);
  std::string text = utilFormat(textResults, criticals, warnings);
  // Mended: the results sent the player to a log that was never written (a
  // failure told as success); they name it and why instead, whatever the
  // counts, as the tools fail naming it.
  if (!logNotWritten.empty()) {
    text += textResultsLogNotWritten + BitmapFontText(logNotWritten);
  } else if (criticals > 0 || warnings > 0) {
    text += textSeeLog;
  }
  if (criticals > 0) return text + textResultsFailed;
  // The success words only for a module that was written: they were shown
  // after a write that failed.
  if (!notWritten.empty()) return text + textResultsNotWritten + BitmapFontText(notWritten);
  return text + textResultsCreated;
}

std::string BitmapFontText(const std::string& text) {
  std::string shown = text;
  for (char& c : shown) {
    if (c == '\n') {
      c = TextLineBreak;
    } else if (c == TextLineBreak) {
      c = '/';
    } else if (c >= 'a' && c <= 'z') {
      c = static_cast<char>(c - 'a' + 'A');
    }
  }
  return shown;
}

CompileLogWriter::~CompileLogWriter() {
  VYR_TRACE();
  if (file_ != nullptr) fclose(file_);
}

std::string CompileLogWriter::When() const {
  return fixedTime != nullptr ? std::string(fixedTime) : CompileLogNow();
}

void CompileLogWriter::Write(const std::string& text) {
  if (stagedOpen_) {
    if (!staged_.Write(text.data(), text.size())) failed_ = true;
    return;
  }
  if (file_ == nullptr) return;
  if (fwrite(text.data(), 1, text.size(), file_) != text.size() || fflush(file_) != 0) {
    if (!failed_) error_ = errno;
    failed_ = true;
  }
}

namespace {

// The error number a place that is no regular file is refused with: the
// folder's own, else the one utilFileNotWritten tells as such.
int NotRegularError(mode_t mode) { return S_ISDIR(mode) ? EISDIR : EINVAL; }

// The log is written in place, through a link as the game opens it, but
// only into a regular file: a FIFO would wait for a reader, a device would
// take the lines, and neither is removed by a signal. Null with *error set
// when it cannot be.
FILE* OpenRegularForWriting(const char* path, int* error) {
  VYR_TRACE(path);
  const int fd = open(path, O_WRONLY | O_CREAT | O_NONBLOCK | O_NOCTTY | O_CLOEXEC, 0666);
  if (fd < 0) {
    *error = errno;
    return nullptr;
  }
  struct stat status {};
  FILE* file = nullptr;
  if (fstat(fd, &status) != 0) {
    *error = errno;
  } else if (!S_ISREG(status.st_mode)) {
    *error = NotRegularError(status.st_mode);
  } else if (ftruncate(fd, 0) != 0 || (file = fdopen(fd, "w")) == nullptr) {
    *error = errno;
  }
  if (file == nullptr) close(fd);
  return file;
}

}  // namespace

bool CompileLogWriter::Open(const char* path) {
  VYR_TRACE(path);
  if (file_ != nullptr) fclose(file_);
  file_ = nullptr;
  failed_ = false;
  error_ = 0;
  closedWhole_ = false;
  stagedFinished_ = false;
  stagedPending_ = staged;
  if (staged) {
    stagedOpen_ = path != nullptr && staged_.Open(path);
    if (!stagedOpen_) error_ = path != nullptr ? staged_.Error() : 0;
    Write(CompileLogOpening(When().c_str()));
    return stagedOpen_;
  }
  // Why the log could not be opened is kept as a failed write's is: the
  // results tell the player the log is not there, and why.
  struct stat status {};
  const bool regularOrNone = path != nullptr && (stat(path, &status) != 0 || S_ISREG(status.st_mode));
  if (path != nullptr && !regularOrNone) error_ = NotRegularError(status.st_mode);
  if (regularOrNone) unfinished_.Started(path);
  file_ = regularOrNone ? OpenRegularForWriting(path, &error_) : nullptr;
  if (file_ == nullptr) unfinished_.Finished();
  path_ = file_ != nullptr ? path : "";
  Write(CompileLogOpening(When().c_str()));
  return file_ != nullptr;
}

void CompileLogWriter::Line(VyrModule* module, int32_t severity, int32_t line, int32_t item,
                            const char* text) {
  VYR_TRACE(severity, line, item);
  if (IsOpen()) Write(CompileLogLine(module, severity, line, item, text));
}

bool CompileLogWriter::Close(int32_t warnings, int32_t criticals) {
  VYR_TRACE(warnings, criticals);
  if (!IsOpen()) return false;
  Write(CompileLogClosing(warnings, criticals, When().c_str()));
  if (stagedOpen_) {
    stagedOpen_ = false;
    stagedFinished_ = staged_.Finish();
    if (!stagedFinished_) error_ = staged_.Error();
    return stagedFinished_;
  }
  if (fclose(file_) != 0) {
    if (!failed_) error_ = errno;
    failed_ = true;
  }
  file_ = nullptr;
  unfinished_.Finished();
  closedWhole_ = !failed_;
  return !failed_;
}

void CompileLogWriter::Abandon() {
  VYR_TRACE();
  stagedOpen_ = false;
  if (file_ == nullptr) return;
  fclose(file_);
  file_ = nullptr;
  unfinished_.Finished();
}

bool CompileLogWriter::Append(const std::string& text) {
  VYR_TRACE();
  if (!closedWhole_) return false;
  // Never created again: a log taken away meanwhile stays away. Not listed
  // as unfinished either: a signal meanwhile must not remove the whole log.
  const int fd = open(path_.c_str(), O_WRONLY | O_APPEND | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
  if (fd < 0) return false;
  struct stat status {};
  bool written = fstat(fd, &status) == 0 && S_ISREG(status.st_mode);
  for (size_t done = 0; written && done < text.size();) {
    const ssize_t n = write(fd, text.data() + done, text.size() - done);
    if (n < 0 && errno == EINTR) continue;
    written = n > 0;
    if (written) done += static_cast<size_t>(n);
  }
  return close(fd) == 0 && written;
}

bool CompileLogWriter::Place() {
  VYR_TRACE();
  if (!stagedPending_) return true;
  stagedPending_ = false;
  // A log whose write failed is no log to place, not none at all.
  if (!stagedFinished_) return false;
  stagedFinished_ = false;
  utilSafeFile* const log[] = {&staged_};
  if (utilSafeFilePlaceAll(log, 1)) return true;
  error_ = staged_.Error();
  return false;
}
