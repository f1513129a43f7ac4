// The option keys, KEY=(value), of the dungeon text's [Items] lines,
// [Layout], [Characters], hints and end-game texts: their readers (in
// module/parse/ and the converter) and the text writer's writers of those
// sections use these constants, and tests/NameHomesCheck.sh keeps key
// literals out of them.
#pragma once

namespace OptionKey {

// The keys are character arrays, not pointers, so sizeof gives a key's length plus its closing
// zero at compile time, 7 for ACTION. They hold the bare word without '=' or brackets. Being
// inline, they have one definition however many sources include them.
inline constexpr char Action[] = "ACTION";
inline constexpr char Attracts[] = "ATTRACTS";
inline constexpr char Attrs[] = "ATTRS";
// BITMAP is also the beginning of BITMAPS, so comparing only its six letters would accept both.
// The '.' or '=' that follows a name in an attribute tells them apart.
inline constexpr char Bitmap[] = "BITMAP";
inline constexpr char Bitmaps[] = "BITMAPS";
inline constexpr char Bones[] = "BONES";
inline constexpr char Button[] = "BUTTON";
inline constexpr char Carrying[] = "CARRYING";
inline constexpr char Charge[] = "CHARGE";
inline constexpr char Clones[] = "CLONES";
inline constexpr char Condition[] = "CONDITION";
inline constexpr char Count[] = "COUNT";
inline constexpr char Damage[] = "DAMAGE";
inline constexpr char Delay[] = "DELAY";
// DESCRIPTION likewise begins DESCRIPTION_TEXT.
inline constexpr char Description[] = "DESCRIPTION";
inline constexpr char DescriptionText[] = "DESCRIPTION_TEXT";
inline constexpr char Destination[] = "DESTINATION";
inline constexpr char DiscoverySound[] = "DISCOVERY_SOUND";
inline constexpr char DiscoveryText[] = "DISCOVERY_TEXT";
inline constexpr char Exp[] = "EXP";
inline constexpr char Gender[] = "GENDER";
inline constexpr char Generates[] = "GENERATES";
inline constexpr char Health[] = "HEALTH";
inline constexpr char Hidden[] = "HIDDEN";
inline constexpr char Holds[] = "HOLDS";
inline constexpr char ItemPrefix[] = "ITEM_PREFIX";
inline constexpr char Lifetime[] = "LIFETIME";
inline constexpr char LightAmbient[] = "LIGHT_AMBIENT";
inline constexpr char LightLevel[] = "LIGHT_LEVEL";
inline constexpr char LightMaximum[] = "LIGHT_MAXIMUM";
inline constexpr char LightMinimum[] = "LIGHT_MINIMUM";
inline constexpr char Location[] = "LOCATION";
inline constexpr char Loop[] = "LOOP";
inline constexpr char Methods[] = "METHODS";
inline constexpr char Monster[] = "MONSTER";
inline constexpr char Name[] = "NAME";
// NUMBER begins both NUMBERS and NUMBER_IN_STOCK, so a match has to look at the character after
// it.
inline constexpr char Number[] = "NUMBER";
inline constexpr char NumberInStock[] = "NUMBER_IN_STOCK";
inline constexpr char Numbers[] = "NUMBERS";
inline constexpr char Object[] = "OBJECT";
inline constexpr char Offset[] = "OFFSET";
// Written as one word in the text, without the underscore that the capital in the constant's name
// suggests.
inline constexpr char OpBy[] = "OPBY";
inline constexpr char Options[] = "OPTIONS";
inline constexpr char Other[] = "OTHER";
inline constexpr char Radius[] = "RADIUS";
inline constexpr char Runes[] = "RUNES";
inline constexpr char Scope[] = "SCOPE";
inline constexpr char Shoots[] = "SHOOTS";
inline constexpr char Shop[] = "SHOP";
inline constexpr char Size[] = "SIZE";
inline constexpr char Sound[] = "SOUND";
// STATE and STATS differ only in their last letter, so a shortened comparison would mix them up.
inline constexpr char State[] = "STATE";
inline constexpr char Stats[] = "STATS";
inline constexpr char Strength[] = "STRENGTH";
inline constexpr char Target[] = "TARGET";
// VyrConvertText::IsEndOfText compares the start of a line with this word, so changing it also
// changes where a block of text lines ends.
inline constexpr char Text[] = "TEXT";
inline constexpr char Timeout[] = "TIMEOUT";
inline constexpr char Title[] = "TITLE";
inline constexpr char Total[] = "TOTAL";
inline constexpr char Type[] = "TYPE";
// VALUE begins VALUE_BUY, VALUE_HAGGLE and VALUE_SELL too.
inline constexpr char Value[] = "VALUE";
inline constexpr char ValueBuy[] = "VALUE_BUY";
inline constexpr char ValueHaggle[] = "VALUE_HAGGLE";
inline constexpr char ValueSell[] = "VALUE_SELL";
inline constexpr char Wallset[] = "WALLSET";

}  // namespace OptionKey
