// Loading and writing a large report, and stage-value look-ups in a profile
// of many stages: each should cost time linear in the report, or constant.
#include <benchmark/benchmark.h>

#include "bench/report_generator.h"
#include "tw_init/tw_init.h"
#include "standin/report_file.h"

namespace {

void BM_LoadReport(benchmark::State& state) {
  int objects = static_cast<int>(state.range(0));
  std::string json = tw::bench::generate_report(objects, 30, 100);
  for (auto _ : state) {
    auto session = tw::standin::load_report_text(json);
    benchmark::DoNotOptimize(session);
  }
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) *
                          static_cast<std::int64_t>(json.size()));
}
BENCHMARK(BM_LoadReport)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);

void BM_WriteReport(benchmark::State& state) {
  auto session = tw::standin::load_report_text(
      tw::bench::generate_report(static_cast<int>(state.range(0)), 30, 100));
  std::size_t bytes = 0;
  for (auto _ : state) {
    std::string text = tw::standin::write_report_text(*session);
    bytes = text.size();
    benchmark::DoNotOptimize(text);
  }
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) *
                          static_cast<std::int64_t>(bytes));
}
BENCHMARK(BM_WriteReport)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);

void BM_StageValue(benchmark::State& state) {
  int stages = static_cast<int>(state.range(0));
  auto session = tw::standin::load_report_text(tw::bench::generate_report(10, 10, stages));
  tw::standin::CurrentSession use(*session);
  CvkGenericObject block(session->project(), "case1.rep", "T-1");
  std::string stage = std::to_string(stages / 2);
  for (auto _ : state) {
    benchmark::DoNotOptimize(
        tw_init_get_stage_value_new(&block, "STAGE PRESSURE", stage.c_str()));
  }
}
BENCHMARK(BM_StageValue)->Arg(100)->Arg(10000)->Arg(100000);

}  // namespace
