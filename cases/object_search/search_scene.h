#pragma once

// The hidden-object search, written once for the first and the second scenes: the creation step
// lays the table out, the touch judge plays the search along the table's chains, the evidence popup
// and the investigation screen end it, and the Next button leads on to the next scene. Each family
// brings its own tables (cases/search for the first scenes, cases/followup for the second).

#include <memory>
#include <span>
#include <string_view>
#include <vector>

#include "cases/object_search/chain_model.h"
#include "cases/object_search/evidence_popup.h"
#include "cases/object_search/investigation_screen.h"
#include "cases/object_search/search_judge.h"
#include "cases/object_search/search_table.h"
#include "kit/case_scene.h"
#include "kit/once.h"

class SearchScene : public Case_Scene, private search::JudgeHooks {
 public:
  using SceneMaker = std::unique_ptr<engine::Scene> (*)();

  // A search built from a pair of tables (the first and second scenes each bring their own);
  // `nextScene` is where the way out of the evidence popup leads.
  SearchScene(const search::SearchTable& table, const search::ChainTable& chains,
              SceneMaker nextScene);

  bool init() override;
  void touchesBegan(const engine::TouchSet& touches) override;
  void touchesMoved(const engine::TouchSet& touches) override;

  // The evidence popup; a member callback because case 1 asks for it a second after the tenth find.
  void levelCompleted(float dt = 0);
  // The investigation screen, opened by the evidence popup's active item where the table has one.
  void Investigat_Body();
  // 5 s into the investigation: the Next button.
  void Go_to_second(float dt);
  // The Next button: on to the second scene.
  void Restart_Invest();

  // What the scene is made of, for the judge's neighbours and for tests.
  const search::SearchTable& table() const { return table_; }
  const search::ChainTable& chainTable() const { return chainTable_; }
  const search::ChainModel& chains() const { return chains_; }
  int rightCount() const { return chains_.rightCount(); }
  engine::Sprite* background() const { return background_; }
  engine::Sprite* overlay() const { return overlay_; }
  // Parent of the object sprites (the layer itself, or its child layer where the table says so).
  engine::Node* objectParent() const { return objectParent_; }
  const std::vector<engine::Sprite*>& objectSprites() const { return objects_; }
  const std::vector<engine::Sprite*>& iconSprites() const { return icons_; }
  engine::Sprite* object(std::string_view picture) const;
  engine::Sprite* icon(std::string_view picture) const;
  const search::EvidencePopup& evidencePopup() const { return evidence_; }
  const search::InvestigationScreen& investigation() const { return investigation_; }
  engine::MenuItem* nextButton() const { return nextButton_; }
  unsigned postmortemId() const { return postmortemId_; }

 protected:
  std::vector<HintEntry> hintOrder() const override;

  // Creation pieces a family can call in its own order.
  void resetSearchState();
  void buildBackground();
  void buildObjects();
  void buildIcons();
  void buildOverlay();
  // Hands the judge the sprites its chains name; call once objects, icons and HUD stand.
  void resolveChains();

 private:
  // JudgeHooks
  void showZeroOverlay() override { Case_Scene::showZeroOverlay(); }
  void playClick() override;
  void hintPressed() override { getHint(); }
  void pausePressed() override { runPauseStep(); }
  void rewardFind() override { isScore(); }
  void chargeMiss() override;
  void searchWon() override;

  // The evidence popup's active item: the investigation screen, or straight on where there is none.
  void leaveEvidence();
  engine::Sprite* addRow(engine::Node& parent, const search::Row& row, int z);
  void addRows(engine::Node& parent, std::span<const search::Row> rows, int z, bool logIndex,
               std::vector<engine::Sprite*>& sprites);
  void parkBottomBar();

  const search::SearchTable& table_;
  const search::ChainTable& chainTable_;
  SceneMaker nextScene_;
  search::ChainModel chains_;
  search::SearchJudge judge_;

  engine::Sprite* background_ = nullptr;
  engine::Sprite* overlay_ = nullptr;
  engine::Node* objectParent_ = nullptr;
  std::vector<engine::Sprite*> objects_;
  std::vector<engine::Sprite*> icons_;
  engine::Sprite* dragged_ = nullptr;

  search::EvidencePopup evidence_;
  search::InvestigationScreen investigation_;
  engine::MenuItem* nextButton_ = nullptr;
  unsigned postmortemId_ = 0;
  // Steps that must run at most once per scene, whatever asks for them again.
  kit::RunOnce levelCompletedOnce_;
  kit::RunOnce investigatBodyOnce_;
  kit::RunOnce leaveOnce_;
};
