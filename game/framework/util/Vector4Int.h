// A four-component integer vector with its two shared constants and component-wise equality.
#pragma once

#include <cstdint>

namespace game {

struct Vector4Int {
    int32_t X = 0;
    int32_t Y = 0;
    int32_t Z = 0;
    int32_t W = 0;

    constexpr Vector4Int() = default;
    constexpr Vector4Int(int32_t InX, int32_t InY, int32_t InZ, int32_t InW) : X(InX), Y(InY), Z(InZ), W(InW) {}

    // Only declared here, because the struct is still incomplete inside its own body and cannot
    // hold a constexpr value of itself.
    static const Vector4Int one;
    static const Vector4Int zero;

    constexpr bool Equals(const Vector4Int& InOther) const {
        return X == InOther.X && Y == InOther.Y && Z == InOther.Z && W == InOther.W;
    }
    friend constexpr bool operator==(const Vector4Int& a, const Vector4Int& b) { return a.Equals(b); }
};

// Being inline lets many sources include this header without clashing definitions.
inline constexpr Vector4Int Vector4Int::one{1, 1, 1, 1};
inline constexpr Vector4Int Vector4Int::zero{0, 0, 0, 0};

} // namespace game
