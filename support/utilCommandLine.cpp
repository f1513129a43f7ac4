/*
 * Each registering call stores a small reader under an option's name, in one map for names that
 * take a value and another for names that stand alone. Read then walks the arguments in order and
 * runs the reader it finds. Registering comes first, and the pointers handed to Text and Number
 * are written during Read, so they must still be valid then.
 */
#include "support/utilCommandLine.h"

#include <cerrno>
#include <cstdlib>
#include <utility>

#include "support/utilTrace.h"

VYR_TRACE_MODULE("utilCommandLine")

utilCommandLine& utilCommandLine::Text(const std::string& name, std::string* value) {
  VYR_TRACE(name);
  valued_[name] = [value](const std::string& text) {
    *value = text;
    return true;
  };
  return *this;
}

utilCommandLine& utilCommandLine::Number(const std::string& name, int64_t* value) {
  VYR_TRACE(name);
  valued_[name] = [value](const std::string& text) {
    char* end = nullptr;
    // strtoll sets errno only on failure, so a value left from an earlier call would refuse a good
    // number.
    errno = 0;
    const long long number = strtoll(text.c_str(), &end, 10);
    // "12x" stops at the x and is refused; "4294967296" parses but lies one past the range.
    if (text.empty() || *end != '\0' || errno != 0 || number < 0 || number > UINT32_MAX) {
      return false;
    }
    *value = number;
    return true;
  };
  return *this;
}

utilCommandLine& utilCommandLine::Each(const std::string& name,
                                       std::function<void(const std::string&)> value) {
  VYR_TRACE(name);
  valued_[name] = [value = std::move(value)](const std::string& text) {
    value(text);
    return true;
  };
  return *this;
}

utilCommandLine& utilCommandLine::Flag(const std::string& name, std::function<void()> given) {
  VYR_TRACE(name);
  flags_[name] = std::move(given);
  return *this;
}

bool utilCommandLine::Read(int argc, const char* const* argv) const {
  VYR_TRACE(argc);
  for (int i = 1; i < argc; ++i) {
    const std::string name = argv[i];
    const auto flag = flags_.find(name);
    if (flag != flags_.end()) {
      flag->second();
      continue;
    }
    const auto valued = valued_.find(name);
    // The bounds test comes before ++i, so argv is not read past its end.
    if (valued == valued_.end() || i + 1 >= argc || !valued->second(argv[++i])) return false;
  }
  return true;
}
