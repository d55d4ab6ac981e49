/*
 * Builds the map screen with every case in its locked look, then opens cases according to the
 * saved progress. The sprites belong to the layer; the arrays hold plain pointers to them, indexed
 * by case number with entry 0 unused. Icon taps and popups later work on these same sprites
 * through the case-numbered accessors, so init() has to fill the arrays before any tap is handled.
 */
#include "map/map_view.h"

#include <string>

#include "app/ad_hook.h"
#include "app/game_state.h"
#include "app/screen_links.h"
#include "kit/number_text.h"
#include "kit/sound_setting.h"
#include "kit/sounds.h"
#include "map/map_layout.h"
#include "map/open_case_look.h"
#include "map/reward_gate.h"
#include "platform/engine/actions.h"
#include "platform/engine/context.h"

namespace {

constexpr const char* kProgressFont = "SnowForSanta";
constexpr float kProgressFontSize = 20;
constexpr engine::Color3 kProgressColour{0, 0, 0};

}  // namespace

Map_View::Map_View() : ScreenFactory(kit::FrameLog::TitleAndMap) {}

bool Map_View::init() {
  using namespace map_layout;
  if (!engine::Layer::init()) return false;
  callAdHook();
  setBackKeyEnabled(true);
  setTouchEnabled(true);
  // The shutter, the sprites and the arrow all get their window positions from the design space,
  // so it is read before anything is placed.
  readDesignSpace();

  auto& audio = engine::context().audio();
  // Ends effects that outlive the previous screen, such as the officer's looping talk when the
  // briefing reloads the map.
  audio.stopAllEffects();
  audio.playBackgroundMusic(kit::kMenuMusic, true);

  shutter_ = kit::buildShutter(*this, designSpace(), kit::ShutterStart::Closed);
  kit::openShutter(shutter_, designSpace(), {});

  addDesignSprite("Map.png", kit::kDesignCentre);
  buildCaseIcons();
  buildMapDots();
  buildParkedPopups();
  buildProgressLabel();
  buildParkedNotices();
  buildLocks();
  arrow_ = addDesignSprite("Arrow.png", kArrowStart);
  startArrowBob(kArrowBobReturnSeconds, kArrowFirstBobA, kArrowFirstBobB);
  // Comes after all the build steps because it works through the arrow, lock and icon pointers
  // they set.
  applyOpenCaseLook();
  // The map has no toggle of its own; it follows the title's and the case scenes' setting.
  kit::applySoundSetting(kit::SoundReach::EffectsAndMusic);
  return true;
}

void Map_View::buildCaseIcons() {
  using namespace map_layout;
  for (int n = 1; n <= kLastCase; ++n) {
    engine::Sprite* icon = addDesignSprite(kit::numberedPicture("Invest_", n), spot(n).icon);
    // The opacity doubles as the lock state: touchesBegan() ignores cases 2 to 12 unless their
    // icon is at kLitOpacity, so changing this value changes which cases can be tapped.
    if (n > 1) icon->setOpacity(kLockedOpacity);
    icons_[static_cast<unsigned>(n)] = icon;
  }
}

void Map_View::buildMapDots() {
  using namespace map_layout;
  for (int d = 0; d < kDotCount; ++d) {
    const bool placed = d < static_cast<int>(kPlacedDots.size());
    engine::Sprite* dot = addDesignSprite(
        "Map_Dot.png", placed ? kPlacedDots[static_cast<unsigned>(d)] : engine::Point{});
    // The seventh dot has no place on the map; a dot in the window corner would look like a stray
    // mark.
    if (!placed) dot->setVisible(false);
  }
}

// The case popups wait unplaced at scale 0, the reward spots at their points behind the map.
void Map_View::buildParkedPopups() {
  using namespace map_layout;
  for (int n = 1; n <= kLastCase; ++n) {
    auto popup = engine::Sprite::create(kit::numberedPicture("Popup_", n));
    popup->setScale(0);
    popups_[static_cast<unsigned>(n)] = addChild(std::move(popup));
    engine::log("%d", n);
  }
  for (int n = 1; n <= kLastCase; ++n) {
    rewardSpots_[static_cast<unsigned>(n)] =
        addDesignSprite("Reward.png", spot(n).reward, kHiddenZ);
    engine::log("%d", n);
  }
}

// It stays at the layer origin until the first icon tap moves it to a reward spot.
void Map_View::buildProgressLabel() {
  auto label = engine::Label::create(" ", kProgressFont, kProgressFontSize);
  label->setScale(scaleX);
  label->setColor(kProgressColour);
  rewardLabel_ = addChild(std::move(label), map_layout::kLabelZ);
  // showProgress() writes through rewardLabel_, so the label must already be stored.
  showProgress(app::gameState().getRewords_1, 1);
}

void Map_View::buildParkedNotices() {
  using namespace map_layout;
  for (int n = 1; n <= kLastCase; ++n) {
    // Cases without a gate keep a null entry, which is why hideCaseParts() asks hasRewardGate()
    // before it touches a notice.
    if (!hasRewardGate(n)) continue;
    auto notice = engine::Sprite::create(kit::numberedPicture("Popup_", n, "_1.png"));
    notice->setScale(0);
    if (n == 10) notice->setOpacity(kNotice10Opacity);
    notices_[static_cast<unsigned>(n)] = addChild(std::move(notice), kHiddenZ);
  }
}

void Map_View::buildLocks() {
  using namespace map_layout;
  // Case 1 is always open and its lock entry stays null, so loops over the locks start at 2.
  for (int n = 2; n <= kLastCase; ++n) {
    locks_[static_cast<unsigned>(n)] = addDesignSprite("Lockkkk.png", spot(n).lock);
  }
}

// One round moves to a in firstSeconds, then to b in kArrowBobReturnSeconds, and the whole round
// repeats, so firstSeconds applies to every move to a and not just the first. The design points
// are converted once, when the action is created.
void Map_View::startArrowBob(float firstSeconds, engine::Point a, engine::Point b) {
  arrow_->runAction(engine::RepeatForever::create(
      engine::Sequence::of(engine::MoveTo::create(firstSeconds, at(a)),
                           engine::MoveTo::create(kArrowBobReturnSeconds, at(b)))));
}

// Only opens things and never locks them again, so it relies on the freshly built locked look.
// With Level 3, for example, the arrow is set to (436, 515) and glides to (642, 575), the locks of
// cases 2 to 4 are hidden and their icons lit.
void Map_View::applyOpenCaseLook() {
  const app::GameState& state = app::gameState();
  const OpenCaseLook look = openCaseLook(state.Level, state.Current_Level_Int);
  // Level 10 gives a bob but no starting point, and the arrow then moves off from where it already
  // stands.
  if (look.arrowSetTo) arrow_->setPosition(at(*look.arrowSetTo));
  for (const ArrowBob& bob : look.bobs) startArrowBob(bob.firstSeconds, bob.a, bob.b);
  if (look.arrowGone) arrow_->setScale(0);
  for (int n = 2; n <= kLastCase; ++n) {
    const auto i = static_cast<unsigned>(n);
    if (look.lockHidden[i]) locks_[i]->setVisible(false);
    if (look.locksGone) locks_[i]->setScale(0);
    if (look.iconLit[i]) icons_[i]->setOpacity(map_layout::kLitOpacity);
  }
  for (const std::string& line : look.logLines) engine::log("%s", line.c_str());
}

void Map_View::backKeyPressed() {
  engine::context().director().replaceScene(makeTitleScene());
}

// The accessors use at(), so a number above 12 or below 0 throws std::out_of_range, while 0
// returns the null of the unused entry.
engine::Sprite* Map_View::caseIcon(int n) const {
  return icons_.at(static_cast<unsigned>(n));
}
engine::Sprite* Map_View::lock(int n) const {
  return locks_.at(static_cast<unsigned>(n));
}
engine::Sprite* Map_View::casePopup(int n) const {
  return popups_.at(static_cast<unsigned>(n));
}
engine::Sprite* Map_View::notice(int n) const {
  return notices_.at(static_cast<unsigned>(n));
}
engine::Sprite* Map_View::rewardSpot(int n) const {
  return rewardSpots_.at(static_cast<unsigned>(n));
}
