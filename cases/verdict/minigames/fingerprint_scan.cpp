#include "cases/verdict/minigames/fingerprint_scan.h"

#include <string>
#include <string_view>

#include "kit/case_scene.h"
#include "platform/engine/actions.h"

namespace verdict {
namespace {

struct ScanNodeRow {
  std::string_view picture;  // "" takes the case's own picture
  engine::Point point;
};

// In FingerprintScan::Part order; the later rows draw on top.
constexpr std::array<ScanNodeRow, FingerprintScan::PartCount> kScanNodes{{
    {"Puzzle_1_Stroke.png", kCentrePoint},
    {"Popup_panal.png", kCentrePoint},
    {"Scan_Image.png", kCentrePoint},
    {"", {409, 386}},  // print
    {"Finger-prints_3.png", {646, 419}},
    {"Done.png", {642, 315}},
    {"Pana.png", {512, 134}},
    {"", {512, 134}},  // object on its stand
    {"Scan_White-Part.png", {642, 483}},
}};

constexpr float kPulseGrowSeconds = 1.05f;
constexpr float kPulseShrinkSeconds = 1.1f;
constexpr float kPulseGrowth = 1.2f;
constexpr float kSweepLegSeconds = 1.0f;
constexpr engine::Point kBarTop{642, 483};
constexpr engine::Point kBarBottom{642, 360};

}  // namespace

FingerprintScan::FingerprintScan(const ScanTable& table, MiniGameHost& host)
    : table_(table), host_(host) {}

void FingerprintScan::buildCentre() {
  Case_Scene& layer = host_.layer();
  for (std::size_t i = 0; i < PartCount; ++i) {
    std::string_view picture = kScanNodes[i].picture;
    if (i == Print) picture = table_.printPicture;
    if (i == Object) picture = host_.frame().centrePicture;
    nodes_[i] = layer.addDesignSprite(std::string(picture), kScanNodes[i].point, 0);
  }
  nodes_[DoneMark]->setVisible(false);
  startPulse();
  startSweep();
  host_.scheduleNextScreen(kScanSeconds);
}

// The pulse scales both axes by the x scale, so on a window with unequal scales the object takes
// the x scale in both directions from the first step on.
void FingerprintScan::startPulse() {
  const float scale = host_.layer().scaleX;
  nodes_[Object]->runAction(engine::RepeatForever::create(
      engine::Sequence::of(engine::ScaleTo::create(kPulseGrowSeconds, kPulseGrowth * scale),
                           engine::ScaleTo::create(kPulseShrinkSeconds, scale))));
}

// The bar starts at the top, so the first leg holds it there for a second; then it travels down
// and up, one pass a second.
void FingerprintScan::startSweep() {
  Case_Scene& layer = host_.layer();
  nodes_[Bar]->runAction(engine::RepeatForever::create(
      engine::Sequence::of(engine::MoveTo::create(kSweepLegSeconds, layer.at(kBarTop)),
                           engine::MoveTo::create(kSweepLegSeconds, layer.at(kBarBottom)))));
}

void FingerprintScan::nextScreen() {
  if (table_.clickAtEnd) host_.playClick();
  nodes_[DoneMark]->setVisible(true);
  nodes_[Bar]->stopAllActions();  // the bar rests wherever it is
  host_.placeFirstNext();
  // The pulse goes on, unseen once the line-up has parked the object.
}

void FingerprintScan::parkForLineUp() {
  for (engine::Sprite* node : nodes_) node->setPosition(kMiniGameParkPoint);
}

}  // namespace verdict
