#pragma once

// The twelve first scenes. Each binds its case number and its second scene to the search family;
// the factories come from the kit.

#include "cases/followup/second_scenes.h"
#include "cases/search/search_scene.h"
#include "kit/screen_factory.h"

// clang-format off
class Crime_Scene_1 : public kit::CaseScreen<Crime_Scene_1, SearchScene, "Crime_Scene_1"> {
 public: Crime_Scene_1() : CaseScreen(1, &Crime_Scene_1_2::scene) {} };
class Crime_Scene_2 : public kit::CaseScreen<Crime_Scene_2, SearchScene, "Crime_Scene_2"> {
 public: Crime_Scene_2() : CaseScreen(2, &Crime_Scene_2_2::scene) {} };
class Crime_Scene_3 : public kit::CaseScreen<Crime_Scene_3, SearchScene, "Crime_Scene_3"> {
 public: Crime_Scene_3() : CaseScreen(3, &Crime_Scene_3_2::scene) {} };
class Crime_Scene_4 : public kit::CaseScreen<Crime_Scene_4, SearchScene, "Crime_Scene_4"> {
 public: Crime_Scene_4() : CaseScreen(4, &Crime_Scene_4_2::scene) {} };
class Crime_Scene_5 : public kit::CaseScreen<Crime_Scene_5, SearchScene, "Crime_Scene_5"> {
 public: Crime_Scene_5() : CaseScreen(5, &Crime_Scene_5_2::scene) {} };
class Crime_Scene_6 : public kit::CaseScreen<Crime_Scene_6, SearchScene, "Crime_Scene_6"> {
 public: Crime_Scene_6() : CaseScreen(6, &Crime_Scene_6_2::scene) {} };
class Crime_Scene_7 : public kit::CaseScreen<Crime_Scene_7, SearchScene, "Crime_Scene_7"> {
 public: Crime_Scene_7() : CaseScreen(7, &Crime_Scene_7_2::scene) {} };
class Crime_Scene_8 : public kit::CaseScreen<Crime_Scene_8, SearchScene, "Crime_Scene_8"> {
 public: Crime_Scene_8() : CaseScreen(8, &Crime_Scene_8_2::scene) {} };
class Crime_Scene_9 : public kit::CaseScreen<Crime_Scene_9, SearchScene, "Crime_Scene_9"> {
 public: Crime_Scene_9() : CaseScreen(9, &Crime_Scene_9_2::scene) {} };
class Crime_Scene_10 : public kit::CaseScreen<Crime_Scene_10, SearchScene, "Crime_Scene_10"> {
 public: Crime_Scene_10() : CaseScreen(10, &Crime_Scene_10_2::scene) {} };
class Crime_Scene_11 : public kit::CaseScreen<Crime_Scene_11, SearchScene, "Crime_Scene_11"> {
 public: Crime_Scene_11() : CaseScreen(11, &Crime_Scene_11_2::scene) {} };
class Crime_Scene_12 : public kit::CaseScreen<Crime_Scene_12, SearchScene, "Crime_Scene_12"> {
 public: Crime_Scene_12() : CaseScreen(12, &Crime_Scene_12_2::scene) {} };
// clang-format on
