// A live read-only view of a dictionary owned by someone else: lookups, keys, values and walks go
// to the current content, nothing is copied, nothing can be written through it.
#pragma once

#include <cstdint>
#include <ranges>
#include <stdexcept>
#include <unordered_map>

namespace game {

// The error line of a view bound to no dictionary.
void LogReadOnlyDictUnbound();

template <class K, class V, class Map = std::unordered_map<K, V>> class ReadOnlyDict {
public:
    // The viewed dictionary, or none (an unbound view).
    const Map* items = nullptr;

    ReadOnlyDict() = default;

    // An absent dictionary writes an error line and leaves the view unbound.
    void SetDic(const Map* InDic) {
        if (InDic == nullptr) LogReadOnlyDictUnbound();
        items = InDic;
    }

    // A missing key: std::out_of_range.
    const V& operator[](const K& key) const {
        const auto& map = Dic();
        const auto it = map.find(key);
        if (it == map.end()) throw std::out_of_range("The given key was not present in the dictionary.");
        return it->second;
    }
    bool ContainsKey(const K& key) const { return Dic().find(key) != Dic().end(); }
    bool TryGetValue(const K& InKey, V& InOutValue) const {
        const auto it = Dic().find(InKey);
        if (it == Dic().end()) {
            InOutValue = V{};
            return false;
        }
        InOutValue = it->second;
        return true;
    }
    auto Keys() const { return std::views::keys(Dic()); }
    auto Values() const { return std::views::values(Dic()); }
    int32_t Count() const { return static_cast<int32_t>(Dic().size()); }
    auto begin() const { return Dic().begin(); }
    auto end() const { return Dic().end(); }

private:
    const Map& Dic() const {
        if (items == nullptr) throw std::logic_error("Object reference not set to an instance of an object.");
        return *items;
    }
};

} // namespace game
