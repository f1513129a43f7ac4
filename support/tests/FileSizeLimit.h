// A disk that fills up, for the tests of writers, whoever runs them (the
// superuser writes into a read-only folder all the same): while it lives,
// no file of the process grows past the bytes given, and a write beyond
// fails with EFBIG instead of ending the process.
#pragma once

#include <sys/resource.h>

#include <csignal>

class FileSizeLimit {
 public:
  explicit FileSizeLimit(rlim_t bytes) {
    set_ = getrlimit(RLIMIT_FSIZE, &saved_) == 0;
    rlimit limited = saved_;
    limited.rlim_cur = bytes;
    previous_ = signal(SIGXFSZ, SIG_IGN);
    set_ = set_ && setrlimit(RLIMIT_FSIZE, &limited) == 0;
  }
  ~FileSizeLimit() {
    if (set_) setrlimit(RLIMIT_FSIZE, &saved_);
    signal(SIGXFSZ, previous_);
  }
  FileSizeLimit(const FileSizeLimit&) = delete;
  FileSizeLimit& operator=(const FileSizeLimit&) = delete;

  // Whether the limit holds.
  bool Set() const { return set_; }

 private:
  rlimit saved_{};
  bool set_ = false;
  void (*previous_)(int) = SIG_DFL;
};
