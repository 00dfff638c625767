// Key equality and hash of an enumeration by its integer value, for the event routers.
#pragma once

#include <cstddef>
#include <type_traits>

namespace game {

template <class TKey> struct EnumKeyComparer {
    static_assert(std::is_enum_v<TKey>);
    bool Equals(TKey a, TKey b) const { return static_cast<Int>(a) == static_cast<Int>(b); }
    size_t GetHashCode(TKey key) const { return static_cast<size_t>(static_cast<Int>(key)); }
    bool operator()(TKey a, TKey b) const { return Equals(a, b); }
    size_t operator()(TKey key) const { return GetHashCode(key); }

private:
    using Int = std::underlying_type_t<TKey>;
};

} // namespace game
