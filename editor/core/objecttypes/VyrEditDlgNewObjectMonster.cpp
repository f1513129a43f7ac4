// The monster type's pages: its pictures and sounds, its statistics, the
// body parts it leaves and its attack methods.
#include <iterator>

#include "editor/core/objecttypes/VyrEditDlgNewObject.h"
#include "editor/core/objecttypes/VyrEditDlgNewObjectConvert.h"
#include "editor/core/pickers/VyrEditPickers.h"
#include "editor/textwriter/VyrEditStoredValues.h"
#include "support/utilTrace.h"

VYR_TRACE_MODULE("VyrEditDlgNewObjectMonster")

namespace {

// Select Object's standard-object tabs; Select Method's Monster tab.
constexpr int32_t objectModeStandard = 3;
constexpr int32_t methodModeMonster = 5;
constexpr int32_t damageLimit = 9999;
// A value a box accepted must be the value stored and compiled, where
// cutting a larger one to the width of its member would store another:
// the reader takes movement times of -1 (immobile) to 9999, ranges and
// body part counts of a byte, and poisonousness and fearfulness from 0.
constexpr EditNumberRange timeRange{-1, 9999};
// Stored counts by button position, in the order of the labels "1", "2" and "4". The third button
// is position 2 and stores 4, so labels and table must change together.
constexpr uint8_t perTileCounts[] = {1, 2, 4};

const std::vector<std::string> typeLabels = {"Type 1:", "Type 2:", "Type 3:"};

// The damage boxes in their page order, by the slot each fills
// (BLUNT, SHARP, FIREBALL, LIGHTNING, POISONCLOUD, POISONBLOB, WAMNI).
struct DamageBox {
  const char* label;
  int slot;
};
// Page order differs from slot order: Wam Ni is the fifth box but fills slot 6. Loading and
// storing both go through slot, so boxes can be moved without changing what is stored, as long as
// the weapons' two stay in front.
constexpr DamageBox damageBoxes[] = {{"Blunt:", 0},     {"Sharp:", 1},        {"Fireball:", 2},   {"Lightning:", 3},
                                     {"Wam Ni:", 6},    {"Poison Cloud:", 4}, {"Poison Blob:", 5}};
// The first two are the weapons'; the rest are magic's.
constexpr size_t weaponDamageBoxes = 2;

// A yes-or-no property of the monster kept in a byte or a flag.
struct StatCheck {
  const char* label;
  uint8_t ObjectDefinition::*byteField;
  bool ObjectDefinition::*flagField;
};
// Each entry sets exactly one of the two member pointers, and the null one tells loading and
// storing which type of member to use. Check boxes are made in this order and matched back by
// index.
constexpr StatCheck statChecks[] = {
    {"Flying:", nullptr, &ObjectDefinition::flying},
    {"Ghostly:", nullptr, &ObjectDefinition::ghostly},
    {"Soft body:", &ObjectDefinition::softBody, nullptr},
    {"Invincible:", &ObjectDefinition::invincible, nullptr},
    {"Evades Flying Items:", &ObjectDefinition::evadesFlyingItems, nullptr},
    {"Attacks Party:", &ObjectDefinition::attacksParty, nullptr},
    {"Attacks Monsters:", &ObjectDefinition::attacksMonsters, nullptr},
};

// Gives three rows for consecutive method slots from first on: 0 covers slots 0 to 2, 3 covers 3
// to 5 and 6 covers 6 to 8. The slot is copied into each accessor, since the loop variable is gone
// when the accessor runs.
std::vector<ObjectReferenceRow> MethodRows(int first) {
  std::vector<ObjectReferenceRow> rows;
  for (int n = 0; n < 3; ++n) {
    const int slot = first + n;
    rows.push_back({typeLabels[static_cast<size_t>(n)], [slot](ObjectDefinition& o) -> int16_t& { return o.methods[slot]; },
                    ObjectRowPicker::Method, methodModeMonster});
  }
  return rows;
}

class CDlgNewObjectMonsterStats : public CDlgNewObjectPage {
 public:
  CDlgNewObjectMonsterStats() : CDlgNewObjectPage("Stats") {
    number = AddRadio("Maximum monsters of this type per tile", {"1", "2", "4"});
    height = AddRadio("Body height", {"Flat", "Short", "Medium", "Tall"});
    // Each group on one line.
    Field(number).across = 3;
    // The number across equals the number of labels, so adding a height means raising it too.
    Field(height).across = 4;
    BeginGroup("Movement rates");
    movement = AddNumber("Movement:", false, timeRange);
    jiggle = AddNumber("Jiggle:", false, timeRange);
    flip = AddNumber("Flip:", false, timeRange);
    for (size_t n = 0; n < std::size(damageBoxes); ++n) {
      // The heading is chosen for each box and changes at n = 2, where Fireball begins the magic
      // ones.
      BeginGroup(n < weaponDamageBoxes ? "Damaged by weapons (% of attack strength)"
                                       : "Damaged by magic (% of attack strength)");
      damage.push_back(AddNumber(damageBoxes[n].label, false));
    }
    BeginGroup("Default Values");
    // Kept in tenths: a larger health would not fit its 32 bits.
    health = AddNumber("Health:", false, EditRangeTenths);
    BeginGroup("Other properties");
    viewRange = AddNumber("View range:", false, EditRangeByte);
    attackRange = AddNumber("Attack range:", false, EditRangeByte);
    poisonousness = AddNumber("Poisonousness:", false, EditRangePositive);
    fearfulness = AddNumber("Fearfulness:", false, EditRangePositive);
    // The flags go on among the other properties.
    for (const StatCheck& check : statChecks) checks.push_back(AddCheck(check.label));
    EndGroup();
  }

  void SetValues(ModuleObjectRecord& record) override {
    VYR_TRACE();
    messageCaption = "Edit Monster Stats";
    const ObjectDefinition& monster = record.definition;
    // A count outside the table, such as 3, leaves -1 and no button checked; GetValues then keeps
    // the stored count.
    Field(number).choice = -1;
    for (size_t n = 0; n < std::size(perTileCounts); ++n) {
      if (monster.numberPerTile == perTileCounts[n]) Field(number).choice = static_cast<int32_t>(n);
    }
    // Here the button position is the stored height itself, so the four labels allow 0 to 3.
    // Anything else shows no button and is kept on storing.
    const bool knownHeight = monster.height >= 0 && monster.height < static_cast<int32_t>(Field(height).items.size());
    Field(height).choice = knownHeight ? monster.height : -1;
    SetNumber(movement, monster.movement);
    SetNumber(jiggle, monster.jiggle);
    SetNumber(flip, monster.flip);
    for (size_t n = 0; n < damage.size(); ++n) SetNumber(damage[n], monster.damageFactors[damageBoxes[n].slot]);
    SetNumber(health, monster.defaultStrength / EditTenths);
    SetNumber(viewRange, monster.viewRange);
    SetNumber(attackRange, monster.attackRange);
    SetNumber(poisonousness, monster.poisonousness);
    SetNumber(fearfulness, monster.fearfulness);
    for (size_t n = 0; n < checks.size(); ++n) {
      const StatCheck& check = statChecks[n];
      // The comparison with 0 applies to the byte after the member pointer is followed, so any
      // non-zero byte shows as checked.
      Field(checks[n]).checked = check.flagField != nullptr ? monster.*check.flagField : monster.*check.byteField != 0;
    }
  }

  // The damage boxes are made without a range, so their limits are enforced here, while the other
  // numbers got a range when they were added.
  bool CheckValues() override {
    VYR_TRACE();
    for (int32_t box : damage) {
      // Both ends are allowed, so 0 and 9999 pass. The first box outside them ends the check,
      // which keeps it to one message however many boxes are wrong.
      if (Number(box) >= 0 && Number(box) <= damageLimit) continue;
      Warn("Damaged by values must be between 0 and 9999.");
      return false;
    }
    return true;
  }

  void GetValues(ModuleObjectRecord& record) override {
    VYR_TRACE();
    ObjectDefinition& monster = record.definition;
    // No button checked keeps what the type had.
    if (Field(number).choice >= 0) monster.numberPerTile = perTileCounts[Field(number).choice];
    if (Field(height).choice >= 0) monster.height = Field(height).choice;
    // The three times were limited to -1 to 9999 by their boxes, which fits 16 bits, so these
    // casts keep the value.
    monster.movement = static_cast<int16_t>(Number(movement));
    monster.jiggle = static_cast<int16_t>(Number(jiggle));
    monster.flip = static_cast<int16_t>(Number(flip));
    // Box n goes to the slot its entry names, so the fifth box, n = 4, is stored in
    // damageFactors[6].
    for (size_t n = 0; n < damage.size(); ++n) monster.damageFactors[damageBoxes[n].slot] = Number(damage[n]);
    // Reverses the division made on loading: a health of 25 is stored as 250 tenths.
    monster.defaultStrength = Number(health) * EditTenths;
    // These two casts depend on the byte range given to the boxes; widening that range would let a
    // larger number be cut to its low byte.
    monster.viewRange = static_cast<uint8_t>(Number(viewRange));
    monster.attackRange = static_cast<uint8_t>(Number(attackRange));
    monster.poisonousness = Number(poisonousness);
    monster.fearfulness = Number(fearfulness);
    for (size_t n = 0; n < checks.size(); ++n) {
      const StatCheck& check = statChecks[n];
      const bool set = Field(checks[n]).checked;
      if (check.flagField != nullptr) {
        monster.*check.flagField = set;
      } else {
        monster.*check.byteField = set ? 1 : 0;
      }
    }
  }

  int32_t number;
  int32_t height;
  int32_t movement;
  int32_t jiggle;
  int32_t flip;
  // Field ids in the order of damageBoxes, not of the damage slots; the index leads to the slot
  // through that table.
  std::vector<int32_t> damage;
  int32_t health;
  int32_t viewRange;
  int32_t attackRange;
  int32_t poisonousness;
  int32_t fearfulness;
  // Field ids parallel to statChecks: entry n shows the property that statChecks[n] points to.
  std::vector<int32_t> checks;
};

// Labels count from 1 and the array from 0, so "Part 1:" edits bodyParts[0]. Only the first row
// carries the group heading, and each accessor keeps its own copy of the index.
std::vector<ObjectReferenceRow> BodyPartRows() {
  std::vector<ObjectReferenceRow> rows;
  for (int part = 0; part < ObjectBodyPartCount; ++part) {
    rows.push_back({"Part " + std::to_string(part + 1) + ":",
                    [part](ObjectDefinition& o) -> int16_t& { return o.bodyParts[part]; }, ObjectRowPicker::Object,
                    objectModeStandard, -1, -1, part == 0 ? "Body Parts" : ""});
  }
  return rows;
}

// The part rows are handled by the base class, while the two counts are loaded, checked and stored
// here. The one pair of counts applies to each part in the list.
class CDlgNewObjectMonsterBody : public CDlgNewObjectReferencePage {
 public:
  CDlgNewObjectMonsterBody() : CDlgNewObjectReferencePage("Body", BodyPartRows()) {
    BeginGroup("Number of each part left after death");
    minimum = AddNumber("Minimum:", false);
    maximum = AddNumber("Maximum:", false);
    EndGroup();
  }

  void SetValues(ModuleObjectRecord& record) override {
    VYR_TRACE();
    messageCaption = "Edit Monster Body";
    CDlgNewObjectReferencePage::SetValues(record);
    SetNumber(minimum, record.definition.bodyMinimum);
    SetNumber(maximum, record.definition.bodyMaximum);
  }

  bool CheckValues() override {
    VYR_TRACE();
    bool passed = true;
    // The sign rule and the order rule are tested independently, so a minimum of 3 with a maximum
    // of -2 shows both warnings, while -1 with 5 shows only this one.
    if (Number(minimum) < 0 || Number(maximum) < 0) {
      Warn("Minimum and maximum values must be greater than or equal to zero.");
      passed = false;
    }
    // Equal counts pass, which fixes the number of parts left; 0 and 0 is accepted as well.
    if (Number(minimum) > Number(maximum)) {
      Warn("Minimum value must be less than or equal to maximum value.");
      passed = false;
    }
    // Each count is kept in a byte; below 0 the rule above speaks.
    if (passed && (Number(minimum) > EditRangeByte.most || Number(maximum) > EditRangeByte.most)) {
      Warn(EditRangeText(EditRangeByte));
      passed = false;
    }
    return passed;
  }

  void GetValues(ModuleObjectRecord& record) override {
    VYR_TRACE();
    CDlgNewObjectReferencePage::GetValues(record);
    // CheckValues has already held both counts to what a byte can keep, so the casts lose nothing.
    record.definition.bodyMinimum = static_cast<uint8_t>(Number(minimum));
    record.definition.bodyMaximum = static_cast<uint8_t>(Number(maximum));
  }

  int32_t minimum;
  int32_t maximum;
};

}  // namespace

void AddMonsterPages(CDlgNewObjectSheet& sheet) {
  sheet.Add<CDlgNewObjectIcons>("Py Mapping:");
  // Slots 0 to 3 are the general views, followed by three slots for each way of attacking: close
  // from 4, ranged from 7 and movement from 10. The type labels repeat in each group, so the group
  // decides which slot is meant.
  sheet.Add<CDlgNewObjectReferencePage>(
      "Bitmaps",
      Joined({Grouped("Dungeon Bitmaps", BitmapRows({"Front:", "Back:", "Side:", "Attack:"}, BitmapsMain,
                                                    {0, 1, 2, 3}, BitmapPickerSixScalings)),
              Grouped("Close Attack Bitmaps", BitmapRows(typeLabels, BitmapsMain, {4, 5, 6}, BitmapPickerSixScalings)),
              Grouped("Ranged Attack Bitmaps", BitmapRows(typeLabels, BitmapsMain, {7, 8, 9}, BitmapPickerSixScalings)),
              Grouped("Movement Attack Bitmaps",
                      BitmapRows(typeLabels, BitmapsMain, {10, 11, 12}, BitmapPickerSixScalings))}));
  sheet.Add<CDlgNewObjectReferencePage>("Sounds", SoundsWithHitRows("Sounds", {"Movement:", "Attack:"}));
  sheet.Add<CDlgNewObjectMonsterStats>();
  sheet.Add<CDlgNewObjectMonsterBody>();
  sheet.Add<CDlgNewObjectConvert>(ObjectKindMonster);
  // The methods follow the same order of close, ranged and movement as the attack bitmaps, but
  // start at 0. Ranged "Type 2:" is therefore method slot 4 here and bitmap slot 8 on the Bitmaps
  // page.
  sheet.Add<CDlgNewObjectReferencePage>("Other", Joined({Grouped("Close Attack Methods", MethodRows(0)),
                                                         Grouped("Ranged Attack Methods", MethodRows(3)),
                                                         Grouped("Movement Attack Methods", MethodRows(6))}));
}
