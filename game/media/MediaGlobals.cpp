/*
 * Defines the single shared Media record, starting from its header's defaults.
 */
#include "game/media/MediaGlobals.h"

MediaGlobals Media;
