#pragma once

// The twelve second scenes. Each binds its case number and its third scene to the follow-up family;
// the factories come from the kit.

#include "cases/followup/followup_scene.h"
#include "cases/verdict/third_scenes.h"
#include "kit/screen_factory.h"

// clang-format off
class Crime_Scene_1_2 : public kit::CaseScreen<Crime_Scene_1_2, FollowupScene, "Crime_Scene_1_2"> {
 public: Crime_Scene_1_2() : CaseScreen(1, &Crime_Scene_1_3::scene) {} };
class Crime_Scene_2_2 : public kit::CaseScreen<Crime_Scene_2_2, FollowupScene, "Crime_Scene_2_2"> {
 public: Crime_Scene_2_2() : CaseScreen(2, &Crime_Scene_2_3::scene) {} };
class Crime_Scene_3_2 : public kit::CaseScreen<Crime_Scene_3_2, FollowupScene, "Crime_Scene_3_2"> {
 public: Crime_Scene_3_2() : CaseScreen(3, &Crime_Scene_3_3::scene) {} };
class Crime_Scene_4_2 : public kit::CaseScreen<Crime_Scene_4_2, FollowupScene, "Crime_Scene_4_2"> {
 public: Crime_Scene_4_2() : CaseScreen(4, &Crime_Scene_4_3::scene) {} };
class Crime_Scene_5_2 : public kit::CaseScreen<Crime_Scene_5_2, FollowupScene, "Crime_Scene_5_2"> {
 public: Crime_Scene_5_2() : CaseScreen(5, &Crime_Scene_5_3::scene) {} };
class Crime_Scene_6_2 : public kit::CaseScreen<Crime_Scene_6_2, FollowupScene, "Crime_Scene_6_2"> {
 public: Crime_Scene_6_2() : CaseScreen(6, &Crime_Scene_6_3::scene) {} };
class Crime_Scene_7_2 : public kit::CaseScreen<Crime_Scene_7_2, FollowupScene, "Crime_Scene_7_2"> {
 public: Crime_Scene_7_2() : CaseScreen(7, &Crime_Scene_7_3::scene) {} };
class Crime_Scene_8_2 : public kit::CaseScreen<Crime_Scene_8_2, FollowupScene, "Crime_Scene_8_2"> {
 public: Crime_Scene_8_2() : CaseScreen(8, &Crime_Scene_8_3::scene) {} };
class Crime_Scene_9_2 : public kit::CaseScreen<Crime_Scene_9_2, FollowupScene, "Crime_Scene_9_2"> {
 public: Crime_Scene_9_2() : CaseScreen(9, &Crime_Scene_9_3::scene) {} };
class Crime_Scene_10_2 : public kit::CaseScreen<Crime_Scene_10_2, FollowupScene, "Crime_Scene_10_2"> {
 public: Crime_Scene_10_2() : CaseScreen(10, &Crime_Scene_10_3::scene) {} };
class Crime_Scene_11_2 : public kit::CaseScreen<Crime_Scene_11_2, FollowupScene, "Crime_Scene_11_2"> {
 public: Crime_Scene_11_2() : CaseScreen(11, &Crime_Scene_11_3::scene) {} };
class Crime_Scene_12_2 : public kit::CaseScreen<Crime_Scene_12_2, FollowupScene, "Crime_Scene_12_2"> {
 public: Crime_Scene_12_2() : CaseScreen(12, &Crime_Scene_12_3::scene) {} };
// clang-format on
