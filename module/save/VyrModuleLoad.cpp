/*
 * Loads compiled modules, module texts and saved games into the module's state in memory. The
 * path's ending sends a text to the parser; any other file is opened as a bundle whose identifier
 * gives its kind and version. The blocks are read in a fixed order, header, resources, party, then
 * state, with readers of the same block sharing its position. A saved game skips the resources and
 * relies on the module data already in memory. The first failing reader ends the load, and the
 * dungeon is freed again.
 */
#include <cstring>

#include "data/convert/VyrConvertText.h"
#include "module/VyrModule.h"
#include "module/VyrModuleCompileLog.h"
#include "module/save/VyrModuleFile.h"
#include "module/parse/VyrModuleParse.h"
#include "support/utilAllocationFailure.h"
#include "support/utilB.h"
#include "support/utilText.h"

VYR_TRACE_MODULE("VyrModuleLoad")

namespace {

constexpr int wrongFileType = 8;
constexpr int oldestVersion = 22;
// Versions missing from this list, such as 28 or 34, are refused although they lie above
// oldestVersion.
constexpr int acceptedVersions[] = {22, 27, 29, 33, 35, 36, 37, 38, 39, 40,
                                    41, 42, 43, 44, 45, 46, 47, 48, 49};

// The named block, expanded in place; null when it is missing or will not expand.
utilMemBlock* ExpandedBlock(const utilB& bundle, const char* name) {
  VYR_TRACE(name);
  utilMemBlock* block = bundle.FindBlock(name);
  if (block == nullptr || !block->Expand()) return nullptr;
  return block;
}

}  // namespace

bool IsFileText(const char* name) {
  VYR_TRACE(name);
  if (name == nullptr) return false;
  const size_t length = strlen(name);
  if (length < 3) return false;
  return strcasecmp(name + length - 3, "txt") == 0;
}

std::string FilePathWithEnding(const char* path, const char* ending) {
  VYR_TRACE(path, ending);
  std::string named = utilTextOrEmpty(path);
  // Drops the last three characters and keeps the dot: hall.txt with the ending log gives
  // hall.log. A path shorter than three characters gives the ending alone.
  named.resize(named.size() >= 3 ? named.size() - 3 : 0);
  return named + ending;
}

bool IsSavedGameIdentifier(const char* identifier) {
  VYR_TRACE(identifier);
  return identifier != nullptr &&
         strncmp(identifier, ModuleFileText::SavePrefix, ModuleFileText::PrefixLength) == 0;
}

bool IsSavedGameFile(const char* path) {
  VYR_TRACE(path);
  if (path == nullptr || IsFileText(path)) return false;
  utilB bundle;
  return bundle.Create(path) == utilBLoaded && IsSavedGameIdentifier(bundle.GetIdentifier());
}

int GetFileVersion(const char* identifier) {
  VYR_TRACE(identifier);
  if (identifier == nullptr) return -1;
  // Both prefixes are tried for each version, so a match does not tell a module from a saved game;
  // LoadBinaryBundle checks the prefix itself. For version 49 the whole identifier must equal
  // VYRMV49 or VYRSV49.
  for (int version : acceptedVersions) {
    for (const char* prefix : {ModuleFileText::ModulePrefix, ModuleFileText::SavePrefix}) {
      char accepted[16];
      snprintf(accepted, sizeof accepted, "%s%02d", prefix, version);
      if (strcmp(identifier, accepted) == 0) return version;
    }
  }
  return -1;
}

bool IsFileVersionSupported(const char* identifier) {
  VYR_TRACE(identifier);
  return GetFileVersion(identifier) >= oldestVersion;
}

int VyrModule::LoadModule(const char* path, TextCells cells) {
  VYR_TRACE(path, static_cast<int>(cells));
  const utilAllocationStep step(IsFileText(path) ? "compile" : "module");
  // Freed before the file is opened, so the old dungeon is gone even when opening fails.
  FreeDungeonData();
  compileCriticals = 0;
  moduleFileKnown = false;
  int result = utilBCannotOpen;
  if (IsFileText(path)) {
    converter->OpenErrorLog(CompileLogPath(path).c_str(), true);
    result = ParseDungeonTextFile(this, path, cells);
  } else {
    converter->OpenErrorLog(nullptr, false);
    result = LoadBinaryFile(path, false);
  }
  converter->CloseErrorLog();
  loadedFromSave = 0;
  return result;
}

int VyrModule::LoadSavedGame(const char* path) {
  VYR_TRACE(path);
  const utilAllocationStep step("saved-game");
  FreeDungeonData();
  compileCriticals = 0;
  converter->OpenErrorLog(nullptr, false);
  const int result = LoadBinaryFile(path, true);
  converter->CloseErrorLog();
  loadedFromSave = 1;
  return result;
}

int VyrModule::LoadBinaryFile(const char* path, bool isSave) {
  VYR_TRACE(path, isSave);
  utilB bundle;
  uint64_t digest = 0;
  const int loaded = bundle.Create(path, &digest);
  if (loaded != utilBLoaded) return loaded;
  const int result = LoadBinaryBundle(bundle, isSave);
  // The digest is recorded once a module has loaded completely; loading a saved game leaves the
  // known module file as it was.
  if (result == utilBLoaded && !isSave) {
    moduleFileKnown = true;
    moduleFileDigest = digest;
  }
  return result;
}

int VyrModule::LoadBinaryBundle(const utilB& bundle, bool isSave) {
  VYR_TRACE(&bundle, isSave);
  const char* identifier = bundle.GetIdentifier();
  const char* prefix = isSave ? ModuleFileText::SavePrefix : ModuleFileText::ModulePrefix;
  if (identifier == nullptr || strncmp(identifier, prefix, ModuleFileText::PrefixLength) != 0 ||
      !IsFileVersionSupported(identifier)) {
    return wrongFileType;
  }
  BinaryBlocks blocks;
  // The header is used as found, while the other blocks are expanded first. A block that is
  // missing or will not expand is passed on as null, which LoadBinaryBlocks reports as corrupt.
  blocks.header = bundle.FindBlock(ModuleFileText::BlockHeader);
  if (!isSave) blocks.resources = ExpandedBlock(bundle, ModuleFileText::BlockModule);
  blocks.party = ExpandedBlock(bundle, ModuleFileText::BlockParty);
  blocks.state = ExpandedBlock(bundle, ModuleFileText::BlockState);
  return LoadBinaryBlocks(blocks, GetFileVersion(identifier), isSave);
}

int VyrModule::LoadBinaryBlocks(const BinaryBlocks& blocks, int version, bool isSave) {
  VYR_TRACE(version, isSave);
  for (utilMemBlock* block : {blocks.header, blocks.resources, blocks.party, blocks.state}) {
    if (block != nullptr) block->SetPosition(0);
  }
  // A module's own data is replaced whole; a saved game keeps it.
  if (!isSave) FreeModuleData();
  bool read = false;
  if (blocks.header != nullptr) {
    read = isSave ? DIOLSH(*blocks.header, version) : DIOLRH(*blocks.header, version);
  }
  if (read && !isSave) {
    utilMemBlock* resources = blocks.resources;
    // These calls follow the order of the data in the block, and && stops at the first failure, so
    // no reader starts from a position that a failed one left behind.
    read = resources != nullptr && DIOLAN(*resources, version) &&
           DIOLHST(*resources, version) && DIOLH(*resources, version) &&
           DIOLO(*resources, version);
  }
  if (read) read = blocks.party != nullptr && DIOLP(*blocks.party, version, party, true);
  if (read) {
    utilMemBlock* state = blocks.state;
    read = state != nullptr && DIOLL(*state, version) && DIOLM(*state, version) &&
           DIOLQ(*state, version) && DIOLI(*state, version);
  }
  if (read) FixRealDrawWalls();
  if (!read) {
    // A block that does not hold together: nothing half-read stays behind.
    FreeDungeonData();
    // The former module data was freed before reading began, so a failed module load leaves
    // neither old nor new data; a failed saved game still keeps its module.
    if (!isSave) FreeModuleData();
    return utilBCorrupt;
  }
  return utilBLoaded;
}
