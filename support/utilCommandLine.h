// The options of a test program's command line, "--NAME VALUE" and "--NAME"
// alone, each read into what the program gave for its name: the soak's and
// the world's random driver's, which share their names for the same things.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <string>

class utilCommandLine {
 public:
  // "--NAME TEXT"; given twice, the last holds.
  utilCommandLine& Text(const std::string& name, std::string* value);
  // "--NAME N", a whole number from 0 to 4294967295: the runs' counts and
  // seeds, which are 32 bits.
  utilCommandLine& Number(const std::string& name, int64_t* value);
  // "--NAME TEXT", once for each time it is given.
  utilCommandLine& Each(const std::string& name, std::function<void(const std::string&)> value);
  // "--NAME" alone.
  utilCommandLine& Flag(const std::string& name, std::function<void()> given);

  // False for a name not given above, a name without its value, or a
  // number out of its range; what was read before it is kept.
  bool Read(int argc, const char* const* argv) const;

 private:
  std::map<std::string, std::function<bool(const std::string&)>> valued_;
  std::map<std::string, std::function<void()>> flags_;
};
