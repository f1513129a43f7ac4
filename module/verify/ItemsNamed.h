// Which items an item names by identifier: what its trigger aims at, an
// item whose value its trigger's condition reads, and the shop of a shop
// front or counter. Carrying and holding are not naming (ItemsHeld.h).
#pragma once

#include <cstdint>
#include <vector>

class VyrModule;

// The items the item names, in the order its line names them (the
// targets, the condition's two values, the shop); never the item itself.
std::vector<int16_t> ItemsNamedBy(const VyrModule& module, int16_t item);

// By item number, gone[n] true for an item that is no more: every item in
// use stops naming it (the name becomes 0, as an empty target is).
void ForgetItemsNamed(VyrModule& module, const std::vector<bool>& gone);
