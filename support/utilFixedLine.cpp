#include "support/utilFixedLine.h"

#include "support/utilTrace.h"

VYR_TRACE_MODULE("utilFixedLine")

// Called per character of a line told while memory is out: no trace.

size_t utilShownCharacter(unsigned char c, char (&shown)[4]) {
  if (c >= 0x20 && c != 0x7F) {
    shown[0] = static_cast<char>(c);
    return 1;
  }
  shown[0] = '\\';
  if (c == '\n' || c == '\r' || c == '\t') {
    shown[1] = c == '\n' ? 'n' : c == '\r' ? 'r' : 't';
    return 2;
  }
  static const char digits[] = "0123456789ABCDEF";
  shown[1] = 'x';
  shown[2] = digits[c >> 4];
  shown[3] = digits[c & 0xF];
  return 4;
}
