#include "tools/levelgen/LevelPlan.h"

#include <algorithm>
#include <string>

#include "game/coreplay/level/LevelConst.h"
#include "tools/levelgen/LevelCurve.h"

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

// Each block's colours and capacity sit where the ramp is when the block starts; the empty bolts
// and the choice of seed follow the ramp inside it. A step up in capacity takes colours away, so
// the curve does not jump.
const std::vector<LevelPlan::Block> kMainBlocks = {
    {3, 4, 4},    {31, 5, 4},   {61, 6, 4},   {101, 7, 4},  {161, 8, 4},
    {221, 7, 5},  {301, 8, 5},  {401, 9, 5},  {641, 10, 5}, {761, 9, 6},  {901, 10, 6},
};

// Mixed capacities (one full container split in two smaller ones) from this level on.
constexpr int32_t kSplitFrom = 120;

// One board of a main level: its colours and empty bolts.
struct MainVariant {
    int32_t Colors;
    int32_t Empties;
};

std::vector<int32_t> EarlyEmpties(int32_t level, int32_t colors) {
    // Past six colours a third empty bolt no longer makes random play safe: a breather may take a fourth.
    if (LevelCurve::IsBreather(level)) return colors <= 6 ? std::vector<int32_t>{3} : std::vector<int32_t>{3, 4};
    if (LevelCurve::IsSpike(level)) return colors <= 6 ? std::vector<int32_t>{1, 2} : std::vector<int32_t>{2};
    return {2, 3};
}

std::vector<MainVariant> MainVariants(int32_t level, int32_t blockColors, bool locked) {
    // A locked bolt hides all but its top nut, so a locked level is harder for a player than its
    // moves say: the first ones stay on three colours, later ones take colours away.
    if (level < LevelPlan::LATE_FROM) {
        int32_t colors = blockColors;
        if (locked) colors = level < 100 ? 3 : std::max(3, colors - (level < 200 ? 2 : 1));
        std::vector<MainVariant> variants;
        for (const int32_t empties : EarlyEmpties(level, colors))
            variants.push_back({colors, empties});
        return variants;
    }
    // Late levels play on two empty bolts, a breather on three; the colours follow the curve inside
    // the block instead: the hard pair one or two more, a locked level one to three fewer.
    if (LevelCurve::IsBreather(level)) return {{blockColors, 3}, {blockColors - 1, 3}};
    if (LevelCurve::IsSpike(level))
        return {{std::min(blockColors + 1, LevelConst::COLOR_COUNT_I), 2},
                {std::min(blockColors + 2, LevelConst::COLOR_COUNT_I), 2}};
    if (locked) return {{blockColors - 1, 2}, {blockColors - 2, 2}, {blockColors - 3, 2}};
    return {{blockColors, 2}, {blockColors - 1, 2}};
}

std::vector<LevelSpec> MainShapes(int32_t level, engine::Random& random) {
    const LevelPlan::Block block = LevelPlan::MainBlockOf(level);
    const bool locked = LevelPlan::MainLocked(level);
    std::vector<LevelSpec> shapes;
    for (const MainVariant& v : MainVariants(level, block.Colors, locked)) {
        LevelSpec spec;
        spec.ColorCounts = Counts(v.Colors, block.Capacity, random);
        spec.Locked = locked;
        spec.Empties = v.Empties;
        spec.Capacities.assign(static_cast<size_t>(v.Colors), block.Capacity);
        if (level >= kSplitFrom && LevelCurve::PlaceInTen(level) == 6 && !locked) {
            const int32_t a = random.Range(1, block.Capacity);
            spec.Capacities.back() = a;
            spec.Capacities.push_back(block.Capacity - a);
            Shuffle(spec.Capacities, random);
        }
        spec.Capacities.insert(spec.Capacities.end(), static_cast<size_t>(v.Empties), block.Capacity);
        shapes.push_back(std::move(spec));
    }
    return shapes;
}

const std::vector<LevelPlan::SpecialLayout> kSpecialLayouts = {
    {6, 7}, {8, 7}, {3, 8}, {3, 12}, {3, 10}, {3, 15}, {4, 18}, {3, 24}};

// Special levels from this one on are locked on boards small enough to stay provable.
constexpr int32_t kSpecialLockFrom = 60;
constexpr int32_t kSpecialLockMaxContainers = 11;

std::vector<LevelSpec> SpecialShapes(int32_t level, engine::Random& random) {
    std::vector<LevelSpec> shapes;
    for (size_t l = 0; l < kSpecialLayouts.size(); ++l) {
        const LevelPlan::SpecialLayout layout = kSpecialLayouts[l];
        const int32_t containers = layout.BoardContainers - 1;
        for (int32_t empties = 2; empties <= 4; ++empties) {
            const int32_t filled = containers - empties;
            if (filled < 2) continue;
            LevelSpec spec;
            spec.ColorCounts = Counts(filled, layout.Capacity, random);
            spec.Locked = level >= kSpecialLockFrom && level % 4 == 0 && containers <= kSpecialLockMaxContainers;
            spec.Empties = empties;
            spec.Layout = static_cast<int32_t>(l);
            spec.Capacities.assign(static_cast<size_t>(containers), layout.Capacity);
            shapes.push_back(std::move(spec));
        }
    }
    return shapes;
}

} // namespace

std::string LevelSpec::LineFor(int32_t seed) const {
    return JoinDash(Capacities) + "_" + JoinDash(ColorCounts) + "|true|" + std::to_string(seed) + "|" +
           (Locked ? "true" : "false");
}

std::vector<LevelSpec> LevelPlan::Shapes(LevelListKind kind, int32_t level, engine::Random& random) {
    return kind == LevelListKind::Main ? MainShapes(level, random) : SpecialShapes(level, random);
}

const char* LevelPlan::TutorialLine(int32_t level) {
    switch (level) {
    case 1:
        return "4-4-4_0-0-0-4-0-0-0-0-0-4|true|495330353|false";
    case 2:
        return "4-4-4-4-4_0-4-0-0-4-0-0-4|true|816404676|false";
    default:
        return nullptr;
    }
}

const std::vector<LevelPlan::Block>& LevelPlan::MainBlocks() {
    return kMainBlocks;
}

LevelPlan::Block LevelPlan::MainBlockOf(int32_t level) {
    Block found = kMainBlocks.front();
    for (const Block& b : kMainBlocks)
        if (b.FirstLevel <= level) found = b;
    return found;
}

bool LevelPlan::MainLocked(int32_t level) {
    if (level < 35 || LevelCurve::IsBreather(level) || LevelCurve::IsSpike(level)) return false;
    if (level < 200) return level % 20 == 15;
    if (level < 600) return level % 10 == 5;
    return level % 10 == 5 || level % 10 == 3;
}

const std::vector<LevelPlan::SpecialLayout>& LevelPlan::SpecialLayouts() {
    return kSpecialLayouts;
}

} // namespace game
