// How the engine's costs grow with the number of nodes and timers: each should stay linear (or
// n log n), so a screen ten times busier costs about ten times as much, never a hundred.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <memory>
#include <vector>

#include "bench/bench_engine.h"
#include "platform/engine/actions.h"
#include "platform/engine/layer.h"
#include "platform/engine/scene.h"

namespace {

using bench::BenchEngine;

constexpr engine::Micros kFrame = 16667;

// A node with a member callback to schedule.
class TickingNode : public engine::Node {
 public:
  void tick(float) { ++ticks; }
  long ticks = 0;
};

void sizes(benchmark::internal::Benchmark* b) {
  b->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);
}

// A running scene of N nodes, each with a repeating timer and a running action.
std::unique_ptr<engine::Scene> busyScene(std::int64_t nodes) {
  auto scene = engine::Scene::create("Busy");
  auto* layer = scene->addChild(std::make_unique<engine::Layer>());
  for (std::int64_t i = 0; i < nodes; ++i) {
    auto* node = layer->addChild(std::make_unique<TickingNode>());
    node->schedule(&TickingNode::tick, 1.0f);
    node->runAction(engine::MoveTo::create(10, {100, 100}));
  }
  return scene;
}

// Writes over a buffer larger than the last-level cache, so what follows starts from memory.
void evictCaches() {
  static std::vector<char> buffer(std::size_t{96} << 20);
  for (std::size_t i = 0; i < buffer.size(); i += 64) ++buffer[i];
  benchmark::ClobberMemory();
}

// Replacing a running scene of N nodes: the scene has just been built and stepped, so a small one
// is still in the caches.
void sceneTeardown(benchmark::State& state, bool coldCache) {
  BenchEngine bench;
  engine::Director& director = bench.context.director();
  director.runWithScene(engine::Scene::create("Empty"));
  for (auto _ : state) {
    state.PauseTiming();
    director.replaceScene(busyScene(state.range(0)));
    director.step(kFrame);
    if (coldCache) evictCaches();
    state.ResumeTiming();
    director.replaceScene(engine::Scene::create("Empty"));
    director.step(kFrame);
  }
}

void BM_SceneTeardown(benchmark::State& state) {
  sceneTeardown(state, false);
}
BENCHMARK(BM_SceneTeardown)->Apply(sizes);

// The same from a cold cache, as every N's scene then comes from memory: this shows how the work
// grows, apart from the step down from cache to memory that a scene of 100000 nodes (tens of
// megabytes) takes and one of 1000 does not.
void BM_SceneTeardownColdCache(benchmark::State& state) {
  sceneTeardown(state, true);
}
BENCHMARK(BM_SceneTeardownColdCache)->Apply(sizes)->MinTime(0.1);

// Scheduling one timer on each of N nodes.
void BM_ScheduleTimers(benchmark::State& state) {
  BenchEngine bench;
  for (auto _ : state) {
    state.PauseTiming();
    std::vector<std::unique_ptr<TickingNode>> nodes;
    for (int i = 0; i < state.range(0); ++i) nodes.push_back(std::make_unique<TickingNode>());
    state.ResumeTiming();
    for (const auto& node : nodes) node->schedule(&TickingNode::tick, 1.0f);
    state.PauseTiming();
    nodes.clear();
    state.ResumeTiming();
  }
}
BENCHMARK(BM_ScheduleTimers)->Apply(sizes);

// Adding N children, each below the ones before, then reading the draw order once.
void BM_AddChildDescendingZ(benchmark::State& state) {
  BenchEngine bench;
  for (auto _ : state) {
    state.PauseTiming();
    auto layer = std::make_unique<engine::Layer>();
    state.ResumeTiming();
    const int count = static_cast<int>(state.range(0));
    for (int i = 0; i < count; ++i) layer->addChild(std::make_unique<engine::Node>(), count - i);
    benchmark::DoNotOptimize(layer->children().front().get());
    state.PauseTiming();
    layer.reset();
    state.ResumeTiming();
  }
}
BENCHMARK(BM_AddChildDescendingZ)->Apply(sizes);

}  // namespace
