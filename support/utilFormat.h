// printf-style formatting into a string of whatever length the text needs, so
// a message holding a whole line or a long token never overflows a buffer.
#pragma once

#include <cstdarg>
#include <string>

std::string utilFormatV(const char* format, va_list arguments);
std::string utilFormat(const char* format, ...) __attribute__((format(printf, 1, 2)));
