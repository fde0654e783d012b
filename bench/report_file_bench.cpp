// Loading and writing large reports, slot and stage-value look-ups, and a
// whole column's preprocessing: each should cost time linear in the report,
// or constant. Run by hand (see bench/end_to_end.sh for the whole program
// against a script and the floor).
#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "bench/report_generator.h"
#include "tw_init/tw_init.h"
#include "standin/report_file.h"
#include "standin/report_reader.h"
#include "standin/session.h"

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

// The reference reader alone: what a faulty report costs to name its fault,
// after the fast reader gave up on it.
void BM_LoadReportReference(benchmark::State& state) {
  std::string json = tw::bench::generate_report(static_cast<int>(state.range(0)), 30, 100);
  for (auto _ : state) {
    auto session = tw::standin::load_report_reference(json);
    benchmark::DoNotOptimize(session);
  }
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) *
                          static_cast<std::int64_t>(json.size()));
}
BENCHMARK(BM_LoadReportReference)->Arg(10000)->Unit(benchmark::kMillisecond);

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

// Loading columns as a simulator reports them (the shape of the large
// report the program is measured on).
void BM_LoadColumns(benchmark::State& state) {
  std::string json = tw::bench::generate_columns(static_cast<int>(state.range(0)), 120);
  for (auto _ : state) {
    auto session = tw::standin::load_report_text(json);
    benchmark::DoNotOptimize(session);
  }
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) *
                          static_cast<std::int64_t>(json.size()));
}
BENCHMARK(BM_LoadColumns)->Arg(50)->Arg(500)->Unit(benchmark::kMillisecond);

// Objects that each inherit from the next: loading stays linear in their
// number (the time per object is the same at every size).
void BM_LoadInheriting(benchmark::State& state) {
  std::string json = tw::bench::generate_inheriting(static_cast<int>(state.range(0)));
  for (auto _ : state) {
    auto session = tw::standin::load_report_text(json);
    benchmark::DoNotOptimize(session);
  }
  state.SetComplexityN(state.range(0));
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) *
                          static_cast<std::int64_t>(json.size()));
}
BENCHMARK(BM_LoadInheriting)->Arg(10000)->Arg(20000)->Arg(40000)->Complexity(benchmark::oN)
    ->Unit(benchmark::kMillisecond);

// Reading a slot in any letter case, from an object of few slots and from
// a profile of many.
void BM_SlotLookup(benchmark::State& state) {
  auto session = tw::standin::load_report_text(tw::bench::generate_columns(1, static_cast<int>(state.range(0))));
  tw::standin::CurrentSession use(*session);
  CvkGenericObject block(session->project(), "bench.rep", "T-100");
  CvkGenericObject profile(session->project(), "bench.rep", "T-100 STAGE PRESSURE");
  const std::string stage = std::to_string(state.range(0) / 2);
  std::string text;
  for (auto _ : state) {
    benchmark::DoNotOptimize(block.GetValue("reboiler duty", text));
    benchmark::DoNotOptimize(profile.GetValue(stage, text));
  }
}
BENCHMARK(BM_SlotLookup)->Arg(120)->Arg(12000);

// One column of 120 stages preprocessed, as `tw-init run` does per block.
void BM_PreprocessColumn(benchmark::State& state) {
  const std::string json = tw::bench::generate_columns(1, static_cast<int>(state.range(0)));
  for (auto _ : state) {
    state.PauseTiming();
    auto session = tw::standin::load_report_text(json);
    state.ResumeTiming();
    session->run("T-100", 0, &tw_init_main_init);
    benchmark::DoNotOptimize(session);
    state.PauseTiming();
    session.reset();
    state.ResumeTiming();
  }
}
BENCHMARK(BM_PreprocessColumn)->Arg(120)->Arg(1200)->Unit(benchmark::kMicrosecond);

// A column or block of 2,100 stages with N side items of one kind, made by
// bench/tools/gen_side.py from the examples: the preprocessing of all its
// blocks should grow linearly with N (1,000 items cost about ten times 100).
const char* const kSideKinds[] = {"t1mix", "t3ss", "t3wd", "t3pa", "mc"};

std::string side_report(const char* kind, int items) {
  const std::string out = (std::filesystem::temp_directory_path() /
                           ("tw-bench-side-" + std::string(kind) + "-" + std::to_string(items) + ".json"))
                              .string();
  const std::string command = "cd '" TW_SOURCE_DIR "' && python3 bench/tools/gen_side.py " +
                              std::string(kind) + " " + std::to_string(items) + " 2100 '" + out + "'";
  std::ostringstream text;
  if (std::system(command.c_str()) == 0) text << std::ifstream(out).rdbuf();
  std::remove(out.c_str());
  return text.str();
}

void BM_SideItems(benchmark::State& state) {
  const char* kind = kSideKinds[state.range(0)];
  const std::string json = side_report(kind, static_cast<int>(state.range(1)));
  if (json.empty()) {
    state.SkipWithError("bench/tools/gen_side.py failed (python3 needed)");
    return;
  }
  state.SetLabel(kind);
  for (auto _ : state) {
    state.PauseTiming();
    auto session = tw::standin::load_report_text(json);
    state.ResumeTiming();
    for (const tw::standin::BlockEntry& block : session->settings().blocks) {
      session->run(block.name, block.kind, &tw_init_main_init);
    }
    benchmark::DoNotOptimize(session);
    state.PauseTiming();
    session.reset();
    state.ResumeTiming();
  }
}
BENCHMARK(BM_SideItems)
    ->ArgsProduct({{0, 1, 2, 3, 4}, {100, 1000}})
    ->ArgNames({"kind", "items"})
    ->Unit(benchmark::kMillisecond);

}  // namespace
