/*
 * Loads the tip prefab, keeps one copy of it in a static reference and plays each message as a
 * tween sequence on that copy. CreateInstance must run first, since Instance() gives null until it
 * has succeeded. Between messages the copy is inactive and transparent: ShowTipByPosY wakes it,
 * and the sequence's completion hides it again. A new message replaces the one still playing, so
 * nothing queues.
 */
#include "game/shell/ui/GlobalTip.h"

#include "engine/assets/Prefab.h"
#include "engine/assets/TypeRegistration.h"
#include "engine/assets/TypeRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/tween/Tweens.h"
#include "game/assetbundles/load/LocalAssetBundleMgr.h"
#include "game/assetbundles/settings/LocalAssetKeys.h"
#include "game/framework/log/LogUtil.h"
#include "game/shell/ui/UIManager.h"

namespace game {

void GlobalTip::CreateInstance() {
    if (instance) return;
    const auto prefab = LocalAssetBundleMgr::LoadAssetSync<engine::Prefab>(LocalAssetKeys::GlobalTip);
    engine::GameObject* copy = prefab ? engine::Instantiate(prefab.get()) : nullptr;
    GlobalTip* tip = copy != nullptr ? copy->GetComponent<GlobalTip>() : nullptr;
    // A missing prefab and a prefab without a GlobalTip component both end here. The copy is
    // destroyed so that no unusable object stays in the scene, and since instance is still unset,
    // a later call tries again.
    if (tip == nullptr) {
        LogUtil::LogError("Error in GlobalTip. instance is null", LogModule::Coreplay);
        if (copy != nullptr) engine::Destroy(copy);
        return;
    }
    instance = tip;
    tip->SetUp();
}

void GlobalTip::SetUp() {
    engine::RectTransform* top = UIManager::Instance()->GetLayerRootTrans(UILayer::Top);
    auto* rt = dynamic_cast<engine::RectTransform*>(transform());
    if (top != nullptr) transform()->SetParent(top, false);
    if (rt != nullptr) {
        // Anchors at the parent's corners with zero offsets stretch the tip over the whole layer.
        rt->SetAnchorMin({0.0f, 0.0f});
        rt->SetAnchorMax({1.0f, 1.0f});
        rt->SetOffsetMin({0.0f, 0.0f});
        rt->SetOffsetMax({0.0f, 0.0f});
    }
    if (top != nullptr) {
        glm::vec3 p = transform()->position();
        p.z = top->position().z;
        transform()->SetPosition(p);
    }
    transform()->SetLocalScale({1.0f, 1.0f, 1.0f});
    if (m_CanvasGroup) m_CanvasGroup->SetAlpha(0.0f);
    gameObject()->SetActive(false);
}

void GlobalTip::ShowTipByPosY(const std::string& tip, float y) {
    gameObject()->SetActive(true);
    // The old sequence has to stop first, or its tweens would go on moving and fading the same
    // group under the new text.
    if (freeTipSequence) {
        freeTipSequence->Kill(false);
        freeTipSequence.reset();
    }
    engine::CanvasGroup* group = m_CanvasGroup.Get();
    if (group == nullptr) return;
    engine::Transform* moving = group->transform();
    const glm::vec3 p = moving->position();
    // World height is y divided by 100, so y = -300 puts the group at -3. The rise below starts
    // from the local position that results from this.
    moving->SetPosition({p.x, y / 100.0f, 0.0f});
    group->SetAlpha(0.0f);
    if (m_TipText) m_TipText->SetText(tip);
    // Measured after SetText, so the background fits the new text and not the previous one.
    if (m_TipBg && m_TipText) {
        m_TipBg->SetSizeWithCurrentAnchors(engine::RectTransform::Axis::Vertical,
                                           m_TipText->preferredHeight() + BG_PADDING_F);
    }
    auto* alpha = static_cast<engine::IAlphaTarget*>(group);
    engine::Ref<GlobalTip> self(this);
    freeTipSequence = engine::Tweens::CreateSequence();
    freeTipSequence->Append(engine::Tweens::Fade(alpha, 1.0f, FADE_TIME_F))
        .Join(engine::Tweens::LocalMoveY(moving, moving->localPosition().y + RISE_HEIGHT_F, RISE_TIME_F))
        .Append(engine::Tweens::Fade(alpha, 0.0f, FADE_TIME_F));
    freeTipSequence->OnComplete(engine::Action<>([self] {
        GlobalTip* live = self.Get();
        if (live == nullptr) return;
        if (live->m_CanvasGroup) live->m_CanvasGroup->SetAlpha(0.0f);
        live->gameObject()->SetActive(false);
        live->freeTipSequence.reset();
    }));
}

void GlobalTip::OnDestroy() {
    if (freeTipSequence) freeTipSequence->Kill(false);
    if (instance.Get() == this) instance.Reset();
}

void GlobalTip::RegisterType() {
    engine::TypeRegistry::Register<GlobalTip>("GlobalTip")
        .Reference("m_TipText", &GlobalTip::m_TipText)
        .Reference("m_CanvasGroup", &GlobalTip::m_CanvasGroup)
        .Reference("m_TipBg", &GlobalTip::m_TipBg);
}

} // namespace game
