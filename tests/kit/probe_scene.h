#pragma once

#include <array>
#include <vector>

#include "kit/case_scene.h"
#include "kit/screen_factory.h"
#include "platform/engine/sprite.h"

namespace kit_test {

// What the next ProbeScene is built with. Tests set it before they run the scene; the fixture puts
// it back to the defaults before every test.
struct ProbeOptions {
  kit::KitConfig config{};
  bool withShutter = false;
  kit::ShutterTimes shutterTimes{};
  bool withBanners = false;
  bool withTalk = false;
  bool failInit = false;
};
ProbeOptions& probeOptions();

inline constexpr int kProbeObjects = 10;

// A tiny search built only from kit steps: HUD, clock, sound toggle, parked wrong panel, ten
// objects in two rows and a touch judge in the order the real searches use (zero overlay, hint,
// pause, play band, finds, miss). Finding an object puts it at scale 0 and sets its found mark.
class ProbeFamily : public Case_Scene {
 public:
  ProbeFamily();
  bool init() override;
  void touchesBegan(const engine::TouchSet& touches) override;

  std::array<engine::Sprite*, kProbeObjects> objects{};
  std::array<int, kProbeObjects> foundMarks{};
  // Design point of object i.
  static engine::Point objectPoint(int index);

 protected:
  std::vector<kit::HintEntry> hintOrder() const override;
};

class ProbeScene : public kit::CaseScreen<ProbeScene, ProbeFamily, "ProbeScene"> {};

}  // namespace kit_test
