// The starter inventory: one line per picture, tile, interface element and
// sound of the installation data, read from content/starter-inventory.tsv
// (built into the program).
#pragma once

#include <string>
#include <vector>

struct StarterAsset {
  int line = 0;
  std::string uniqueId;
  // "TIL", "ITF", "BMC", "BMV", "BM1", "BM3", "BM6" or "SND"; the two sounds
  // that travel with the tiles are "TIL" lines too.
  std::string block;
  int width = 0;
  int height = 0;
  int x = 0;
  int y = 0;
  int scalings = 0;
  bool colourKeyed = false;
  bool halfTransparent = false;
  bool shaded = false;
  bool extraFlag = false;
  // Tiles: the cell size. Interface elements: the tile and cell they show.
  int cellWidth = 0;
  int cellHeight = 0;
  std::string tile;
  int cellColumn = 0;
  int cellRow = 0;
  // Sounds: how many copies may sound at once; playlists: their members.
  int buffers = 0;
  std::vector<std::string> playlist;
  // "family:argument..." of the generator, "-" for lines without a picture or sound.
  std::string recipe;

  bool IsSound() const;
  bool IsPicture() const;
};

// Reads the text of an inventory. On a fault, error holds "line N: what"
// and the result is false; assets then holds the lines read before it.
bool StarterParseInventory(const std::string& text, std::vector<StarterAsset>* assets,
                           std::string* error);
// The inventory built into the program.
const char* StarterInventoryText();
// The built-in inventory, parsed once; empty when it does not parse (the
// tests check that it does).
const std::vector<StarterAsset>& StarterInventory();
