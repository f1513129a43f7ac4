// The "Shop" row of shop fronts and shop counters: an item reference whose
// "..." looks for the shop on the own item's level with no tile marked, and
// which OK requires to name an item whose type carries the shop flag.
#pragma once

#include "editor/core/itemdialogs/EditItemFieldTable.h"

// Gives the table's item row its picker and its rule with the message.
void EditShopReference(EditItemFieldTable& table, int32_t shop, const ItemRecord& own, const char* message);
