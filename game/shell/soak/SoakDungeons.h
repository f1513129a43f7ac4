// The dungeons the soak's runs play: dungeon texts given (among them the
// mirror hall, MirrorHall.txt beside this), mazes with random content that
// vyrtool makes as the editor does, and the trial dungeons of texts given
// (vyrtool trials: trial objects whose conversions run the catalogue's
// actions), a new maze or trial dungeon for each run that plays one. Each
// run plays its dungeon compiled, in its own copy of the installation.
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

struct SoakDungeon {
  enum Kind { Text, Maze, Trials };
  std::string name;  // for the reports: the text's file name, "maze" or "trials of" it
  std::string text;  // the dungeon text given; empty for a maze
  Kind kind = Text;
  // A trial dungeon lays the container of objects of every kind one time
  // in this many (vyrtool trials --held-one-in).
  int64_t heldOneIn = 8;

  // A maze or a trial dungeon is made anew for each run.
  bool MadeEachRun() const { return kind != Text; }
};

// The dungeon text of a new dungeon (vyrtool new) with its level's cells
// replaced by the rows ('1' open), its entrance on the first open cell,
// facing south, and its champion's health, stamina and mana made mortal.
// False with the reason when the text or the rows are not what the tool
// writes.
bool LaidOutDungeonText(const std::string& newDungeon, const std::vector<std::string>& rows,
                        std::string* text, std::string* error);

// Writes the run's dungeon into the installation folder as Modules/Soak.txt
// and compiles it with the tool to Modules/Soak.VYR; false with the reason
// when a step fails.
bool PlaceSoakDungeon(const SoakDungeon& dungeon, uint32_t seed, const std::string& tool,
                      const std::filesystem::path& folder, std::string* error);
