#pragma once

#include <string_view>

#include "kit/shutter.h"

namespace kit {

// Which of the three case-scene designs a scene belongs to.
enum class SceneFamily {
  Search,    // first scenes Crime_Scene_N
  Followup,  // second scenes Crime_Scene_N_2
  Verdict,   // third scenes Crime_Scene_N_3
};

// How a case lays out the HUD; the defaults are the first scenes'. Which parts exist follows the
// family (KitConfig::family): the third scenes have no object box, hint button, hint count label or
// zero overlay.
struct HudStyle {
  std::string_view font = "AlphaMaleModern";  // "SnowForSanta" in case 1's first and second scenes
  float bottomBarY = 64;    // design y of "Bottom-Panel.png" at x 510 (60 in cases 11 and 12,
                            // 62 in the third scenes)
  int boxZ = 0;             // z of "Box.png" (3 in the first scenes of cases 11 and 12)
  int zeroOverlayZ = 1000;  // 10 in the second scenes of cases 4 and 7
  int nodeZ = 0;            // z of every other HUD node (10 in the third scenes of cases 3 and 7)
};

// Z values of the pause popup's four layers.
struct PausePopupZ {
  int backdrop = 10;
  int panel = 15;
  int title = 15;
  int menu = 15;
};

// Which pause popup buttons click when tapped (a few scenes keep some of them silent).
struct PopupClicks {
  bool resume = true;   // false in Crime_Scene_8 and Crime_Scene_1_3
  bool restart = true;  // false in Crime_Scene_1_3
  bool home = true;     // false in Crime_Scene_1_3
};

// Everything the kit needs to know about the scene it serves. A family fills it from its case
// table.
struct KitConfig {
  SceneFamily family = SceneFamily::Search;
  HudStyle hud{};
  int timeLimitSeconds = 0;         // the clock value that shows the wrong panel; 0: no limit
  bool adHookInWrongPanel = false;  // first scenes
  bool adHookOnPause = false;       // first scenes and the third scenes of cases 1 to 10
  PausePopupZ pauseZ{};
  PopupClicks clicks{};
};

}  // namespace kit
