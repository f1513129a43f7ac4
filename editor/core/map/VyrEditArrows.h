// The map view's arrows from the hovered tile to the tiles its items act
// on: triggers to their targets, teleporters to their destinations, shop
// fittings to their shops. The tile tree collects them while it draws; the
// map view draws them. New arrows go to the head of the list; every
// operation does nothing for a null list.
#pragma once

#include <cstdint>

#include "editor/core/media/EditPalette.h"

struct TeleporterRecord;

// Tracked-memory category of the nodes.
constexpr signed char EditArrowCategory = 1;
// The operation the tile tree gives the arrows of a trigger's condition.
constexpr int32_t EditConditionOperation = 999;

struct ArrowNode {
  int32_t sourceX;  // stored coordinates on the current level
  int32_t sourceY;
  int32_t targetX;
  int32_t targetY;
  int32_t levelDifference;  // the target's level minus the current level
  int32_t pen;              // EditPaletteIndex
  ArrowNode* next;
};

void ArrowsClear(ArrowNode** list);
void ArrowsAdd(int32_t sourceX, int32_t sourceY, int32_t targetX, int32_t targetY, int32_t levelDifference,
               int32_t pen, ArrowNode** list);
// From a shop fitting on the current level to the item it names, when that
// lies on a cell; yellow.
void ArrowsAddShop(int16_t shopItem, int16_t linkedItem, int32_t currentLevel, ArrowNode** list);
// From a teleporter on the current level to its destination; blue.
void ArrowsAddTeleporter(int16_t item, const TeleporterRecord& teleporter, int32_t currentLevel, ArrowNode** list);
// From a trigger on the current level to a target on a cell, in the colour of
// the operation: activate red, deactivate green, toggle orange, destroy
// black, any other purple.
void ArrowsAddTrigger(int16_t item, int16_t target, int32_t operation, int32_t currentLevel, ArrowNode** list);
