#pragma once

// Stand-ins for the twelve second scenes: bare screens of the right class and scene name, so the
// first scenes' Next button has somewhere to go. The real second scenes replace this file.

#include "kit/screen_factory.h"
#include "platform/engine/layer.h"

class FollowupPlaceholder : public engine::Layer {
 public:
  bool init() override { return engine::Layer::init(); }
};

// clang-format off
class Crime_Scene_1_2 : public kit::ScreenFactory<Crime_Scene_1_2, FollowupPlaceholder, "Crime_Scene_1_2"> {};
class Crime_Scene_2_2 : public kit::ScreenFactory<Crime_Scene_2_2, FollowupPlaceholder, "Crime_Scene_2_2"> {};
class Crime_Scene_3_2 : public kit::ScreenFactory<Crime_Scene_3_2, FollowupPlaceholder, "Crime_Scene_3_2"> {};
class Crime_Scene_4_2 : public kit::ScreenFactory<Crime_Scene_4_2, FollowupPlaceholder, "Crime_Scene_4_2"> {};
class Crime_Scene_5_2 : public kit::ScreenFactory<Crime_Scene_5_2, FollowupPlaceholder, "Crime_Scene_5_2"> {};
class Crime_Scene_6_2 : public kit::ScreenFactory<Crime_Scene_6_2, FollowupPlaceholder, "Crime_Scene_6_2"> {};
class Crime_Scene_7_2 : public kit::ScreenFactory<Crime_Scene_7_2, FollowupPlaceholder, "Crime_Scene_7_2"> {};
class Crime_Scene_8_2 : public kit::ScreenFactory<Crime_Scene_8_2, FollowupPlaceholder, "Crime_Scene_8_2"> {};
class Crime_Scene_9_2 : public kit::ScreenFactory<Crime_Scene_9_2, FollowupPlaceholder, "Crime_Scene_9_2"> {};
class Crime_Scene_10_2 : public kit::ScreenFactory<Crime_Scene_10_2, FollowupPlaceholder, "Crime_Scene_10_2"> {};
class Crime_Scene_11_2 : public kit::ScreenFactory<Crime_Scene_11_2, FollowupPlaceholder, "Crime_Scene_11_2"> {};
class Crime_Scene_12_2 : public kit::ScreenFactory<Crime_Scene_12_2, FollowupPlaceholder, "Crime_Scene_12_2"> {};
// clang-format on
