/*
 * Gives each case from 1 to 12 its own default-constructible screen class, passing a case number
 * and a captureless lambda down to the shared FollowupScene. The number selects the case's rows
 * and switches, while the lambda puts off makeThirdScene() until it is invoked, so constructing a
 * second scene does not build the third. placeholder_scenes.h defines the same twelve class names,
 * so a program can use just one of the two headers.
 */
#pragma once

// The twelve second scenes. Each binds its case number to the follow-up family and leads to its
// third scene through the composition root's links (app/screen_links.h); the factories come from
// the kit.

#include "app/screen_links.h"
#include "cases/followup/followup_scene.h"
#include "kit/screen_factory.h"

// clang-format off
class Crime_Scene_1_2 : public kit::CaseScreen<Crime_Scene_1_2, FollowupScene, "Crime_Scene_1_2"> {
 public: Crime_Scene_1_2() : CaseScreen(1, [] { return makeThirdScene(1); }) {} };
// The number stands twice: the constructor argument selects this screen's data, the lambda's
// literal the scene after it. Both must agree, or the search of one case leads into another.
class Crime_Scene_2_2 : public kit::CaseScreen<Crime_Scene_2_2, FollowupScene, "Crime_Scene_2_2"> {
 public: Crime_Scene_2_2() : CaseScreen(2, [] { return makeThirdScene(2); }) {} };
class Crime_Scene_3_2 : public kit::CaseScreen<Crime_Scene_3_2, FollowupScene, "Crime_Scene_3_2"> {
 public: Crime_Scene_3_2() : CaseScreen(3, [] { return makeThirdScene(3); }) {} };
class Crime_Scene_4_2 : public kit::CaseScreen<Crime_Scene_4_2, FollowupScene, "Crime_Scene_4_2"> {
 public: Crime_Scene_4_2() : CaseScreen(4, [] { return makeThirdScene(4); }) {} };
class Crime_Scene_5_2 : public kit::CaseScreen<Crime_Scene_5_2, FollowupScene, "Crime_Scene_5_2"> {
 public: Crime_Scene_5_2() : CaseScreen(5, [] { return makeThirdScene(5); }) {} };
class Crime_Scene_6_2 : public kit::CaseScreen<Crime_Scene_6_2, FollowupScene, "Crime_Scene_6_2"> {
 public: Crime_Scene_6_2() : CaseScreen(6, [] { return makeThirdScene(6); }) {} };
class Crime_Scene_7_2 : public kit::CaseScreen<Crime_Scene_7_2, FollowupScene, "Crime_Scene_7_2"> {
 public: Crime_Scene_7_2() : CaseScreen(7, [] { return makeThirdScene(7); }) {} };
class Crime_Scene_8_2 : public kit::CaseScreen<Crime_Scene_8_2, FollowupScene, "Crime_Scene_8_2"> {
 public: Crime_Scene_8_2() : CaseScreen(8, [] { return makeThirdScene(8); }) {} };
// The detour through the investigation screen is not visible here: it depends on `wayOn` in the
// case data, so this link has the same form as the others.
class Crime_Scene_9_2 : public kit::CaseScreen<Crime_Scene_9_2, FollowupScene, "Crime_Scene_9_2"> {
 public: Crime_Scene_9_2() : CaseScreen(9, [] { return makeThirdScene(9); }) {} };
class Crime_Scene_10_2 : public kit::CaseScreen<Crime_Scene_10_2, FollowupScene, "Crime_Scene_10_2"> {
 public: Crime_Scene_10_2() : CaseScreen(10, [] { return makeThirdScene(10); }) {} };
class Crime_Scene_11_2 : public kit::CaseScreen<Crime_Scene_11_2, FollowupScene, "Crime_Scene_11_2"> {
 public: Crime_Scene_11_2() : CaseScreen(11, [] { return makeThirdScene(11); }) {} };
class Crime_Scene_12_2 : public kit::CaseScreen<Crime_Scene_12_2, FollowupScene, "Crime_Scene_12_2"> {
 public: Crime_Scene_12_2() : CaseScreen(12, [] { return makeThirdScene(12); }) {} };
// clang-format on
