// The compiled-file readers given arbitrary block contents: the input is cut
// into the blocks of a file as its bundle holds them once expanded, so every
// input reaches the readers; the bundle and the packer have targets of their
// own, and packing each input would cost more than reading it.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstdio>

#include "data/convert/VyrConvertText.h"
#include "data/VyrData.h"
#include "data/VyrDataNullHost.h"
#include "module/VyrModule.h"
#include "support/utilB.h"
#include "support/utilMemBlock.h"

namespace VyrModuleFileFuzz {

// A catalogue whose object types carry every flag that gates a group of item
// fields, and a module over it; made once, as they cost more than most inputs.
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

// The first byte picks the format version (22 to 49, the refused ones
// skipped); the rest is split at the byte pairs 0xFF 0xFE into the header,
// resources (a module only), party and state blocks.
inline int Load(VyrModule* module, const uint8_t* bytes, size_t size, bool isSave) {
  if (size == 0) return -1;
  char identifier[8];
  snprintf(identifier, sizeof identifier, "%s%02d", isSave ? "VYRSV" : "VYRMV", 22 + bytes[0] % 28);
  if (!IsFileVersionSupported(identifier)) return -1;
  ++bytes;
  --size;
  utilMemBlock contents[4];
  VyrModule::BinaryBlocks blocks;
  utilMemBlock** const moduleOrder[] = {&blocks.header, &blocks.resources, &blocks.party, &blocks.state};
  utilMemBlock** const saveOrder[] = {&blocks.header, &blocks.party, &blocks.state};
  utilMemBlock** const* order = isSave ? saveOrder : moduleOrder;
  const int count = isSave ? 3 : 4;
  size_t start = 0;
  for (int block = 0; block < count; ++block) {
    size_t end = start;
    while (end + 1 < size && !(bytes[end] == 0xFF && bytes[end + 1] == 0xFE)) ++end;
    if (end + 1 >= size) end = size;
    if (end > start) contents[block].CreateFromMemory(bytes + start, static_cast<uint32_t>(end - start));
    *order[block] = &contents[block];
    start = end + 2 < size ? end + 2 : size;
  }
  const int result = module->LoadBinaryBlocks(blocks, GetFileVersion(identifier), isSave);
  // Back to the empty module and the catalogue as they were made (reading a
  // file adds to the catalogue: the members' unique IDs), so that no input
  // depends on the ones before it. A refused file is freed by the load.
  if (result == utilBLoaded) module->FreeDungeonData();
  module->FreeModuleData();
  module->data->DataDefinitionRevert();
  module->data->DataDefinitionFix();
  return result;
}

}  // namespace VyrModuleFileFuzz
