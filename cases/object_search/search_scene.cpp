// Creation and touches of a search; the evidence popup and what follows it are in
// search_ending.cpp.

#include "cases/object_search/search_scene.h"

#include "app/game_state.h"
#include "kit/design_sprite.h"
#include "kit/sounds.h"
#include "kit/touch_capture.h"
#include "platform/log/log.h"

namespace {

// A free function on the table argument, because it runs for the base class before table_ is
// initialised.
kit::KitConfig kitConfigFor(const search::SearchTable& table) {
  kit::KitConfig config;
  config.family = kit::SceneFamily::Search;
  config.hud.font = table.hudFont;
  config.hud.bottomBarY = table.bottomBarY;
  config.hud.boxZ = table.boxZ;
  config.hud.zeroOverlayZ = table.zeroOverlayZ;
  config.timeLimitSeconds = table.timeLimitSeconds;
  config.adHookInWrongPanel = table.adHookInWrongPanel;
  config.adHookOnPause = table.adHookOnPause;
  config.clicks.resume = table.resumeClicks;
  return config;
}

search::JudgeRules judgeRulesFor(const search::SearchTable& table) {
  search::JudgeRules rules;
  rules.zeroRule = table.zeroRule;
  rules.winRule = table.winRule;
  rules.clickBeforeHint = table.clickBeforeHint;
  rules.rightCountLog = std::string(table.rightCountLog);
  return rules;
}

// Null means the scene keeps its right count to itself: the model then skips publishing.
int* sharedRightCount(const search::SearchTable& table) {
  return table.globalRightCount ? &app::gameState().rightcount : nullptr;
}

}  // namespace

// Members are initialised in declaration order, so table_ has to be declared before chains_ and
// judge_, whose initialisers read it. The judge keeps references to chains_ and to two game state
// fields, so its finds and marks land there directly.
SearchScene::SearchScene(const search::SearchTable& table, const search::ChainTable& chains,
                         SceneMaker nextScene)
    : Case_Scene(kitConfigFor(table)),
      table_(table),
      chainTable_(chains),
      nextScene_(nextScene),
      chains_(sharedRightCount(table_)),
      judge_(judgeRulesFor(table_), chains_, app::gameState().negativecount, app::gameState().score,
             *this) {}

// The order matters. The design space is read before anything is placed with it, and
// resolveChains() comes last because it looks up finished objects, icons and HUD buttons; any of
// these built later would be null on the judge's board.
bool SearchScene::init() {
  if (!Case_Scene::init()) return false;
  resetSearchState();
  setTouchEnabled(true);
  readDesignSpace();
  if (table_.shutter.opens) {
    openShutter({table_.shutter.downSeconds, table_.shutter.upSeconds, table_.shutter.waitSeconds});
  }
  showBanners();
  buildBackground();
  // Where the table says so the bar sprites come before the objects, which then draw over them.
  if (table_.hudBarsBeforeObjects) buildHudBars();
  buildObjects();
  buildIcons();
  buildOverlay();
  if (table_.hudBarsBeforeObjects) {
    buildHudControls();
  } else {
    buildHud();
  }
  startClock();
  // Copied from the game state before showHintCount(), so that the label starts from the current
  // number of hints.
  hintCount = app::gameState().HINTS;
  showHintCount();
  startSceneMusic();
  buildSoundToggle();
  buildParkedWrongPanel();
  resolveChains();
  return true;
}

void SearchScene::resetSearchState() {
  app::GameState& state = app::gameState();
  // Also writes zero to the shared right count where the table asks for one.
  chains_.reset();
  state.score = 0;
  clock.reset();
  // A mark left at 1 would let the first miss of the new search go unpunished.
  state.negativecount = 0;
}

void SearchScene::buildBackground() {
  background_ = addDesignSprite(std::string(table_.background), kit::kDesignCentre, 0);
}

void SearchScene::buildOverlay() {
  overlay_ = addDesignSprite(std::string(table_.overlay), kit::kDesignCentre, table_.overlayZ);
}

// Places the sprite at its design scale first, then applies the start state over it. ScaleZero
// leaves a box without area, so such an object cannot be found until something grows it. Hidden
// and Transparent change only how it looks, and the judge checks neither visibility nor opacity.
engine::Sprite* SearchScene::addRow(engine::Node& parent, const search::Row& row, int z) {
  auto* sprite =
      kit::addDesignSprite(parent, designSpace(), std::string(row.picture), {row.x, row.y}, z);
  switch (row.start) {
    case search::StartState::Shown:
      break;
    case search::StartState::ScaleZero:
      sprite->setScale(0);
      break;
    case search::StartState::Hidden:
      sprite->setVisible(false);
      break;
    case search::StartState::Transparent:
      sprite->setOpacity(0);
      break;
    case search::StartState::UniformScale:
      // The same number on both axes, whatever the window: a startScale of 0.5 stays 0.5 by 0.5.
      // Under DesignTimes, with scales of 2 and 1.5, it becomes 1.0 by 0.75.
      sprite->setScale(row.startScale);
      break;
    case search::StartState::DesignTimes:
      sprite->setScaleX(row.startScale * scaleX);
      sprite->setScaleY(row.startScale * scaleY);
      break;
  }
  return sprite;
}

// With a child layer, objectZ sorts the objects only among themselves, since the layer as a whole
// stands at z 0 in the scene. Its origin matches the scene's, so the table's points hold either
// way.
void SearchScene::buildObjects() {
  objectParent_ = this;
  if (table_.objectsInChildLayer) {
    auto layer = std::make_unique<engine::Layer>();
    layer->setPosition(0, 0);
    objectParent_ = addChild(std::move(layer), 0);
  }
  addRows(*objectParent_, table_.objects, table_.objectZ,
          !table_.objectFamily.empty() && table_.logObjectIndex, objects_);
  // Looked up by name, so it has to follow addRows(); a name that is not in the table leaves
  // nothing to drag.
  if (!table_.dragObject.empty()) dragged_ = object(table_.dragObject);
}

void SearchScene::buildIcons() {
  addRows(*this, table_.icons, table_.iconZ, !table_.iconFamily.empty() && table_.logIconIndex,
          icons_);
}

// A numbered family is loaded in a loop that logs each 1-based index before the load.
void SearchScene::addRows(engine::Node& parent, std::span<const search::Row> rows, int z,
                          bool logIndex, std::vector<engine::Sprite*>& sprites) {
  int index = 0;
  for (const search::Row& row : rows) {
    ++index;
    if (logIndex) engine::log("%d", index);
    // Sprite i belongs to row i. object() and icon() rely on this pairing, so no row may be
    // skipped here.
    sprites.push_back(addRow(parent, row, z));
  }
}

// Turns the picture names of the chain table into sprites once, so that the judge and hintOrder()
// work on pointers afterwards.
void SearchScene::resolveChains() {
  search::JudgeBoard board;
  board.space = designSpace();
  board.hintButton = hud.hintButton();
  board.pauseButton = hud.pauseButton();
  // The board has kSlots places, so the chain table must not hold more slots than that.
  for (std::size_t slot = 0; slot < chainTable_.size(); ++slot) {
    const search::ChainSlot& names = chainTable_[slot];
    search::ChainSprites& sprites = board.slots[slot];
    sprites.firstObject = object(names.firstObject);
    sprites.firstIcon = icon(names.firstIcon);
    sprites.followObject = object(names.followObject);
    sprites.followIcon = icon(names.followIcon);
    // A missing picture is logged with its slot counted from 1, and the search goes on. A missing
    // icon only loses its animation, but a null object cannot be found: without a follow-up object
    // the right count ends at 9, and without a first object at 8, as its slot never opens.
    if (!sprites.firstObject || !sprites.firstIcon || !sprites.followObject ||
        !sprites.followIcon) {
      engine::log("case %d: chain slot %d names a picture missing from its table",
                  table_.caseNumber, static_cast<int>(slot) + 1);
    }
  }
  judge_.setBoard(board);
}

// Searches the table rows and returns the sprite at the same index. If two rows use the same
// picture, the first one wins; before buildObjects() has run, the result is null.
engine::Sprite* SearchScene::object(std::string_view picture) const {
  for (std::size_t i = 0; i < objects_.size(); ++i) {
    if (table_.objects[i].picture == picture) return objects_[i];
  }
  return nullptr;
}

engine::Sprite* SearchScene::icon(std::string_view picture) const {
  for (std::size_t i = 0; i < icons_.size(); ++i) {
    if (table_.icons[i].picture == picture) return icons_[i];
  }
  return nullptr;
}

// The entries must follow the index order of ChainModel, first-tier objects at 0 to 4 and
// follow-up objects at 5 to 9. Slot 2, counted from 0, fills entries 2 and 7. The marks are read
// at call time, so the list is a snapshot and has to be fetched again after a find.
std::vector<Case_Scene::HintEntry> SearchScene::hintOrder() const {
  std::vector<HintEntry> order;
  const auto& slots = judge_.board().slots;
  for (int slot = 0; slot < search::kSlots; ++slot) {
    order.push_back({slots[static_cast<unsigned>(slot)].firstObject,
                     chains_.foundMark(search::ChainModel::firstTierIndex(slot))});
  }
  for (int slot = 0; slot < search::kSlots; ++slot) {
    order.push_back({slots[static_cast<unsigned>(slot)].followObject,
                     chains_.foundMark(search::ChainModel::followUpIndex(slot))});
  }
  return order;
}

void SearchScene::touchesBegan(const engine::TouchSet& touches) {
  // Stored in the member and not just passed on, because dragging reads touchPoint too.
  touchPoint = kit::captureTouch(touches);
  judge_.judge(touchPoint);
}

void SearchScene::touchesMoved(const engine::TouchSet& touches) {
  Case_Scene::touchesMoved(touches);
  // The one draggable object follows the finger in window points, found or not, while the search
  // takes touches.
  if (dragged_ && isTouchEnabled()) dragged_->setPosition(touchPoint);
}

void SearchScene::playClick() {
  kit::playClick();
}

void SearchScene::chargeMiss() {
  negativeScore();
  Bg_Touch_method();
}
