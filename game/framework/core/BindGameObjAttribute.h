// The marker that names the host object of a component singleton. A class carries it with
//   static constexpr BindGameObjAttribute BindGameObj{"Name"}; using BindGameObjClass = ThisClass;
// and it counts only for the class that declares it, not for classes derived from it.
#pragma once

#include <type_traits>

namespace game {

struct BindGameObjAttribute {
    const char* BindGameObjName;
    explicit constexpr BindGameObjAttribute(const char* InBindGameObjName)
        : BindGameObjName(InBindGameObjName) {}
};

template <class T>
concept HasBindGameObj = requires {
    {T::BindGameObj.BindGameObjName};
    typename T::BindGameObjClass;
}
&&std::is_same_v<typename T::BindGameObjClass, T>;

} // namespace game
