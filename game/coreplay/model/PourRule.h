// The puzzle's rules on one pair of containers: what a pour moves, which locked nuts it frees, how
// a pour is reverted, and when a container is single-coloured or complete. The board model and the
// level tools both run these same templates, so a level proven here plays the same in the game.
#pragma once

#include <cstdint>

namespace game::PourRule {

// A container type C has public `Capacity` and `LockLayerCount` (32-bit) and `fillers`, a list of
// colour ids bottom first with size(), back(), operator[], push_back() and pop_back().

// Returned by Pour when the pour is refused before anything changes.
inline constexpr int32_t kRefused = -1;

template <class C> bool IsEmpty(const C& c) {
    return c.fillers.size() == 0;
}

template <class C> bool IsFull(const C& c) {
    return static_cast<int32_t>(c.fillers.size()) == c.Capacity;
}

template <class C> int32_t Count(const C& c) {
    return static_cast<int32_t>(c.fillers.size());
}

// Every nut equals the bottom one; an empty container or a single nut counts as single-coloured.
template <class C> bool IsSingle(const C& c) {
    const int32_t n = Count(c);
    for (int32_t i = 1; i < n; ++i)
        if (c.fillers[i] != c.fillers[0]) return false;
    return true;
}

// Complete: single-coloured and holding as many nuts as the level's largest capacity.
template <class C> bool IsComplete(const C& c, bool isSingle, int32_t levelMaxCapacity) {
    return isSingle && Count(c) == levelMaxCapacity && Count(c) > 0;
}

// Once every nut left is locked, the run of the top colour among them becomes pourable.
template <class C> void UnlockNextLayer(C& c) {
    if (c.LockLayerCount <= 0 || c.LockLayerCount != Count(c)) return;
    const auto top = c.fillers.back();
    while (c.LockLayerCount > 0 && c.fillers[c.LockLayerCount - 1] == top)
        --c.LockLayerCount;
}

// Whether a pour from source onto target would move at least one nut.
template <class C> bool CanPour(const C& source, const C& target) {
    if (IsEmpty(source) || IsFull(target) || Count(source) <= source.LockLayerCount) return false;
    return IsEmpty(target) || target.fillers.back() == source.fillers.back();
}

// Pours the source's top run of one colour onto the target as far as the target has room and the
// source's unlocked nuts allow, then frees the source's next locked layer. Returns the number of
// nuts moved, or kRefused when the pour cannot start (empty source, full target, colour mismatch).
template <class C> int32_t Pour(C& source, C& target) {
    if (IsEmpty(source) || IsFull(target)) return kRefused;
    const auto color = source.fillers.back();
    if (!IsEmpty(target) && target.fillers.back() != color) return kRefused;
    int32_t moved = 0;
    while (!IsFull(target) && Count(source) > source.LockLayerCount && source.fillers.back() == color) {
        source.fillers.pop_back();
        target.fillers.push_back(color);
        ++moved;
    }
    UnlockNextLayer(source);
    return moved;
}

// Whether `count` nuts can go back from `target` (which received them) onto `source`: the target
// holds them, all of its top colour, and the source has room.
template <class C> bool CanRevert(const C& source, const C& target, int32_t count) {
    if (count < 0 || Count(target) < count || source.Capacity < Count(source) + count) return false;
    const int32_t n = Count(target);
    for (int32_t i = n - count; i < n; ++i)
        if (target.fillers[i] != target.fillers[n - 1]) return false;
    return true;
}

// Moves `count` nuts back; the caller checked CanRevert. Locks are not restored.
template <class C> void Revert(C& source, C& target, int32_t count) {
    for (int32_t i = 0; i < count; ++i) {
        const auto color = target.fillers.back();
        target.fillers.pop_back();
        source.fillers.push_back(color);
    }
}

// The board is won when every container is complete or empty.
template <class Range> bool IsSolved(const Range& containers, int32_t levelMaxCapacity) {
    for (const auto& c : containers)
        if (!IsEmpty(c) && !IsComplete(c, IsSingle(c), levelMaxCapacity)) return false;
    return true;
}

} // namespace game::PourRule
