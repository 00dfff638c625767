// The plain class name of a type (no namespaces), for the texts that name a class.
#pragma once

#include <string>
#include <typeinfo>

namespace game {

std::string ShortClassName(const std::type_info& type);
template <class T> std::string ClassName() {
    return ShortClassName(typeid(T));
}

} // namespace game
