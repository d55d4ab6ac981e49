#include "cases/verdict/minigames/assembly_puzzle.h"

#include <string>

#include "kit/case_scene.h"
#include "platform/engine/context.h"
#include "platform/log/log.h"

namespace verdict {
namespace {

constexpr engine::Point kObjectRectOrigin{500, 300};
constexpr float kObjectRectSide = 100;

}  // namespace

AssemblyPuzzle::AssemblyPuzzle(const AssemblyTable& table, MiniGameHost& host)
    : table_(table), host_(host), pieces_(table.pieces.size(), nullptr) {}

AssemblyPuzzle::~AssemblyPuzzle() = default;

void AssemblyPuzzle::buildCentre() {
  Case_Scene& layer = host_.layer();
  centre_ = layer.addDesignSprite(std::string(host_.frame().centrePicture), kCentrePoint, 0);
  for (int index : table_.addOrder) {
    const AssemblyPiece& row = table_.pieces[static_cast<std::size_t>(index - 1)];
    engine::log("%d", index);
    engine::Sprite*& slot = pieces_[static_cast<std::size_t>(index - 1)];
    if (row.role == PieceRole::NeverAdded) {
      auto aside = engine::Sprite::create(std::string(row.picture));
      aside->setPosition(layer.at(row.point));
      aside->setScale(0);
      slot = aside.get();
      keptAside_.push_back(std::move(aside));
      continue;
    }
    slot = layer.addDesignSprite(std::string(row.picture), row.point, row.z);
    if (table_.tagPieces) slot->setTag(index);
  }
}

// Drawn up for the 1024 x 768 window; it follows the design space so that the centre object still
// reaches it, and the puzzle stays solvable, on any window.
engine::Rect AssemblyPuzzle::objectRect() const {
  const Case_Scene& layer = host_.layer();
  return {layer.at(kObjectRectOrigin),
          {kObjectRectSide * layer.scaleX, kObjectRectSide * layer.scaleY}};
}

void AssemblyPuzzle::afterClues() {
  objectTest();
  select();
}

// The centre object never moves during the puzzle, so this gives the same answer on every touch;
// it does not look at the touch point.
void AssemblyPuzzle::objectTest() {
  if (!centre_->boundingBox().intersects(objectRect())) return;
  armed_ = true;
  engine::log("intersect");
}

void AssemblyPuzzle::select() {
  const engine::Point touch = host_.layer().touchPoint;
  // Index order, so the highest index under the finger wins. Hidden pieces are still picked up.
  for (std::size_t i = 0; i < pieces_.size(); ++i) {
    if (table_.pieces[i].role != PieceRole::Selectable) continue;
    if (!pieces_[i]->boundingBox().contains(touch)) continue;
    selected_ = static_cast<int>(i) + 1;
    if (table_.raiseSelectedToZ) pieces_[i]->setZOrder(*table_.raiseSelectedToZ);
  }
}

void AssemblyPuzzle::touchMoved() {
  if (selected_ == 0) return;
  pieces_[static_cast<std::size_t>(selected_ - 1)]->setPosition(host_.layer().touchPoint);
}

void AssemblyPuzzle::touchEnded() {
  // Solved for good once the line-up is open, wherever a touch ends then.
  if (host_.lineUpOpened()) return;
  if (solveTestHolds()) solve();
}

bool AssemblyPuzzle::solveTestHolds() const {
  if (!armed_) return false;
  switch (table_.solve) {
    case SolveRule::TouchEndsOnCentre:
      return centre_->boundingBox().contains(host_.layer().touchPoint);
    case SolveRule::PieceSelected:
      return selected_ == table_.solvingPiece;
  }
  return false;
}

// Runs again on every later touch end that passes the test until the line-up opens: nothing
// changes on screen and the first Next button is put at its point again.
void AssemblyPuzzle::solve() {
  centre_->setScale(kSolvedCentreScale);
  for (std::size_t i = 0; i < pieces_.size(); ++i) {
    if (table_.pieces[i].role == PieceRole::NeverAdded) continue;
    pieces_[i]->setVisible(false);
    if (table_.logHiddenPieces) engine::log("%d", static_cast<int>(i) + 1);
  }
  host_.scheduleNextScreen(kAssemblyNextDelaySeconds);
}

void AssemblyPuzzle::nextScreen() {
  host_.placeFirstNext();
}

void AssemblyPuzzle::parkForLineUp() {
  if (!table_.centreStaysForLineUp) centre_->setPosition(kMiniGameParkPoint);
}

}  // namespace verdict
