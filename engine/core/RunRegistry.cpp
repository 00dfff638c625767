#include "engine/core/RunRegistry.h"

#include <algorithm>
#include <mutex>
#include <unordered_set>
#include <vector>

namespace engine {
namespace {

// Function-local, so a seam made while other files are still being loaded finds them ready.
std::vector<RunRegistry::EndFn>& Enrolled() {
    static std::vector<RunRegistry::EndFn> enrolled;
    return enrolled;
}

std::unordered_set<RunRegistry::EndFn>& Kept() {
    static std::unordered_set<RunRegistry::EndFn> kept;
    return kept;
}

// A worker may make a seam while the main thread does.
std::mutex& Guard() {
    static std::mutex guard;
    return guard;
}

} // namespace

void RunRegistry::Enrol(EndFn InEnd) {
    const std::lock_guard<std::mutex> lock(Guard());
    std::vector<EndFn>& enrolled = Enrolled();
    enrolled.erase(std::remove(enrolled.begin(), enrolled.end(), InEnd), enrolled.end());
    enrolled.push_back(InEnd);
}

bool RunRegistry::Keep(EndFn InEnd) {
    const std::lock_guard<std::mutex> lock(Guard());
    Kept().insert(InEnd);
    return true;
}

void RunRegistry::EndRun() {
    std::vector<EndFn>& enrolled = Enrolled();
    const std::unordered_set<EndFn>& kept = Kept();
    // Each piece ends once per run's end: one that its own ending makes again stays for the next
    // run rather than looping.
    std::unordered_set<EndFn> ended;
    std::vector<EndFn> stays;
    for (;;) {
        EndFn end = nullptr;
        {
            const std::lock_guard<std::mutex> lock(Guard());
            if (enrolled.empty()) break;
            end = enrolled.back();
            enrolled.pop_back();
            if (kept.count(end) != 0 || !ended.insert(end).second) {
                stays.push_back(end);
                continue;
            }
        }
        // Unlocked: an ending may make (and enrol) other state.
        end();
    }
    const std::lock_guard<std::mutex> lock(Guard());
    // What stays keeps its order, oldest first, each piece once.
    std::reverse(stays.begin(), stays.end());
    std::unordered_set<EndFn> seen;
    for (const EndFn end : stays)
        if (seen.insert(end).second) enrolled.push_back(end);
}

size_t RunRegistry::Count() {
    const std::lock_guard<std::mutex> lock(Guard());
    const std::unordered_set<EndFn>& kept = Kept();
    return static_cast<size_t>(std::count_if(Enrolled().begin(), Enrolled().end(),
                                             [&kept](EndFn end) { return kept.count(end) == 0; }));
}

} // namespace engine
