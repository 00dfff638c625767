/*
 * Turns one line of text into a level record in two stages. Parse first splits and checks the
 * fields, then builds the containers in a local list, either by dealing shuffled nuts (DealRandom,
 * ShuffleNuts) or by reading them as written (ReadFixed). Only when nothing can be refused any
 * more does it write to the caller's record. The helpers report failure by returning false with
 * the reason set, and Parse passes both on.
 */
#include "game/coreplay/level/LevelLineParser.h"

#include <algorithm>
#include <cctype>

#include "engine/random/SystemRandom.h"
#include "game/coreplay/level/LevelConst.h"
#include "game/coreplay/model/LevelTextUtil.h"

namespace game {
namespace {

using Text = LevelTextUtil;

// The separator is also the minus sign, so a negative number cannot be written in these lists.
bool ParseIntList(std::string_view s, std::vector<int32_t>& out) {
    out.clear();
    for (const auto piece : Text::Split(s, '-')) {
        int32_t v = 0;
        if (!Text::ParseInt(piece, v)) return false;
        out.push_back(v);
    }
    return true;
}

// The result tells whether the text was a flag at all; the flag's value goes to out, which stays
// as it was for other text. Case and surrounding white space do not matter.
bool ParseFlag(std::string_view s, bool& out) {
    s = Text::Trim(s);
    std::string lower(s);
    std::transform(lower.begin(), lower.end(), lower.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    if (lower == "true") return out = true, true;
    if (lower == "false") return out = false, true;
    return false;
}

bool Fail(std::string& error, std::string reason) {
    error = std::move(reason);
    return false;
}

bool CheckColors(const std::vector<int32_t>& nuts, std::string& error, size_t container) {
    for (const int32_t c : nuts)
        if (c < 0 || c >= LevelConst::COLOR_COUNT_I)
            return Fail(error, "colour id " + std::to_string(c) + " of container " +
                                   std::to_string(container) + " is outside 0 to 11");
    return true;
}

// Random lines: the nuts must fill whole containers in capacity order.
bool DealRandom(const std::vector<int32_t>& capacities, const std::vector<int32_t>& counts, int32_t seed,
                std::vector<std::vector<int32_t>>& containers, std::string& error) {
    if (counts.size() > static_cast<size_t>(LevelConst::COLOR_COUNT_I))
        return Fail(error, std::to_string(counts.size()) + " colour counts, more than the 12 colours");
    // Summed in 64 bits, since a few large 32-bit counts would overflow an int32_t.
    int64_t total = 0;
    for (const int32_t n : counts) {
        if (n < 0) return Fail(error, "negative colour count " + std::to_string(n));
        total += n;
    }
    // Takes containers in order until they hold the total. Capacities 4-4-4 with counts 4-4 stop
    // at 8 = 8 and leave the third empty; counts 4-3 reach 8 for 7 nuts, and 4-4-4-4 only 12 for
    // 16, so both are refused. Passing also bounds the shuffle's memory by the capacities in the
    // line.
    int64_t filled = 0;
    for (const int32_t c : capacities) {
        if (filled >= total) break;
        filled += c;
    }
    if (filled != total)
        return Fail(error, "colour counts add up to " + std::to_string(total) +
                               ", which does not fill whole containers in order");
    const std::vector<int32_t> nuts = LevelLineParser::ShuffleNuts(counts, seed);
    containers.assign(capacities.size(), {});
    size_t cursor = 0;
    // The sum check above makes the last filled container end exactly at the last nut, so no slice
    // runs past the end.
    for (size_t i = 0; i < capacities.size() && cursor < nuts.size(); ++i) {
        const auto c = static_cast<size_t>(capacities[i]);
        containers[i].assign(nuts.begin() + static_cast<std::ptrdiff_t>(cursor),
                             nuts.begin() + static_cast<std::ptrdiff_t>(cursor + c));
        cursor += c;
    }
    return true;
}

bool ReadFixed(std::string_view field, const std::vector<int32_t>& capacities,
               std::vector<std::vector<int32_t>>& containers, std::string& error) {
    const auto entries = Text::Split(field, ',');
    if (entries.size() != capacities.size())
        return Fail(error, std::to_string(entries.size()) + " containers given for " +
                               std::to_string(capacities.size()) + " capacities");
    containers.assign(entries.size(), {});
    for (size_t i = 0; i < entries.size(); ++i) {
        // An empty entry keeps its place as an empty container, so later entries still match their
        // capacities.
        if (Text::Trim(entries[i]).empty()) continue;
        Text::IntPieces(entries[i], containers[i]);
        if (!CheckColors(containers[i], error, i)) return false;
        if (static_cast<int32_t>(containers[i].size()) > capacities[i])
            return Fail(error, "container " + std::to_string(i) + " holds " +
                                   std::to_string(containers[i].size()) + " nuts, more than its capacity " +
                                   std::to_string(capacities[i]));
    }
    return true;
}

} // namespace

// The shuffle inserts nut k at a drawn place among the k nuts before it. Rather than moving the
// nuts behind each place (quadratic in the count), the draws are taken in order and then placed
// from the last to the first: nut k takes the free slot whose rank is its drawn place, found in a
// Fenwick tree of the free slots, which gives the same order in n log n.
std::vector<int32_t> LevelLineParser::ShuffleNuts(const std::vector<int32_t>& colorCounts, int32_t seed) {
    engine::SystemRandom random(seed);
    std::vector<int32_t> colors;
    std::vector<int32_t> places;
    for (size_t color = 0; color < colorCounts.size(); ++color) {
        for (int32_t k = 0; k < colorCounts[color]; ++k) {
            // Drawn before the nut is added, so the bound is the number of nuts before it.
            // Changing the number or order of draws would change the layout of existing random
            // lines.
            places.push_back(random.Next(0, static_cast<int32_t>(colors.size())));
            colors.push_back(static_cast<int32_t>(color));
        }
    }
    const size_t n = colors.size();
    // free[i] counts the free slots in its Fenwick range; slots are 1-based inside the tree.
    std::vector<int32_t> free(n + 1, 0);
    // Builds the tree in linear time by passing each finished range's count on to the next range
    // that contains it; i & (~i + 1) is the lowest set bit of i.
    for (size_t i = 1; i <= n; ++i) {
        free[i] += 1;
        const size_t parent = i + (i & (~i + 1));
        if (parent <= n) free[parent] += free[i];
    }
    size_t highBit = 1;
    while (highBit * 2 <= n) highBit *= 2;
    std::vector<int32_t> nuts(n, 0);
    // The last nut's place is final, as nothing is inserted after it; each earlier nut then counts
    // only the slots still free. For colours 0, 0, 1 with places 0, 0, 1, the last nut takes slot
    // 2, the middle one slot 1 and the first the remaining slot 3, giving 0, 1, 0.
    for (size_t k = n; k-- > 0;) {
        // The (places[k] + 1)-th free slot.
        int32_t rank = places[k] + 1;
        size_t at = 0;
        // Skips a range only while it holds fewer free slots than the rank still wanted, so the
        // slot after the skipped ones is the one sought.
        for (size_t step = highBit; step > 0; step /= 2) {
            if (at + step <= n && free[at + step] < rank) {
                at += step;
                rank -= free[at];
            }
        }
        const size_t slot = at + 1;
        nuts[slot - 1] = colors[k];
        for (size_t i = slot; i <= n; i += i & (~i + 1)) free[i] -= 1;
    }
    return nuts;
}

bool LevelLineParser::Parse(std::string_view line, PlayingLevelData& out, std::string& error) {
    const auto fields = Text::Split(line, '|');
    if (fields.size() != 4) return Fail(error, std::to_string(fields.size()) + " fields instead of 4");
    const auto head = Text::Split(fields[0], '_');
    if (head.size() > 2) return Fail(error, "the first field has more than two parts");
    std::vector<int32_t> capacities;
    if (!ParseIntList(head[0], capacities)) return Fail(error, "capacities are not a list of integers");
    for (const int32_t c : capacities)
        if (c < 1 || c > LevelConst::MAX_CAPACITY_I)
            return Fail(error, "capacity " + std::to_string(c) + " is outside 1 to 8");
    // Both flags are read before the third field, whose meaning (seed or containers) depends on
    // the first of them.
    bool isRandom = false;
    bool isLocked = false;
    if (!ParseFlag(fields[1], isRandom)) return Fail(error, "the random flag is not true or false");
    if (!ParseFlag(fields[3], isLocked)) return Fail(error, "the lock flag is not true or false");

    std::vector<std::vector<int32_t>> containers;
    if (isRandom) {
        std::vector<int32_t> counts;
        if (head.size() < 2 || !ParseIntList(head[1], counts))
            return Fail(error, "colour counts are missing or not a list of integers");
        int32_t seed = 0;
        if (!Text::ParseInt(fields[2], seed)) return Fail(error, "the seed is not a 32-bit integer");
        if (!DealRandom(capacities, counts, seed, containers, error)) return false;
    } else if (!ReadFixed(fields[2], capacities, containers, error)) {
        return false;
    }

    // Each refusal has returned by now, which is what keeps the record untouched on a bad line.
    out.Clear();
    out.Capacities = capacities;
    out.MaxCapacity = *std::max_element(capacities.begin(), capacities.end());
    out.MinCapacity = *std::min_element(capacities.begin(), capacities.end());
    out.LockLayerCounts.reserve(containers.size());
    // A locked container counts all its nuts but one: three nuts give 2, one gives 0. The empty
    // check keeps the count from becoming -1. This must run before the containers are moved away.
    for (const auto& nuts : containers)
        out.LockLayerCounts.push_back(isLocked && !nuts.empty() ? static_cast<int32_t>(nuts.size()) - 1 : 0);
    out.Containers = std::move(containers);
    return true;
}

} // namespace game
