// A small dungeon text of wall items over the starter installation, opened
// with the editor's callbacks: each test edits an item through EditItem
// with scripted answers and reads the text the editor would save.
#pragma once

#include <cstring>
#include <filesystem>
#include <sstream>
#include <string>

#include "data/VyrDataInit.h"
#include "editor/core/tests/EditDialogsFixture.h"
#include "editor/textwriter/EditDungeonTextLoad.h"
#include "editor/textwriter/VyrTextWriter.h"
#include "support/tests/TempFolder.h"
#include "support/utilFile.h"

// Gives each test a freshly loaded module and a baseline of its saved text. SetUp splices the item
// lines into the shared dungeon text, loads it and records the baseline; a test then queues an
// answer, calls Edit and compares Line or Text with what it expects. The working directory is
// changed for the whole process and put back in TearDown.
class EditWallDialogsFixture : public EditDialogsFixture {
 protected:
  // The items of the fixture; the other sections are those of the text
  // writer's fixture of every kind.
  static constexpr const char* items =
      "door1\tDOOR_WOODEN\t0\t0\t0\t\tSTATE=(CLOSED)\n"
      "lever\tWALLITEM_SWITCH\t1\t2\t0\tSOUTH\tOPBY=(PARTY)\tACTION=(TOGGLE)\tTARGET=(door1,NULL,alcove)\t"
      "OPTIONS=(DESTROY_ITEM,STATE:B,DELAY:3,ALTER_LOCATION:ROTATE_180,SOUND:SOUND_OTHER_SWITCH)\n"
      "alcove\tWALLITEM_ALCOVE\t1\t2\t0\tNORTH\tSTATE=(INVISIBLE)\n"
      "relay\tWALLITEM_RELAY\t2\t2\t0\tSOUTH\tACTION=(ACTIVATE)\tTARGET=(door1)\n"
      "relay_full\tWALLITEM_RELAY\t2\t2\t0\tNORTH\tCONDITION=(CHARACTER:CHARACTER_BRYN,LESS_THAN,VALUE:lever)\t"
      "ACTION=(DEACTIVATE)\tTARGET=(door1)\tOPTIONS=(DISABLE_SELF,DELAY:5,PROBABILITY:50,ALTER_LOCATION:MOVE_WEST)\n"
      "counter\tWALLITEM_COUNTER\t3\t2\t0\tSOUTH\tCOUNT=(3)\tACTION=(ACTIVATE)\tTARGET=(door1)\t"
      "OPTIONS=(ALTER_LOCATION:MOVE_NORTH)\n"
      "mirror\tWALLITEM_MIRROR\t4\t2\t0\tSOUTH\tHOLDS=(CHARACTER_BRYN)\tACTION=(TOGGLE)\tTARGET=(door1)\t"
      "OPTIONS=(DESTROY_ITEM,STORE_ITEM,ALTER_LOCATION:MOVE_EAST)\n"
      "mirror_corner\tWALLITEM_MIRROR\t4\t2\t0\tNORTHWEST\tHOLDS=(NULL)\n"
      "screen\tWALLITEM_INFO_SCREEN\t5\t2\t0\tSOUTH\tBITMAPS=(BITMAP_ICON_CHEST,NULL,NULL,NULL,NULL)\t"
      "TIMEOUT=(120,ACTION_LIGHT,NULL,NULL,40)\tBUTTON=(BITMAP_ICON_ARROW,ACTION_DARK,NULL,NULL,10)\t"
      "OPTIONS=(FADE_IN:3,FADE_OUT:7,SHOW_MOUSE:TRUE)\n"
      "shop\tWALLITEM_SHOP\t6\t2\t0\tSOUTH\n"
      "stock\tWALLITEM_SHOP_STOCK\t6\t2\t0\tNORTH\tOBJECT=(FOOD_BREAD)\tVALUE_BUY=(10)\tVALUE_HAGGLE=(8)\t"
      "VALUE_SELL=(5)\tNUMBER_IN_STOCK=(-1)\n"
      "gold\tWALLITEM_SHOP_CURRENCY\t6\t2\t0\tEAST\tOBJECT=(MISC_COIN_GOLD)\tVALUE=(1)\n"
      "window\tWALLITEM_SHOP_FRONT_PICTURE\t7\t2\t0\tSOUTH\tSHOP=(shop)\n"
      "lamp\tWALLITEM_ACTION\t8\t2\t0\tSOUTH\tACTION=(ACTION_LIGHT,NULL,NULL)\tSTRENGTH=(50)\n"
      "shooter\tWALLITEM_SHOOTER\t9\t2\t0\tSOUTH\tTYPE=(LEFT)\tSHOOTS=(WEAPON_ARROW)\tSTRENGTH=(30)\t"
      "OPTIONS=(CHARGE:5,RECHARGE_TIME:10,SOUND:SOUND_OTHER_ZAP)\n"
      "drip\tWALLITEM_SOUND\t10\t2\t0\tSOUTH\tSOUND=(SOUND_OTHER_BUZZ)\tLOOP=(TRUE)\tSCOPE=(LEVEL)\n"
      "voice\tWALLITEM_SPEECH\t11\t2\t0\tSOUTH\tTYPE=(INFO)\tTEXT=(Who goes there?)\n"
      "plaque\tWALLITEM_TEXT\t12\t2\t0\tSOUTH\tTEXT=(READ ME)\n"
      "moss\tWALLITEM_WALLSET\t13\t2\t0\tSOUTH\tWALLSET=(WALLSET_MOSS)\n";

  void SetUp() override {
    // A skip here leaves SetUp at once and the test body does not run, but TearDown still does.
    if (!std::filesystem::exists(std::string(VYR_TEST_INSTALLATION) + "/Data/Objects.dat")) {
      GTEST_SKIP() << "no test installation (vyrtool mkdata " << VYR_TEST_INSTALLATION << ")";
    }
    // The fixture names its pictures and sounds relative to its folder.
    const std::string source = VYR_TEST_DATA_DIR;
    std::filesystem::create_directory_symlink(source + "/media", folder / "media");
    std::string text;
    ASSERT_TRUE(FileReadAllText((source + "/allkinds.txt").c_str(), &text));
    // The splice starts right after the header line and ends at the next comment banner, so the
    // other sections stay as they are. It relies on allkinds.txt holding both marks.
    const size_t start = text.find("[Items]\n") + std::strlen("[Items]\n");
    const size_t end = text.find("/****", start);
    text.replace(start, end - start, std::string("\n") + items + "\n");
    folder.Write("walls.txt", text);
    // This must come before the load, as the relative media names are resolved from the working
    // directory.
    std::filesystem::current_path(folder.Path());
    ASSERT_EQ(InitAll(*data, VYR_TEST_INSTALLATION), 0);
    // The module is built on the data, so the data is initialised first; CommonInit takes both and
    // comes last.
    module.reset(utilNewTracked<VyrModule>("test", "SetUp", __LINE__, data.get(), uint8_t{0}));
    ASSERT_EQ(EditLoadDungeonText(*module, "walls.txt"), 0);
    // A mistake in the item lines above stops the test here and not in some later comparison.
    ASSERT_EQ(module->compileCriticals, 0);
    CommonInit(data.get(), media, module.get(), nullptr);
    // The baseline is the writer's output and not the text read in, so a difference in layout
    // between the two cannot count as a change.
    saved = SMTModuleText(*module);
  }
  // Without this, later tests in the same process would start in this test's folder.
  void TearDown() override { std::filesystem::current_path(startFolder); }

  int16_t Item(const char* identifier) const {
    // Slot 0 is left out of the search, which lets 0 stand for "not found" below.
    for (int16_t n = 1; n < ItemTableSize; ++n) {
      const ItemRecord& item = module->items[n];
      if (item.object != -1 && item.identifier != nullptr && std::strcmp(item.identifier, identifier) == 0) return n;
    }
    // ADD_FAILURE marks the test as failed but does not stop it, so the caller goes on with item
    // 0.
    ADD_FAILURE() << "no item " << identifier;
    return 0;
  }
  ItemRecord& Record(const char* identifier) { return module->items[Item(identifier)]; }

  ObjectDefinition* Object(const char* uniqueId) const {
    for (int n = 0; n < data->objects.count; ++n) {
      ObjectDefinition* object = data->objects.records[n];
      // Record slots may be null, hence the check before the identifier is compared.
      if (object != nullptr && std::strcmp(EditUniqueIDText(object->uniqueId), uniqueId) == 0) return object;
    }
    ADD_FAILURE() << "no object " << uniqueId;
    return nullptr;
  }

  // Runs the item's own dialog with the answer queued before.
  bool Edit(int16_t item) {
    uint8_t x = 0, y = 0, level = 0;
    // The dialog is opened at the place where the item lies now; Place therefore puts a new item
    // on a tile before a test edits it.
    module->GetItemXYZ(item, x, y, level, CoordinateNone, CoordinateNone, CoordinateNone, false);
    return EditItem(item, x, y, level, false);
  }
  bool Edit(const char* identifier) { return Edit(Item(identifier)); }

  // A new item of the type on a wall of the first level (a cell of its
  // border unless one is given, stored form), named.
  int16_t Place(const char* type, const char* identifier, uint8_t x = 20, uint8_t y = 3) {
    const int16_t item = module->CreateNewItem(Object(type));
    utilStralloc(&module->items[item].identifier, identifier, VyrCategoryItemData, "test", __func__, __LINE__);
    // The item goes to the south side of the cell on level 0; with the defaults that is cell 20,
    // 3.
    module->AddItemToTile(item, x, y, 0, TilePositionSouth, false);
    return item;
  }

  std::string Text() { return SMTModuleText(*module); }
  // The saved [Items] line of the item.
  std::string Line(const char* identifier) {
    std::istringstream text(Text());
    // The tab ends the identifier, so "mirror" does not match the line of "mirror_corner", nor
    // "relay" that of "relay_full".
    const std::string start = std::string(identifier) + "\t";
    for (std::string line; std::getline(text, line);) {
      // Searching backwards from position 0 can match only at the start of the line, so an
      // identifier named as a target further along is passed over.
      if (line.rfind(start, 0) == 0) return line;
    }
    // An item that is not in the text gives an empty string without a test failure, unlike Item,
    // which reports one.
    return std::string();
  }
  static bool Has(const std::string& line, const std::string& part) { return line.find(part) != std::string::npos; }

  // A refused OK: the messages shown, and the text as it was.
  void ExpectRefused(const std::vector<std::string>& messages) {
    // The count runs over the whole test, so this fits a test with exactly one refused OK.
    EXPECT_EQ(dialogs.refused, 1);
    EXPECT_EQ(prompt.Texts(), messages);
    // The baseline dates from SetUp. A test that has already changed the module has to compare
    // with a text taken just before the edit.
    EXPECT_EQ(Text(), saved);
  }

  // Initialised when the fixture is constructed, before SetUp changes the directory, so TearDown
  // has a valid path even after a skip.
  const std::filesystem::path startFolder = std::filesystem::current_path();
  TempFolder folder;
  std::string saved;
};
