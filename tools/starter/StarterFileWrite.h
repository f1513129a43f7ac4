// Writes a whole file safely: into a temporary file in the same folder,
// renamed over the target only after every write and the close succeeded.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

bool StarterWriteFile(const std::string& path, const std::vector<uint8_t>& bytes);
