// Pictures of surfaces for golden-image tests and snapshots: a hash of the 24
// colour bits, and a PNG image of them (with an alpha channel when a plane
// is given) to look at.
#pragma once

#include <cstdint>
#include <vector>

#include "platform/PlatformSurface.h"

// FNV-1a 64 over blue, green and red of every pixel, top row first.
uint64_t SurfaceHash24(const PlatformSurface& surface);

// Empty for a surface with no pixels or when encoding fails. alpha, when not
// null, holds width x height bytes, rows from the top.
std::vector<unsigned char> PlatformSurfaceEncodePNG(const PlatformSurface& surface,
                                                    const unsigned char* alpha = nullptr);
// Written through a temporary file that replaces path only when complete.
bool PlatformSurfaceSavePNG(const PlatformSurface& surface, const char* path,
                            const unsigned char* alpha = nullptr);
