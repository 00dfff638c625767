/*
 * Paints one grid cell from itemUIData and turns taps into a tip, a purchase, a download or a
 * selection. Init has the bag controller fill itemUIData for an index; the drawing methods then
 * read that copy alone, so a change of state must be written there before redrawing. A tap that
 * succeeds on either button ends in SelectItem, which informs the bag controller, the previously
 * selected cell and the event hub. The cell also owns one hold on a thumbnail bundle, named by
 * curBgThumbKey, and must give it back.
 */
#include "game/meta/theme/ThemeItem.h"

#include "engine/assets/TypeRegistration.h"
#include "engine/assets/TypeRegistry.h"
#include "engine/core/Seam.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"
#include "engine/text/Format.h"
#include "game/assetbundles/load/RemoteAssetBundleMgr.h"
#include "game/coreplay/level/CoreplayMgr.h"
#include "game/framework/localization/LocalizationManager.h"
#include "game/meta/assets/MetaPorts.h"
#include "game/meta/assets/PlayerAssetMgr.h"
#include "game/meta/theme/ThemeBgDownloader.h"
#include "game/meta/theme/ThemeMgr.h"
#include "game/shell/events/GameEventHub.h"
#include "game/shell/ui/GlobalTip.h"
#include "game/shell/ui/UIManager.h"

namespace game {
namespace {

constexpr float kTipPosY = -150.0f;

void Show(const engine::Ref<engine::GameObject>& InObj, bool InShown) {
    if (InObj) InObj->SetActive(InShown);
}

} // namespace

// InIndex is used just to fill itemUIData and is not kept. The data has to be filled before the
// two drawing calls, which read it.
void ThemeItem::Init(int32_t InIndex, ThemeBagCtrl& InDataMgr, engine::RecyclingGridView* InGrid) {
    dataMgr = &InDataMgr;
    gridView = InGrid;
    dataMgr->RefreshBagItemUIData(InIndex, itemUIData);
    if (selectBtn) selectBtn->SetClickEvent(engine::Action<>::Bind<&ThemeItem::OnSelectBtnClick>(this));
    if (coinBtn) coinBtn->SetClickEvent(engine::Action<>::Bind<&ThemeItem::OnCoinBtnClick>(this));
    LoadPreviewThumb();
    CheckShowSelectedUI();
}

// Redraws from the itemUIData already held; it does not ask dataMgr for newer data.
void ThemeItem::RefreshUI() {
    LoadPreviewThumb();
    CheckShowSelectedUI();
}

bool ThemeItem::CanObtainByCoin() const {
    return !itemUIData.locked && !itemUIData.obtained && itemUIData.obtainWay == BgObtainWay::Coin;
}

void ThemeItem::ShowNormalStateUI() {
    if (previewImg) previewImg->SetColor({1.0f, 1.0f, 1.0f, 1.0f});
    Show(levelTextObj, itemUIData.locked);
    // unlockLevel counts levels played, so the level to show is one higher: a value of 5 is shown
    // as 6.
    if (itemUIData.locked && levelText) levelText->ChangeFormatValue({std::to_string(itemUIData.unlockLevel + 1)});
    // An unbought coin theme keeps the locked look even though no level holds it back, so this
    // condition is wider than the one for the level text.
    Show(lockedStateObj, itemUIData.locked || (!itemUIData.obtained && itemUIData.obtainWay == BgObtainWay::Coin));
    const bool buyable = CanObtainByCoin();
    if (coinBtn) coinBtn->gameObject()->SetActive(buyable);
    if (buyable && coinBtnText) coinBtnText->SetText(std::to_string(itemUIData.cost));
}

void ThemeItem::LoadPreviewThumb() {
    ShowNormalStateUI();
    engine::Image* image = previewImg.Get();
    // The image is hidden while the thumbnail is swapped, so the picture of the cell's former
    // theme does not show during the load.
    if (image != nullptr) image->gameObject()->SetActive(false);
    const std::string key = ThemeBgDownloader::GetGameBgThumbAddress(itemUIData.id);
    const auto texture = RemoteAssetBundleMgr::LoadAssetSync<engine::Texture2D>(key, ThemeBgDownloader::GameBgThumb);
    if (image != nullptr) {
        if (texture) image->SetSprite(engine::Sprite::Create(texture));
        image->gameObject()->SetActive(true);
    }
    // The new hold comes before the old one goes: a cell shown again with the same theme keeps
    // its bundle loaded.
    if (!curBgThumbKey.empty()) RemoteAssetBundleMgr::ReleaseAsset(curBgThumbKey, false);
    curBgThumbKey = texture ? key : std::string();
    // A load that gave no texture is released here at once. curBgThumbKey is already empty by
    // then, so neither the next load nor OnDestroy releases that key again.
    if (!texture) RemoteAssetBundleMgr::ReleaseAsset(key, false);
}

void ThemeItem::CheckShowSelectedUI() {
    Show(selectedStateObj, itemUIData.selected);
    Show(borderObj, !itemUIData.selected);
}

// The lock is tested first, then ownership, then the price. A theme that is unlocked, not owned
// and not sold for coins falls through, and the tap does nothing.
void ThemeItem::OnSelectBtnClick() {
    if (itemUIData.locked) {
        const std::string tip =
            engine::Format(LocalizationManager::Instance().GetText("theme_unlock_item_tips"), itemUIData.unlockLevel + 1);
        if (GlobalTip* global = GlobalTip::Instance()) global->ShowTipByPosY(tip, kTipPosY);
        return;
    }
    if (itemUIData.obtained) {
        SelectWhenDownloaded();
        return;
    }
    if (itemUIData.obtainWay == BgObtainWay::Coin) OnCoinBtnClick();
}

void ThemeItem::SelectWhenDownloaded() {
    if (ThemeBgDownloader::CheckHasDownloadThemeBg(itemUIData.id)) {
        SelectItem();
        return;
    }
    // The callback may run long after this call, so it holds a Ref that it tests for null instead
    // of a bare this pointer, and its own copy of the id.
    engine::Ref<ThemeItem> self(this);
    const int32_t id = itemUIData.id;
    ThemeBgDownloader::DownloadWindowPop(id, [self, id] {
        // The cell may show another theme by the time the download is done.
        if (ThemeItem* item = self.Get(); item != nullptr && item->itemUIData.id == id) item->SelectItem();
    });
}

void ThemeItem::OnCoinBtnClick() {
    // The select button leads here too, so the state is checked again before coins are touched.
    if (!CanObtainByCoin()) return;
    PlayerAssetMgr& assets = PlayerAssetMgr::Instance();
    // The exact price is enough: with a cost of 500, holding 499 opens the shop and holding 500
    // goes on to the purchase.
    if (assets.GetAssetCount(AssetType::GoldCoin) < itemUIData.cost) {
        UIManager::Instance()->Open(UIView::ShopPage, UIView::None, {}, true);
        return;
    }
    // Only coins actually spent buy the theme.
    if (!assets.UseAsset(AssetType::GoldCoin, itemUIData.cost)) return;
    GameEventHub::Instance().Trigger(GameEvent::UpdateAssetText, AssetType::GoldCoin);
    ObtainItemByCoin();
}

void ThemeItem::ObtainItemByCoin() {
    ThemeMgr& themes = ThemeMgr::Instance();
    const bool newly = themes.ObtainTheme(itemUIData.id);
    // Ownership is read back from the record because newly is also false for a theme that was
    // owned already; such a theme still has to show as obtained.
    itemUIData.obtained = themes.CheckThemeItemObtained(itemUIData.id);
    // The coins and the theme they bought are kept together at once.
    PlayerAssetMgr::Instance().dataCtrl().ImmediateSave();
    themes.themeDataCtrl->ImmediateSave();
    // Logged for a first purchase only, so obtaining an owned theme again adds no second entry.
    if (newly) engine::Seam<MetaAnalyticsPort>::Get().LogUnlockThemeByCoin(CoreplayMgr::Instance().CurLevelIndex(), itemUIData.id);
    if (!itemUIData.obtained) return;
    // These lines bring the cell to its owned look by hand, without loading the thumbnail again as
    // RefreshUI would.
    if (coinBtn) coinBtn->gameObject()->SetActive(false);
    Show(lockedStateObj, false);
    if (previewImg) previewImg->SetColor({1.0f, 1.0f, 1.0f, 1.0f});
    SelectWhenDownloaded();
}

void ThemeItem::SelectItem() {
    if (dataMgr == nullptr) return;
    // The value -1 stands for no earlier selection and is kept unless the bag controller writes an
    // index.
    int32_t last = -1;
    if (dataMgr->SelectItem(itemUIData, last)) {
        engine::GameObject* shown = gridView && last >= 0 ? gridView->GetShownItemByIndex(last) : nullptr;
        // The earlier cell may have scrolled out of view, in which case the grid gives no object
        // and there is nothing to redraw. It can also be this very cell, whose selected state must
        // not be cleared.
        if (ThemeItem* previous = shown != nullptr ? shown->GetComponent<ThemeItem>() : nullptr;
            previous != nullptr && previous != this) {
            previous->itemUIData.selected = false;
            previous->CheckShowSelectedUI();
        }
        GameEventHub::Instance().Trigger(GameEvent::ThemeSelected);
    }
    // Runs after a refused selection as well, so the marks agree with itemUIData either way.
    CheckShowSelectedUI();
}

// Gives back the cell's last hold; clearing the key keeps a second call from releasing it twice.
void ThemeItem::OnDestroy() {
    if (!curBgThumbKey.empty()) RemoteAssetBundleMgr::ReleaseAsset(curBgThumbKey, false);
    curBgThumbKey.clear();
}

void ThemeItem::RegisterType() {
    engine::TypeRegistry::Register<ThemeItem>("ThemeItem")
        .Reference("levelTextObj", &ThemeItem::levelTextObj)
        .Reference("lockedStateObj", &ThemeItem::lockedStateObj)
        .Reference("selectedStateObj", &ThemeItem::selectedStateObj)
        .Reference("selectBtn", &ThemeItem::selectBtn)
        .Reference("coinBtn", &ThemeItem::coinBtn)
        .Reference("previewImg", &ThemeItem::previewImg)
        .Reference("coinBtnText", &ThemeItem::coinBtnText)
        .Reference("levelText", &ThemeItem::levelText)
        .Reference("borderObj", &ThemeItem::borderObj);
}

} // namespace game
