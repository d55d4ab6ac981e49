#pragma once

// Stand-ins for the twelve third scenes: bare screens of the right class and scene name, so the
// second scenes' way out of the evidence popup has somewhere to go. The real third scenes replace
// this file.

#include "kit/screen_factory.h"
#include "platform/engine/layer.h"

class VerdictPlaceholder : public engine::Layer {
 public:
  bool init() override { return engine::Layer::init(); }
};

// clang-format off
class Crime_Scene_1_3 : public kit::ScreenFactory<Crime_Scene_1_3, VerdictPlaceholder, "Crime_Scene_1_3"> {};
class Crime_Scene_2_3 : public kit::ScreenFactory<Crime_Scene_2_3, VerdictPlaceholder, "Crime_Scene_2_3"> {};
class Crime_Scene_3_3 : public kit::ScreenFactory<Crime_Scene_3_3, VerdictPlaceholder, "Crime_Scene_3_3"> {};
class Crime_Scene_4_3 : public kit::ScreenFactory<Crime_Scene_4_3, VerdictPlaceholder, "Crime_Scene_4_3"> {};
class Crime_Scene_5_3 : public kit::ScreenFactory<Crime_Scene_5_3, VerdictPlaceholder, "Crime_Scene_5_3"> {};
class Crime_Scene_6_3 : public kit::ScreenFactory<Crime_Scene_6_3, VerdictPlaceholder, "Crime_Scene_6_3"> {};
class Crime_Scene_7_3 : public kit::ScreenFactory<Crime_Scene_7_3, VerdictPlaceholder, "Crime_Scene_7_3"> {};
class Crime_Scene_8_3 : public kit::ScreenFactory<Crime_Scene_8_3, VerdictPlaceholder, "Crime_Scene_8_3"> {};
class Crime_Scene_9_3 : public kit::ScreenFactory<Crime_Scene_9_3, VerdictPlaceholder, "Crime_Scene_9_3"> {};
class Crime_Scene_10_3 : public kit::ScreenFactory<Crime_Scene_10_3, VerdictPlaceholder, "Crime_Scene_10_3"> {};
class Crime_Scene_11_3 : public kit::ScreenFactory<Crime_Scene_11_3, VerdictPlaceholder, "Crime_Scene_11_3"> {};
class Crime_Scene_12_3 : public kit::ScreenFactory<Crime_Scene_12_3, VerdictPlaceholder, "Crime_Scene_12_3"> {};
// clang-format on
