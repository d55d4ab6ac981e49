#pragma once

// Counting sounds by file, for the game tests of every screen: how often an effect was played, and
// how many effects of one file are playing now (a loop counts until it is stopped), and stops of
// effects that were never started.

#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

#include "platform/audio/audio_engine.h"

namespace game_support {

// How many entries of `list` equal `item`: plays of one file in effectsPlayed(), one line in
// logLines().
inline int count(const std::vector<std::string>& list, std::string_view item) {
  return static_cast<int>(std::count(list.begin(), list.end(), item));
}

// Stops of id 0, the id a screen holds for an effect it never started: each one is a stray
// `audio effect-stop id=0` in the trace.
inline int stopsOfUnstartedEffects(const std::vector<engine::AudioCall>& calls) {
  return static_cast<int>(std::count_if(calls.begin(), calls.end(), [](const engine::AudioCall& c) {
    return c.kind == engine::AudioCall::Kind::EffectStop && c.id == 0;
  }));
}

// Effects of `file` that are playing now.
inline int playingEffects(const engine::AudioEngine& audio, std::string_view file) {
  return static_cast<int>(std::count_if(audio.activeEffects().begin(), audio.activeEffects().end(),
                                        [&](unsigned id) { return audio.effectFile(id) == file; }));
}

}  // namespace game_support
