// The options of item lines that carry triggers, teleporters and shooters,
// and the condition of relays. Each appends to the item line being built;
// every option it appends ends with a tab.
#pragma once

#include <cstdint>
#include <string>

class VyrModule;
struct TeleporterRecord;
struct TriggerRecord;

// OPBY=(object), with OVER_ONLY or ON_AND_OVER when the trigger says so.
void SMTDungeonItemOpBy(const VyrModule& module, std::string& line, const TriggerRecord& trigger);
void SMTDungeonItemAction(std::string& line, const TriggerRecord& trigger);
// The identifiers of the targets that are set and not excluded, or NULL.
void SMTDungeonItemTargets(const VyrModule& module, std::string& line, const int16_t* targets);

// The OPTIONS=(...) variants; left out when no option applies.
void SMTDungeonItemWallTriggerOptions(const VyrModule& module, std::string& line,
                                      const TriggerRecord& trigger, uint8_t alternateState);
void SMTDungeonItemWallHiddenTriggerOptions(std::string& line, const TriggerRecord& trigger);
void SMTDungeonItemFloorTriggerOptions(const VyrModule& module, std::string& line,
                                       const TriggerRecord& trigger);
void SMTDungeonItemTeleporterOptions(const VyrModule& module, std::string& line,
                                     const TeleporterRecord& teleporter);
void SMTDungeonItemShooterOptions(const VyrModule& module, std::string& line, int32_t charge,
                                  int16_t sound, int32_t rechargeTime);

// CONDITION=(operand,operator,operand), left out for the condition that always holds.
void SMTDungeonItemCondition(const VyrModule& module, std::string& line,
                             const TriggerRecord& trigger);
void SMTDungeonItemConditionType(const VyrModule& module, std::string& line, uint8_t type,
                                 int32_t value);
void SMTDungeonItemConditionOperation(const VyrModule& module, std::string& line,
                                      uint8_t operation);
