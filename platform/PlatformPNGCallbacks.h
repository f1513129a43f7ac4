// The error and warning callbacks of every libpng reader and writer here.
// They run inside libpng, whose errors jump straight back to the caller's
// setjmp: they hold no objects with destructors and no trace.
#pragma once

#include <png.h>

[[noreturn]] inline void PNGError(png_structp png, png_const_charp) { png_longjmp(png, 1); }
inline void PNGWarning(png_structp, png_const_charp) {}
