/*
 * Turns the argument strings of a command into typed values in the caller's variables. A command
 * chains declarations, each tying a word or option to a reader: a closure that stores into a
 * caller's pointer and returns a complaint, or an empty string when the text fits. Read then walks
 * the arguments once, Take hands a text to its reader, and the first complaint ends the walk as a
 * usage error. The pointers given to readers must stay valid until Read returns, and values stored
 * before a complaint are not rolled back.
 */
#include "tools/vyrtool/VyrToolOptions.h"

#include <climits>
#include <cstddef>
#include <memory>
#include <utility>

#include "support/utilTrace.h"

VYR_TRACE_MODULE("VyrToolOptions")

namespace {

// Only the double dash makes an option, so "-5" still counts as a word and can fill a numeric
// place.
bool IsOptionName(const std::string& argument) { return argument.rfind("--", 0) == 0; }

// An empty argument shows as such, so that the line still shows what was given.
std::string ShownArgument(const std::string& text) { return text.empty() ? "\"\"" : text; }

// Decimal digits after an optional minus sign, of any length.
bool IsWholeNumber(const std::string& text) {
  const size_t digits = text.rfind('-', 0) == 0 ? 1 : 0;
  // The size test refuses "" and "-", in which the search finds no wrong character either.
  return text.size() > digits && text.find_first_not_of("0123456789", digits) == std::string::npos;
}

// The whole number's value when it lies from least to most.
bool WholeNumberWithin(const std::string& text, long long least, long long most, long long* value) {
  // The text must have passed IsWholeNumber: the first character is read unchecked and stoll below
  // needs a digit.
  const bool negative = text[0] == '-';
  // Leading zeros are skipped so that they don't count towards the eighteen digits: "-0042" gives
  // first = 3, leaves "42" and yields -42.
  const size_t first = text.find_first_not_of('0', negative ? 1 : 0);
  // Nothing but zeros, as in "0", "-0" or "000"; substr would throw on npos.
  if (first == std::string::npos) {
    *value = 0;
    return least <= 0 && 0 <= most;
  }
  // Eighteen digits fit a long long; more lie beyond any range asked for.
  if (text.size() - first > 18) return false;
  const long long magnitude = std::stoll(text.substr(first));
  *value = negative ? -magnitude : magnitude;
  // The value is stored even when it lies outside the range, so callers pass a local and copy it
  // only on success.
  return *value >= least && *value <= most;
}

// What is wrong with a text that is no whole number from least to most: a
// word is told it is no number, and a number beyond an int's reach both
// ends of the range (the range alone, "-2147483648 or more", would read as
// if 4294967296 were fine).
std::string IntegerFault(const std::string& text, int least, int most) {
  const std::string range = VyrToolRange(least, most);
  const bool whole = least == INT_MIN && most == INT_MAX;
  if (!IsWholeNumber(text)) return std::string("must be a whole number") + (whole ? "" : ", " + range);
  long long number = 0;
  // With a range from 0 to INT_MAX, "3000000000" is told "must be from 0 to 2147483647", while
  // "-1" gets the shorter "must be 0 or more" below.
  if (!WholeNumberWithin(text, INT_MIN, INT_MAX, &number)) {
    return "must be from " + std::to_string(least) + " to " + std::to_string(most);
  }
  return "must be " + range;
}

}  // namespace

VyrToolReader VyrToolText(std::string* value) {
  return [value](const std::string& text) {
    *value = text;
    return std::string();
  };
}

VyrToolReader VyrToolPath(std::string* value) {
  return [value](const std::string& text) {
    // Refused before the assignment, so a default already in the place survives.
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

// The words in outside are kept as a bare pointer, so they must outlive the reader, as a string
// literal does.
VyrToolReader VyrToolInteger(int least, int most, int* value, const char* outside) {
  return [least, most, value, outside](const std::string& text) {
    if (VyrToolParseInt(text, least, most, value)) return std::string();
    // Words of the reader's own are for a number out of range.
    int number = 0;
    // A second parse over the full int range tells a number that is merely out of range from a
    // word or a number beyond int; those two fall through to IntegerFault.
    if (outside != nullptr && VyrToolParseInt(text, INT_MIN, INT_MAX, &number)) return std::string(outside);
    return IntegerFault(text, least, most);
  };
}

VyrToolReader VyrToolSeed(uint32_t* seed) {
  return [seed](const std::string& text) {
    long long value = 0;
    // UINT32_MAX does not fit an int, so the check runs on long long instead of through
    // VyrToolParseInt.
    if (IsWholeNumber(text) && WholeNumberWithin(text, 0, UINT32_MAX, &value)) {
      *seed = static_cast<uint32_t>(value);
      return std::string();
    }
    const std::string range = "from 0 to " + std::to_string(UINT32_MAX);
    return IsWholeNumber(text) ? "must be " + range : "must be a whole number, " + range;
  };
}

VyrToolReader VyrToolList(const std::string& shape, std::vector<VyrToolListPart> parts) {
  return [shape, parts = std::move(parts)](const std::string& text) {
    const std::vector<std::string> given = VyrToolSplitList(text);
    // The count is checked before any part is read, so a list of the wrong length stores nothing.
    if (given.size() != parts.size()) return "must be " + shape;
    for (size_t k = 0; k < parts.size(); ++k) {
      const std::string problem = parts[k].read(given[k]);
      // The parentheses build a string first; name is a const char* and could not be added to a
      // literal.
      if (!problem.empty()) return parts[k].name + (" " + problem);
    }
    return std::string();
  };
}

VyrToolReader VyrToolIntegers(const std::string& shape, const std::vector<const char*>& names, int least, int most,
                              std::vector<int>* values) {
  // The part readers point at elements of this vector. It is shared because copying a
  // std::function copies its captures: the elements must stay where they are, and live as long as
  // any copy of the reader.
  auto read = std::make_shared<std::vector<int>>(names.size());
  std::vector<VyrToolListPart> parts;
  for (size_t k = 0; k < names.size(); ++k) parts.push_back({names[k], VyrToolInteger(least, most, &(*read)[k])});
  return [list = VyrToolList(shape, std::move(parts)), read, values](const std::string& text) {
    const std::string problem = list(text);
    // The numbers reach the caller only here, so a list such as "1,x,3" leaves values as it was
    // although the 1 was already parsed.
    if (problem.empty()) *values = *read;
    return problem;
  };
}

// Leaves value alone on failure; the int bounds make the narrowing cast exact.
bool VyrToolParseInt(const std::string& text, int least, int most, int* value) {
  long long number = 0;
  if (!IsWholeNumber(text) || !WholeNumberWithin(text, least, most, &number)) return false;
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
  // The loop ends inside its body so that the text after the last comma is kept too: "1,,3" gives
  // "1", "" and "3", and an empty list gives one empty part.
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

// Must be the last word declared, since Read repeats only the last entry of words_.
VyrToolOptions& VyrToolOptions::Words(const char* name, VyrToolReader read) {
  Word(name, std::move(read), Optional);
  words_.back().repeated = true;
  return *this;
}

VyrToolOptions& VyrToolOptions::Rest(VyrToolArguments* rest) {
  rest_ = rest;
  return *this;
}

// valueName must not be empty: that is how Read recognises a flag, and the value would then be
// taken for the next argument.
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

// The whole argument must match, so "--seed=5" is no known option. The pointer holds only until
// another option is declared.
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
  // A repeat is refused before its reader runs, so the first value is not overwritten.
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
    // Tested before the option check, so that options after the last word go to the subcommand
    // too, while those before it are read here. When nothing follows the last word, rest_ is not
    // assigned.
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
      // The index moves only for a word's first use; a repeated last word leaves it at
      // words_.size().
      taken = Take(again ? words_.back() : words_[word++], argument);
    } else if (Argument* option = FindOption(argument)) {
      if (option->valueName.empty()) {
        taken = Take(*option, "");
      } else if (i + 1 == arguments.size()) {
        return Wrong(argument, "its value " + option->valueName + " is missing");
      } else {
        // The next argument is taken as the value whatever it looks like, which lets "--seed -1"
        // reach the seed's reader and get its range message.
        taken = Take(*option, arguments[++i]);
      }
    } else {
      return Wrong(argument, "no such option (see \"vyrtool help " + std::string(command_.name) + "\")");
    }
    if (taken != VyrToolDone) return taken;
  }
  // Looking at the next word alone is enough because required words are declared before optional
  // ones.
  if (word < words_.size() && words_[word].need == Required) return Missing(words_[word]);
  for (const Argument& option : options_) {
    if (option.need == Required && option.given == 0) return Missing(option);
  }
  return VyrToolDone;
}

// Looks at options and flags only, and means something only after Read; the name of a word gives
// false.
bool VyrToolOptions::Given(const std::string& name) const {
  for (const Argument& option : options_) {
    if (option.name == name) return option.given > 0;
  }
  return false;
}
