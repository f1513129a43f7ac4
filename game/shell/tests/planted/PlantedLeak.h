// The size of the block VyrPlantedLeak leaks, by which its test knows it.
#pragma once

#include <cstddef>

constexpr size_t PlantedLeakBytes = 777;
