// The starter object types, attack methods and spells, read from
// content/starter-objects.tsv (built into the program): the values the data
// builder turns into the records of "Data/Objects.dat".
#pragma once

#include <string>
#include <utility>
#include <vector>

// Object kinds as numbered in the records; the special stand-ins are the
// operated-by kind, and the two other kinds of line are not object types.
enum class StarterObjectKind {
  Special = 8,
  Monster = 1,
  Door = 2,
  Floor = 3,
  Wall = 4,
  Standard = 5,
  Spell = 6,
  Cloud = 7,
  Method = 100,
  CastSpell = 101,
};

struct StarterConversion {
  int slot = 0;
  // Unique IDs, "-" for none.
  std::string newObject, sound, action, object1, object2;
  int strength = 0;
};

struct StarterObjectLine {
  int line = 0;
  std::string uniqueId;
  StarterObjectKind kind = StarterObjectKind::Special;
  std::string name;
  // Flag indices: given by number, or by the name of a role the object
  // roles table stores as a flag of this kind.
  std::vector<int> flags;
  // Bitmap table slot (0-74) and bitmap unique ID.
  std::vector<std::pair<int, std::string>> pictures;
  std::string icon = "-";
  std::string alternateIcon = "-";
  // The magic map's two icons (MAP_ICONS).
  std::string mapIcon = "-";
  std::string alternateMapIcon = "-";
  // Sound table slot (0-12) and sound unique ID.
  std::vector<std::pair<int, std::string>> sounds;
  std::vector<std::string> methods;
  std::vector<std::pair<std::string, std::string>> properties;
  std::vector<StarterConversion> conversions;

  bool IsObjectType() const;
  // The value of a property, or nullptr.
  const std::string* Property(const std::string& key) const;
};

bool StarterParseObjects(const std::string& text, std::vector<StarterObjectLine>* lines, std::string* error);
const char* StarterObjectsText();
// The built-in list, parsed once; empty when it does not parse (the tests
// check that it does).
const std::vector<StarterObjectLine>& StarterObjects();
