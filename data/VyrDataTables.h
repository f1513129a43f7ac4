// The fixed tables the catalogue builds when it is made: the experience
// levels and the condition keywords.
#pragma once

#include "data/VyrDataRecords.h"

void BuildExperienceTable(ExperienceLevel* levels);

// Each table gets tracked copies of its texts; FreeConditionKeywords gives them back.
void BuildConditionKeywords(ConditionKeyword* members, ConditionKeyword* party,
                            ConditionKeyword* operators);
void FreeConditionKeywords(ConditionKeyword* members, ConditionKeyword* party,
                           ConditionKeyword* operators);
