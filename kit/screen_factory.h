#pragma once

#include <algorithm>
#include <cstddef>
#include <memory>
#include <string>
#include <string_view>

#include "platform/engine/layer.h"
#include "platform/engine/scene.h"

namespace kit {

// A string literal usable as a template argument: the screen's class name, which is also the name
// of the scene its factory makes.
template <std::size_t N>
struct ScreenName {
  char text[N]{};
  constexpr ScreenName(const char (&literal)[N]) { std::copy_n(literal, N, text); }
  constexpr std::string_view view() const { return {text, N - 1}; }
};

// The two factories every screen class offers, written once:
//   class Map_View : public kit::ScreenFactory<Map_View, kit::ScreenLayer, "Map_View"> {...};
// create() constructs the layer, runs its creation step init() and gives nothing back when that
// fails; scene() wraps the layer in a new scene named like the class, the layer its only child at z
// 0. Constructors of Base are inherited, so a thin class can hand its table to its family.
template <class Screen, class Base, ScreenName Name>
class ScreenFactory : public Base {
 public:
  using Base::Base;

  static constexpr std::string_view kSceneName = Name.view();

  static std::unique_ptr<Screen> create() {
    auto screen = std::make_unique<Screen>();
    if (!screen->init()) return nullptr;
    return screen;
  }

  static std::unique_ptr<engine::Scene> scene() {
    auto scene = engine::Scene::create(std::string(kSceneName));
    if (auto layer = create()) scene->addChild(std::move(layer), 0);
    return scene;
  }
};

// A case scene's factories plus its way to reload itself (Restart, the wrong panel's button): the
// family base declares makeSameScene(), this fills it with the class's own scene factory.
template <class Screen, class Family, ScreenName Name>
class CaseScreen : public ScreenFactory<Screen, Family, Name> {
 public:
  using ScreenFactory<Screen, Family, Name>::ScreenFactory;

  std::unique_ptr<engine::Scene> makeSameScene() const override { return Screen::scene(); }
};

}  // namespace kit
