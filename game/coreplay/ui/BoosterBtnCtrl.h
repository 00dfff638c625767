// The undo and add-container buttons of the level screen: each shows how many of its booster the
// player holds (an advert icon in place of the badge at none), spends one when the level screen
// uses it, and carries the highlight the screen lights on a dead-locked board. The two differ
// only in their asset, their error text and the sound of spending.
#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/ui/Text.h"
#include "game/coreplay/model/AssetType.h"

namespace game {

class BoosterBtnCtrl : public engine::Behaviour {
public:
    engine::Ref<engine::GameObject> m_Ad;
    engine::Ref<engine::GameObject> m_RedPoint;
    engine::Ref<engine::Text> m_RedPointText;
    engine::Ref<engine::GameObject> m_Effect;

    void RefreshUI();
    void SetRedPointText();
    void CheckPlayEffect(bool play);
    int32_t Count() const;

    void OnEnable() override;
    void OnDisable() override;

protected:
    virtual AssetType Asset() const = 0;
    // Spends one when the player holds one; else logs the error and changes nothing.
    bool UseOne(const std::string& errorText);
    void OnAssetChanged(AssetType InType);

    template <class T> static void RegisterFields(const char* name);
};

class UndoBtnCtrl : public BoosterBtnCtrl {
public:
    bool HasUndo() const { return Count() > 0; }
    void OnUseUndo();
    void UpdateUndoUI(AssetType InType) { OnAssetChanged(InType); }

    const char* TypeName() const override { return "UndoBtnCtrl"; }
    static void RegisterType();

protected:
    AssetType Asset() const override { return AssetType::Undo; }
};

class AddContainerBtnCtrl : public BoosterBtnCtrl {
public:
    bool HasAddContainer() const { return Count() > 0; }
    void OnUseExtraContainer();
    void UpdateAddContainerUI(AssetType InType) { OnAssetChanged(InType); }

    const char* TypeName() const override { return "AddContainerBtnCtrl"; }
    static void RegisterType();

protected:
    AssetType Asset() const override { return AssetType::ExtraContainer; }
};

} // namespace game
