// Frame and input costs of the engine core on scenes the size of the game's busiest screens.
#include <benchmark/benchmark.h>

#include <memory>

#include "bench/bench_engine.h"
#include "platform/engine/actions.h"
#include "platform/engine/layer.h"
#include "platform/engine/menu.h"
#include "platform/engine/sprite.h"

namespace {

using bench::BenchEngine;

// A layer that counts what it hears, so the dispatch cannot be optimised away.
class CountingLayer : public engine::Layer {
 public:
  void touchesBegan(const engine::TouchSet&) override { ++touches; }
  void touchesEnded(const engine::TouchSet&) override { ++touches; }
  long touches = 0;
};

// 400 nodes under one layer, 150 of them moving back and forth for ever.
void BM_StepBusyScene(benchmark::State& state) {
  BenchEngine bench;
  engine::Context* context = &bench.context;
  auto scene = engine::Scene::create("Bench");
  auto* layer = scene->addChild(std::make_unique<engine::Layer>());
  for (int i = 0; i < 400; ++i) {
    auto* sprite = layer->addChild(engine::Sprite::create("Obj.png"), i % 7);
    sprite->setPosition(static_cast<float>(i % 32) * 30, static_cast<float>(i / 32) * 50);
    if (i % 8 < 3) {  // 150 of 400
      sprite->runAction(engine::RepeatForever::create(engine::Sequence::of(
          engine::MoveTo::create(0.5f, {500, 300}), engine::MoveTo::create(0.5f, {100, 100}))));
    }
  }
  context->director().runWithScene(std::move(scene));
  context->director().step(16667);
  for (auto _ : state) context->director().step(16667);
  benchmark::DoNotOptimize(context->director().now());
}
BENCHMARK(BM_StepBusyScene);

// A tap that misses 20 menus of buttons and lands on the layer behind them.
void BM_TouchThroughMenus(benchmark::State& state) {
  BenchEngine bench;
  engine::Context* context = &bench.context;
  auto scene = engine::Scene::create("Bench");
  auto* layer = scene->addChild(std::make_unique<CountingLayer>());
  layer->setTouchEnabled(true);
  for (int m = 0; m < 20; ++m) {
    auto* menu = layer->addChild(engine::Menu::create(), m);
    for (int i = 0; i < 3; ++i) {
      auto item = engine::MenuItem::create("Button.png", "Button_sel.png");
      item->setPosition(static_cast<float>(60 + i * 80), static_cast<float>(40 + m * 30));
      menu->addItem(std::move(item));
    }
  }
  context->director().runWithScene(std::move(scene));
  for (auto _ : state) {
    context->director().touchBegan(1, {900, 100});
    context->director().touchEnded(1, {900, 100});
  }
  benchmark::DoNotOptimize(layer->touches);
}
BENCHMARK(BM_TouchThroughMenus);

}  // namespace
