/*
 * Edits one character record through a form, without touching the record until OK succeeds. The
 * constructor lays out the boxes and keeps their handles, and SetValues fills them and the working
 * copies (texts, picked records, level numbers) from the record. Pickers and OnChangeLevel update
 * those copies while the dialog is open. OnOK then takes the typed numbers, runs CheckValues and,
 * if it passes, lets GetValues convert everything back into the stored form. The owner has to set
 * data and module before the dialog runs.
 */
#include "editor/core/moduledialogs/VyrEditDlgEditCharacter.h"

#include <cstdlib>

#include "data/convert/VyrConvertText.h"
#include "data/ObjectDefinitionFlags.h"
#include "data/VyrDataFoodWater.h"
#include "data/VyrDataInjuries.h"
#include "data/VyrData.h"
#include "editor/core/EditDialogNames.h"
#include "editor/core/forms/EditFormTextRow.h"
#include "editor/core/VyrEditCommon.h"
#include "editor/core/pickers/EditCharacterLabels.h"
#include "editor/core/pickers/VyrEditPickers.h"
#include "editor/core/pickers/VyrEditReferences.h"
#include "editor/textwriter/VyrEditStoredValues.h"
#include "editor/textwriter/VyrTextWriterHelpers.h"
#include "module/VyrCharacterFields.h"
#include "module/VyrModule.h"
#include "module/VyrModuleTextSizes.h"
#include "support/utilFormat.h"
#include "support/utilText.h"
#include "support/utilTrace.h"

VYR_TRACE_MODULE("VyrEditDlgEditCharacter")

namespace {

const char* const captionCharacter = "Edit Character";
const char* const messageNoMirrorPortrait = "Character must have a mirror portrait.";
const char* const messageNoPartyPortrait = "Character must have a party portrait.";
const char* const messageBones = "Character must have some bones.";
const char* const messageName = "Character must have a name.";
const char* const messageLevels = "Character experience levels must be\nbetween 0.0 and 15.0 inclusive.";
const char* const messageStats = "Character stats must be\nbetween 0 and 999 inclusive.";
const char* const messageAttributes = "Character attributes must be\nbetween 0 and 255 inclusive.";
const char* const messageHidden = "Character hidden attributes must be\nbetween 1 and 9999 inclusive.";
const char* const messageFood =
    "Character food and water attributes must be\nbetween 0 and %i inclusive, or -1 for a random value.";
const char* const messagePoison = "Character poison attribute must be 0 or greater.";
const char* const messageInjuries = "Character injuries attribute must be\nbetween 0 and %i inclusive.";

constexpr int32_t nameChars = ChampionNameSize.lineChars;
constexpr int32_t titleChars = ChampionTitleSize.lineChars;
constexpr int32_t portraitWidth = 64;
constexpr int32_t portraitHeight = 58;
constexpr int32_t handSize = 32;
constexpr int32_t methodMode = 3;
constexpr double levelMax = 15.0;
constexpr int32_t statMax = 999;
constexpr int32_t attributeMax = 255;
constexpr int32_t hiddenMin = 1;
constexpr int32_t hiddenMax = 9999;
constexpr int32_t injuriesMax = InjuryAll;

// The test hook's names of the boxes whose labels the module's texts make,
// in the order of EditCharacterLabel, and of the level names beside the
// skills: fixed, so that they find the boxes whatever the texts say (empty
// texts make every such label a colon alone).
const char* const labelledNames[EditCharacterLabelCount] = {
    "Health:", "Stamina:", "Mana:", "Strength:", "Dexterity:", "Wisdom:", "Vitality:", "Anti-Magic:", "Anti-Fire:",
    "Fighter:", "Ninja:", "Priest:", "Wizard:"};
const char* const levelNameNames[SkillCount] = {"Fighter Level", "Ninja Level", "Priest Level", "Wizard Level"};
const char* const hiddenLabels[HiddenRateCount] = {"Anti-Hunger:", "Anti-Thirst:",    "Anti-Poison:",
                                                   "Luck:",        "Recovery Awake:", "Recovery Asleep:"};
// Member pointers let one loop serve the three statistics; their order has to match the labels
// counted from EditLabelHealth, or a value would appear under the wrong name.
int32_t CharacterRecord::*const statFields[3] = {&CharacterRecord::health, &CharacterRecord::stamina,
                                                 &CharacterRecord::mana};

// Both ends belong to the range: with 0 and 999, the value 999 is inside and 1000 is outside.
bool Outside(int32_t value, int32_t low, int32_t high) { return value < low || value > high; }

}  // namespace

// Only the layout is made here, since module and data are not yet set. The callbacks capture this,
// so they stay bound to this very object and a copy of the dialog would still call into the
// original.
CDlgEditCharacter::CDlgEditCharacter(CharacterRecord& character)
    : EditFormDialog(EditDialogName::CDlgEditCharacter, captionCharacter, captionCharacter), character_(character) {
  // Three columns side by side: names, pictures and methods; statistics
  // and levels; hidden attributes and the rest.
  name = EditAddTextRow(own, "Name:", nameText, EditNameLines, nameChars);
  title = EditAddTextRow(own, "Title:", titleText, EditNameLines, titleChars);
  // The callback reads the handle through this when it runs, by which time AddReference has
  // returned and mirror is assigned; capturing the handle by value here would copy it before it
  // had one.
  mirror = own.AddReference("Mirror:", [this] {
    SelectBitmap(&own.Field(mirror).text, mirrorBitmap, BitmapPickerRecommended, portraitWidth, portraitHeight, true);
  });
  party = own.AddReference("Party:", [this] {
    SelectBitmap(&own.Field(party).text, partyBitmap, BitmapPickerRecommended, portraitWidth, portraitHeight, true);
  });
  weapon = own.AddReference("Weapon:", [this] {
    SelectBitmap(&own.Field(weapon).text, weaponBitmap, BitmapPickerRecommended, handSize, handSize, true);
  });
  mouse = own.AddReference("Mouse:", [this] {
    SelectBitmap(&own.Field(mouse).text, mouseBitmap, BitmapPickerRecommended, handSize, handSize, true);
  });
  own.BeginGroup("Attack Methods");
  for (int32_t n = 0; n < CharacterMethodCount; ++n) {
    // The index is captured by value because the loop variable is gone by the time the callback
    // runs.
    methods[n] = own.AddReference("Type " + std::to_string(n + 1) + ":", [this, n] {
      SelectMethod(&own.Field(methods[n]).text, methodRecords[n], methodMode);
    });
  }
  own.EndGroup();
  bones = own.AddReference("Bones:", [this] { SelectObject(&own.Field(bones).text, bonesObject, ObjectPickerBones); });
  gender = own.AddRadio("Gender", {"Male", "Female"});
  own.Field(gender).across = 2;
  own.NextColumn();
  for (int32_t n = 0; n < 3; ++n) {
    // The label stays empty until SetValues takes it from the module's texts; the fixed name set
    // next does not depend on them.
    stats[n] = own.AddNumber("", false);
    own.Field(stats[n]).name = labelledNames[EditLabelHealth + n];
  }
  for (int32_t n = 0; n < AttributeCount; ++n) {
    attributes[n] = own.AddNumber("", false);
    own.Field(attributes[n]).name = labelledNames[EditLabelStrength + n];
  }
  // Each level's name stands beside it.
  for (int32_t skill = 0; skill < SkillCount; ++skill) {
    levels[skill] = own.AddText("");
    own.Field(levels[skill]).name = labelledNames[EditLabelFighter + skill];
    // Typing in the box leads to OnChangeLevel, which keeps levelValues and the read-only name
    // beside it in step with the text.
    own.Field(levels[skill]).changed = [this, skill] { OnChangeLevel(skill); };
    levelNames[skill] = own.AddText("");
    own.Field(levelNames[skill]).name = levelNameNames[skill];
    own.Field(levelNames[skill]).readOnly = true;
    own.Field(levelNames[skill]).beside = true;
  }
  own.NextColumn();
  own.BeginGroup("Hidden Attributes (%)");
  for (int32_t n = 0; n < HiddenRateCount; ++n) hidden[n] = own.AddNumber(hiddenLabels[n], false);
  own.BeginGroup("Other");
  food = own.AddNumber("Food:", false);
  water = own.AddNumber("Water:", false);
  poison = own.AddNumber("Poison:", false);
  injuries = own.AddNumber("Injuries:", false);
  own.EndGroup();
}

// Loads the record into the boxes and into the working copies that CheckValues and GetValues read
// later. Both have to be set together, since a box shows only text while the copy holds the picked
// record.
void CDlgEditCharacter::SetValues() {
  VYR_TRACE(character_.uniqueId);
  for (int32_t n = 0; n < 3; ++n) own.Field(stats[n]).label = EditCharacterLabelText(module, EditLabelHealth + n);
  for (int32_t n = 0; n < AttributeCount; ++n) {
    own.Field(attributes[n]).label = EditCharacterLabelText(module, EditLabelStrength + n);
  }
  for (int32_t skill = 0; skill < SkillCount; ++skill) {
    own.Field(levels[skill]).label = EditCharacterLabelText(module, EditLabelFighter + skill);
  }
  nameText = utilTextOrEmpty(character_.name);
  titleText = utilTextOrEmpty(character_.title);
  own.Field(name).text = nameText;
  own.Field(title).text = titleText;
  // Portraits are stored by unique ID, so they are looked up through the ID's text, while the hand
  // bitmaps below are stored as bitmap numbers. A negative ID means no portrait and gives null.
  const auto portrait = [](int16_t uniqueId) {
    return uniqueId >= 0 ? EditBitmapRecord(VyrEditCommon::GetBitmapFromUniqueID(EditUniqueIDText(uniqueId))) : nullptr;
  };
  mirrorBitmap = portrait(character_.mirrorPortraitBitmap);
  partyBitmap = portrait(character_.partyPortraitBitmap);
  weaponBitmap = EditBitmapRecord(character_.handWeaponBitmap);
  mouseBitmap = EditBitmapRecord(character_.handMouseBitmap);
  SetEditBoxValueBitmap(own.Field(mirror).text, mirrorBitmap);
  SetEditBoxValueBitmap(own.Field(party).text, partyBitmap);
  SetEditBoxValueBitmap(own.Field(weapon).text, weaponBitmap);
  SetEditBoxValueBitmap(own.Field(mouse).text, mouseBitmap);
  for (int32_t n = 0; n < CharacterMethodCount; ++n) {
    methodRecords[n] = EditMethodRecord(character_.methods[n]);
    SetEditBoxValueMethod(own.Field(methods[n]).text, methodRecords[n]);
  }
  bonesObject = EditObjectRecord(character_.bones);
  SetEditBoxValueObject(own.Field(bones).text, bonesObject);
  // Statistics and attributes are stored in tenths but shown in whole units: a stored 505 appears
  // as 50.
  for (int32_t n = 0; n < 3; ++n) own.SetNumber(stats[n], character_.*statFields[n] / EditTenths);
  for (int32_t n = 0; n < AttributeCount; ++n) own.SetNumber(attributes[n], character_.*BaseAttributes[n] / EditTenths);
  // Hidden rates, food, water, poison and injuries are stored just as they are shown, with no
  // scaling.
  for (int32_t n = 0; n < HiddenRateCount; ++n) own.SetNumber(hidden[n], character_.*HiddenRates[n]);
  own.SetNumber(food, character_.food);
  own.SetNumber(water, character_.water);
  own.SetNumber(poison, character_.poison);
  own.SetNumber(injuries, character_.injuries);
  for (int32_t skill = 0; skill < SkillCount; ++skill) {
    // Without data the level is taken as 0.0. As an example of the cut, a level of 3.79 becomes 37
    // tenths and is shown as 3.7.
    const double level = data != nullptr ? SMTGetExp(*data, character_.experience[skill]) : 0.0;
    // One decimal, cut rather than rounded.
    own.Field(levels[skill]).text = utilFormat("%3.1f", static_cast<int32_t>(level * EditTenths) * 0.1);
    // Run directly so that levelValues and the level's name match the text just set; levelValues
    // then holds the cut number, such as 3.7.
    OnChangeLevel(skill);
  }
  own.Field(gender).choice = character_.female != 0 ? 1 : 0;
  caption = "Edit Character - " + std::string(character_.uniqueId >= 0 ? EditUniqueIDText(character_.uniqueId)
                                                                         : "<New Character>");
}

// Checks the format by a round trip: the text is parsed, printed again with one decimal and
// compared. "3.5" comes back unchanged and is accepted, while "3", "3.50", "abc" and an empty box
// do not and give -1. That mark lies below the permitted range, so CheckValues refuses it without
// a separate format rule.
void CDlgEditCharacter::OnChangeLevel(int32_t skill) {
  const std::string& text = own.Field(levels[skill]).text;
  double level = strtod(text.c_str(), nullptr);
  if (text != utilFormat("%3.1f", level)) level = -1;
  levelValues[skill] = level;
  // The cast drops the decimal, so 3.7 shows the name for level 3.
  GetExperienceLevelText(own.Field(levelNames[skill]).text, static_cast<int32_t>(level));
}

// TakeNumbers has to come first because CheckValues and GetValues read the boxes through
// own.Number. If either check fails, the function returns before GetValues and the record keeps
// its old values.
bool CDlgEditCharacter::OnOK() {
  VYR_TRACE();
  // The framework's number check before any of the rules.
  if (!own.TakeNumbers() || !CheckValues()) return false;
  GetValues();
  return true;
}

// Runs through all the rules without stopping at the first failure, so one press of OK reports
// each broken rule. The range rules first gather their boxes into one flag; three bad attributes
// therefore give one warning, not three.
bool CDlgEditCharacter::CheckValues() {
  VYR_TRACE();
  bool passed = true;
  // The first argument is true when the rule is broken. passed can only turn false, so a later
  // rule that holds cannot undo an earlier failure.
  const auto rule = [this, &passed](bool fails, const char* message) {
    if (!fails) return;
    own.Warn(message);
    passed = false;
  };
  rule(mirrorBitmap == nullptr, messageNoMirrorPortrait);
  rule(partyBitmap == nullptr, messageNoPartyPortrait);
  // The null test comes first because HasFlag is given the dereferenced object. Having an object
  // is not enough; it must also carry FlagBones.
  rule(bonesObject == nullptr || !HasFlag(*bonesObject, FlagBones), messageBones);
  // Only the name is required; no rule here asks for a title.
  rule(nameText.empty(), messageName);
  bool levelOutside = false;
  // Reads the numbers left by OnChangeLevel, not the texts. A level of 15.0 passes, 15.1 fails,
  // and so does the -1 of a badly typed level.
  for (double level : levelValues) levelOutside = levelOutside || level < 0 || level > levelMax;
  rule(levelOutside, messageLevels);
  bool statOutside = false;
  for (int32_t stat : stats) statOutside = statOutside || Outside(own.Number(stat), 0, statMax);
  rule(statOutside, messageStats);
  bool attributeOutside = false;
  for (int32_t attribute : attributes)
    attributeOutside = attributeOutside || Outside(own.Number(attribute), 0, attributeMax);
  rule(attributeOutside, messageAttributes);
  bool hiddenOutside = false;
  // The lower limit is 1 here, so 0 is refused, unlike for the statistics and attributes.
  for (int32_t rate : hidden) hiddenOutside = hiddenOutside || Outside(own.Number(rate), hiddenMin, hiddenMax);
  rule(hiddenOutside, messageHidden);
  // The lower limit of -1 admits the mark for a random value, while -2 is refused. The formatted
  // message is a temporary that lives until the call ends, so passing its c_str is valid.
  rule(Outside(own.Number(food), -1, FoodAndWaterMost) || Outside(own.Number(water), -1, FoodAndWaterMost),
       utilFormat(messageFood, FoodAndWaterMost).c_str());
  // Poison has a lower limit only; no upper one is checked.
  rule(own.Number(poison) < 0, messagePoison);
  rule(Outside(own.Number(injuries), 0, injuriesMax), utilFormat(messageInjuries, injuriesMax).c_str());
  return passed;
}

// Reverses SetValues and must run only after CheckValues has passed. It needs data to be set,
// because the experience table is read for each skill.
void CDlgEditCharacter::GetValues() {
  VYR_TRACE(character_.uniqueId);
  VYR_REPLACE_TEXT(character_.name, nameText, VyrCategoryCharacter);
  VYR_REPLACE_TEXT(character_.title, titleText, VyrCategoryCharacter);
  // Each reference goes back in the form it was loaded from: portraits as unique IDs, the others
  // as numbers looked up in data. A missing record is written as -1, since 0 counts as a real ID
  // when loading.
  character_.mirrorPortraitBitmap = mirrorBitmap != nullptr ? mirrorBitmap->uniqueId : -1;
  character_.partyPortraitBitmap = partyBitmap != nullptr ? partyBitmap->uniqueId : -1;
  character_.handWeaponBitmap = weaponBitmap != nullptr ? data->GetBitmapNo(weaponBitmap) : -1;
  character_.handMouseBitmap = mouseBitmap != nullptr ? data->GetBitmapNo(mouseBitmap) : -1;
  for (int32_t n = 0; n < CharacterMethodCount; ++n) {
    character_.methods[n] = methodRecords[n] != nullptr ? data->GetMethodNo(methodRecords[n]) : -1;
  }
  character_.bones = bonesObject != nullptr ? data->GetObjectNo(bonesObject) : -1;
  // Back to tenths: 50 in the box is stored as 500, so a stored 505 shown as 50 returns as 500.
  for (int32_t n = 0; n < 3; ++n) character_.*statFields[n] = own.Number(stats[n]) * EditTenths;
  for (int32_t n = 0; n < AttributeCount; ++n) character_.*BaseAttributes[n] = own.Number(attributes[n]) * EditTenths;
  for (int32_t n = 0; n < HiddenRateCount; ++n) character_.*HiddenRates[n] = own.Number(hidden[n]);
  for (int32_t skill = 0; skill < SkillCount; ++skill) {
    // Turns the level back into experience points, the opposite of SMTGetExp in SetValues.
    // CheckValues has already limited the level to 0.0 through 15.0.
    character_.experience[skill] = VyrConvertText::CTConvLogExp(levelValues[skill], data->experience);
  }
  character_.female = own.Field(gender).choice == 1 ? 1 : 0;
  character_.food = own.Number(food);
  character_.water = own.Number(water);
  character_.poison = own.Number(poison);
  character_.injuries = own.Number(injuries);
}
