// Launches the nut pieces of a build tick: each starts near the build button at a random offset,
// flies a curve through two control points picked by the screen region it lands in, shrinks and
// spins on its way, and goes back to the pool when it arrives.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include <glm/vec2.hpp>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/RectTransform.h"
#include "engine/core/Transform.h"
#include "engine/render/Material.h"

namespace game {

class IslandFlyFillerCtr : public engine::Behaviour {
public:
    engine::Ref<engine::RectTransform> m_StartPos;
    // One per nut colour.
    std::vector<std::shared_ptr<engine::Material>> m_FillerMats;
    engine::Ref<engine::Transform> LTctr1, LTctr2, MTctr1, MTctr2, RTctr1, RTctr2;
    engine::Ref<engine::Transform> LBctr1, LBctr2, MBctr1, MBctr2, RBctr1, RBctr2;
    engine::Ref<engine::Transform> Finish;

    void Init() {}
    // Schedules `amount` pieces toward the end point (UI world x, y), one every fly interval.
    void GetOneFillerFly(int32_t amount, const glm::vec2& endPos, bool IsFinish = false);
    std::vector<glm::vec2> GetCtrPoints(const glm::vec2& endPos) const;
    void Dispose();

    // Timers still waiting to launch a piece.
    size_t PendingLaunches() const { return pending_.size(); }

    void OnDestroy() override;
    const char* TypeName() const override { return "IslandFlyFillerCtr"; }
    static void RegisterType();

private:
    struct Launch {
        glm::vec2 start;
        glm::vec2 end;
        float scale;
    };
    void LaunchOne(const Launch& launch);

    std::vector<int32_t> pending_;
};

} // namespace game
