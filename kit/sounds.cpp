/*
 * Plays the shared click and stops looping or long effects through the engine's audio.
 */
#include "kit/sounds.h"

#include "platform/engine/context.h"

namespace kit {

void playClick() {
  engine::context().audio().playEffect(kClickSound);
}

void stopStartedEffect(unsigned id) {
  if (id != 0) engine::context().audio().stopEffect(id);
}

}  // namespace kit
