/*
 * Builds the title screen and runs it on one-shot timers. init places the moving sprites at their
 * start points and schedules three callbacks that slide them to their end points. A tap on Play
 * starts a second chain, in which each callback schedules the next until the scene is replaced.
 * The callbacks and the touch handler use the sprite pointers without a null check, so init must
 * have filled them first.
 */
#include "title/hello_world.h"

#include "app/screen_links.h"
#include "kit/press_pulse.h"
#include "kit/sound_setting.h"
#include "kit/sounds.h"
#include "kit/touch_capture.h"
#include "platform/engine/actions.h"
#include "platform/engine/context.h"

namespace {

// The intro: the upper title slides in at 1 s, the officers at 3 s, Play and More rise at 4 s.
constexpr float kUpperTitleAt = 1.0f;
constexpr float kOfficersAt = 3.0f;
constexpr float kButtonsAt = 4.0f;
// Shorter than the gaps between the intro steps, so each move ends before the next begins: the
// upper title rests at 1.8 s, the officers at 3.8 s and the buttons at 4.8 s.
constexpr float kMoveSeconds = 0.8f;
// After a Play tap: the shutter starts closing 0.1 s later, the map follows 2 s after that.
constexpr float kShutterAfterPlay = 0.1f;
constexpr float kShutterSeconds = 0.2f;
// Counted from the start of the closing, not its end, so a Play tap reaches the map after about
// 0.1 + 2.0 = 2.1 s.
constexpr float kMapAfterShutter = 2.0f;

constexpr engine::Point kLeftOfficerStart{-214, 284};
constexpr engine::Point kLeftOfficerEnd{190, 284};
constexpr engine::Point kRightOfficerStart{1246, 294};
constexpr engine::Point kRightOfficerEnd{825, 294};
constexpr engine::Point kUpperTitleStart{512, 820};
constexpr engine::Point kUpperTitleEnd{512, 600};
constexpr engine::Point kLowerTitle{532, 420};
constexpr float kLowerTitleZoom = 15;
// Play starts below More (-285 against -198) but ends above it (270 against 180). Both take the
// same time, so Play moves faster and passes More about halfway up.
constexpr engine::Point kPlayStart{512, -285};
constexpr engine::Point kPlayEnd{512, 270};
constexpr engine::Point kMoreStart{512, -198};
constexpr engine::Point kMoreEnd{512, 180};
constexpr engine::Point kSoundMenu{536, 74};
constexpr int kSoundMenuZ = 100;

constexpr const char* kOpeningSound = "main screen button.mp3";
// What More asks the host to open.
constexpr const char* kMoreLink = "more";
// Unlike the case scenes' toggle, the title's also mutes the background music.
constexpr kit::SoundToggleLook kSoundToggle{kit::SoundReach::EffectsAndMusic, "Sound_On.png",
                                            "Sound_Off.png"};

}  // namespace

HelloWorld::HelloWorld() : ScreenFactory(kit::FrameLog::TitleAndMap) {}

bool HelloWorld::init() {
  if (!engine::Layer::init()) return false;
  setBackKeyEnabled(true);
  setTouchEnabled(true);
  readDesignSpace();

  addDesignSprite("Main_Bg.png", kit::kDesignCentre);
  // The officers keep their proportions on any window.
  leftOfficer_ = addDesignSprite("Officer-new-1.png", kLeftOfficerStart);
  leftOfficer_->setScale(meanScale());
  rightOfficer_ = addDesignSprite("Officer-New-2.png", kRightOfficerStart);
  rightOfficer_->setScale(meanScale());
  upperTitle_ = addDesignSprite("Type_1.png", kUpperTitleStart);
  lowerTitle_ = addDesignSprite("Type_2.png", kLowerTitle);
  lowerTitle_->setScaleX(kLowerTitleZoom * scaleX);
  lowerTitle_->setScaleY(kLowerTitleZoom * scaleY);
  // The zoom ends at the window's scale, not at 1: with scaleX at 0.5 the width shrinks from 7.5
  // to 0.5. It starts at once and is over before the upper title moves.
  lowerTitle_->runAction(engine::ScaleTo::create(kMoveSeconds, scaleX, scaleY));
  play_ = addDesignSprite("Play.png", kPlayStart);
  more_ = addDesignSprite("More.png", kMoreStart);
  shutter_ = kit::buildShutter(*this, designSpace(), kit::ShutterStart::Open);
  auto item = engine::MenuItem::create(kSoundToggle.onPicture, kSoundToggle.onPicture,
                                       [this](engine::MenuItem* sender) { SoundOnOff(sender); });
  item->setScaleX(scaleX);
  item->setScaleY(scaleY);
  auto menu = engine::Menu::create();
  menu->setPosition(at(kSoundMenu));
  // The menu takes over the item, so the returned pointer is kept for later updates of the toggle.
  soundItem_ = menu->addItem(std::move(item));
  addChild(std::move(menu), kSoundMenuZ);

  auto& audio = engine::context().audio();
  // Must come before playEffect, or it would cut off the opening sound too.
  audio.stopAllEffects();
  audio.playBackgroundMusic(kit::kMenuMusic, true);
  audio.playEffect(kOpeningSound);
  kit::showSoundSetting(kSoundToggle, soundItem_);

  scheduleOnce(&HelloWorld::Actions_1, kUpperTitleAt);
  scheduleOnce(&HelloWorld::Actions_2, kOfficersAt);
  scheduleOnce(&HelloWorld::Actions_3, kButtonsAt);
  return true;
}

// The sender is ignored because the only item wired to this handler is soundItem_.
void HelloWorld::SoundOnOff(engine::MenuItem*) {
  kit::flipSound(kSoundToggle, soundItem_);
}

void HelloWorld::Actions_1(float) {
  upperTitle_->runAction(engine::MoveTo::create(kMoveSeconds, at(kUpperTitleEnd)));
}

void HelloWorld::Actions_2(float) {
  leftOfficer_->runAction(engine::MoveTo::create(kMoveSeconds, at(kLeftOfficerEnd)));
  rightOfficer_->runAction(engine::MoveTo::create(kMoveSeconds, at(kRightOfficerEnd)));
}

void HelloWorld::Actions_3(float) {
  play_->runAction(engine::MoveTo::create(kMoveSeconds, at(kPlayEnd)));
  more_->runAction(engine::MoveTo::create(kMoveSeconds, at(kMoreEnd)));
}

void HelloWorld::touchesBegan(const engine::TouchSet& touches) {
  touchPoint = kit::captureTouch(touches);
  // Both buttons are tested on every touch: they overlap, and one tap may hit both.
  if (play_->boundingBox().contains(touchPoint)) {
    play_->runAction(kit::pressPulse(meanScale()));
    kit::playClick();
    scheduleOnce(&HelloWorld::SutterEffects, kShutterAfterPlay);
  }
  if (more_->boundingBox().contains(touchPoint)) {
    kit::playClick();
    engine::context().host().openURL(kMoreLink);
  }
}

void HelloWorld::SutterEffects(float) {
  kit::closeShutter(shutter_, designSpace(), kit::ShutterTimes::all(kShutterSeconds));
  // Scheduled here rather than at the tap, so the wait for the map always runs from the moment the
  // shutter is told to close.
  scheduleOnce(&HelloWorld::GoTo, kMapAfterShutter);
}

void HelloWorld::GoTo(float) {
  engine::context().director().replaceScene(makeCaseMapScene());
}

void HelloWorld::backKeyPressed() {
  engine::context().director().end();
}
