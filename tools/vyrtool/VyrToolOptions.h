// The arguments of a command: the words in their order (FILE.txt, LEVEL),
// options with a value (--seed N) and flags (--force), each declared once
// with the reader of its value. Whatever does not fit is answered with one
// line that names the argument and says what it must be, as
// "vyrtool compile: --seed -1: must be from 0 to 4294967295".
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "data/convert/VyrConvertText.h"
#include "tools/vyrtool/VyrToolCommand.h"

// A place's X and Y in the text's coordinates run from 0 to one less than
// the largest level's side.
constexpr int VyrToolLargestCoordinate = ConvertLevelSideMost - 1;

// Takes the text of one value into its place; returns what is wrong with
// it ("must be 0 or more"), empty when it was taken.
using VyrToolReader = std::function<std::string(const std::string& text)>;

// Any text.
VyrToolReader VyrToolText(std::string* value);
// The path of a file or folder: any text but the empty one, which names
// nothing (and would otherwise mean the current folder or no file at all).
VyrToolReader VyrToolPath(std::string* value);
// Every text, in the order given, for an option that may come again.
VyrToolReader VyrToolTexts(std::vector<std::string>* values);
// A decimal integer, with an optional minus sign, from least to most.
VyrToolReader VyrToolInteger(int least, int most, int* value);
// The same, with the reader's own words for a value outside the range.
VyrToolReader VyrToolInteger(int least, int most, int* value, const char* outside);
// A seed of the random generator: decimal digits within 32 bits.
VyrToolReader VyrToolSeed(uint32_t* seed);

// One named part of a comma-separated list and the reader of its text.
struct VyrToolListPart {
  const char* name;
  VyrToolReader read;
};
// A comma-separated list of the parts in order, each taken by its own
// reader: a part that does not fit is named with its reader's words ("LEVEL
// must be a whole number, 0 or more"), a list of another length is told
// "must be " + shape ("X,Y,LEVEL,FACING").
VyrToolReader VyrToolList(const std::string& shape, std::vector<VyrToolListPart> parts);
// A list of whole numbers from least to most, one for each name, taken
// into values only once every one fits.
VyrToolReader VyrToolIntegers(const std::string& shape, const std::vector<const char*>& names, int least, int most,
                              std::vector<int>* values);

// A decimal integer, with an optional minus sign, from least to most.
bool VyrToolParseInt(const std::string& text, int least, int most, int* value);
// The words for a range, "from 0 to 9" or "0 or more".
std::string VyrToolRange(int least, int most);
// The parts of a comma-separated list, empty parts included.
std::vector<std::string> VyrToolSplitList(const std::string& list);

class VyrToolOptions {
 public:
  enum Need { Optional, Required };

  explicit VyrToolOptions(const VyrToolCommand& command);

  // The next word, named as the command's usage names it; optional words
  // follow the required ones.
  VyrToolOptions& Word(const char* name, VyrToolReader read, Need need = Required);
  // Every further word, each read in turn; none is also fine.
  VyrToolOptions& Words(const char* name, VyrToolReader read);
  // Whatever follows the words, options included, is left unread for the
  // reader of a subcommand (the first word names it).
  VyrToolOptions& Rest(VyrToolArguments* rest);
  // An option followed by its value; valueName is the usage's name of it.
  VyrToolOptions& Option(const char* name, const char* valueName, VyrToolReader read, Need need = Optional);
  // An option that may come more than once, each value read in turn.
  VyrToolOptions& Repeated(const char* name, const char* valueName, VyrToolReader read);
  VyrToolOptions& Flag(const char* name, bool* set);
  // --data DIR, the installation (default: the folder as given).
  VyrToolOptions& Data(std::string* folder, Need need = Optional);
  // --seed N.
  VyrToolOptions& Seed(uint32_t* seed, Need need = Optional);

  // Reads the arguments: VyrToolDone, or VyrToolWrongUsage once it has
  // said what is wrong (the usage line alone when none were given and some
  // are required).
  int Read(const VyrToolArguments& arguments);
  // Whether the option or flag was given.
  bool Given(const std::string& name) const;
  // Prints "NAME: WHAT" for the command and returns VyrToolWrongUsage.
  int Wrong(const std::string& name, const std::string& what) const;

 private:
  struct Argument {
    std::string name;
    std::string valueName;  // empty for a flag
    VyrToolReader read;
    Need need = Optional;
    bool repeated = false;
    int given = 0;
  };

  Argument* FindOption(const std::string& name);
  int Take(Argument& argument, const std::string& text) const;
  int Missing(const Argument& argument) const;

  const VyrToolCommand& command_;
  std::vector<Argument> words_;
  std::vector<Argument> options_;
  VyrToolArguments* rest_ = nullptr;
};
