/*
 * Sets up the engine seam for the analytics port.
 */
#include "game/meta/assets/MetaPorts.h"

#include "engine/core/SeamImpl.h"

HEXISLE_SEAM(game::MetaAnalyticsPort);
