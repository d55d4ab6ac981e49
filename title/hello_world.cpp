#include "title/hello_world.h"

#include "app/game_state.h"
#include "app/screen_links.h"
#include "kit/sounds.h"
#include "kit/touch_capture.h"
#include "platform/engine/actions.h"
#include "platform/engine/context.h"

namespace {

constexpr float kMoveSeconds = 0.8f;
constexpr float kShutterSeconds = 0.2f;
constexpr float kMapAfterShutter = 2.0f;

constexpr engine::Point kLeftOfficerStart{-214, 284};
constexpr engine::Point kLeftOfficerEnd{190, 284};
constexpr engine::Point kRightOfficerStart{1246, 294};
constexpr engine::Point kRightOfficerEnd{825, 294};
constexpr engine::Point kUpperTitleStart{512, 820};
constexpr engine::Point kUpperTitleEnd{512, 600};
constexpr engine::Point kLowerTitle{532, 420};
constexpr float kLowerTitleZoom = 15;
constexpr engine::Point kPlayStart{512, -285};
constexpr engine::Point kPlayEnd{512, 270};
constexpr engine::Point kMoreStart{512, -198};
constexpr engine::Point kMoreEnd{512, 180};
constexpr engine::Point kSoundMenu{536, 74};
constexpr int kSoundMenuZ = 100;

constexpr const char* kSoundOn = "Sound_On.png";
constexpr const char* kSoundOff = "Sound_Off.png";

}  // namespace

engine::Sprite* HelloWorld::addSprite(const char* picture, engine::Point designPoint, float sx,
                                      float sy) {
  auto sprite = engine::Sprite::create(picture);
  sprite->setPosition(space_.at(designPoint));
  sprite->setScaleX(sx);
  sprite->setScaleY(sy);
  return addChild(std::move(sprite));
}

bool HelloWorld::init() {
  if (!engine::Layer::init()) return false;
  setBackKeyEnabled(true);
  setTouchEnabled(true);

  space_ = kit::DesignSpace::current();
  winSize = space_.window;
  scaleX = space_.scaleX;
  scaleY = space_.scaleY;
  engine::log("scaleFactorx==%f", static_cast<double>(scaleX));
  engine::log("scaleFactory==%f", static_cast<double>(scaleY));
  engine::log("Width=%f", static_cast<double>(winSize.width));
  engine::log("Height=%f", static_cast<double>(winSize.height));

  background_ =
      addSprite("Main_Bg.png", {kit::kDesignWidth / 2, kit::kDesignHeight / 2}, scaleX, scaleY);
  leftOfficer_ =
      addSprite("Officer-new-1.png", kLeftOfficerStart, space_.meanScale(), space_.meanScale());
  rightOfficer_ =
      addSprite("Officer-New-2.png", kRightOfficerStart, space_.meanScale(), space_.meanScale());
  upperTitle_ = addSprite("Type_1.png", kUpperTitleStart, scaleX, scaleY);
  lowerTitle_ =
      addSprite("Type_2.png", kLowerTitle, kLowerTitleZoom * scaleX, kLowerTitleZoom * scaleY);
  lowerTitle_->runAction(engine::ScaleTo::create(kMoveSeconds, scaleX, scaleY));
  play_ = addSprite("Play.png", kPlayStart, scaleX, scaleY);
  more_ = addSprite("More.png", kMoreStart, scaleX, scaleY);
  shutter_ = kit::buildShutter(*this, space_, kit::ShutterStart::Open);
  auto item = engine::MenuItem::create(kSoundOn, kSoundOn,
                                       [this](engine::MenuItem* sender) { SoundOnOff(sender); });
  item->setScaleX(scaleX);
  item->setScaleY(scaleY);
  auto menu = engine::Menu::create();
  menu->setPosition(space_.at(kSoundMenu));
  soundItem_ = menu->addItem(std::move(item));
  soundMenu_ = addChild(std::move(menu), kSoundMenuZ);

  auto& audio = engine::context().audio();
  audio.stopAllEffects();
  audio.playBackgroundMusic(kit::kMenuMusic, true);
  audio.playEffect("main screen button.mp3");
  applySoundSetting();

  scheduleOnce(&HelloWorld::Actions_1, 1.0f);
  scheduleOnce(&HelloWorld::Actions_2, 3.0f);
  scheduleOnce(&HelloWorld::Actions_3, 4.0f);
  return true;
}

void HelloWorld::applySoundSetting() {
  const bool on = sound == 1;
  auto& audio = engine::context().audio();
  audio.setEffectsVolume(on ? 1.0f : 0.0f);
  audio.setBackgroundMusicVolume(on ? 1.0f : 0.0f);
  const char* picture = on ? kSoundOn : kSoundOff;
  soundItem_->setSelectedImage(engine::Sprite::create(picture));
  soundItem_->setNormalImage(engine::Sprite::create(picture));
}

void HelloWorld::SoundOnOff(engine::MenuItem*) {
  engine::log("SoundOnOff");
  sound = sound == 1 ? 0 : 1;
  applySoundSetting();
}

void HelloWorld::Actions_1(float) {
  upperTitle_->runAction(engine::MoveTo::create(kMoveSeconds, space_.at(kUpperTitleEnd)));
}

void HelloWorld::Actions_2(float) {
  leftOfficer_->runAction(engine::MoveTo::create(kMoveSeconds, space_.at(kLeftOfficerEnd)));
  rightOfficer_->runAction(engine::MoveTo::create(kMoveSeconds, space_.at(kRightOfficerEnd)));
}

void HelloWorld::Actions_3(float) {
  play_->runAction(engine::MoveTo::create(kMoveSeconds, space_.at(kPlayEnd)));
  more_->runAction(engine::MoveTo::create(kMoveSeconds, space_.at(kMoreEnd)));
}

void HelloWorld::touchesBegan(const engine::TouchSet& touches) {
  touchPoint = kit::captureTouch(touches);
  // Both buttons are tested on every touch: they overlap, and one tap may hit both.
  if (play_->boundingBox().contains(touchPoint)) {
    play_->runAction(engine::Sequence::of(engine::ScaleTo::create(0.2f, 1.2f * space_.meanScale()),
                                          engine::ScaleTo::create(0.2f, space_.meanScale())));
    kit::playClick();
    scheduleOnce(&HelloWorld::SutterEffects, 0.1f);
  }
  if (more_->boundingBox().contains(touchPoint)) {
    kit::playClick();
    engine::context().host().openURL("more");
  }
}

void HelloWorld::touchesMoved(const engine::TouchSet& touches) {
  touchPoint = kit::captureTouch(touches);
}

void HelloWorld::touchesEnded(const engine::TouchSet& touches) {
  touchPoint = kit::captureTouch(touches);
  kit::logTouchEnded(touchPoint, kit::TouchEndLog::TitleAndMap);
}

void HelloWorld::SutterEffects(float) {
  kit::closeShutter(shutter_, space_, {kShutterSeconds, kShutterSeconds, kShutterSeconds});
  scheduleOnce(&HelloWorld::GoTo, kMapAfterShutter);
}

void HelloWorld::GoTo(float) {
  engine::context().director().replaceScene(makeCaseMapScene());
}

void HelloWorld::backKeyPressed() {
  engine::context().director().end();
}
