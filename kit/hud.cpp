/*
 * Puts a case scene's HUD into its layer and keeps plain pointers to the nodes for later updates.
 * buildBars() and buildControls() each fill their own share of the pointers. The show, hide and
 * park methods work through them and skip null ones, so a call before the build, or for a part the
 * family lacks, does nothing.
 */
#include "kit/hud.h"

#include <string>

#include "kit/colours.h"
#include "kit/design_label.h"
#include "kit/design_sprite.h"
#include "kit/hud_layout.h"
#include "kit/node_list.h"
#include "kit/number_text.h"

namespace kit {

namespace {

constexpr float kClockFontSize = 23;
constexpr float kHudFontSize = 25;

// The first and second scenes are searches: they have an object box, hints and the zero overlay.
bool hasSearchParts(const KitConfig& config) {
  // Tests for the one family without search parts, so a family added later would count as a search
  // unless it is named here.
  return config.family != SceneFamily::Verdict;
}

}  // namespace

// Call once per layer: a second call adds another set of sprites and leaves the first in place
// with no pointer to it.
void Hud::buildBars(engine::Node& layer, const DesignSpace& space, const KitConfig& config) {
  const HudStyle& hud = config.hud;
  const int z = hud.nodeZ;
  auto add = [&](const char* picture, engine::Point design, int atZ) {
    return addDesignSprite(layer, space, picture, design, atZ);
  };
  topBar_ = add("Top_Panal.png", {512, 625}, z);
  clockIcon_ = add("Time-Icon.png", {451, 625}, z);
  clockFrame_ = add("Small_panal.png", {511, 625}, z);
  bottomBar_ = add("Bottom-Panel.png", {510, hud.bottomBarY}, z);
  scoreIcon_ = add("Points.png", {865, 625}, z);
  scoreFrame_ = add("Small_panal.png", {970, 625}, z);
  soundFrame_ = add("Small_panal.png", {48, 625}, z);
  if (hasSearchParts(config)) {
    objectBox_ = add("Box.png", {512, 57}, hud.boxZ);
    hintButton_ = add("Hint-Button.png", kHintButtonPoint, z);
  }
}

void Hud::buildControls(engine::Node& layer, const DesignSpace& space, const KitConfig& config) {
  const HudStyle& hud = config.hud;
  const std::string font(hud.font);
  const int z = hud.nodeZ;
  auto label = [&](const char* text, engine::Color3 colour, engine::Point design, int atZ) {
    return addDesignLabel(layer, space, text, font, kHudFontSize, colour, design, atZ);
  };
  pauseButton_ = addDesignSprite(layer, space, "Pause_Button.png", kPauseButtonPoint, z);
  timerLabel_ = addDesignLabel(layer, space, "00:00", font, kClockFontSize, kWhite, {510, 625}, z);
  scoreLabel_ = label("0", kWhite, kScoreLabelPoint, z);
  if (hasSearchParts(config)) {
    // Shares the score label's text, font and point, so it reads as the score when the two swap
    // visibility.
    zeroOverlay_ = label("0", kWhite, kScoreLabelPoint, hud.zeroOverlayZ);
    zeroOverlay_->setVisible(false);
    // Blank until the first showHintCount().
    hintCountLabel_ = label(" ", kBlue, {947, 82}, z);
  }
}

void Hud::showClock(int elapsedSeconds) {
  if (timerLabel_) timerLabel_->setString(clockText(elapsedSeconds));
}

void Hud::showScore(int score) {
  if (scoreLabel_) scoreLabel_->setString(numberText(score));
}

void Hud::showHintCount(int hints) {
  if (hintCountLabel_) hintCountLabel_->setString(numberText(hints));
}

// Overlay and score label swap visibility here and in hideZeroOverlay(). showScore() still updates
// the hidden label, so the current score appears once the overlay goes.
void Hud::showZeroOverlay() {
  if (zeroOverlay_) zeroOverlay_->setVisible(true);
  if (scoreLabel_) scoreLabel_->setVisible(false);
}

void Hud::hideZeroOverlay() {
  if (zeroOverlay_) zeroOverlay_->setVisible(false);
  if (scoreLabel_) scoreLabel_->setVisible(true);
}

// Works by visibility, not position. The object box, hint button and hint count are left to
// parkBottomBar().
void Hud::hide() {
  for (engine::Node* node :
       nodeList(topBar_, clockIcon_, clockFrame_, scoreFrame_, soundFrame_, bottomBar_, scoreIcon_,
                pauseButton_, timerLabel_, scoreLabel_)) {
    if (node) node->setVisible(false);
  }
}

// Changes positions only, not visibility. Nothing in this class moves the nodes back, and the
// accessors hand out read-only pointers.
void Hud::parkBottomBar(const DesignSpace& space) {
  for (engine::Node* node :
       nodeList(objectBox_, pauseButton_, bottomBar_, hintButton_, hintCountLabel_)) {
    if (node) node->setPosition(space.park());
  }
}

void Hud::parkPauseButton(const DesignSpace& space) {
  if (pauseButton_) pauseButton_->setPosition(space.park());
}

}  // namespace kit
