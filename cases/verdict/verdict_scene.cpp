/*
 * Builds a case's third scene from its VerdictTable. The constructor turns the table into kit
 * settings for Case_Scene; init then creates the nodes up front, with the score board hidden and
 * the line-up hidden or parked until needed. The scene also hosts the mini-game, so control runs
 * both ways: init calls the game's build hooks through game(), and the game calls back, as
 * TargetJigsaw does with placeFirstNext. The order of the build steps matters, because it settles
 * what covers what among nodes of equal z.
 */
#include "cases/verdict/verdict_scene.h"

#include "app/game_state.h"
#include "app/settings_keys.h"
#include "kit/colours.h"
#include "kit/number_text.h"
#include "kit/sounds.h"
#include "platform/engine/context.h"
#include "platform/log/log.h"

namespace {

constexpr const char* kBoardFont = "Times New Roman";
constexpr float kRewardLabelSize = 60;
constexpr float kFinalScoreSize = 75;
constexpr engine::Point kRewardLabelPoint{660, 140};
constexpr engine::Point kFinalScorePoint{623, 530};
// buildBoard reads the point at each star's index, so this needs at least as many entries as
// board_.stars.
constexpr std::array<engine::Point, 5> kStarPoints{
    {{457, 348}, {558, 348}, {658, 348}, {759, 348}, {859, 348}}};
constexpr engine::Point kSharePoint{855, 55};
// Keeps the labels above the board and its stars, which sit at 100.
constexpr int kLabelZ = 1000;
constexpr int kBoardZ = 100;
constexpr engine::Point kJailPoint{491, 343};
constexpr engine::Point kBeltIconPoint{717, 75};
constexpr int kArrestZ = 10;
// Every third scene's bottom bar sits a little lower than the other scenes' default.
constexpr float kBottomBarY = 62;

// A free function because its result feeds the Case_Scene base constructor, which runs before
// table_ is initialised.
kit::KitConfig kitConfigFor(const verdict::VerdictTable& table) {
  kit::KitConfig config;
  config.family = kit::SceneFamily::Verdict;
  config.hud.bottomBarY = kBottomBarY;
  config.hud.nodeZ = table.hudZ;
  config.adHookOnPause = table.adHooks;
  config.pauseZ = table.pauseZ;
  config.clicks = table.popupClicks;
  return config;
}

}  // namespace

VerdictScene::VerdictScene(int caseNumber) : VerdictScene(verdict::verdictTable(caseNumber)) {}

VerdictScene::VerdictScene(const verdict::VerdictTable& table)
    : Case_Scene(kitConfigFor(table)), table_(table) {}

VerdictScene::~VerdictScene() = default;

bool VerdictScene::init() {
  if (!Case_Scene::init()) return false;
  // A fresh pair of reward flags for every third scene, whether or not its count-up is reached.
  app::GameState& state = app::gameState();
  state.Set_reword_1 = 0;
  state.Set_reword_2 = 0;
  // Cases 1 and 9 ask for this; without the flag the count carries on from earlier scenes.
  if (table_.resetsRightCount) state.rightcount = 0;
  setTouchEnabled(true);
  readDesignSpace();
  // Ends the second scene's loop before the cross-fade.
  startSceneMusic();
  buildBoard();

  // A case without its mini-game is reported by the factory and plays on without one.
  miniGame_ = verdict::makeMiniGame(table_.caseNumber, *this);
  // The two backgrounds and the jigsaw's outline share z 0, so the outline is added last to lie on
  // top.
  buildStageBackground();
  buildLineUpBackground();
  game().buildCentre();
  if (table_.miniGame.kind == verdict::MiniGameKind::AssemblyPuzzle) {
    // The puzzle's pieces pass under the HUD bars, which come before the line-up here.
    buildParkedWrongPanel();
    // Bars and controls are built in two steps here so that the line-up goes in between.
    buildHudBars();
    buildLineUp();
    buildHudControls();
  } else {
    buildLineUp();
    game().buildPieces();
    buildParkedWrongPanel();
    buildHud();
  }
  buildNextButtons();

  startClock();
  loadCompletionFlag();
  buildSoundToggle();
  return true;
}

void VerdictScene::buildBoard() {
  auto addBoardLabel = [this](const std::string& text, float size, engine::Point point) {
    auto* label = addDesignLabel(text, kBoardFont, size, kit::kWhite, point, kLabelZ);
    label->setVisible(false);
    return label;
  };
  board_.zeroLabel = addBoardLabel("0", kRewardLabelSize, kRewardLabelPoint);
  board_.reward2 = addBoardLabel("2", kRewardLabelSize, kRewardLabelPoint);
  board_.reward3 = addBoardLabel("3", kRewardLabelSize, kRewardLabelPoint);
  // The label takes the score as it stands now; a later change to the score does not reach the
  // label by itself.
  const std::int32_t score = app::gameState().score;
  board_.finalScore = addBoardLabel(kit::numberText(score), kFinalScoreSize, kFinalScorePoint);
  engine::log("Final scor is================%d", score);

  board_.board = addDesignSprite("ScrorBord_1.png", kit::kDesignCentre, kBoardZ);
  board_.board->setVisible(false);
  for (std::size_t i = 0; i < board_.stars.size(); ++i) {
    board_.stars[i] = addDesignSprite("Star.png", kStarPoints[i], kBoardZ);
    board_.stars[i]->setVisible(false);
  }

  // Without sharing, shareItem and shareMenu are not set here, so code that uses them has to allow
  // for that. Board parts needed in all cases belong above this return.
  if (!table_.share) return;
  auto item = engine::MenuItem::create("Share.png", "Share.png",
                                       [this](engine::MenuItem* s) { Share_call(s); });
  item->setScale(scaleX);
  auto menu = engine::Menu::create();
  menu->setPosition(at(kSharePoint));
  menu->setVisible(false);
  // The item goes in before the menu is moved into the scene; from then on the scene works through
  // the returned pointers.
  board_.shareItem = menu->addItem(std::move(item));
  board_.shareMenu = addChild(std::move(menu), kBoardZ);
}

// Gives callers a usable object even when makeMiniGame returned none, so they need no null test.
// The fallback is shared by all scenes and must stay stateless.
verdict::MiniGame& VerdictScene::game() {
  static verdict::MiniGame none;  // stateless: every hook does nothing
  return miniGame_ ? *miniGame_ : none;
}

void VerdictScene::buildStageBackground() {
  stageBackground_ =
      addDesignSprite(std::string(table_.miniGame.stageBackground), kit::kDesignCentre, 0);
}

void VerdictScene::buildLineUpBackground() {
  lineUp_.background = addDesignSprite("Guilty_Bg.png", kit::kDesignCentre, 0);
  lineUp_.background->setVisible(false);
}

void VerdictScene::buildLineUp() {
  buildSuspectsAndJail();
  buildCluesAndArrests();
}

void VerdictScene::buildSuspectsAndJail() {
  lineUp_.leftSuspect =
      addDesignSprite(std::string(table_.leftSuspect), verdict::kLeftSuspectPoint);
  lineUp_.leftSuspect->setVisible(false);
  lineUp_.rightSuspect =
      addDesignSprite(std::string(table_.rightSuspect), verdict::kRightSuspectPoint);
  lineUp_.rightSuspect->setVisible(false);
  if (table_.beltIcon) {
    lineUp_.beltIcon = addDesignSprite("Belt_img_icon.png", kBeltIconPoint);
    lineUp_.beltIcon->setVisible(false);
  }
  lineUp_.jail = addDesignSprite("Guilty_Jail.png", kJailPoint, table_.jailZ);
  lineUp_.jail->setVisible(false);
}

// Clues and arrest buttons wait visible at the park point, while the ticks already stand at their
// final points and are hidden. Tick i belongs to clue i.
void VerdictScene::buildCluesAndArrests() {
  for (std::size_t i = 0; i < lineUp_.clues.size(); ++i) {
    auto* clue = addDesignSprite(std::string(table_.clues[i]), kit::kParkPoint, table_.clueZ);
    if (i == 1) {
      // Setting a scale replaces the sprite's factor, so the scene's scale is multiplied in: 0.9
      // at a scaleX of 0.5 gives 0.45.
      clue->setScaleX(table_.clue2Scale * scaleX);
      clue->setScaleY(table_.clue2Scale * scaleY);
    }
    lineUp_.clues[i] = clue;
  }
  for (std::size_t i = 0; i < lineUp_.ticks.size(); ++i) {
    lineUp_.ticks[i] = addDesignSprite("Tick.png", verdict::kCluePoints[i], table_.clueZ);
    lineUp_.ticks[i]->setVisible(false);
  }
  lineUp_.leftArrest = addDesignSprite("Arrest-Button.png", kit::kParkPoint, kArrestZ);
  lineUp_.rightArrest = addDesignSprite("Arrest-Button.png", kit::kParkPoint, kArrestZ);
}

void VerdictScene::buildNextButtons() {
  for (engine::Sprite** next : {&lineUp_.firstNext, &lineUp_.secondNext}) {
    *next = addDesignSprite("Next_button.png", {0, 0}, table_.nextZ);
    // They wait at the park point taken as a window point, not converted like other parked nodes.
    (*next)->setPosition(kit::kParkPoint);
  }
}

// Copies the stored kGetHints value into the flag of the table's completionCase. A null from
// completionFlag skips the copy, and the value is still logged.
void VerdictScene::loadCompletionFlag() {
  const int flag = engine::context().store().getInt(settings_keys::kGetHints);
  if (std::int32_t* completion = app::gameState().completionFlag(table_.completionCase)) {
    *completion = flag;
  }
  engine::log("%d", flag);
}

void VerdictScene::placeFirstNext() {
  // A late call (a solve's delayed Next) must not bring it back under the second Next or over the
  // wrong panel, where an unseen button would open the line-up again.
  if (lineUpOpened_) return;
  // Repeated calls do no harm: TargetJigsaw calls this on each release once its pieces are all
  // placed, and the button is just set to the same point.
  lineUp_.firstNext->setPosition(at(verdict::kNextPoint));
}

void VerdictScene::scheduleNextScreen(float delaySeconds) {
  scheduleOnce(&VerdictScene::NextScreen, delaySeconds);
}

// Runs once per scheduleNextScreen call and leaves the step to the mini-game; with the fallback
// game nothing happens.
void VerdictScene::NextScreen(float /*dt*/) {
  game().nextScreen();
}

void VerdictScene::playClick() {
  // The kit:: qualifier is needed: a plain playClick() would call this method again without end.
  kit::playClick();
}
