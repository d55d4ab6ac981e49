#pragma once

#include "kit/design_space.h"
#include "kit/kit_config.h"
#include "platform/engine/label.h"
#include "platform/engine/node.h"
#include "platform/engine/sprite.h"

namespace kit {

// A case scene's HUD: the bars with their icons and frames, the object box and hint button of the
// searches, the pause button and the clock, score, zero-overlay and hint-count labels. The third
// scenes have no object box, hint button, zero overlay or hint count; their accessors give null.
class Hud {
 public:
  // Bar sprites: top bar, clock icon and frame, bottom bar, score icon and frame, sound frame, and
  // in the searches the object box and the hint button.
  void buildBars(engine::Node& layer, const DesignSpace& space, const KitConfig& config);
  // The pause button and the labels (clock, score, zero overlay, hint count).
  void buildControls(engine::Node& layer, const DesignSpace& space, const KitConfig& config);

  void showClock(int elapsedSeconds);
  void showScore(int score);
  void showHintCount(int hints);
  // The zero-overlay rule: the overlay reads "0" over the hidden score label, until a find.
  void showZeroOverlay();
  void hideZeroOverlay();
  // The bars, the pause button and the clock and score labels go out of sight (the score board).
  void hide();
  // The object box, pause button, bottom bar, hint button and hint count go to the park point.
  void parkBottomBar(const DesignSpace& space);
  void parkPauseButton(const DesignSpace& space);

  // For hit tests and checks.
  const engine::Sprite* pauseButton() const { return pauseButton_; }
  const engine::Sprite* hintButton() const { return hintButton_; }
  const engine::Sprite* topBar() const { return topBar_; }
  const engine::Sprite* clockIcon() const { return clockIcon_; }
  const engine::Sprite* clockFrame() const { return clockFrame_; }
  const engine::Sprite* bottomBar() const { return bottomBar_; }
  const engine::Sprite* scoreIcon() const { return scoreIcon_; }
  const engine::Sprite* scoreFrame() const { return scoreFrame_; }
  const engine::Sprite* soundFrame() const { return soundFrame_; }
  const engine::Sprite* objectBox() const { return objectBox_; }
  const engine::Label* timerLabel() const { return timerLabel_; }
  const engine::Label* scoreLabel() const { return scoreLabel_; }
  const engine::Label* zeroOverlay() const { return zeroOverlay_; }
  const engine::Label* hintCountLabel() const { return hintCountLabel_; }

 private:
  engine::Sprite* topBar_ = nullptr;       // "Top_Panal.png"
  engine::Sprite* clockIcon_ = nullptr;    // "Time-Icon.png"
  engine::Sprite* clockFrame_ = nullptr;   // "Small_panal.png"
  engine::Sprite* bottomBar_ = nullptr;    // "Bottom-Panel.png"
  engine::Sprite* scoreIcon_ = nullptr;    // "Points.png"
  engine::Sprite* scoreFrame_ = nullptr;   // "Small_panal.png"
  engine::Sprite* soundFrame_ = nullptr;   // "Small_panal.png"
  engine::Sprite* objectBox_ = nullptr;    // "Box.png"
  engine::Sprite* hintButton_ = nullptr;   // "Hint-Button.png"
  engine::Sprite* pauseButton_ = nullptr;  // "Pause_Button.png"
  engine::Label* timerLabel_ = nullptr;
  engine::Label* scoreLabel_ = nullptr;
  engine::Label* zeroOverlay_ = nullptr;
  engine::Label* hintCountLabel_ = nullptr;
};

}  // namespace kit
