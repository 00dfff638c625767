// The level end's 19 parameters built into an event record, through the facade's pooled records
// (LevelEndWarmPool) against fresh records for every parameter (LevelEndFreshRecords), and a batch
// of five such records written as the text that is posted (BatchOfFiveText). Compare the first
// two for what the pool saves.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "game/services/analytics/AnalyticsParam.h"
#include "game/services/analytics/EventSender.h"
#include "game/services/analytics/GameAnalytics.h"

namespace {

using game::AnalyticsParam;
using game::AnalyticsParamList;
using game::EventSender;
using game::GameAnalytics;

// The level end's parameters in their kinds: texts, then the duration and the two counts as integers.
template <class Add> void LevelEndParams(Add&& add) {
    add("user_id", std::string("3f2b9c1e-7d44-4a51-9b0e-2c6f1d8a4e77"));
    add("level_version", std::string("1"));
    add("level_id", std::string("main_128"));
    add("attempt_id", std::string("2"));
    add("registration_version", std::string("1.4.0"));
    add("current_version", std::string("1.4.2"));
    add("result", std::string("win"));
    add("end_reason", std::string("Win"));
    add("duration", int32_t{93});
    add("timestamp", std::string("2026-12-30-07-05-09"));
    add("step", std::string("41"));
    add("items_used", std::string("undo_3,addcontainer_17"));
    add("act", std::string("0-3,4-1,2-5,1-0,3-2,5-4,0-2,4-3,1-5,2-0,Win"));
    add("settings", std::string("sound_1,vibrate_1,notif_0"));
    add("items_number", std::string("Undo_4,ExtraContainer_1"));
    add("coins_number", int32_t{1250});
    add("islandnuts_number", int32_t{348});
    add("experiment_key", std::string());
    add("experiment_group", std::string());
}

void LevelEndWarmPool(benchmark::State& state) {
    for (auto _ : state) {
        GameAnalytics::ClearParams();
        LevelEndParams([](const char* name, auto value) { GameAnalytics::AddParam(name, std::move(value)); });
        benchmark::DoNotOptimize(EventSender::BuildRecord("level_end", &GameAnalytics::Held().anaParams));
        GameAnalytics::ClearParams();
    }
}
BENCHMARK(LevelEndWarmPool);

void LevelEndFreshRecords(benchmark::State& state) {
    for (auto _ : state) {
        AnalyticsParamList params;
        LevelEndParams([&params](const char* name, auto value) {
            params.push_back(std::make_unique<AnalyticsParam>(name, std::move(value)));
        });
        benchmark::DoNotOptimize(EventSender::BuildRecord("level_end", &params));
    }
}
BENCHMARK(LevelEndFreshRecords);

void BatchOfFiveText(benchmark::State& state) {
    AnalyticsParamList params;
    LevelEndParams([&params](const char* name, auto value) {
        params.push_back(std::make_unique<AnalyticsParam>(name, std::move(value)));
    });
    const std::vector<nlohmann::ordered_json> records(5, EventSender::BuildRecord("level_end", &params));
    size_t bytes = 0;
    for (auto _ : state) {
        const std::string text = EventSender::BuildBatch(records);
        bytes += text.size();
        benchmark::DoNotOptimize(text.data());
    }
    state.SetBytesProcessed(static_cast<int64_t>(bytes));
}
BENCHMARK(BatchOfFiveText);

} // namespace

BENCHMARK_MAIN();
