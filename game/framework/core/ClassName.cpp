/*
 * Turns a compiler type name into a short class name by demangling it and cutting the leading
 * scopes.
 */
#include "game/framework/core/ClassName.h"

#include <cstdlib>
#include <cxxabi.h>
#include <memory>

namespace game {

std::string ShortClassName(const std::type_info& type) {
    int status = 0;
    std::unique_ptr<char, void (*)(void*)> demangled(
        abi::__cxa_demangle(type.name(), nullptr, nullptr, &status), std::free);
    std::string name = (status == 0 && demangled) ? demangled.get() : type.name();
    // Drop namespaces, but keep template arguments whole ("a::B<c::D>" gives "B<c::D>").
    const size_t templateStart = name.find('<');
    // Searching backwards from the first '<' ignores scopes inside template arguments; with no
    // '<', npos searches the whole name.
    const size_t lastScope = name.rfind("::", templateStart);
    if (lastScope != std::string::npos) name.erase(0, lastScope + 2);
    return name;
}

} // namespace game
