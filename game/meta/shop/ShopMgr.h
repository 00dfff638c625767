// The shop's catalogue: the product configuration of the local bundles, kept by product id. Its
// least form: the catalogue is read at start-up; the shop screens and the granting come later.
#pragma once

#include <string>
#include <unordered_map>

#include <nlohmann/json_fwd.hpp>

#include "game/framework/core/Singleton.h"

namespace game {

class ShopMgr : public Singleton<ShopMgr> {
public:
    // Loads "ProductConfig.json" of "shop/config" into the table by product id; a missing or
    // unreadable configuration gives an empty table with one error line.
    void Init();
    size_t ProductCount() const { return products_.size(); }
    bool HasProduct(const std::string& id) const { return products_.contains(id); }

private:
    friend class Singleton<ShopMgr>;
    ShopMgr() = default;
    std::unordered_map<std::string, std::string> products_; // product id -> its record as JSON text
};

} // namespace game
