#include "tools/levelgen/LevelPlan.h"

#include <algorithm>
#include <array>
#include <string>

#include "game/coreplay/level/LevelConst.h"

namespace game {
namespace {

std::string JoinDash(const std::vector<int32_t>& values) {
    std::string s;
    for (size_t i = 0; i < values.size(); ++i) {
        if (i > 0) s.push_back('-');
        s.append(std::to_string(values[i]));
    }
    return s;
}

// Fisher-Yates on our own generator, so the files come out the same with any standard library.
void Shuffle(std::vector<int32_t>& values, engine::Random& random) {
    for (auto i = static_cast<int32_t>(values.size()) - 1; i > 0; --i)
        std::swap(values[static_cast<size_t>(i)], values[static_cast<size_t>(random.Range(0, i + 1))]);
}

// The colours of a level: a random choice of `count` of the 12, in a random order.
std::vector<int32_t> PickColors(int32_t count, engine::Random& random) {
    std::vector<int32_t> ids(static_cast<size_t>(LevelConst::COLOR_COUNT_I));
    for (int32_t i = 0; i < LevelConst::COLOR_COUNT_I; ++i)
        ids[static_cast<size_t>(i)] = i;
    Shuffle(ids, random);
    ids.resize(static_cast<size_t>(count));
    return ids;
}

// `filled` full containers of `capacity` nuts over at most 12 colours: colours beyond that fill
// two containers each.
std::vector<int32_t> Counts(int32_t filled, int32_t capacity, engine::Random& random) {
    const int32_t colors = std::min(filled, LevelConst::COLOR_COUNT_I);
    const std::vector<int32_t> picked = PickColors(colors, random);
    std::vector<int32_t> counts(static_cast<size_t>(*std::max_element(picked.begin(), picked.end()) + 1), 0);
    for (int32_t i = 0; i < colors; ++i)
        counts[static_cast<size_t>(picked[static_cast<size_t>(i)])] =
            capacity * (i < filled - colors ? 2 : 1);
    return counts;
}

int32_t MainColors(int32_t level) {
    int32_t k = 0;
    if (level == 1)
        k = 2;
    else if (level == 2)
        k = 3;
    else if (level <= 10)
        k = level >= 6 ? 4 : 3;
    else if (level <= 40)
        k = 4 + (level - 11) / 12;
    else if (level <= 150)
        k = 5 + (level - 41) / 28;
    else if (level <= 400)
        k = 7 + (level - 151) / 84;
    else
        k = 9 + (level - 401) / 200;
    if (level > 900 && level % 3 == 0) k = 12;
    // Every tenth level is a breather with one colour less.
    if (level > 10 && level % 10 == 0) k = std::max(3, k - 1);
    return k;
}

int32_t MainCapacity(int32_t level) {
    if (level < 60) return 4;
    if (level < 200) return level % 3 == 0 ? 5 : 4;
    if (level < 500) return 4 + (level * 7) % 3;
    return 5 + level % 2;
}

bool MainLocked(int32_t level) {
    return (level >= 25 && level % 6 == 0) || (level >= 300 && level % 4 == 1) ||
           (level >= 650 && level % 3 == 2);
}

LevelSpec MainSpec(int32_t level, int32_t relax, engine::Random& random) {
    const int32_t k = MainColors(level);
    const int32_t m = MainCapacity(level);
    const int32_t empties = (level == 1 ? 1 : 2) + std::max(0, relax - 1);
    LevelSpec spec;
    spec.ColorCounts = Counts(k, m, random);
    spec.Locked = MainLocked(level) && relax == 0;
    spec.Capacities.assign(static_cast<size_t>(k), m);
    // From level 120 on, some levels split one full container into two smaller ones, which must
    // end empty.
    if (level >= 120 && level % 5 == 2) {
        const int32_t a = random.Range(1, m);
        spec.Capacities.back() = a;
        spec.Capacities.push_back(m - a);
        Shuffle(spec.Capacities, random);
    }
    spec.Capacities.insert(spec.Capacities.end(), static_cast<size_t>(empties), m);
    return spec;
}

// The special board layouts: largest capacity and the number of containers of the board, which
// counts the extra container the game appends.
struct SpecialLayout {
    int32_t capacity;
    int32_t boardContainers;
};
constexpr std::array<SpecialLayout, 8> kSpecialLayouts = {
    {{6, 7}, {8, 7}, {3, 8}, {3, 12}, {3, 10}, {3, 15}, {4, 18}, {3, 24}}};

LevelSpec SpecialSpec(int32_t level, int32_t relax, engine::Random& random) {
    const SpecialLayout layout = kSpecialLayouts[static_cast<size_t>((level - 1) % 8)];
    const int32_t round = (level - 1) / 8;
    const int32_t containers = layout.boardContainers - 1;
    const int32_t empties = std::min(containers - 2, (round < 6 ? 3 : 2) + std::max(0, relax - 1));
    const int32_t filled = containers - empties;
    LevelSpec spec;
    spec.ColorCounts = Counts(filled, layout.capacity, random);
    spec.Locked = relax == 0 && ((round >= 10 && level % 2 == 0) || round >= 18);
    spec.Capacities.assign(static_cast<size_t>(containers), layout.capacity);
    return spec;
}

} // namespace

std::string LevelSpec::LineFor(int32_t seed) const {
    return JoinDash(Capacities) + "_" + JoinDash(ColorCounts) + "|true|" + std::to_string(seed) + "|" +
           (Locked ? "true" : "false");
}

LevelSpec LevelPlan::For(LevelListKind kind, int32_t level, int32_t relax, engine::Random& random) {
    return kind == LevelListKind::Main ? MainSpec(level, relax, random) : SpecialSpec(level, relax, random);
}

} // namespace game
