#include "kit/officer_talk.h"

namespace kit {

std::vector<std::string> talkFramePictures() {
  std::vector<std::string> names;
  names.reserve(kTalkFrameCount);
  for (int frame = 1; frame <= kTalkFrameCount; ++frame) {
    names.push_back("Char_" + std::to_string(frame) + ".png");
  }
  return names;
}

}  // namespace kit
