// Scripts of headless runs: lines "@T verb arguments" act before step T of
// the run (blank lines and lines starting with "#" are skipped). The verbs,
// their words and what they do stand in one table (WorldScript.cpp).
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

struct WorldScriptCommand {
  int32_t step;
  int32_t line;
  std::string verb;
  std::vector<std::string> arguments;
};

// The commands in step order (lines of one step keep their order); false
// with the first fault, naming its line, for an unknown verb or arguments
// the verb does not take.
bool ParseWorldScript(const std::string& text, std::vector<WorldScriptCommand>* commands,
                      std::string* error);
// Performs a command that ParseWorldScript accepted.
void RunWorldScriptCommand(const WorldScriptCommand& command);

// What a word of a command stands for. The verb table gives each verb's
// words in order, and the action verb's keys theirs: the parse checks a
// script by them, and the world's random driver (game/world/tests/driver/)
// writes every verb from them, so that a new verb reaches both at once.
enum class WorldScriptWordKind : uint8_t {
  None,  // no word: the end of a verb's words
  Number,
  // The stored coordinates of one cell, in this order: X, Y, level. The
  // cell of StandX is one the party may stand on.
  CellX,
  StandX,
  CellY,
  CellLevel,
  Item,         // an item's identifier
  CarriedItem,  // the identifier of an item a hand may hold: of a standard type, or one a
                // container or a monster holds at the start
  MirrorItem,   // the identifier of a mirror
  ObjectType,   // an object type's unique ID
  SpellType,    // a spell's unique ID
  Method,       // an attack method's unique ID
  ActionSlot,   // an action slot's keyword, the action's keys after it
  Literal,      // the word's name itself
  Choice,       // one of the word's choices
  Typed,        // a text of at most high characters
  ValueName,    // the name of a world value (WorldValueNames.h)
  Screen,       // a number the shell's clicks read as a point of the game area
};

struct WorldScriptWord {
  WorldScriptWordKind kind = WorldScriptWordKind::None;
  // What the messages and the usage call it; a key's name; a literal's
  // word. Null for a number that is only told to be none.
  const char* name = nullptr;
  int64_t low = 0, high = 0;  // a number's range; a typed text's most characters
  // Where a number's range holds mostly what no game meets (any damage,
  // any program state), what a random script draws: from drawLow to
  // drawHigh, or one of drawValues.
  int64_t drawLow = 0, drawHigh = 0;
  const int32_t* drawValues = nullptr;
  size_t drawValueCount = 0;
  const char* const* choices = nullptr;
  size_t choiceCount = 0;
  bool optional = false;  // it and the words after it may be left out
  // The start of the message for a number out of range, in place of
  // "NAME is a number from".
  const char* outOfRange = nullptr;
};

struct WorldScriptVerb {
  const char* name;
  std::vector<WorldScriptWord> words;
};

// Every verb a script takes, in the table's order.
std::vector<WorldScriptVerb> WorldScriptVerbs();
// The KEY=VALUE words an action command takes after its keyword, each
// named after its key.
std::vector<WorldScriptWord> WorldScriptActionKeys();
