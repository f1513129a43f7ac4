// Turning an item into what its type's conversion for an event names: the
// conversion's action runs, the item goes, and a new item of the new type
// is made and placed by its kind.
#pragma once

#include <cstdint>

struct CharacterRecord;
struct ConversionRecord;
struct ObjectDefinition;
class VyrModule;

// A facing byte that names no direction; a conversion's action then faces
// a drawn one.
constexpr uint8_t FacingNone = 255;

// Where a new object of a different type goes.
enum ConversionPlacement : int32_t {
  PlaceAsGiven = 0,       // the given tile, position and facing
  PlaceWhereItLies = 1,   // the converted object's own tile and position
  PlaceOnPartysTile = 2,  // the party's tile, centre, the party's facing
};

// The facing of an item that has one (a monster's facing, a standard
// object's or a spell's flight direction); null for the others.
uint8_t* FacingOfItem(VyrModule& module, int16_t item);

// The result of the conversion's action, 0 when it has none. power, range
// and initialRange go to a new standard object or spell; member is the one
// the action runs for, or null.
int32_t ConvertItem(int16_t item, const ConversionRecord& conversion, int32_t power, int32_t range,
                    int32_t initialRange, int16_t* holderSlot, int16_t* handSlot, uint8_t x,
                    uint8_t y, uint8_t level, uint8_t position, uint8_t facing, int32_t placement,
                    CharacterRecord* member);
// An object converted before it ever lay anywhere (made in the air, or
// expiring as it is made) and refreshed in its own type would stay nowhere,
// lost to play: while it is still the item of that generation and no place
// or cell holds it, it is destroyed.
void DestroyIfLeftNowhere(int16_t item, uint16_t generation);
// The eye on the character sheet and the mirror screens: the examine
// conversion of the mouse hand's object, for the member shown.
void ExamineMouseItem(CharacterRecord* member);
// Makes an item of the type and places it by kind; the new item, 0 when
// none was made.
int16_t ConvertItemToSomething(ObjectDefinition* type, int16_t* handSlot, uint8_t x, uint8_t y,
                               uint8_t level, uint8_t position, uint8_t facing, int32_t power,
                               int32_t range, int32_t initialRange);
// Each places the new item of its kind.
void ConvertItemToMonster(int16_t item, ObjectDefinition* type, int16_t* handSlot, uint8_t x,
                          uint8_t y, uint8_t level, uint8_t position, uint8_t facing, int32_t power,
                          int32_t range, int32_t initialRange);
void ConvertItemToDoor(int16_t item, ObjectDefinition* type, int16_t* handSlot, uint8_t x,
                       uint8_t y, uint8_t level, uint8_t position, uint8_t facing, int32_t power,
                       int32_t range, int32_t initialRange);
void ConvertItemToFloor(int16_t item, ObjectDefinition* type, int16_t* handSlot, uint8_t x,
                        uint8_t y, uint8_t level, uint8_t position, uint8_t facing, int32_t power,
                        int32_t range, int32_t initialRange);
void ConvertItemToWall(int16_t item, ObjectDefinition* type, int16_t* handSlot, uint8_t x,
                       uint8_t y, uint8_t level, uint8_t position, uint8_t facing, int32_t power,
                       int32_t range, int32_t initialRange);
void ConvertItemToStandard(int16_t item, ObjectDefinition* type, int16_t* handSlot, uint8_t x,
                           uint8_t y, uint8_t level, uint8_t position, uint8_t facing,
                           int32_t power, int32_t range, int32_t initialRange);
void ConvertItemToSpell(int16_t item, ObjectDefinition* type, int16_t* handSlot, uint8_t x,
                        uint8_t y, uint8_t level, uint8_t position, uint8_t facing, int32_t power,
                        int32_t range, int32_t initialRange);
void ConvertItemToCloud(int16_t item, ObjectDefinition* type, int16_t* handSlot, uint8_t x,
                        uint8_t y, uint8_t level, uint8_t position, uint8_t facing, int32_t power,
                        int32_t range, int32_t initialRange);
