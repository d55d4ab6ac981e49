#pragma once

// The third scene of every case, written once: the creation step builds every node of its three
// stages (evidence mini-game, suspect line-up, score board), the touch-began handler runs the
// line-up's tests in their fixed order, and the case close unlocks the next case, counts the score
// up with stars, hint bonus and rewards and fades back to the case map. The twelve
// Crime_Scene_N_3 classes only bind a case number (cases/verdict/third_scenes.h).

#include <array>
#include <memory>

#include "cases/verdict/mini_game.h"
#include "cases/verdict/verdict_table.h"
#include "kit/case_scene.h"

namespace verdict {

// Nodes of the suspect line-up.
struct LineUpNodes {
  engine::Sprite* background = nullptr;  // "Guilty_Bg.png"
  engine::Sprite* leftSuspect = nullptr;
  engine::Sprite* rightSuspect = nullptr;
  engine::Sprite* beltIcon = nullptr;  // case 5 only
  engine::Sprite* jail = nullptr;
  std::array<engine::Sprite*, 3> clues{};
  std::array<engine::Sprite*, 3> ticks{};
  engine::Sprite* leftArrest = nullptr;
  engine::Sprite* rightArrest = nullptr;
  engine::Sprite* firstNext = nullptr;
  engine::Sprite* secondNext = nullptr;
};

// Nodes of the score board.
struct BoardNodes {
  engine::Label* zeroLabel = nullptr;  // "0", never shown
  engine::Label* reward2 = nullptr;    // "2", shown at star 3
  engine::Label* reward3 = nullptr;    // "3", shown at star 5
  engine::Label* finalScore = nullptr;
  engine::Sprite* board = nullptr;
  std::array<engine::Sprite*, 5> stars{};
  engine::Menu* shareMenu = nullptr;  // cases with a Share item
  engine::MenuItem* shareItem = nullptr;
};

// Design points the line-up and the board use.
inline constexpr engine::Point kNextPoint{962, 63};
inline constexpr std::array<engine::Point, 3> kCluePoints{{{360, 130}, {515, 130}, {665, 130}}};
inline constexpr engine::Point kLeftSuspectPoint{327, 326};
inline constexpr engine::Point kRightSuspectPoint{729, 309};
inline constexpr engine::Point kLeftArrestPoint{330, 240};
inline constexpr engine::Point kRightArrestPoint{730, 240};
inline constexpr float kCentreX = kit::kDesignCentre.x;
inline constexpr float kRetryFadeSeconds = 1.0f;

}  // namespace verdict

class VerdictScene : public Case_Scene, private verdict::MiniGameHost {
 public:
  explicit VerdictScene(int caseNumber);
  ~VerdictScene() override;

  bool init() override;
  void touchesBegan(const engine::TouchSet& touches) override;
  void touchesMoved(const engine::TouchSet& touches) override;
  void touchesEnded(const engine::TouchSet& touches) override;

  // Member callbacks.
  // The mini-game's delayed step (the scan's end, the puzzle's Next).
  void NextScreen(float dt);
  // Shows the board and starts the count-up.
  void Scorbord();
  // The count-up tick, every 0.1 s.
  void call_update(float dt);
  // The star display of the tier just reached (cancels itself on its first run).
  void Star_effect(float dt);
  // Back to the case map (cancels itself on its first run).
  void mapview(float dt);
  void Share_call(engine::MenuItem* sender);

  // The mini-game is done: the first Next button to (962, 63), unless the line-up is open.
  void placeFirstNext() override;
  bool lineUpOpened() const override { return lineUpOpened_; }

  // What the scene is made of, for the mini-games and for tests.
  const verdict::VerdictTable& table() const { return table_; }
  const verdict::LineUpNodes& lineUp() const { return lineUp_; }
  const verdict::BoardNodes& board() const { return board_; }
  engine::Sprite* stageBackground() const { return stageBackground_; }
  verdict::MiniGame* miniGame() const { return miniGame_.get(); }
  bool clueFlag(int index) const { return cluesTicked_.at(static_cast<std::size_t>(index)); }
  int counter() const { return counter_; }
  bool arrestMade() const { return arrestMade_; }

 protected:
  // The pause step shrinks the wrong panel's three pictures (its button keeps its scale).
  void beforePausePopup() override;

 private:
  // Looks the case's table up once for both the kit's config and the scene.
  explicit VerdictScene(const verdict::VerdictTable& table);

  // MiniGameHost
  Case_Scene& layer() override { return *this; }
  const verdict::MiniGameFrame& frame() const override { return table_.miniGame; }
  void scheduleNextScreen(float delaySeconds) override;
  void playClick() override;

  // The case's mini-game, or one whose hooks do nothing when it has none, so that the handlers
  // call every hook at its point without testing.
  verdict::MiniGame& game();

  // Creation pieces.
  void buildBoard();
  void buildStageBackground();
  void buildLineUpBackground();
  // The suspects, the jail, the clue pictures with their ticks and the arrest buttons.
  void buildLineUp();
  void buildSuspectsAndJail();
  void buildCluesAndArrests();
  void buildNextButtons();
  void loadCompletionFlag();

  // Touch-began steps, in their order.
  bool hit(const engine::Node* node) const;
  void retry();
  void closeCase();
  void tickClue(std::size_t index);
  void placeArrestButtons();
  void arrest(verdict::Side side);
  void correctArrest(verdict::Side side);
  void wrongArrest(verdict::Side side);
  // The arrested suspect to the centre (gliding or at once), the other one out of play.
  void takeSuspect(verdict::Side side, bool glide);
  void clearLineUp();
  void openLineUp();
  void hideHud();
  // Both Next buttons and the pause button out of play once the case is closed.
  void parkNextAndPause();
  std::unique_ptr<engine::Scene> makeRetryScene() const;

  const verdict::VerdictTable& table_;
  std::unique_ptr<verdict::MiniGame> miniGame_;
  engine::Sprite* stageBackground_ = nullptr;
  verdict::LineUpNodes lineUp_;
  verdict::BoardNodes board_;
  std::array<bool, 3> cluesTicked_{};
  int counter_ = 0;
  bool arrestMade_ = false;
  bool lineUpOpened_ = false;
};
