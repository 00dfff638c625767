/*
 * Fills a recycling grid with theme cells. Init loads the cell prefab, gives the grid a way to
 * make cells from it and a callback that binds a cell to its list position; Show and MoveToTop
 * then work on that grid. The hold on the prefab's bundle lasts until OnDestroy.
 */
#include "game/meta/theme/ThemeScroll.h"

#include "engine/assets/TypeRegistry.h"
#include "engine/core/GameObject.h"
#include "game/assetbundles/load/LocalAssetBundleMgr.h"
#include "game/framework/log/LogUtil.h"
#include "game/meta/theme/ThemeBagCtrl.h"
#include "game/meta/theme/ThemeItem.h"

namespace game {

void ThemeScroll::Awake() {
    Reset();
}

void ThemeScroll::Reset() {
    if (!loopGridView) loopGridView = GetComponent<engine::RecyclingGridView>();
    if (!canvasGroup) canvasGroup = GetComponent<engine::CanvasGroup>();
}

void ThemeScroll::Init() {
    if (IsInitCalled) return;
    // Set before the checks below, so a call that finds no grid or prefab also counts as the one
    // that acts.
    IsInitCalled = true;
    engine::RecyclingGridView* grid = loopGridView.Get();
    if (grid == nullptr) return;
    cellTemplate_ = LocalAssetBundleMgr::LoadAssetSync<engine::Prefab>(ThemeItemBundle, themeItemName);
    if (!cellTemplate_) {
        LogUtil::LogError("ThemeScroll Init: no cell template " + themeItemName, LogModule::Theme);
        return;
    }
    // The grid's lambda shares ownership, so the prefab stays alive for it even after
    // cellTemplate_ is reset.
    const std::shared_ptr<engine::Prefab> prefab = cellTemplate_;
    grid->AddTemplate(themeItemName,
                      [prefab](engine::Transform* parent) { return engine::Instantiate(prefab.get(), parent); });
    const std::string name = themeItemName;
    ThemeBagCtrl& bag = ThemeBagCtrl::Instance();
    grid->InitGridView(bag.ItemCount(), [name](engine::RecyclingGridView& view, int32_t index, int32_t, int32_t) {
        engine::GameObject* cell = view.NewListViewItem(name);
        if (ThemeItem* item = cell != nullptr ? cell->GetComponent<ThemeItem>() : nullptr)
            item->Init(index, ThemeBagCtrl::Instance(), &view);
        return cell;
    });
}

void ThemeScroll::Show(bool InShown) {
    if (engine::CanvasGroup* group = canvasGroup.Get()) {
        group->SetAlpha(InShown ? 1.0f : 0.0f);
        group->SetBlocksRaycasts(InShown);
    }
    // Cells are refilled on showing, so changes made while the grid was invisible appear.
    if (InShown && loopGridView) loopGridView->RefreshAllShownItem();
}

void ThemeScroll::MoveToTop() {
    if (IsInitCalled && loopGridView) loopGridView->MovePanelToItemByRowColumn(0, 0, 0.0f, -59.0f);
}

void ThemeScroll::OnDestroy() {
    // Released only if the load succeeded, which is when cellTemplate_ is set.
    if (cellTemplate_) LocalAssetBundleMgr::ReleaseAsset(ThemeItemBundle, false);
    cellTemplate_.reset();
}

void ThemeScroll::RegisterType() {
    engine::TypeRegistry::Register<ThemeScroll>("ThemeScroll")
        .Reference("loopGridView", &ThemeScroll::loopGridView)
        .Reference("canvasGroup", &ThemeScroll::canvasGroup)
        .Field("themeItemName", &ThemeScroll::themeItemName);
}

} // namespace game
