/*
 * Shows the talking officer and loops the talk sound as separate steps, timed by the caller.
 * buildCharacter() comes first, as appear() and hideCharacter() do nothing without the sprite.
 */
#include "kit/officer_talk.h"

#include "kit/design_sprite.h"
#include "kit/number_text.h"
#include "kit/sounds.h"
#include "platform/engine/actions.h"
#include "platform/engine/context.h"

namespace kit {

void OfficerTalk::buildCharacter(engine::Node& layer, const DesignSpace& space) {
  character_ = addDesignSprite(layer, space, numberedPicture(kTalkFramePrefix, 1),
                               kTalkCharacterPoint, kTalkCharacterZ);
  character_->setVisible(false);
}

void OfficerTalk::appear() {
  if (character_) {
    character_->setVisible(true);
    // 58 frames of 0.2 s last 11.6 s, just under the sound's 12 s.
    character_->runAction(engine::Animate::create(
        numberedPictures(kTalkFramePrefix, kTalkFrameCount), kTalkFrameSeconds));
  }
}

void OfficerTalk::startSound() {
  // The id is kept because stopSound() needs it to stop this loop.
  soundId_ = engine::context().audio().playEffect(kTalkSound, true);
}

void OfficerTalk::stopSound() {
  stopStartedEffect(soundId_);
}

void OfficerTalk::hideCharacter() {
  if (character_) character_->setVisible(false);
}

}  // namespace kit
