// The number boxes of the editor's dialogs in one table, a box that one
// line of a dialog's code adds on several pages or rows once (the action
// pages' strengths, the animation's durations). A level's size, the random
// content's counts and weightings and most of a character's boxes, which
// rules of their own bound, are tested with their dialogs. Each dialog is
// opened on the fixture text of every kind as an author opens it: the least
// and the largest value each box takes are kept through OK, Save and the
// compile of the saved text, and shown again as they were typed; a value
// beyond them is refused with one message and nothing is written.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "editor/core/app/VyrEditCommands.h"
#include "editor/core/managers/EditResourceManager.h"
#include "editor/core/moduledialogs/VyrEditDlgEditHints.h"
#include "editor/core/pickers/VyrEditDlgSelectObject.h"
#include "editor/core/pickers/VyrEditReferences.h"
#include "editor/core/tests/EditModuleDialogsFixture.h"
#include "support/utilFormat.h"

namespace {

using Texts = std::vector<std::string>;

const std::string integer = "Please enter an integer.";
const std::string positive = "Please enter a positive integer.";

// The words of a box's range, as the author reads them.
std::string Range(int64_t least, int64_t most) {
  return utilFormat("Please enter an integer between %lld and %lld.", static_cast<long long>(least),
                    static_cast<long long>(most));
}

struct Refused {
  std::string typed;
  Texts messages;
};

struct NumberBox {
  std::string dialog;  // the opener, below
  std::string page;    // the tab that holds the box; empty: the first that does
  std::string box;     // its label, or its name where the label repeats
  std::string least;
  std::string most;
  std::vector<Refused> refused;
  // The dialog keeps nothing of the box to show again (it adds content).
  bool shownAgain = true;
};

// A box that takes least to most: one beyond each gets the message given,
// or the framework's (no number of the box's sign) or the range's.
NumberBox Box(const std::string& dialog, const std::string& page, const std::string& box, bool unsignedBox,
              int64_t least, int64_t most, Texts below = {}, Texts above = {}) {
  const auto framework = [unsignedBox, least, most](int64_t typed) -> Texts {
    if (typed < INT32_MIN || typed > INT32_MAX) return {unsignedBox ? positive : integer};
    if (unsignedBox && typed < 0) return {positive};
    return {Range(least, most)};
  };
  return {dialog,
          page,
          box,
          std::to_string(least),
          std::to_string(most),
          {{std::to_string(least - 1), below.empty() ? framework(least - 1) : below},
           {std::to_string(most + 1), above.empty() ? framework(most + 1) : above}}};
}

constexpr int64_t whole = INT32_MAX;
constexpr int64_t tenths = INT32_MAX / 10;

const std::string triggerProbability = "The probability of the trigger operating must be between 0 and 100.";

// The probability and delay every trigger dialog shows.
std::vector<NumberBox> TriggerBoxes(const std::string& dialog) {
  return {Box(dialog, "", "Probability (%)", true, 0, 100, {}, {triggerProbability}),
          Box(dialog, "", "Delay (1/6s)", true, 0, 32767)};
}

std::vector<NumberBox> Table() {
  const std::string levels = "Light level must be between 1 and 1000.";
  const std::string damagedBy = "Damaged by values must be between 0 and 9999.";
  std::vector<NumberBox> table = {
      // Floor, door, monster and standard items.
      Box("troll", "", "Health", true, 1, tenths, {"Monsters must have a health greater than zero."}),
      Box("glow", "", "Strength", false, INT32_MIN, whole),
      Box("torch", "", "Charge", true, 0, 100),
      {"torch",
       "",
       "Lifetime",
       "0",
       "65535",
       {{"-1", {positive}},
        {"32768", {"Please enter an integer between 0 and 32767 or between 32769 and 65535."}},
        {"65536", {"Please enter an integer between 0 and 32767 or between 32769 and 65535."}}}},
      Box("portal", "", "Probability (%)", false, 0, 100,
          {"The probability of the teleporter operating must be between 0 and 100."},
          {"The probability of the teleporter operating must be between 0 and 100."}),
      Box("nest", "", "Recharge In", true, 0, 32767),
      Box("nest", "", "Health", true, 1, tenths, {"Generated monsters must have a health greater than zero."}),
      Box("nest", "", "Total", true, 0, 32767),
      Box("door1", "", "Bash:", true, 0, 100, {},
          {"Door strength to bashing and fireballing must be between 0 and 100%."}),
      Box("door1", "", "Fire:", true, 0, 100, {},
          {"Door strength to bashing and fireballing must be between 0 and 100%."}),
      Box("secret", "", "Number", false, INT32_MIN, whole),
      Box("hurt", "", "Damage", false, -tenths, tenths),
      Box("plate", "", "Probability (%)", true, 0, 100, {}, {triggerProbability}),
      Box("plate", "", "Delay (1/6s)", true, 0, 32767),
      // Wall items.
      Box("shooter_double", "", "Strength", true, 1, 100, {"Shooter strength must be between 1 and 100."},
          {"Shooter strength must be between 1 and 100."}),
      Box("shooter_double", "", "Charge", true, 0, 32767),
      Box("shooter_double", "", "Recharge", true, 0, 32767),
      Box("shop_bread", "", "Value (Buy)", false, 1, whole, {"Stock purchase value must be 1 or more."}),
      Box("shop_bread", "", "Value (Haggle)", false, 1, whole, {"Stock haggle value must be 1 or more."}),
      Box("shop_bread", "", "Value (Sell)", false, 0, whole, {"Stock selling value must be 0 or more."}),
      Box("shop_bread", "", "Stock Level", false, -1, 32767,
          {"Stock level must be 0 or greater (or -1 for infinite stock)."}),
      Box("shop_gold", "", "Value", false, 1, whole, {"Currency value must be 1 or more."}),
      Box("lamp_action", "", "Strength:", false, 0, whole),
      Box("counter", "", "Count", false, INT32_MIN, whole),
      Box("relay_number", "", "Number 1", false, INT32_MIN, whole),
      Box("relay_number", "", "Number 2", false, INT32_MIN, whole),
      Box("screen", "", "Fade In:", false, 0, 32767),
      Box("screen", "", "Fade Out:", false, 0, 32767),
      Box("screen", " Timeout ", "Strength:", false, INT32_MIN, whole),
      Box("screen", " Timeout ", "Duration:", false, INT16_MIN, INT16_MAX),
      Box("screen", " Button 1 ", "Strength:", false, INT32_MIN, whole),
      // Module dialogs.
      Box("location hint", "", "Radius", true, 0, 255),
      Box("object hint", "", "Radius:", true, 0, 255),
      Box("monster hint", "", "Radius:", true, 0, 255),
      Box("level", "", "Offset Width:", false, -32767, 32762),
      Box("level", "", "Offset Length:", false, -32767, 32762),
      Box("level", "", "Ambient:", true, 0, 1000, {}, {levels}),
      Box("level", "", "Minimum:", true, 0, 1000, {}, {levels}),
      Box("level", "", "Maximum:", true, 0, 1000, {}, {levels}),
      Box("main data", "", "Maximum Time", false, INT32_MIN, whole),
      // Object types.
      Box("door type", "Other", "Bash:", true, 0, 100),
      Box("door type", "Other", "Fire:", true, 0, 100),
      Box("door type", "", "Strength:", false, INT32_MIN, whole),
      Box("floor type", "Other", "Strength:", false, INT32_MIN, whole),
      Box("monster type", "Stats", "Movement:", false, -1, 9999),
      Box("monster type", "Stats", "Jiggle:", false, -1, 9999),
      Box("monster type", "Stats", "Flip:", false, -1, 9999),
      Box("monster type", "Stats", "Health:", false, -tenths, tenths),
      Box("monster type", "Stats", "View range:", false, 0, 255),
      Box("monster type", "Stats", "Attack range:", false, 0, 255),
      Box("monster type", "Stats", "Poisonousness:", false, 0, whole),
      Box("monster type", "Stats", "Fearfulness:", false, 0, whole),
      Box("monster type", "Body", "Minimum:", false, 0, 255,
          {"Minimum and maximum values must be greater than or equal to zero."},
          {"Minimum value must be less than or equal to maximum value."}),
      // A maximum below the minimum breaks both rules.
      Box("monster type", "Body", "Maximum:", false, 0, 255,
          {"Minimum and maximum values must be greater than or equal to zero.",
           "Minimum value must be less than or equal to maximum value."}),
      Box("standard type", "Shape", "Capacity:", true, 0, whole),
      Box("standard type", "Other", "Charge:", false, -32767, 32767),
      Box("standard type", "Other", "Lifetime:", false, -32767, 32767),
      Box("standard type", "Other", "Drag:", false, 0, whole),
      Box("standard type", "Other", "Min:", false, 0, whole),
      Box("standard type", "Other", "Max:", false, 0, whole),
      Box("standard type", "Other", "Defence:", false, 0, whole),
      {"standard type",
       "Other",
       "Kgs:",
       "-214748364.6",
       "214748364.6",
       {{"-214748364.7", {"Please enter a number between -214748364.6 and 214748364.6."}},
        {"214748364.7", {"Please enter a number between -214748364.6 and 214748364.6."}}}},
      // Managers.
      Box("bitmap", "", "X Offset:", false, -32767, 32767),
      Box("bitmap", "", "Y Offset:", false, -32767, 32767),
      // The other two frames last 150 and 50; the empty places count for
      // nothing, as the reader counts them.
      Box("animation", "", "Duration 1", true, 0, 32767 - 150 - 50, {},
          {"The frames of an animation may last at most 32767 in all."}),
      Box("method", "", "Experience Level", true, 0, 15, {}, {"Level must be between 0 and 15."}),
      Box("method", "", "Strength:", false, 0, whole),
      Box("method", "", "Energy:", false, -32767, 32767),
      Box("method", "", "Time:", true, 0, 32767),
      Box("method", "", "Charges:", false, -32767, 32767),
      Box("method", "", "Mana:", false, -32767, 32767),
      Box("sound", "", "Buffers:", true, 1, 15),
      Box("wallset", "", "Percentage:", true, 0, 255),
      // Characters.
      Box("character", "", "Anti-Hunger:", false, 1, 9999,
          {"Character hidden attributes must be\nbetween 1 and 9999 inclusive."},
          {"Character hidden attributes must be\nbetween 1 and 9999 inclusive."}),
      Box("character", "", "Poison:", false, 0, whole, {"Character poison attribute must be 0 or greater."}),
      Box("character", "", "Injuries:", false, 0, 63,
          {"Character injuries attribute must be\nbetween 0 and 63 inclusive."},
          {"Character injuries attribute must be\nbetween 0 and 63 inclusive."}),
  };
  for (const char* dialog : {"lever_all", "relay_plain", "counter", "mirror_lever"}) {
    for (const NumberBox& box : TriggerBoxes(dialog)) table.push_back(box);
  }
  for (const char* label :
       {"Blunt:", "Sharp:", "Fireball:", "Lightning:", "Wam Ni:", "Poison Cloud:", "Poison Blob:"}) {
    table.push_back(Box("monster type", "Stats", label, false, 0, 9999, {damagedBy}, {damagedBy}));
  }
  for (const char* power : {"XA:", "QE:", "ZU:", "IX:", "MOR:", "VAS:"}) {
    table.push_back(Box("spell", "", power, false, 0, 32767));
  }
  // The bonuses are whole numbers.
  for (const char* bonus : {"Fighter:", "Ninja:", "Priest:", "Wizard:", "Health:", "Stamina:", "Mana:", "Strength:",
                            "Dexterity:", "Wisdom:", "Vitality:", "Anti-Magic:", "Anti-Fire:", "Anti-Hunger:",
                            "Anti-Thirst:", "Anti-Poison:", "Luck:", "Recovery Awake:", "Recovery Asleep:", "Food:",
                            "Water:", "Poison:", "Attack (%):"}) {
    table.push_back(Box("standard type", "Bonuses", bonus, false, INT32_MIN, whole));
  }
  NumberBox health = Box("random monsters", "", "Health:", false, 1, 1000000,
                         {"The monsters must have a health of 1 or more."}, {Range(1, 1000000)});
  health.shownAgain = false;
  table.push_back(health);
  return table;
}

class EditNumberBoxesTest : public EditModuleDialogsTest {
 protected:
  using Act = std::function<void(EditDialogModel&)>;

  void SetUp() override {
    EditModuleDialogsTest::SetUp();
    if (IsSkipped()) return;
    Open(std::string(VYR_TEST_DATA_DIR) + "/allkinds.txt");
  }

  // The pages of a dialog, the notebooks inside them included.
  static void AddPages(EditFormPage& page, std::vector<EditFormPage*>& pages) {
    pages.push_back(&page);
    if (page.innerSheet == nullptr) return;
    for (EditFormPage* inner : page.innerSheet->pages) AddPages(*inner, pages);
  }
  static std::vector<EditFormPage*> Pages(EditDialogModel& model) {
    std::vector<EditFormPage*> pages;
    if (auto* form = dynamic_cast<EditFormDialog*>(&model)) {
      AddPages(form->own, pages);
      if (form->sheet != nullptr) {
        for (EditFormPage* page : form->sheet->pages) AddPages(*page, pages);
      }
    } else if (auto* owner = dynamic_cast<EditPageOwner*>(&model)) {
      AddPages(owner->Page(), pages);
    }
    return pages;
  }
  // The box of the row: a number box, or the decimal box the row names.
  static EditField* Find(EditDialogModel& model, const NumberBox& row) {
    for (EditFormPage* page : Pages(model)) {
      if (!row.page.empty() && page->caption != row.page) continue;
      for (EditField& field : page->fields) {
        const bool named = field.label == row.box || field.name == row.box;
        if (named && (field.kind == EditFieldKind::Number || field.kind == EditFieldKind::Text)) return &field;
      }
    }
    ADD_FAILURE() << row.dialog << ": no box " << row.page << " " << row.box;
    return nullptr;
  }
  static void Type(EditField& field, const std::string& text) {
    field.text = text;
    if (field.changed) field.changed();
  }

  // The item of the identifier edited as the map's context menu edits it.
  void EditNamed(const std::string& identifier) {
    VyrModule& module = *view->module;
    for (int16_t number = 1; number < ItemTableSize; ++number) {
      const ItemRecord& item = module.items[number];
      if (item.object == -1 || item.identifier == nullptr || identifier != item.identifier) continue;
      EditItem(item.number, item.x, item.y, item.level, false);
      return;
    }
    ADD_FAILURE() << "no item " << identifier;
  }
  // A manager with the entry chosen and its Edit pressed.
  void Manage(int32_t command, const std::string& entry) {
    dialogs.answers.push_front([entry](EditDialogModel& model) {
      auto& manager = dynamic_cast<CDlgSelect&>(model);
      EXPECT_TRUE(manager.Choose(entry)) << entry;
      if (auto* resources = dynamic_cast<EditResourceManager*>(&manager)) {
        EXPECT_TRUE(resources->Press("Edit")) << entry;
      } else {
        manager.OnButton("Edit");
      }
      return EditDialogResult::Ok;
    });
    view->OnModuleDialog(command);
  }
  // Edit Hints with the line of the list chosen and its Edit pressed.
  void EditHint(int32_t command, int32_t line) {
    dialogs.answers.push_front([line](EditDialogModel& model) {
      auto& hints = dynamic_cast<CDlgEditHints&>(model);
      EditField& list = hints.own.Field(hints.list);
      list.choice = line;
      list.changed();
      Press(hints.own, "Edit");
      return EditDialogResult::Ok;
    });
    view->OnModuleDialog(command);
  }

  // Runs the dialog as the author reaches it; act works on the dialog that
  // holds the boxes, which then answers with the result.
  void Run(const std::string& dialog, const Act& act, EditDialogResult result) {
    dialogs.answers.push_back([act, result](EditDialogModel& model) {
      act(model);
      return result;
    });
    const std::map<std::string, std::function<void()>> openers = {
        {"location hint", [this] { EditHint(EditCmdSetupHintLocation, 0); }},
        {"object hint", [this] { EditHint(EditCmdSetupHintObject, 0); }},
        {"monster hint", [this] { EditHint(EditCmdSetupHintMonster, 1); }},
        {"level", [this] { view->OnLevelsEdit(); }},
        {"main data", [this] { view->OnSetupMain(); }},
        {"random monsters", [this] { view->OnModuleDialog(EditCmdAddRandomMonsters); }},
        {"character", [this] { Manage(EditCmdSetupCharacters, "CHARACTER_KOL"); }},
        {"door type", [this] { Manage(EditCmdResourceObjects, "DOOR_IRON"); }},
        {"floor type", [this] { Manage(EditCmdResourceObjects, "FLOORITEM_GRATE"); }},
        {"monster type", [this] { Manage(EditCmdResourceObjects, "MONSTER_TROLL_CAVE"); }},
        {"standard type", [this] { Manage(EditCmdResourceObjects, "GEM_GREEN"); }},
        {"bitmap", [this] { Manage(EditCmdResourceBitmaps, "BITMAP_GEM"); }},
        {"animation", [this] { Manage(EditCmdResourceBitmaps, "ANIMATION_ICON_GEM"); }},
        {"method", [this] { Manage(EditCmdResourceMethods, "ATTACK_METHOD_ZAP"); }},
        {"sound", [this] { Manage(EditCmdResourceSounds, "SOUND_DRIP"); }},
        {"spell", [this] { Manage(EditCmdResourceSpells, "CAST_SPARKLE"); }},
        {"wallset", [this] { Manage(EditCmdResourceWallsets, "WALLSET_MOSS"); }},
    };
    const auto opener = openers.find(dialog);
    if (opener != openers.end()) {
      opener->second();
    } else {
      EditNamed(dialog);
    }
    EXPECT_TRUE(dialogs.answers.empty()) << dialog << " did not open";
    dialogs.answers.clear();
  }

  // Every dialog of the table with each of its boxes typed, then OK.
  void TypeEvery(const std::vector<NumberBox>& table, const std::string NumberBox::*value) {
    std::vector<std::string> order;
    for (const NumberBox& row : table) {
      if (std::find(order.begin(), order.end(), row.dialog) == order.end()) order.push_back(row.dialog);
    }
    for (const std::string& dialog : order) {
      prompt.shown.clear();
      const int refusedBefore = dialogs.refused;
      Run(
          dialog,
          [this, &table, &dialog, value](EditDialogModel& model) {
            if (dialog == "random monsters") PickFirstMonster(model);
            for (const NumberBox& row : table) {
              if (row.dialog != dialog) continue;
              if (EditField* box = Find(model, row)) Type(*box, row.*value);
            }
          },
          EditDialogResult::Ok);
      EXPECT_EQ(dialogs.refused, refusedBefore) << dialog << " refused " << ::testing::PrintToString(prompt.Texts());
    }
  }
  // Random monsters need a type to place.
  void PickFirstMonster(EditDialogModel& model) {
    ObjectDefinition* troll = EditObjectRecord(VyrEditCommon::GetObjectFromUniqueID("MONSTER_TROLL"));
    Answer<CDlgSelectObject>([troll](CDlgSelectObject& picker) {
      picker.choice = troll;
      return EditDialogResult::Ok;
    });
    auto& random = dynamic_cast<EditFormDialog&>(model);
    random.own.Field(random.own.FindField("1:")).changed();
  }

  // The dungeon saved and opened again, as a compile reads it.
  void SaveAndOpen() {
    const std::string path = folder.Path() + "/numbers.txt";
    prompt.files = {path};
    ASSERT_TRUE(view->SaveFileAs());
    Open(path);
    EXPECT_EQ(view->module->compileCriticals, 0);
  }

  // Every box shows the value of the pass.
  void ExpectShown(const std::vector<NumberBox>& table, const std::string NumberBox::*value) {
    for (const NumberBox& row : table) {
      if (!row.shownAgain) continue;
      Run(
          row.dialog,
          [&row, value](EditDialogModel& model) {
            if (EditField* box = Find(model, row)) {
              EXPECT_EQ(box->text, row.*value) << row.dialog << " " << row.page << " " << row.box;
            }
          },
          EditDialogResult::Cancel);
    }
  }
};

TEST_F(EditNumberBoxesTest, EveryBoxKeepsWhatItTakesAndRefusesWhatItCannotKeep) {
  const std::vector<NumberBox> table = Table();
  const std::string before = Saved();
  for (const NumberBox& row : table) {
    for (const Refused& refused : row.refused) {
      prompt.shown.clear();
      const int refusedBefore = dialogs.refused;
      Run(
          row.dialog,
          [this, &row, &refused](EditDialogModel& model) {
            if (row.dialog == "random monsters") PickFirstMonster(model);
            if (EditField* box = Find(model, row)) Type(*box, refused.typed);
          },
          EditDialogResult::Ok);
      EXPECT_EQ(dialogs.refused, refusedBefore + 1) << row.dialog << " " << row.box << " " << refused.typed;
      EXPECT_EQ(prompt.Texts(), refused.messages) << row.dialog << " " << row.box << " " << refused.typed;
    }
  }
  EXPECT_EQ(Saved(), before);

  for (const std::string NumberBox::*value : {&NumberBox::least, &NumberBox::most}) {
    TypeEvery(table, value);
    SaveAndOpen();
    ExpectShown(table, value);
  }
}

}  // namespace
