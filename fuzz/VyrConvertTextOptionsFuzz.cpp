// One arbitrary token of a dungeon text given to every attribute and value
// converter: reported or converted, never a crash or a read past a value.
#include <cstdint>
#include <cstring>
#include <string>

#include "data/convert/ConvertModuleQueries.h"
#include "data/ObjectDefinition.h"
#include "data/convert/VyrConvertText.h"
#include "data/VyrData.h"
#include "data/VyrDataNullHost.h"
#include "data/VyrDataObjectIO.h"
#include "support/utilFileConfig.h"
#include "support/utilMemory.h"

// Turns the input into one NUL-free token and passes it to the converters in turn, with a small
// fake module answering their level, item and character queries. The converters write into shared
// scratch variables, whose values are not checked; a fault shows only as a crash or a sanitizer
// report. The catalogue is kept between inputs, while the module, the outputs and the object
// definition are made anew for each one.
VYR_TRACE_MODULE("VyrConvertTextOptionsFuzz")

namespace {

// Two small levels; identifiers numbered by their first byte; characters
// whose ID begins with C.
class FuzzModule : public ConvertModuleQueries {
 public:
  int LevelCount() const override { return 2; }
  bool LevelSize(int level, uint8_t* width, uint8_t* height) const override {
    // Only levels 0 and 1 exist, matching LevelCount; for others the outputs stay untouched.
    if (level < 0 || level > 1) return false;
    *width = 42;
    *height = 11;
    return true;
  }
  int16_t ItemNumber(const char* identifier) override {
    // The cast to unsigned char keeps bytes above 127 positive, so results run from -1 to 254: "A"
    // (65) gives 64, and an empty identifier gives -1.
    return static_cast<int16_t>(static_cast<unsigned char>(identifier[0])) - 1;
  }
  bool CharacterPoolIndex(const char* uniqueId, int32_t* poolIndex) const override {
    if (uniqueId[0] != 'C') return false;
    *poolIndex = 1;
    return true;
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
  // Cuts at the first NUL, so the string's size agrees with what the converters see through the
  // pointer: the bytes "ab", NUL, "cd" become "ab".
  token = token.substr(0, strlen(token.c_str()));
  const char* t = token.c_str();
  FuzzModule module;
  c->OpenErrorLog(nullptr, false);

  c->CTMatchIdentifier("A", t);
  // The parse leaves its values in the converter, where Value(i) reads them back; the returned
  // count bounds the loop below.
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
  // One buffer serves several converters that fill number lists, so it has to be large enough for
  // each of them, not just for the held items it is sized by.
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

  ConvertCondition condition{};
  c->CTCondition(t, module, &condition);
  int32_t i32[ConvertCharacterAttributeCount] = {};
  // Some character converters take an array of pointers, one per attribute, instead of a plain
  // array. Each pointer leads to its own element of i32, so a write to any attribute has a valid
  // target.
  int32_t* const outputs[ConvertCharacterAttributeCount] = {&i32[0], &i32[1], &i32[2],
                                                            &i32[3], &i32[4], &i32[5]};
  c->CTCharStats(t, &i32[0], &i32[1], &i32[2]);
  c->CTCharExp(t, catalogue->experience, i32);
  c->CTCharAttrs(t, outputs);
  c->CTCharHidden(t, outputs);
  c->CTCharOther(t, &i32[0], &i32[1], &i32[2], &i32[3]);
  // The last two outputs share w3, here and in the info screen calls below; this is enough because
  // the values are never read.
  c->CTCharBitmaps(t, &w1, &w2, &w3, &w3);

  int16_t frames[ConvertFrameCount];
  int16_t ends[ConvertFrameCount];
  // Passed by address, starting at the capacity of both arrays, and rewritten by the call if it
  // stores a count.
  int16_t frameCount = ConvertFrameCount;
  c->CTOptionAnimBitmaps("A", t, t, frames, ends, &frameCount);
  c->CTOptionAnimFrames(t, &w1, &i32[0]);
  c->CTOptionPlaylistSounds(t, numbers, &w1);
  c->CTWallSetPair("A", t, &w1, &w2);
  c->CTWallSetQuad("A", t, numbers);
  c->CTWallSetShade(t, &w1, &b1);
  SoundDefinition* sound = nullptr;
  c->CTSoundEx("A", t, &sound, &b1);
  c->CTRunes(t);
  c->CTOptionRunes("A", t);
  c->CTMethods(t, numbers);
  c->CTMethodSounds(t, &w1, &w2);
  c->CTSpellCastSounds(t, numbers);
  c->CTSpellTime(t, numbers);
  c->CTAction(t, &w1, &w2, &w3);
  // Starts as null pointers, so the freeing loop has defined values even when CTActionEx stores no
  // text.
  char* objects[2] = {};
  c->CTActionEx(t, &w1, &objects[0], &objects[1]);
  for (char*& text : objects) VYR_FREE(text, VyrCategoryObject);
  c->CTInfoScreenBitmaps(t, numbers);
  c->CTInfoScreenTimeout(t, &w1, &w2, &w3, &w3, &i32[0]);
  c->CTInfoScreenButton(t, &w1, &w2, &w3, &w3, &i32[0]);
  c->CTInfoScreenOptions(t, &b1, &w1, &w2);

  // Zeroed once and then shared by all the object converters, so each one works on whatever the
  // earlier ones left in it. The order of these calls therefore decides which combinations of
  // fields are met.
  ObjectDefinition definition{};
  ObjectRefTexts texts{};
  c->CTOptionCloneName(t, &definition);
  c->CTOptionCloneTextInfo1(t, &definition);
  c->CTOptionCloneIcons(t, &definition);
  c->CTMapIcons(t, &definition);
  c->CTOptionCloneMonsterBitmaps(t, &definition);
  c->CTOptionCloneMonsterBitmapsAttackClose(t, &definition);
  c->CTOptionCloneStandardBitmaps(t, &definition);
  c->CTOptionCloneWallBitmaps(t, &definition);
  c->CTOptionCloneFloorBitmaps(t, &definition);
  // Takes a single row of the bitmap table, the west one, rather than the whole definition.
  c->CTOptionCloneFloorBitmapsAsymmetric("A", t, definition.bitmaps[BitmapsWest]);
  c->CTOptionCloneDoorSound(t, &definition);
  c->CTOptionCloneMonsterSounds(t, &definition);
  c->CTOptionCloneDoorStyle(t, &definition);
  c->CTOptionCloneDoorProperties(t, &definition);
  c->CTOptionCloneFloorProperties(t, &definition, &texts);
  c->CTOptionCloneWallProperties(t, &definition);
  c->CTOptionCloneStandardProperties(t, &definition);
  c->CTOptionCloneMonsterProperties(t, &definition);
  c->CTOptionCloneMonsterDamagedBy(t, &definition);
  c->CTOptionCloneMonsterStats(t, &definition);
  c->CTOptionCloneMonsterBody(t, &definition, &texts);
  c->CTShape(t, &definition);
  c->CTBonusAttrs(t, &definition);
  c->CTBonusOther(t, &definition);
  c->CTObjectConvert("A", t, &definition.conversions[0], &texts.conversions[0]);
  // The definition is a plain local, so texts that converters allocated into it must be freed by
  // hand, under the object category. The reference texts have their own release function.
  VYR_FREE(definition.name, VyrCategoryObject);
  VYR_FREE(definition.firstInfoText, VyrCategoryObject);
  FreeObjectRefTexts(&texts);
  c->CloseErrorLog();
  return 0;
}
