// Every dungeon text of the repository that compiles without critical
// errors, and the cases made from a small one, opened as the editor opens
// them and saved: saved again, each gives the same bytes, and it compiles to
// the module the original compiles to, once the items and the pool's
// characters are numbered alike and what the compile draws at random is set
// aside.
#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <functional>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "data/VyrData.h"
#include "data/VyrDataInit.h"
#include "data/VyrDataNullHost.h"
#include "data/VyrDataRecordingHost.h"
#include "editor/textwriter/EditDungeonTextLoad.h"
#include "editor/textwriter/VyrEditIdentifiers.h"
#include "editor/textwriter/VyrTextWriter.h"
#include "module/VyrModule.h"
#include "module/save/VyrModuleDump.h"
#include "module/save/VyrModuleFile.h"
#include "module/VyrModuleItemFields.h"
#include "support/tests/TempFolder.h"
#include "support/utilB.h"
#include "support/utilMemBlock.h"
#include "support/utilMemory.h"
#include "support/utilText.h"

namespace {

namespace fs = std::filesystem;

// The dungeon texts under the source folder: text files with a section of
// a dungeon text, outside the build folders.
std::vector<fs::path> DungeonTexts() {
  std::vector<fs::path> texts;
  const fs::path root = VYR_SOURCE_DIR;
  for (auto entry = fs::recursive_directory_iterator(root); entry != fs::recursive_directory_iterator(); ++entry) {
    const std::string name = entry->path().filename().string();
    if (entry->is_directory() && (name[0] == '.' || (entry.depth() == 0 && name.rfind("build", 0) == 0))) {
      entry.disable_recursion_pending();
      continue;
    }
    if (!entry->is_regular_file() || entry->path().extension() != ".txt") continue;
    const std::string text = TempFolder::Read(entry->path().string());
    for (const char* section : {"[Main Data]", "[Layout]", "[Items]"}) {
      if (text.find(section) == std::string::npos) continue;
      texts.push_back(entry->path());
      break;
    }
  }
  std::sort(texts.begin(), texts.end());
  return texts;
}

// One case of the round trip: a text, what the author changed in it by hand
// before the editor opened it, and what the author did in the editor before
// the first save (each may be nothing); or a text the reader must refuse,
// with critical errors; or a text with critical errors that is saved whole
// all the same, as the editor's Save and resave --force save it: read
// again, it gives the findings it gave.
struct RoundTripCase {
  std::string name;
  fs::path text;
  std::function<std::string(const std::string&)> rewrite;
  std::function<void(VyrModule&)> edit;
  bool refused = false;
  bool savedWithItsFindings = false;
};

std::vector<std::string> SplitLines(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

std::string JoinLines(const std::vector<std::string>& lines) {
  std::string text;
  for (const std::string& line : lines) text += line + "\n";
  return text;
}

// The text without the lines of those keys.
std::function<std::string(const std::string&)> WithoutKeys(std::vector<std::string> keys) {
  return [keys](const std::string& text) {
    std::vector<std::string> kept;
    for (const std::string& line : SplitLines(text)) {
      const bool dropped = std::any_of(keys.begin(), keys.end(),
                                       [&line](const std::string& key) { return line.rfind(key + "=", 0) == 0; });
      if (!dropped) kept.push_back(line);
    }
    return JoinLines(kept);
  };
}

// The text with the section's header kept and its lines gone.
std::function<std::string(const std::string&)> EmptySection(std::string header) {
  return [header](const std::string& text) {
    std::vector<std::string> kept;
    bool inside = false;
    for (const std::string& line : SplitLines(text)) {
      if (!line.empty() && line[0] == '[') inside = line == header;
      if (!inside || line == header) kept.push_back(line);
    }
    return JoinLines(kept);
  };
}

// The text with the line that begins with start in place of the one there.
std::function<std::string(const std::string&)> WithLine(std::string start, std::string line) {
  return [start, line](const std::string& text) {
    std::vector<std::string> lines = SplitLines(text);
    for (std::string& old : lines) {
      if (old.rfind(start, 0) == 0) old = line;
    }
    return JoinLines(lines);
  };
}

// The text with lines added after the line that begins with start.
std::function<std::string(const std::string&)> WithLinesAfter(std::string start, std::vector<std::string> added) {
  return [start, added](const std::string& text) {
    std::vector<std::string> lines;
    for (const std::string& line : SplitLines(text)) {
      lines.push_back(line);
      if (line.rfind(start, 0) == 0) lines.insert(lines.end(), added.begin(), added.end());
    }
    return JoinLines(lines);
  };
}

// What the container dialog's A does: a new item of the type in the
// container's first empty place, in the centre, on no tile.
std::function<void(VyrModule&)> PutIntoContainer(std::string container, std::string type) {
  return [container, type](VyrModule& module) {
    int16_t holder = 0;
    for (int16_t item = 1; item < ItemTableSize && holder == 0; ++item) {
      const char* identifier = module.items[item].identifier;
      if (module.items[item].object != -1 && identifier != nullptr && container == identifier) holder = item;
    }
    ObjectDefinition* object = nullptr;
    for (int16_t number = 0; number < module.data->objects.count && object == nullptr; ++number) {
      ObjectDefinition* candidate = module.data->objects.records[number];
      const char* id = candidate != nullptr ? RegistryText(*module.data, candidate->uniqueId) : nullptr;
      if (id != nullptr && type == id) object = candidate;
    }
    ASSERT_NE(holder, 0) << container;
    ASSERT_NE(object, nullptr) << type;
    const ItemRecord& record = module.items[holder];
    int16_t* places = record.Standard()->contents;
    int16_t* place = std::find(places, places + module.ItemObject(holder)->capacity, int16_t{0});
    ASSERT_NE(place, places + module.ItemObject(holder)->capacity) << container << " is full";
    const int16_t item = module.CreateNewItem(object);
    ASSERT_GT(item, 0);
    module.items[item].position = TilePositionCentre;
    EnsureValidIdentifier(module, item, record.x, record.y, record.level);
    *place = item;
  };
}

// The repository's texts as they stand, then the cases made from the cellar.
std::vector<RoundTripCase> RoundTripCases() {
  std::vector<RoundTripCase> cases;
  for (const fs::path& text : DungeonTexts()) cases.push_back({text.string(), text, nullptr, nullptr});
  const fs::path cellar = fs::path(VYR_TEST_DATA_DIR) / "cellar.txt";
  cases.push_back({"a dagger put into the chest in the editor", cellar, nullptr,
                   PutIntoContainer("cellar_chest", "WEAPON_DAGGER")});
  cases.push_back({"Win Repeat left empty", cellar, EmptySection("[End Game Text - Win Repeat]"), nullptr});
  cases.push_back({"the portrait's damage bars without HEALTH", cellar,
                   WithoutKeys({"CHAR_PORTRAIT_DAMAGE_HEALTH"}), nullptr});
  cases.push_back({"the stats' damage bars with MANA alone", cellar,
                   WithoutKeys({"CHAR_STATS_DAMAGE_HEALTH", "CHAR_STATS_DAMAGE_STAMINA"}), nullptr});
  // What a release trigger keeps lies on no cell until the trigger hands it
  // out: here written after its trigger, a chest with its own contents, and
  // a key that two triggers name.
  cases.push_back({"a key kept by a floor trigger that releases it", cellar,
                   WithLinesAfter("cellar_chest\t",
                                  {"cellar_plate\tFLOORITEM_PLATE\t2\t2\t0\tOPBY=(PARTY)\tACTION=(RELEASE)\t"
                                   "TARGET=(cellar_gift)",
                                   "cellar_gift\tMISC_KEY_IRON\t-1\t-1\t-1\tNORTHWEST"}),
                   nullptr});
  cases.push_back({"a chest and its key kept by a wall trigger that releases them", cellar,
                   WithLinesAfter("cellar_chest\t",
                                  {"cellar_lever\tWALLITEM_SWITCH\t4\t1\t0\tSOUTH\tOPBY=(HAND)\tACTION=(RELEASE)\t"
                                   "TARGET=(cellar_box)",
                                   "cellar_box\tCONTAINER_CHEST\t-1\t-1\t-1\tNORTHWEST\tHOLDS=(cellar_box_key)",
                                   "cellar_box_key\tMISC_KEY_IRON\t-1\t-1\t-1\tNORTHWEST"}),
                   nullptr});
  cases.push_back({"a key that a wall and a floor trigger both release", cellar,
                   WithLinesAfter("cellar_chest\t",
                                  {"cellar_shared\tMISC_KEY_IRON\t-1\t-1\t-1\tNORTHWEST",
                                   "cellar_lever\tWALLITEM_SWITCH\t4\t1\t0\tSOUTH\tOPBY=(HAND)\tACTION=(RELEASE)\t"
                                   "TARGET=(cellar_shared)",
                                   "cellar_plate\tFLOORITEM_PLATE\t2\t2\t0\tOPBY=(PARTY)\tACTION=(RELEASE)\t"
                                   "TARGET=(cellar_shared)"}),
                   nullptr});
  // Mended: without a time-out the writer dropped the action of exit 0,
  // which a click on a screen without buttons runs.
  const fs::path allKinds = fs::path(VYR_TEST_DATA_DIR) / "allkinds.txt";
  cases.push_back({"an info screen without a time-out keeps its exit 0", allKinds,
                   WithLine("screen_plain\t",
                            "screen_plain\tWALLITEM_INFO_SCREEN\t3\t2\t0\tNORTH\t\t"
                            "BITMAPS=(BITMAP_ICON_CHEST,NULL,NULL,NULL,NULL)\t"
                            "TIMEOUT=(-1,ACTION_OBJECT_TOGGLE,DOOR_IRON_GATE,NULL,0)\t"
                            "OPTIONS=(FADE_IN:5,FADE_OUT:5,SHOW_MOUSE:FALSE)"),
                   nullptr});
  // A line's -1 places an item on no cell: two plates still aim at the door.
  const fs::path things = fs::path(VYR_SOURCE_DIR) / "game/media/tests/data/ViewThings.txt";
  cases.push_back({"a door placed on no cell that triggers aim at", things,
                   WithLine("door\tDOOR_WOODEN\t", "door\tDOOR_WOODEN\t1\t-1\t0"), nullptr, true});
  // Mended: the writer left out a door on no cell that a plate names, and
  // the text it wrote read with other findings. Now the door is written on
  // no cell just before the plate.
  const fs::path sample = fs::path(VYR_SOURCE_DIR) / "content/Modules/Sample.txt";
  RoundTripCase offLevelDoor{"the off-level door a plate names", sample,
                             WithLine("door_west\t", "door_west\tDOOR_WOODEN\t1\t-1\t0\tSTATE=(CLOSED)"), nullptr};
  offLevelDoor.savedWithItsFindings = true;
  cases.push_back(offLevelDoor);
  return cases;
}

// Renumbers the items of a freshly compiled module in an order the text's
// line order does not change: cell by cell in chain order, each item
// followed by what it carries or holds, then the party's, then the rest by
// identifier.
class ItemRenumbering {
 public:
  explicit ItemRenumbering(VyrModule& module) : module_(module), newNumber_(ItemTableSize, 0) {}

  void Apply() {
    for (int number = 0; module_.levels != nullptr && number < module_.levelCount; ++number) {
      const LevelRecord* level = module_.levels[number];
      for (int cell = 0; level != nullptr && cell < level->width * level->height; ++cell) {
        for (int16_t item = level->firstItem[cell]; Live(item) && newNumber_[item] == 0;
             item = module_.items[item].next) {
          Visit(item);
        }
      }
    }
    Visit(module_.party.mouseItem);
    for (const CharacterRecord* member : module_.party.members) {
      for (int i = 0; member != nullptr && i < CharacterSlotCount; ++i) Visit(member->slots[i]);
    }
    std::map<std::string, int16_t> rest;
    for (int16_t item = 1; item < ItemTableSize; ++item) {
      if (Live(item) && newNumber_[item] == 0) {
        const char* identifier = module_.items[item].identifier;
        rest[identifier != nullptr ? identifier : std::to_string(item)] = item;
      }
    }
    for (const auto& entry : rest) Visit(entry.second);
    Move();
  }

 private:
  struct Remap {
    static constexpr bool reading = false;
    static bool Stored(VersionedField field) { return ItemFields::CurrentVersionFields::Stored(field); }
    void Byte(uint8_t&) {}
    void SignedByte(int8_t&) {}
    void Bool(uint8_t&) {}
    void Short(int16_t&) {}
    void Int(int32_t&) {}
    void Text(char*&) {}
    void Ref(int16_t&, ItemFields::RefKind) {}
    bool Flag(bool value) { return value; }
    template <typename Record>
    bool Allocate(Record*& record) {
      return record != nullptr;
    }
    void Fail() {}
    void Item(int16_t& value) { value = (*map)(value); }
    const std::function<int16_t(int16_t)>* map;
  };

  bool Live(int16_t item) const { return item > 0 && item < ItemTableSize && module_.items[item].object != -1; }

  void Visit(int16_t item) {
    if (!Live(item) || newNumber_[item] != 0) return;
    newNumber_[item] = ++count_;
    std::vector<int16_t> inner;
    Remap collect;
    const std::function<int16_t(int16_t)> note = [&inner](int16_t value) {
      inner.push_back(value);
      return value;
    };
    collect.map = &note;
    WalkFields(collect, item);
    // Trigger targets name items elsewhere; what an item carries or holds is visited here.
    const ObjectDefinition* object = module_.ItemObject(item);
    if (object == nullptr || (object->kind != ObjectKindMonster && object->kind != ObjectKindStandard)) return;
    for (const int16_t held : inner) Visit(held);
  }

  void WalkFields(Remap& remap, int16_t item) {
    ItemRecord& record = module_.items[item];
    const ObjectDefinition* object = module_.ItemObject(item);
    if (object != nullptr && record.data != nullptr) ItemFields::ItemDataFields(remap, *object, record);
  }

  int16_t Mapped(int16_t item) const { return item > 0 && item < ItemTableSize ? newNumber_[item] : item; }

  // Rewrites every item number the module keeps, then moves the records.
  void Move() {
    const std::function<int16_t(int16_t)> map = [this](int16_t value) { return Mapped(value); };
    Remap remap;
    remap.map = &map;
    for (int16_t item = 1; item < ItemTableSize; ++item) {
      if (!Live(item)) continue;
      ItemRecord& record = module_.items[item];
      record.next = Mapped(record.next);
      WalkFields(remap, item);
      const ObjectDefinition& object = *module_.ItemObject(item);
      if (record.data == nullptr) continue;
      TriggerRecord* trigger = nullptr;
      if (object.kind == ObjectKindFloor) {
        FloorItemData& floor = *record.Floor();
        floor.shop = Mapped(floor.shop);
        trigger = floor.trigger;
      } else if (object.kind == ObjectKindWall) {
        WallItemData& wall = *record.Wall();
        wall.shop = Mapped(wall.shop);
        trigger = wall.trigger;
      }
      // A condition on an item's value names the item.
      if (trigger != nullptr && trigger->conditionKindA == OperandValue) {
        trigger->conditionValueA = Mapped(static_cast<int16_t>(trigger->conditionValueA));
      }
      if (trigger != nullptr && trigger->conditionKindB == OperandValue) {
        trigger->conditionValueB = Mapped(static_cast<int16_t>(trigger->conditionValueB));
      }
    }
    for (int number = 0; module_.levels != nullptr && number < module_.levelCount; ++number) {
      LevelRecord* level = module_.levels[number];
      for (int cell = 0; level != nullptr && cell < level->width * level->height; ++cell) {
        level->firstItem[cell] = Mapped(level->firstItem[cell]);
      }
    }
    module_.party.mouseItem = Mapped(module_.party.mouseItem);
    for (CharacterRecord* member : module_.party.members) {
      for (int i = 0; member != nullptr && i < CharacterSlotCount; ++i) member->slots[i] = Mapped(member->slots[i]);
    }
    std::vector<ItemRecord> records(module_.items, module_.items + ItemTableSize);
    for (int16_t item = 1; item < ItemTableSize; ++item) {
      module_.items[item] = ItemRecord{};
      module_.items[item].number = item;
      module_.items[item].object = -1;
    }
    for (int16_t item = 1; item < ItemTableSize; ++item) {
      if (newNumber_[item] == 0) continue;
      ItemRecord& moved = module_.items[newNumber_[item]];
      moved = records[item];
      moved.number = newNumber_[item];
    }
  }

  VyrModule& module_;
  std::vector<int16_t> newNumber_;
  int16_t count_ = 0;
};

// Renumbers the character pool by unique ID: the writer writes the pool
// before the party, so a text that lists a member first reads back with
// its pool slots in another order. Every pool index the module keeps
// follows: the characters' own, the mirrors' and the conditions'.
class CharacterRenumbering {
 public:
  explicit CharacterRenumbering(VyrModule& module) : module_(module) {}

  void Apply() {
    const int count = module_.characterCount;
    if (module_.characters == nullptr || count <= 0) return;
    // Each slot by the character that came from it: in the pool, or moved to the party.
    std::vector<std::string> names(count);
    for (int i = 0; i < count; ++i) names[i] = Name(module_.characters[i]);
    for (const CharacterRecord* member : module_.party.members) {
      if (member != nullptr && member->poolIndex >= 0 && member->poolIndex < count) names[member->poolIndex] = Name(member);
    }
    std::vector<int> order(count);
    for (int i = 0; i < count; ++i) order[i] = i;
    std::stable_sort(order.begin(), order.end(), [&](int a, int b) {
      return !names[a].empty() && (names[b].empty() || names[a] < names[b]);
    });
    newIndex_.assign(count, -1);
    for (int rank = 0; rank < count; ++rank) newIndex_[order[rank]] = rank;
    std::vector<CharacterRecord*> pool(module_.characters, module_.characters + count);
    for (int i = 0; i < count; ++i) {
      module_.characters[newIndex_[i]] = pool[i];
      if (pool[i] != nullptr) pool[i]->poolIndex = Mapped(pool[i]->poolIndex);
    }
    for (CharacterRecord* member : module_.party.members) {
      if (member != nullptr) member->poolIndex = Mapped(member->poolIndex);
    }
    for (ItemRecord& item : module_.items) {
      const ObjectDefinition* object = item.object != -1 ? module_.ItemObject(item.number) : nullptr;
      if (object == nullptr || item.data == nullptr) continue;
      if (object->kind == ObjectKindWall) {
        WallItemData& wall = *item.Wall();
        wall.mirrorCharacter = Mapped(wall.mirrorCharacter);
        Remap(wall.trigger);
      } else if (object->kind == ObjectKindFloor) {
        Remap(item.Floor()->trigger);
      }
    }
  }

 private:
  std::string Name(const CharacterRecord* character) const {
    if (character == nullptr) return "";
    const char* text = RegistryText(*module_.data, character->uniqueId);
    return utilTextOrEmpty(text);
  }
  int16_t Mapped(int32_t index) const {
    return static_cast<int16_t>(index >= 0 && index < static_cast<int32_t>(newIndex_.size()) ? newIndex_[index] : index);
  }
  void Remap(TriggerRecord* trigger) const {
    if (trigger == nullptr) return;
    if (trigger->conditionKindA == OperandCharacter) trigger->conditionValueA = Mapped(trigger->conditionValueA);
    if (trigger->conditionKindB == OperandCharacter) trigger->conditionValueB = Mapped(trigger->conditionValueB);
  }

  VyrModule& module_;
  std::vector<int> newIndex_;
};

// What the compile draws at random for each item it makes (the random value,
// a standard item's offset on its tile): the text holds none of it, and the
// writer's order of lines is the order of the draws.
void ClearDraws(VyrModule& module) {
  for (ItemRecord& item : module.items) {
    if (item.object == -1) continue;
    item.randomValue = 0;
    const ObjectDefinition* object = module.ItemObject(item.number);
    if (object != nullptr && object->kind == ObjectKindStandard && item.data != nullptr) {
      item.Standard()->pixelX = 0;
      item.Standard()->pixelY = 0;
    }
  }
}

// The first line where two texts differ, both ways; empty when they are equal.
std::string FirstDifference(const std::string& expected, const std::string& actual) {
  std::istringstream a(expected);
  std::istringstream b(actual);
  std::string left;
  std::string right;
  for (int line = 1;; ++line) {
    const bool moreLeft = static_cast<bool>(std::getline(a, left));
    const bool moreRight = static_cast<bool>(std::getline(b, right));
    if (!moreLeft && !moreRight) return "";
    if (moreLeft != moreRight || left != right) {
      return "line " + std::to_string(line) + ":\n  " + (moreLeft ? left : "(end)") + "\n  " +
             (moreRight ? right : "(end)");
    }
  }
}

class VyrTextRoundTripTest : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_EQ(InitAll(*data, VYR_TEST_INSTALLATION), 0); }
  void TearDown() override { fs::current_path(startFolder); }

  // As the game compiles the text.
  utilTrackedPtr<VyrModule> Load(const std::string& path) {
    utilTrackedPtr<VyrModule> module(utilNewTracked<VyrModule>("test", "Load", __LINE__, data.get(), uint8_t{0}));
    EXPECT_EQ(module->LoadModule(path.c_str()), 0) << path;
    return module;
  }
  // As the editor's Open: the cells as the text draws them, and every item
  // gets an identifier.
  utilTrackedPtr<VyrModule> Open(const std::string& path) {
    utilTrackedPtr<VyrModule> module(utilNewTracked<VyrModule>("test", "Open", __LINE__, data.get(), uint8_t{0}));
    EXPECT_EQ(EditLoadDungeonText(*module, path.c_str()), 0) << path;
    EnsureItemIdentifiers(*module);
    return module;
  }
  // The compiled module's records with the items and characters numbered
  // alike, and the blocks of the compiled file written from them (its
  // envelope is scrambled afresh each time).
  std::pair<std::string, std::vector<std::string>> Compiled(const std::string& path, const std::string& file) {
    utilTrackedPtr<VyrModule> module = Load(path);
    EnsureItemIdentifiers(*module);
    EXPECT_EQ(module->compileCriticals, 0) << path;
    ItemRenumbering(*module).Apply();
    CharacterRenumbering(*module).Apply();
    ClearDraws(*module);
    EXPECT_EQ(module->SaveModuleFile(file.c_str()), 0) << file;
    utilB bundle;
    EXPECT_EQ(bundle.Create(file.c_str()), utilBLoaded) << file;
    std::vector<std::string> blocks;
    for (int slot = 0; slot < bundle.GetCount(); ++slot) {
      const utilMemBlock* block = bundle.GetBlock(slot);
      blocks.push_back(std::string(bundle.GetName(slot)) + ":" +
                       std::string(reinterpret_cast<const char*>(block->GetStart()), block->GetLength()));
    }
    return {DumpModule(*module), blocks};
  }

  // The compile's critical errors and warnings, each as its severity and
  // text, against a catalogue of their own that records them.
  std::vector<std::string> Findings(const std::string& path) {
    VyrDataRecordingHost host;
    utilTrackedPtr<VyrData> recording(
        utilNewTracked<VyrData>("test", "Findings", __LINE__, VyrDataRecordingHost::Callbacks()));
    EXPECT_EQ(InitAll(*recording, VYR_TEST_INSTALLATION), 0);
    host.Clear();
    {
      utilTrackedPtr<VyrModule> module(
          utilNewTracked<VyrModule>("test", "Findings", __LINE__, recording.get(), uint8_t{0}));
      EXPECT_EQ(module->LoadModule(path.c_str()), 0) << path;
    }
    std::vector<std::string> findings;
    for (const VyrDataRecordingHost::Message& message : host.messages) {
      if (message.severity != VyrErrorLogCritical && message.severity != VyrErrorLogWarning) continue;
      findings.push_back(std::to_string(message.severity) + " " + message.text);
    }
    return findings;
  }

  const fs::path startFolder = fs::current_path();
  utilTrackedPtr<VyrData> data{utilNewTracked<VyrData>("test", "data", __LINE__, VyrDataNullHost::Callbacks())};
  TempFolder folder;
};

TEST_F(VyrTextRoundTripTest, EveryTextThatCompilesIsSavedFaithfully) {
  int compiled = 0;
  for (const RoundTripCase& round : RoundTripCases()) {
    SCOPED_TRACE(round.name);
    // A text names its pictures and sounds relative to its own folder.
    fs::current_path(round.text.parent_path());
    std::string source = round.text.string();
    if (round.rewrite) source = folder.Write("source.txt", round.rewrite(TempFolder::Read(source)));
    {
      const utilTrackedPtr<VyrModule> original = Load(source);
      // A case made for the round trip is clean unless it is to be refused;
      // of the repository's texts only the clean ones are saved faithfully.
      if (original->compileCriticals != 0 && !round.savedWithItsFindings) {
        EXPECT_TRUE(round.refused || !(round.rewrite || round.edit)) << "a case that does not compile";
        continue;
      }
      if (original->compileCriticals == 0 && (round.refused || round.savedWithItsFindings)) {
        ADD_FAILURE() << "a case that compiles without critical errors";
        continue;
      }
    }
    if (!round.savedWithItsFindings) ++compiled;
    const std::string first = folder / "first.txt";
    const std::string second = folder / "second.txt";
    {
      const utilTrackedPtr<VyrModule> opened = Open(source);
      if (round.edit) round.edit(*opened);
      ASSERT_EQ(SaveModuleText(*opened, first.c_str(), 0, nullptr), 0);
    }
    {
      const utilTrackedPtr<VyrModule> reopened = Open(first);
      ASSERT_EQ(SaveModuleText(*reopened, second.c_str(), 0, nullptr), 0);
    }
    EXPECT_EQ(FirstDifference(TempFolder::Read(first), TempFolder::Read(second)), "") << "saved twice";
    if (round.savedWithItsFindings) {
      EXPECT_EQ(Findings(first), Findings(source)) << "the findings once saved";
      continue;
    }
    // What the editor changed has no text before the first save.
    const std::string before = round.edit ? first : source;
    const std::string after = round.edit ? second : first;
    const auto beforeModule = Compiled(before, folder / "before.VYR");
    const auto afterModule = Compiled(after, folder / "after.VYR");
    EXPECT_EQ(FirstDifference(beforeModule.first, afterModule.first), "") << "the compiled modules";
    EXPECT_EQ(afterModule.second, beforeModule.second) << "the compiled files' blocks";
  }
  // The sample, the writer's fixtures, the fixtures of the game's tests and the cellar's cases.
  EXPECT_GE(compiled, 14);
}

}  // namespace
