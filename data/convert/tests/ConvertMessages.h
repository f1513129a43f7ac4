// The converter's messages for a value it does not take, as the tests expect
// them.
#pragma once

#include <string>

// Builds the expected complaints by quoting the refused text and then stating what would have been
// accepted; the functions are inline so that several test sources can include them.
inline std::string notInteger(const std::string& text) {
  return "String \"" + text + "\" not supported. Expecting an integer.";
}
inline std::string notShort(const std::string& text) {
  return "String \"" + text + "\" not supported. Expecting a integer between 32767 and -32767.";
}
inline std::string notByte(const std::string& text) {
  return "String \"" + text + "\" not supported. Expecting a integer between 0 and 255.";
}
inline std::string notDouble(const std::string& text) {
  return "String \"" + text + "\" not supported. Expecting a floating point number.";
}
// Both bounds are printed as given: "0" with 1 and 999 ends in "in the range 1 to 999."
inline std::string outOfRange(const std::string& text, int lowest, int highest) {
  return "String \"" + text + "\" not supported. Expecting an integer in the range " +
         std::to_string(lowest) + " to " + std::to_string(highest) + ".";
}
