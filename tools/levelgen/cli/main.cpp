// levelgen: writes the shipped level lists, the record of each level's target and score and the
// picture of the curve, or measures the lists a content folder holds.
//   levelgen --out CONTENT_DIR [--records DIR] [--seed N] [--threads N]
//   levelgen --measure CONTENT_DIR [--threads N]
#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "game/coreplay/level/LevelConst.h"
#include "game/coreplay/level/LevelLineParser.h"
#include "tools/levelgen/CurvePlot.h"
#include "tools/levelgen/LevelGenerator.h"
#include "tools/levelgen/LevelScore.h"

namespace {

using game::GeneratedLevel;
using game::LevelGenerator;
using game::LevelListKind;

struct Options {
    // `out` makes new lists and `measure` scores existing ones. If both are given, main takes the
    // measuring branch and writes nothing.
    std::string out;
    std::string measure;
    std::string records;
    uint32_t seed = LevelGenerator::SHIPPED_SEED;
    // Values below 1 on the command line are raised to 1, since MeasureList without a worker would
    // leave its rows blank.
    int threads = 6;
};

bool WriteFile(const std::filesystem::path& path, const std::string& text) {
    // The folder is made first because opening a stream doesn't create one. Binary mode keeps line
    // feeds as they are, so the files have the same bytes on each platform and the shipped level
    // test can compare them.
    std::filesystem::create_directories(path.parent_path());
    std::ofstream f(path, std::ios::binary | std::ios::trunc);
    f << text;
    return static_cast<bool>(f);
}

std::string ReadText(const std::filesystem::path& path) {
    std::ifstream f(path, std::ios::binary);
    std::ostringstream s;
    s << f.rdbuf();
    return s.str();
}

// Returns the levels it wrote, as main needs both lists for the curve picture. An empty vector is
// the sign of failure, after which main ends with code 1.
std::vector<GeneratedLevel> MakeList(LevelListKind kind, const Options& o) {
    const std::string what = LevelGenerator::BundleFolder(kind);
    std::fprintf(stderr, "%s: %d levels on %d threads\n", what.c_str(), LevelGenerator::LevelCount(kind),
                 o.threads);
    std::vector<GeneratedLevel> levels =
        LevelGenerator::GenerateList(kind, LevelGenerator::LevelCount(kind), o.seed, o.threads);
    // Checked before anything is written: one level without a line stops the whole list, so
    // existing files of that list are not partly replaced.
    for (size_t i = 0; i < levels.size(); ++i)
        if (levels[i].Line.empty()) {
            std::fprintf(stderr, "level %zu of %s: no solvable deal found\n", i + 1, what.c_str());
            return {};
        }
    const std::filesystem::path folder = std::filesystem::path(o.out) / what;
    // `first` is an index and the file name is a level number: with 100 levels per file, 0 gives
    // 1.bytes and 100 gives 101.bytes. The end is clamped so the last file may be shorter.
    for (size_t first = 0; first < levels.size(); first += game::LevelConst::LEVEL_COUNT_PER_CONFIG_I) {
        const auto end = std::min(levels.size(), first + game::LevelConst::LEVEL_COUNT_PER_CONFIG_I);
        const std::vector<GeneratedLevel> file(levels.begin() + static_cast<std::ptrdiff_t>(first),
                                               levels.begin() + static_cast<std::ptrdiff_t>(end));
        if (!WriteFile(folder / (std::to_string(first + 1) + ".bytes"), LevelGenerator::FileText(file))) return {};
    }
    if (!WriteFile(folder / game::LevelConst::LOOP_CONFIG_NAME_S, LevelGenerator::LoopConfigText(kind))) return {};
    if (!o.records.empty()) {
        const std::string name = kind == LevelListKind::Main ? "mainlevel.tsv" : "speciallevel.tsv";
        if (!WriteFile(std::filesystem::path(o.records) / name, LevelGenerator::RecordText(levels, o.seed)))
            return {};
    }
    return levels;
}

// Prints one line per level of the lists in `content`: its shape and its score.
bool MeasureList(LevelListKind kind, const Options& o) {
    const std::filesystem::path folder = std::filesystem::path(o.measure) / LevelGenerator::BundleFolder(kind);
    std::vector<std::string> lines;
    // The list ends at the first missing file; the loop config isn't read. A folder without
    // 1.bytes gives no rows and still counts as success.
    for (int32_t first = 1;; first += game::LevelConst::LEVEL_COUNT_PER_CONFIG_I) {
        const std::filesystem::path file = folder / (std::to_string(first) + ".bytes");
        if (!std::filesystem::exists(file)) break;
        std::istringstream in(ReadText(file));
        for (std::string line; std::getline(in, line);)
            lines.push_back(line);
    }
    // One slot per level, filled by whichever worker takes that index. Rows are printed after the
    // join, so the output is in level order whatever the number of threads.
    std::vector<std::string> rows(lines.size());
    std::atomic<size_t> next{0};
    auto work = [&] {
        for (size_t i = next++; i < lines.size(); i = next++) {
            game::PlayingLevelData data;
            std::string error;
            if (!game::LevelLineParser::Parse(lines[i], data, error)) {
                // A line that doesn't parse still takes up its row, so the levels after it keep
                // their numbers.
                rows[i] = "error\t" + error;
                continue;
            }
            // Main levels are scored with the special list's budget as well, while the record test
            // uses MINIMAL_BUDGET for them.
            const game::LevelScore score = LevelGenerator::Score(data, LevelGenerator::SPECIAL_MINIMAL_BUDGET);
            int32_t empties = 0;
            for (const auto& nuts : data.Containers)
                empties += nuts.empty() ? 1 : 0;
            std::ostringstream row;
            // The order of these columns must match the header line that main prints.
            row << (kind == LevelListKind::Main ? "main" : "special") << '\t' << i + 1 << '\t'
                << data.Containers.size() << '\t' << data.MaxCapacity << '\t' << empties << '\t' << score.Moves
                << '\t' << (score.Minimal ? "yes" : "no") << '\t' << score.PlayoutWinRate << '\t'
                << score.HiddenNuts << '\t' << score.Difficulty << '\t' << game::LevelScore::Signature(data) << '\t'
                << LevelGenerator::TargetOf(kind, static_cast<int32_t>(i) + 1);
            rows[i] = row.str();
        }
    };
    std::vector<std::thread> pool;
    for (int t = 0; t < o.threads; ++t)
        pool.emplace_back(work);
    // The workers hold references to this function's locals, so they must end before it returns.
    for (auto& t : pool)
        t.join();
    for (const auto& r : rows)
        std::printf("%s\n", r.c_str());
    return true;
}

} // namespace

int main(int argc, char** argv) {
    Options o;
    // Options are read as pairs of key and value. A last key without a value is not looked at, so
    // a bare --out ends at the usage text.
    for (int i = 1; i + 1 < argc; i += 2) {
        const std::string key = argv[i];
        const std::string value = argv[i + 1];
        if (key == "--out")
            o.out = value;
        else if (key == "--measure")
            o.measure = value;
        else if (key == "--records")
            o.records = value;
        else if (key == "--seed")
            o.seed = static_cast<uint32_t>(std::stoul(value));
        else if (key == "--threads")
            o.threads = std::max(1, std::stoi(value));
        else {
            std::fprintf(stderr, "unknown option %s\n", key.c_str());
            return 2;
        }
    }
    if (!o.measure.empty()) {
        // Printed once, before both lists, as their rows share the columns and the first column
        // tells them apart.
        std::printf("# list\tlevel\tbolts\tcapacity\tempty\tmoves\tminimal\twin_rate\thidden\tdifficulty\tsignature\ttarget\n");
        return MeasureList(LevelListKind::Main, o) && MeasureList(LevelListKind::Special, o) ? 0 : 1;
    }
    if (o.out.empty()) {
        std::fprintf(stderr, "usage: levelgen --out CONTENT_DIR [--records DIR] [--seed N] [--threads N]\n"
                             "       levelgen --measure CONTENT_DIR [--threads N]\n");
        return 2;
    }
    // Exit codes: 0 for success, 1 when making or writing a list fails, 2 for a wrong command
    // line. The special list isn't started if the main one failed.
    const std::vector<GeneratedLevel> main = MakeList(LevelListKind::Main, o);
    if (main.empty()) return 1;
    const std::vector<GeneratedLevel> special = MakeList(LevelListKind::Special, o);
    if (special.empty()) return 1;
    if (!o.records.empty() &&
        !WriteFile(std::filesystem::path(o.records) / "curve.svg", game::CurvePlot::Svg(main, special)))
        return 1;
    return 0;
}
