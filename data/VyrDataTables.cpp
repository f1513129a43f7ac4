/*
 * Fills tables the caller owns with the experience thresholds and with the three sets of condition
 * keywords. The keyword rows are constants here; BuildConditionKeywords copies each row's text
 * into allocated memory and its code beside it, and FreeConditionKeywords releases those texts
 * with the same counts. A built keyword table therefore has to go through the free call before its
 * storage is given up. The experience table holds plain numbers and needs no release.
 */
#include "data/VyrDataTables.h"

VYR_TRACE_MODULE("VyrDataTables")

namespace {

// A row pairs a keyword with the number the built table carries for it. A code has meaning only
// within its own table: X is 1 among the member keywords and 0 among the party's. In the member
// table a _MAX code lies 29 above its base, as MEMBER_HEALTH 6 and MEMBER_HEALTH_MAX 35.
struct KeywordText {
  const char* text;
  int16_t code;
};

// Codes do not follow the table order.
constexpr KeywordText memberKeywordTexts[MemberKeywordCount] = {
    {"STRENGTH", 0},
    {"X", 1},
    {"Y", 2},
    {"Z", 3},
    {"DIRECTION", 4},
    {"MEMBER", 5},
    {"MEMBER_HEALTH", 6},
    {"MEMBER_HEALTH_MAX", 35},
    {"MEMBER_STAMINA", 7},
    {"MEMBER_STAMINA_MAX", 36},
    {"MEMBER_MANA", 8},
    {"MEMBER_MANA_MAX", 37},
    {"MEMBER_STRENGTH", 9},
    {"MEMBER_STRENGTH_MAX", 38},
    {"MEMBER_DEXTERITY", 10},
    {"MEMBER_DEXTERITY_MAX", 39},
    {"MEMBER_WISDOM", 11},
    {"MEMBER_WISDOM_MAX", 40},
    {"MEMBER_VITALITY", 12},
    {"MEMBER_VITALITY_MAX", 41},
    {"MEMBER_ANTI-MAGIC", 13},
    {"MEMBER_ANTI-MAGIC_MAX", 42},
    {"MEMBER_ANTI-FIRE", 14},
    {"MEMBER_ANTI-FIRE_MAX", 43},
    {"MEMBER_FIGHTER", 15},
    {"MEMBER_NINJA", 16},
    {"MEMBER_PRIEST", 17},
    {"MEMBER_WIZARD", 18},
    {"MEMBER_FOOD", 19},
    {"MEMBER_WATER", 20},
    {"MEMBER_POISON", 21},
    {"MEMBER_INJURIES", 22},
    {"MEMBER_LOAD", 23},
    {"MEMBER_SHIELD_FIRE", 24},
    {"MEMBER_SHIELD_SPELL", 25},
    {"MEMBER_SHIELD_MONSTER", 26},
    {"MEMBER_OBJECT_ON_HEAD", 28},
    {"MEMBER_OBJECT_ON_BODY", 29},
    {"MEMBER_OBJECT_ON_LEGS", 30},
    {"MEMBER_OBJECT_ON_FEET", 31},
    {"MEMBER_OBJECT_ON_HAND_LEFT", 32},
    {"MEMBER_OBJECT_ON_HAND_RIGHT", 33},
    {"MEMBER_OBJECT_ON_NECK", 34},
    {"CHARACTER", 27},
};

// Here a _MAX code lies 20 above its base, as HIGHEST_HEALTH 4 and HIGHEST_HEALTH_MAX 24. Codes 0
// to 32 each occur once, so a new row needs a code of its own and a larger PartyKeywordCount.
constexpr KeywordText partyKeywordTexts[PartyKeywordCount] = {
    {"X", 0},
    {"Y", 1},
    {"Z", 2},
    {"DIRECTION", 23},
    {"MEMBERS", 3},
    {"HIGHEST_HEALTH", 4},
    {"HIGHEST_HEALTH_MAX", 24},
    {"HIGHEST_STAMINA", 5},
    {"HIGHEST_STAMINA_MAX", 25},
    {"HIGHEST_MANA", 6},
    {"HIGHEST_MANA_MAX", 26},
    {"HIGHEST_STRENGTH", 7},
    {"HIGHEST_STRENGTH_MAX", 27},
    {"HIGHEST_DEXTERITY", 8},
    {"HIGHEST_DEXTERITY_MAX", 28},
    {"HIGHEST_WISDOM", 9},
    {"HIGHEST_WISDOM_MAX", 29},
    {"HIGHEST_VITALITY", 10},
    {"HIGHEST_VITALITY_MAX", 30},
    {"HIGHEST_ANTI-MAGIC", 11},
    {"HIGHEST_ANTI-MAGIC_MAX", 31},
    {"HIGHEST_ANTI-FIRE", 12},
    {"HIGHEST_ANTI-FIRE_MAX", 32},
    {"HIGHEST_LUCK", 13},
    {"HIGHEST_FIGHTER", 14},
    {"HIGHEST_NINJA", 15},
    {"HIGHEST_PRIEST", 16},
    {"HIGHEST_WIZARD", 17},
    {"HIGHEST_FOOD", 18},
    {"HIGHEST_WATER", 19},
    {"HIGHEST_POISON", 20},
    {"HIGHEST_LOAD", 21},
    {"OBJECT_ON_MOUSE", 22},
};

// In this table alone the code equals the row's position.
constexpr KeywordText operatorKeywordTexts[OperatorKeywordCount] = {
    {"EQUAL_TO", 0},     {"NOT_EQUAL_TO", 1},
    {"GREATER_THAN", 2}, {"GREATER_THAN_OR_EQUAL_TO", 3},
    {"LESS_THAN", 4},    {"LESS_THAN_OR_EQUAL_TO", 5},
    {"OR", 6},           {"AND", 7},
    {"XOR", 8},          {"NOR", 9},
    {"NAND", 10},
};

// The table must have room for count entries, and texts must hold as many rows, since neither
// length is checked.
void BuildKeywords(ConditionKeyword* table, const KeywordText* texts, int count) {
  VYR_TRACE(table, count);
  for (int i = 0; i < count; ++i) {
    VYR_STRALLOC(table[i].text, texts[i].text, VyrCategoryKeyword);
    table[i].code = texts[i].code;
  }
}

// Only the texts are released, under the category they were allocated with; the codes and the
// array itself stay with the caller.
void FreeKeywords(ConditionKeyword* table, int count) {
  VYR_TRACE(table, count);
  for (int i = 0; i < count; ++i) VYR_FREE(table[i].text, VyrCategoryKeyword);
}

}  // namespace

// Level 0 costs nothing, level 1 costs 500 points and each further level doubles that; the second
// number is nine tenths of the first. Level 3 thus gets 2000 and 1800. The product points * 9 fits
// 32 bits up to level 19, which bounds how far ExperienceLevelCount can grow.
void BuildExperienceTable(ExperienceLevel* levels) {
  VYR_TRACE(levels);
  levels[0] = {0, 0};
  int32_t points = 500;
  for (int level = 1; level < ExperienceLevelCount; ++level, points *= 2) {
    levels[level] = {points, points * 9 / 10};
  }
}

void BuildConditionKeywords(ConditionKeyword* members, ConditionKeyword* party,
                            ConditionKeyword* operators) {
  VYR_TRACE(members, party, operators);
  BuildKeywords(members, memberKeywordTexts, MemberKeywordCount);
  BuildKeywords(party, partyKeywordTexts, PartyKeywordCount);
  BuildKeywords(operators, operatorKeywordTexts, OperatorKeywordCount);
}

void FreeConditionKeywords(ConditionKeyword* members, ConditionKeyword* party,
                           ConditionKeyword* operators) {
  VYR_TRACE(members, party, operators);
  FreeKeywords(members, MemberKeywordCount);
  FreeKeywords(party, PartyKeywordCount);
  FreeKeywords(operators, OperatorKeywordCount);
}
