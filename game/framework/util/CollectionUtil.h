// Adding to sets, lists and dictionaries only what is not there yet, saying whether it was added.
#pragma once

#include <algorithm>
#include <vector>

namespace game {

class CollectionUtil {
public:
    // Sets and dictionaries: anything with insert/emplace that reports whether it added.
    template <class Set, class T>
    requires requires(Set& s, const T& item) { s.insert(item).second; }
    static bool TryAdd(Set& InHashSet, const T& InItem) { return InHashSet.insert(InItem).second; }
    template <class T> static bool TryAdd(std::vector<T>& InList, const T& InItem) {
        if (std::find(InList.begin(), InList.end(), InItem) != InList.end()) return false;
        InList.push_back(InItem);
        return true;
    }
    // A present key keeps its old value.
    template <class Map, class K, class V>
    requires requires(Map& m, const K& k, const V& v) { m.try_emplace(k, v).second; }
    static bool TryAdd(Map& InDic, const K& InKey, const V& InValue) {
        return InDic.try_emplace(InKey, InValue).second;
    }
    // Each item in order, tested against the list as it grows.
    template <class T, class Items> static void TryAddRange(std::vector<T>& InList, const Items& InItems) {
        for (const auto& item : InItems)
            TryAdd(InList, static_cast<const T&>(item));
    }
};

} // namespace game
