#pragma once

// Data of one hidden-object search. SearchScene builds and judges every search from one of these;
// nothing that differs between cases lives in code. Tables are plain aggregates filled with
// designated initializers, so a case only writes the fields where it differs from the defaults
// below. The first scenes' tables live in cases/search (first_scene_tables.h), the second scenes'
// in cases/followup; both reuse Row, StartState and ChainSlot.

#include <array>
#include <span>
#include <string_view>

namespace search {

// How a sprite looks right after creation.
enum class StartState : unsigned char {
  Shown,         // design scale (scaleX, scaleY), visible
  ScaleZero,     // uniform scale 0 after the design scaling
  Hidden,        // design scale, visibility off
  Transparent,   // design scale, opacity 0
  UniformScale,  // visible at the absolute uniform scale `startScale` (not times the design scale)
  DesignTimes,   // visible at startScale x (scaleX, scaleY), per axis
};

// One object sprite or panel icon, in creation order (which is also the draw order at equal z).
struct Row {
  std::string_view picture{};  // file name; names the object everywhere, chains included
  float x = 0;                 // design point of the sprite's centre
  float y = 0;
  StartState start = StartState::Shown;  // look after creation
  bool spare = false;                    // never tested by the judge (decoy when shown)
  float startScale = 1.0f;               // only for UniformScale and DesignTimes
};

// One panel slot: a first-tier object that is findable from the start and its follow-up object that
// is findable only while the slot is unlocked. All four name rows of the object and icon tables.
struct ChainSlot {
  std::string_view firstObject{};   // first-tier object picture
  std::string_view firstIcon{};     // its icon, shown in the slot at creation
  std::string_view followObject{};  // follow-up object picture
  std::string_view followIcon{};    // its icon, scale 0 until the slot unlocks
};

// Slots 1..5 from left to right; this is also the judge's block order and the hint order.
using ChainTable = std::array<ChainSlot, 5>;

// The shutter that opens over the scene at creation (three panels moving off in their own times).
struct Shutter {
  bool opens = false;  // false: no shutter is built at all
  float downSeconds = 0.8f;
  float upSeconds = 0.8f;
  float waitSeconds = 0.8f;
};

// When the tenth find ends the search.
enum class WinRule : unsigned char {
  RightCountIsTen,      // right count == 10
  RightCountAboveNine,  // right count > 9: the same moment, as the count never passes ten; kept
                        // so each case's table reads as the case was written
};

// When a touch shows the zero overlay and puts the score back to 0.
enum class ZeroRule : unsigned char {
  ZeroOrMinusTen,  // score exactly 0 or exactly -10
  AtMostZero,      // score <= 0
};

struct SearchTable {
  int caseNumber = 0;  // 1..12

  // Layout header.
  std::string_view background{};  // full-screen crime picture at (512, 384), z 0
  std::string_view overlay{};     // decoration overlay at (512, 384), added after the icons
  int overlayZ = 0;               // z of the overlay
  int objectZ = 0;                // z of every object sprite
  int iconZ = 3;                  // z of every panel icon
  Shutter shutter{};              // opening shutter, or none
  std::string_view hudFont = "AlphaMaleModern";  // font family of the four HUD labels
  int timeLimitSeconds = 130;  // clock value that brings up the wrong panel (0: none)

  // Creation quirks.
  std::string_view objectFamily{};    // "Real_Obj_7_%d.png" when loaded in a loop, "" when named
  std::string_view iconFamily{};      // "Panel_Object_7_%d.png" likewise
  bool logObjectIndex = true;         // log "%d" before each looped object load
  bool logIconIndex = true;           // log "%d" before each looped icon load
  bool objectsInChildLayer = false;   // objects live in a plain child layer at the origin
  bool hudBarsBeforeObjects = false;  // HUD bar sprites built right after the background
  float bottomBarY = 64;              // design y of "Bottom-Panel.png" (x is 510)
  int boxZ = 0;                       // z of "Box.png"
  std::string_view dragObject{};      // object that touch moved drags to the finger ("": none)

  // Touch judge.
  bool clickBeforeHint = false;   // play the click before spending a hint
  bool globalRightCount = false;  // right count kept in the game state's `rightcount`
  // Logged with the right count appended after every judged touch.
  std::string_view rightCountLog = "right count is ";
  WinRule winRule = WinRule::RightCountIsTen;
  float winDelaySeconds = 0;  // > 0: evidence popup requested that much later (once)
  ZeroRule zeroRule = ZeroRule::ZeroOrMinusTen;
  bool adHookOnPause = true;       // ad hook before the pause popup
  bool resumeClicks = true;        // the pause popup's Resume clicks (silent in case 8)
  bool adHookInWrongPanel = true;  // ad hook when the wrong panel comes up
  int zeroOverlayZ = 1000;         // z of the zero overlay label

  // Evidence popup.
  std::string_view evidenceA{};   // picture at (376, 381)
  std::string_view evidenceB{};   // picture at (648, 381)
  float evidenceBScale = 1.0f;    // factor on the design scale of picture B
  float evidenceScale = 1.0f;     // factor on the design scale of both pictures
  std::string_view inertItem{};   // left item at (374, 245), no callback
  std::string_view activeItem{};  // right item at (664, 239), opens the investigation
  bool adHookOnEvidence = true;   // ad hook when the popup opens
  bool clickOnEvidence = false;   // click when the popup opens

  // Investigation screen.
  bool investigationScreen = true;  // false: the active item leads straight on to the next scene
  bool postmortemLoop = true;       // the screen swaps the scene loop for "postmortem.mp3"
  std::string_view casePicture{};   // pulsing picture at (515, 172)
  float casePictureScale = 1.0f;    // factor on the design scale before the pulse starts
  float nextFadeSeconds = 1.0f;     // cross-fade to the next scene

  // Object and icon rows in creation order.
  std::span<const Row> objects{};
  std::span<const Row> icons{};
};

}  // namespace search
