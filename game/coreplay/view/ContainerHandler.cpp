/*
 * Runs one bolt of the board: binds a pooled clone to its ContainerData, turns taps into select,
 * cancel or pour, and passes data changes on to its ContainerView. Get takes a clone and
 * Initialize subscribes it to the data; Release undoes both and must run while that data still
 * lives. The bolts share one selection, curContainerHander, so the meaning of a tap depends on
 * which bolt was tapped before. A pour is decided by CoreplayMgr first and animated afterwards,
 * which splits a win into a data step at the start and a screen step at the end. Pool, templates
 * and advert slot outlast a single board and go in Dispose.
 */
#include "game/coreplay/view/ContainerHandler.h"

#include "engine/assets/Prefab.h"
#include "engine/assets/TypeRegistration.h"
#include "engine/assets/TypeRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Selectable.h"
#include "game/assetbundles/load/LocalAssetBundleMgr.h"
#include "game/assetbundles/settings/LocalAssetKeys.h"
#include "game/coreplay/level/CoreplayEventHub.h"
#include "game/coreplay/level/CoreplayMgr.h"
#include "game/coreplay/model/ContainerData.h"
#include "game/coreplay/view/BoardFeedback.h"
#include "game/coreplay/view/ContainerView.h"
#include "game/framework/log/LogUtil.h"
#include "game/framework/util/CloneObjectPool.h"

namespace game {
namespace {

// The bolt pool with its template, and the one advert slot with its template.
struct HandlerShared {
    // The pool is built on the raw pointer of this prefab, so this hold must last as long as the
    // pool does.
    std::shared_ptr<engine::Prefab> containerAsset;
    std::unique_ptr<CloneObjectPool> containerPool;
    std::shared_ptr<engine::Prefab> adAsset;
    // Reads as empty once the slot has died with the board it sat on; Get then makes a new one
    // from adAsset.
    engine::Ref<engine::GameObject> adContainerItem;
};
HandlerShared& Shared() {
    static HandlerShared shared;
    return shared;
}

void Raise(CoreplayEvent InEvent) { CoreplayEventHub::Instance().Trigger(InEvent); }

} // namespace

// Makes the pool on first use. When the template fails to load it returns null and stores no pool,
// so the next call tries again.
CloneObjectPool* ContainerHandler::Pool() {
    HandlerShared& shared = Shared();
    if (!shared.containerPool) {
        shared.containerAsset = LocalAssetBundleMgr::LoadAssetSync<engine::Prefab>(LocalAssetKeys::Container);
        if (!shared.containerAsset) return nullptr;
        CloneObjectPool::Init();
        shared.containerPool = std::make_unique<CloneObjectPool>(shared.containerAsset.get(), POOL_CAPACITY);
    }
    return shared.containerPool.get();
}

ContainerHandler* ContainerHandler::Get(engine::Transform* InParent, ContainerData* InContainerData,
                                        engine::Transform* InNutTransform) {
    CloneObjectPool* pool = Pool();
    if (pool == nullptr) return nullptr;
    HandlerShared& shared = Shared();
    // The slot is made along with a bolt, under that bolt's parent, and starts hidden. If its
    // template is absent the bolt is still handed out.
    if (!shared.adContainerItem) {
        if (!shared.adAsset)
            shared.adAsset = LocalAssetBundleMgr::LoadAssetSync<engine::Prefab>(LocalAssetKeys::ADContainer);
        if (shared.adAsset) {
            engine::GameObject* ad = engine::Instantiate(shared.adAsset.get(), InParent);
            if (ad != nullptr) ad->SetActive(false);
            shared.adContainerItem = ad;
        }
    }
    engine::GameObject* go = pool->Get(InParent);
    if (go == nullptr) return nullptr;
    auto* handler = go->GetComponent<ContainerHandler>();
    if (handler == nullptr || !handler->m_ContainerView) {
        LogUtil::LogError("ContainerHandler.Get the bolt template has no ContainerHandler", LogModule::Coreplay);
        pool->Recycle(go);
        return nullptr;
    }
    handler->Initialize(InContainerData, InNutTransform);
    go->SetActive(true);
    return handler;
}

// InContainerData must not be null. Both subscriptions hold this handler, so Release has to remove
// them before the clone serves another bolt; otherwise the old data would go on redrawing it.
void ContainerHandler::Initialize(ContainerData* InContainerData, engine::Transform* InNutTransform) {
    containerData = InContainerData;
    containerData->OnCapacityChanged += engine::Action<int32_t>::Bind<&ContainerHandler::OnCapacityChanged>(this);
    containerData->OnDataDirty += engine::Action<ContainerData*>::Bind<&ContainerHandler::UpdateDataDirty>(this);
    m_ContainerView->Initialize(InContainerData, InNutTransform);
    // Capacity 0 marks the bolt that shows the advert slot. One slot object serves the whole
    // board.
    if (containerData->Capacity == 0) {
        if (engine::GameObject* ad = Shared().adContainerItem.Get()) {
            ad->SetActive(true);
            m_ContainerView->AddADItem(ad);
        }
    }
}

void ContainerHandler::UpdateDataDirty(ContainerData* InData) { m_ContainerView->UpdateFillerViews(InData); }

// Going from 0 to 1, for example, hides the advert slot and then updates the model for 1. A change
// back to 0 does not show the slot again; that happens in Initialize.
void ContainerHandler::OnCapacityChanged(int32_t InCapacity) {
    if (InCapacity != 0) {
        if (engine::GameObject* ad = Shared().adContainerItem.Get()) ad->SetActive(false);
    }
    m_ContainerView->UpdateModel(InCapacity);
}

// Acts on the press, not on the release. The press reaches this handler directly, so the button's
// interactable state is checked by hand; this keeps a bolt from being tapped while its nuts still
// drop in.
void ContainerHandler::OnPointerDown(engine::PointerEventData& /*e*/) {
    const engine::Selectable* button = m_ContainerView ? m_ContainerView->m_ClickHandler.Get() : nullptr;
    if (button == nullptr || !button->IsInteractable()) return;
    OnClickDown();
}

// With bolts 1_1 and 2_2_1 of three places, a tap on the second selects it and a tap on the first
// then pours the 1 across. With nothing selected, an empty or completed bolt ignores the tap and
// raises no event. A second tap on the selected bolt, or a tap on a completed one, just cancels.
void ContainerHandler::OnClickDown() {
    if (containerData == nullptr) return;
    ContainerHandler* selected = curContainerHander.Get();
    if (selected == nullptr) {
        if (containerData->IsEmpty() || containerData->IsComplete) return;
        SelectCurContainer(this);
        Raise(CoreplayEvent::ContainerSelect);
        return;
    }
    if (selected == this || containerData->IsComplete) {
        UnselectCurContainer();
        Raise(CoreplayEvent::ContainerCancelSelect);
        return;
    }
    ContainerData* source = selected->containerData;
    const PourAnswer answer = CoreplayMgr::Instance().Pour(source->Index, containerData->Index);
    if (answer.Moved > 0) {
        // Comes before PourTo so that the touch mask is already held when the end action gives it
        // back.
        OnPourStart(answer);
        selected->m_ContainerView->PourTo(source, containerData, m_ContainerView.Get(), answer.Moved,
                                          engine::Action<>::Bind<&ContainerHandler::OnPourEnd>(this));
        // Cleared without Unselect, because the lifted nuts leave with the pour and must not drop
        // back.
        curContainerHander = nullptr;
        Raise(CoreplayEvent::ContainerPour);
        return;
    }
    // A refused pour raises ContainerCancelSelect first and, if this bolt has nuts,
    // ContainerSelect after it.
    UnselectCurContainer();
    Raise(CoreplayEvent::ContainerCancelSelect);
    // A bolt that cannot take the nuts takes the selection, but only when it has nuts to lift.
    if (containerData->IsEmpty()) return;
    SelectCurContainer(this);
    Raise(CoreplayEvent::ContainerSelect);
}

void ContainerHandler::OnPourStart(const PourAnswer& InAnswer) {
    if (!InAnswer.Won) return;
    CoreplayMgr::Instance().OnDataWin();
    BoardFeedback::AddTouchMask();
}

// Runs on the receiving bolt, as the end action given to PourTo. The screen side of the win waits
// until here so that the nuts are seen to land first.
void ContainerHandler::OnPourEnd() {
    CoreplayMgr& mgr = CoreplayMgr::Instance();
    if (!mgr.CheckWin()) return;
    mgr.OnUIWin();
    BoardFeedback::RemoveTouchMask();
}

// A bolt without nuts has nothing to play and reports its end at once. The board can therefore
// count one end per bolt: three bolts, one of them empty, still give 3.
void ContainerHandler::PlayFadeInAni(bool InPlaySound, engine::Action<> InOnEndAction) {
    if (containerData != nullptr && !containerData->IsEmpty()) {
        m_ContainerView->PlayFadeInAni(containerData->Capacity, InPlaySound, std::move(InOnEndAction));
    } else if (InOnEndAction) {
        InOnEndAction();
    }
}

void ContainerHandler::SelectCurContainer(ContainerHandler* InHandler) {
    curContainerHander = InHandler;
    InHandler->m_ContainerView->Select(InHandler->containerData->Capacity);
    BoardFeedback::PlaySound(SoundId::nut_up);
}

// Lets the nuts back down through the view. It raises no event; OnClickDown does that after the
// call.
void ContainerHandler::UnselectCurContainer() {
    ContainerHandler* selected = curContainerHander.Get();
    if (selected == nullptr) return;
    selected->m_ContainerView->Unselect();
    curContainerHander = nullptr;
}

// Drops the selection without Unselect: the nuts are redrawn from the data, and no event is
// raised.
void ContainerHandler::ResetCurContainer() {
    ContainerHandler* selected = curContainerHander.Get();
    if (selected == nullptr) return;
    if (selected->containerData != nullptr) selected->m_ContainerView->UpdateFillerViews(selected->containerData);
    curContainerHander = nullptr;
}

bool ContainerHandler::IsPouring() const {
    return m_ContainerView && (m_ContainerView->IsPouringIn() || m_ContainerView->IsPouringOut());
}

int32_t ContainerHandler::MaxCapacity() const { return containerData != nullptr ? containerData->MaxCapacity : 0; }

int32_t ContainerHandler::FillerCount() const {
    return containerData != nullptr ? static_cast<int32_t>(containerData->fillers.size()) : 0;
}

void ContainerHandler::SetAdapt(const glm::vec2& InAnchorPos, float InSizeScale) {
    m_ContainerView->SetAdapt(InAnchorPos, InSizeScale);
}

glm::vec3 ContainerHandler::GetFirstFillerViewPosition() const { return m_ContainerView->GetFirstFillerViewPosition(); }

glm::vec3 ContainerHandler::GetBottomSlotPosition() const { return m_ContainerView->GetBottomSlotPosition(); }

void ContainerHandler::CancelFlyEffect() { m_ContainerView->CancelFlyEffect(); }

void ContainerHandler::SetLevelTwoSelectState() {
    ContainerHandler* selected = curContainerHander.Get();
    if (selected == nullptr || selected == this || containerData == nullptr || selected->containerData == nullptr) {
        ResetSelectState();
        return;
    }
    const ContainerData& mine = *containerData;
    const ContainerData& theirs = *selected->containerData;
    // The last filler is the top nut. Against a selected bolt topped by 2, a bolt 2_2 with room
    // left shows yes and 2_1 shows no. The emptiness tests stand first because back() on an empty
    // list is undefined.
    const bool yes = mine.IsEmpty() ||
                     (!mine.IsFull() && !theirs.IsEmpty() && mine.fillers.back() == theirs.fillers.back());
    if (m_YesImgObj) m_YesImgObj->SetActive(yes);
    if (m_NoImgObj) m_NoImgObj->SetActive(!yes);
}

void ContainerHandler::ResetSelectState() {
    if (m_YesImgObj) m_YesImgObj->SetActive(false);
    if (m_NoImgObj) m_NoImgObj->SetActive(false);
}

// Moves the yes and no marks to another layer, keeping their place on screen. Marks already lifted
// are dropped first; otherwise their position in the old layer would be stored as their home.
void ContainerHandler::LiftMarks(engine::Transform* InLayer) {
    DropMarks();
    if (InLayer == nullptr) return;
    const engine::Ref<engine::GameObject> marks[2] = {m_YesImgObj, m_NoImgObj};
    for (int i = 0; i < 2; ++i) {
        engine::GameObject* mark = marks[i].Get();
        if (mark == nullptr) continue;
        const engine::RectTransform* rect = mark->transform()->AsRect();
        markHomes_[i] = rect != nullptr ? rect->anchoredPosition3D() : mark->transform()->localPosition();
        mark->transform()->SetParent(InLayer, true);
    }
    marksLifted_ = true;
}

void ContainerHandler::DropMarks() {
    if (!marksLifted_) return;
    marksLifted_ = false;
    const engine::Ref<engine::GameObject> marks[2] = {m_YesImgObj, m_NoImgObj};
    for (int i = 0; i < 2; ++i) {
        engine::GameObject* mark = marks[i].Get();
        if (mark == nullptr) continue;
        mark->transform()->SetParent(transform(), false);
        // Keeping the place on screen during the lift can change the local scale, so it is set
        // back; the marks' scale at home is taken to be 1.
        mark->transform()->SetLocalScale(glm::vec3(1.0f));
        if (engine::RectTransform* rect = mark->transform()->AsRect()) {
            rect->SetAnchoredPosition3D(markHomes_[i]);
        } else {
            mark->transform()->SetLocalPosition(markHomes_[i]);
        }
    }
}

// The marks come home first, or they would stay behind in the layer while their bolt returns to
// the pool. A null containerData afterwards makes a late tap do nothing.
void ContainerHandler::Release() {
    DropMarks();
    if (containerData != nullptr) {
        containerData->OnCapacityChanged -= engine::Action<int32_t>::Bind<&ContainerHandler::OnCapacityChanged>(this);
        containerData->OnDataDirty -= engine::Action<ContainerData*>::Bind<&ContainerHandler::UpdateDataDirty>(this);
    }
    containerData = nullptr;
    // A recycled bolt left selected would become the source of the next tap's pour.
    if (curContainerHander.Get() == this) curContainerHander = nullptr;
    m_ContainerView->Release();
    gameObject()->SetActive(false);
    if (CloneObjectPool* pool = Shared().containerPool.get()) {
        pool->Recycle(gameObject());
    } else {
        engine::Destroy(gameObject());
    }
}

// Clears what the bolts share between two boards but keeps the pool and templates, so that a
// rebuild can reuse its clones.
void ContainerHandler::ReleaseStaticContainer() {
    if (engine::GameObject* ad = Shared().adContainerItem.Get()) ad->SetActive(false);
    curContainerHander = nullptr;
    ContainerView::ReleaseStaticCount();
}

// The pool goes before its template, which it points to. Templates are given back only if they
// were loaded, so a second call does nothing, and a later Get builds everything again.
void ContainerHandler::Dispose() {
    HandlerShared& shared = Shared();
    if (shared.containerPool) {
        shared.containerPool->Clear();
        shared.containerPool.reset();
    }
    // The slot may already have gone with the board it sat on; destroy it only while it lives.
    if (shared.adContainerItem) engine::Destroy(shared.adContainerItem.Get());
    shared.adContainerItem = nullptr;
    if (shared.containerAsset) LocalAssetBundleMgr::ReleaseAsset(LocalAssetKeys::Container.key, false);
    if (shared.adAsset) LocalAssetBundleMgr::ReleaseAsset(LocalAssetKeys::ADContainer.key, false);
    shared.containerAsset.reset();
    shared.adAsset.reset();
    curContainerHander = nullptr;
}

engine::GameObject* ContainerHandler::ADContainerItem() { return Shared().adContainerItem.Get(); }

// Counting does not create the pool; without one the answer is 0.
int32_t ContainerHandler::PoolCountActive() {
    return Shared().containerPool ? Shared().containerPool->CountActive() : 0;
}
int32_t ContainerHandler::PoolCountAll() { return Shared().containerPool ? Shared().containerPool->CountAll() : 0; }

// Get refuses a clone whose m_ContainerView is unset, while the two marks may be missing, since
// their uses test for them.
void ContainerHandler::RegisterType() {
    engine::TypeRegistry::Register<ContainerHandler>("ContainerHandler")
        .Reference("m_ContainerView", &ContainerHandler::m_ContainerView)
        .Reference("m_NoImgObj", &ContainerHandler::m_NoImgObj)
        .Reference("m_YesImgObj", &ContainerHandler::m_YesImgObj);
}

} // namespace game
