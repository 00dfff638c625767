/*
 * Walks the renderers of the current world, builds one text key per material and keeps the keys
 * that contain LitShaderName in a static set, which SaveToFile writes out. Neither method empties
 * the set, so several CollectFromScene calls can add up before one save.
 */
#include "game/coreplay/view/ShaderUsageCollector.h"

#include <fstream>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/log/Log.h"
#include "engine/render/Renderer.h"
#include "engine/text/Format.h"
#include "game/framework/log/LogUtil.h"

namespace game {

std::set<std::string> ShaderUsageCollector::collected;
std::string ShaderUsageCollector::logPath;

void ShaderUsageCollector::CollectFromScene() {
    engine::World* world = engine::World::Current();
    if (world == nullptr) return;
    for (engine::GameObject* root : world->AllRoots()) {
        for (engine::Renderer* renderer : root->GetComponentsInChildren<engine::Renderer>(true)) {
            for (const auto& material : renderer->sharedMaterials()) {
                if (!material) continue;
                // A shader X with keywords A and B gives "X|A B"; without keywords it gives "X|".
                std::string key = material->shader().name() + "|";
                const auto& keywords = material->shaderKeywords();
                for (size_t i = 0; i < keywords.size(); ++i) key += (i == 0 ? "" : " ") + keywords[i];
                if (key.find(LitShaderName) != std::string::npos) collected.insert(std::move(key));
            }
        }
    }
}

void ShaderUsageCollector::SaveToFile() {
    // Saying the keys were written when they were not would send the developer to an empty file.
    if (logPath.empty()) {
        LogUtil::LogError("[ShaderCollector] no file to write the shader keys to: the path \"\" is empty",
                          LogModule::Coreplay);
        return;
    }
    // Binary mode keeps each line end a single byte on every platform, and the set iterates in
    // sorted order, so equal sets give equal files.
    std::ofstream out(logPath, std::ios::binary | std::ios::trunc);
    for (const std::string& key : collected) out << key << "\n";
    // Closing flushes the buffer, so the test below catches a failed open, a failed write and an
    // error that shows only at the flush.
    out.close();
    if (!out) {
        LogUtil::LogErrorFormat("[ShaderCollector] the shader keys could not be written to {0}", LogModule::Coreplay,
                                logPath);
        return;
    }
    engine::Log::Info(engine::Format("[ShaderCollector] {0} shader keys written to {1}", collected.size(), logPath));
}

} // namespace game
