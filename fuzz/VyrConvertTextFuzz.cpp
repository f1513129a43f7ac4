// Walks an arbitrary dungeon text through the converter's token stream the
// way the section parsers do, registering and looking up every token.
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "data/convert/VyrConvertText.h"
#include "data/VyrData.h"
#include "data/VyrDataNullHost.h"
#include "support/utilFileConfig.h"
#include "support/utilMemory.h"

// Writes each input to one temporary file, opens it tab-delimited and drives the catalogue's
// converter over it line by line until the text ends. Tokens are registered as unique IDs and then
// looked up as bitmaps and wallsets. The catalogue lives across inputs, so the definitions are
// fixed before the walk and reverted after it.
VYR_TRACE_MODULE("VyrConvertTextFuzz")

namespace {

std::string WriteInput(const uint8_t* bytes, size_t size) {
  static std::string path;
  if (path.empty()) {
    char pattern[] = "/tmp/vyrconvertfuzz-XXXXXX";
    int descriptor = mkstemp(pattern);
    if (descriptor < 0) abort();
    close(descriptor);
    path = pattern;
  }
  FILE* file = fopen(path.c_str(), "wb");
  if (file == nullptr) abort();
  if (size > 0 && fwrite(bytes, 1, size, file) != size) abort();
  fclose(file);
  return path;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* bytes, size_t size) {
  static VyrData* catalogue = VYR_NEW(VyrData, VyrDataNullHost::Callbacks());
  VyrConvertText* convert = catalogue->converter;
  std::string path = WriteInput(bytes, size);
  utilFileConfig file;
  // Returning here is balanced, since neither the definitions nor the error log have been touched
  // yet.
  if (file.Open(path.c_str(), "\t") != 0) return 0;
  catalogue->DataDefinitionFix();
  convert->OpenErrorLog(nullptr, true);
  for (int lines = 0; lines < 10000; ++lines) {
    if (convert->IsEndOfText(&file) && convert->IsEndOfSection(&file)) {
      convert->GetNextLineString(&file);
    }
    int count = convert->GetNextLine(&file);
    if (count < 0) break;
    convert->PeekNextString(&file);
    // Takes about half of the line, so EndOfLine also meets unread tokens: a count of 5 reads
    // three, a count of 0 still asks for one.
    for (int i = 0; i <= count / 2; ++i) {
      const char* token = convert->GetNextString(&file);
      convert->AddUniqueID(token, static_cast<int16_t>(i));
      convert->GetBitmapFromUniqueID(token);
      convert->GetWallsetFromUniqueID(token);
    }
    convert->EndOfLine(&file);
  }
  convert->CloseErrorLog();
  catalogue->DataDefinitionRevert();
  return 0;
}
