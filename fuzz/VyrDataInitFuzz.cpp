// Any bytes given to the installation loader's block readers as one block:
// refused or read, never a read past the end or a write past a table.
#include <cstddef>
#include <cstdint>

#include "data/convert/VyrConvertText.h"
#include "data/VyrData.h"
#include "data/VyrDataInit.h"
#include "data/VyrDataNullHost.h"
#include "support/utilMemBlock.h"
#include "support/utilMemory.h"
#include "support/utilP.h"

namespace {

// A catalogue with a few named entries, so that references can resolve.
utilTrackedPtr<VyrData> MakeCatalogue() {
  utilTrackedPtr<VyrData> data(
      utilNewTracked<VyrData>("VyrDataInitFuzz", __func__, __LINE__, VyrDataNullHost::Callbacks()));
  VyrConvertText* c = data->converter;
  data->CreateNewBitmap(c->AddUniqueID("B", -1));
  data->CreateNewTile(c->AddUniqueID("T", -1));
  data->CreateNewSound(c->AddUniqueID("S", -1));
  c->AddUniqueID("SOUND_OTHER_SWOOSH", -1);
  c->AddUniqueID("O", -1);
  data->DataDefinitionFix();
  return data;
}

bool ReadBitmapBlock(VyrData& data, utilMemBlock& block, uint8_t selector) {
  return InitReadBitmaps(data, block, static_cast<InitBitmapBlock>(selector % 5));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* bytes, size_t size) {
  static utilTrackedPtr<VyrData> data = MakeCatalogue();
  if (size < 1) return 0;
  // Byte 0 chooses the reader; the rest is the block.
  utilMemBlock block;
  block.CreateFromMemory(bytes + 1, static_cast<uint32_t>(size - 1));
  block.SetPosition(0);
  switch (bytes[0] % 8) {
    case 0: InitReadUniqueIDs(*data, block); break;
    case 1: InitReadTiles(*data, block); break;
    case 2: InitReadInterfaces(*data, block); break;
    case 3: ReadBitmapBlock(*data, block, bytes[0] / 8); break;
    case 4: InitReadAnimations(*data, block); break;
    case 5: InitReadSounds(*data, block); break;
    case 6: InitReadObjects(*data, block); break;
    default:
      // A packed block, as the files keep most of them; large stated sizes
      // only cost time.
      if (utilP::StatedSize(bytes + 1, static_cast<uint32_t>(size - 1)) < (1u << 20) && block.Expand()) {
        InitReadObjects(*data, block);
      }
      break;
  }
  // Back to the catalogue as it was made.
  data->DataDefinitionRevert();
  data->uniqueIds.sortedCount = 0;
  for (SoundDefinition*& sound : data->wellKnownSounds) sound = nullptr;
  return 0;
}
