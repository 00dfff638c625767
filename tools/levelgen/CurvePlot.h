// Draws the difficulty curve of the level lists as an SVG picture: the target ramp with its
// sawtooth, the difficulty of every main level, and the special levels at the main level where
// each is offered.
#pragma once

#include <string>
#include <vector>

#include "tools/levelgen/LevelGenerator.h"

namespace game {

class CurvePlot {
public:
    static std::string Svg(const std::vector<GeneratedLevel>& main, const std::vector<GeneratedLevel>& special);
};

} // namespace game
