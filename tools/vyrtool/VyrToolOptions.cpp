#include "tools/vyrtool/VyrToolOptions.h"

#include <climits>
#include <cstddef>
#include <utility>

#include "support/utilTrace.h"

VYR_TRACE_MODULE("VyrToolOptions")

namespace {

bool IsOptionName(const std::string& argument) { return argument.rfind("--", 0) == 0; }

// An empty argument shows as such, so that the line still shows what was given.
std::string ShownArgument(const std::string& text) { return text.empty() ? "\"\"" : text; }

}  // namespace

VyrToolReader VyrToolText(std::string* value) {
  return [value](const std::string& text) {
    *value = text;
    return std::string();
  };
}

VyrToolReader VyrToolPath(std::string* value) {
  return [value](const std::string& text) {
    if (text.empty()) return std::string("must not be empty");
    *value = text;
    return std::string();
  };
}

VyrToolReader VyrToolTexts(std::vector<std::string>* values) {
  return [values](const std::string& text) {
    values->push_back(text);
    return std::string();
  };
}

VyrToolReader VyrToolInteger(int least, int most, int* value) {
  return VyrToolInteger(least, most, value, nullptr);
}

VyrToolReader VyrToolInteger(int least, int most, int* value, const char* outside) {
  return [least, most, value, outside](const std::string& text) {
    if (VyrToolParseInt(text, least, most, value)) return std::string();
    // Words of the reader's own are for a number out of range; text that
    // is no number is told the range.
    int number = 0;
    if (outside != nullptr && VyrToolParseInt(text, INT_MIN, INT_MAX, &number)) return std::string(outside);
    return "must be " + VyrToolRange(least, most);
  };
}

VyrToolReader VyrToolSeed(uint32_t* seed) {
  return [seed](const std::string& text) {
    if (!text.empty() && text.size() <= 10 && text.find_first_not_of("0123456789") == std::string::npos) {
      const unsigned long long value = std::stoull(text);
      if (value <= UINT32_MAX) {
        *seed = static_cast<uint32_t>(value);
        return std::string();
      }
    }
    return "must be from 0 to " + std::to_string(UINT32_MAX);
  };
}

bool VyrToolParseInt(const std::string& text, int least, int most, int* value) {
  const size_t digits = text.rfind('-', 0) == 0 ? 1 : 0;
  if (text.size() == digits || text.size() > digits + 10 ||
      text.find_first_not_of("0123456789", digits) != std::string::npos) {
    return false;
  }
  const long long number = std::stoll(text);
  if (number < least || number > most) return false;
  *value = static_cast<int>(number);
  return true;
}

std::string VyrToolRange(int least, int most) {
  if (most == INT_MAX) return std::to_string(least) + " or more";
  return "from " + std::to_string(least) + " to " + std::to_string(most);
}

std::vector<std::string> VyrToolSplitList(const std::string& list) {
  std::vector<std::string> parts;
  size_t start = 0;
  for (size_t comma = list.find(',');; comma = list.find(',', start)) {
    parts.push_back(list.substr(start, comma == std::string::npos ? std::string::npos : comma - start));
    if (comma == std::string::npos) break;
    start = comma + 1;
  }
  return parts;
}

VyrToolOptions::VyrToolOptions(const VyrToolCommand& command) : command_(command) {}

VyrToolOptions& VyrToolOptions::Word(const char* name, VyrToolReader read, Need need) {
  words_.push_back(Argument{name, "", std::move(read), need});
  return *this;
}

VyrToolOptions& VyrToolOptions::Words(const char* name, VyrToolReader read) {
  Word(name, std::move(read), Optional);
  words_.back().repeated = true;
  return *this;
}

VyrToolOptions& VyrToolOptions::Rest(VyrToolArguments* rest) {
  rest_ = rest;
  return *this;
}

VyrToolOptions& VyrToolOptions::Option(const char* name, const char* valueName, VyrToolReader read, Need need) {
  options_.push_back(Argument{name, valueName, std::move(read), need});
  return *this;
}

VyrToolOptions& VyrToolOptions::Repeated(const char* name, const char* valueName, VyrToolReader read) {
  Option(name, valueName, std::move(read));
  options_.back().repeated = true;
  return *this;
}

VyrToolOptions& VyrToolOptions::Flag(const char* name, bool* set) {
  options_.push_back(Argument{name, "", [set](const std::string&) {
                                *set = true;
                                return std::string();
                              }});
  return *this;
}

VyrToolOptions& VyrToolOptions::Data(std::string* folder, Need need) {
  return Option("--data", "DIR", VyrToolPath(folder), need);
}

VyrToolOptions& VyrToolOptions::Seed(uint32_t* seed, Need need) {
  return Option("--seed", "N", VyrToolSeed(seed), need);
}

VyrToolOptions::Argument* VyrToolOptions::FindOption(const std::string& name) {
  for (Argument& option : options_) {
    if (option.name == name) return &option;
  }
  return nullptr;
}

int VyrToolOptions::Wrong(const std::string& name, const std::string& what) const {
  return VyrToolUsageError(command_, name + ": " + what);
}

int VyrToolOptions::Take(Argument& argument, const std::string& text) const {
  VYR_TRACE(argument.name, text);
  if (argument.given > 0 && !argument.repeated) return Wrong(argument.name, "given more than once");
  ++argument.given;
  const std::string problem = argument.read(text);
  if (problem.empty()) return VyrToolDone;
  return Wrong(argument.name + " " + ShownArgument(text), problem);
}

int VyrToolOptions::Missing(const Argument& argument) const {
  const std::string name = argument.valueName.empty() ? argument.name : argument.name + " " + argument.valueName;
  return VyrToolUsageError(command_, name + " is missing (usage: vyrtool " + command_.name + " " + command_.usage + ")");
}

int VyrToolOptions::Read(const VyrToolArguments& arguments) {
  VYR_TRACE(static_cast<int>(arguments.size()));
  // Without any argument the usage line tells more than naming the first missing one.
  bool anyRequired = false;
  for (const Argument& word : words_) anyRequired = anyRequired || word.need == Required;
  for (const Argument& option : options_) anyRequired = anyRequired || option.need == Required;
  if (arguments.empty() && anyRequired) return VyrToolUsageError(command_);
  size_t word = 0;
  for (size_t i = 0; i < arguments.size(); ++i) {
    const std::string& argument = arguments[i];
    int taken = VyrToolDone;
    if (rest_ != nullptr && word == words_.size()) {
      rest_->assign(arguments.begin() + static_cast<std::ptrdiff_t>(i), arguments.end());
      break;
    }
    if (!IsOptionName(argument)) {
      // The last word may come again; past it, a word is one too many.
      const bool again = word == words_.size() && !words_.empty() && words_.back().repeated;
      if (word == words_.size() && !again) {
        return Wrong(ShownArgument(argument), "one argument too many (see \"vyrtool help " + std::string(command_.name) + "\")");
      }
      taken = Take(again ? words_.back() : words_[word++], argument);
    } else if (Argument* option = FindOption(argument)) {
      if (option->valueName.empty()) {
        taken = Take(*option, "");
      } else if (i + 1 == arguments.size()) {
        return Wrong(argument, "its value " + option->valueName + " is missing");
      } else {
        taken = Take(*option, arguments[++i]);
      }
    } else {
      return Wrong(argument, "no such option (see \"vyrtool help " + std::string(command_.name) + "\")");
    }
    if (taken != VyrToolDone) return taken;
  }
  if (word < words_.size() && words_[word].need == Required) return Missing(words_[word]);
  for (const Argument& option : options_) {
    if (option.need == Required && option.given == 0) return Missing(option);
  }
  return VyrToolDone;
}

bool VyrToolOptions::Given(const std::string& name) const {
  for (const Argument& option : options_) {
    if (option.name == name) return option.given > 0;
  }
  return false;
}
