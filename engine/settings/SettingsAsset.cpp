/*
 * Finds the resources folder and reads named JSON objects from it. The folder is worked out again
 * on each load, so a newly set root applies from the next one. Failures come back as empty
 * optionals rather than exceptions from the parser.
 */
#include "engine/settings/SettingsAsset.h"

#include <filesystem>
#include <fstream>
#include <sstream>

#include "engine/log/Log.h"

namespace engine {

namespace {

std::string& Root() {
    static std::string root;
    return root;
}

std::string ExecutableResources() {
    // The error_code overloads report failure through ec instead of throwing, so an unreadable
    // link or absent folder just leads to the next choice.
    std::error_code ec;
    // On Linux this link points at the running executable, so the result does not depend on the
    // working directory.
    const auto exe = std::filesystem::read_symlink("/proc/self/exe", ec);
    if (ec) return {};
    const auto dir = exe.parent_path() / "resources";
    return std::filesystem::is_directory(dir, ec) ? dir.string() : std::string{};
}

} // namespace

std::string SettingsAsset::ResourcesRoot() {
    // An empty root means none was set, which is why ResetForTests only clears it.
    if (!Root().empty()) return Root();
    if (auto beside = ExecutableResources(); !beside.empty()) return beside;
#ifdef HEXISLE_BUILD_RESOURCES
    return HEXISLE_BUILD_RESOURCES;
#else
    return "resources";
#endif
}

void SettingsAsset::SetResourcesRoot(std::string root) {
    Root() = std::move(root);
}
void SettingsAsset::ResetForTests() {
    Root().clear();
}

std::optional<nlohmann::json> SettingsAsset::Load(std::string_view name) {
    const std::filesystem::path path = std::filesystem::path(ResourcesRoot()) / (std::string(name) + ".json");
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        Log::Error("Settings asset missing: " + path.string());
        return std::nullopt;
    }
    std::stringstream text;
    text << in.rdbuf();
    // The false turns parse exceptions off; bad text yields a discarded value, tested below.
    auto parsed = nlohmann::json::parse(text.str(), nullptr, false);
    if (parsed.is_discarded() || !parsed.is_object()) {
        Log::Error("Settings asset is not a JSON object: " + path.string());
        return std::nullopt;
    }
    return parsed;
}

std::optional<std::string> SettingsAsset::GetString(const nlohmann::json& settings, std::string_view field) {
    const auto it = settings.find(field);
    if (it == settings.end() || !it->is_string()) return std::nullopt;
    return it->get<std::string>();
}

} // namespace engine
