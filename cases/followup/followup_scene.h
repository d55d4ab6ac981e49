#pragma once

// The second scene of every case, written once: the creation step lays out the case briefing with
// the officer talk; Case_Play builds the search inside the same layer and the first scenes' judge,
// chain model and evidence popup play it; the popup's active item leads to the third scene (case 9
// by way of the investigation screen). The twelve Crime_Scene_N_2 classes only bind a case number
// and the link to their third scene (cases/followup/second_scenes.h).

#include "cases/followup/followup_table.h"
#include "cases/object_search/search_scene.h"
#include "kit/once.h"

class FollowupScene : public SearchScene {
 public:
  FollowupScene(int caseNumber, SceneMaker thirdScene);

  bool init() override;

  // The Case_Play item's callback: `next_invistigation` in case 1, `next_invistigation_level` in
  // the others. Both end the briefing and start the search.
  void next_invistigation();
  void next_invistigation_level();

  const followup::FollowupCase& caseData() const { return data_; }
  bool searchStarted() const { return searchStart_.claimed(); }

  // Briefing nodes.
  engine::Sprite* talkBar() const { return talkBar_; }
  engine::Sprite* crimePicture() const { return crimePicture_; }
  engine::Sprite* officer() const { return officer_; }
  engine::Sprite* casePicture() const { return casePicture_; }
  engine::Sprite* briefingPanel() const { return briefingPanel_; }
  engine::Menu* briefingMenu() const { return briefingMenu_; }
  engine::MenuItem* caseMapItem() const { return caseMapItem_; }
  engine::MenuItem* casePlayItem() const { return casePlayItem_; }

 private:
  void resetMembers();
  void buildBriefing();
  void buildBriefingMenu();
  void startSearch();
  void buildOpening();

  const followup::FollowupCase& data_;
  kit::RunOnce searchStart_;

  engine::Sprite* talkBar_ = nullptr;
  engine::Sprite* crimePicture_ = nullptr;
  engine::Sprite* officer_ = nullptr;
  engine::Sprite* casePicture_ = nullptr;
  engine::Sprite* briefingPanel_ = nullptr;
  engine::Menu* briefingMenu_ = nullptr;
  engine::MenuItem* caseMapItem_ = nullptr;
  engine::MenuItem* casePlayItem_ = nullptr;
};
