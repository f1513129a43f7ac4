#include "support/utilSafeFile.h"

#include <fcntl.h>
#include <limits.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstring>
#include <vector>

#include "support/utilFile.h"
#include "support/utilTrace.h"

VYR_TRACE_MODULE("utilSafeFile")

namespace {

// The list of temporaries a signal handler reads. A slot's path is written
// only by the thread that claimed it (Filling) and read only by the handler
// that took it (Removing), never both at once.
enum SlotState : int { SlotFree, SlotFilling, SlotListed, SlotRemoving };

struct TemporarySlot {
  std::atomic<int> state{SlotFree};
  // An unfinished file written in place rather than a temporary; set with
  // the path, before the slot is listed.
  std::atomic<bool> unfinished{false};
};

static_assert(std::atomic<int>::is_always_lock_free && std::atomic<bool>::is_always_lock_free,
              "a signal handler reads them");

constexpr int slotCount = utilSafeFileListCapacity;
TemporarySlot slots[slotCount];
// The slots' paths, apart from their states: the states may be set up as
// the program starts, and 4 MB of paths beside them would be touched by
// every run, page by page, before anything is written.
char slotPaths[slotCount][PATH_MAX];
// Set when the temporaries were removed: the process is ending.
std::atomic<bool> ending{false};
std::atomic<unsigned> temporariesMade{0};
// The error of the last utilSafeFile this thread opened, once it failed.
thread_local int lastError = 0;

// The slot now holding path, or -1 when none is free.
int List(const std::string& path, bool unfinished) {
  VYR_TRACE(path, unfinished);
  if (path.size() >= PATH_MAX) return -1;
  for (int slot = 0; slot < slotCount; ++slot) {
    int expected = SlotFree;
    if (!slots[slot].state.compare_exchange_strong(expected, SlotFilling)) continue;
    slots[slot].unfinished.store(unfinished);
    memcpy(slotPaths[slot], path.c_str(), path.size() + 1);
    slots[slot].state.store(SlotListed);
    return slot;
  }
  return -1;
}

// The slot is no longer listed; a slot the handler has taken is its own
// until the process ends.
void UnlistSlot(int slot) {
  VYR_TRACE(slot);
  int expected = SlotListed;
  if (slot >= 0) slots[slot].state.compare_exchange_strong(expected, SlotFree);
}

// How often a name already taken (left by an ended process of the same
// number) is passed over for the next.
constexpr int namesTried = 16;

// The files placed while placing is deferred, each beside its target.
struct DeferredFile {
  utilTemporaryFile temporary;
  std::string target;
};
bool deferring = false;
std::vector<DeferredFile> deferredFiles;

// Runs with SIGINT and SIGTERM held while it lives.
class SignalsHeld {
 public:
  SignalsHeld() {
    sigset_t held;
    sigemptyset(&held);
    sigaddset(&held, SIGINT);
    sigaddset(&held, SIGTERM);
    pthread_sigmask(SIG_BLOCK, &held, &before_);
  }
  ~SignalsHeld() { pthread_sigmask(SIG_SETMASK, &before_, nullptr); }
  SignalsHeld(const SignalsHeld&) = delete;
  SignalsHeld& operator=(const SignalsHeld&) = delete;

 private:
  sigset_t before_;
};

}  // namespace

utilTemporaryFile::~utilTemporaryFile() {
  VYR_TRACE();
  Remove();
}

utilTemporaryFile::utilTemporaryFile(utilTemporaryFile&& other) noexcept
    : path_(std::move(other.path_)), slot_(other.slot_) {
  other.path_.clear();
  other.slot_ = -1;
}

void utilTemporaryFile::Unlist() {
  VYR_TRACE(slot_);
  UnlistSlot(slot_);
  slot_ = -1;
  path_.clear();
}

int utilTemporaryFile::Make() {
  VYR_TRACE(path_);
  // Listed before it exists: a signal may come once it does. One that
  // could not be listed, no signal could remove: it is not made.
  slot_ = List(path_, false);
  if (slot_ < 0) {
    errno = path_.size() >= PATH_MAX ? ENAMETOOLONG : EMFILE;
    path_.clear();
    return -1;
  }
  const int fd = open(path_.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
  if (fd >= 0 && ending.load()) {
    // The handler may have looked before the file was there.
    close(fd);
    Remove();
    errno = EINTR;
    return -1;
  }
  if (fd >= 0) return fd;
  const int error = errno;
  Unlist();
  errno = error;
  return -1;
}

int utilTemporaryFile::Create(const std::string& besidePath, const char* suffix) {
  VYR_TRACE(besidePath, suffix);
  Remove();
  const std::string folder = besidePath.substr(0, besidePath.find_last_of('/') + 1);
  for (int attempt = 0; attempt < namesTried; ++attempt) {
    path_ = folder + ".vyrtmp-" + std::to_string(getpid()) + "-" + std::to_string(temporariesMade++) + suffix;
    const int fd = Make();
    if (fd >= 0 || errno != EEXIST) return fd;
  }
  return -1;
}

int utilTemporaryFile::CreateAt(const std::string& path) {
  VYR_TRACE(path);
  Remove();
  path_ = path;
  return Make();
}

bool utilTemporaryFile::ClaimAt(const std::string& path) {
  VYR_TRACE(path);
  Remove();
  slot_ = List(path, false);
  if (slot_ < 0) return false;
  path_ = path;
  // The handler may have looked before the path was listed.
  if (!ending.load()) return true;
  Unlist();
  return false;
}

void utilTemporaryFile::Keep() {
  VYR_TRACE(path_);
  Unlist();
}

bool utilTemporaryFile::RenameTo(const char* target) {
  VYR_TRACE(target);
  // Once the temporaries were removed nothing is put in place.
  if (path_.empty() || ending.load() || rename(path_.c_str(), target) != 0) return false;
  Unlist();
  return true;
}

void utilTemporaryFile::Remove() {
  VYR_TRACE(path_);
  if (path_.empty()) return;
  // Gone before it is unlisted, so that a signal in between finds it listed.
  unlink(path_.c_str());
  Unlist();
}

utilUnfinishedFile::~utilUnfinishedFile() {
  VYR_TRACE();
  Finished();
}

void utilUnfinishedFile::Started(const char* path) {
  VYR_TRACE(path);
  Finished();
  slot_ = List(path, true);
}

void utilUnfinishedFile::Finished() {
  VYR_TRACE(slot_);
  UnlistSlot(slot_);
  slot_ = -1;
}

// No trace here: it runs in signal handlers.
void utilSafeFileRemoveTemporaries(bool unfinishedToo) {
  ending.store(true);
  for (int number = 0; number < slotCount; ++number) {
    TemporarySlot& slot = slots[number];
    int expected = SlotListed;
    if (!slot.state.compare_exchange_strong(expected, SlotRemoving)) continue;
    if (unfinishedToo || !slot.unfinished.load()) {
      unlink(slotPaths[number]);
    } else {
      slot.state.store(SlotListed);
    }
  }
}

bool utilWriteTarget(const std::string& path, std::string* target) {
  VYR_TRACE(path);
  struct stat status {};
  if (lstat(path.c_str(), &status) != 0) {
    // Nothing there: the file is new. Only the rename, after all the
    // writing, would find a name too long.
    if (errno == ENAMETOOLONG) return false;
    *target = path;
    return true;
  }
  const bool link = S_ISLNK(status.st_mode);
  // A link to nothing fails here with ENOENT.
  if (stat(path.c_str(), &status) != 0) return false;
  if (!S_ISREG(status.st_mode)) {
    errno = S_ISDIR(status.st_mode) ? EISDIR : EINVAL;
    return false;
  }
  // Opened as a write would open it, without waiting or cutting: a
  // read-only file or a link the system protects is refused here.
  const int fd = open(path.c_str(), O_WRONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
  if (fd < 0) return false;
  bool regular = fstat(fd, &status) == 0 && S_ISREG(status.st_mode);
  std::string where = path;
  if (regular && link) {
    char resolved[PATH_MAX];
    const std::string descriptor = "/proc/self/fd/" + std::to_string(fd);
    const ssize_t length = readlink(descriptor.c_str(), resolved, sizeof resolved - 1);
    if (length > 0 && resolved[0] == '/') {
      where.assign(resolved, static_cast<size_t>(length));
    } else if (realpath(path.c_str(), resolved) != nullptr) {
      where = resolved;
    } else {
      regular = false;
    }
  }
  close(fd);
  if (!regular) {
    errno = EINVAL;
    return false;
  }
  *target = where;
  return true;
}

utilSafeFile::~utilSafeFile() {
  VYR_TRACE();
  Discard();
}

void utilSafeFile::Discard() {
  VYR_TRACE();
  if (file_ != nullptr) fclose(file_);
  file_ = nullptr;
  temporary_.Remove();
  failed_ = true;
  finished_ = false;
}

bool utilSafeFile::Fail(int error) {
  VYR_TRACE(error);
  if (error_ == 0) error_ = error != 0 ? error : EIO;
  lastError = error_;
  Discard();
  return false;
}

bool utilSafeFile::Open(const char* path, const char* temporarySuffix) {
  VYR_TRACE(path, temporarySuffix);
  Discard();
  failed_ = false;
  error_ = 0;
  lastError = 0;
  if (!utilWriteTarget(path, &path_)) return Fail(errno);
  const int fd = temporary_.Create(path_, temporarySuffix);
  if (fd < 0) return Fail(errno);
  file_ = fdopen(fd, "wb");
  if (file_ == nullptr) {
    const int error = errno;
    close(fd);
    return Fail(error);
  }
  return true;
}

bool utilSafeFile::Write(const void* bytes, size_t n) {
  VYR_TRACE(bytes, static_cast<int>(n));
  if (failed_ || file_ == nullptr) return false;
  if (n > 0 && fwrite(bytes, 1, n, file_) != n) {
    failed_ = true;
    if (error_ == 0) error_ = errno != 0 ? errno : EIO;
    lastError = error_;
  }
  return !failed_;
}

bool utilSafeFile::Finish() {
  VYR_TRACE();
  if (failed_ || file_ == nullptr) return Fail(error_);
  errno = 0;
  int error = 0;
  if (fflush(file_) != 0 || fsync(fileno(file_)) != 0) error = errno;
  if (fclose(file_) != 0 && error == 0) error = errno;
  file_ = nullptr;
  if (error != 0) return Fail(error);
  finished_ = true;
  return true;
}

bool utilSafeFile::Place() {
  VYR_TRACE();
  if (!finished_) return Fail(error_);
  if (deferring) {
    deferredFiles.push_back(DeferredFile{std::move(temporary_), path_});
    finished_ = false;
    return true;
  }
  errno = 0;
  if (!temporary_.RenameTo(path_.c_str())) return Fail(errno != 0 ? errno : EINTR);
  finished_ = false;
  return true;
}

int utilSafeFileLastError() { return lastError; }

bool utilSafeFilePlaceAll(utilSafeFile* const* files, size_t count) {
  VYR_TRACE(static_cast<int>(count));
  const SignalsHeld held;
  bool placed = true;
  for (size_t i = 0; i < count && placed; ++i) placed = files[i]->Place();
  return placed;
}

void utilSafeFileDeferPlacing(bool defer) {
  VYR_TRACE(defer);
  deferring = defer;
}

bool utilSafeFilePlaceDeferred(std::string* target, int* error) {
  VYR_TRACE(static_cast<int>(deferredFiles.size()));
  bool placed = true;
  {
    const SignalsHeld held;
    for (DeferredFile& file : deferredFiles) {
      errno = 0;
      if (file.temporary.RenameTo(file.target.c_str())) continue;
      *target = file.target;
      *error = errno != 0 ? errno : EINTR;
      placed = false;
      break;
    }
  }
  // Those not placed go as a run's temporaries go.
  deferredFiles.clear();
  return placed;
}

bool utilSafeFileWriteAll(const char* path, const void* bytes, size_t n) {
  VYR_TRACE(path, static_cast<int>(n));
  utilSafeFile file;
  if (!file.Open(path)) return false;
  file.Write(bytes, n);
  return file.Commit();
}

std::string utilFileNotWritten(const char* path, int error) {
  VYR_TRACE(path, error);
  const std::string file = path != nullptr ? path : "";
  if (error == 0) return file + ":\ncannot be written";
  // EINVAL is how a write refuses a place that is no regular file; the
  // system's words for it ("Invalid argument") would not say so.
  const FileKind kind = FileKindOf(file.c_str());
  const bool special = kind == FileKind::Fifo || kind == FileKind::Device || kind == FileKind::Socket ||
                       kind == FileKind::Other;
  return file + ":\n" + (error == EINVAL && special ? "Not a regular file" : strerror(error));
}
