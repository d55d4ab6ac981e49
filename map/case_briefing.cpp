// The case briefing over the map: the case picture, the officer's three-part talk, Case_Map and
// Case_Play, and the launch of the chosen case.
#include "app/screen_links.h"
#include "kit/design_space.h"
#include "kit/design_sprite.h"
#include "kit/number_text.h"
#include "kit/officer_talk.h"
#include "kit/sounds.h"
#include "map/case_briefing_layout.h"
#include "map/map_layout.h"
#include "map/map_view.h"
#include "platform/engine/actions.h"
#include "platform/engine/context.h"

void Map_View::Crime_View(float) {
  using namespace briefing_layout;
  kit::openShutter(shutter_, designSpace(), kit::ShutterTimes::all(kShutterSeconds));
  setTouchEnabled(true);
  addDesignSprite("Crime_Bg.png", kit::kDesignCentre);
  addDesignSprite("Officer-new-1.png", kOfficer);
  // Case_1.png is only the starting texture: with selectedCase 7 the sprite is switched to
  // Case_7.png below, and with no valid selection it stays.
  engine::Sprite* casePicture = addDesignSprite("Case_1.png", kCasePicture);
  if (selectedCase >= 1 && selectedCase <= kLastCase) {
    // An opened popup stands at z 10000 and its reward spot at 1000, both above the briefing's
    // panel and menu at 100, so they would cover the briefing if they were not sent back first.
    hideCaseParts(selectedCase);
    // The park point as a window point, unscaled: off screen on any window all the same.
    rewardLabel_->setPosition(kit::kParkPoint);
    casePicture->setTexture(
        engine::context().textures().addImage(kit::numberedPicture("Case_", selectedCase)));
  }
  addDesignSprite("Bottom-Panel.png", kBottomPanel, kPanelZ);
  auto menu = engine::Menu::create();
  auto caseMap = kit::makeDesignItem(designSpace(), "Case_Map.png", kCaseMapButton,
                                     [this](engine::MenuItem* s) { restartgame(s); });
  auto casePlay = kit::makeDesignItem(designSpace(), "Case_Play.png", kCasePlayButton,
                                      [this](engine::MenuItem* s) { Play_Level(s); });
  menu->addItem(std::move(caseMap));
  menu->addItem(std::move(casePlay));
  addChild(std::move(menu), kMenuZ);
}

void Map_View::Action_Text(float) {
  using namespace briefing_layout;
  // The talk keeps the map's own taps off; the briefing's buttons are a menu and still work.
  setTouchEnabled(false);
  addDesignSprite("Talk_Bar.png", kTalkBar, kTalkBarZ);
  for (std::size_t part = 0; part < kTalkParts.size(); ++part) {
    talkers_[part] =
        addDesignSprite(kit::numberedPicture(kTalkParts[part].framePrefix, 1), kTalker, kTalkerZ);
    // All three talkers share one spot, so only the first starts visible; startTalkPart() passes
    // visibility on from one to the next.
    if (part > 0) talkers_[part]->setVisible(false);
  }
  scheduleOnce(&Map_View::talk_1, kTalkStartsAfter);
}

// Takes part 0 to 2, in rising order, because each part hides only the talker just before it.
// Action_Text() must have filled talkers_ first.
void Map_View::startTalkPart(int part) {
  using namespace briefing_layout;
  const auto i = static_cast<std::size_t>(part);
  const TalkPart& talk = kTalkParts[i];
  if (i > 0) {
    talkers_[i - 1]->setVisible(false);
    talkers_[i]->setVisible(true);
  }
  talkers_[i]->runAction(engine::Animate::create(
      kit::numberedPictures(talk.framePrefix, talk.frames), talk.secondsPerFrame));
  // The sound loops and does not end by itself, so its id is kept for stopTalkSound().
  talkSoundIds_[i] = engine::context().audio().playEffect(kit::kTalkSound, true);
}

void Map_View::stopTalkSound(int part) {
  kit::stopStartedEffect(talkSoundIds_[static_cast<std::size_t>(part)]);
}

// Each part schedules its own sound stop and the next part, counted from its own start. From here,
// part 0 sounds until 3 s, part 1 runs from 5 s with sound until 11 s, and part 2 starts at 14 s
// with sound until 16 s.
void Map_View::talk_1(float) {
  startTalkPart(0);
  scheduleOnce(&Map_View::Char_demo1, briefing_layout::kTalkParts[0].soundStopsAfter);
  scheduleOnce(&Map_View::talk_2, briefing_layout::kTalkParts[0].nextPartAfter);
}

void Map_View::talk_2(float) {
  startTalkPart(1);
  scheduleOnce(&Map_View::Char_demo2, briefing_layout::kTalkParts[1].soundStopsAfter);
  scheduleOnce(&Map_View::talk_3, briefing_layout::kTalkParts[1].nextPartAfter);
}

void Map_View::talk_3(float) {
  // With the present table Char_demo2() has stopped this sound 3 s earlier (6 s against 9 s). The
  // call matters if soundStopsAfter is ever raised past nextPartAfter, when two loops would
  // overlap.
  stopTalkSound(1);
  startTalkPart(2);
  // The last part's nextPartAfter of 0 is a marker and not a delay, so no further part is
  // scheduled.
  scheduleOnce(&Map_View::Char_demo3, briefing_layout::kTalkParts[2].soundStopsAfter);
}

void Map_View::Char_demo1(float) {
  stopTalkSound(0);
}
void Map_View::Char_demo2(float) {
  stopTalkSound(1);
}
void Map_View::Char_demo3(float) {
  stopTalkSound(2);
}

void Map_View::Play_Level(engine::MenuItem*) {
  // The tap can come at any moment of the talk, so every part is covered; a part that has not
  // started still holds id 0, which stopStartedEffect() skips.
  for (std::size_t part = 0; part < talkSoundIds_.size(); ++part) {
    stopTalkSound(static_cast<int>(part));
  }
  setTouchEnabled(true);
  // Touches are delivered again from here, but this flag makes touchesBegan() return right after
  // recording the point.
  launching_ = true;
  SutterEffects(0);
  kit::playClick();
  // The delay of 1 s is longer than the 0.5 s shutter time, which leaves the closing shutter room
  // before the scene is replaced.
  scheduleOnce(&Map_View::Crime_Level, briefing_layout::kLaunchAfter);
}

void Map_View::SutterEffects(float) {
  kit::closeShutter(shutter_, designSpace(),
                    kit::ShutterTimes::all(briefing_layout::kShutterSeconds));
}

void Map_View::Crime_Level(float) {
  // A selectedCase outside 1 to 12, such as the initial 0, yields no scene, and the map then stays
  // on screen.
  if (auto scene = makeFirstScene(selectedCase)) {
    engine::context().director().replaceScene(std::move(scene));
  }
}

void Map_View::restartgame(engine::MenuItem*) {
  auto& director = engine::context().director();
  director.resume();
  engine::log("game is restart");
  // Selection, launch flag and talk are not reset here, since a new Map_View replaces this one;
  // its init() also stops any talk sound still looping.
  director.replaceSceneWithFade(Map_View::scene(), briefing_layout::kMapReloadFade);
}
