// Stand-in until the real mini-games land: no case has a mini-game yet, so the third scenes show
// their stage-1 background and wait. The mini-game engineer replaces this file.

#include "cases/verdict/mini_game.h"

namespace verdict {

std::unique_ptr<MiniGame> makeMiniGame(int /*caseNumber*/, MiniGameHost& /*host*/) {
  return nullptr;
}

}  // namespace verdict
