#include "tests/layers/LayerRules.h"

namespace game {
namespace {

bool StartsWith(std::string_view text, std::string_view prefix) {
    return text.substr(0, prefix.size()) == prefix;
}

// The folders of a module in their order: each folder's product code may include the layers
// below the module and the module's folders up to its own.
void AddFolders(std::vector<LayerRule>& rules, const std::vector<std::string>& below,
                const std::string& module, const std::vector<std::string>& folders) {
    std::vector<std::string> allowed = below;
    for (const std::string& folder : folders) {
        allowed.push_back(module + folder + "/");
        rules.push_back({module + folder + "/", allowed, true});
    }
}

} // namespace

const std::vector<std::string>& LayerRules::FrameworkFolders() {
    static const std::vector<std::string> folders = {"log",          "util",   "core", "save", "time",
                                                     "localization", "device", "net",  "ui"};
    return folders;
}

const std::vector<std::string>& LayerRules::BundleFolders() {
    static const std::vector<std::string> folders = {"settings", "lists", "load", "remote"};
    return folders;
}

const std::vector<std::string>& LayerRules::ShellFolders() {
    // The shared events and the ports first; the screens' base before the render helpers that
    // watch it; the start-up before the settings screens, which use its focus control and links.
    static const std::vector<std::string> folders = {"events", "ads",    "audio",  "tween",
                                                     "ui",     "render", "launch", "settings"};
    return folders;
}

const std::vector<std::string>& LayerRules::CoreplayFolders() {
    // The board model and its rules first; the level files and the level flow (the controller, the
    // saved attempt) on the board; the board's views on the flow; the level screens on the views.
    static const std::vector<std::string> folders = {"model", "level", "view", "ui"};
    return folders;
}

const std::vector<std::string>& LayerRules::ServicesFolders() {
    // The backend (sign-up, crash reports, remote configuration) first; the analytics report
    // through it; the ad policy logs through both; the notifications stand alone; the start-up's
    // ports stand on all of them.
    static const std::vector<std::string> folders = {"backend", "analytics", "ads", "notify", "startup"};
    return folders;
}

const std::vector<std::string>& LayerRules::MetaFolders() {
    // The themes and the gold box stand on the player's assets and the islands;
    // the puzzle's link on all of them; the shop and the home screen on the link.
    static const std::vector<std::string> folders = {"assets", "island", "theme", "reward", "link", "shop", "home"};
    return folders;
}

namespace {

// Each layer may include itself and every layer below it.
std::vector<LayerRule> MakeOrder() {
    const std::vector<std::string> chain = {
        "engine/",     "sdk/",           "game/framework/", "game/assetbundles/",
        "game/shell/", "game/coreplay/", "game/meta/",      "game/services/",
        "app/"};
    std::vector<LayerRule> rules;
    for (size_t i = 0; i < chain.size(); ++i)
        rules.push_back({chain[i], std::vector<std::string>(chain.begin(), chain.begin() + i + 1)});
    rules.push_back({"tools/", {"engine/", "sdk/", "game/", "tools/"}});
    AddFolders(rules, {"engine/", "sdk/"}, "game/framework/", LayerRules::FrameworkFolders());
    AddFolders(rules, {"engine/", "sdk/", "game/framework/"}, "game/assetbundles/", LayerRules::BundleFolders());
    AddFolders(rules, {"engine/", "sdk/", "game/framework/", "game/assetbundles/"}, "game/shell/",
               LayerRules::ShellFolders());
    AddFolders(rules, {"engine/", "sdk/", "game/framework/", "game/assetbundles/", "game/shell/"}, "game/coreplay/",
               LayerRules::CoreplayFolders());
    AddFolders(rules,
               {"engine/", "sdk/", "game/framework/", "game/assetbundles/", "game/shell/", "game/coreplay/"},
               "game/meta/", LayerRules::MetaFolders());
    AddFolders(rules,
               {"engine/", "sdk/", "game/framework/", "game/assetbundles/", "game/shell/", "game/coreplay/",
                "game/meta/"},
               "game/services/", LayerRules::ServicesFolders());
    return rules;
}

} // namespace

const std::vector<LayerRule>& LayerRules::Order() {
    static const std::vector<LayerRule> order = MakeOrder();
    return order;
}

bool LayerRules::IsTestCode(std::string_view path) {
    constexpr std::string_view kTestSuffix = "_test.cpp";
    const bool testFile =
        path.size() >= kTestSuffix.size() && path.substr(path.size() - kTestSuffix.size()) == kTestSuffix;
    return testFile || StartsWith(path, "testing/") || path.find("/testing/") != std::string_view::npos;
}

const LayerRule* LayerRules::RuleFor(std::string_view path, bool testCode) const {
    const LayerRule* best = nullptr;
    for (const LayerRule& rule : rules_) {
        if (testCode && rule.productOnly) continue;
        if (StartsWith(path, rule.folder) && (best == nullptr || rule.folder.size() > best->folder.size()))
            best = &rule;
    }
    return best;
}

std::optional<std::string> LayerRules::Violation(std::string_view source, std::string_view include) const {
    const bool testCode = IsTestCode(source);
    const LayerRule* rule = RuleFor(source, testCode);
    if (rule == nullptr) return std::nullopt;
    if (!testCode && IsTestCode(include))
        return std::string(source) + " is product code and includes the test support " + std::string(include);
    if (testCode && StartsWith(include, "tools/")) return std::nullopt;
    for (const std::string& allowed : rule->includes) {
        if (StartsWith(include, allowed)) return std::nullopt;
    }
    // Includes that name no folder of the tree (a library's own headers) are not the table's.
    bool inTree = false;
    for (const LayerRule& other : rules_)
        inTree = inTree || StartsWith(include, other.folder);
    if (!inTree && !StartsWith(include, "game/") && !StartsWith(include, "tests/")) return std::nullopt;
    return std::string(source) + " (" + rule->folder + ") includes " + std::string(include) +
           ", which is not below it in the layer order";
}

} // namespace game
