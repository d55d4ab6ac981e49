#include "cases/verdict/minigames/target_jigsaw.h"

#include <string>

#include "kit/case_scene.h"
#include "platform/engine/actions.h"

namespace verdict {
namespace {

constexpr const char* kTargetDotPicture = "Hide_dot1.png";
// Behind the full-screen stage background: the dots exist only for their boxes.
constexpr int kTargetDotZ = -1;

}  // namespace

TargetJigsaw::TargetJigsaw(const JigsawTable& table, MiniGameHost& host)
    : table_(table), host_(host) {}

void TargetJigsaw::buildCentre() {
  Case_Scene& layer = host_.layer();
  const MiniGameFrame& frame = host_.frame();
  outline_ = layer.addDesignSprite(std::string(frame.centrePicture), kCentrePoint, 0);
  if (!frame.assembledPicture.empty()) {
    assembled_ = layer.addDesignSprite(std::string(frame.assembledPicture), kCentrePoint, 0);
    assembled_->setVisible(false);
  }
}

void TargetJigsaw::buildPieces() {
  Case_Scene& layer = host_.layer();
  for (const JigsawPiece& piece : table_.pieces) {
    pieces_.push_back(layer.addDesignSprite(std::string(piece.picture), piece.home, table_.pieceZ));
  }
  for (const JigsawPiece& piece : table_.pieces) {
    dots_.push_back(layer.addDesignSprite(kTargetDotPicture, piece.target, kTargetDotZ));
  }
  for (const JigsawPiece& piece : table_.pieces) {
    engine::Sprite* copy =
        layer.addDesignSprite(std::string(piece.picture), piece.copy, table_.pieceZ);
    copy->setVisible(false);
    copies_.push_back(copy);
  }
}

void TargetJigsaw::lastInTouch() {
  const engine::Point touch = host_.layer().touchPoint;
  // The highest index under the finger wins; a touch on no piece keeps the last selection. A placed
  // piece is transparent but still under the finger, so it can be picked up again.
  for (std::size_t i = 0; i < pieces_.size(); ++i) {
    if (pieces_[i]->boundingBox().contains(touch)) selected_ = static_cast<int>(i) + 1;
  }
}

void TargetJigsaw::touchMoved() {
  if (selected_ == 0) return;
  pieces_[static_cast<std::size_t>(selected_ - 1)]->setPosition(host_.layer().touchPoint);
}

void TargetJigsaw::touchEnded() {
  for (std::size_t i = 0; i < pieces_.size(); ++i) judgeDrop(i);
  // In the line-up the parked pieces lie on their parked dots: placed, but no completion.
  if (allPlaced() && !host_.lineUpOpened()) complete();
}

void TargetJigsaw::judgeDrop(std::size_t index) {
  engine::Sprite* piece = pieces_[index];
  if (piece->boundingBox().intersects(dots_[index]->boundingBox())) {
    piece->setOpacity(0);
    copies_[index]->setVisible(true);
    return;
  }
  // Every release sends every piece off its dot home, even one already there; a placed piece
  // dragged away glides home unseen and stays placed.
  piece->runAction(
      engine::MoveTo::create(kJigsawGlideHomeSeconds, host_.layer().at(table_.pieces[index].home)));
}

bool TargetJigsaw::allPlaced() const {
  for (std::size_t i = 0; i < pieces_.size(); ++i) {
    if (!isPlaced(i)) return false;
  }
  return !pieces_.empty();
}

void TargetJigsaw::complete() {
  host_.placeFirstNext();
  if (!assembled_) return;
  outline_->setVisible(false);
  assembled_->setVisible(true);
  for (engine::Sprite* piece : pieces_) piece->setVisible(false);
  for (engine::Sprite* copy : copies_) copy->setVisible(false);
}

void TargetJigsaw::parkForLineUp() {
  outline_->setPosition(kMiniGameParkPoint);
  if (assembled_) assembled_->setPosition(kMiniGameParkPoint);
  for (const auto* nodes : {&pieces_, &dots_, &copies_}) {
    for (engine::Sprite* node : *nodes) node->setPosition(kMiniGameParkPoint);
  }
}

}  // namespace verdict
