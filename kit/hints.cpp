// Spending a hint and pointing at the next unfound object.
#include <algorithm>

#include "app/game_state.h"
#include "app/settings_keys.h"
#include "kit/case_scene.h"
#include "kit/sounds.h"
#include "platform/engine/context.h"

namespace {

constexpr int kLastLoggedHintNumber = 7;

}  // namespace

void Case_Scene::getHint() {
  app::GameState& state = app::gameState();
  engine::log("not buy hints");
  if (state.HINTS <= 0) {
    engine::log("no hint available");
    return;
  }
  state.HINTS = saturatingAdd(state.HINTS, -1);
  engine::SettingsStore& store = engine::context().store();
  store.setInt(settings_keys::kGetHint, state.HINTS);
  store.flush();
  showHint();
}

void Case_Scene::showHint() {
  engine::log("not buy hints");
  hud.showHintCount(app::gameState().HINTS);
  kit::playClick();
  const std::vector<HintEntry> order = hintOrder();
  for (std::size_t index = 0; index < order.size(); ++index) {
    const HintEntry& entry = order[index];
    if (entry.foundMark != 0) continue;
    // Entries 2 to 6 log their own number, entries 7 to 10 all log 7, the first logs nothing.
    const int number = static_cast<int>(index) + 1;
    if (number >= 2) engine::log("hint %d display", std::min(number, kLastLoggedHintNumber));
    // A particle file too large to read leaves the hint without its sparkle; the count is spent.
    auto particle = engine::ParticleSystem::create(kit::kHintParticleFile);
    if (!particle) return;
    if (entry.object) particle->setPosition(entry.object->position());
    hintParticles_.push_back(addChild(std::move(particle), kit::kHintParticleZ));
    return;
  }
  engine::log("no hint");
}
