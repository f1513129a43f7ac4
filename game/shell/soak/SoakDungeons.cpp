/*
 * Puts the dungeon of a soak run into the run's folder as Modules/Soak.txt and has the tool
 * compile it to Modules/Soak.VYR. The text comes from a maze made with the seed, from the tool's
 * trials or from a copied file. For a maze, LaidOutDungeonText puts the generated rows into the
 * tool's new dungeon, and random content is then added kind by kind. The tool runs inside the
 * folder and leaves its output there. A step that stops the work puts the reason in error and
 * returns false, and the files made so far stay.
 */
#include "game/shell/soak/SoakDungeons.h"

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

// The random content of each kind, as the editor's Add Random commands
// take it.
const char* const RandomContent[] = {
    "standards --objects MISC_TORCH,FOOD_BREAD --weights 100,60,40 --total 16",
    "walls --objects WALLITEM_SWITCH,WALLITEM_ALCOVE --weights 100,100,100 --total 10",
    "floors --objects FLOORITEM_FOOTPRINTS,FLOORITEM_PILLAR --weights 0,100,0 --total 8",
    "doors --objects DOOR_WOODEN,FLOORITEM_DOORFRAME,FLOORITEM_DOORBUTTON --total 6",
    "monsters --objects MONSTER_BEETLE,MONSTER_SKELETON --weights 100,100,100 --health 60 --total 12",
};

// A row is exactly width cells of 0 or 1, 1 being open. This also tells the level's rows from the
// other lines of the layout section.
bool IsRow(const std::string& line, size_t width) {
  return line.size() == width && line.find_first_not_of("01") == std::string::npos;
}

// Replaces every occurrence; the count of them.
int ReplaceAll(std::string& text, const std::string& from, const std::string& to) {
  int count = 0;
  // The search goes on behind the inserted text. When the first cell is open the new entrance
  // equals the old one, and searching from the same place again would never end.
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
  // A file that is not there is no error to fs::remove, so failed means one that could not be
  // deleted.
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
  // Rows go to maze.rows and messages to maze.log, so that no message is read as a row.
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
    // Reads Soak.txt and writes next.txt, which then takes its place, so the next kind is added on
    // top of this one. Output is appended, as the kinds share random.log.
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

}  // namespace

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
    // The first line read is the layout's own header, which starts with a bracket too; laidOut is
    // still empty then, so the section does not end there. Once it has ended, rows in later
    // sections stay untouched.
    if (laidOut.size() > 0 && !line.empty() && line[0] == '[') inLayout = false;
    if (inLayout && IsRow(line, width)) {
      // Level rows beyond the new ones are counted but kept as they are, so that a level longer
      // than the maze fails the comparison below.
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
  // The entrance goes to the leftmost open cell of the first row that has one. Rows 000 and 001
  // give row 1 and column 2, written column first as =(2,1,0,SOUTH).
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
  // The old entrance must occur exactly twice and the champion's statistics at least once, or the
  // tool's text has changed its form. The replacing happens in text itself, so after a false
  // return here it holds a half-changed dungeon.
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
  } else if (dungeon.kind == SoakDungeon::Trials) {
    if (!SoakRunIn(folder, SoakQuoted(tool) + " trials " + SoakQuoted(dungeon.text) +
                               " Modules/Soak.txt --seed " + std::to_string(seed) +
                               " --held-one-in " + std::to_string(dungeon.heldOneIn) +
                               " --data . > trials.txt 2>&1")) {
      *error = "vyrtool trials failed (trials.txt)";
      return false;
    }
  } else {
    // The folder may hold a Soak.txt from an earlier run, which copy_file would refuse to replace
    // without this option.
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
