// Screen scales of the phones and tablets of one maker, by device model identifier, for sizing the
// banner advert in canvas units; a model missing from the table has the scale 0.
#pragma once

#include <string>
#include <unordered_map>

namespace game {

class AppleModelScaleConst {
public:
    static const std::unordered_map<std::string, float>& Dic_Apple_Model_Scale_Dic();
    // The model's scale, 0 when the table does not know it.
    static float ScaleOf(const std::string& InModel);
};

} // namespace game
