/*
 * Defines one screen class per case, each passing its own type, the shared VerdictScene base and
 * its scene name to kit::CaseScreen. The constructor hands over the case number, through which
 * VerdictScene finds its table, so the classes need no code of their own. placeholder_scenes.h
 * defines the same global class names, so a source file can include one of the two headers but not
 * both.
 */
#pragma once

// The twelve third scenes. Each binds its case number to the verdict family; the factories and the
// reload come from the kit.

#include "cases/verdict/verdict_scene.h"
#include "kit/screen_factory.h"

// clang-format off
class Crime_Scene_1_3 : public kit::CaseScreen<Crime_Scene_1_3, VerdictScene, "Crime_Scene_1_3"> {
 public: Crime_Scene_1_3() : CaseScreen(1) {} };
// The class name, the scene name and the number must agree; the compiler accepts a mismatch, and
// CaseScreen(3) here would play case 3 under case 2's name.
class Crime_Scene_2_3 : public kit::CaseScreen<Crime_Scene_2_3, VerdictScene, "Crime_Scene_2_3"> {
 public: Crime_Scene_2_3() : CaseScreen(2) {} };
class Crime_Scene_3_3 : public kit::CaseScreen<Crime_Scene_3_3, VerdictScene, "Crime_Scene_3_3"> {
 public: Crime_Scene_3_3() : CaseScreen(3) {} };
class Crime_Scene_4_3 : public kit::CaseScreen<Crime_Scene_4_3, VerdictScene, "Crime_Scene_4_3"> {
 public: Crime_Scene_4_3() : CaseScreen(4) {} };
class Crime_Scene_5_3 : public kit::CaseScreen<Crime_Scene_5_3, VerdictScene, "Crime_Scene_5_3"> {
 public: Crime_Scene_5_3() : CaseScreen(5) {} };
class Crime_Scene_6_3 : public kit::CaseScreen<Crime_Scene_6_3, VerdictScene, "Crime_Scene_6_3"> {
 public: Crime_Scene_6_3() : CaseScreen(6) {} };
class Crime_Scene_7_3 : public kit::CaseScreen<Crime_Scene_7_3, VerdictScene, "Crime_Scene_7_3"> {
 public: Crime_Scene_7_3() : CaseScreen(7) {} };
class Crime_Scene_8_3 : public kit::CaseScreen<Crime_Scene_8_3, VerdictScene, "Crime_Scene_8_3"> {
 public: Crime_Scene_8_3() : CaseScreen(8) {} };
class Crime_Scene_9_3 : public kit::CaseScreen<Crime_Scene_9_3, VerdictScene, "Crime_Scene_9_3"> {
 public: Crime_Scene_9_3() : CaseScreen(9) {} };
class Crime_Scene_10_3 : public kit::CaseScreen<Crime_Scene_10_3, VerdictScene, "Crime_Scene_10_3"> {
 public: Crime_Scene_10_3() : CaseScreen(10) {} };
class Crime_Scene_11_3 : public kit::CaseScreen<Crime_Scene_11_3, VerdictScene, "Crime_Scene_11_3"> {
 public: Crime_Scene_11_3() : CaseScreen(11) {} };
class Crime_Scene_12_3 : public kit::CaseScreen<Crime_Scene_12_3, VerdictScene, "Crime_Scene_12_3"> {
 public: Crime_Scene_12_3() : CaseScreen(12) {} };
// clang-format on
