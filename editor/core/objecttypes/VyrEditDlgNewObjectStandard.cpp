// The standard object type's pages: pictures, attack methods, the bonuses
// it gives, its shape (size, where it is worn, what it holds) and the rest
// of its properties.
#include <cmath>
#include <cstdlib>
#include <iterator>

#include "data/ObjectDefinitionFlags.h"
#include "data/VyrData.h"
#include "data/VyrDataRecords.h"
#include "editor/core/VyrEditCommon.h"
#include "editor/core/itemdialogs/EditContainerCapacity.h"
#include "editor/core/objecttypes/VyrEditDlgNewObject.h"
#include "editor/core/objecttypes/VyrEditDlgNewObjectConvert.h"
#include "editor/core/pickers/VyrEditPickers.h"
#include "editor/core/pickers/VyrEditReferences.h"
#include "editor/textwriter/VyrEditStoredValues.h"
#include "module/VyrCharacterFields.h"
#include "module/VyrModule.h"
#include "module/VyrModuleTextSizes.h"
#include "support/utilFormat.h"
#include "support/utilText.h"
#include "support/utilTrace.h"

VYR_TRACE_MODULE("VyrEditDlgNewObjectStandard")

namespace {

constexpr int32_t inventoryWidth = 230;
constexpr int32_t inventoryHeight = 146;
constexpr int32_t methodModeStandard = 4;
// The type keeps its weight in tenths of a kilogram.
constexpr double tenthsPerKilogram = 10.0;
constexpr double roundingSlack = 1e-6;
// The reader keeps a weight only below the 32-bit bound of its tenths.
constexpr double weightMostKilograms = (INT32_MAX - 1) / tenthsPerKilogram;
constexpr int runesPerRow = 6;

// A bonus box: its label, the number it edits and the group it opens
// (none: the group of the box before).
struct BonusBox {
  const char* label;
  int32_t& (*field)(ObjectDefinition&);
  const char* group = nullptr;
};
const BonusBox bonusBoxes[] = {
    {"Fighter:", [](ObjectDefinition& o) -> int32_t& { return o.bonuses[BonusExperience]; }, "Experience"},
    {"Ninja:", [](ObjectDefinition& o) -> int32_t& { return o.bonuses[BonusExperience + 1]; }},
    {"Priest:", [](ObjectDefinition& o) -> int32_t& { return o.bonuses[BonusExperience + 2]; }},
    {"Wizard:", [](ObjectDefinition& o) -> int32_t& { return o.bonuses[BonusExperience + 3]; }},
    {"Health:", [](ObjectDefinition& o) -> int32_t& { return o.bonuses[BonusStats]; }, "Stats"},
    {"Stamina:", [](ObjectDefinition& o) -> int32_t& { return o.bonuses[BonusStats + 1]; }},
    {"Mana:", [](ObjectDefinition& o) -> int32_t& { return o.bonuses[BonusStats + 2]; }},
    {"Strength:", [](ObjectDefinition& o) -> int32_t& { return o.bonuses[BonusAttributes]; }, "Attributes"},
    {"Dexterity:", [](ObjectDefinition& o) -> int32_t& { return o.bonuses[BonusAttributes + 1]; }},
    {"Wisdom:", [](ObjectDefinition& o) -> int32_t& { return o.bonuses[BonusAttributes + 2]; }},
    {"Vitality:", [](ObjectDefinition& o) -> int32_t& { return o.bonuses[BonusAttributes + 3]; }},
    {"Anti-Magic:", [](ObjectDefinition& o) -> int32_t& { return o.bonuses[BonusAttributes + 4]; }},
    {"Anti-Fire:", [](ObjectDefinition& o) -> int32_t& { return o.bonuses[BonusAttributes + 5]; }},
    {"Anti-Hunger:", [](ObjectDefinition& o) -> int32_t& { return o.furtherBonuses[0]; }, "Hidden Attributes (%)"},
    {"Anti-Thirst:", [](ObjectDefinition& o) -> int32_t& { return o.furtherBonuses[1]; }},
    {"Anti-Poison:", [](ObjectDefinition& o) -> int32_t& { return o.furtherBonuses[2]; }},
    {"Luck:", [](ObjectDefinition& o) -> int32_t& { return o.furtherBonuses[3]; }},
    {"Recovery Awake:", [](ObjectDefinition& o) -> int32_t& { return o.furtherBonuses[4]; }},
    {"Recovery Asleep:", [](ObjectDefinition& o) -> int32_t& { return o.furtherBonuses[5]; }},
    {"Food:", [](ObjectDefinition& o) -> int32_t& { return o.bonuses[0]; }, "Other"},
    {"Water:", [](ObjectDefinition& o) -> int32_t& { return o.bonuses[1]; }},
    {"Poison:", [](ObjectDefinition& o) -> int32_t& { return o.poison; }},
    {"Attack (%):", [](ObjectDefinition& o) -> int32_t& { return o.attack; }},
};

class CDlgNewObjectStandardStats : public CDlgNewObjectPage {
 public:
  CDlgNewObjectStandardStats() : CDlgNewObjectPage("Bonuses") {
    for (const BonusBox& box : bonusBoxes) {
      if (box.group != nullptr) BeginGroup(box.group);
      boxes.push_back(AddNumber(box.label, false));
    }
    EndGroup();
  }
  void SetValues(ModuleObjectRecord& record) override {
    VYR_TRACE();
    for (size_t n = 0; n < boxes.size(); ++n) SetNumber(boxes[n], bonusBoxes[n].field(record.definition));
  }
  void GetValues(ModuleObjectRecord& record) override {
    VYR_TRACE();
    for (size_t n = 0; n < boxes.size(); ++n) bonusBoxes[n].field(record.definition) = Number(boxes[n]);
  }
  std::vector<int32_t> boxes;
};

// A box of the equip word: its label, its bit and the group it opens
// (none: the group of the box before).
struct ShapeBox {
  const char* label;
  int32_t bit;
  const char* group = nullptr;
};
constexpr ShapeBox shapeBoxes[] = {
    {"Head", ShapeHead, "Object Fits On"},
    {"Body", ShapeBody},
    {"Legs", ShapeLegs},
    {"Feet", ShapeFeet},
    {"Neck", ShapeNeck},
    {"Sheath", ShapeSheath},
    {"Missile", ShapeMissile},
    {"When In Left Hand", ShapeLeftHand, "Object Is Equipped?"},
    {"When In Right Hand", ShapeRightHand},
    {"Removable", ShapeRemovable, "Object Can Be Unequiped?"},
};
// The container buttons in their order, by the value each stands for:
// Rocks (9) comes before Stars (8).
constexpr int32_t containerValues[] = {0, 1, 2, 3, 4, 5, 6, 7, 9, 8, 10, 11, 12, 13, 14, 15, 16};
constexpr int32_t sizeCount = 5;

class CDlgNewObjectStandardShape : public CDlgNewObjectPage {
 public:
  CDlgNewObjectStandardShape() : CDlgNewObjectPage("Shape") {
    size = AddRadio("Object Size", {"Tiny", "Small", "Medium", "Large", "Huge"});
    Field(size).across = 5;
    for (const ShapeBox& box : shapeBoxes) {
      if (box.group != nullptr) BeginGroup(box.group);
      fits.push_back(AddCheck(box.label));
    }
    EndGroup();
    // The capacity stands in the container's box; the contents of placed
    // items are as long as it.
    BeginGroup("Object Can Contain Other Objects?");
    container =
        AddRadio(std::string(), {"None", "Tiny", "Small", "Medium", "Large", "Huge", "Arrows", "Darts", "Rocks",
                                 "Stars", "Daggers", "Keys", "Scrolls", "Flasks", "Coins", "Gems", "Valuables"});
    Field(container).name = "Object Can Contain Other Objects?";
    Field(container).across = 6;
    // An unsigned box for a signed member: the text reader refuses a
    // negative capacity, so a box that took one would make a text that
    // does not compile.
    capacity = AddNumber("Capacity:", true);
    EndGroup();
  }

  void SetValues(ModuleObjectRecord& record) override {
    VYR_TRACE();
    const ObjectDefinition& type = record.definition;
    uniqueId_ = type.uniqueId;
    Field(size).choice = type.size >= 1 && type.size <= sizeCount ? type.size - 1 : 0;
    for (size_t n = 0; n < fits.size(); ++n) Field(fits[n]).checked = (type.shape & shapeBoxes[n].bit) != 0;
    Field(container).choice = 0;
    for (size_t n = 0; n < std::size(containerValues); ++n) {
      if (type.containerKind == containerValues[n]) Field(container).choice = static_cast<int32_t>(n);
    }
    SetNumber(capacity, type.capacity);
  }

  // A smaller capacity may not drop what a placed item of the type holds.
  bool CheckValues() override {
    VYR_TRACE();
    if (module == nullptr || uniqueId_ == -1) return true;
    const int32_t object = VyrEditCommon::GetObjectFromUniqueID(EditUniqueIDName(uniqueId_));
    if (object < 0) return true;
    int16_t held = 0;
    const int16_t item = EditItemLosingContents(*module, static_cast<int16_t>(object), Number(capacity), &held);
    if (item == 0) return true;
    std::string holder;
    std::string content;
    SetEditBoxValueItem(holder, &module->items[item]);
    SetEditBoxValueItem(content, &module->items[held]);
    Warn(utilFormat("The item %s holds %s in a place the new capacity does not have.\n\n"
                    "Please take it out before lowering the capacity.",
                    holder.c_str(), content.c_str()));
    return false;
  }

  void GetValues(ModuleObjectRecord& record) override {
    VYR_TRACE();
    ObjectDefinition& type = record.definition;
    type.size = Field(size).choice + 1;
    type.shape = 0;
    for (size_t n = 0; n < fits.size(); ++n) {
      if (Field(fits[n]).checked) type.shape |= shapeBoxes[n].bit;
    }
    type.containerKind = Field(container).choice >= 0 ? containerValues[Field(container).choice] : 0;
    type.capacity = Number(capacity);
  }

  int32_t size;
  std::vector<int32_t> fits;
  int32_t container;
  int32_t capacity;

 private:
  int16_t uniqueId_ = -1;
};

class CDlgNewObjectStandardOther : public CDlgNewObjectPage {
 public:
  CDlgNewObjectStandardOther() : CDlgNewObjectPage("Other") {
    BeginGroup("Text");
    info1 = AddReference("Info 1:", [this] { PickInfo(info1, scroll_ ? ScrollTextSize : FirstInfoSize); });
    info2 = AddReference("Info 2:", [this] { PickInfo(info2, SecondInfoSize); });
    BeginGroup("Sounds");
    hit = AddReference("Hit:", [this] { SelectSound(&Field(hit).text, hitSound_, SoundPickerAll); });
    // A value a box accepted must be the value stored and compiled: the
    // defaults are 16 bits, which would keep only the low part of a larger
    // one, and the reader takes the others from 0.
    BeginGroup("Default Values");
    charge = AddNumber("Charge:", false, EditRangeShort);
    lifetime = AddNumber("Lifetime:", false, EditRangeShort);
    BeginGroup("Aerodynamics");
    drag = AddNumber("Drag:", false, EditRangePositive);
    BeginGroup("Weight");
    weight = AddText("Kgs:");
    BeginGroup("Emitted Light level");
    lightMin = AddNumber("Min:", false, EditRangePositive);
    lightMax = AddNumber("Max:", false, EditRangePositive);
    BeginGroup("Armour");
    defence = AddNumber("Defence:", false, EditRangePositive);
    BeginGroup("Default Runes");
    // Four rows of six boxes of no text, as the dungeon text writes them;
    // named for the test hook.
    for (int n = 0; n < EditRuneCount; ++n) {
      runes.push_back(AddCheck(std::string()));
      Field(runes.back()).name = "Rune " + std::to_string(n + 1);
      Field(runes.back()).beside = n % runesPerRow != 0;
    }
    EndGroup();
  }

  void SetValues(ModuleObjectRecord& record) override {
    VYR_TRACE();
    const ObjectDefinition& type = record.definition;
    scroll_ = HasFlag(type, FlagScroll);
    Field(info1).text = utilTextOrEmpty(type.firstInfoText);
    Field(info2).text = utilTextOrEmpty(type.secondInfoText);
    hitSound_ = EditSoundRecord(type.sounds[0]);
    SetEditBoxValueSound(Field(hit).text, hitSound_);
    SetNumber(charge, type.defaultCharge);
    SetNumber(lifetime, type.defaultLifetime);
    SetNumber(drag, type.drag);
    Field(weight).text = utilFormat("%.1f", type.weight / tenthsPerKilogram);
    SetNumber(lightMin, type.lightMinimum);
    SetNumber(lightMax, type.lightMaximum);
    SetNumber(defence, type.defence);
    for (size_t n = 0; n < runes.size(); ++n) Field(runes[n]).checked = (type.defaultRunes & (1 << n)) != 0;
  }

  // The weight box takes a decimal number of kilograms, one message for
  // a text that is none and one that names the range for a number beyond it.
  bool CheckValues() override {
    VYR_TRACE();
    const std::string& text = Field(weight).text;
    char* end = nullptr;
    const double kilograms = std::strtod(text.c_str(), &end);
    const bool whole = !text.empty() && end != nullptr && *end == '\0';
    if (!whole || !std::isfinite(kilograms)) {
      Warn("Please enter a number.");
      return false;
    }
    if (std::fabs(kilograms * tenthsPerKilogram) >= INT32_MAX) {
      Warn(utilFormat("Please enter a number between %.1f and %.1f.", -weightMostKilograms, weightMostKilograms));
      return false;
    }
    // Toward zero, but a typed 2.3 is 23 tenths, not the 22.99... of its double.
    weightTenths_ = static_cast<int32_t>(std::trunc(kilograms * tenthsPerKilogram + std::copysign(roundingSlack, kilograms)));
    return true;
  }

  void GetValues(ModuleObjectRecord& record) override {
    VYR_TRACE();
    ObjectDefinition& type = record.definition;
    ReplaceInfo(type.firstInfoText, Field(info1).text);
    ReplaceInfo(type.secondInfoText, Field(info2).text);
    type.sounds[0] = hitSound_ != nullptr && data != nullptr ? data->GetSoundNo(hitSound_) : -1;
    type.defaultCharge = static_cast<int16_t>(Number(charge));
    type.defaultLifetime = static_cast<int16_t>(Number(lifetime));
    type.drag = Number(drag);
    type.weight = weightTenths_;
    type.lightMinimum = Number(lightMin);
    type.lightMaximum = Number(lightMax);
    type.defence = Number(defence);
    type.defaultRunes = 0;
    for (size_t n = 0; n < runes.size(); ++n) {
      if (Field(runes[n]).checked) type.defaultRunes |= 1 << n;
    }
  }

  int32_t info1;
  int32_t info2;
  int32_t hit;
  int32_t charge;
  int32_t lifetime;
  int32_t drag;
  int32_t weight;
  int32_t lightMin;
  int32_t lightMax;
  int32_t defence;
  std::vector<int32_t> runes;

 private:
  void PickInfo(int32_t field, const ShownTextSize& size) {
    VyrEditCommon::SelectText(Field(field).text, size.lines, size.lineChars);
  }
  // An empty text is no text.
  static void ReplaceInfo(char*& text, const std::string& value) {
    VYR_FREE(text, VyrCategoryObject);
    if (!value.empty()) VYR_STRALLOC(text, value.c_str(), VyrCategoryObject);
  }

  bool scroll_ = false;
  SoundDefinition* hitSound_ = nullptr;
  int32_t weightTenths_ = 0;
};

}  // namespace

void AddStandardPages(CDlgNewObjectSheet& sheet) {
  sheet.Add<CDlgNewObjectIcons>("Sura Mapping:");
  sheet.Add<CDlgNewObjectReferencePage>(
      "Bitmaps",
      Joined({Grouped("Dungeon Bitmaps", BitmapRows({"Front:", "Flying From:", "Flying To:", "Flying Side:"},
                                                    BitmapsMain, {0, 1, 2, 3}, BitmapPickerSixScalings)),
              Grouped("Inventory Bitmaps",
                      {{"Inventory View:", [](ObjectDefinition& o) -> int16_t& { return o.inventoryView; },
                        ObjectRowPicker::Bitmap, BitmapPickerRecommended, inventoryWidth, inventoryHeight}})}));
  std::vector<ObjectReferenceRow> methods;
  for (int slot = 0; slot < 3; ++slot) {
    methods.push_back({"Type " + std::to_string(slot + 1) + ":",
                       [slot](ObjectDefinition& o) -> int16_t& { return o.methods[slot]; }, ObjectRowPicker::Method,
                       methodModeStandard});
  }
  sheet.Add<CDlgNewObjectReferencePage>("Usage", Grouped("Attack Methods", std::move(methods)));
  sheet.Add<CDlgNewObjectStandardStats>();
  sheet.Add<CDlgNewObjectStandardShape>();
  sheet.Add<CDlgNewObjectConvert>(ObjectKindStandard);
  sheet.Add<CDlgNewObjectStandardOther>();
}
