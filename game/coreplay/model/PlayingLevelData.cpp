/*
 * Keeps one process-wide level record, built on first use and reset by assigning a default-built
 * one.
 */
#include "game/coreplay/model/PlayingLevelData.h"

namespace game {

void PlayingLevelData::Clear() {
    *this = PlayingLevelData{};
}

PlayingLevelData& PlayingLevelData::Shared() {
    static PlayingLevelData shared;
    return shared;
}

} // namespace game
