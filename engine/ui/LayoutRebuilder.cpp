#include "engine/ui/LayoutRebuilder.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "engine/core/Transform.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/UISystem.h"

namespace engine {
namespace {

// Levels from root down to t; -1 when t is not inside root's tree.
int DepthBelow(const Transform* t, const Transform* root) {
    int depth = 0;
    for (; t != nullptr; t = t->parent(), ++depth)
        if (t == root) return depth;
    return -1;
}

} // namespace

void LayoutRebuilder::Track(Behaviour& layout, bool& registered, bool enabled) {
    if (enabled == registered) return;
    UISystem* ui = enabled ? UISystem::Current() : UISystem::Find();
    if (ui == nullptr) return;
    registered = enabled;
    if (enabled)
        ui->RegisterLayout(&layout);
    else
        ui->UnregisterLayout(&layout);
}

void LayoutRebuilder::Rebuild(Transform* root) {
    const UISystem* ui = UISystem::Find();
    if (root == nullptr || ui == nullptr || ui->layouts().empty()) return;
    std::vector<std::pair<int, ContentSizeFitter*>> fitters;
    std::vector<std::pair<int, LayoutGroup*>> groups;
    for (Behaviour* layout : ui->layouts()) {
        if (!layout->isActiveAndEnabled()) continue;
        const int depth = DepthBelow(layout->transform(), root);
        if (depth < 0) continue;
        if (auto* f = dynamic_cast<ContentSizeFitter*>(layout))
            fitters.emplace_back(depth, f);
        else if (auto* g = dynamic_cast<LayoutGroup*>(layout))
            groups.emplace_back(depth, g);
    }
    if (fitters.empty() && groups.empty()) return;
    // A fitter reads the sizes below it, so deeper ones go first; a group places its children, so
    // shallower ones go first. Layouts in separate branches do not touch each other.
    std::stable_sort(fitters.begin(), fitters.end(), [](const auto& a, const auto& b) { return a.first > b.first; });
    std::stable_sort(groups.begin(), groups.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    // Sizes go up, positions come down; a second round settles sizes that depend on widths the
    // groups gave (wrapped text).
    for (int round = 0; round < 2; ++round) {
        for (const auto& [depth, f] : fitters)
            f->Fit();
        for (const auto& [depth, g] : groups)
            g->SetLayout();
    }
}

} // namespace engine
