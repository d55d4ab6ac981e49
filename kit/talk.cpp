// The second scenes' officer talk: its start and its sound's stop.
#include "kit/case_scene.h"
#include "kit/officer_talk.h"

void Case_Scene::buildTalkCharacter() {
  officerTalk.buildCharacter(*this, designSpace());
}

void Case_Scene::startOfficerTalk() {
  scheduleOnce(&Case_Scene::talk_1, kit::kTalkStartDelaySeconds);
}

void Case_Scene::talk_1(float /*dt*/) {
  officerTalk.appear();
  schedule(&Case_Scene::Char_demo, kit::kTalkSoundSeconds);
  officerTalk.startSound();
  unschedule(&Case_Scene::talk_1);
}

void Case_Scene::Char_demo(float /*dt*/) {
  stopTalkSound();
}

void Case_Scene::stopTalkSound() {
  officerTalk.stopSound();
}
