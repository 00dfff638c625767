// Reads the product catalogue packed with the application and keeps its items by product id.
#pragma once

#include <string>
#include <unordered_map>

#include "game/meta/shop/ProductConfig.h"

namespace game {

class ProductConfigMgr {
public:
    // Loads "ProductConfig.json" of "shop/config" synchronously; a missing or unreadable catalogue
    // leaves it empty with one error line. A repeated product id keeps its first item.
    void Initialize();
    // Reads a catalogue from its text (what Initialize does with the packed file).
    void Read(std::string_view InText);
    const std::unordered_map<std::string, ProductConfigItem>& ProductItemDic() const { return productItemDic_; }

private:
    std::unordered_map<std::string, ProductConfigItem> productItemDic_;
};

} // namespace game
