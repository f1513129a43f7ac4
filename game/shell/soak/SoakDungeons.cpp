#include "game/shell/soak/SoakDungeons.h"

#include <cstring>
#include <sstream>

#include "game/shell/soak/SoakFiles.h"
#include "module/parse/VyrModuleSectionKeys.h"
#include "support/utilFormat.h"
#include "support/utilTrace.h"

VYR_TRACE_MODULE("SoakDungeons")

namespace {

namespace fs = std::filesystem;

// The new dungeon's entrance and its one champion's statistics, as the
// tool writes them.
constexpr const char* NewEntrance = "=(0,0,0,SOUTH)";
constexpr int NewEntranceLines = 2;  // ENTRANCE and IMPORT_TO
constexpr const char* ImmortalStats = "STATS=(999,999,999)";
constexpr const char* MortalStats = "STATS=(300,200,100)";

// The maze: as wide and long as the new dungeon's level (32 by 32), with
// branches, twists, loops and a few rooms.
constexpr const char* MazeParameters = "32 32 60 50 30 6 9";
constexpr size_t NewLevelCells = 32;

// The mirror hall: a corridor of four cells (1,1 to 4,1) whose every wall
// face holds a mirror. Eight hold champions, each with objects at its feet
// that go to the champion seated: containers and what fits them, before and
// after them, inside them, a full one, and objects of the hall's own types
// whose equip, unequip and examine conversions run while a champion is
// seated; two are empty, for the members the plates send back with their
// things. A plate at the far end calls a champion of the plain mirrors into
// the party; the two between it and the entrance send the leader back, so
// that the party, seldom full, has room for the champions clicked.
const char* const MirrorHallTypes =
    "ADD\t\tSOAK_HELM_DULL\t\tCLONES=(ARMOUR_MAIL)\tNAME=(DULL HELM)\t"
    "SHAPE=(EQUIPPED_ON_BODY:FALSE,EQUIPPED_ON_HEAD:TRUE)\tPROPERTIES=(WEIGHT:1.5)\t"
    "CONVERT_EQUIP=(NEW_OBJECT:SOAK_HELM_BRIGHT)\n"
    "ADD\t\tSOAK_HELM_BRIGHT\t\tCLONES=(ARMOUR_MAIL)\tNAME=(BRIGHT HELM)\t"
    "SHAPE=(EQUIPPED_ON_BODY:FALSE,EQUIPPED_ON_HEAD:TRUE)\tPROPERTIES=(WEIGHT:1.5)\t"
    "CONVERT_UNEQUIP=(NEW_OBJECT:SOAK_HELM_DULL)\n"
    "ADD\t\tSOAK_ARROW_RUNED\t\tCLONES=(WEAPON_ARROW)\tNAME=(RUNED ARROW)\t"
    "CONVERT_EQUIP=(NEW_OBJECT:SOAK_ARROW_READ)\tCONVERT_EXAMINE=(NEW_OBJECT:SOAK_ARROW_READ)\n"
    "ADD\t\tSOAK_ARROW_READ\t\tCLONES=(WEAPON_ARROW)\tNAME=(READ ARROW)\t"
    "CONVERT_UNEQUIP=(NEW_OBJECT:SOAK_ARROW_RUNED)\tCONVERT_EXAMINE=(NEW_OBJECT:SOAK_ARROW_RUNED)\n";

struct Champion {
  const char* id;
  const char* name;
  const char* portrait;
};
const Champion MirrorHallChampions[] = {
    {"CHARACTER_ARDEN", "ARDEN", "BITMAP_PORTRAIT_ARDEN"},
    {"CHARACTER_BRYN", "BRYN", "BITMAP_PORTRAIT_BRYN"},
    {"CHARACTER_CALLA", "CALLA", "BITMAP_PORTRAIT_CALLA"},
    {"CHARACTER_DOREK", "DOREK", "BITMAP_PORTRAIT_DOREK"},
    {"CHARACTER_EIRA", "EIRA", "BITMAP_PORTRAIT_KOL"},
    {"CHARACTER_FENN", "FENN", "BITMAP_PORTRAIT_ARDEN"},
    {"CHARACTER_GALE", "GALE", "BITMAP_PORTRAIT_BRYN"},
    {"CHARACTER_HOLT", "HOLT", "BITMAP_PORTRAIT_DOREK"},
};

// Name, type, text x and y (-1: held by another item), side, options.
struct HallItem {
  const char* name;
  const char* type;
  int x, y;
  const char* side;
  const char* options;
};
const HallItem MirrorHallItems[] = {
    // In front of the entrance: a container, then what it takes, with a
    // conversion on equipping among them.
    {"mirror_arden", "WALLITEM_MIRROR", 1, 2, "NORTH", "HOLDS=(CHARACTER_ARDEN)"},
    {"arden_quiver", "CONTAINER_QUIVER", 1, 2, "NORTH", ""},
    {"arden_arrow", "WEAPON_ARROW", 1, 2, "NORTH", ""},
    {"arden_runed", "SOAK_ARROW_RUNED", 1, 2, "NORTH", ""},
    {"arden_helm", "SOAK_HELM_DULL", 1, 2, "NORTH", ""},
    {"arden_arrow2", "WEAPON_ARROW", 1, 2, "NORTH", ""},
    // Containers two deep, and a helm with a conversion on unequipping.
    {"mirror_bryn", "WALLITEM_MIRROR_RESURRECT", 2, 2, "NORTH", "HOLDS=(CHARACTER_BRYN)"},
    {"bryn_chest", "CONTAINER_CHEST", 2, 2, "NORTH", "HOLDS=(bryn_quiver)"},
    {"bryn_quiver", "CONTAINER_QUIVER", -1, -1, "CENTRE", "HOLDS=(bryn_arrow,bryn_runed)"},
    {"bryn_arrow", "WEAPON_ARROW", -1, -1, "CENTRE", ""},
    {"bryn_runed", "SOAK_ARROW_RUNED", -1, -1, "CENTRE", ""},
    {"bryn_helm", "SOAK_HELM_BRIGHT", 2, 2, "NORTH", ""},
    {"bryn_arrow2", "WEAPON_ARROW", 2, 2, "NORTH", ""},
    // Objects before their container, and one after it.
    {"mirror_calla", "WALLITEM_MIRROR_REINCARNATE", 3, 2, "NORTH", "HOLDS=(CHARACTER_CALLA)"},
    {"calla_arrow", "WEAPON_ARROW", 3, 2, "NORTH", ""},
    {"calla_runed", "SOAK_ARROW_RUNED", 3, 2, "NORTH", ""},
    {"calla_quiver", "CONTAINER_QUIVER", 3, 2, "NORTH", ""},
    {"calla_arrow2", "WEAPON_ARROW", 3, 2, "NORTH", ""},
    {"calla_bow", "WEAPON_BOW", 3, 2, "NORTH", ""},
    // A full container with more objects after it.
    {"mirror_dorek", "WALLITEM_MIRROR", 4, 2, "NORTH", "HOLDS=(CHARACTER_DOREK)"},
    {"dorek_quiver", "CONTAINER_QUIVER", 4, 2, "NORTH",
     "HOLDS=(dorek_arrow1,dorek_arrow2,dorek_arrow3,dorek_arrow4,dorek_arrow5,dorek_arrow6,"
     "dorek_arrow7,dorek_arrow8)"},
    {"dorek_arrow1", "WEAPON_ARROW", -1, -1, "CENTRE", ""},
    {"dorek_arrow2", "WEAPON_ARROW", -1, -1, "CENTRE", ""},
    {"dorek_arrow3", "WEAPON_ARROW", -1, -1, "CENTRE", ""},
    {"dorek_arrow4", "WEAPON_ARROW", -1, -1, "CENTRE", ""},
    {"dorek_arrow5", "WEAPON_ARROW", -1, -1, "CENTRE", ""},
    {"dorek_arrow6", "WEAPON_ARROW", -1, -1, "CENTRE", ""},
    {"dorek_arrow7", "WEAPON_ARROW", -1, -1, "CENTRE", ""},
    {"dorek_arrow8", "SOAK_ARROW_RUNED", -1, -1, "CENTRE", ""},
    {"dorek_arrow9", "WEAPON_ARROW", 4, 2, "NORTH", ""},
    {"dorek_arrow10", "SOAK_ARROW_READ", 4, 2, "NORTH", ""},
    {"dorek_helm", "SOAK_HELM_DULL", 4, 2, "NORTH", ""},
    // At the west end.
    {"mirror_eira", "WALLITEM_MIRROR", 0, 1, "EAST", "HOLDS=(CHARACTER_EIRA)"},
    {"eira_bow", "WEAPON_BOW", 0, 1, "EAST", ""},
    {"eira_quiver", "CONTAINER_QUIVER", 0, 1, "EAST", ""},
    {"eira_read", "SOAK_ARROW_READ", 0, 1, "EAST", ""},
    {"eira_arrow", "WEAPON_ARROW", 0, 1, "EAST", ""},
    // Along the north wall: containers two deep and nothing else, an arrow
    // to examine alone, and a helm that turns dull when taken off.
    {"mirror_fenn", "WALLITEM_MIRROR", 1, 0, "SOUTH", "HOLDS=(CHARACTER_FENN)"},
    {"fenn_chest", "CONTAINER_CHEST", 1, 0, "SOUTH", "HOLDS=(fenn_quiver,fenn_read)"},
    {"fenn_quiver", "CONTAINER_QUIVER", -1, -1, "CENTRE", "HOLDS=(fenn_runed)"},
    {"fenn_runed", "SOAK_ARROW_RUNED", -1, -1, "CENTRE", ""},
    {"fenn_read", "SOAK_ARROW_READ", -1, -1, "CENTRE", ""},
    {"mirror_gale", "WALLITEM_MIRROR_RESURRECT", 2, 0, "SOUTH", "HOLDS=(CHARACTER_GALE)"},
    {"gale_runed", "SOAK_ARROW_RUNED", 2, 0, "SOUTH", ""},
    {"mirror_holt", "WALLITEM_MIRROR_REINCARNATE", 3, 0, "SOUTH", "HOLDS=(CHARACTER_HOLT)"},
    {"holt_helm", "SOAK_HELM_BRIGHT", 3, 0, "SOUTH", ""},
    {"holt_quiver", "CONTAINER_QUIVER", 3, 0, "SOUTH", ""},
    {"holt_read", "SOAK_ARROW_READ", 3, 0, "SOUTH", ""},
    // The empty mirrors, one with objects of its own.
    {"mirror_north4", "WALLITEM_MIRROR", 4, 0, "SOUTH", "HOLDS=(NULL)"},
    {"north4_quiver", "CONTAINER_QUIVER", 4, 0, "SOUTH", ""},
    {"north4_runed", "SOAK_ARROW_RUNED", 4, 0, "SOUTH", ""},
    {"mirror_east", "WALLITEM_MIRROR", 5, 1, "WEST", "HOLDS=(NULL)"},
    // The plates and the actions they call, out of sight in the rock.
    {"join_call", "WALLITEM_ACTION", 10, 10, "SOUTH",
     "ACTION=(ACTION_ADD_CHARACTER_TO_PARTY,WALLITEM_MIRROR,NULL)\tSTRENGTH=(100)"},
    {"leave_call", "WALLITEM_ACTION", 10, 10, "NORTH",
     "ACTION=(ACTION_REMOVE_CHARACTER_AND_ITEMS_FROM_PARTY,WALLITEM_MIRROR,NULL)\tSTRENGTH=(100)"},
    {"join_plate", "FLOORITEM_TRIGGER", 4, 1, "",
     "OPBY=(ALL)\tACTION=(ACTIVATE)\tTARGET=(join_call)"},
    {"leave_plate", "FLOORITEM_TRIGGER", 2, 1, "",
     "OPBY=(PARTY)\tACTION=(ACTIVATE)\tTARGET=(leave_call)"},
    {"leave_plate2", "FLOORITEM_TRIGGER", 3, 1, "",
     "OPBY=(PARTY)\tACTION=(ACTIVATE)\tTARGET=(leave_call)"},
};

// The random content of each kind, as the editor's Add Random commands
// take it.
const char* const RandomContent[] = {
    "standards --objects MISC_TORCH,FOOD_BREAD --weights 100,60,40 --total 16",
    "walls --objects WALLITEM_SWITCH,WALLITEM_ALCOVE --weights 100,100,100 --total 10",
    "floors --objects FLOORITEM_FOOTPRINTS,FLOORITEM_PILLAR --weights 0,100,0 --total 8",
    "doors --objects DOOR_WOODEN,FLOORITEM_DOORFRAME,FLOORITEM_DOORBUTTON --total 6",
    "monsters --objects MONSTER_BEETLE,MONSTER_SKELETON --weights 100,100,100 --health 60 --total 12",
};

bool IsRow(const std::string& line, size_t width) {
  return line.size() == width && line.find_first_not_of("01") == std::string::npos;
}

// Replaces every occurrence; the count of them.
int ReplaceAll(std::string& text, const std::string& from, const std::string& to) {
  int count = 0;
  for (size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size())) {
    text.replace(at, from.size(), to);
    ++count;
  }
  return count;
}

// The new dungeon the tool writes, made into the run's dungeon text.
bool NewDungeon(const std::string& tool, const fs::path& folder, std::string* error) {
  if (!SoakRunIn(folder, SoakQuoted(tool) + " new Modules/new.txt --data . > new.log 2>&1")) {
    *error = "vyrtool new failed";
    return false;
  }
  return true;
}

// Modules/Soak.txt written, the new dungeon's text gone.
bool ReplaceNewDungeon(const fs::path& folder, const std::string& text, std::string* error) {
  std::error_code failed;
  fs::remove(folder / "Modules/new.txt", failed);
  if (failed) {
    *error = "Modules/new.txt cannot be removed: " + failed.message();
    return false;
  }
  if (!SoakWriteFile(folder / "Modules/Soak.txt", text)) {
    *error = "Modules/Soak.txt cannot be written";
    return false;
  }
  return true;
}

bool MakeMaze(uint32_t seed, const std::string& tool, const fs::path& folder, std::string* error) {
  VYR_TRACE(seed);
  const std::string seedText = " --seed " + std::to_string(seed);
  if (!NewDungeon(tool, folder, error)) return false;
  if (!SoakRunIn(folder, SoakQuoted(tool) + " maze " + MazeParameters + seedText +
                             " > maze.rows 2> maze.log")) {
    *error = "vyrtool maze failed";
    return false;
  }
  std::vector<std::string> rows;
  std::istringstream lines(SoakReadFile(folder / "maze.rows"));
  for (std::string line; std::getline(lines, line);) rows.push_back(line);
  std::string text;
  if (!LaidOutDungeonText(SoakReadFile(folder / "Modules/new.txt"), rows, &text, error) ||
      !ReplaceNewDungeon(folder, text, error)) {
    return false;
  }
  // A kind that finds no place adds nothing and leaves the text as it was.
  std::error_code failed;
  for (const char* content : RandomContent) {
    if (SoakRunIn(folder, SoakQuoted(tool) + " random " + content +
                              " Modules/Soak.txt Modules/next.txt --level 0" + seedText +
                              " --data . >> random.log 2>&1")) {
      fs::rename(folder / "Modules/next.txt", folder / "Modules/Soak.txt", failed);
      if (failed) {
        *error = "Modules/next.txt cannot replace Modules/Soak.txt: " + failed.message();
        return false;
      }
    }
  }
  return true;
}

bool MakeMirrorHall(const std::string& tool, const fs::path& folder, std::string* error) {
  VYR_TRACE();
  std::string text;
  return NewDungeon(tool, folder, error) &&
         MirrorHallText(SoakReadFile(folder / "Modules/new.txt"), &text, error) &&
         ReplaceNewDungeon(folder, text, error);
}

std::string ChampionLine(const Champion& champion) {
  return utilFormat(
      "%s\tNAME=(%s)\tTITLE=(OF THE MIRRORS)\tGENDER=(F)\tSTATS=(450,450,150)\t"
      "EXP=(1.0,2.0,1.0,1.0)\tATTRS=(45,45,45,45,45,45)\t"
      "BITMAPS=(PORTRAIT:%s,HAND_WEAPON:BITMAP_ICON_PARTY_HAND,HAND_MOUSE:BITMAP_ICON_PARTY_HAND)\t"
      "METHODS=(ATTACK_METHOD_PUNCH,ATTACK_METHOD_KICK,ATTACK_METHOD_WAR_CRY)\t"
      "BONES=(MISC_BONES)\n",
      champion.id, champion.name, champion.portrait);
}

std::string ItemLine(const HallItem& item) {
  std::string line =
      utilFormat("%s\t%s\t%d\t%d\t%d", item.name, item.type, item.x, item.y, item.x < 0 ? -1 : 0);
  if (*item.side != '\0') line += std::string("\t") + item.side;
  if (*item.options != '\0') line += std::string("\t") + item.options;
  return line + "\n";
}

// Where the section's header line starts; npos when there is none.
size_t SectionAt(const std::string& text, DungeonSection section) {
  const size_t at = text.find(std::string("\n") + SectionHeaders[section] + "\n");
  return at == std::string::npos ? at : at + 1;
}

// The text inserted after the section's header line; false when there is
// none.
bool InsertInSection(std::string& text, DungeonSection section, const std::string& inserted) {
  const size_t at = SectionAt(text, section);
  if (at == std::string::npos) return false;
  text.insert(at + strlen(SectionHeaders[section]) + 1, inserted);
  return true;
}

}  // namespace

bool MirrorHallText(const std::string& newDungeon, std::string* text, std::string* error) {
  VYR_TRACE();
  std::vector<std::string> rows(NewLevelCells, std::string(NewLevelCells, '0'));
  rows[1].replace(1, 4, "1111");
  if (!LaidOutDungeonText(newDungeon, rows, text, error)) return false;
  std::string champions, items;
  for (const Champion& champion : MirrorHallChampions) champions += ChampionLine(champion);
  for (const HallItem& item : MirrorHallItems) items += ItemLine(item);
  // The hall's own types come before the champions and the items that use them.
  const size_t characters = SectionAt(*text, SectionCharacters);
  if (characters == std::string::npos || !InsertInSection(*text, SectionCharacters, champions) ||
      !InsertInSection(*text, SectionItems, items)) {
    *error = "the new dungeon has no characters or no items";
    return false;
  }
  text->insert(characters,
               std::string(SectionHeaders[SectionNewObjects]) + "\n" + MirrorHallTypes + "\n");
  return true;
}

bool LaidOutDungeonText(const std::string& newDungeon, const std::vector<std::string>& rows,
                        std::string* text, std::string* error) {
  VYR_TRACE(rows.size());
  const size_t layout =
      newDungeon.find(std::string("\n") + SectionHeaders[SectionLayout] + "\n");
  if (rows.empty() || layout == std::string::npos) {
    *error = "no rows or no layout";
    return false;
  }
  // The level's rows, up to the next section, give way to the new ones.
  const size_t width = rows[0].size();
  std::istringstream lines(newDungeon.substr(layout + 1));
  std::string laidOut;
  size_t levelRows = 0;
  bool inLayout = true;
  for (std::string line; std::getline(lines, line);) {
    if (laidOut.size() > 0 && !line.empty() && line[0] == '[') inLayout = false;
    if (inLayout && IsRow(line, width)) {
      if (levelRows < rows.size() && IsRow(rows[levelRows], width)) line = rows[levelRows];
      ++levelRows;
    }
    laidOut += line + "\n";
  }
  bool fits = levelRows == rows.size();
  for (const std::string& row : rows) fits = fits && IsRow(row, width);
  if (!fits) {
    *error = utilFormat("the %zu rows of %zu cells do not fit the level", rows.size(), width);
    return false;
  }
  size_t entranceRow = 0;
  while (entranceRow < rows.size() && rows[entranceRow].find('1') == std::string::npos) {
    ++entranceRow;
  }
  if (entranceRow == rows.size()) {
    *error = "the rows have no open cell";
    return false;
  }
  *text = newDungeon.substr(0, layout + 1) + laidOut;
  const std::string entrance =
      utilFormat("=(%zu,%zu,0,SOUTH)", rows[entranceRow].find('1'), entranceRow);
  if (ReplaceAll(*text, NewEntrance, entrance) != NewEntranceLines ||
      ReplaceAll(*text, ImmortalStats, MortalStats) == 0) {
    *error = "the new dungeon's entrance or champion is not the tool's";
    return false;
  }
  return true;
}

bool PlaceSoakDungeon(const SoakDungeon& dungeon, uint32_t seed, const std::string& tool,
                      const fs::path& folder, std::string* error) {
  VYR_TRACE(dungeon.name, seed);
  std::error_code failed;
  fs::create_directories(folder / "Modules", failed);
  if (failed) {
    *error = (folder / "Modules").string() + ": " + failed.message();
    return false;
  }
  if (dungeon.kind == SoakDungeon::Maze) {
    if (!MakeMaze(seed, tool, folder, error)) return false;
  } else if (dungeon.kind == SoakDungeon::MirrorHall) {
    if (!MakeMirrorHall(tool, folder, error)) return false;
  } else {
    fs::copy_file(dungeon.text, folder / "Modules/Soak.txt", fs::copy_options::overwrite_existing,
                  failed);
    if (failed) {
      *error = dungeon.text + ": " + failed.message();
      return false;
    }
  }
  // A module that cannot be looked at is as good as none.
  if (!SoakRunIn(folder, SoakQuoted(tool) + " compile Modules/Soak.txt --data . > compile.txt 2>&1") ||
      !fs::exists(folder / "Modules/Soak.VYR", failed)) {
    *error = "the dungeon does not compile (compile.txt)";
    return false;
  }
  return true;
}
