#pragma once

#include <array>

#include "platform/geometry/geometry.h"

// The case briefing the map lays over itself before a case starts, in design units.
namespace briefing_layout {

constexpr engine::Point kOfficer{247, 361};
constexpr engine::Point kCasePicture{679, 321};
constexpr engine::Point kBottomPanel{511, 63};
constexpr engine::Point kCaseMapButton{61, 62};
constexpr engine::Point kCasePlayButton{961, 62};
constexpr engine::Point kTalkBar{625, 585};
constexpr engine::Point kTalker{625, 600};

constexpr int kPanelZ = 100;
constexpr int kMenuZ = 100;
constexpr int kTalkBarZ = 10;
constexpr int kTalkerZ = 12;

// The officer's talk comes in three parts, each a frame animation over its own sprite with the talk
// sound looping until its stop time.
struct TalkPart {
  const char* framePrefix;  // frames are the prefix with 1 to `frames`, then ".png"
  int frames;
  float secondsPerFrame;
  float soundStopsAfter;
  float nextPartAfter;  // 0: the last part
};

constexpr std::array<TalkPart, 3> kTalkParts{{
    {"Hello-Officer_", 15, 0.2f, 3.0f, 5.0f},
    {"Char_", 58, 0.1f, 6.0f, 9.0f},
    {"ch_", 11, 0.2f, 2.0f, 0.0f},
}};

constexpr float kTalkStartsAfter = 0.2f;
constexpr float kBriefingAfterPopupTap = 0.5f;
constexpr float kShutterSeconds = 0.5f;
constexpr float kLaunchAfter = 1.0f;
constexpr float kMapReloadFade = 1.0f;

}  // namespace briefing_layout
