// The second scenes' officer talk.
#include "kit/case_scene.h"
#include "kit/number_text.h"
#include "kit/officer_talk.h"
#include "kit/sounds.h"
#include "platform/engine/actions.h"
#include "platform/engine/context.h"

void Case_Scene::buildTalkCharacter() {
  talkCharacter = addDesignSprite(kit::numberedPicture(kit::kTalkFramePrefix, 1),
                                  kit::kTalkCharacterPoint, kit::kTalkCharacterZ);
  talkCharacter->setVisible(false);
}

void Case_Scene::startOfficerTalk() {
  scheduleOnce(&Case_Scene::talk_1, kit::kTalkStartDelaySeconds);
}

void Case_Scene::talk_1(float /*dt*/) {
  if (talkCharacter) {
    talkCharacter->setVisible(true);
    talkCharacter->runAction(
        engine::Animate::create(kit::numberedPictures(kit::kTalkFramePrefix, kit::kTalkFrameCount),
                                kit::kTalkFrameSeconds));
  }
  schedule(&Case_Scene::Char_demo, kit::kTalkSoundSeconds);
  talkSoundId = engine::context().audio().playEffect(kit::kTalkSound, true);
  unschedule(&Case_Scene::talk_1);
}

void Case_Scene::Char_demo(float /*dt*/) {
  stopTalkSound();
}

void Case_Scene::stopTalkSound() {
  kit::stopStartedEffect(talkSoundId);
}
