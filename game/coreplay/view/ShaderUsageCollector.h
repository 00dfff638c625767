// A developer tool that takes no part in play: lists the variants (shader name and keywords) of
// the island's lit shader that the loaded scenes' materials use, and writes them to a file.
#pragma once

#include <set>
#include <string>

namespace game {

class ShaderUsageCollector {
public:
    static constexpr const char* LitShaderName = "LitMR_Free";

    // The shader keys collected so far, without duplicates.
    static std::set<std::string> collected;
    // Where SaveToFile writes; a development setting, empty until set.
    static std::string logPath;

    // Adds the key of every material of every renderer of the loaded scenes (inactive ones too)
    // whose shader is the lit shader.
    static void CollectFromScene();
    // One key a line, replacing the file; an error line naming the path when it cannot.
    static void SaveToFile();
    // Collects nothing.
    static void CollectShaders() {}
};

} // namespace game
