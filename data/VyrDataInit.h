// The installation data: eight bundle files in the installation's "Data"
// folder, loaded into the catalogue in steps so that the intro can run
// before the bulk is read. Each step returns the bundle's load result
// (0 loaded, 1 cannot open, 2 out of memory, 3 damaged). A step whose file
// is damaged creates nothing; the records of earlier steps stay.
#pragma once

#include <string>

class VyrData;
class utilMemBlock;

// The files, relative to the installation folder.
inline constexpr const char* InitFileInit = "Data/Init.dat";
inline constexpr const char* InitFileGraphics[5] = {"Data/Graphics1.dat", "Data/Graphics2.dat",
                                                    "Data/Graphics3.dat", "Data/Graphics4.dat",
                                                    "Data/Graphics5.dat"};
inline constexpr const char* InitFileSounds = "Data/Sounds.dat";
inline constexpr const char* InitFileObjects = "Data/Objects.dat";

// The path of a file of the installation in folder ("" for the current one).
std::string InitPath(const char* folder, const char* file);

// Opens a disabled error log, loads "Data/Init.dat" and binds the tiles and
// intro elements (even when the file failed).
int InitPart1(VyrData& data, const char* folder);
int InitPart2a(VyrData& data, const char* folder);
int InitPart2b(VyrData& data, const char* folder);
int InitPart2c(VyrData& data, const char* folder);
int InitPart2d(VyrData& data, const char* folder);
int InitPart2e(VyrData& data, const char* folder);
int InitPart3(VyrData& data, const char* folder);
// Loads "Data/Objects.dat", binds pointer bitmaps, special objects and
// actions (even when the file failed) and closes the error log.
int InitPart4(VyrData& data, const char* folder);
// The eight steps in the order the game runs them.
struct InitStep {
  const char* name;
  int (*run)(VyrData& data, const char* folder);
  const char* file;  // the one it reads, relative to the installation folder
  // The same step on a file wherever it lies (one not yet in place).
  int (*runOn)(VyrData& data, const char* path);
};
constexpr int InitStepCount = 8;
extern const InitStep InitSteps[InitStepCount];
// All steps in order, stopping at the first non-zero result.
int InitAll(VyrData& data, const char* folder);

// The readers of one file each, by path.
int DF1(VyrData& data, const char* path);
int DF2a(VyrData& data, const char* path);
int DF2b(VyrData& data, const char* path);
int DF2c(VyrData& data, const char* path);
int DF2d(VyrData& data, const char* path);
int DF2e(VyrData& data, const char* path);
int DF3(VyrData& data, const char* path);
int DF4(VyrData& data, const char* path);

// Whether the file at path reads as the step (an index of InitSteps) reads
// it into data: a bundle that loads and holds every block the step reads,
// each unpacking and holding together. A number naming a record of a table
// that an earlier step in failed fills (a unique ID, bitmap or sound) is
// taken on trust, as far as the table reaches: what that file held is
// unknown. So the file fails only for damage of its own, not for want of
// what an earlier bad file holds. data keeps the records and view it had.
bool InitFileReadsAlone(VyrData& data, int step, const char* path, const bool (&failed)[InitStepCount]);

// The readers of one block each, already unpacked. False when the block
// ends early or holds a count, size or number outside what the catalogue
// can take; the records read up to then stay (the file readers drop them).
enum class InitBitmapBlock { BMC, BMV, BM1, BM3, BM6 };
bool InitReadUniqueIDs(VyrData& data, utilMemBlock& block);
bool InitReadTiles(VyrData& data, utilMemBlock& block);
bool InitReadInterfaces(VyrData& data, utilMemBlock& block);
bool InitReadBitmaps(VyrData& data, utilMemBlock& block, InitBitmapBlock kind);
bool InitReadAnimations(VyrData& data, utilMemBlock& block);
bool InitReadSounds(VyrData& data, utilMemBlock& block);
bool InitReadObjects(VyrData& data, utilMemBlock& block);
