// A FIFO for the tests of readers that must never wait on one. Should a
// reader wait all the same, a writer comes after a while and ends the wait
// (the reader then sees an empty file), so that the test fails on
// Rescued() rather than hanging.
#pragma once

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <string>
#include <thread>

class TestFifo {
 public:
  explicit TestFifo(const std::string& path) : path_(path) {
    made_ = mkfifo(path.c_str(), 0644) == 0;
    rescuer_ = std::thread([this] { Rescue(); });
  }
  ~TestFifo() {
    done_ = true;
    rescuer_.join();
  }
  TestFifo(const TestFifo&) = delete;
  TestFifo& operator=(const TestFifo&) = delete;

  bool Made() const { return made_; }
  // A reader opened the FIFO and waited until the rescuing writer came.
  bool Rescued() const { return rescued_; }

 private:
  void Rescue() {
    const auto patience = std::chrono::steady_clock::now() + std::chrono::seconds(2);
    while (!done_) {
      std::this_thread::sleep_for(std::chrono::milliseconds(20));
      if (std::chrono::steady_clock::now() < patience) continue;
      // Opens only while a reader waits in its open; closed at once, so the
      // reader reads an empty file.
      const int fd = open(path_.c_str(), O_WRONLY | O_NONBLOCK | O_CLOEXEC);
      if (fd < 0) continue;
      close(fd);
      rescued_ = true;
    }
  }

  std::string path_;
  bool made_ = false;
  std::atomic<bool> done_{false};
  std::atomic<bool> rescued_{false};
  std::thread rescuer_;
};
