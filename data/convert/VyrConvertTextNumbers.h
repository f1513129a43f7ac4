// Numbers in dungeon texts are read and printed in the C locale, whatever the
// user's locale is, so a text compiles the same everywhere.
#pragma once

#include <string>

// The number at the start of a text: leading white space, an optional sign,
// then the digits (for real numbers also a fraction and an exponent) up to
// the first character that does not belong to the number; 0 when the text
// does not begin with a number. Integers beyond the int range saturate.
int ConvertLeadingInteger(const char* text);
double ConvertLeadingDouble(const char* text);

// The texts "%i" and "%.1f" would print in the C locale.
std::string ConvertFormatInteger(int value);
std::string ConvertFormatDouble(double value);
