// Any bytes given to the object record readers: refused or read, never a
// read past the end or a write past an array.
#include <cstddef>
#include <cstdint>

#include "data/ObjectDefinition.h"
#include "data/convert/VyrConvertText.h"
#include "data/VyrData.h"
#include "data/VyrDataNullHost.h"
#include "data/VyrDataObjectIO.h"
#include "data/VyrDataRecords.h"
#include "support/utilMemBlock.h"
#include "support/utilMemory.h"

namespace {

// A catalogue with one entry of each kind that object records name, so that
// some references resolve.
VyrData* MakeCatalogue() {
  VyrData* data = utilNewTracked<VyrData>("VyrDataObjectIOFuzz", __func__, __LINE__,
                                          VyrDataNullHost::Callbacks());
  VyrConvertText* c = data->converter;
  data->CreateNewBitmap(c->AddUniqueID("B", -1));
  data->CreateNewObject(c->AddUniqueID("O", -1));
  data->CreateNewMethod(c->AddUniqueID("M", -1));
  data->CreateNewSound(c->AddUniqueID("S", -1));
  data->CreateNewAction(c->AddUniqueID("A", -1));
  data->CreateNewWallset(c->AddUniqueID("W", -1));
  return data;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* bytes, size_t size) {
  static VyrData* const data = MakeCatalogue();
  if (size < 2) return 0;
  // Byte 0 chooses the version and whether object references are kept as
  // texts; byte 1 the kind when the property part is refused.
  const int32_t versions = ObjectRecordVersion - ObjectRecordOldestVersion + 1;
  const int32_t version = ObjectRecordOldestVersion + (bytes[0] & 0x7f) % versions;
  const bool sideTexts = (bytes[0] & 0x80) != 0;
  const uint32_t length = static_cast<uint32_t>(size - 2);

  ObjectDefinition definition{};
  ObjectRefTexts texts{};
  utilMemBlock block;
  block.CreateFromMemory(bytes + 2, length);
  if (!RFMO(block, &definition, version)) {
    // The reference part alone, from the start.
    definition.kind = bytes[1] % 9;
    block.Destroy();
    block.CreateFromMemory(bytes + 2, length);
  }
  RFMOR(data->converter, block, &definition, sideTexts ? &texts : nullptr, version);
  if (block.GetPosition() > block.GetLength()) __builtin_trap();

  FreeObjectRefTexts(&texts);
  for (char* text : {definition.name, definition.firstInfoText, definition.secondInfoText}) {
    if (text != nullptr) utilFree(text, VyrCategoryObject);
  }
  return 0;
}
