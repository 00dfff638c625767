// The layer order of the tree, as a table of folders and the folders their sources may include:
// engine <- sdk <- game/framework <- game/assetbundles <- game/shell <- game/coreplay <- game/meta
// <- game/services <- app; tools stand on the engine and the game. Inside each game module the
// product code of each folder stands only on the folders before it. Test code (a *_test.cpp file or a testing/ folder) answers to its module's rule and
// may also include tools/; product code never includes a testing/ folder.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace game {

struct LayerRule {
    std::string folder;                // a source path starting with this belongs to the layer
    std::vector<std::string> includes; // the path prefixes its sources may include
    bool productOnly = false;          // a folder's place inside its module: test code skips it
};

class LayerRules {
public:
    // The tree's own order.
    static const std::vector<LayerRule>& Order();
    // The folders of the modules whose folders stand in an order of their own, lowest first.
    static const std::vector<std::string>& FrameworkFolders();
    static const std::vector<std::string>& BundleFolders();
    static const std::vector<std::string>& ShellFolders();
    static const std::vector<std::string>& CoreplayFolders();
    static const std::vector<std::string>& MetaFolders();
    static const std::vector<std::string>& ServicesFolders();

    explicit LayerRules(std::vector<LayerRule> rules) : rules_(std::move(rules)) {}

    // Why `source` (a path from the tree's root) may not include `include` (a quoted include
    // path); empty when it may. A source outside every layer is not checked.
    std::optional<std::string> Violation(std::string_view source, std::string_view include) const;

    // Whether the path is test code: a *_test.cpp file or anything under a testing/ folder.
    static bool IsTestCode(std::string_view path);

private:
    const LayerRule* RuleFor(std::string_view path, bool testCode) const;

    std::vector<LayerRule> rules_;
};

} // namespace game
