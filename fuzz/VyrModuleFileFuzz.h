// The compiled-file readers given arbitrary block contents: the input is cut
// into the blocks of a bundle (each packed as a writer packs it), so every
// input reaches the readers past the bundle's checksum and the packer.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstdio>

#include "data/VyrConvertText.h"
#include "data/VyrData.h"
#include "data/VyrDataNullHost.h"
#include "module/VyrModule.h"
#include "support/utilB.h"
#include "support/utilMemBlock.h"

namespace VyrModuleFileFuzz {

// A catalogue whose object types carry every flag that gates a group of item fields.
inline VyrModule* MakeModule(const char* owner) {
  VyrData* data = utilNewTracked<VyrData>(owner, __func__, __LINE__, VyrDataNullHost::Callbacks());
  VyrConvertText* c = data->converter;
  data->CreateNewBitmap(c->AddUniqueID("B", -1));
  data->CreateNewMethod(c->AddUniqueID("M", -1));
  data->CreateNewSound(c->AddUniqueID("S", -1));
  data->CreateNewAction(c->AddUniqueID("A", -1));
  data->CreateNewWallset(c->AddUniqueID("W", -1));
  data->CreateNewSpell(c->AddUniqueID("P", -1));
  const char* names[] = {"O1", "O2", "O3", "O4", "O5", "O6", "O7"};
  for (int kind = ObjectKindMonster; kind <= ObjectKindCloud; ++kind) {
    ObjectDefinition* object = data->CreateNewObject(c->AddUniqueID(names[kind - 1], -1));
    object->kind = kind;
    for (uint8_t& flag : object->flags) flag = 1;
    object->containerKind = 1;
    object->capacity = 4;
  }
  return utilNewTracked<VyrModule>(owner, __func__, __LINE__, data, uint8_t{1});
}

// The first byte picks the format version (22 to 49, some of them refused);
// the rest is split at the byte pairs 0xFF 0xFE into the blocks named.
inline int Load(VyrModule* module, const uint8_t* bytes, size_t size, bool isSave) {
  if (size == 0) return -1;
  const int version = 22 + bytes[0] % 28;
  ++bytes;
  --size;
  const char* const moduleBlocks[] = {"HDR", "MOD", "PTY", "SAV"};
  const char* const saveBlocks[] = {"HDR", "PTY", "SAV"};
  const char* const* names = isSave ? saveBlocks : moduleBlocks;
  const int count = isSave ? 3 : 4;
  utilB bundle;
  size_t start = 0;
  for (int block = 0; block < count; ++block) {
    size_t end = start;
    while (end + 1 < size && !(bytes[end] == 0xFF && bytes[end + 1] == 0xFE)) ++end;
    if (end + 1 >= size) end = size;
    utilMemBlock contents;
    if (end > start) contents.CreateFromMemory(bytes + start, static_cast<uint32_t>(end - start));
    if (block > 0 && !contents.Pack()) return -1;
    bundle.AddBlock(contents, names[block]);
    start = end + 2 < size ? end + 2 : size;
  }
  char identifier[8];
  snprintf(identifier, sizeof identifier, "%s%02d", isSave ? "VYRSV" : "VYRMV", version);
  bundle.SetIdentifier(identifier);
  module->FreeDungeonData();
  return module->LoadBinaryBundle(bundle, isSave);
}

}  // namespace VyrModuleFileFuzz
