#include "kit/sounds.h"

#include "platform/engine/context.h"

namespace kit {

void playClick() {
  engine::context().audio().playEffect(kClickSound);
}

}  // namespace kit
