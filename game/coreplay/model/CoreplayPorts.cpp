/*
 * Instantiates the seams of both puzzle ports in one source file.
 */
#include "game/coreplay/model/CoreplayPorts.h"

#include "engine/core/SeamImpl.h"

HEXISLE_SEAM(game::CoreplayMetaPort);
HEXISLE_SEAM(game::LevelAnalyticsPort);
