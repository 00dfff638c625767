// Single bits of a 32-bit integer, read and written by their number (0 the lowest, 31 the sign).
#pragma once

#include <cstdint>
#include <stdexcept>
#include <string>

namespace game {

class BitUtil {
public:
    // 0 or 1. A bit number of 32 or more throws std::out_of_range naming "index".
    static int32_t GetBitValue(int32_t value, uint16_t index) {
        Check(index);
        return static_cast<int32_t>((static_cast<uint32_t>(value) >> index) & 1u);
    }
    static int32_t SetBitValue(int32_t value, uint16_t index, bool bitValue) {
        Check(index);
        const uint32_t mask = 1u << index;
        const uint32_t bits = bitValue ? static_cast<uint32_t>(value) | mask : static_cast<uint32_t>(value) & ~mask;
        return static_cast<int32_t>(bits);
    }

private:
    static void Check(uint16_t index) {
        if (index >= 32) throw std::out_of_range("index " + std::to_string(index) + " is not a bit of a 32-bit value");
    }
};

} // namespace game
