#include "support/utilSafeFile.h"

#include <fcntl.h>
#include <limits.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstring>

#include "support/utilTrace.h"

VYR_TRACE_MODULE("utilSafeFile")

namespace {

// The list of temporaries a signal handler reads. A slot's path is written
// only by the thread that claimed it (Filling) and read only by the handler
// that took it (Removing), never both at once.
enum SlotState : int { SlotFree, SlotFilling, SlotListed, SlotRemoving };

struct TemporarySlot {
  std::atomic<int> state{SlotFree};
  char path[PATH_MAX];
};

static_assert(std::atomic<int>::is_always_lock_free && std::atomic<bool>::is_always_lock_free,
              "a signal handler reads them");

// Far more than the files written at once; one beyond them goes unlisted.
constexpr int slotCount = 16;
TemporarySlot slots[slotCount];
// Set when the temporaries were removed: the process is ending.
std::atomic<bool> ending{false};
std::atomic<unsigned> temporariesMade{0};

// The slot now holding path, or -1 when none is free.
int List(const std::string& path) {
  VYR_TRACE(path);
  if (path.size() >= PATH_MAX) return -1;
  for (int slot = 0; slot < slotCount; ++slot) {
    int expected = SlotFree;
    if (!slots[slot].state.compare_exchange_strong(expected, SlotFilling)) continue;
    memcpy(slots[slot].path, path.c_str(), path.size() + 1);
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

}  // namespace

utilTemporaryFile::~utilTemporaryFile() {
  VYR_TRACE();
  Remove();
}

void utilTemporaryFile::Unlist() {
  VYR_TRACE(slot_);
  UnlistSlot(slot_);
  slot_ = -1;
  path_.clear();
}

int utilTemporaryFile::Create(const std::string& besidePath, const char* suffix) {
  VYR_TRACE(besidePath, suffix);
  Remove();
  const std::string folder = besidePath.substr(0, besidePath.find_last_of('/') + 1);
  for (int attempt = 0; attempt < namesTried; ++attempt) {
    path_ = folder + ".vyrtmp-" + std::to_string(getpid()) + "-" + std::to_string(temporariesMade++) + suffix;
    // Listed before it exists: a signal may come once it does.
    slot_ = List(path_);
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
    if (error != EEXIST) return -1;
  }
  return -1;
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
  slot_ = List(path);
}

void utilUnfinishedFile::Finished() {
  VYR_TRACE(slot_);
  UnlistSlot(slot_);
  slot_ = -1;
}

// No trace here: it runs in signal handlers.
void utilSafeFileRemoveTemporaries() {
  ending.store(true);
  for (TemporarySlot& slot : slots) {
    int expected = SlotListed;
    if (slot.state.compare_exchange_strong(expected, SlotRemoving)) unlink(slot.path);
  }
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
}

bool utilSafeFile::Open(const char* path) {
  VYR_TRACE(path);
  Discard();
  failed_ = false;
  path_ = path;
  if (access(path, F_OK) == 0) {
    // A read-only target could not be opened for writing; renaming would bypass that.
    if (access(path, W_OK) != 0) return false;
  } else if (errno == ENAMETOOLONG) {
    // Only the rename, after all the writing, would find that out.
    return false;
  }
  const int fd = temporary_.Create(path_);
  if (fd < 0) return false;
  file_ = fdopen(fd, "wb");
  if (file_ == nullptr) {
    close(fd);
    Discard();
    return false;
  }
  return true;
}

bool utilSafeFile::Write(const void* bytes, size_t n) {
  VYR_TRACE(bytes, static_cast<int>(n));
  if (failed_ || file_ == nullptr) return false;
  if (n > 0 && fwrite(bytes, 1, n, file_) != n) failed_ = true;
  return !failed_;
}

bool utilSafeFile::Commit() {
  VYR_TRACE();
  if (failed_ || file_ == nullptr) {
    Discard();
    return false;
  }
  bool written = fflush(file_) == 0 && fsync(fileno(file_)) == 0;
  written = fclose(file_) == 0 && written;
  file_ = nullptr;
  if (!written || !temporary_.RenameTo(path_.c_str())) {
    Discard();
    return false;
  }
  return true;
}

bool utilSafeFileWriteAll(const char* path, const void* bytes, size_t n) {
  VYR_TRACE(path, static_cast<int>(n));
  utilSafeFile file;
  if (!file.Open(path)) return false;
  file.Write(bytes, n);
  return file.Commit();
}
