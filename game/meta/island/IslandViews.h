// The field holders of the island view, filled by their templates: the launch scene's total view
// (island camera, background, the scene parent's place, the night volume, the UI picture that
// takes the scenes' idle effects) and the island scene parent's map view (the sliding content, the
// three platforms, the parking place and the effect objects).
#pragma once

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/Volume.h"
#include "engine/ui/RawImage.h"
#include "game/shell/render/SpriteGradient.h"

namespace game {

class IslandTotalView : public engine::Component {
public:
    engine::Ref<engine::Camera> islandCamera;
    engine::Ref<SpriteGradient> imgGradient;
    engine::Ref<engine::Transform> scenePos;
    engine::Ref<engine::Transform> islandRootPatent;
    engine::Ref<engine::Volume> volume;
    engine::Ref<engine::RawImage> m_RawImage;

    const char* TypeName() const override { return "IslandTotalView"; }
    static void RegisterType();
};

class IslandMapView : public engine::Component {
public:
    engine::Ref<engine::Transform> sceneTotalParent;
    engine::Ref<engine::Transform> moveContent;
    engine::Ref<engine::Transform> scaleContent;
    engine::Ref<engine::Transform> platLeft;
    engine::Ref<engine::Transform> platMid;
    engine::Ref<engine::Transform> platRight;
    engine::Ref<engine::Transform> poolTrans;
    engine::Ref<engine::GameObject> commonStepFinishFx;
    engine::Ref<engine::GameObject> islandFinishFx;
    engine::Ref<engine::GameObject> islandUnlockFx;

    const char* TypeName() const override { return "IslandMapView"; }
    static void RegisterType();
};

} // namespace game
