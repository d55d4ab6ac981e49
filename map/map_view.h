#pragma once

#include <array>
#include <memory>

#include "kit/screen_factory.h"
#include "kit/screen_layer.h"
#include "kit/shutter.h"
#include "map/case_briefing_layout.h"
#include "map/map_layout.h"
#include "platform/engine/label.h"
#include "platform/engine/menu.h"
#include "platform/engine/sprite.h"
#include "platform/engine/touch.h"

// The case map: twelve case icons with their locks, the reward gate for the later cases, the
// progress label, and the briefing that leads into the chosen case's first scene.
class Map_View : public kit::ScreenFactory<Map_View, kit::ScreenLayer, "Map_View"> {
 public:
  Map_View();

  bool init() override;
  void touchesBegan(const engine::TouchSet& touches) override;
  void backKeyPressed() override;

  // Briefing and launch.
  void Crime_View(float dt);
  void Action_Text(float dt);
  void talk_1(float dt);
  void talk_2(float dt);
  void talk_3(float dt);
  void Char_demo1(float dt);
  void Char_demo2(float dt);
  void Char_demo3(float dt);
  void Play_Level(engine::MenuItem* sender);
  void SutterEffects(float dt);
  void Crime_Level(float dt);
  void restartgame(engine::MenuItem* sender);

  // 0 = none, else the case whose popup is open.
  int selectedCase = 0;

  // Case-numbered parts (1 to 12), for the screen's own steps and for tests.
  engine::Sprite* caseIcon(int caseNumber) const;
  engine::Sprite* lock(int caseNumber) const;  // none for case 1
  engine::Sprite* casePopup(int caseNumber) const;
  engine::Sprite* notice(int caseNumber) const;  // cases 5 to 12 only
  engine::Sprite* rewardSpot(int caseNumber) const;
  engine::Sprite* arrow() const { return arrow_; }
  engine::Label* rewardLabel() const { return rewardLabel_; }
  bool isLaunching() const { return launching_; }

 private:
  using CaseSprites = std::array<engine::Sprite*, kLastCase + 1>;  // index = case

  // Creation pieces, in the order the creation step builds them.
  void buildCaseIcons();
  void buildMapDots();
  void buildParkedPopups();
  void buildProgressLabel();
  void buildParkedNotices();
  void buildLocks();
  void startArrowBob(float firstSeconds, engine::Point a, engine::Point b);
  void applyOpenCaseLook();

  void iconTapped(int caseNumber);
  void popupTapped(int caseNumber);
  // Sends a case's popup, reward spot and notice behind the map picture.
  void hideCaseParts(int caseNumber);
  void hideAllPopups();
  void popIn(engine::Sprite* sprite);
  // Puts a case popup or notice at the case's popup point, in front, and pops it in.
  void popUpAtCaseSpot(engine::Sprite* sprite, int caseNumber);
  void showRewardSpot(int caseNumber);
  void updateProgressLabel(int caseNumber);
  void showProgress(int total, int caseNumber);

  void startTalkPart(int part);
  void stopTalkSound(int part);

  kit::ShutterPanels shutter_;
  engine::Sprite* arrow_ = nullptr;
  CaseSprites icons_{};
  CaseSprites locks_{};
  CaseSprites popups_{};
  CaseSprites notices_{};
  CaseSprites rewardSpots_{};
  engine::Label* rewardLabel_ = nullptr;

  // Briefing.
  std::array<engine::Sprite*, briefing_layout::kTalkParts.size()> talkers_{};
  std::array<unsigned, briefing_layout::kTalkParts.size()> talkSoundIds_{};
  // Set by Case_Play: from then on the map only waits for the case to start.
  bool launching_ = false;
};
