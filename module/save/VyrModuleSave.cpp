#include "module/VyrModule.h"
#include "module/save/VyrModuleFile.h"
#include "support/utilAllocationFailure.h"
#include "support/utilB.h"
#include "support/utilSafeFile.h"

VYR_TRACE_MODULE("VyrModuleSave")

namespace {

bool PackAll(utilMemBlock* const* blocks, int count) {
  VYR_TRACE(count);
  for (int i = 0; i < count; ++i) {
    if (blocks[i]->Failed() || !blocks[i]->Pack()) return false;
  }
  return true;
}

// The bundle as the file at path: 0, or 1 with the write's error number
// in error; digest (may be null): the bytes written.
int SaveBundle(const utilB& bundle, const char* path, int& error, uint64_t* digest = nullptr) {
  VYR_TRACE(path);
  const int result = bundle.SaveToFile(path, digest);
  if (result != 0) error = utilSafeFileLastError();
  return result;
}

}  // namespace

int VyrModule::SaveModuleFile(const char* path) {
  VYR_TRACE(path);
  const utilAllocationStep step("module-write");
  saveError = 0;
  utilMemBlock header(ModuleHeaderCapacity);
  utilMemBlock partyBlock(ModulePartyCapacity);
  utilMemBlock resources(ModuleResourcesCapacity);
  utilMemBlock state(ModuleStateCapacity);
  WriteModuleHeader(header);
  bool written = WriteParty(partyBlock);
  written = WriteNewResources(resources) && written;
  WriteHighScores(resources);
  WriteHints(resources);
  WriteOptions(resources);
  written = WriteLevels(state) && written;
  written = WriteMirrorCharacters(state) && written;
  WriteQueues(state);
  WriteItems(state);
  utilMemBlock* const packed[] = {&partyBlock, &resources, &state};
  if (!written || header.Failed() || !PackAll(packed, 3)) return 1;

  utilB bundle;
  bundle.AddBlock(header, ModuleFileText::BlockHeader);
  bundle.AddBlock(partyBlock, ModuleFileText::BlockParty);
  bundle.AddBlock(resources, ModuleFileText::BlockModule);
  bundle.AddBlock(state, ModuleFileText::BlockState);
  bundle.SetIdentifier(ModuleFileText::ModuleIdentifier);
  uint64_t digest = 0;
  const int result = SaveBundle(bundle, path, saveError, &digest);
  if (result == 0) {
    moduleFileKnown = true;
    moduleFileDigest = digest;
  }
  return result;
}

int VyrModule::SaveGameFile(const char* path) {
  VYR_TRACE(path);
  const utilAllocationStep step("save");
  saveError = 0;
  utilMemBlock header;
  utilMemBlock partyBlock;
  utilMemBlock state;
  WriteSaveHeader(header);
  bool written = WriteParty(partyBlock);
  written = WriteLevels(state) && written;
  written = WriteMirrorCharacters(state) && written;
  WriteQueues(state);
  WriteItems(state);
  utilMemBlock* const packed[] = {&partyBlock, &state};
  if (!written || header.Failed() || !PackAll(packed, 2)) return 1;

  utilB bundle;
  bundle.AddBlock(header, ModuleFileText::BlockHeader);
  bundle.AddBlock(partyBlock, ModuleFileText::BlockParty);
  bundle.AddBlock(state, ModuleFileText::BlockState);
  bundle.SetIdentifier(ModuleFileText::SaveIdentifier);
  const int result = SaveBundle(bundle, path, saveError);
  // Only a game that is in the file counts as saved: marked after a failed
  // write, the game offered to restart from a slot that does not hold it and
  // ended in a terminal error when the player took the offer.
  if (result == 0) loadedFromSave = 1;
  return result;
}
