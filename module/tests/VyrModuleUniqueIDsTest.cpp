/*
 * Covers two jobs around unique IDs: finding a pool character by its text ID, and writing a
 * definition's ID into a caller's buffer. The fixture opens the log so that the tests can compare
 * the critical messages a lookup leaves behind, and its helpers build the pool that the lookup
 * searches. The text tests need no pool, only definitions made in the data.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "module/tests/NewTestRecord.h"
#include "module/tests/VyrModuleFixture.h"

VYR_TRACE_MODULE("VyrModuleUniqueIDsTest")

namespace {

class VyrModuleUniqueIDsTest : public VyrModuleFixture {
 protected:
  VyrModuleUniqueIDsTest() { OpenLog(); }

  // A null id gives -1, a character that has no unique ID.
  CharacterRecord* Character(const char* id) {
    CharacterRecord* character = NewTestCharacter();
    character->uniqueId = id != nullptr ? Id(id) : -1;
    return character;
  }

  // A pool of the given characters (null for an empty entry).
  void SetPool(std::initializer_list<CharacterRecord*> pool) {
    // Null entries take up an index and are part of the count, so a character's place in the list
    // is the number the lookup returns.
    VYR_MALLOC(module->characters, sizeof(CharacterRecord*) * pool.size(), VyrCategoryCharacter);
    int i = 0;
    for (CharacterRecord* character : pool) module->characters[i++] = character;
    module->characterCount = static_cast<int16_t>(pool.size());
  }
};

// The empty entry and the character without an ID are passed over but keep indexes 0 and 1, so
// CHAR_ANYA is number 2. Upper and lower case differ.
TEST_F(VyrModuleUniqueIDsTest, CharactersAreFoundByTheirExactID) {
  SetPool({nullptr, Character(nullptr), Character("CHAR_ANYA"), Character("CHAR_BORN")});
  EXPECT_EQ(module->GetCharFromUniqueID("CHAR_ANYA", true), 2);
  EXPECT_EQ(module->GetCharFromUniqueID("CHAR_BORN", true), 3);
  EXPECT_EQ(module->GetCharFromUniqueID("char_anya", false), -1);
  EXPECT_TRUE(Criticals().empty());
}

// A character in the party but not in the pool still gives -1, with a second message. That message
// comes once, although two members carry the ID. NULL and - name nobody and stay silent even with
// reporting on.
TEST_F(VyrModuleUniqueIDsTest, MissingCharactersAreReportedOnlyWhenAsked) {
  SetPool({Character("CHAR_ANYA")});
  module->party.members[2] = Character("CHAR_GONE");
  module->party.members[3] = Character("CHAR_GONE");
  const struct {
    const char* text;
    bool report;
    std::vector<std::string> messages;
  } cases[] = {
      {"NULL", true, {}},
      {"-", true, {}},
      {"CHAR_NOBODY", false, {}},
      {"CHAR_NOBODY", true, {"Character not found - CHAR_NOBODY"}},
      {"CHAR_GONE",
       true,
       {"Character not found - CHAR_GONE",
        "Character is already in party and may not be used elsewhere."}},
  };
  for (const auto& c : cases) {
    // Drops the messages of the case before, so that each comparison sees only its own.
    host.Clear();
    EXPECT_EQ(module->GetCharFromUniqueID(c.text, c.report), -1) << c.text;
    EXPECT_EQ(Criticals(), c.messages) << c.text;
  }
}

// The IDs contain printf directives on purpose: if one were used as a format instead of plain
// text, it would not come back unchanged.
TEST_F(VyrModuleUniqueIDsTest, SafeTextsGiveTheIDUnchangedOrNull) {
  BitmapDefinition* bitmap = data->CreateNewBitmap(Id("BITMAP_100%_%s"));
  data->CreateNewBitmap(-1);
  data->CreateNewBitmap(Id("BITMAP_GONE"));
  // The slot is emptied but its number is not given to another bitmap, so number 2 tests an empty
  // slot and number 3 one past the end.
  data->DeleteBitmapNo(2);
  ObjectDefinition* object = data->CreateNewObject(Id("OBJECT_%d"));
  data->CreateNewMethod(Id("METHOD_50%"));
  data->CreateNewWallset(Id("WALLSET_%%"));
  SoundDefinition* sound = data->CreateNewSound(Id("SOUND_%n"));
  const int16_t objectNumber = data->GetObjectNo(object);

  char buffer[64];
  EXPECT_STREQ(module->SMTGetSafeBitmap(buffer, sizeof buffer, bitmap), "BITMAP_100%_%s");
  EXPECT_STREQ(module->SMTGetSafeBitmap(buffer, sizeof buffer, nullptr), "NULL");
  EXPECT_STREQ(module->SMTGetSafeBitmapNo(buffer, sizeof buffer, 0), "BITMAP_100%_%s");
  EXPECT_STREQ(module->SMTGetSafeBitmapNo(buffer, sizeof buffer, 1), "NULL");  // no unique ID
  EXPECT_STREQ(module->SMTGetSafeBitmapNo(buffer, sizeof buffer, 2), "NULL");  // emptied slot
  EXPECT_STREQ(module->SMTGetSafeBitmapNo(buffer, sizeof buffer, 3), "NULL");  // beyond
  EXPECT_STREQ(module->SMTGetSafeBitmapNo(buffer, sizeof buffer, -1), "NULL");
  EXPECT_STREQ(module->SMTGetSafeObjectNo(buffer, sizeof buffer, objectNumber), "OBJECT_%d");
  EXPECT_STREQ(module->SMTGetSafeMethodNo(buffer, sizeof buffer, 0), "METHOD_50%");
  EXPECT_STREQ(module->SMTGetSafeWallsetNo(buffer, sizeof buffer, 0), "WALLSET_%%");
  EXPECT_STREQ(module->SMTGetSafeSound(buffer, sizeof buffer, sound), "SOUND_%n");
  EXPECT_STREQ(module->SMTGetSafeSound(buffer, sizeof buffer, nullptr), "NULL");

  char small[8];
  // The result is the caller's own buffer. Its 8 bytes hold 7 characters and the terminator, so
  // the ID is cut after BITMAP_.
  EXPECT_EQ(module->SMTGetSafeBitmap(small, sizeof small, bitmap), small);
  EXPECT_STREQ(small, "BITMAP_");
}

}  // namespace
