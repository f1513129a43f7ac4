// A fuzz target's entry point run over given files, without libFuzzer: the
// ordinary sanitizer build replays each target's seeds and the inputs kept
// from its findings this way, as a test. A folder stands for the files in it,
// in name order.
#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <system_error>
#include <vector>

#include "support/utilTrace.h"

VYR_TRACE_MODULE("FuzzReplay")

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size);

namespace {

namespace fs = std::filesystem;

// The files an argument names; false when it names neither a file nor a folder.
bool AddInputs(const char* argument, std::vector<fs::path>* inputs) {
  VYR_TRACE(argument);
  std::error_code error;
  if (fs::is_regular_file(argument, error)) {
    inputs->push_back(argument);
    return true;
  }
  if (!fs::is_directory(argument, error)) return false;
  std::vector<fs::path> files;
  // The forms that answer an error code: a range-for's increment throws.
  for (fs::directory_iterator entry(argument, error), end; !error && entry != end; entry.increment(error)) {
    if (entry->is_regular_file(error)) files.push_back(entry->path());
  }
  std::sort(files.begin(), files.end());
  inputs->insert(inputs->end(), files.begin(), files.end());
  return !error;
}

// Sized before it is filled: a buffer of exactly the input's size, as under
// libFuzzer, so that a read past its end is caught.
bool ReadFile(const fs::path& path, std::vector<uint8_t>* bytes) {
  VYR_TRACE(path.c_str());
  std::error_code error;
  const uintmax_t size = fs::file_size(path, error);
  std::ifstream file(path, std::ios::binary);
  if (error || !file) return false;
  bytes->resize(size);
  bytes->shrink_to_fit();
  return static_cast<bool>(file.read(reinterpret_cast<char*>(bytes->data()), static_cast<std::streamsize>(size)));
}

}  // namespace

int main(int argc, char** argv) {
  VYR_TRACE(argc);
  std::vector<fs::path> inputs;
  for (int i = 1; i < argc; ++i) {
    if (!AddInputs(argv[i], &inputs)) {
      fprintf(stderr, "%s: no such file or folder: %s\n", argv[0], argv[i]);
      return 2;
    }
  }
  if (inputs.empty()) {
    fprintf(stderr, "usage: %s FILE-OR-FOLDER... (at least one input)\n", argv[0]);
    return 2;
  }
  for (const fs::path& path : inputs) {
    std::vector<uint8_t> bytes;
    if (!ReadFile(path, &bytes)) {
      fprintf(stderr, "%s: cannot read %s\n", argv[0], path.c_str());
      return 2;
    }
    // Named before it runs, so that a crash's report follows its input's name.
    printf("%s (%zu bytes)\n", path.c_str(), bytes.size());
    fflush(stdout);
    static const uint8_t empty = 0;  // never a null pointer, as under libFuzzer
    LLVMFuzzerTestOneInput(bytes.empty() ? &empty : bytes.data(), bytes.size());
  }
  printf("%zu inputs ran\n", inputs.size());
  return 0;
}
