#include "module/VyrModule.h"
#include "module/VyrModuleFile.h"

VYR_TRACE_MODULE("VyrModuleSaveResources")

namespace {

constexpr int addedResourceLists = 8;

}  // namespace

// The added resources reach the catalogue through the module's resource
// operations; until a module has any, the section is eight empty lists.
bool VyrModule::WriteNewResources(utilMemBlock& block) {
  VYR_TRACE(&block);
  const int counts[addedResourceLists] = {addedSoundCount,   addedPlaylistCount, addedBitmapCount,
                                          addedAnimationCount, addedWallsetCount, addedMethodCount,
                                          addedSpellCount,   addedObjectCount};
  for (int count : counts) {
    // A module with resources of its own cannot be written yet.
    if (count != 0) return false;
  }
  for (int list = 0; list < addedResourceLists; ++list) block.WriteInt(0);
  return !block.Failed();
}

bool VyrModule::DIOLAN(utilMemBlock& block, int version) {
  VYR_TRACE(&block, version);
  for (int list = 0; list < addedResourceLists; ++list) {
    // Objects store their count once before both passes; every list is empty here.
    if (block.ReadInt() != 0) return false;
  }
  return !block.Failed();
}
