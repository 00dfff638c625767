// The theme page's scrolling grid: cells made from the cell template on first use and recycled as
// they scroll out, each filled by its position in the theme list.
#pragma once

#include <memory>
#include <string>

#include "engine/assets/Prefab.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RecyclingListView.h"

namespace game {

class ThemeScroll : public engine::Behaviour {
public:
    static constexpr const char* ThemeItemBundle = "theme/prefabs";

    engine::Ref<engine::RecyclingGridView> loopGridView;
    engine::Ref<engine::CanvasGroup> canvasGroup;
    std::string themeItemName;
    bool IsInitCalled = false;

    // Only the first call acts.
    void Init();
    void Show(bool InShown);
    void MoveToTop();
    void Reset();

    void Awake() override;
    void OnDestroy() override;
    const char* TypeName() const override { return "ThemeScroll"; }
    static void RegisterType();

private:
    std::shared_ptr<engine::Prefab> cellTemplate_;
};

} // namespace game
