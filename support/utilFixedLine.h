// A line built in storage of its own and written to standard error without
// allocating, for what is told from inside an allocation that failed (the
// allocation-failure hook's notice, vyrtool's out-of-memory line): there,
// asking for memory could fail again. A text longer than the room is cut;
// the line still ends with its new line.
#pragma once

#include <unistd.h>

#include <cstddef>
#include <cstdint>

// How a message line shows a character, into shown: a control character as
// an escape (\r, \t, \n or \xNN), any other as it is. Its length, 1 to 4.
size_t utilShownCharacter(unsigned char c, char (&shown)[4]);

template <size_t Size>
class utilFixedLine {
 public:
  utilFixedLine& Text(const char* text) {
    for (; *text != '\0' && length_ < Size; ++text) line_[length_++] = *text;
    return *this;
  }
  utilFixedLine& Number(uint64_t number) {
    char digits[20];
    int count = 0;
    do {
      digits[count++] = static_cast<char>('0' + number % 10);
      number /= 10;
    } while (number != 0);
    while (count > 0 && length_ < Size) line_[length_++] = digits[--count];
    return *this;
  }
  // The text with its control characters shown as escapes; an escape that
  // does not fit whole is left out.
  utilFixedLine& Shown(const char* text) {
    for (; *text != '\0'; ++text) {
      char shown[4];
      const size_t length = utilShownCharacter(static_cast<unsigned char>(*text), shown);
      if (length_ + length > Size) break;
      for (size_t at = 0; at < length; ++at) line_[length_++] = shown[at];
    }
    return *this;
  }
  // The line and a new line, on standard error.
  void Write() {
    line_[length_] = '\n';
    const ssize_t written = write(STDERR_FILENO, line_, length_ + 1);
    static_cast<void>(written);
  }

 private:
  char line_[Size + 1];
  size_t length_ = 0;
};
