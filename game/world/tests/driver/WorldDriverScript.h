// The random driver's scripts: what a loaded dungeon lets a script name (its
// items, the catalogue's object types, attack methods and actions, its
// places), and random scripts of world commands over them in the words of
// vyrtool sim, every verb and key written as the harness's table gives its
// words (game/world/harness/WorldScript.h).
#pragma once

#include <cstdint>
#include <string>
#include <vector>

class VyrModule;

struct WorldDriverKeys {
  struct Item {
    std::string id;
    int32_t kind;
    bool mirror;
    bool held;  // a container or a monster holds it at the start
  };
  struct Place {
    int32_t x, y, level;
    bool open;  // no wall: the party may stand there
  };
  std::vector<Item> items;          // those the dungeon text names
  std::vector<std::string> types;   // every object type of the catalogue, each kind
  std::vector<std::string> placed;  // the types of the items the dungeon text names
  std::vector<std::string> spells;  // the spell types among them
  std::vector<std::string> methods;
  std::vector<Place> places;  // where the items lie, the party's start, cells of each level
  // The action slots whose action takes a mirror, as the catalogue flags them.
  std::vector<int32_t> mirrorActions;
};

// Read from a module loaded and not yet started.
WorldDriverKeys ReadWorldDriverKeys(const VyrModule& module);

struct WorldDriverScript {
  std::vector<std::string> lines;  // "@STEP verb arguments", steps in order
  int32_t ticks = 0;               // the steps the run plays
};

// What a script may do besides the commands every run has.
struct WorldDriverChoices {
  int32_t commands = 200;
  // Mirrors: taking champions from them and putting members into them.
  bool mirrors = false;
};

WorldDriverScript RandomWorldDriverScript(const WorldDriverKeys& keys, uint32_t seed,
                                          const WorldDriverChoices& choices);
std::string WorldDriverScriptText(const WorldDriverScript& script);
// A script as vyrtool sim reads it; false with the reason when it is none.
bool ReadWorldDriverScript(const std::string& text, int32_t ticks, WorldDriverScript* script,
                           std::string* error);
