/*
 * Declares one scene class per case, differing only in name and number; makeFirstScene and the
 * screen registry reach them through their static scene factories. The number picks the tables
 * during construction, while the lambda beside it only says how to make the second scene, so
 * building a first scene does not build its successor.
 */
#pragma once

// The twelve first scenes. Each binds its case number to its tables (FirstScene) and leads to its
// second scene through the composition root's links (app/screen_links.h); the factories come from
// the kit.

#include "app/screen_links.h"
#include "cases/search/first_scene.h"
#include "kit/screen_factory.h"

// clang-format off
class Crime_Scene_1 : public kit::CaseScreen<Crime_Scene_1, FirstScene, "Crime_Scene_1"> {
 public: Crime_Scene_1() : CaseScreen(1, [] { return makeSecondScene(1); }) {} };
// The lambda captures nothing because SceneMaker is a plain function pointer, which is why the
// case number is written again inside it. Both numbers must agree, or one case's search would lead
// to another case's second scene.
class Crime_Scene_2 : public kit::CaseScreen<Crime_Scene_2, FirstScene, "Crime_Scene_2"> {
 public: Crime_Scene_2() : CaseScreen(2, [] { return makeSecondScene(2); }) {} };
class Crime_Scene_3 : public kit::CaseScreen<Crime_Scene_3, FirstScene, "Crime_Scene_3"> {
 public: Crime_Scene_3() : CaseScreen(3, [] { return makeSecondScene(3); }) {} };
class Crime_Scene_4 : public kit::CaseScreen<Crime_Scene_4, FirstScene, "Crime_Scene_4"> {
 public: Crime_Scene_4() : CaseScreen(4, [] { return makeSecondScene(4); }) {} };
class Crime_Scene_5 : public kit::CaseScreen<Crime_Scene_5, FirstScene, "Crime_Scene_5"> {
 public: Crime_Scene_5() : CaseScreen(5, [] { return makeSecondScene(5); }) {} };
class Crime_Scene_6 : public kit::CaseScreen<Crime_Scene_6, FirstScene, "Crime_Scene_6"> {
 public: Crime_Scene_6() : CaseScreen(6, [] { return makeSecondScene(6); }) {} };
// Table 7 is also what searchTable falls back to outside 1 to 12, so a mistyped 70 in one of these
// classes would play this search.
class Crime_Scene_7 : public kit::CaseScreen<Crime_Scene_7, FirstScene, "Crime_Scene_7"> {
 public: Crime_Scene_7() : CaseScreen(7, [] { return makeSecondScene(7); }) {} };
class Crime_Scene_8 : public kit::CaseScreen<Crime_Scene_8, FirstScene, "Crime_Scene_8"> {
 public: Crime_Scene_8() : CaseScreen(8, [] { return makeSecondScene(8); }) {} };
class Crime_Scene_9 : public kit::CaseScreen<Crime_Scene_9, FirstScene, "Crime_Scene_9"> {
 public: Crime_Scene_9() : CaseScreen(9, [] { return makeSecondScene(9); }) {} };
class Crime_Scene_10 : public kit::CaseScreen<Crime_Scene_10, FirstScene, "Crime_Scene_10"> {
 public: Crime_Scene_10() : CaseScreen(10, [] { return makeSecondScene(10); }) {} };
class Crime_Scene_11 : public kit::CaseScreen<Crime_Scene_11, FirstScene, "Crime_Scene_11"> {
 public: Crime_Scene_11() : CaseScreen(11, [] { return makeSecondScene(11); }) {} };
class Crime_Scene_12 : public kit::CaseScreen<Crime_Scene_12, FirstScene, "Crime_Scene_12"> {
 public: Crime_Scene_12() : CaseScreen(12, [] { return makeSecondScene(12); }) {} };
// clang-format on
