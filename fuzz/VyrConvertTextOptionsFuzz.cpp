// One arbitrary token of a dungeon text given to every attribute and value
// converter: reported or converted, never a crash or a read past a value.
#include <cstdint>
#include <cstring>
#include <string>

#include "data/ConvertModuleQueries.h"
#include "data/VyrConvertText.h"
#include "data/VyrData.h"
#include "data/VyrDataNullHost.h"
#include "support/utilFileConfig.h"
#include "support/utilMemory.h"

VYR_TRACE_MODULE("VyrConvertTextOptionsFuzz")

namespace {

// Two small levels; identifiers numbered by their first byte.
class FuzzModule : public ConvertModuleQueries {
 public:
  int LevelCount() const override { return 2; }
  bool LevelSize(int level, uint8_t* width, uint8_t* height) const override {
    if (level < 0 || level > 1) return false;
    *width = 42;
    *height = 11;
    return true;
  }
  int16_t ItemNumber(const char* identifier) override {
    return static_cast<int16_t>(static_cast<unsigned char>(identifier[0])) - 1;
  }
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* bytes, size_t size) {
  static VyrData* catalogue = VYR_NEW(VyrData, VyrDataNullHost::Callbacks());
  VyrConvertText* c = catalogue->converter;
  // A token is one line's worth of text at most, without its terminator.
  if (size > static_cast<size_t>(utilFileConfig::maxLineLength))
    size = utilFileConfig::maxLineLength;
  std::string token(reinterpret_cast<const char*>(bytes), size);
  token = token.substr(0, strlen(token.c_str()));
  const char* t = token.c_str();
  FuzzModule module;
  c->OpenErrorLog(nullptr, false);

  c->CTMatchIdentifier("A", t);
  int count = c->CTOptionParseStrings("A", t);
  c->CTCheckForDuplicates(count);
  for (int i = 0; i < count; ++i) {
    const char* value = c->Value(i);
    c->CTInteger(value);
    c->CTShortRange(value, -10, 10);
    c->CTByteRange(value, 1, 200);
    c->CTDouble(value);
    c->CTTilePos(value);
  }
  c->CTOptionString("A", t);
  c->CTOptionIntegerRange("A", t, 0, 4);
  c->CTShooterDouble(t);
  c->CTDamageType(t);
  uint8_t b1 = 0, b2 = 0, b3 = 0, b4 = 0;
  int16_t w1 = 0, w2 = 0, w3 = 0;
  c->CTSoundScope("A", t, &b1);
  c->CTActionType(t, &b1);
  c->CTDestination(t, &b1, &b2, &b3);
  c->CTPartyLocation(t, &b1, &b2, &b3, &b4);
  c->CTLevelOffset(t, &w1, &w2);
  c->CTLevelSize(t, &b1, &b2);
  c->CTBitmapSize(t, &w1, &w2);
  int16_t numbers[ConvertHeldCount];
  c->CTTargets(t, module, numbers);
  c->CTOpBy(t, &w1, &b1, &b2);
  ConvertTriggerOptions options{};
  c->CTOptionWallTrigger("A", t, &options);
  c->CTOptionFloorTrigger("A", t, &options);
  c->CTOptionShooter("A", t, &w1, &w2, &w3);
  c->CTOptionTeleporter("A", t, &w1, &b1, &b2);
  c->CTOptionMonGenNumbers(t);
  c->CTOptionCarrying(t, module, numbers);
  c->CTOptionHolds(t, module, ConvertHeldCount, numbers);
  c->CTDoorStrength(t, &b1, &b2);
  c->CTOptionHealth(t);
  c->CloseErrorLog();
  return 0;
}
