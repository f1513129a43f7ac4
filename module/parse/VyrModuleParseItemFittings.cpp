// Wall and floor fittings of the items section: the object type's role
// decides what the rest of the line holds; the fittings that act build a
// trigger or a teleporter.
#include <cstring>
#include <string>
#include <vector>

#include "data/convert/ConvertOptionKeys.h"
#include "data/ObjectDefinitionFlags.h"
#include "data/VyrData.h"
#include "module/VyrModule.h"
#include "module/VyrModuleConvertQueries.h"
#include "module/VyrModuleTextSizes.h"
#include "module/parse/VyrModuleParseCommon.h"
#include "module/parse/VyrModuleParseItems.h"
#include "support/utilFileConfig.h"

// Reads the part of a wall or floor fitting's line that depends on its role and stores it in the
// item's wall or floor data. The two entry functions at the end read the place and an optional
// state, pass control to a role reader that tests the object's flags one after another, and
// finally put the item on its tile. Roles that fire gather their texts and options in a local
// TriggerLine first, and the trigger is built from it once the line has been read. Tokens come
// from the reader strictly in line order, so the order of the calls is the syntax of the line and
// cannot be changed freely.
VYR_TRACE_MODULE("VyrModuleParseItemFittings")

namespace {

// The condition and direction of a trigger whose line gives none.
constexpr const char* conditionAlways = "NUMBER:1,EQUALS,NUMBER:1";
constexpr const char* directionAny = "ANY";

// Slot 0 of the state array holds the number of lines, which leaves one slot fewer than its size
// for the line lengths.
constexpr int textStateLines = WallTextStateCount - 1;
constexpr int damageScale = 10;

// The options every trigger starts from before its own are read.
ConvertTriggerOptions TriggerDefaults(int16_t sound) {
  VYR_TRACE(sound);
  // The empty braces leave no option uninitialised, so one that is not set below and not named on
  // the line still has a defined value.
  ConvertTriggerOptions options{};
  options.probability = 100;
  options.sound = sound;
  options.direction = directionAny;
  return options;
}

// The catalogue number of the well-known click, -1 when it is missing.
int16_t ClickSound(const VyrData* data) {
  VYR_TRACE(data);
  const SoundDefinition* click = data->wellKnownSounds[SoundClick];
  // Compares record addresses, not names, so the click is found only if the well-known pointer
  // refers to an entry of this same sound table. A null click ends the loop before its first pass
  // and gives -1.
  for (int i = 0; click != nullptr && i < data->sounds.count; ++i) {
    if (data->sounds.records[i] == click) return static_cast<int16_t>(i);
  }
  return -1;
}

// Number of lines (at most four) and the lengths of the first four, after
// substitution.
void MeasureWallText(VyrModule* module, int16_t item, const char* text,
                     uint8_t state[WallTextStateCount]) {
  VYR_TRACE(item);
  std::vector<char> work(TextSubstituteCapacity);
  // The substitution goes into a scratch buffer that is dropped on return. The item keeps its text
  // unsubstituted, and only the line count and lengths are stored.
  module->TextSubstitute(work.data(), text, item, true, work.size());
  memset(state, 0, WallTextStateCount);
  int line = 0;
  int length = 0;
  // With a text of "AB", a break and "CDE", the loop stores 2 for the first line, the code after
  // it stores 3 for the second, and the state becomes 2, 2, 3, 0, 0. An empty text counts as one
  // line of length 0, and a break at the very end adds an empty last line.
  for (const char* c = work.data(); *c != '\0'; ++c) {
    if (*c != TextLineBreak) {
      ++length;
      continue;
    }
    // A length has one byte, so it is capped: 300 characters are stored as 255, where a bare cast
    // would give 44.
    state[1 + line] = static_cast<uint8_t>(length < 255 ? length : 255);
    length = 0;
    // Stops once the length slots are used up; text after the fourth break is not counted.
    if (++line == textStateLines) break;
  }
  // The last line has no break after it and is stored here. After an early stop line equals
  // textStateLines, and without the test this would write one element past the array.
  if (line < textStateLines) state[1 + line] = static_cast<uint8_t>(length < 255 ? length : 255);
  // line counts breaks, so the number of lines is one more, except after the early stop, where 4
  // breaks already stand for the full 4 lines.
  state[0] = static_cast<uint8_t>(line < textStateLines ? line + 1 : textStateLines);
}

// ACTION=(...), TARGET=(...) and the options of a trigger whose condition
// and operated-by texts the caller has; reads to the end of the line.
struct TriggerLine {
  // Written in the KEY=(value) form of a token, because CreateNewTrigger passes the default and a
  // text read from the line to the same conversion. The condition compares 1 with 1 and so holds
  // at all times.
  std::string condition = std::string(OptionKey::Condition) + "=(" + conditionAlways + ")";
  std::string operatedBy = std::string(OptionKey::OpBy) + "=(" + TriggerOperatedByAll + ")";
  std::string action;
  // Item number 0 means no item, so a target slot that stays untouched points at nothing.
  int16_t targets[ConvertTargetCount] = {};
  ConvertTriggerOptions options{};
  // Set for counters only; the other triggers pass on 0.
  int32_t count = 0;
};

// Common last step of the roles that fire: the gathered line goes to CreateNewTrigger, and the
// caller stores the returned record in its item's data.
TriggerRecord* BuildTrigger(VyrModule* module, VyrModuleConvertQueries& queries,
                            const TriggerLine& line) {
  VYR_TRACE(line.count);
  const std::string direction = line.options.direction;
  return CreateNewTrigger(module, queries, line.condition.c_str(), line.operatedBy.c_str(),
                          direction.c_str(), line.action.c_str(), line.options, line.count,
                          line.targets);
}

// ACTION and TARGET have to follow each other in this order. The action is copied into the line
// with its key still on it, since the next token may reuse the converter's buffer;
// CreateNewTrigger takes the key off later.
void ReadActionAndTargets(VyrModule* module, utilFileConfig* reader,
                          VyrModuleConvertQueries& queries, TriggerLine& line) {
  VYR_TRACE(line.count);
  VyrConvertText* converter = module->converter;
  line.action = converter->GetNextString(reader);
  converter->CTTargets(converter->GetNextString(reader), queries, line.targets);
}

// The optional DELAY=(n) and OPTIONS=(...) of relays and counters.
void ReadHiddenTriggerTail(VyrModule* module, utilFileConfig* reader, TriggerLine& line) {
  VYR_TRACE(line.count);
  VyrConvertText* converter = module->converter;
  // Each key is looked for once and in this order, so a DELAY written after OPTIONS is not picked
  // up here and is still unread when the caller reaches the end of the line.
  if (ItemNextBegins(reader, OptionKey::Delay)) {
    line.options.delay = converter->CTOptionShort(OptionKey::Delay, converter->GetNextString(reader));
  }
  if (ItemNextBegins(reader, OptionKey::Options)) {
    converter->CTOptionHiddenTrigger(OptionKey::Options, converter->GetNextString(reader), &line.options);
  }
}

// Mirrors and switches: ACTION, TARGET and optional wall trigger options.
TriggerRecord* ReadWallTrigger(VyrModule* module, utilFileConfig* reader,
                               VyrModuleConvertQueries& queries, TriggerLine& line,
                               uint8_t* switched) {
  VYR_TRACE(line.count);
  VyrConvertText* converter = module->converter;
  ReadActionAndTargets(module, reader, queries, line);
  if (ItemNextBegins(reader, OptionKey::Options)) {
    converter->CTOptionWallTrigger(OptionKey::Options, converter->GetNextString(reader), &line.options);
  }
  // The state option ends up in the wall item through switched and not in the trigger:
  // CreateNewTrigger copies no state from the options.
  converter->EndOfLine(reader);
  *switched = line.options.state;
  return BuildTrigger(module, queries, line);
}

// Consumes one token and returns the value inside KEY=(value) as a copy of its own. Callers that
// pass c_str() on must use it within the same statement, because the temporary string is gone
// after it.
std::string NextOption(VyrConvertText* converter, utilFileConfig* reader, const char* key) {
  return converter->CTOptionString(key, converter->GetNextString(reader));
}

// Leaves the check of the number's range to CTIntegerPositive.
int32_t NextPositive(VyrConvertText* converter, utilFileConfig* reader, const char* key) {
  return converter->CTIntegerPositive(NextOption(converter, reader, key).c_str());
}

// After the bitmaps the tokens may come in any order, told apart by how they begin. Whatever is
// neither a timeout nor a button that still fits goes to the general options conversion.
void ReadInfoScreen(VyrModule* module, utilFileConfig* reader, WallItemData* wall) {
  VYR_TRACE(wall);
  VyrConvertText* converter = module->converter;
  converter->CTInfoScreenBitmaps(converter->GetNextString(reader), wall->screenBitmaps);
  // Slot 0 of the action arrays belongs to the timeout, so buttons count from 1 in the order they
  // appear: a timeout and two buttons fill slots 0, 1 and 2, wherever the timeout stands.
  int button = 1;
  while (reader->HasMoreStrings()) {
    const char* token = converter->GetNextString(reader);
    // Compares only the length of the key, as the token goes on with its value.
    if (strncmp(token, OptionKey::Timeout, strlen(OptionKey::Timeout)) == 0) {
      converter->CTInfoScreenTimeout(token, &wall->timeout, &wall->actions[0],
                                     &wall->actionObjectsA[0], &wall->actionObjectsB[0],
                                     &wall->actionStrengths[0]);
    } else if (strncmp(token, OptionKey::Button, strlen(OptionKey::Button)) == 0 &&
               button < WallActionSlotCount) {
      converter->CTInfoScreenButton(token, &wall->buttonBitmaps[button], &wall->actions[button],
                                    &wall->actionObjectsA[button], &wall->actionObjectsB[button],
                                    &wall->actionStrengths[button]);
      // Advances only when a button was stored, so the index stays below WallActionSlotCount and a
      // surplus button cannot write past the arrays.
      ++button;
    } else {
      converter->CTInfoScreenOptions(token, &wall->showMouse, &wall->fadeIn, &wall->fadeOut);
    }
  }
  converter->EndOfLine(reader);
}

// The first flag that matches decides the role, so the order of the branches matters: an object
// flagged as both wall text and mirror is read as text, and its mirror flag has no effect here.
void ReadWallRole(VyrModule* module, utilFileConfig* reader, VyrModuleConvertQueries& queries,
                  int16_t item, const ObjectDefinition* object, WallItemData* wall) {
  VYR_TRACE(item);
  VyrConvertText* converter = module->converter;
  // Used as the starting sound of mirrors and switches only; relays and counters start from -1, no
  // sound.
  const int16_t click = ClickSound(module->data);
  if (HasFlag(*object, FlagWallText)) {
    ParseSetText(wall->text, NextOption(converter, reader, OptionKey::Text).c_str(), VyrCategoryItemData);
    converter->EndOfLine(reader);
    // Measures the text as stored, so it has to run after ParseSetText.
    MeasureWallText(module, item, wall->text, wall->textState);
  } else if (HasFlag(*object, FlagSpeech)) {
    wall->speechType = converter->CTSpeechType(converter->GetNextString(reader));
    ParseSetText(wall->text, NextOption(converter, reader, OptionKey::Text).c_str(), VyrCategoryItemData);
    converter->EndOfLine(reader);
  } else if (HasFlag(*object, FlagInformationScreen)) {
    ReadInfoScreen(module, reader, wall);
  } else if (HasFlag(*object, FlagMirror)) {
    wall->mirrorCharacter =
        module->GetCharFromUniqueID(NextOption(converter, reader, OptionKey::Holds).c_str(), true);
    // The trigger of a mirror is optional. A line that ends after the character builds none, and
    // with no tokens left there is nothing for EndOfLine to look at.
    if (reader->HasMoreStrings()) {
      TriggerLine line;
      line.options = TriggerDefaults(click);
      wall->trigger = ReadWallTrigger(module, reader, queries, line, &wall->switched);
    }
  } else if (HasFlag(*object, FlagRelay)) {
    TriggerLine line;
    line.options = TriggerDefaults(-1);
    // Replaces the whole default, key included. Without the token the relay keeps the condition
    // that holds at all times.
    if (ItemNextBegins(reader, OptionKey::Condition)) line.condition = converter->GetNextString(reader);
    ReadActionAndTargets(module, reader, queries, line);
    ReadHiddenTriggerTail(module, reader, line);
    converter->EndOfLine(reader);
    wall->trigger = BuildTrigger(module, queries, line);
  } else if (HasFlag(*object, FlagWallAction)) {
    // A plain wall action uses slot 0, the same slot that holds the timeout action of an
    // information screen.
    converter->CTAction(converter->GetNextString(reader), &wall->actions[0],
                        &wall->actionObjectsA[0], &wall->actionObjectsB[0]);
    wall->actionStrengths[0] = NextPositive(converter, reader, OptionKey::Strength);
    converter->EndOfLine(reader);
  } else if (HasFlag(*object, FlagCounter)) {
    TriggerLine line;
    line.options = TriggerDefaults(-1);
    // The count stands before ACTION and TARGET, and a counter's line has no condition of its own,
    // so the default one stays.
    line.count = converter->CTOptionInteger(OptionKey::Count, converter->GetNextString(reader));
    ReadActionAndTargets(module, reader, queries, line);
    ReadHiddenTriggerTail(module, reader, line);
    converter->EndOfLine(reader);
    wall->trigger = BuildTrigger(module, queries, line);
  } else if (HasFlag(*object, FlagShooter)) {
    wall->shooterType = converter->CTShooterDouble(converter->GetNextString(reader));
    wall->shoots =
        converter->GetObjectFromUniqueID(NextOption(converter, reader, OptionKey::Shoots).c_str());
    wall->shooterStrength = converter->CTOptionShortRange(
        OptionKey::Strength, converter->GetNextString(reader), ShooterStrengthLowest,
        ShooterStrengthHighest);
    // Set before the options are read, because CTOptionShooter gets pointers to these fields and a
    // line without OPTIONS never reaches it.
    wall->shooterCharge = 0;
    wall->shooterRechargeTime = 0;
    wall->sound = -1;
    if (ItemNextBegins(reader, OptionKey::Options)) {
      converter->CTOptionShooter(OptionKey::Options, converter->GetNextString(reader),
                                 &wall->shooterCharge, &wall->sound, &wall->shooterRechargeTime);
    }
    converter->EndOfLine(reader);
  } else if (HasFlag(*object, FlagSoundFitting) || HasFlag(*object, FlagScopedWallSound)) {
    wall->sound = converter->GetSoundFromUniqueID(NextOption(converter, reader, OptionKey::Sound).c_str());
    wall->soundLoops = converter->CTTrueFalse(NextOption(converter, reader, OptionKey::Loop).c_str());
    converter->CTSoundScope(OptionKey::Scope, converter->GetNextString(reader), &wall->soundScopeLevel);
    converter->EndOfLine(reader);
    wall->soundBuffer = 255;
  } else if (HasFlag(*object, FlagWallsetChange)) {
    wall->wallset =
        converter->GetWallsetFromUniqueID(NextOption(converter, reader, OptionKey::Wallset).c_str());
    converter->EndOfLine(reader);
  } else if (HasFlag(*object, FlagShopStock)) {
    wall->shopObject =
        converter->GetObjectFromUniqueID(NextOption(converter, reader, OptionKey::Object).c_str());
    wall->valueBuy = NextPositive(converter, reader, OptionKey::ValueBuy);
    // Haggling falls back to the buying price: with a buying value of 50 and no haggle value, both
    // are 50. The buying value must therefore be read first.
    wall->valueHaggle = ItemNextBegins(reader, OptionKey::ValueHaggle)
                            ? NextPositive(converter, reader, OptionKey::ValueHaggle)
                            : wall->valueBuy;
    wall->valueSell = NextPositive(converter, reader, OptionKey::ValueSell);
    wall->numberInStock =
        converter->CTShort(NextOption(converter, reader, OptionKey::NumberInStock).c_str());
    converter->EndOfLine(reader);
  } else if (HasFlag(*object, FlagShopCurrency)) {
    wall->shopObject =
        converter->GetObjectFromUniqueID(NextOption(converter, reader, OptionKey::Object).c_str());
    // Currency shares its fields with shop stock: the object goes to shopObject and its worth to
    // valueBuy.
    wall->valueBuy = NextPositive(converter, reader, OptionKey::Value);
    converter->EndOfLine(reader);
  } else if (IsShopFront(object)) {
    // The shop is another item and may be named here before its own line; 0 is stored when no
    // number can be given.
    wall->shop = ItemNumberOrNone(queries, NextOption(converter, reader, OptionKey::Shop).c_str());
    converter->EndOfLine(reader);
  } else if (reader->HasMoreStrings()) {
    // A wall with none of the flags above acts as a switch if its line goes on, and the first
    // token then says what operates it. If the line ends here, it is plain decoration without a
    // trigger.
    TriggerLine line;
    line.options = TriggerDefaults(click);
    line.operatedBy = converter->GetNextString(reader);
    wall->trigger = ReadWallTrigger(module, reader, queries, line, &wall->switched);
  }
}

// As with walls, the first matching flag decides. A floor fitting without a known role accepts
// nothing further and goes straight to the end of the line.
void ReadFloorRole(VyrModule* module, utilFileConfig* reader, VyrModuleConvertQueries& queries,
                   const ObjectDefinition* object, FloorItemData* floor) {
  VYR_TRACE(object);
  VyrConvertText* converter = module->converter;
  if (HasFlag(*object, FlagMonsterGenerator)) {
    floor->linkedObject =
        converter->GetObjectFromUniqueID(NextOption(converter, reader, OptionKey::Generates).c_str());
    floor->generatorNumbers = converter->CTOptionMonGenNumbers(converter->GetNextString(reader));
    floor->generatorTotal =
        converter->CTShortPositive(NextOption(converter, reader, OptionKey::Total).c_str());
    floor->generatorHealth = converter->CTOptionHealth(converter->GetNextString(reader));
    // Starting values for a generator without OPTIONS; they must come before the conversion, which
    // writes through the pointers.
    floor->rechargeTime = 0;
    floor->sound = -1;
    if (ItemNextBegins(reader, OptionKey::Options)) {
      converter->CTOptionMonGen(OptionKey::Options, converter->GetNextString(reader), &floor->rechargeTime,
                                &floor->sound);
    }
    floor->generatorRecharge = 0;
    converter->EndOfLine(reader);
  } else if (HasFlag(*object, FlagFloorText)) {
    ParseSetText(floor->text, NextOption(converter, reader, OptionKey::Text).c_str(), VyrCategoryItemData);
    converter->EndOfLine(reader);
  } else if (HasFlag(*object, FlagDamager)) {
    floor->subState = converter->CTDamageType(converter->GetNextString(reader));
    // Damage is kept in tenths, so a damage of 5 is stored as 50. The other roles that fill
    // strength store the number unscaled.
    floor->strength =
        converter->CTInteger(NextOption(converter, reader, OptionKey::Damage).c_str()) * damageScale;
    converter->EndOfLine(reader);
  } else if (HasFlag(*object, FlagStrengthFitting)) {
    floor->strength = converter->CTInteger(NextOption(converter, reader, OptionKey::Strength).c_str());
    converter->EndOfLine(reader);
  } else if (HasFlag(*object, FlagSecret)) {
    // A secret has no strength, and its number is kept in that field. The four values after the
    // place have a fixed order: number, description, discovery text and discovery sound.
    floor->strength = converter->CTInteger(NextOption(converter, reader, OptionKey::Number).c_str());
    ParseSetText(floor->text, NextOption(converter, reader, OptionKey::DescriptionText).c_str(),
                 VyrCategoryItemData);
    ParseSetText(floor->discoveryText, NextOption(converter, reader, OptionKey::DiscoveryText).c_str(),
                 VyrCategoryItemData);
    floor->sound =
        converter->GetSoundFromUniqueID(NextOption(converter, reader, OptionKey::DiscoverySound).c_str());
    floor->subState = 0;
    converter->EndOfLine(reader);
  } else if (HasFlag(*object, FlagFloorTrigger)) {
    TriggerLine line;
    // Floor triggers start without a sound, unlike wall switches, which start with the click.
    line.options = TriggerDefaults(-1);
    line.operatedBy = converter->GetNextString(reader);
    ReadActionAndTargets(module, reader, queries, line);
    if (ItemNextBegins(reader, OptionKey::Options)) {
      converter->CTOptionFloorTrigger(OptionKey::Options, converter->GetNextString(reader), &line.options);
    }
    converter->EndOfLine(reader);
    floor->trigger = BuildTrigger(module, queries, line);
  } else if (HasFlag(*object, FlagTeleporter)) {
    // Copied because several more tokens are read before the teleporter is built.
    const std::string operatedBy = converter->GetNextString(reader);
    // If the conversion writes nothing, the destination stays at no coordinate and not at tile 0,
    // 0 of level 0.
    uint8_t x = CoordinateNone, y = CoordinateNone, level = CoordinateNone;
    converter->CTDestination(converter->GetNextString(reader), &x, &y, &level);
    // Without options the teleporter is silent, does not rotate and works with a probability of
    // 100.
    int16_t sound = -1;
    uint8_t rotation = 0;
    uint8_t probability = 100;
    if (ItemNextBegins(reader, OptionKey::Options)) {
      converter->CTOptionTeleporter(OptionKey::Options, converter->GetNextString(reader), &sound,
                                    &rotation, &probability);
    }
    converter->EndOfLine(reader);
    floor->teleporter = CreateNewTeleporter(module, sound, operatedBy.c_str(), rotation,
                                            probability, x, y, level);
  } else if (HasFlag(*object, FlagSoundFitting)) {
    floor->sound = converter->GetSoundFromUniqueID(NextOption(converter, reader, OptionKey::Sound).c_str());
    floor->soundLoops = converter->CTTrueFalse(NextOption(converter, reader, OptionKey::Loop).c_str());
    converter->EndOfLine(reader);
    floor->soundBuffer = 255;
  } else if (HasFlag(*object, FlagWallsetChange)) {
    floor->wallset =
        converter->GetWallsetFromUniqueID(NextOption(converter, reader, OptionKey::Wallset).c_str());
    converter->EndOfLine(reader);
  } else if (HasFlag(*object, FlagShopCounter) || HasFlag(*object, FlagShopCounter2)) {
    floor->shop = ItemNumberOrNone(queries, NextOption(converter, reader, OptionKey::Shop).c_str());
    converter->EndOfLine(reader);
  } else if (HasFlag(*object, FlagPillar) || HasFlag(*object, FlagTable)) {
    // Strength is optional for pillars and tables; without it the field keeps the value it had
    // when the item's data was created.
    if (ItemNextBegins(reader, OptionKey::Strength)) {
      floor->strength = converter->CTInteger(NextOption(converter, reader, OptionKey::Strength).c_str());
    }
    converter->EndOfLine(reader);
  } else if (HasFlag(*object, FlagMonsterAttractor)) {
    if (ItemNextBegins(reader, OptionKey::Attracts)) {
      floor->linkedObject =
          converter->GetObjectFromUniqueID(NextOption(converter, reader, OptionKey::Attracts).c_str());
    }
  } else {
    converter->EndOfLine(reader);
  }
}

}  // namespace

// Expects the item's object to be set and its wall data to exist, as ParseItemLine arranges before
// calling. The line holds place, tile position, optional state and then the role's tokens.
void ParseDungeonItemWall(VyrModule* module, utilFileConfig* reader,
                          VyrModuleConvertQueries& queries, int16_t item) {
  VYR_TRACE(item);
  VyrConvertText* converter = module->converter;
  const ObjectDefinition* object = module->ItemObject(item);
  WallItemData* wall = module->items[item].Wall();
  uint8_t x = 0, y = 0, level = 0;
  ReadItemPlace(module, reader, queries, item, x, y, level);
  const uint8_t position = converter->CTTilePos(converter->GetNextString(reader));
  // The state is looked for only at this point; written later, it would be taken for one of the
  // role's tokens.
  if (ItemNextBegins(reader, OptionKey::State)) {
    wall->inactive = converter->CTInvisible(NextOption(converter, reader, OptionKey::State).c_str());
  }
  ReadWallRole(module, reader, queries, item, object, wall);
  // Comes last, so the item's data is filled in before it is put on the tile.
  module->AddItemToTile(item, x, y, level, position, false);
}

// Differs from the wall version in reading no tile position, since a floor fitting takes the
// centre of its tile. It also marks the level when the fitting is an attractor or a holder.
void ParseDungeonItemFloor(VyrModule* module, utilFileConfig* reader,
                           VyrModuleConvertQueries& queries, int16_t item) {
  VYR_TRACE(item);
  VyrConvertText* converter = module->converter;
  const ObjectDefinition* object = module->ItemObject(item);
  FloorItemData* floor = module->items[item].Floor();
  uint8_t x = 0, y = 0, level = 0;
  ReadItemPlace(module, reader, queries, item, x, y, level);
  if (ItemNextBegins(reader, OptionKey::State)) {
    floor->inactive = converter->CTInvisible(NextOption(converter, reader, OptionKey::State).c_str());
  }
  ReadFloorRole(module, reader, queries, object, floor);
  // Only an item with a real place marks its level, and level is compared with the count before it
  // is used as an index.
  if (x != CoordinateNone && y != CoordinateNone && level < module->levelCount) {
    LevelRecord* record = module->levels[level];
    // The marks are only set here and never counted, so a second attractor on the level changes
    // nothing.
    if (HasFlag(*object, FlagMonsterAttractor)) record->hasAttractor = 1;
    if (HasFlag(*object, FlagHolder)) record->hasHolder = 1;
  }
  module->AddItemToTile(item, x, y, level, TilePositionCentre, false);
}
