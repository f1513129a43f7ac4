// The editor's commands in the window toolkit: its menu ids must stay below
// 32767, so each command's number is moved down by a fixed amount.
#pragma once

#include <cstdint>

constexpr int32_t VyrEditIdShift = 30000;

constexpr int WxId(int32_t command) { return static_cast<int>(command - VyrEditIdShift); }
constexpr int32_t CommandOf(int wxId) { return static_cast<int32_t>(wxId) + VyrEditIdShift; }
