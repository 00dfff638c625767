// The island view's controller. Its least form: it keeps the view the launcher hands it; the
// island scene, background, map and step effects come with the island view.
#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "game/framework/core/Singleton.h"

namespace game {

class IslandCtrl : public Singleton<IslandCtrl> {
public:
    engine::Routine Initialize(engine::GameObject* InIslandView);
    engine::GameObject* IslandView() const { return view_.Get(); }

private:
    friend class Singleton<IslandCtrl>;
    IslandCtrl() = default;
    engine::Ref<engine::GameObject> view_;
};

} // namespace game
