// Writes a file so that the target is replaced only when every write and the
// close succeeded: the bytes go to a temporary file in the target's folder,
// renamed over the target by Commit. A full disk or a failed write leaves the
// old file as it was.
//
// A path that is a symbolic link is written through: the file replaced is
// the link's final target, found as opening the path for writing finds it
// (so the system's protections of links apply), its temporary beside it,
// and the link stays. A link to nothing, and a target that is not a regular
// file (a folder, device, FIFO or socket), are refused.
//
// Every temporary file of the process is listed where a signal handler can
// remove them all (utilSafeFileRemoveTemporaries): a run ended by a signal
// leaves none behind and puts nothing in place after it.
#pragma once

#include <cstddef>
#include <cstdio>
#include <string>

// A file of the process's own beside another, removed when it is dropped.
class utilTemporaryFile {
 public:
  utilTemporaryFile() = default;
  // Removes the file unless it was renamed.
  ~utilTemporaryFile();
  utilTemporaryFile(const utilTemporaryFile&) = delete;
  utilTemporaryFile& operator=(const utilTemporaryFile&) = delete;
  // The file, still listed, becomes the new object's; the old has none.
  utilTemporaryFile(utilTemporaryFile&& other) noexcept;

  // Makes a new empty file in the folder of besidePath, named
  // ".vyrtmp-PID-N" and suffix: short whatever the length of besidePath's
  // own name, so that any name the file system takes can be written, and in
  // the same folder, so that the rename is atomic. Returns its descriptor,
  // open for writing, or -1 when it cannot be made, the temporaries have
  // been removed, or utilSafeFileListCapacity of them are there already (one
  // more could not be removed by a signal).
  int Create(const std::string& besidePath, const char* suffix = "");
  // Makes the new file path itself, listed as the others are: a file of the
  // process's own under the name it must have, removed unless kept (the
  // files of a start that may fail). Returns its descriptor, open for
  // writing, or -1 as Create does; errno EEXIST when a file stands there.
  int CreateAt(const std::string& path);
  // Lists path as CreateAt does but makes nothing: the file that is then
  // put there (by a utilSafeFile, which writes it once) is the process's
  // own, removed unless kept. False when it cannot be listed or the
  // temporaries have been removed.
  bool ClaimAt(const std::string& path);
  // The file stays where it is, no longer the process's to remove.
  void Keep();
  const std::string& Path() const { return path_; }
  // Renames the file over target, which it then is; false, and the file
  // kept, when the rename fails or the temporaries have been removed.
  bool RenameTo(const char* target);
  void Remove();

 private:
  // The file is no longer the process's to remove.
  void Unlist();
  // Lists path_ and makes it; -1 (errno set), and nothing listed, when it
  // cannot be made.
  int Make();

  std::string path_;
  int slot_ = -1;
};

// A file written in place as it goes (the compile log), listed with the
// temporaries from Started to Finished: a run ended by a signal meanwhile
// leaves no half-written one behind.
class utilUnfinishedFile {
 public:
  utilUnfinishedFile() = default;
  ~utilUnfinishedFile();
  utilUnfinishedFile(const utilUnfinishedFile&) = delete;
  utilUnfinishedFile& operator=(const utilUnfinishedFile&) = delete;

  // Call before the file is created.
  void Started(const char* path);
  void Finished();

 private:
  int slot_ = -1;
};

// How many temporary and unfinished files a process may have at once: a
// tree written all or nothing holds one for each of its files until the
// last is written (the starter previews are some 480).
constexpr int utilSafeFileListCapacity = 1024;

// Removes every temporary and unfinished file of the process, and from then
// on no temporary is made or renamed. Without unfinishedToo the unfinished
// files stay as written so far, as a crash leaves them: for an end the
// program chose that skips every destructor. Safe in a signal handler, on
// any thread.
void utilSafeFileRemoveTemporaries(bool unfinishedToo = true);

// Where a write to path lands: path itself when nothing stands there or a
// regular file does, else the final target of the link path is, as opening
// path for writing (without creating or cutting it) finds it. False, with
// errno set, for a link to nothing (ENOENT), a target that is not a regular
// file (EISDIR for a folder, else EINVAL) or one that cannot be opened for
// writing (a read-only file: EACCES), and for a name longer than the file
// system takes.
bool utilWriteTarget(const std::string& path, std::string* target);

class utilSafeFile {
 public:
  utilSafeFile() = default;
  // Removes the temporary file unless it was committed.
  ~utilSafeFile();
  utilSafeFile(const utilSafeFile&) = delete;
  utilSafeFile& operator=(const utilSafeFile&) = delete;

  // False when the file cannot be created: the folder is missing or not
  // writable, the target is refused (utilWriteTarget), or its name is
  // longer than the file system takes. The temporary's name ends in
  // temporarySuffix, for a reader that tells files apart by their suffix.
  bool Open(const char* path, const char* temporarySuffix = "");
  // False once any write has failed; later writes are skipped.
  bool Write(const void* bytes, size_t n);
  // Flushes, closes and renames over the target; false (temporary file
  // removed, target untouched) when that or any earlier step failed.
  bool Commit() { return Finish() && Place(); }
  // Commit in two steps, so that several files are put in place only once
  // all are written. Finish flushes and closes, keeping the temporary;
  // Place renames it over the target. False (temporary removed) when that
  // or any earlier step failed.
  bool Finish();
  bool Place();
  // The system's error number of the first step that failed, 0 when none.
  int Error() const { return error_; }
  // The finished temporary that Place renames; empty when there is none.
  const std::string& TemporaryPath() const { return temporary_.Path(); }

 private:
  void Discard();
  bool Fail(int error);

  FILE* file_ = nullptr;
  std::string path_;
  utilTemporaryFile temporary_;
  bool failed_ = false;
  bool finished_ = false;
  int error_ = 0;
};

// The system's error number of the step that failed in the last utilSafeFile
// this thread opened (as Error gives it), 0 when none failed: for the
// callers whose write goes through layers that answer only yes or no.
int utilSafeFileLastError();

// Places every finished file (Finish) with SIGINT and SIGTERM held, so that
// such a signal takes effect only after the last rename. False, after
// placing none or the files before it, when one cannot be placed.
bool utilSafeFilePlaceAll(utilSafeFile* const* files, size_t count);

// Deferred, a file placed (Place, Commit, utilSafeFilePlaceAll) is kept
// finished beside its target, still a listed temporary, until
// utilSafeFilePlaceDeferred puts all of them in place, in the order they
// were placed: a tool's run that ends before (memory that runs out as it
// tears down, a terminal error, a signal) changes no file.
void utilSafeFileDeferPlacing(bool defer);
// Puts the deferred files in place with SIGINT and SIGTERM held; false,
// after placing those before it and removing those after, when one cannot
// be: target and error name it and why.
bool utilSafeFilePlaceDeferred(std::string* target, int* error);

// The whole of n bytes as the file at path, through a utilSafeFile.
bool utilSafeFileWriteAll(const char* path, const void* bytes, size_t n);

// A file that could not be written, told by its path and a colon, then the
// system's words for the error number on a line of their own
// ("Modules/Sample.VYR:\nFile too large"): "Not a regular file" for the
// refusal of a FIFO, device or socket (EINVAL), "cannot be written" when
// no number is known.
std::string utilFileNotWritten(const char* path, int error);
