// Making UI objects from code: a game object with a RectTransform under a parent.
#pragma once

#include <string>

namespace engine {

class GameObject;
class Transform;

class UIObjects {
public:
    static GameObject* Create(std::string name, Transform* parent = nullptr);
};

} // namespace engine
